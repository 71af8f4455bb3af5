// SPDX-License-Identifier: MPL-2.0
// Word games on the search: tile values, the blanks' letters, and the orders with their cut.
#include <QtTest>

#include <algorithm>
#include <QRegularExpression>

#include <string>
#include <vector>

#include "common/aides.h"
#include "common/fixtures.h"
#include "core/bd.h"
#include "core/points.h"
#include "core/recherche.h"
#include "dico/lexique.h"

using namespace verbarium;

namespace {

QStringList Lignes(const TResultatRecherche& Resultat) { return EnTextes(LignesRecherche(Resultat)); }

TResultatRecherche Cherche(const TLexique& Lexique, const std::string& Filtre, const std::string& Lettres,
                           const std::string& Max, TOrdre Ordre, bool AvecPoints = false) {
    TRequeteRecherche R;
    R.Filtre = Filtre;
    R.Lettres = Lettres;
    R.Max = Max;
    R.Ordre = Ordre;
    R.AvecPoints = AvecPoints;
    return ChercheMots(Lexique, R);
}

const QString Toutes = "--- Toutes les lettres à disposition ---";
QString AuMoins(int N) { return QString("--- Mots ayant au moins %1 lettre(s) ---").arg(N); }

}  // namespace

class TestJeux : public QObject {
    Q_OBJECT

private slots:
    void tileValuesAreTheFrenchSet();
    void blanksTakeWhatTilesCannotCover_data();
    void blanksTakeWhatTilesCannotCover();
    void ordersAndTheirTies_data();
    void ordersAndTheirTies();
    void cutKeepsTheBestAfterSorting();
    void collectionStopsAtTheLimit();
    void defaultOrderKeepsTheSearchLines();
    void noteOrderTakesTheUsersNotesFirst();
    void nameOfOrders_data();
    void nameOfOrders();
    void sevenTilesEarnTheBonus_data();
    void sevenTilesEarnTheBonus();
    void drawProbabilityFromTheFrenchBag_data();
    void drawProbabilityFromTheFrenchBag();
    void probabilityOrderPutsLikeliestFirst();
    void plus1MatchesAPlainScan_data();
    void plus1MatchesAPlainScan();
    void plus1LinesGroupedByTheBoardLetter();
    void extensionsMatchAPlainScan_data();
    void extensionsMatchAPlainScan();
    void extensionLinesAndRefusals();
};

void TestJeux::tileValuesAreTheFrenchSet() {
    const std::string Lettres = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::vector<int> Attendu{1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 10, 1, 2, 1, 1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10};
    for (std::size_t I = 0; I < Lettres.size(); ++I) QCOMPARE(ValeurLettre(Lettres[I]), Attendu[I]);
    QCOMPARE(ValeurLettre('?'), 0);
    QCOMPARE(ValeurLettre('a'), 0);
}

void TestJeux::blanksTakeWhatTilesCannotCover_data() {
    QTest::addColumn<QByteArray>("lettres");
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QByteArray>("joue");
    QTest::addColumn<int>("points");
    QTest::addRow("no restriction: every letter counts")
        << QByteArray("*") << QByteArray("KAYAK") << QByteArray("KAYAK") << 32;
    QTest::addRow("no restriction with a blank too")
        << QByteArray("*?") << QByteArray("JAZZ") << QByteArray("JAZZ") << 29;
    QTest::addRow("a blank for the missing letter")
        << QByteArray("ESARINT?") << QByteArray("ABSTENIR") << QByteArray("AbSTENIR") << 7;
    QTest::addRow("the second of a letter from a blank")
        << QByteArray("EE?") << QByteArray("EEE") << QByteArray("EEe") << 2;
    QTest::addRow("two blanks, one tile") << QByteArray("Z??") << QByteArray("ZOO") << QByteArray("Zoo") << 10;
    QTest::addRow("the tile takes the costly letter") << QByteArray("Z?") << QByteArray("ZZ") << QByteArray("Zz") << 10;
    QTest::addRow("spare blank unused") << QByteArray("QI??") << QByteArray("QI") << QByteArray("QI") << 9;
    QTest::addRow("lower-case rack") << QByteArray("wagon?") << QByteArray("WAGONS") << QByteArray("WAGONs") << 15;
    QTest::addRow("only blanks") << QByteArray("???") << QByteArray("KWH") << QByteArray("kwh") << 0;
}

