// SPDX-License-Identifier: MPL-2.0
// The whole-grid check and fill: slots, check lines, fills judged by an independent reading
// of the grid, impossible grids, seeds, time limit and cancelling.
#include <QtTest>

#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/fixtures.h"
#include "core/remplissage.h"
#include "dico/dicofichier.h"

using namespace verbarium;

namespace {

TRangees G(const QStringList& Rangees) {
    TRangees R;
    for (const QString& Q : Rangees) R.push_back(Q.toStdString());
    return R;
}

QStringList Q(const std::vector<std::string>& Lignes) {
    QStringList R;
    for (const std::string& L : Lignes) R << QString::fromStdString(L);
    return R;
}

QStringList Noms(const std::vector<TFente>& F) {
    QStringList R;
    for (const TFente& Fe : F) R << QString::fromStdString(NomFente(Fe));
    return R;
}

// The two-letter words of the check's cases.
const QStringList Deux{"AS", "SA", "SE", "ES", "OS", "SO", "ET", "TE", "AT", "TA", "OR", "RA"};

// Words of 2 to 6 letters over AEIRST, about a third of all such strings, drawn by a fixed
// sequence: enough for small grids to fill, few enough that crossings matter.
std::vector<std::string> Lexique() {
    const std::string Alphabet = "AEIRST";
    std::vector<std::string> R;
    std::uint32_t X = 12345;
    for (std::size_t L = 2; L <= 6; ++L) {
        std::size_t Total = 1;
        for (std::size_t K = 0; K < L; ++K) Total *= Alphabet.size();
        for (std::size_t N = 0; N < Total; ++N) {
            X = X * 1664525U + 1013904223U;
            if ((X >> 16) % 3 != 0) continue;
            std::string Mot;
            for (std::size_t K = 0, V = N; K < L; ++K, V /= Alphabet.size()) Mot += Alphabet[V % Alphabet.size()];
            R.push_back(Mot);
        }
    }
    R.emplace_back("AIRES");  // the full row one case gives
    return R;
}

// What is wrong with Apres as a fill of Avant, read square by square without the solver:
// empty when black squares and letters stayed, every run of two or more squares is a
// listed word and no word is used twice.
QString Faute(const TRangees& Avant, const TRangees& Apres, const std::set<std::string>& Mots) {
    if (Apres.size() != Avant.size()) return "row count changed";
    for (std::size_t I = 0; I < Avant.size(); ++I) {
        if (Apres[I].size() != Avant[I].size()) return QString("row %1 changed length").arg(I + 1);
        for (std::size_t J = 0; J < Avant[I].size(); ++J) {
            const char A = Avant[I][J];
            const char B = Apres[I][J];
            if ((A == '*') != (B == '*')) return QString("square %1,%2 changed colour").arg(I + 1).arg(J + 1);
            if (A != '-' && A != B) return QString("square %1,%2 lost its letter").arg(I + 1).arg(J + 1);
        }
    }
    std::vector<std::string> Runs;
    const std::size_t NL = Apres.size();
    const std::size_t NC = Apres[0].size();
    for (int Sens = 0; Sens < 2; ++Sens) {
        const std::size_t Externe = Sens == 0 ? NL : NC;
        const std::size_t Interne = Sens == 0 ? NC : NL;
        for (std::size_t A = 0; A < Externe; ++A) {
            std::string Run;
            for (std::size_t B = 0; B <= Interne; ++B) {
                const char C = B == Interne ? '*' : (Sens == 0 ? Apres[A][B] : Apres[B][A]);
                if (C != '*') {
                    Run += C;
                    continue;
                }
                if (Run.size() >= 2) Runs.push_back(Run);
                Run.clear();
            }
        }
    }
    std::set<std::string> Vus;
    for (const std::string& W : Runs) {
        if (Mots.count(W) == 0) return QString("%1 is not a listed word").arg(QString::fromStdString(W));
        if (!Vus.insert(W).second) return QString("%1 appears twice").arg(QString::fromStdString(W));
    }
    return {};
}

// Rows of two-letter slots only, more of them than there are words: no crossings, so only
// the one-word-once rule makes it impossible, and proving that takes an exhausting search.
TRangees Tiroirs() {
    TRangees R;
    for (int I = 0; I < 13; ++I) {
        R.emplace_back("--*--*--");
        if (I < 12) R.emplace_back("********");
    }
    return R;
}

}  // namespace

class TestGrille : public QObject {
    Q_OBJECT

private slots:
    void slotsAreMaximalRunsOfTwoOrMore_data();
    void slotsAreMaximalRunsOfTwoOrMore();
    void refusedGridValues_data();
    void refusedGridValues();
    void currentGridStateAsValue();
    void fillWrittenBackIntoGridState_data();
    void fillWrittenBackIntoGridState();

