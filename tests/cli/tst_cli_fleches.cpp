// SPDX-License-Identifier: MPL-2.0
// verbarium-cli fleches: a new grid of the standard layout written as ipuz for every size it
// takes, the wrong calls and sizes refused without writing; verbarium-cli exporte of arrow-word
// ipuz files in each drawing format, and a refused one writing nothing.
#include <QImage>
#include <QtTest>

#include "common/aides.h"
#include "core/dispositionfleches.h"
#include "export/ipuzfleches.h"

using namespace verbarium;

namespace {

QStringList Fichiers(const QString& Dossier) {
    return QDir(Dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class TestFlechesCli : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void writesTheStandardLayout_data();
    void writesTheStandardLayout();
    void wrongCallsWriteNothing_data();
    void wrongCallsWriteNothing();
    void exportsArrowWordIpuz_data();
    void exportsArrowWordIpuz();
    void refusedArrowWordIpuzWritesNothing();

private:
    QTemporaryDir Dossier;
};

void TestFlechesCli::initTestCase() {
    if (qEnvironmentVariableIsEmpty("VERBARIUM_CLI")) QSKIP("VERBARIUM_CLI names no program (run through ctest)");
    EcritFichier(Dossier.filePath("existe.ipuz"), "ne pas écraser");
    TGrilleFleches G = *DispositionStandard(11, 15);
    G.FixeTitre("Mots fléchés n° 3");
    for (const TFenteFleche& F : G.FentesFleches()) {
        TDefinitionFleche D = G.Definitions(F.Definition.Lig, F.Definition.Col)[F.Definition.Rang];
        D.Texte = "Félin domestique";
        G.FixeDefinition(F.Definition, D);
    }
    for (std::int32_t L = 1; L <= G.Lignes(); ++L)
        for (std::int32_t C = 1; C <= G.Colonnes(); ++C) G.FixeLettre(L, C, 'E');
    EcritFichier(Dossier.filePath("definie.ipuz"), EcritIpuzFleches(G));
    EcritFichier(Dossier.filePath("geante.ipuz"),
                 R"({"kind": ["http://ipuz.org/crossword/arrowword#1"], "dimensions": {"width": 30, "height": 3},
                     "puzzle": [], "clues": {}})");
}

void TestFlechesCli::writesTheStandardLayout_data() {
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("colonnes");
    QTest::addRow("2 x 2, the smallest") << 2 << 2;
    QTest::addRow("11 x 15") << 11 << 15;
    QTest::addRow("13 x 17") << 13 << 17;
    QTest::addRow("3 x 12, wider than tall") << 3 << 12;
    QTest::addRow("25 x 25, the largest") << 25 << 25;
}

void TestFlechesCli::writesTheStandardLayout() {
    QFETCH(int, lignes);
    QFETCH(int, colonnes);
    QTemporaryDir Sortie;
    const TSortieCli R =
        LanceCli(Sortie.path(), {"fleches", QString::number(lignes), QString::number(colonnes), "grille.ipuz"});
    QCOMPARE(R.Erreur, QByteArray());
    QCOMPARE(R.Standard, QByteArray());
    QCOMPARE(R.Code, 0);
    QCOMPARE(Fichiers(Sortie.path()), QStringList{"grille.ipuz"});
    const TLectureIpuzFleches Lue = LitFichierIpuzFleches(Sortie.filePath("grille.ipuz"));
    QVERIFY2(Lue.Grille, qPrintable(Lue.Erreur));
    QCOMPARE(*Lue.Grille, *DispositionStandard(lignes, colonnes));
    QVERIFY(Lue.Grille->Defauts().empty());
}

void TestFlechesCli::wrongCallsWriteNothing_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString Usage = "usage : verbarium-cli fleches LIGNES COLONNES FICHIER.ipuz\n";
    const QString Tailles =
        "verbarium-cli fleches : une grille de mots fléchés a de 2 à 25 lignes et de 2 à 25 "
        "colonnes ; aucun fichier écrit.\n";
    QTest::addRow("no arguments") << QStringList{} << Usage;
    QTest::addRow("no file") << QStringList{"5", "5"} << Usage;
    QTest::addRow("four arguments") << QStringList{"5", "5", "a.ipuz", "b.ipuz"} << Usage;
    QTest::addRow("rows not a number") << QStringList{"cinq", "5", "a.ipuz"} << Usage;
    QTest::addRow("columns too large for a number") << QStringList{"5", "4294967301", "a.ipuz"} << Usage;
    QTest::addRow("one row") << QStringList{"1", "5", "a.ipuz"} << Tailles;
    QTest::addRow("26 columns") << QStringList{"5", "26", "a.ipuz"} << Tailles;
    QTest::addRow("negative") << QStringList{"-5", "5", "a.ipuz"} << Tailles;
    QTest::addRow("not an ipuz name")
        << QStringList{"5", "5", "a.txt"}
        << "verbarium-cli fleches : le nom « a.txt » ne finit pas par .ipuz ; aucun fichier écrit.\n";
    QTest::addRow("existing file") << QStringList{"5", "5", "existe.ipuz"}
                                   << "verbarium-cli fleches : « existe.ipuz » existe déjà ; aucun fichier écrit.\n";
    QTest::addRow("missing folder") << QStringList{"5", "5", "absent/a.ipuz"}
                                    << "verbarium-cli fleches : le dossier « %1/absent » n'existe pas ; aucun fichier "
                                       "écrit.\n";
}