void TestJeux::blanksTakeWhatTilesCannotCover() {
    QFETCH(QByteArray, lettres);
    QFETCH(QByteArray, mot);
    QFETCH(QByteArray, joue);
    QFETCH(int, points);
    const TStock Stock = InitStock(TStrMot(Octets(lettres)));
    QVERIFY(EstEnStock(Stock, Octets(mot)));
    const TJeu Jeu = JoueMot(Stock, Octets(mot));
    QCOMPARE(QByteArray::fromStdString(Jeu.Texte), joue);
    QCOMPARE(Jeu.Points, points);
}

void TestJeux::ordersAndTheirTies_data() {
    QTest::addColumn<int>("ordre");
    QTest::addColumn<bool>("points");
    QTest::addColumn<QStringList>("lignes");
    const QString Trouves = "--- 12 mot(s) trouvé(s) ---";
    QTest::addRow("longest first, then A to Z, the common noun before the proper one")
        << int(TOrdre::Longs) << false
        << QStringList{AuMoins(0), Toutes, "--- Mots classés du plus long au plus court ---",
                       "KAYAK",    "CHAS", "CHAT",
                       "    CHAT", "JAZZ", "ETA",
                       "    RAS",  "SAC",  "ZOO",
                       "AS",       "TA",   "A",
                       Trouves};
    QTest::addRow("points, then longest, then A to Z")
        << int(TOrdre::Points) << true << QStringList{AuMoins(0),  Toutes,     "--- Mots classés par points ---",
                                                      "KAYAK\t32", "JAZZ\t29", "ZOO\t12",
                                                      "CHAS\t9",   "CHAT\t9",  "    CHAT\t9",
                                                      "SAC\t5",    "ETA\t3",   "    RAS\t3",
                                                      "AS\t2",     "TA\t2",    "A\t1",
                                                      Trouves};
    QTest::addRow("A to Z") << int(TOrdre::Alpha) << false
                            << QStringList{AuMoins(0), Toutes,     "--- Mots classés par ordre alphabétique ---",
                                           "A",        "AS",       "CHAS",
                                           "CHAT",     "    CHAT", "ETA",
                                           "JAZZ",     "KAYAK",    "    RAS",
                                           "SAC",      "TA",       "ZOO",
                                           Trouves};
    QTest::addRow("unrated words by note: A to Z")
        << int(TOrdre::Note) << false << QStringList{AuMoins(0), Toutes,     "--- Mots classés par note ---",
                                                     "A",        "AS",       "CHAS",
                                                     "CHAT",     "    CHAT", "ETA",
                                                     "JAZZ",     "KAYAK",    "    RAS",
                                                     "SAC",      "TA",       "ZOO",
                                                     Trouves};
    QTest::addRow("search order with points")
        << int(TOrdre::Longueur) << true
        << QStringList{AuMoins(0),   Toutes,    "A\t1",    "AS\t2",    "TA\t2",       "ETA\t3",    "SAC\t5", "ZOO\t12",
                       "    RAS\t3", "CHAT\t9", "CHAS\t9", "JAZZ\t29", "    CHAT\t9", "KAYAK\t32", Trouves};
}

void TestJeux::ordersAndTheirTies() {
    QFETCH(int, ordre);
    QFETCH(bool, points);
    QFETCH(QStringList, lignes);
    const TLexique Lexique =
        LexiqueDe({"A", "AS", "TA", "ETA", "SAC", "ZOO", "CHAT", "CHAS", "JAZZ", "KAYAK"}, {"RAS", "CHAT"});
    QCOMPARE(Lignes(Cherche(Lexique, "*", "*", "1000", static_cast<TOrdre>(ordre), points)), lignes);
}

