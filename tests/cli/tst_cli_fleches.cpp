// SPDX-License-Identifier: MPL-2.0
// verbarium-cli fleches: a new grid of the standard layout written as ipuz for every size it
// takes, the wrong calls and sizes refused without writing; verbarium-cli exporte of arrow-word
// ipuz files in each drawing format, and a refused one writing nothing.
#include <QImage>
#include <QtTest>

#include "common/aides.h"
#include "core/dispositionfleches.h"
#include "core/fichierfleches.h"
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
    void fillsArrowWordFiles_data();
    void fillsArrowWordFiles();
    void checksArrowWordFiles_data();
    void checksArrowWordFiles();

private:
    QTemporaryDir Dossier;
    bool AvecListes = true;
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
    // The program's own lists beside the grids: the fills need a real vocabulary.
    const QString Donnees = qEnvironmentVariable("VERBARIUM_DATA");
    for (const char* Nom : {"Noms_communs.txt", "Noms_propres.dat", "Notes_mots.txt"})
        AvecListes =
            QFile::copy(QDir(Donnees).filePath(QString::fromLatin1(Nom)), Dossier.filePath(QString::fromLatin1(Nom))) &&
            AvecListes;
    // To fill: the standard 5 x 7 with two letters given and its definitions typed, as ipuz and
    // as its saved text.
    TGrilleFleches A = *DispositionStandard(5, 7);
    A.FixeLettre(2, 1, 'S');
    A.FixeLettre(2, 3, 'L');
    for (const TFenteFleche& F : A.FentesFleches())
        A.FixeDefinition(F.Definition, {A.Definitions(F.Definition.Lig, F.Definition.Col)[F.Definition.Rang].Fleche,
                                        "Définition " + std::to_string(F.Definition.Lig),
                                        {}});
    EcritFichier(Dossier.filePath("a-remplir.ipuz"), EcritIpuzFleches(A));
    EcritFichier(Dossier.filePath("a-remplir.txt"), QByteArray::fromStdString(A.Texte()));
    // A layout with faults: an arrow out of the grid, squares in no word.
    EcritFichier(Dossier.filePath("fautive.txt"),
                 "MOTS FLECHES 1\r\nGRILLE 3 3\r\n#-#\r\n---\r\n#--\r\n"
                 "DEF 1 1 droite-bas -\r\nDEF 1 3 droite -\r\n");
    // A word no list holds, down from a definition square's right.
    TGrilleFleches Q = *DispositionStandard(5, 7);
    for (std::int32_t L = 1; L <= Q.Lignes(); ++L) Q.FixeLettre(L, 2, 'Q');
    EcritFichier(Dossier.filePath("inconnu.ipuz"), EcritIpuzFleches(Q));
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

void TestFlechesCli::fillsArrowWordFiles_data() {
    QTest::addColumn<QString>("entree");
    QTest::addColumn<QString>("sortie");  // empty: the standard output
    QTest::addRow("ipuz to ipuz") << "a-remplir.ipuz"
                                  << "r.ipuz";
    QTest::addRow("ipuz to saved text") << "a-remplir.ipuz"
                                        << "r.txt";
    QTest::addRow("saved text to ipuz") << "a-remplir.txt"
                                        << "r.ipuz";
    QTest::addRow("ipuz to the standard output") << "a-remplir.ipuz"
                                                 << "";
}

