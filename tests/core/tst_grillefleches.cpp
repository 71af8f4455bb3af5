// SPDX-License-Identifier: MPL-2.0
// The arrow-word grid: layouts and their faults, the words its arrows give, its saved text read
// and written back, the reader's refusals, editing its squares, and the standard layout.
#include <QtTest>

#include <algorithm>
#include <string>
#include <vector>

#include "core/autremot.h"
#include "core/definitions.h"
#include "core/dispositionfleches.h"
#include "core/grillefleches.h"
#include "core/indexmots.h"
#include "core/remplissage.h"
#include "core/remplissagefleches.h"
#include "core/verification.h"
#include "dico/chargement.h"

using namespace verbarium;

Q_DECLARE_METATYPE(std::vector<verbarium::TFente>)
Q_DECLARE_METATYPE(verbarium::TFente)

namespace {

// A saved text from its lines after the header.
std::string Texte(const QStringList& Lignes) {
    return QStringList(QStringList{"MOTS FLECHES 1"} + Lignes).join("\r\n").toStdString();
}

TGrilleFleches Lue(const QStringList& Lignes) {
    TRefusFleches Refus;
    const std::optional<TGrilleFleches> G = TGrilleFleches::DepuisTexte(Texte(Lignes), &Refus);
    if (!G) qFatal("fixture refused: %s", MessageRefus(Refus).c_str());
    return *G;
}

// A word as "H 2,1 x3 <- 1,1#1" (across, first square, length, its definition's square and rank
// from 1), so that a failed comparison reads at once.
QString Mot(const TFenteFleche& F) {
    return QString("%1 %2,%3 x%4 <- %5,%6#%7")
        .arg(F.Fente.Horizontal ? "H" : "V")
        .arg(F.Fente.Lig)
        .arg(F.Fente.Col)
        .arg(F.Fente.Long)
        .arg(F.Definition.Lig)
        .arg(F.Definition.Col)
        .arg(F.Definition.Rang + 1);
}

// A 3 x 3 layout in which every square is in a word.
const QStringList Valide3x3{
    "GRILLE 3 3",      "#-#", "---", "#--", "DEF 1 1 droite-bas -", "DEF 1 1 bas-droite -", "DEF 1 3 bas -",
    "DEF 3 1 droite -"};

// The index of the lists in data/ (VERBARIUM_DATA), loaded once; null without them.
std::shared_ptr<const TIndexMots> IndexDesListes() {
    static const std::shared_ptr<const TIndexMots> Index = []() -> std::shared_ptr<const TIndexMots> {
        const QByteArray Dossier = qgetenv("VERBARIUM_DATA");
        const QString Avant = QDir::currentPath();
        // The lists are opened by their bare names, as the program does from data/.
        if (Dossier.isEmpty() || !QDir::setCurrent(QString::fromLocal8Bit(Dossier))) return nullptr;
        static const TLexique L = ChargeLexique();
        QDir::setCurrent(Avant);
        if (L.Table(5).NbreTotal == 0) return nullptr;
        return IndexMots(L, TChoixDico::Tous);
    }();
    return Index;
}

// Arrow layouts other than the standard one, shared by the fill's and "Autre mot ici"'s tables.
// A word running down from the middle of a row (a bent arrow from 2,4), another starting below a
// definition square inside the grid, letters given across two words.
QStringList CoudeeDepuisUneLigne() {
    return QStringList{"GRILLE 5 5",
                       "#####",
                       "#--#-",
                       "#-E--",
                       "#----",
                       "#--S-",
                       "DEF 1 2 bas -",
                       "DEF 1 3 bas -",
                       "DEF 2 1 droite -",
                       "DEF 2 4 bas -",
                       "DEF 2 4 droite-bas -",
                       "DEF 3 1 droite -",
                       "DEF 4 1 droite -",
                       "DEF 5 1 droite -"};
}

// Across words starting below a definition square in the middle of a column.
QStringList CoudeeDepuisUneColonne() {
    return QStringList{"GRILLE 5 4",
                       "####",
                       "#---",
                       "##--",
                       "#---",
                       "#R--",
                       "DEF 1 2 bas -",
                       "DEF 1 3 bas -",
                       "DEF 1 4 bas -",
                       "DEF 2 1 droite -",
                       "DEF 3 2 droite -",
                       "DEF 3 2 bas-droite -",
                       "DEF 5 1 droite -"};
}

}  // namespace

class TestGrilleFleches : public QObject {
    Q_OBJECT

private slots:
    void layoutFaultsInOrder_data();
    void layoutFaultsInOrder();
    void wordsFollowTheArrows_data();
    void wordsFollowTheArrows();
    void lettersGridForTheSolver();
    void savedTextReadsBackAsWritten_data();
    void savedTextReadsBackAsWritten();
    void savedTextRefusals_data();
    void savedTextRefusals();
    void editingSquaresAndDefinitions();
    void standardLayoutForEverySize();
    void standardLayoutOfElevenByFifteen();
    void noStandardLayoutOutsideTheSizes();
    void crosswordFillFillsStandardLayouts_data();
    void crosswordFillFillsStandardLayouts();
    void fillHoldsCrossingsAndLettersOfBentLayouts_data();
    void fillHoldsCrossingsAndLettersOfBentLayouts();
    void otherWordOnAnArrowWord_data();
    void otherWordOnAnArrowWord();
    void slotListsWithOverlapsRefused_data();
    void slotListsWithOverlapsRefused();
    void faultyLayoutNotFilled();
    void checkNamesTheDefinitionOfAFaultyWord();
};

