// SPDX-License-Identifier: MPL-2.0
// verbarium-cli exporte: a saved grid written in each format by the program beside
// verbarium-cli, its options, the definitions beside it and ipuz files read back, and the wrong
// calls and refused inputs, which write nothing and end with status 2.
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include "common/aides.h"

using namespace verbarium;

namespace {

TSortieCli Lance(const QString& Dossier, const QStringList& Args) {
    return LanceCli(Dossier, QStringList{"exporte"} + Args);
}

QStringList Fichiers(const QString& Dossier) {
    return QDir(Dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class TestExporteCli : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void writesEachFormat_data();
    void writesEachFormat();
    void ipuzHoldsTheSavedGrid();
    void solutionAndResolutionChangeThePng();
    void wrongCallsWriteNothing_data();
    void wrongCallsWriteNothing();
    void missingCompanionProgramIsReported();
    void definitionsBesideTheGridTravel();
    void definitionsArchivedThenPrinted();

private:
    QTemporaryDir Dossier;
};

void TestExporteCli::initTestCase() {
    if (qEnvironmentVariableIsEmpty("VERBARIUM_CLI")) QSKIP("VERBARIUM_CLI names no program (run through ctest)");
    QVERIFY(QFileInfo(qEnvironmentVariable("VERBARIUM_CLI")).isExecutable());
    EcritFichier(Dossier.filePath("grille.txt"), "CHAT\r\n-*--\r\n---A");
    EcritFichier(Dossier.filePath("refusee.txt"), "ab\r\ncd");
    EcritFichier(Dossier.filePath("defs.txt"), "CHAT\r\n-*--\r\n---A");
    EcritFichier(Dossier.filePath("defs (définitions).txt"),
                 "VERBARIUM DEFINITIONS 1\r\navant\r\ngrille CHAT -*-- ---A\r\ntitre Les bêtes\r\n"
                 "H 1 1 4 Félin domestique\r\nV 1 3 3 Début d'avion\r\nfin");
    EcritFichier(Dossier.filePath("cassee.txt"), "CHAT\r\n-*--\r\n---A");
    EcritFichier(Dossier.filePath("cassee (définitions).txt"), "VERBARIUM DEFINITIONS 1\r\navant\r\n");
    EcritFichier(Dossier.filePath("rebus.ipuz"),
                 R"({"dimensions": {"width": 2, "height": 2}, "puzzle": [[0, 0], [0, 0]],
                     "solution": [["TH", "E"], ["A", "B"]]})");
}

void TestExporteCli::writesEachFormat_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("debut");
    QTest::addRow("pdf") << "g.pdf" << QByteArray("%PDF-");
    QTest::addRow("svg") << "g.svg" << QByteArray("<?xml");
    QTest::addRow("png") << "g.png" << QByteArray("\x89PNG\r\n");
    QTest::addRow("ipuz") << "g.ipuz" << QByteArray("{");
    QTest::addRow("upper-case extension") << "G.PNG" << QByteArray("\x89PNG\r\n");
    QTest::addRow("saved crossword") << "g.txt" << QByteArray("CHAT\r\n-*--\r\n---A");
}

void TestExporteCli::writesEachFormat() {
    QFETCH(QString, nom);
    QTemporaryDir Sortie;
    const TSortieCli R = Lance(Dossier.path(), {"grille.txt", Sortie.filePath(nom)});
    QCOMPARE(R.Erreur, QByteArray());
    QCOMPARE(R.Standard, QByteArray());
    QCOMPARE(R.Code, 0);
    QFETCH(QByteArray, debut);
    QVERIFY(LitFichier(Sortie.filePath(nom)).startsWith(debut));
    QCOMPARE(Fichiers(Sortie.path()), QStringList{nom});
}

void TestExporteCli::ipuzHoldsTheSavedGrid() {
    QTemporaryDir Sortie;
    QCOMPARE(Lance(Dossier.path(), {"grille.txt", Sortie.filePath("g.ipuz"), "--solution"}).Code, 0);
    const QJsonObject Ipuz = QJsonDocument::fromJson(LitFichier(Sortie.filePath("g.ipuz"))).object();
    QCOMPARE(Ipuz["dimensions"].toObject(), (QJsonObject{{"width", 4}, {"height", 3}}));
    QCOMPARE(Ipuz["solution"].toArray().at(0), QJsonValue(QJsonArray{"C", "H", "A", "T"}));
    QCOMPARE(Ipuz["solution"].toArray().at(1),
             QJsonValue(QJsonArray{QJsonValue::Null, "#", QJsonValue::Null, QJsonValue::Null}));
    QCOMPARE(Ipuz["puzzle"].toArray().at(2), QJsonValue(QJsonArray{0, 0, 0, 0}));
}