// remplit on an arrow-word file: the same grid back, its definitions kept, every letter square
// filled with the letters given kept, every word listed (verifie finds nothing), written as
// ipuz (its solution the letters) to a .ipuz name.
void TestFlechesCli::fillsArrowWordFiles() {
    if (!AvecListes) QSKIP("VERBARIUM_DATA does not name the data/ folder");
    QFETCH(QString, entree);
    QFETCH(QString, sortie);
    QTemporaryDir Sortie;
    const QString Fichier = sortie.isEmpty() ? QString() : Sortie.filePath(sortie);
    const TSortieCli R =
        LanceCli(Dossier.path(), sortie.isEmpty() ? QStringList{"remplit", entree}
                                                  : QStringList{"remplit", entree, "--sortie", Fichier});
    QVERIFY2(R.Code == 0, R.Erreur.constData());
    QVERIFY(R.Erreur.startsWith("Note moyenne des mots : "));
    std::optional<TGrilleFleches> Remplie;
    if (sortie.isEmpty()) {
        Remplie = TGrilleFleches::DepuisTexte(R.Standard.toStdString());
    } else if (sortie.endsWith(".ipuz")) {
        QCOMPARE(R.Standard, QByteArray());
        const TLectureIpuzFleches Lue = LitFichierIpuzFleches(Fichier);
        QVERIFY2(Lue.Grille, qPrintable(Lue.Erreur));
        Remplie = Lue.Grille;
    } else {
        QVERIFY(LitFichier(Fichier).startsWith("MOTS FLECHES 1\r\n"));
        Remplie = LitMotsFleches(Fichier.toStdString()).Grille;
    }
    QVERIFY(Remplie);
    const TGrilleFleches Avant =
        *TGrilleFleches::DepuisTexte(LitFichier(Dossier.filePath("a-remplir.txt")).toStdString());
    TGrilleFleches Vide = *Remplie;
    for (std::int32_t L = 1; L <= Vide.Lignes(); ++L)
        for (std::int32_t C = 1; C <= Vide.Colonnes(); ++C) {
            if (Avant.Lettre(L, C) != 0) QCOMPARE(Vide.Lettre(L, C), Avant.Lettre(L, C));
            if (Vide.EstLettre(L, C)) QVERIFY(Vide.Lettre(L, C) != 0);
            if (Avant.Lettre(L, C) == 0) Vide.FixeLettre(L, C, 0);
        }
    QCOMPARE(Vide, Avant);
    if (sortie.endsWith(".ipuz")) {
        const TSortieCli V = LanceCli(Dossier.path(), {"verifie", Fichier});
        QCOMPARE(V.Standard, QByteArray("Aucun problème\n"));
        QCOMPARE(V.Code, 0);
    }
}

void TestFlechesCli::checksArrowWordFiles_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("standard");  // its first lines, the check's own before the rest
    QTest::addColumn<QByteArray>("erreur");
    QTest::addRow("an empty layout") << QStringList{"verifie", "a-remplir.ipuz"} << 0 << QByteArray("Aucun problème\n")
                                     << QByteArray();
    QTest::addRow("a layout with faults")
        << QStringList{"verifie", "fautive.txt"} << 1
        << QByteArray(
               "La définition 1 de la case (ligne 1, colonne 3) a une flèche qui ne désigne pas une case lettre.\n"
               "La case (ligne 2, colonne 1) n'appartient à aucun mot.\n"
               "La case (ligne 2, colonne 3) n'appartient à aucun mot.\n"
               "La case (ligne 3, colonne 3) n'appartient à aucun mot.\n")
        << QByteArray();
    QTest::addRow("a layout with faults is not filled")
        << QStringList{"remplit", "fautive.txt", "--sortie", "jamais.ipuz"} << 1 << QByteArray()
        << QByteArray(
               "La définition 1 de la case (ligne 1, colonne 3) a une flèche qui ne désigne pas une case lettre.\n"
               "La case (ligne 2, colonne 1) n'appartient à aucun mot.\n"
               "La case (ligne 2, colonne 3) n'appartient à aucun mot.\n"
               "La case (ligne 3, colonne 3) n'appartient à aucun mot.\n");
    QTest::addRow("an unlisted word down")
        << QStringList{"verifie", "inconnu.ipuz"} << 1
        << QByteArray("Colonne 2, lignes 1 à 5 : QQQQQ absent du dictionnaire\n") << QByteArray();
    QTest::addRow("the crossword's statistics refused")
        << QStringList{"verifie", "a-remplir.ipuz", "--bilan"} << 2 << QByteArray()
        << QByteArray("verbarium-cli verifie : --bilan ne vaut que pour les mots croisés.\n");
    QTest::addRow("croise takes crosswords only")
        << QStringList{"croise", "a-remplir.ipuz", "2", "2", "horizontal"} << 2 << QByteArray()
        << QByteArray(
               "verbarium-cli croise : « a-remplir.ipuz » est une grille de mots fléchés ; cette commande ne "
               "prend que des mots croisés.\n");
}

// verifie on an arrow-word file: the layout's faults, else the check over its words; the
// crossword-only commands and options refuse it with a line.
void TestFlechesCli::checksArrowWordFiles() {
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QByteArray, standard);
    QFETCH(QByteArray, erreur);
    if (!AvecListes) QSKIP("VERBARIUM_DATA does not name the data/ folder");
    const QStringList Avant = Fichiers(Dossier.path());
    const TSortieCli R = LanceCli(Dossier.path(), arguments);
    QCOMPARE(QString::fromUtf8(R.Erreur), QString::fromUtf8(erreur));
    QCOMPARE(QString::fromUtf8(R.Standard.left(standard.size())), QString::fromUtf8(standard));
    if (code != 1) QCOMPARE(R.Standard.size(), standard.size());
    QCOMPARE(R.Code, code);
    QCOMPARE(Fichiers(Dossier.path()), Avant);
}

QTEST_MAIN(TestFlechesCli)
#include "tst_cli_fleches.moc"