void TestGrilleFleches::layoutFaultsInOrder_data() {
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QStringList>("defauts");

    QTest::addRow("valid 3 x 3") << Valide3x3 << QStringList();
    QTest::addRow("valid, a square with no definition and a one-letter word")
        << QStringList{"GRILLE 2 3", "#-#", "---", "DEF 1 1 droite-bas -", "DEF 1 1 bas-droite -", "DEF 1 3 bas -"}
        << QStringList();
    QTest::addRow("arrow out of the grid")
        << QStringList(Valide3x3 + QStringList{"DEF 3 1 bas-droite -"})
        << QStringList{
               "la définition 2 de la case (ligne 3, colonne 1) a une flèche qui ne désigne pas une case "
               "lettre."};
    QTest::addRow("arrow at a definition square")
        << QStringList{"GRILLE 2 3", "##-", "---", "DEF 1 1 droite -", "DEF 1 1 bas-droite -", "DEF 1 2 droite-bas -"}
        << QStringList{
               "la définition 1 de la case (ligne 1, colonne 1) a une flèche qui ne désigne pas une case "
               "lettre."};
    QTest::addRow("two definitions for one word")
        << QStringList(Valide3x3 + QStringList{"DEF 1 3 bas -"})
        << QStringList{
               "la définition 2 de la case (ligne 1, colonne 3) désigne le même mot que la définition 1 de la "
               "case (ligne 1, colonne 3)."};
    QTest::addRow("a square in no word")
        << QStringList{"GRILLE 3 3", "#-#", "---", "#--", "DEF 1 1 droite-bas -", "DEF 1 1 bas-droite -"}
        << QStringList{"la case (ligne 3, colonne 3) n'appartient à aucun mot."};
    QTest::addRow("letter squares of an empty grid")
        << QStringList{"GRILLE 2 2", "#-", "--"}
        << QStringList{"la case (ligne 1, colonne 2) n'appartient à aucun mot.",
                       "la case (ligne 2, colonne 1) n'appartient à aucun mot.",
                       "la case (ligne 2, colonne 2) n'appartient à aucun mot."};
    QTest::addRow("two across words overlapping")
        << QStringList{"GRILLE 3 4",
                       "#-#-",
                       "----",
                       "#---",
                       "DEF 1 1 droite-bas -",
                       "DEF 1 1 bas-droite -",
                       "DEF 1 3 bas-droite -",
                       "DEF 1 3 droite-bas -",
                       "DEF 3 1 droite -"}
        << QStringList{"la case (ligne 2, colonne 3) appartient à deux mots horizontaux.",
                       "la case (ligne 2, colonne 4) appartient à deux mots horizontaux."};
    QTest::addRow("every kind, in order")
        << QStringList{"GRILLE 3 3",
                       "#-#",
                       "---",
                       "#--",
                       "DEF 1 1 bas-droite -",
                       "DEF 1 3 droite -",
                       "DEF 3 1 bas-droite -",
                       "DEF 3 1 droite -",
                       "DEF 1 1 bas-droite -"}
        << QStringList{
               "la définition 2 de la case (ligne 1, colonne 1) désigne le même mot que la définition 1 de la "
               "case (ligne 1, colonne 1).",
               "la définition 1 de la case (ligne 1, colonne 3) a une flèche qui ne désigne pas une case "
               "lettre.",
               "la définition 1 de la case (ligne 3, colonne 1) a une flèche qui ne désigne pas une case "
               "lettre.",
               "la case (ligne 1, colonne 2) n'appartient à aucun mot."};
}

void TestGrilleFleches::layoutFaultsInOrder() {
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, defauts);
    QStringList Lus;
    for (const TDefautFleches& D : Lue(lignes).Defauts()) Lus << QString::fromStdString(MessageDefaut(D));
    QCOMPARE(Lus, defauts);
}

void TestGrilleFleches::wordsFollowTheArrows_data() {
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QStringList>("mots");

    QTest::addRow("the four arrows") << Valide3x3
                                     << QStringList{"V 1,2 x3 <- 1,1#1", "H 2,1 x3 <- 1,1#2", "V 2,3 x2 <- 1,3#1",
                                                    "H 3,2 x2 <- 3,1#1"};
    QTest::addRow("words stop at a definition square, not at the edge only")
        << QStringList{"GRILLE 4 4",       "#---",         "--#-", "----", "----", "DEF 1 1 droite -", "DEF 1 1 bas -",
                       "DEF 2 3 droite -", "DEF 2 3 bas -"}
        << QStringList{"H 1,2 x3 <- 1,1#1", "V 2,1 x3 <- 1,1#2", "H 2,4 x1 <- 2,3#1", "V 3,3 x2 <- 2,3#2"};
    QTest::addRow("right then down, down then right")
        << QStringList{"GRILLE 3 3", "-#-", "---", "---", "DEF 1 2 droite-bas -", "DEF 1 2 bas-droite -"}
        << QStringList{"V 1,3 x3 <- 1,2#1", "H 2,2 x2 <- 1,2#2"};
    QTest::addRow("an arrow at nothing gives no word")
        << QStringList{"GRILLE 2 2", "-#", "--", "DEF 1 2 droite -", "DEF 1 2 bas -"}
        << QStringList{"V 2,2 x1 <- 1,2#2"};
}