void TestJeux::cutKeepsTheBestAfterSorting() {
    // The best plays come last in table order: the search's own order would cut them off.
    const TLexique Lexique = LexiqueDe({"AS", "TA", "ETA", "RAT", "TARE", "RATES", "ZONE", "WAGONS"});
    const TResultatRecherche R = Cherche(Lexique, "*", "ESARTNOGWZ?", "2", TOrdre::Points, true);
    QCOMPARE(Lignes(R), (QStringList{AuMoins(0), "--- 11 lettres à disposition ---", "--- Mots classés par points ---",
                                     "WAGONS\t16", "ZONE\t13", "--- 8 mot(s) trouvé(s), les 2 premiers affichés ---"}));
    QCOMPARE(R.NbreTrouves, 8);
    QCOMPARE(R.NbreMots(), 2);

    const TResultatRecherche Longs = Cherche(Lexique, "*", "*", "1", TOrdre::Longs);
    QCOMPARE(Lignes(Longs).mid(3), (QStringList{"WAGONS", "--- 8 mot(s) trouvé(s), les 1 premiers affichés ---"}));
    // A negative maximum shows nothing but still counts.
    QCOMPARE(Lignes(Cherche(Lexique, "*", "*", "-3", TOrdre::Alpha)).mid(3),
             (QStringList{"--- 8 mot(s) trouvé(s), les 0 premiers affichés ---"}));
}

void TestJeux::collectionStopsAtTheLimit() {
    // More nine-letter words than the limit: the sort sees the first 40,000 and says it stopped.
    std::vector<std::string> Communs;
    for (int I = 0; I < NbreMaxMotsLimite + 5; ++I) {
        std::string Mot(9, 'A');
        int K = I;
        for (int P = 8; P >= 0; --P, K /= 26) Mot[static_cast<std::size_t>(P)] = static_cast<char>('A' + K % 26);
        Communs.push_back(Mot);
    }
    const TLexique Lexique = LexiqueDe(Communs);
    const QStringList L = Lignes(Cherche(Lexique, "?????????", "*", "1", TOrdre::Alpha));
    QCOMPARE(L.mid(2), (QStringList{"AAAAAAAAA", "--- 40000 mot(s) trouvé(s), les 1 premiers affichés ---",
                                    "--- La limite de 40000 mots étant atteinte, la recherche a été interrompue ---"}));
}

void TestJeux::defaultOrderKeepsTheSearchLines() {
    // Without an order or points the lines are the search's own: blanks not shown, cut as found.
    const TLexique Lexique = LexiqueDe({"RAT", "ABSTENIR", "RATES"});
    TRequeteRecherche R;
    R.Filtre = "*";
    R.Lettres = "ESARINT?";
    R.Max = "2";
    QCOMPARE(Lignes(ChercheMots(Lexique, R)),
             (QStringList{AuMoins(0), "--- 8 lettres à disposition ---", "RAT", "RATES", "--- 2 mot(s) trouvé(s) ---",
                          "--- Le nombre maximal étant atteint, la recherche a été interrompue ---"}));
    R.Max = "1000";
    R.AvecPoints = true;
    QCOMPARE(Lignes(ChercheMots(Lexique, R)).mid(2, 3), (QStringList{"RAT\t3", "RATES\t5", "AbSTENIR\t7"}));
}