    void checkLines_data();
    void checkLines();

    void fillKeepsLettersAndBlackSquares_data();
    void fillKeepsLettersAndBlackSquares();
    void fillUsesTheChosenLists_data();
    void fillUsesTheChosenLists();
    void deadSlotIsReportedWithoutSearching();
    void oneWordOnceMakesSomeGridsImpossible();
    void repeatedFullWordIsReported();
    void sameSeedSameFillOtherSeedOtherFill();
    void timeLimitStopsTheSearch();
    void cancelFromAnotherThread();
    void plainBacktrackingAgrees_data();
    void plainBacktrackingAgrees();
};

void TestGrille::slotsAreMaximalRunsOfTwoOrMore_data() {
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<QStringList>("fentes");
    QTest::addRow("lone squares are free") << QStringList{"-*-", "*-*", "-*-"} << QStringList{};
    QTest::addRow("ring") << QStringList{"---", "-*-", "---"}
                          << QStringList{"Ligne 1, colonnes 1 à 3", "Ligne 3, colonnes 1 à 3",
                                         "Colonne 1, lignes 1 à 3", "Colonne 3, lignes 1 à 3"};
    QTest::addRow("letters are white squares") << QStringList{"AB*", "**C"} << QStringList{"Ligne 1, colonnes 1 à 2"};
    QTest::addRow("runs end at edges and black squares")
        << QStringList{"--*---", "------"}
        << QStringList{"Ligne 1, colonnes 1 à 2", "Ligne 1, colonnes 4 à 6", "Ligne 2, colonnes 1 à 6",
                       "Colonne 1, lignes 1 à 2", "Colonne 2, lignes 1 à 2", "Colonne 4, lignes 1 à 2",
                       "Colonne 5, lignes 1 à 2", "Colonne 6, lignes 1 à 2"};
}

void TestGrille::slotsAreMaximalRunsOfTwoOrMore() {
    QFETCH(QStringList, rangees);
    QTEST(Noms(Fentes(G(rangees))), "fentes");
}

void TestGrille::refusedGridValues_data() {
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<QString>("motif");
    QTest::addRow("one row") << QStringList{"----"} << "le nombre de lignes est trop petit.";
    QTest::addRow("26 rows") << QStringList(26, "--") << "le nombre de lignes est trop grand.";
    QTest::addRow("one column") << QStringList{"-", "-"} << "la première ligne doit avoir de 2 à 25 caractères.";
    QTest::addRow("unequal rows") << QStringList{"---", "--"} << "les lignes sont de longueurs inégales.";
    QTest::addRow("lower case") << QStringList{"-a", "--"} << "des caractères illégaux ont été rencontrés.";
}

void TestGrille::refusedGridValues() {
    QFETCH(QStringList, rangees);
    QFETCH(QString, motif);
    Remplit(Mots(Deux));
    const TRangees Grille = G(rangees);
    QCOMPARE(QString::fromStdString(MotifGrilleRefusee(Grille)), motif);
    const TVerification V = VerifieGrille(Grille, ConstruitIndexMots(2));
    QVERIFY(V.Refusee);
    QCOMPARE(Q(V.Lignes), QStringList{"Grille refusée : " + motif});
    const TRemplissage R = RemplitGrille(Grille, ConstruitIndexMots(2), {});
    QCOMPARE(R.Issue, TIssueRemplissage::Refuse);
    QVERIFY(Fentes(Grille).empty());
}

void TestGrille::currentGridStateAsValue() {
    // Cells that are not one capital letter read as empty, as the saved crossword writes them.
    PoseGrille({"Ab*", "é-C"});
    QCOMPARE(Q(GrilleCourante()), (QStringList{"A-*", "--C"}));
    QCOMPARE(QString::fromStdString(TexteGrille(GrilleCourante())), QString("A-*\r\n--C"));
}

void TestGrille::fillWrittenBackIntoGridState_data() {
    QTest::addColumn<QStringList>("valeur");
    QTest::addColumn<bool>("acceptee");
    QTest::addColumn<QStringList>("ensuite");
    QTest::addRow("letters in, letters out") << QStringList{"SET", "-*A"} << true << QStringList{"SET", "-*A"};
    QTest::addRow("other black squares") << QStringList{"SE*", "-*A"} << false << QStringList{"S#-", "-*-"};
    QTest::addRow("other size") << QStringList{"SET", "-*A", "---"} << false << QStringList{"S#-", "-*-"};
    QTest::addRow("refused value") << QStringList{"SEt", "-*A"} << false << QStringList{"S#-", "-*-"};
}