void TestGrilleFleches::wordsFollowTheArrows() {
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, mots);
    const TGrilleFleches G = Lue(lignes);
    QStringList Lus;
    for (const TFenteFleche& F : G.FentesFleches()) Lus << Mot(F);
    QCOMPARE(Lus, mots);
    const std::vector<TFente> Fentes = G.Fentes();
    QCOMPARE(Fentes.size(), G.FentesFleches().size());
    for (std::size_t K = 0; K < Fentes.size(); ++K) {
        QCOMPARE(Fentes[K], G.FentesFleches()[K].Fente);
        QCOMPARE(G.FenteDe(G.FentesFleches()[K].Definition), Fentes[K]);
    }
}

void TestGrilleFleches::lettersGridForTheSolver() {
    TGrilleFleches G = Lue({"GRILLE 3 3", "#C#", "BOT", "#N-", "DEF 1 1 droite-bas -", "DEF 1 1 bas-droite -",
                            "DEF 1 3 bas -", "DEF 3 1 droite -"});
    const TGrille Lettres = G.GrilleLettres();
    QCOMPARE(Lettres.Rangees(), (std::vector<std::string>{"*C*", "BOT", "*N-"}));
    for (const TFente& F : G.Fentes()) QCOMPARE(Lettres.MotFente(F), G.MotFente(F));
    QCOMPARE(G.MotFente(G.Fentes()[0]), std::string("CON"));
    QCOMPARE(G.MotFente(G.Fentes()[3]), std::string("N-"));

    TGrille Remplie = Lettres;
    Remplie.FixeLettre(3, 3, 'e');
    Remplie.FixeLettre(1, 2, 'R');
    QVERIFY(G.PrendLettres(Remplie));
    QCOMPARE(G.MotFente(G.Fentes()[3]), std::string("NE"));
    QCOMPARE(G.MotFente(G.Fentes()[0]), std::string("RON"));
    QVERIFY(G.Defauts().empty());
    QVERIFY(!G.PrendLettres(TGrille(3, 4)));
    QCOMPARE(G.Lettre(3, 3), 'E');
}

void TestGrilleFleches::savedTextReadsBackAsWritten_data() {
    QTest::addColumn<QByteArray>("lu");
    QTest::addColumn<QByteArray>("ecrit");

    const QByteArray Complet =
        "MOTS FLECHES 1\r\nTITRE Le titre\r\nAUTEUR Anne Ecrit\r\nGRILLE 3 3\r\n#C#\r\nBOT\r\n"
        "#N-\r\nDEF 1 1 droite-bas CON Une négation\r\nDEF 1 1 bas-droite BOT Chaussure\r\n"
        "DEF 1 3 bas - Plus d'une\r\nDEF 3 1 droite -";
    QTest::addRow("everything, as written") << Complet << Complet;
    QTest::addRow("line feeds alone, a last line end, a byte-order mark")
        << QByteArray("\xEF\xBB\xBF" + QByteArray(Complet).replace("\r\n", "\n") + "\n") << Complet;
    QTest::addRow("accented and small letters fold, words too")
        << QByteArray("MOTS FLECHES 1\nGRILLE 2 2\n#é\nàb\nDEF 1 1 droite-bas éà Âme\tfière\nDEF 1 1 bas-droite - ")
        << QByteArray(
               "MOTS FLECHES 1\r\nGRILLE 2 2\r\n#E\r\nAB\r\nDEF 1 1 droite-bas EA Âme fière\r\n"
               "DEF 1 1 bas-droite -");
    QTest::addRow("a definition square without definitions, no title")
        << QByteArray("MOTS FLECHES 1\r\nGRILLE 2 2\r\n##\r\n--")
        << QByteArray("MOTS FLECHES 1\r\nGRILLE 2 2\r\n##\r\n--");
}

void TestGrilleFleches::savedTextReadsBackAsWritten() {
    QFETCH(QByteArray, lu);
    QFETCH(QByteArray, ecrit);
    TRefusFleches Refus;
    const std::optional<TGrilleFleches> G = TGrilleFleches::DepuisTexte(lu.toStdString(), &Refus);
    QVERIFY2(G.has_value(), MessageRefus(Refus).c_str());
    QCOMPARE(Refus, TRefusFleches{});
    QCOMPARE(QByteArray::fromStdString(G->Texte()), ecrit);
    const std::optional<TGrilleFleches> Relue = TGrilleFleches::DepuisTexte(G->Texte());
    QVERIFY(Relue.has_value());
    QCOMPARE(*Relue, *G);
}

