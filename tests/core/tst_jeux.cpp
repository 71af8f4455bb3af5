// SPDX-License-Identifier: MPL-2.0
// Word games on the search: tile values, the blanks' letters, and the orders with their cut.
#include <QtTest>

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

QTEST_GUILESS_MAIN(TestJeux)
#include "tst_jeux.moc"