void TestFlechesCli::wrongCallsWriteNothing() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const QStringList Avant = Fichiers(Dossier.path());
    const TSortieCli R = LanceCli(Dossier.path(), QStringList{"fleches"} + args);
    QCOMPARE(R.Code, 2);
    QCOMPARE(QString::fromUtf8(R.Erreur),
             message.contains("%1") ? message.arg(QDir(Dossier.path()).canonicalPath()) : message);
    QCOMPARE(R.Standard, QByteArray());
    QCOMPARE(Fichiers(Dossier.path()), Avant);
    QCOMPARE(LitFichier(Dossier.filePath("existe.ipuz")), QByteArray("ne pas écraser"));
}

void TestFlechesCli::exportsArrowWordIpuz_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("debut");
    QTest::addRow("pdf") << "g.pdf" << QByteArray("%PDF-");
    QTest::addRow("svg") << "g.svg" << QByteArray("<?xml");
    QTest::addRow("png") << "g.png" << QByteArray("\x89PNG\r\n");
    QTest::addRow("saved arrow-word text") << "g.txt" << QByteArray("MOTS FLECHES 1\r\n");
}

void TestFlechesCli::exportsArrowWordIpuz() {
    QFETCH(QString, nom);
    QFETCH(QByteArray, debut);
    QTemporaryDir Sortie;
    for (const bool Solution : {false, true}) {
        const QString Fichier = Sortie.filePath((Solution ? "s-" : "") + nom);
        const TSortieCli R =
            LanceCli(Dossier.path(), Solution ? QStringList{"exporte", "definie.ipuz", Fichier, "--solution"}
                                              : QStringList{"exporte", "definie.ipuz", Fichier});
        QCOMPARE(R.Erreur, QByteArray());
        QCOMPARE(R.Code, 0);
        QVERIFY(LitFichier(Fichier).startsWith(debut));
    }
    if (nom.endsWith(".png")) {
        // The solution adds its grid below the puzzle, on the same width.
        const QImage Puzzle(Sortie.filePath(nom));
        const QImage Solution(Sortie.filePath("s-" + nom));
        QCOMPARE(Solution.width(), Puzzle.width());
        QVERIFY(Solution.height() > Puzzle.height());
    }
}

void TestFlechesCli::refusedArrowWordIpuzWritesNothing() {
    QTemporaryDir Sortie;
    const TSortieCli R = LanceCli(Dossier.path(), {"exporte", "geante.ipuz", Sortie.filePath("a.pdf")});
    QCOMPARE(R.Code, 2);
    QCOMPARE(QString::fromUtf8(R.Erreur),
             "verbarium-cli exporte : « geante.ipuz » est refusé : la grille a 30 × 3 "
             "cases : il en faut de 2 à 25 de côté ; aucun fichier écrit.\n");
    QCOMPARE(Fichiers(Sortie.path()), QStringList{});
}

QTEST_MAIN(TestFlechesCli)
#include "tst_cli_fleches.moc"