void TestGrilleFleches::savedTextRefusals_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QString>("motif");

    const QByteArray Debut = "MOTS FLECHES 1\nGRILLE 2 3\n#-#\n---\n";
    QTest::addRow("empty")
        << QByteArray() << "ce n'est pas une grille de mots fléchés : la première ligne doit être « MOTS FLECHES 1 ».";
    QTest::addRow("a saved crossword")
        << QByteArray("--*\r\n---")
        << "ce n'est pas une grille de mots fléchés : la première ligne doit être « MOTS "
           "FLECHES 1 ».";
    QTest::addRow("version 2") << QByteArray("MOTS FLECHES 2\nGRILLE 2 2\n--\n--")
                               << "cette grille de mots fléchés est d'une version inconnue (« 2 »).";
    QTest::addRow("no version") << QByteArray("MOTS FLECHES\nGRILLE 2 2\n--\n--")
                                << "ce n'est pas une grille de mots fléchés : la première ligne doit être « MOTS "
                                   "FLECHES 1 ».";
    QTest::addRow("no size") << QByteArray("MOTS FLECHES 1\nTITRE T\n#-\n--")
                             << "la ligne 3 doit donner la taille de la grille : « GRILLE lignes colonnes ».";
    QTest::addRow("size not a number") << QByteArray("MOTS FLECHES 1\nGRILLE 2 x\n#-\n--")
                                       << "la ligne 2 doit donner la taille de la grille : « GRILLE lignes colonnes ».";
    QTest::addRow("size past any number") << QByteArray("MOTS FLECHES 1\nGRILLE 99999999999 2\n#-\n--")
                                          << "la ligne 2 doit donner la taille de la grille : « GRILLE lignes "
                                             "colonnes ».";
    QTest::addRow("26 rows") << QByteArray("MOTS FLECHES 1\nGRILLE 26 2\n")
                             << "la grille doit avoir de 2 à 25 lignes et de 2 à 25 colonnes.";
    QTest::addRow("1 column") << QByteArray("MOTS FLECHES 1\nGRILLE 2 1\n#\n-")
                              << "la grille doit avoir de 2 à 25 lignes et de 2 à 25 colonnes.";
    QTest::addRow("a row missing") << QByteArray("MOTS FLECHES 1\nGRILLE 3 2\n#-\n--\n")
                                   << "le fichier s'arrête avant la rangée 3 de la grille.";
    QTest::addRow("a short row") << QByteArray("MOTS FLECHES 1\nGRILLE 2 3\n#-#\n--\n")
                                 << "la rangée 2 (la ligne 4) n'a pas 3 cases.";
    QTest::addRow("œ is two squares") << QByteArray("MOTS FLECHES 1\nGRILLE 2 2\n#œ\n--\n")
                                      << "la rangée 1 (la ligne 3) n'a pas 2 cases.";
    QTest::addRow("a crossword's black square")
        << QByteArray("MOTS FLECHES 1\nGRILLE 2 2\n#-\n-*\n")
        << "la rangée 2 (la ligne 4) contient un caractère autre que « # », « - » ou une lettre.";
    QTest::addRow("an unknown line") << QByteArray(Debut + "NOTE 1 1\n")
                                     << "la ligne 5 n'est pas une ligne d'une grille de mots fléchés.";
    QTest::addRow("a title after the size")
        << QByteArray(Debut + "TITRE T") << "la ligne 5 n'est pas une ligne d'une grille de mots fléchés.";
    QTest::addRow("an empty line between definitions")
        << QByteArray(Debut + "DEF 1 1 droite -\n\nDEF 1 3 bas -")
        << "la ligne 6 n'est pas une ligne d'une grille de mots fléchés.";
    QTest::addRow("a definition without its square")
        << QByteArray(Debut + "DEF 1 droite -")
        << "la ligne 5 n'est pas une définition lisible : « DEF ligne colonne flèche mot texte ».";
    QTest::addRow("a negative row") << QByteArray(Debut + "DEF -1 1 droite -")
                                    << "la ligne 5 n'est pas une définition lisible : « DEF ligne colonne flèche mot "
                                       "texte ».";
    QTest::addRow("an unknown arrow") << QByteArray(Debut + "DEF 1 1 gauche - Texte")
                                      << "la flèche « gauche » (la ligne 5) est inconnue : droite, bas, bas-droite ou "
                                         "droite-bas.";
    QTest::addRow("no word field") << QByteArray(Debut + "DEF 1 1 droite")
                                   << "le mot de la ligne 5 n'est ni « - » ni fait de 1 à 25 lettres.";
    QTest::addRow("a word with a digit") << QByteArray(Debut + "DEF 1 1 droite A1 Texte")
                                         << "le mot de la ligne 5 n'est ni « - » ni fait de 1 à 25 lettres.";
    QTest::addRow("a word of 26 letters") << QByteArray(Debut + "DEF 1 1 droite " + QByteArray(26, 'A'))
                                          << "le mot de la ligne 5 n'est ni « - » ni fait de 1 à 25 lettres.";
    QTest::addRow("a definition on a letter square")
        << QByteArray(Debut + "DEF 1 2 droite -")
        << "la définition de la ligne 5 n'est pas dans une case de définition (ligne 1, colonne 2).";
    QTest::addRow("a definition outside the grid")
        << QByteArray(Debut + "DEF 3 1 droite -")
        << "la définition de la ligne 5 n'est pas dans une case de définition (ligne 3, colonne 1).";
    QTest::addRow("three definitions in a square")
        << QByteArray(Debut + "DEF 1 1 droite -\nDEF 1 1 bas -\nDEF 1 1 droite-bas -")
        << "la case (ligne 1, colonne 1) a plus de deux définitions (la ligne 7).";
    QTest::addRow("too big") << QByteArray(Debut + QByteArray(static_cast<qsizetype>(TailleMaxTexteFleches), 'x'))
                             << "le fichier est trop grand pour une grille de mots fléchés.";
}