void TestJeux::noteOrderTakesTheUsersNotesFirst() {
    TLexique Lexique = LexiqueDe({"FUSA", "MAISON", "TAJINE", "CHAT"}, {"PARIS"});
    // Entries in the order given: FUSA, CHAT (4); MAISON, TAJINE (6); PARIS (5).
    Lexique.NotesTable(4)[0] = 12;  // FUSA
    Lexique.NotesTable(4)[1] = 70;  // CHAT
    Lexique.NotesTable(6)[0] = 81;  // MAISON
    Lexique.NotesTable(6)[1] = 34;  // TAJINE
    Lexique.NotesTable(5)[0] = 84;  // PARIS
    TRequeteRecherche R;
    R.Filtre = "*";
    R.Lettres = "*";
    R.Max = "1000";
    R.Ordre = TOrdre::Note;
    const QStringList Mots = Lignes(ChercheMots(Lexique, R)).mid(3, 5);
    QCOMPARE(Mots, (QStringList{"    PARIS", "MAISON", "CHAT", "TAJINE", "FUSA"}));

    TNotesUtilisateur Notes;
    QVERIFY(Notes.Fixe("TAJINE", 90));
    QVERIFY(Notes.Fixe("PARIS", 0));
    R.Notes = &Notes;
    const TResultatRecherche Avec = ChercheMots(Lexique, R);
    QCOMPARE(Lignes(Avec).mid(3, 5), (QStringList{"TAJINE", "MAISON", "CHAT", "FUSA", "    PARIS"}));
    // The word of a line is found under the order's heading.
    QCOMPARE(MotDeLigne(Avec, 3), std::optional<std::string>("TAJINE"));
    QCOMPARE(MotDeLigne(Avec, 2), std::nullopt);
}

void TestJeux::nameOfOrders_data() {
    QTest::addColumn<QByteArray>("nom");
    QTest::addColumn<int>("ordre");  // -1: refused
    QTest::addRow("longueur") << QByteArray("longueur") << int(TOrdre::Longueur);
    QTest::addRow("longs") << QByteArray("longs") << int(TOrdre::Longs);
    QTest::addRow("points") << QByteArray("points") << int(TOrdre::Points);
    QTest::addRow("note") << QByteArray("note") << int(TOrdre::Note);
    QTest::addRow("alpha") << QByteArray("alpha") << int(TOrdre::Alpha);
    QTest::addRow("plus1") << QByteArray("plus1") << int(TOrdre::Plus1);
    QTest::addRow("probabilite") << QByteArray("probabilite") << int(TOrdre::Probabilite);
    QTest::addRow("accented probabilité refused") << QByteArray("probabilité") << -1;
    QTest::addRow("upper case refused") << QByteArray("POINTS") << -1;
    QTest::addRow("empty refused") << QByteArray() << -1;
    QTest::addRow("prefix refused") << QByteArray("long") << -1;
}

void TestJeux::nameOfOrders() {
    QFETCH(QByteArray, nom);
    QFETCH(int, ordre);
    const auto O = OrdreDeNom(Octets(nom));
    QCOMPARE(O ? int(*O) : -1, ordre);
}

void TestJeux::sevenTilesEarnTheBonus_data() {
    QTest::addColumn<QByteArray>("lettres");
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<char>("plateau");
    QTest::addColumn<int>("points");
    QTest::addRow("seven tiles of a seven-tile rack")
        << QByteArray("ESARINT") << QByteArray("RATINES") << char(0) << 7 + 50;
    QTest::addRow("seven of eight tiles") << QByteArray("ESARINTZ") << QByteArray("RATINES") << char(0) << 7 + 50;
    QTest::addRow("a blank among the seven") << QByteArray("ESARIN?") << QByteArray("RATINES") << char(0) << 6 + 50;
    QTest::addRow("six tiles: no bonus") << QByteArray("ESARINT") << QByteArray("RATINE") << char(0) << 6;
    QTest::addRow("eight tiles: no bonus") << QByteArray("ESARINT?") << QByteArray("ABSTENIR") << char(0) << 7;
    QTest::addRow("no restriction: no rack, no bonus") << QByteArray("*") << QByteArray("RATINES") << char(0) << 7;
    QTest::addRow("rack and a board letter: seven tiles played")
        << QByteArray("ESARINT") << QByteArray("ARTISANE") << 'A' << 8 + 50;
    QTest::addRow("the board letter is never a blank")
        << QByteArray("ESARIN?") << QByteArray("ZANIERES") << 'Z' << 16 + 50;
    QTest::addRow("a word the stock cannot spell counts no bonus")
        << QByteArray("ESARINT") << QByteArray("KAYAKER") << char(0) << 3;
}