void TestGrille::fillWrittenBackIntoGridState() {
    QFETCH(QStringList, valeur);
    QFETCH(bool, acceptee);
    PoseGrille({"Sé-", "-*-"});
    QCOMPARE(AppliqueGrille(G(valeur)), acceptee);
    QTEST(Rangees(), "ensuite");
}

void TestGrille::checkLines_data() {
    QTest::addColumn<QStringList>("mots");
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<QStringList>("lignes");
    QTest::addRow("clean grid") << Deux << QStringList{"A-", "--"} << QStringList{"Aucun problème"};
    QTest::addRow("full grid of listed words") << Deux << QStringList{"AS", "TE"} << QStringList{"Aucun problème"};
    QTest::addRow("no word starts with X, rows first")
        << Deux << QStringList{"X-", "--"}
        << QStringList{"Ligne 1, colonnes 1 à 2 : aucun mot possible", "Colonne 1, lignes 1 à 2 : aucun mot possible"};
    QTest::addRow("unknown full word across")
        << Deux << QStringList{"ZZ*", "***"} << QStringList{"Ligne 1, colonnes 1 à 2 : ZZ absent du dictionnaire"};
    QTest::addRow("unknown full word down")
        << QStringList{"CHAT"} << QStringList{"*X", "*Q", "*Z", "*T"}
        << QStringList{"Colonne 2, lignes 1 à 4 : XQZT absent du dictionnaire"};
    QTest::addRow("unlisted four letters")
        << QStringList{"CHAT"} << QStringList{"XQZT*", "*****"}
        << QStringList{"Ligne 1, colonnes 1 à 4 : XQZT absent du dictionnaire"};
    // Each slot alone has words; the crossings leave none to the columns.
    QTest::addRow("crossings empty a slot") << QStringList{"AB", "CD"} << QStringList{"--", "--"}
                                            << QStringList{"Colonne 1, lignes 1 à 2 : aucun mot possible",
                                                           "Colonne 2, lignes 1 à 2 : aucun mot possible"};
    // Row 1 leaves C on top of column 3, row 3 leaves A, C or F at its foot: no word of
    // column 3 fits both.
    QTest::addRow("both crossings together empty a slot")
        << QStringList{"ABC", "CDE", "FGH"} << QStringList{"A--**", "**-**", "**---"}
        << QStringList{"Colonne 3, lignes 1 à 3 : aucun mot possible"};
    // A dead slot takes no part, so column 2 and row 2 are judged without it.
    QTest::addRow("dead slot does not spread")
        << Deux << QStringList{"Z-", "--"}
        << QStringList{"Ligne 1, colonnes 1 à 2 : aucun mot possible", "Colonne 1, lignes 1 à 2 : aucun mot possible"};
}

void TestGrille::checkLines() {
    QFETCH(QStringList, mots);
    QFETCH(QStringList, rangees);
    Remplit(Mots(mots));
    const TVerification V = VerifieGrille(G(rangees), ConstruitIndexMots(2));
    QVERIFY(!V.Refusee);
    QTEST(Q(V.Lignes), "lignes");
    // The faulty slots are the ones the lines name, in the same order.
    QStringList Nommees;
    for (const QString& L : Q(V.Lignes))
        if (L != "Aucun problème") Nommees << L.section(" : ", 0, 0);
    QCOMPARE(Noms(V.Fautives), Nommees);
}

void TestGrille::fillKeepsLettersAndBlackSquares_data() {
    QTest::addColumn<QStringList>("rangees");
    QTest::addRow("empty 5 x 5") << QStringList(5, "-----");
    QTest::addRow("black squares and lone squares")
        << QStringList{"---*--", "-*----", "----*-", "*-----", "---*--", "-*---*"};
    QTest::addRow("letters given") << QStringList{"S---*", "-*---", "--T--", "---*E", "A----"};
    QTest::addRow("full row given") << QStringList{"-----", "-----", "AIRES", "-----"};
    QTest::addRow("letter in a lone square") << QStringList{"R*---", "*----", "-----"};
    QTest::addRow("empty 6 x 6") << QStringList(6, "------");
}