void TestGrilleFleches::savedTextRefusals() {
    QFETCH(QByteArray, texte);
    QFETCH(QString, motif);
    TRefusFleches Refus;
    QVERIFY(!TGrilleFleches::DepuisTexte(texte.toStdString(), &Refus).has_value());
    QCOMPARE(QString::fromStdString(MessageRefus(Refus)), motif);
}

void TestGrilleFleches::editingSquaresAndDefinitions() {
    TGrilleFleches G(3, 3);
    G.FixeLettre(1, 1, 'x');
    QCOMPARE(G.Lettre(1, 1), 'X');
    // A letter square has no definitions and takes none.
    QVERIFY(!G.AjouteDefinition(1, 1, {TFleche::Droite, "Texte", ""}));
    G.FixeCaseDefinition(1, 1, true);
    QCOMPARE(G.Lettre(1, 1), '\0');
    G.FixeLettre(1, 1, 'A');
    QVERIFY(G.EstDefinition(1, 1) && G.Lettre(1, 1) == 0);
    QVERIFY(G.AjouteDefinition(1, 1, {TFleche::Droite, "  Une\tdéfinition \n", "été"}));
    QVERIFY(G.AjouteDefinition(1, 1, {TFleche::Bas, "Seconde", "A1"}));
    QVERIFY(!G.AjouteDefinition(1, 1, {TFleche::Bas, "Troisième", ""}));
    QCOMPARE(G.Definitions(1, 1).size(), std::size_t{2});
    QCOMPARE(G.Definitions(1, 1)[0], (TDefinitionFleche{TFleche::Droite, "Une définition", "ETE"}));
    QCOMPARE(G.Definitions(1, 1)[1].Mot, std::string());
    // Removing the first makes the second the first; a missing one changes nothing.
    QVERIFY(G.RetireDefinition({1, 1, 0}));
    QCOMPARE(G.Definitions(1, 1)[0].Texte, std::string("Seconde"));
    QVERIFY(!G.RetireDefinition({1, 1, 1}));
    QVERIFY(!G.FixeDefinition({1, 1, 1}, {TFleche::Bas, "x", ""}));
    QVERIFY(G.FixeDefinition({1, 1, 0}, {TFleche::DroitePuisBas, "Changée", ""}));
    QCOMPARE(G.FenteDe({1, 1, 0}), (TFente{false, 1, 2, 3}));
    // Back to a letter square: empty, its definitions gone; outside nothing changes.
    G.FixeCaseDefinition(1, 1, false);
    QVERIFY(G.EstLettre(1, 1) && G.Lettre(1, 1) == 0 && G.Definitions(1, 1).empty());
    const TGrilleFleches Avant = G;
    G.FixeCaseDefinition(4, 1, true);
    G.FixeLettre(0, 1, 'A');
    QVERIFY(!G.AjouteDefinition(4, 1, {}));
    QCOMPARE(G, Avant);
    G.FixeTitre(std::string(300, 'T'));
    QCOMPARE(G.Titre().size(), TailleMaxTitre);
    QCOMPARE(TGrilleFleches(1, 40).Colonnes(), TailleGrilleMax);
    QCOMPARE(TGrilleFleches(1, 40).Lignes(), TailleGrilleMin);
}

void TestGrilleFleches::standardLayoutForEverySize() {
    for (std::int32_t L = TailleGrilleMin; L <= TailleGrilleMax; ++L)
        for (std::int32_t C = TailleGrilleMin; C <= TailleGrilleMax; ++C) {
            const QByteArray Dimensions = QString("%1 x %2").arg(L).arg(C).toUtf8();
            const std::optional<TGrilleFleches> G = DispositionStandard(L, C);
            QVERIFY2(G.has_value(), Dimensions.constData());
            QCOMPARE(G->Lignes(), L);
            QCOMPARE(G->Colonnes(), C);
            QVERIFY2(G->Defauts().empty(), Dimensions.constData());
            for (const TFente& F : G->Fentes())
                QVERIFY2(F.Long >= LongueurMinDisposition && F.Long <= LongueurMaxDisposition, Dimensions.constData());
            // The frame: every other square of the first row and column, from the corner.
            for (std::int32_t K = 1; K <= C; ++K) QCOMPARE(G->EstDefinition(1, K), K % 2 == 1);
            for (std::int32_t K = 1; K <= L; ++K) QCOMPARE(G->EstDefinition(K, 1), K % 2 == 1);
            QCOMPARE(G->Definitions(1, 1)[0].Fleche, TFleche::DroitePuisBas);
            QCOMPARE(G->Definitions(1, 1)[1].Fleche, TFleche::BasPuisDroite);
            QVERIFY(G->Texte() == DispositionStandard(L, C)->Texte());
            // From 4 squares a side, every definition square defines a word.
            for (std::int32_t I = 1; I <= L && L >= 4 && C >= 4; ++I)
                for (std::int32_t J = 1; J <= C; ++J)
                    QVERIFY2(!G->EstDefinition(I, J) || !G->Definitions(I, J).empty(), Dimensions.constData());
            // Its words are the crossword slots of its letters with definition squares black, so
            // the crossword's solver, proposals and check take it as it is.
            std::vector<TFente> Mots = G->Fentes();
            std::vector<TFente> Fentes = G->GrilleLettres().Fentes();
            std::sort(Mots.begin(), Mots.end(), TOrdreFentes());
            std::sort(Fentes.begin(), Fentes.end(), TOrdreFentes());
            QVERIFY2(Mots == Fentes, Dimensions.constData());
        }
}

