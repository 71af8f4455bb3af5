// SPDX-License-Identifier: MPL-2.0
#include "common/aides.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "dico/crypte.h"
#include "dico/dicofichier.h"

namespace verbarium {

std::string Octets(const QByteArray& Texte) {
    return std::string(Texte.constData(), static_cast<std::size_t>(Texte.size()));
}

QStringList EnTextes(const std::vector<std::string>& Lignes) {
    QStringList Textes;
    Textes.reserve(static_cast<qsizetype>(Lignes.size()));
    for (const std::string& Ligne : Lignes) Textes << QString::fromStdString(Ligne);
    return Textes;
}

void EcritFichier(const QString& Chemin, const QByteArray& Contenu) {
    QVERIFY(QDir().mkpath(QFileInfo(Chemin).absolutePath()));
    QFile Fichier(Chemin);
    QVERIFY(Fichier.open(QIODevice::WriteOnly));
    QCOMPARE(Fichier.write(Contenu), Contenu.size());
}

QByteArray LitFichier(const QString& Chemin) {
    QFile Fichier(Chemin);
    return Fichier.open(QIODevice::ReadOnly) ? Fichier.readAll() : QByteArray("<absent>");
}

QByteArray ListeCommuns(const QByteArrayList& Mots) {
    QByteArray Liste;
    for (int I = 1; I <= LignesInactivesCommuns; ++I) Liste += "en-tete " + QByteArray::number(I) + "\r\n";
    for (const QByteArray& Mot : Mots) Liste += Mot + "\r\n";
    return Liste;
}

void EcritListes(const QString& Dossier, const std::vector<std::string>& Communs,
                 const std::vector<std::string>& Propres) {
    QByteArrayList Mots;
    for (const std::string& Mot : Communs) Mots << QByteArray::fromStdString(Mot);
    EcritFichier(QDir(Dossier).filePath(NomFichierCommuns), ListeCommuns(Mots));
    EcritFichier(QDir(Dossier).filePath(NomFichierPropres), QByteArray::fromStdString(ChiffreNoms(Propres)));
}

QString ProgrammeCli() {
    static QTemporaryDir Seul;
    static const QString Copie = [] {
        const QString Chemin = Seul.filePath(QStringLiteral("verbarium-cli"));
        const QString Original = qEnvironmentVariable("VERBARIUM_CLI");
        // Its companion program for "exporte" lives beside it, as installed.
        const QString Exporte = QFileInfo(Original).dir().filePath(QStringLiteral("verbarium-exporte"));
        if (QFileInfo::exists(Exporte)) QFile::copy(Exporte, Seul.filePath(QStringLiteral("verbarium-exporte")));
        return QFile::copy(Original, Chemin) ? Chemin : QString();
    }();
    return Copie;
}

TSortieCli LanceCli(const QString& Dossier, const QStringList& Arguments, const QString& Programme) {
    QProcess P;
    P.setWorkingDirectory(Dossier);
    P.start(Programme.isEmpty() ? ProgrammeCli() : Programme, Arguments);
    TSortieCli S;
    if (!P.waitForFinished(60000) || P.exitStatus() != QProcess::NormalExit) return S;
    S.Code = P.exitCode();
    S.Standard = P.readAllStandardOutput();
    S.Erreur = P.readAllStandardError();
    return S;
}

QStringList LignesCli(const QString& Dossier, const QStringList& Arguments) {
    const TSortieCli S = LanceCli(Dossier, Arguments);
    if (S.Code < 0) return {QStringLiteral("<échec>")};
    QString Texte = QString::fromUtf8(S.Standard);
    if (Texte.endsWith(QLatin1Char('\n'))) Texte.chop(1);
    return Texte.split(QLatin1Char('\n'));
}

}  // namespace verbarium