void TestJeux::sevenTilesEarnTheBonus() {
    QFETCH(QByteArray, lettres);
    QFETCH(QByteArray, mot);
    QFETCH(char, plateau);
    QFETCH(int, points);
    const TJeu Jeu = JoueMot(InitStock(TStrMot(Octets(lettres))), Octets(mot), plateau);
    QCOMPARE(Jeu.Points, points);
    QCOMPARE(Jeu.Prime, points >= PrimeSeptTuiles);
}

void TestJeux::drawProbabilityFromTheFrenchBag_data() {
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<double>("probabilite");
    QTest::addRow("one E of fifteen") << QByteArray("E") << 15.0 / 102;
    QTest::addRow("the only K") << QByteArray("K") << 1.0 / 102;
    // C(9,2) ways of two A out of C(102,2) pairs.
    QTest::addRow("two A") << QByteArray("AA") << 36.0 / 5151;
    QTest::addRow("E and S") << QByteArray("ES") << 90.0 / 5151;
    QTest::addRow("a second Z is not in the bag") << QByteArray("ZZ") << 0.0;
    QTest::addRow("a tenth A is not in the bag") << QByteArray("AAAAAAAAAA") << 0.0;
}

void TestJeux::drawProbabilityFromTheFrenchBag() {
    QFETCH(QByteArray, mot);
    QFETCH(double, probabilite);
    QCOMPARE(ProbabiliteTirage(Octets(mot)) + 1.0, probabilite + 1.0);
    // The bag: 100 letter tiles and two blanks.
    int Lettres = 0;
    for (char C = 'A'; C <= 'Z'; ++C) Lettres += NbreDansSac(C);
    QCOMPARE(Lettres + NbreBlancsSac, NbreTuilesSac);
}

void TestJeux::probabilityOrderPutsLikeliestFirst() {
    // RATES and ASTER share their letters: same probability, A to Z; words the bag cannot give
    // (a second K, a second Z) come last, A to Z.
    const TLexique Lexique = LexiqueDe({"RATES", "ASTER", "KAYAK", "ZOO", "EU", "JAZZ"});
    const TResultatRecherche R = Cherche(Lexique, "*", "*", "1000", TOrdre::Probabilite);
    QCOMPARE(Lignes(R).mid(2), (QStringList{"--- Mots classés par probabilité de tirage ---", "EU", "ASTER", "RATES",
                                            "ZOO", "JAZZ", "KAYAK", "--- 6 mot(s) trouvé(s) ---"}));
}

namespace {

// Whether Mot is the rack's letters and Plateau, every tile used, counted apart from the code:
// the word less one Plateau must leave exactly the rack, blanks standing for what it lacks.
bool TirageEtPlateau(std::string_view Rack, std::string_view Mot, char Plateau) {
    std::string Reste(Mot);
    const auto Ou = Reste.find(Plateau);
    if (Ou == std::string::npos) return false;
    Reste.erase(Ou, 1);
    if (Reste.size() != Rack.size()) return false;
    std::string Lettres(Rack);
    std::int64_t Blancs = std::count(Lettres.begin(), Lettres.end(), '?');
    for (const char C : Reste) {
        const auto I = Lettres.find(C);
        if (I != std::string::npos)
            Lettres[I] = '.';
        else if (Blancs-- <= 0)
            return false;
    }
    return true;
}

const std::vector<std::string> PetitLexique{
    "AS",       "RAT",      "ETAT",      "RATES",      "ASTER",    "TARES",      "RATINE",        "RATINES", "ARTISANE",
    "TISANERA", "SATINERA", "RAINETTES", "ABSTENIR",   "BRISANTE", "RATISSEE",   "TRAINEES",      "ETAINS",  "ENTRAINS",
    "CHANTER",  "CHANTERA", "DECHANTER", "ENCHANTERA", "CHANTE",   "MARCHANTER", "CHANTERCHANTER"};

}  // namespace