void TestGrilleFleches::standardLayoutOfElevenByFifteen() {
    const std::optional<TGrilleFleches> G = DispositionStandard(11, 15);
    QVERIFY(G.has_value());
    // Every inner definition square defines the rest of its row, then of its column, when they
    // have two letters or more.
    for (std::int32_t L = 2; L <= 11; ++L)
        for (std::int32_t C = 2; C <= 15; ++C) {
            if (!G->EstDefinition(L, C)) continue;
            for (const TDefinitionFleche& D : G->Definitions(L, C))
                QVERIFY(D.Fleche == TFleche::Droite || D.Fleche == TFleche::Bas);
            QVERIFY(!G->Definitions(L, C).empty());
        }
    // Most squares hold letters: the inner definition squares are few.
    std::int32_t Lettres = 0;
    for (std::int32_t L = 1; L <= 11; ++L)
        for (std::int32_t C = 1; C <= 15; ++C) Lettres += G->EstLettre(L, C) ? 1 : 0;
    QVERIFY(Lettres > 11 * 15 * 3 / 4);
}

void TestGrilleFleches::noStandardLayoutOutsideTheSizes() {
    QVERIFY(!DispositionStandard(1, 10).has_value());
    QVERIFY(!DispositionStandard(10, 26).has_value());
    QCOMPARE(QString::fromStdString(MessageSansDisposition(3, 12)),
             QString("aucune disposition standard de 3 × 12 ne donne des mots de 2 à 9 lettres."));
}

void TestGrilleFleches::crosswordFillFillsStandardLayouts_data() {
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("colonnes");
    QTest::addRow("5 x 5") << 5 << 5;
    QTest::addRow("11 x 15") << 11 << 15;
    QTest::addRow("13 x 17") << 13 << 17;
}

// The crossword's fill, as it is, over GrilleLettres(): every arrow word gets a listed word, the
// letters typed stay.
void TestGrilleFleches::crosswordFillFillsStandardLayouts() {
    QFETCH(int, lignes);
    QFETCH(int, colonnes);
    const std::shared_ptr<const TIndexMots> Index = IndexDesListes();
    if (!Index) QSKIP("VERBARIUM_DATA does not name the data/ folder");
    TGrilleFleches G = *DispositionStandard(lignes, colonnes);
    // Two letters typed in the second row's word.
    G.FixeLettre(2, 1, 'S');
    G.FixeLettre(2, 3, 'L');
    const TRemplissage R = RemplitGrille(G.GrilleLettres(), *Index, {});
    QCOMPARE(R.Issue, TIssueRemplissage::Rempli);
    QVERIFY(G.PrendLettres(R.Grille));
    QCOMPARE(G.Lettre(2, 1), 'S');
    QCOMPARE(G.Lettre(2, 3), 'L');
    for (const TFente& F : G.Fentes()) {
        const std::string Mot = G.MotFente(F);
        QVERIFY2(Index->Listes[static_cast<std::size_t>(F.Long)].Numero(Mot) >= 0, Mot.c_str());
    }
}

void TestGrilleFleches::fillHoldsCrossingsAndLettersOfBentLayouts_data() {
    QTest::addColumn<QStringList>("disposition");
    QTest::addRow("bent down from mid-row") << CoudeeDepuisUneLigne();
    // Words of one letter (from 4,1 and 4,3): no word is that short, the fill leaves them out
    // and fills their squares through the words down.
    QTest::addRow("words of one letter") << QStringList{"GRILLE 4 4",
                                                        "####",
                                                        "#---",
                                                        "#-A-",
                                                        "#-#-",
                                                        "DEF 1 2 bas -",
                                                        "DEF 1 3 bas -",
                                                        "DEF 1 4 bas -",
                                                        "DEF 2 1 droite -",
                                                        "DEF 3 1 droite -",
                                                        "DEF 4 1 droite -",
                                                        "DEF 4 3 droite -"};
    QTest::addRow("bent across from mid-column") << CoudeeDepuisUneColonne();
}