void TestExporteCli::solutionAndResolutionChangeThePng() {
    QTemporaryDir Sortie;
    QCOMPARE(Lance(Dossier.path(), {"grille.txt", Sortie.filePath("vide.png")}).Code, 0);
    QCOMPARE(Lance(Dossier.path(), {"--solution", "grille.txt", Sortie.filePath("solution.png")}).Code, 0);
    QCOMPARE(Lance(Dossier.path(), {"grille.txt", Sortie.filePath("150.png"), "--dpi", "150"}).Code, 0);
    const QImage Vide(Sortie.filePath("vide.png"));
    const QImage Solution(Sortie.filePath("solution.png"));
    const QImage Moitie(Sortie.filePath("150.png"));
    QVERIFY(!Vide.isNull() && !Solution.isNull() && !Moitie.isNull());
    QCOMPARE(qRound(Vide.dotsPerMeterX() * 0.0254), 300);
    QCOMPARE(Solution.size(), Vide.size());
    QVERIFY(Solution != Vide);
    QVERIFY(std::abs(Moitie.width() * 2 - Vide.width()) <= 1);
    QVERIFY(std::abs(Moitie.height() * 2 - Vide.height()) <= 1);
}

void TestExporteCli::wrongCallsWriteNothing_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString Usage = "usage : verbarium-cli exporte GRILLE FICHIER [--solution] [--dpi N]\n";
    QTest::addRow("no arguments") << QStringList{} << Usage;
    QTest::addRow("no file") << QStringList{"grille.txt"} << Usage;
    QTest::addRow("three names") << QStringList{"grille.txt", "a.png", "b.png"} << Usage;
    QTest::addRow("unknown option") << QStringList{"grille.txt", "a.png", "--couleur"} << Usage;
    QTest::addRow("dpi without number") << QStringList{"grille.txt", "a.png", "--dpi"} << Usage;
    QTest::addRow("dpi not a number") << QStringList{"grille.txt", "a.png", "--dpi", "abc"} << Usage;
    QTest::addRow("dpi too low") << QStringList{"grille.txt", "a.png", "--dpi", "10"}
                                 << "verbarium-cli exporte : --dpi attend un nombre de 50 à 600.\n";
    QTest::addRow("dpi too high") << QStringList{"grille.txt", "a.png", "--dpi", "4294967297"} << Usage;
    QTest::addRow("unknown format")
        << QStringList{"grille.txt", "a.doc"}
        << "verbarium-cli exporte : le format de « a.doc » est inconnu : l'extension doit être .pdf, .svg, .png, .ipuz ou .txt.\n";
    QTest::addRow("missing grid") << QStringList{"absente.txt", "a.png"}
                                  << "verbarium-cli exporte : la grille « absente.txt » n'a pas pu être lue ; aucun "
                                     "fichier écrit.\n";
    QTest::addRow("refused grid") << QStringList{"refusee.txt", "a.png"}
                                  << "verbarium-cli exporte : la grille « refusee.txt » est refusée, des caractères "
                                     "caractères illégaux ont été rencontrés. Aucun fichier écrit.\n";
    QTest::addRow("refused definitions beside the grid")
        << QStringList{"cassee.txt", "a.pdf"}
        << "verbarium-cli exporte : les définitions « cassee (définitions).txt » sont refusées, la ligne « grille » "
           "manque. Aucun fichier écrit.\n";
    QTest::addRow("refused ipuz") << QStringList{"rebus.ipuz", "a.pdf"}
                                  << "verbarium-cli exporte : « rebus.ipuz » est refusé : la case (ligne 1, colonne 1) "
                                     "contient « TH » : une case à plusieurs lettres (rébus) ne peut pas être "
                                     "représentée ; aucun fichier écrit.\n";
    QTest::addRow("missing folder") << QStringList{"grille.txt", "absent/a.pdf"}
                                    << "verbarium-cli exporte : le dossier « %1/absent » n'existe pas ; aucun fichier "
                                       "écrit.\n";
}

void TestExporteCli::wrongCallsWriteNothing() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const QStringList Avant = Fichiers(Dossier.path());
    const TSortieCli R = Lance(Dossier.path(), args);
    QCOMPARE(R.Code, 2);
    QCOMPARE(QString::fromUtf8(R.Erreur),
             message.contains("%1") ? message.arg(QDir(Dossier.path()).canonicalPath()) : message);
    QCOMPARE(R.Standard, QByteArray());
    QCOMPARE(Fichiers(Dossier.path()), Avant);
}

void TestExporteCli::missingCompanionProgramIsReported() {
    // verbarium-cli alone in a folder: the export program is not beside it.
    QTemporaryDir Seul;
    const QString Copie = Seul.filePath("verbarium-cli");
    QVERIFY(QFile::copy(qEnvironmentVariable("VERBARIUM_CLI"), Copie));
    QProcess P;
    P.setWorkingDirectory(Dossier.path());
    P.start(Copie, {"exporte", "grille.txt", Seul.filePath("a.png")});
    QVERIFY(P.waitForFinished(60000));
    QCOMPARE(P.exitStatus(), QProcess::NormalExit);
    QCOMPARE(P.exitCode(), 2);
    const QString Erreur = QString::fromUtf8(P.readAllStandardError());
    QVERIFY2(Erreur.startsWith("verbarium-cli exporte : le programme « ") && Erreur.contains("verbarium-exporte"),
             qPrintable(Erreur));
    QCOMPARE(Erreur.count('\n'), 1);
    QCOMPARE(Fichiers(Seul.path()), QStringList{"verbarium-cli"});
}