void TestJeux::plus1MatchesAPlainScan_data() {
    QTest::addColumn<QByteArray>("lettres");
    QTest::addColumn<QByteArray>("filtre");
    QTest::addRow("seven letters") << QByteArray("ESARINT") << QByteArray();
    QTest::addRow("lower case and accents folded") << QByteArray("ésarint") << QByteArray();
    QTest::addRow("a blank") << QByteArray("ESARIN?") << QByteArray();
    QTest::addRow("two blanks") << QByteArray("ESAR??") << QByteArray();
    QTest::addRow("a filter") << QByteArray("ESARINT") << QByteArray("T*");
    QTest::addRow("a filter of the exact length") << QByteArray("ESARINT") << QByteArray("A???????");
    QTest::addRow("a filter of another length") << QByteArray("ESARINT") << QByteArray("????");
    QTest::addRow("three letters") << QByteArray("TAS") << QByteArray();
}

void TestJeux::plus1MatchesAPlainScan() {
    QFETCH(QByteArray, lettres);
    QFETCH(QByteArray, filtre);
    const TLexique Lexique = LexiqueDe(PetitLexique, {"TARNAISE", "RATES"});
    const TResultatRecherche R = Cherche(Lexique, Octets(filtre), Octets(lettres), "1000", TOrdre::Plus1);
    QCOMPARE(R.Groupes.size(), R.Mots.size());
    QStringList Vus;
    for (std::size_t I = 0; I < R.Mots.size(); ++I)
        Vus << QString("%1 %2%3")
                   .arg(R.Groupes[I])
                   .arg(R.Mots[I].Commun ? "" : "    ")
                   .arg(QString::fromStdString(std::string(R.Mots[I].Str.Texte())));

    // Every word of both lists against every board letter, A to Z then the words A to Z.
    const std::string Rack = MajusculesAscii(PlieAccents(Octets(lettres)));
    const std::string Filtre = MajusculesAscii(Octets(filtre));
    const QRegularExpression Motif("^" + QString::fromStdString(Filtre).replace('?', '.').replace("*", ".*") + "$");
    QStringList Attendus;
    for (char X = 'A'; X <= 'Z'; ++X) {
        QStringList Groupe;
        for (const bool Commun : {true, false})
            for (const std::string& Mot : Commun ? PetitLexique : std::vector<std::string>{"TARNAISE", "RATES"})
                if (TirageEtPlateau(Rack, Mot, X) &&
                    (Filtre.empty() || Motif.match(QString::fromStdString(Mot)).hasMatch()))
                    Groupe << QString("%1 %2%3").arg(X).arg(Commun ? "" : "    ").arg(QString::fromStdString(Mot));
        // A to Z by the word alone, the common noun first on a tie.
        std::stable_sort(Groupe.begin(), Groupe.end(), [](const QString& A, const QString& B) {
            return A.trimmed().mid(2).trimmed() < B.trimmed().mid(2).trimmed();
        });
        Attendus << Groupe;
    }
    QCOMPARE(Vus, Attendus);
}

void TestJeux::plus1LinesGroupedByTheBoardLetter() {
    const TLexique Lexique = LexiqueDe(PetitLexique, {"TARNAISE"});
    TRequeteRecherche Q;
    Q.Lettres = "ESARIN?";
    Q.Max = "3";
    Q.Ordre = TOrdre::Plus1;
    Q.AvecPoints = true;
    const TResultatRecherche R = ChercheMots(Lexique, Q);
    // The board letter is a real tile: the blank stands for the T the rack lacks.
    QCOMPARE(Lignes(R), (QStringList{"--- 7 lettres à disposition ---",
                                     "--- Mots du tirage + 1 lettre, classés par lettre ajoutée ---", "--- + A ---",
                                     "ARtISANE\t57", "SAtINERA\t57", "    tARNAISE\t57",
                                     "--- 16 mot(s) trouvé(s), les 3 premiers affichés ---"}));
    QCOMPARE(MotDeLigne(R, 3), std::optional<std::string>("ARTISANE"));
    QCOMPARE(MotDeLigne(R, 2), std::nullopt);
    // No restriction on letters: no rack, so nothing is listed.
    Q.Lettres = "*";
    QCOMPARE(ChercheMots(Lexique, Q).NbreMots(), 0);
}