// The words of an arrow grid other than the standard layout, filled: every word of two letters
// or more a listed word (so every crossing holds: its two words share the square's letter), no
// word twice, every given letter kept, every letter square filled, and the notes counted over
// the grid's words.
void TestGrilleFleches::fillHoldsCrossingsAndLettersOfBentLayouts() {
    QFETCH(QStringList, disposition);
    const std::shared_ptr<const TIndexMots> Index = IndexDesListes();
    if (!Index) QSKIP("VERBARIUM_DATA does not name the data/ folder");
    const TGrilleFleches G = Lue(disposition);
    QVERIFY(G.Defauts().empty());
    TOptionsRemplissage Options;
    Options.NoteMin = 1;
    const TRemplissageFleches R = RemplitFleches(G, *Index, Options);
    QCOMPARE(R.Remplissage.Issue, TIssueRemplissage::Rempli);
    std::vector<std::string> Vus;
    for (const TFente& F : R.Grille.Fentes()) {
        if (F.Long < 2) continue;
        const std::string Mot = R.Grille.MotFente(F);
        QVERIFY2(Index->Listes[static_cast<std::size_t>(F.Long)].Numero(Mot) >= 0, Mot.c_str());
        QVERIFY2(std::find(Vus.begin(), Vus.end(), Mot) == Vus.end(), Mot.c_str());
        Vus.push_back(Mot);
    }
    QCOMPARE(R.Remplissage.Notes.NbMots, static_cast<int>(Vus.size()));
    for (std::int32_t L = 1; L <= G.Lignes(); ++L)
        for (std::int32_t C = 1; C <= G.Colonnes(); ++C) {
            QCOMPARE(R.Grille.EstLettre(L, C), G.EstLettre(L, C));
            if (G.Lettre(L, C) != 0) QCOMPARE(R.Grille.Lettre(L, C), G.Lettre(L, C));
            if (G.EstLettre(L, C)) QVERIFY(R.Grille.Lettre(L, C) != 0);
            QCOMPARE(R.Grille.Definitions(L, C), G.Definitions(L, C));
        }
}

void TestGrilleFleches::otherWordOnAnArrowWord_data() {
    QTest::addColumn<QStringList>("disposition");
    QTest::addColumn<TFente>("fente");
    // The word down from 2,4's right, which the crossword's runs would also make, and the word
    // across from below 3,2, which they would not (its squares' column runs on to row 5).
    QTest::addRow("bent down from mid-row") << CoudeeDepuisUneLigne() << TFente{false, 2, 5, 4};
    QTest::addRow("bent across from mid-column") << CoudeeDepuisUneColonne() << TFente{true, 4, 2, 3};
}

// "Autre mot ici" over an arrow word's words: another word there, every word still listed and
// none twice, the letters the maker gave kept.
void TestGrilleFleches::otherWordOnAnArrowWord() {
    QFETCH(QStringList, disposition);
    QFETCH(TFente, fente);
    const std::shared_ptr<const TIndexMots> Index = IndexDesListes();
    if (!Index) QSKIP("VERBARIUM_DATA does not name the data/ folder");
    const TGrilleFleches G = Lue(disposition);
    TOptionsRemplissage Options;
    Options.NoteMin = 1;
    const TRemplissageFleches Remplie = RemplitFleches(G, *Index, Options);
    QCOMPARE(Remplie.Remplissage.Issue, TIssueRemplissage::Rempli);
    std::vector<char> Libres;
    for (std::int32_t L = 1; L <= G.Lignes(); ++L)
        for (std::int32_t C = 1; C <= G.Colonnes(); ++C) Libres.push_back(G.Lettre(L, C) == 0 ? 1 : 0);
    const TAutreMot A = AutreMot(Remplie.Remplissage.Grille, G.Fentes(), fente, Libres, *Index, Options);
    QVERIFY2(A.Trouve, A.Lignes.empty() ? "" : A.Lignes.front().c_str());
    QCOMPARE(A.Ancien, Remplie.Grille.MotFente(fente));
    QVERIFY(A.Nouveau != A.Ancien);
    TGrilleFleches Apres = G;
    QVERIFY(Apres.PrendLettres(A.Grille));
    QCOMPARE(Apres.MotFente(fente), A.Nouveau);
    std::vector<std::string> Vus;
    for (const TFente& F : Apres.Fentes()) {
        if (F.Long < 2) continue;
        const std::string Mot = Apres.MotFente(F);
        QVERIFY2(Index->Listes[static_cast<std::size_t>(F.Long)].Numero(Mot) >= 0, Mot.c_str());
        QVERIFY2(std::find(Vus.begin(), Vus.end(), Mot) == Vus.end(), Mot.c_str());
        Vus.push_back(Mot);
    }
    for (std::int32_t L = 1; L <= G.Lignes(); ++L)
        for (std::int32_t C = 1; C <= G.Colonnes(); ++C)
            if (G.Lettre(L, C) != 0) QCOMPARE(Apres.Lettre(L, C), G.Lettre(L, C));
}