// The definitions' file beside a saved grid goes into the ipuz; the ipuz read back gives the
// same grid and the same ipuz.
void TestExporteCli::definitionsBesideTheGridTravel() {
    QTemporaryDir Sortie;
    QCOMPARE(Lance(Dossier.path(), {"defs.txt", Sortie.filePath("a.ipuz")}).Code, 0);
    const QJsonObject Racine = QJsonDocument::fromJson(LitFichier(Sortie.filePath("a.ipuz"))).object();
    QCOMPARE(Racine.value("title").toString(), QString("Les bêtes"));
    const QJsonObject Definitions = Racine.value("clues").toObject();
    QCOMPARE(Definitions.value("Across:Horizontalement").toArray().at(0).toObject().value("clue").toString(),
             QString("Félin domestique"));
    QCOMPARE(Definitions.value("Down:Verticalement").toArray().at(0).toObject().value("number").toString(),
             QString("3"));

    const TSortieCli Retour = Lance(Dossier.path(), {Sortie.filePath("a.ipuz"), Sortie.filePath("b.ipuz")});
    QCOMPARE(Retour.Code, 0);
    QCOMPARE(Retour.Erreur, QByteArray());
    QCOMPARE(QJsonDocument::fromJson(LitFichier(Sortie.filePath("b.ipuz"))), QJsonDocument(Racine));
    QCOMPARE(Lance(Dossier.path(), {Sortie.filePath("a.ipuz"), Sortie.filePath("c.txt")}).Code, 0);
    QCOMPARE(LitFichier(Sortie.filePath("c.txt")), QByteArray("CHAT\r\n-*--\r\n---A"));
}

// definitions --importe keeps each definition of whole words once; definitions MOT prints them;
// a page export first says what it lacks.
void TestExporteCli::definitionsArchivedThenPrinted() {
    QTemporaryDir Donnees;
    const QByteArray Ancien = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", Donnees.path().toUtf8());
    const QString Archive = Donnees.filePath("Verbarium/Mes définitions.txt");
    QVERIFY(QDir().mkpath(Donnees.filePath("Verbarium")));

    TSortieCli R = LanceCli(Dossier.path(), {"definitions", "--importe", "defs.txt"});
    QCOMPARE(R.Code, 0);
    QCOMPARE(R.Standard, "1 définition ajoutée à « " + Archive.toUtf8() + " ».\n");
    // Again, with a file that cannot be read: nothing added twice, the refusal said.
    R = LanceCli(Dossier.path(), {"definitions", "--importe", "defs.txt", "absent.ipuz"});
    QCOMPARE(R.Code, 2);
    QCOMPARE(R.Standard, "0 définition ajoutée à « " + Archive.toUtf8() + " » (1 déjà gardée).\n");
    QVERIFY2(R.Erreur.contains("absent.ipuz"), R.Erreur.constData());

    // A malformed line added by hand is named and skipped.
    QFile Fichier(Archive);
    QVERIFY(Fichier.open(QIODevice::Append));
    Fichier.write("pas une ligne\r\n");
    Fichier.close();
    R = LanceCli(Dossier.path(), {"definitions", "chat"});
    QCOMPARE(R.Code, 0);
    QVERIFY2(R.Standard.startsWith("CHAT : Félin domestique (Les bêtes, 20"), R.Standard.constData());
    QVERIFY2(R.Erreur.contains("La ligne 3 de « " + Archive.toUtf8() + " » n'est pas une définition lisible"),
             R.Erreur.constData());
    QCOMPARE(LanceCli(Dossier.path(), {"definitions", "LOUP"}).Code, 1);
    QCOMPARE(LanceCli(Dossier.path(), {"definitions"}).Code, 2);
    QCOMPARE(LanceCli(Dossier.path(), {"definitions", "--importe"}).Code, 2);
    QCOMPARE(LanceCli(Dossier.path(), {"definitions", "c4t"}).Code, 2);

    QTemporaryDir Sortie;
    R = Lance(Dossier.path(), {"defs.txt", Sortie.filePath("a.pdf")});
    QCOMPARE(R.Code, 0);
    QCOMPARE(R.Erreur, QByteArray("verbarium-cli exporte : 4 mots n'ont pas de définition.\n"));
    qputenv("XDG_DATA_HOME", Ancien);
}

QTEST_MAIN(TestExporteCli)
#include "tst_cli_exporte.moc"
