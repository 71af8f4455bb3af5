// SPDX-License-Identifier: MPL-2.0
// The user's files kept in the data folder: previous grids, recent files, the settings.
#include "app/FichiersDocument.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <string_view>

#include "dico/lexique.h"
#include "export/exporte.h"

namespace verbarium {

namespace {

const QString NomPrecedentes = QStringLiteral("Grilles précédentes");
const QString NomReglages = QStringLiteral("Réglages.ini");

QString VersTexte(std::string_view Octets) {
    return QString::fromUtf8(Octets.data(), static_cast<qsizetype>(Octets.size()));
}

}  // namespace

bool DocumentVide(const TDocumentMotsCroises& Contenu) {
    if (!Contenu.Definitions.Vide()) return false;
    const TGrille& G = Contenu.Grille;
    for (std::int32_t I = 1; I <= G.Lignes(); ++I)
        for (std::int32_t J = 1; J <= G.Colonnes(); ++J)
            if (G.Noire(I, J) || G.Lettre(I, J) != 0) return false;
    return true;
}

TFichiersDocument::TFichiersDocument(const std::string& Dossier) : m_dossier(QString::fromStdString(Dossier)) {}

QString TFichiersDocument::DossierPrecedentes() const {
    return m_dossier.isEmpty() ? QString() : QDir(m_dossier).filePath(NomPrecedentes);
}

QStringList TFichiersDocument::Precedentes() const {
    if (m_dossier.isEmpty()) return {};
    const QDir Dossier(DossierPrecedentes());
    QStringList Chemins;
    // The names are their times, so the name order is the age order.
    for (const QString& Nom : Dossier.entryList({QStringLiteral("*.ipuz")}, QDir::Files, QDir::Name | QDir::Reversed))
        Chemins << Dossier.filePath(Nom);
    return Chemins;
}

bool TFichiersDocument::EstPrecedente(const QString& Chemin) const {
    return !m_dossier.isEmpty() &&
           QFileInfo(Chemin).absoluteDir().absolutePath() == QDir(DossierPrecedentes()).absolutePath();
}

QString TFichiersDocument::GardePrecedente(const TDocumentMotsCroises& Contenu) {
    if (m_dossier.isEmpty() || DocumentVide(Contenu)) return {};
    QDir Dossier(DossierPrecedentes());
    if (!Dossier.mkpath(QStringLiteral("."))) return {};
    const QString Base = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH'h'mm'm'ss.zzz"));
    // Two in the same millisecond still make two files, in order.
    QString Chemin;
    for (int K = 0; Chemin.isEmpty() || QFileInfo::exists(Chemin); ++K)
        Chemin = Dossier.filePath(Base + QStringLiteral("-%1.ipuz").arg(K, 3, 10, QLatin1Char('0')));
    if (!ExporteDocument(Contenu, Chemin, {}).isEmpty()) return {};
    const QStringList Toutes = Precedentes();
    for (qsizetype K = NbMaxPrecedentes; K < Toutes.size(); ++K) QFile::remove(Toutes[K]);
    return Chemin;
}

QStringList TFichiersDocument::Recents() const {
    if (m_dossier.isEmpty()) return {};
    const QSettings S(QDir(m_dossier).filePath(NomReglages), QSettings::IniFormat);
    return S.value(QStringLiteral("Fichiers/Recents")).toStringList();
}

void TFichiersDocument::AjouteRecent(const QString& Chemin) {
    if (m_dossier.isEmpty()) return;
    const QString Absolu = QFileInfo(Chemin).absoluteFilePath();
    QStringList Liste = Recents();
    Liste.removeAll(Absolu);
    Liste.prepend(Absolu);
    while (Liste.size() > NbMaxRecents) Liste.removeLast();
    QSettings S(QDir(m_dossier).filePath(NomReglages), QSettings::IniFormat);
    S.setValue(QStringLiteral("Fichiers/Recents"), Liste);
}

QString TFichiersDocument::CheminDocument() const {
    if (m_dossier.isEmpty()) return {};
    const QSettings S(QDir(m_dossier).filePath(NomReglages), QSettings::IniFormat);
    return S.value(QStringLiteral("Fichiers/Document")).toString();
}

void TFichiersDocument::FixeCheminDocument(const QString& Chemin) {
    if (m_dossier.isEmpty()) return;
    QSettings S(QDir(m_dossier).filePath(NomReglages), QSettings::IniFormat);
    S.setValue(QStringLiteral("Fichiers/Document"),
               Chemin.isEmpty() ? QString() : QFileInfo(Chemin).absoluteFilePath());
}

TReglages TFichiersDocument::Reglages() const {
    TReglages R;
    if (m_dossier.isEmpty()) return R;
    const QSettings S(QDir(m_dossier).filePath(NomReglages), QSettings::IniFormat);
    // A value out of its range, or unreadable, keeps its default.
    bool Ok = false;
    const int Note = S.value(QStringLiteral("Remplissage/NoteMin")).toInt(&Ok);
    if (Ok && Note >= 0 && Note <= NoteMax) R.NoteMin = static_cast<std::uint8_t>(Note);
    const double Delai = S.value(QStringLiteral("Remplissage/Delai")).toDouble(&Ok);
    if (Ok && Delai >= 0.5 && Delai <= 3600) R.DelaiSecondes = Delai;
    const int Propres = S.value(QStringLiteral("Remplissage/PropresMax")).toInt(&Ok);
    if (Ok && Propres >= 0 && Propres <= 100) R.PropresMax = Propres;
    R.CommunsSeuls = S.value(QStringLiteral("Remplissage/CommunsSeuls"), false).toBool();
    if (const auto Sym = SymetrieDeNom(S.value(QStringLiteral("Grille/Symetrie")).toString().toStdString()))
        R.Symetrie = *Sym;
    R.OrdrePropositions = OrdreDeNom(S.value(QStringLiteral("Propositions/Ordre")).toString().toStdString());
    R.NotesPropositions = S.value(QStringLiteral("Propositions/Notes"), false).toBool();
    return R;
}

void TFichiersDocument::FixeReglages(const TReglages& R) {
    if (m_dossier.isEmpty()) return;
    QSettings S(QDir(m_dossier).filePath(NomReglages), QSettings::IniFormat);
    S.setValue(QStringLiteral("Remplissage/NoteMin"), static_cast<int>(R.NoteMin));
    S.setValue(QStringLiteral("Remplissage/Delai"), R.DelaiSecondes);
    S.setValue(QStringLiteral("Remplissage/PropresMax"), R.PropresMax);
    S.setValue(QStringLiteral("Remplissage/CommunsSeuls"), R.CommunsSeuls);
    S.setValue(QStringLiteral("Grille/Symetrie"), VersTexte(NomSymetrie(R.Symetrie)));
    S.setValue(QStringLiteral("Propositions/Ordre"),
               R.OrdrePropositions ? VersTexte(NomOrdre(*R.OrdrePropositions)) : QString());
    S.setValue(QStringLiteral("Propositions/Notes"), R.NotesPropositions);
}

}  // namespace verbarium