void TestGrilleFleches::slotListsWithOverlapsRefused_data() {
    QTest::addColumn<std::vector<TFente>>("fentes");
    QTest::addColumn<QStringList>("lignes");
    QTest::addRow("across, one inside another")
        << std::vector<TFente>{{true, 1, 1, 4}, {true, 1, 2, 2}}
        << QStringList{"Ligne 1, colonnes 2 à 3 : chevauche Ligne 1, colonnes 1 à 4 dans le même sens"};
    QTest::addRow("down, sharing one square")
        << std::vector<TFente>{{false, 1, 2, 2}, {true, 3, 1, 3}, {false, 2, 2, 3}}
        << QStringList{"Colonne 2, lignes 2 à 4 : chevauche Colonne 2, lignes 1 à 2 dans le même sens"};
    QTest::addRow("a one-letter slot on another's square")
        << std::vector<TFente>{{true, 2, 1, 3}, {true, 2, 3, 1}}
        << QStringList{"Ligne 2, colonnes 3 à 3 : chevauche Ligne 2, colonnes 1 à 3 dans le même sens"};
}

// Two slots of one direction on a square cannot both hold a word: refused with a line, unsearched,
// by the fill and by the check; side by side in one row they are not.
void TestGrilleFleches::slotListsWithOverlapsRefused() {
    QFETCH(std::vector<TFente>, fentes);
    QFETCH(QStringList, lignes);
    TIndexMots Vide;
    const TGrille G(4, 4);
    const TRemplissage R = RemplitGrille(G, fentes, Vide, {});
    QCOMPARE(R.Issue, TIssueRemplissage::Impossible);
    QCOMPARE(R.Noeuds, 0);
    QStringList Lues;
    for (const std::string& L : R.Lignes) Lues << QString::fromStdString(L);
    QCOMPARE(Lues, lignes);
    QCOMPARE(R.Fautives.size(), std::size_t{1});
    const TVerification V = VerifieGrille(G, fentes, Vide);
    QCOMPARE(V.Fautives, R.Fautives);
    QCOMPARE(V.Lignes, R.Lignes);
    const TAutreMot A = AutreMot(G, fentes, fentes.front(), {}, Vide, {});
    QVERIFY(!A.Trouve);
    QCOMPARE(A.Lignes, R.Lignes);
    // The same slots without the overlap: nothing to refuse.
    QVERIFY(Chevauchements({{true, 1, 1, 2}, {true, 1, 3, 2}, {false, 1, 1, 2}, {false, 3, 1, 2}}).empty());
}

// A layout with faults is not searched: its faults' sentences, their squares named.
void TestGrilleFleches::faultyLayoutNotFilled() {
    TIndexMots Vide;
    const TGrilleFleches G = Lue({"GRILLE 3 3", "#-#", "---", "#--", "DEF 1 1 droite-bas -", "DEF 1 3 bas -",
                                  "DEF 3 1 droite -", "DEF 1 3 droite -"});
    QVERIFY(!G.Defauts().empty());
    const TRemplissageFleches R = RemplitFleches(G, Vide, {});
    QCOMPARE(R.Remplissage.Issue, TIssueRemplissage::Impossible);
    QCOMPARE(R.Remplissage.Noeuds, 0);
    QCOMPARE(R.Remplissage.Lignes.size(), G.Defauts().size());
    QCOMPARE(
        QString::fromStdString(R.Remplissage.Lignes.front()),
        QString("La définition 2 de la case (ligne 1, colonne 3) a une flèche qui ne désigne pas une case lettre."));
    QCOMPARE(R.Fautives.front(), (TRepereDefinition{1, 3, 1}));
    QCOMPARE(R.Grille, G);
    const TVerificationFleches V = VerifieFleches(G, Vide);
    QCOMPARE(V.Verification.Lignes, R.Remplissage.Lignes);
    QCOMPARE(V.Fautives, R.Fautives);
}

// The check over the grid's words: a full word not listed is named by its slot and by the
// definition it belongs to, even one the crossword's runs would not make (a word down from a
// definition square's right).
void TestGrilleFleches::checkNamesTheDefinitionOfAFaultyWord() {
    const std::shared_ptr<const TIndexMots> Index = IndexDesListes();
    if (!Index) QSKIP("VERBARIUM_DATA does not name the data/ folder");
    const TGrilleFleches G = Lue({"GRILLE 5 5", "#####", "#--#Q", "#---S", "#---E", "#---S", "DEF 1 2 bas -",
                                  "DEF 1 3 bas -", "DEF 2 1 droite -", "DEF 2 4 bas -", "DEF 2 4 droite-bas -",
                                  "DEF 3 1 droite -", "DEF 4 1 droite -", "DEF 5 1 droite -"});
    QVERIFY(G.Defauts().empty());
    const TVerificationFleches V = VerifieFleches(G, *Index);
    QCOMPARE(V.Verification.Fautives.front(), (TFente{false, 2, 5, 4}));
    QCOMPARE(V.Fautives.front(), (TRepereDefinition{2, 4, 1}));
    QCOMPARE(QString::fromStdString(V.Verification.Lignes.front()),
             QString("Colonne 5, lignes 2 à 5 : QSES absent du dictionnaire"));
}

QTEST_GUILESS_MAIN(TestGrilleFleches)
#include "tst_grillefleches.moc"