void TestJeux::extensionsMatchAPlainScan_data() {
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QByteArray>("lettres");
    QTest::addRow("chanter, every letter") << QByteArray("CHANTER") << QByteArray("*");
    QTest::addRow("lower case") << QByteArray("chanter") << QByteArray("*");
    QTest::addRow("a short word") << QByteArray("AT") << QByteArray("*");
    QTest::addRow("a limited stock") << QByteArray("RAT") << QByteArray("ESARINT");
    QTest::addRow("a word with no extension") << QByteArray("ZYTHUM") << QByteArray("*");
}

void TestJeux::extensionsMatchAPlainScan() {
    QFETCH(QByteArray, mot);
    QFETCH(QByteArray, lettres);
    const TLexique Lexique = LexiqueDe(PetitLexique);
    TRequeteRecherche Q;
    Q.Rallonges = Octets(mot);
    Q.Lettres = Octets(lettres);
    Q.Max = "1000";
    const TResultatRecherche R = ChercheMots(Lexique, Q);
    QVERIFY(R.FiltreLegal);
    QStringList Vus;
    for (std::size_t I = 0; I < R.Mots.size(); ++I)
        Vus << QString("%1 %2").arg(R.Groupes[I]).arg(QString::fromStdString(std::string(R.Mots[I].Str.Texte())));

    const QString M = QString::fromLatin1(mot).toUpper();
    const TStock Stock = InitStock(TStrMot(Octets(lettres)));
    QStringList Attendus;
    for (const QChar Groupe : QString("<>=")) {
        std::vector<std::string> Dans;
        for (const std::string& Texte : PetitLexique) {
            const QString W = QString::fromStdString(Texte);
            if (W.size() <= M.size() || !W.contains(M) || !EstEnStock(Stock, Texte)) continue;
            const QChar Place = W.endsWith(M) ? '<' : W.startsWith(M) ? '>' : '=';
            if (Place == Groupe) Dans.push_back(Texte);
        }
        // Shortest first, the lexicon's order within a length.
        std::stable_sort(Dans.begin(), Dans.end(),
                         [](const std::string& A, const std::string& B) { return A.size() < B.size(); });
        for (const std::string& W : Dans) Attendus << QString("%1 %2").arg(Groupe).arg(QString::fromStdString(W));
    }
    QCOMPARE(Vus, Attendus);
}

void TestJeux::extensionLinesAndRefusals() {
    const TLexique Lexique = LexiqueDe(PetitLexique, {"CHANTERELLE"});
    TRequeteRecherche Q;
    Q.Rallonges = "Chanter";
    Q.Lettres = "*";
    Q.Max = "1000";
    Q.Filtre = "ignored";  // the extensions stand in for the filter
    // A word that both begins and ends with CHANTER is listed once, under "avant".
    QCOMPARE(Lignes(ChercheMots(Lexique, Q)),
             (QStringList{Toutes, "--- Rallonges de CHANTER ---", "--- avant ---", "DECHANTER", "MARCHANTER",
                          "CHANTERCHANTER", "--- après ---", "CHANTERA", "    CHANTERELLE", "--- autour ---",
                          "ENCHANTERA", "--- 6 mot(s) trouvé(s) ---"}));
    // The cut keeps the groups' order; a group cut off entirely shows no heading.
    Q.Max = "4";
    const TResultatRecherche R = ChercheMots(Lexique, Q);
    QCOMPARE(Lignes(R).mid(2),
             (QStringList{"--- avant ---", "DECHANTER", "MARCHANTER", "CHANTERCHANTER", "--- après ---", "CHANTERA",
                          "--- 6 mot(s) trouvé(s), les 4 premiers affichés ---"}));
    QCOMPARE(MotDeLigne(R, 7), std::optional<std::string>("CHANTERA"));
    for (const char* Refuse : {"CHAN TER", "CH?NTER", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}) {
        Q.Rallonges = Refuse;
        QVERIFY2(!ChercheMots(Lexique, Q).FiltreLegal, Refuse);
    }
}

QTEST_GUILESS_MAIN(TestJeux)
#include "tst_jeux.moc"