void TestGrille::fillKeepsLettersAndBlackSquares() {
    QFETCH(QStringList, rangees);
    const std::vector<std::string> Liste = Lexique();
    Remplit(Liste);
    const std::set<std::string> Mots(Liste.begin(), Liste.end());
    QVERIFY(Mots.count("AIRES") == 1);
    const TRangees Avant = G(rangees);
    TAvancement Avancement;
    TOptionsRemplissage Options;
    Options.Avancement = &Avancement;
    const TRemplissage R = RemplitGrille(Avant, ConstruitIndexMots(2), Options);
    QCOMPARE(R.Issue, TIssueRemplissage::Rempli);
    QVERIFY(R.Lignes.empty());
    const QString F = Faute(Avant, R.Grille, Mots);
    QVERIFY2(F.isEmpty(), qPrintable(F + ": " + Q(R.Grille).join('/')));
    QCOMPARE(Avancement.Total.load(), static_cast<std::int32_t>(Fentes(Avant).size()));
}

void TestGrille::fillUsesTheChosenLists_data() {
    QTest::addColumn<int>("choix");
    QTest::addColumn<bool>("rempli");
    QTest::addColumn<QStringList>("attendu");
    // CHAT is common, HA proper: the grid needs one of each list.
    QTest::addRow("common nouns") << 0 << false << QStringList{};
    QTest::addRow("proper nouns") << 1 << false << QStringList{};
    QTest::addRow("both lists") << 2 << true << QStringList{"CHAT*", "*A***"};
    QTest::addRow("no list") << -1 << false << QStringList{};
}

void TestGrille::fillUsesTheChosenLists() {
    QFETCH(int, choix);
    QFETCH(bool, rempli);
    Remplit({"CHAT", "OS"}, {"HA"});
    const TRemplissage R = RemplitGrille(G({"C---*", "*-***"}), ConstruitIndexMots(choix), {});
    QCOMPARE(R.Issue == TIssueRemplissage::Rempli, rempli);
    if (rempli) QTEST(Q(R.Grille), "attendu");
}

void TestGrille::deadSlotIsReportedWithoutSearching() {
    Remplit(Lexique());
    // No word of the list has a Z: row 2 is dead whatever its crossings do.
    const TRemplissage R = RemplitGrille(G({"-----", "-Z---", "-----", "-----"}), ConstruitIndexMots(2), {});
    QCOMPARE(R.Issue, TIssueRemplissage::Impossible);
    QCOMPARE(Q(R.Lignes), (QStringList{"Ligne 2, colonnes 1 à 5 : aucun mot possible",
                                       "Colonne 2, lignes 1 à 4 : aucun mot possible"}));
    QCOMPARE(Noms(R.Fautives), (QStringList{"Ligne 2, colonnes 1 à 5", "Colonne 2, lignes 1 à 4"}));
    QCOMPARE(R.Noeuds, std::int64_t{0});
    QCOMPARE(Q(R.Grille), (QStringList{"-----", "-Z---", "-----", "-----"}));
}

void TestGrille::oneWordOnceMakesSomeGridsImpossible() {
    // Over A and B a 2 x 2 square needs some two-letter word twice: the check, which knows
    // crossings only, finds nothing; the fill must say no.
    Remplit({"AA", "AB", "BA", "BB"});
    const TIndexMots Index = ConstruitIndexMots(2);
    QCOMPARE(Q(VerifieGrille(G({"--", "--"}), Index).Lignes), QStringList{"Aucun problème"});
    const TRemplissage R = RemplitGrille(G({"--", "--"}), Index, {});
    QCOMPARE(R.Issue, TIssueRemplissage::Impossible);
    QCOMPARE(Q(R.Lignes), QStringList{"Aucun remplissage possible avec ces listes de mots."});
    QCOMPARE(RemplitNaif(G({"--", "--"}), Index, {}).Issue, TIssueRemplissage::Impossible);
    // A word in both lists is still one word.
    Remplit({"AB", "BA"}, {"AB"});
    QCOMPARE(RemplitGrille(G({"-*", "--"}), ConstruitIndexMots(2), {}).Issue, TIssueRemplissage::Rempli);
    QCOMPARE(RemplitGrille(G({"--", "--"}), ConstruitIndexMots(2), {}).Issue, TIssueRemplissage::Impossible);
}

void TestGrille::repeatedFullWordIsReported() {
    Remplit(Mots(Deux));
    const TRemplissage R = RemplitGrille(G({"AS*", "***", "AS*"}), ConstruitIndexMots(2), {});
    QCOMPARE(R.Issue, TIssueRemplissage::Impossible);
    QCOMPARE(Q(R.Lignes), QStringList{"Ligne 3, colonnes 1 à 2 : AS figure déjà en Ligne 1, colonnes 1 à 2"});
    QCOMPARE(Noms(R.Fautives), (QStringList{"Ligne 1, colonnes 1 à 2", "Ligne 3, colonnes 1 à 2"}));
}

void TestGrille::sameSeedSameFillOtherSeedOtherFill() {
    Remplit(Lexique());
    const TIndexMots Index = ConstruitIndexMots(2);
    const TRangees Avant = G({"-----", "--*--", "-----", "-*---"});
    std::set<TRangees> Differents;
    for (std::uint32_t Graine = 1; Graine <= 6; ++Graine) {
        TOptionsRemplissage Options;
        Options.Graine = Graine;
        const TRemplissage Un = RemplitGrille(Avant, Index, Options);
        const TRemplissage Encore = RemplitGrille(Avant, Index, Options);
        QCOMPARE(Un.Issue, TIssueRemplissage::Rempli);
        QCOMPARE(Q(Encore.Grille), Q(Un.Grille));
        Differents.insert(Un.Grille);
    }
    QVERIFY(Differents.size() >= 4);
}

void TestGrille::timeLimitStopsTheSearch() {
    std::vector<std::string> Liste;
    for (const char* M : {"AB", "AC", "AD", "AE", "AF", "AG", "AH", "AI", "AJ", "AK", "AL", "AM", "AN", "AO",
                          "AP", "AQ", "AR", "AS", "AT", "AU", "AV", "AW", "AX", "AY", "AZ", "BA", "CA", "DA",
                          "EA", "FA", "GA", "HA", "IA", "JA", "KA", "LA", "MA", "NA"})
        Liste.emplace_back(M);
    Remplit(Liste);  // 38 words for 39 slots
    const TRangees Grille = Tiroirs();
    QCOMPARE(Fentes(Grille).size(), std::size_t{39});
    TOptionsRemplissage Options;
    Options.DelaiSecondes = 0.3;
    const TRemplissage R = RemplitGrille(Grille, ConstruitIndexMots(2), Options);
    QCOMPARE(R.Issue, TIssueRemplissage::DelaiDepasse);
    QCOMPARE(Q(R.Lignes), QStringList{"Délai de 0,3 s dépassé : la grille n'a pas été remplie."});
    QCOMPARE(Q(R.Grille), Q(Grille));
    QVERIFY(R.Noeuds > 0);
}

void TestGrille::cancelFromAnotherThread() {
    std::vector<std::string> Liste;
    for (char A = 'A'; A <= 'E'; ++A)
        for (char B = 'A'; B <= 'G'; ++B) Liste.push_back(std::string{A, B});
    Remplit(Liste);  // 35 words for 39 slots
    const TIndexMots Index = ConstruitIndexMots(2);
    std::atomic<bool> Annulation{false};
    TAvancement Avancement;
    TOptionsRemplissage Options;
    Options.Annulation = &Annulation;
    Options.Avancement = &Avancement;
    TRemplissage R;
    std::atomic<bool> Fini{false};
    std::thread Travail([&] {
        R = RemplitGrille(Tiroirs(), Index, Options);
        Fini = true;
    });
    // Once the search is under way, ask it to stop.
    while (Avancement.Noeuds.load() < 1000 && !Fini.load()) std::this_thread::yield();
    Annulation = true;
    Travail.join();
    QCOMPARE(R.Issue, TIssueRemplissage::Annule);
    QCOMPARE(Q(R.Lignes), QStringList{"Remplissage interrompu."});
    QCOMPARE(Avancement.Total.load(), 39);
}

void TestGrille::plainBacktrackingAgrees_data() {
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<bool>("possible");
    QTest::addRow("empty 4 x 4") << QStringList(4, "----") << true;
    QTest::addRow("letters given") << QStringList{"T--*", "-*--", "--E-"} << true;
    QTest::addRow("no word has Z") << QStringList{"Z--", "---"} << false;
}

void TestGrille::plainBacktrackingAgrees() {
    QFETCH(QStringList, rangees);
    QFETCH(bool, possible);
    const std::vector<std::string> Liste = Lexique();
    Remplit(Liste);
    const std::set<std::string> Mots(Liste.begin(), Liste.end());
    const TIndexMots Index = ConstruitIndexMots(2);
    const TRemplissage R = RemplitNaif(G(rangees), Index, {});
    QCOMPARE(R.Issue == TIssueRemplissage::Rempli, possible);
    QCOMPARE(RemplitGrille(G(rangees), Index, {}).Issue == TIssueRemplissage::Rempli, possible);
    if (possible) {
        const QString F = Faute(G(rangees), R.Grille, Mots);
        QVERIFY2(F.isEmpty(), qPrintable(F));
    }
}

QTEST_GUILESS_MAIN(TestGrille)
#include "tst_grille.moc"
