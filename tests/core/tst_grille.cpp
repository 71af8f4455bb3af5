// SPDX-License-Identifier: MPL-2.0
// The whole-grid check and fill: slot names, check lines, fills judged by an independent
// reading of the grid, impossible grids, seeds, time limit and cancelling, the word index and
// its cache, and the plain-backtracking yardstick.
#include <QtTest>

#include <atomic>
#include <chrono>
#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench/naif/naif.h"
#include "common/fixtures.h"
#include "core/indexmots.h"
#include "core/autremot.h"
#include "core/redaction.h"
#include "core/remplissage.h"
#include "core/verification.h"

using namespace verbarium;

namespace {

// A grid given as rows of the saved notation ('*' black, '-' empty, 'A'..'Z').
TGrille G(const QStringList& Rangees) {
    std::vector<std::string> R;
    for (const QString& Q : Rangees) R.push_back(Q.toStdString());
    return TGrille::DepuisRangees(R).value();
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
std::vector<std::string> MotsAeirst() {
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
QString Faute(const TGrille& GAvant, const TGrille& GApres, const std::set<std::string>& Mots) {
    const std::vector<std::string> Avant = GAvant.Rangees();
    const std::vector<std::string> Apres = GApres.Rangees();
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
TGrille Tiroirs() {
    QStringList R;
    for (int I = 0; I < 13; ++I) {
        R << "--*--*--";
        if (I < 12) R << "********";
    }
    return G(R);
}

// Gives each word its note and lemma, as the notes file would; the words are those the lexicon
// was made of, in its order.
void Note(TLexique& Lexique, const std::vector<std::string>& Mots, const std::map<std::string, int>& Notes,
          const std::map<std::string, std::string>& Lemmes) {
    std::map<std::size_t, std::int32_t> Rang;
    for (const std::string& M : Mots) {
        const std::int32_t I = Rang[M.size()]++;
        const int L = static_cast<int>(M.size());
        if (const auto It = Notes.find(M); It != Notes.end())
            Lexique.NotesTable(L)[I] = static_cast<std::uint8_t>(It->second);
        if (const auto It = Lemmes.find(M); It != Lemmes.end())
            Lexique.LemmesTable(L)[I] = Lexique.AjouteLemme(It->second);
    }
}

// A note from 1 to 100 for each word of MotsAeirst, fixed, and its anagrams for lemma.
std::map<std::string, int> NotesAeirst() {
    std::map<std::string, int> R;
    for (const std::string& M : MotsAeirst()) {
        std::uint32_t H = 2166136261U;
        for (const char C : M) H = (H ^ static_cast<unsigned char>(C)) * 16777619U;
        R[M] = 1 + static_cast<int>(H % 100);
    }
    return R;
}
std::map<std::string, std::string> LemmesAeirst() {
    std::map<std::string, std::string> R;
    for (std::string M : MotsAeirst()) {
        std::string Trie = M;
        std::sort(Trie.begin(), Trie.end());
        R[M] = Trie;
    }
    return R;
}

// The index of MotsAeirst, each word with its note and lemma from NotesAeirst and LemmesAeirst.
TIndexMots IndexAeirst() {
    const std::vector<std::string> Mots = MotsAeirst();
    TLexique Lexique = LexiqueDe(Mots);
    Note(Lexique, Mots, NotesAeirst(), LemmesAeirst());
    return ConstruitIndexMots(Lexique, TChoixDico::Tous);
}

}  // namespace

class TestGrille : public QObject {
    Q_OBJECT

private slots:
    void slotsAreMaximalRunsOfTwoOrMore_data();
    void slotsAreMaximalRunsOfTwoOrMore();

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

    void fillPlacesWordsNotedAtLeastTheMinimum_data();
    void fillPlacesWordsNotedAtLeastTheMinimum();
    void twoFormsOfOneLemmaNeverTogether_data();
    void twoFormsOfOneLemmaNeverTogether();
    void minimumTooHighNamesOneThatWorks_data();
    void minimumTooHighNamesOneThatWorks();
    void namedCrossingLeavesNoLetter();
    void everyFillHasTheForcedLetters();
    void checkNamesForcedLetters_data();
    void checkNamesForcedLetters();
    void checkReportsRepeatedWordsAndLemmas_data();
    void checkReportsRepeatedWordsAndLemmas();
    void otherWordHereKeepsTheGridFillable_data();
    void otherWordHereKeepsTheGridFillable();
    void otherWordHereTakesTheBestNotedOtherLemma_data();
    void otherWordHereTakesTheBestNotedOtherLemma();
    void otherWordHereFreesEveryLetterOfTheFillWhenNeeded_data();
    void otherWordHereFreesEveryLetterOfTheFillWhenNeeded();
    void fillDrawsAmongTheBestNoted_data();
    void fillDrawsAmongTheBestNoted();
    void indexHoldsEachWordOnce_data();
    void indexHoldsEachWordOnce();
    void indexCacheFollowsTheLexiconContent();
    void indexCacheSharedAcrossThreads();

    void makersFormKeepsEveryOtherFormOut_data();
    void makersFormKeepsEveryOtherFormOut();
    void fillNamesWhatBlocksBeforeAnyMinimum_data();
    void fillNamesWhatBlocksBeforeAnyMinimum();
    void fillPlacesAtMostTheShareOfProperNouns_data();
    void fillPlacesAtMostTheShareOfProperNouns();
    void regionRefillKeepsEveryOtherLetter_data();
    void regionRefillKeepsEveryOtherLetter();
    void anotherFillDiffersInHalfItsEntries_data();
    void anotherFillDiffersInHalfItsEntries();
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
    QTEST(Noms(G(rangees).Fentes()), "fentes");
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
    QTest::addRow("unknown full word down") << QStringList{"CHAT"} << QStringList{"*X", "*Q", "*Z", "*T"}
                                            << QStringList{"Colonne 2, lignes 1 à 4 : XQZT absent du dictionnaire"};
    QTest::addRow("unlisted four letters") << QStringList{"CHAT"} << QStringList{"XQZT*", "*****"}
                                           << QStringList{"Ligne 1, colonnes 1 à 4 : XQZT absent du dictionnaire"};
    // Each slot alone has words; the crossings leave none to the columns, and each column's
    // line names the row that does it and where.
    QTest::addRow("crossings empty a slot")
        << QStringList{"AB", "CD"} << QStringList{"--", "--"}
        << QStringList{
               "Colonne 1, lignes 1 à 2 : aucun mot possible, le croisement avec Ligne 2, colonnes 1 à 2 ne "
               "laisse en ligne 2, colonne 1 aucune lettre qui convienne",
               "Colonne 2, lignes 1 à 2 : aucun mot possible, le croisement avec Ligne 1, colonnes 1 à 2 ne "
               "laisse en ligne 1, colonne 2 aucune lettre qui convienne"};
    // Row 1 leaves C on top of column 3, row 3 leaves A, C or F at its foot: no word of
    // column 3 fits both, each fits one. Row 1's own letters then stand alone.
    QTest::addRow("both crossings together empty a slot")
        << QStringList{"ABC", "CDE", "FGH"} << QStringList{"A--**", "**-**", "**---"}
        << QStringList{
               "Colonne 3, lignes 1 à 3 : aucun mot possible, les croisements avec Ligne 1, colonnes 1 à 3 et "
               "Ligne 3, colonnes 3 à 5 ne laissent ensemble aucun mot",
               "Ligne 1, colonne 2 : lettre imposée B", "Ligne 1, colonne 3 : lettre imposée C"};
    // Column 1 leaves row 2 only CA, whose A fits no word of column 2: the line says row 2
    // does it once its own crossings are counted (alone it would leave D).
    QTest::addRow("a crossing narrowed by its own crossings empties a slot")
        << QStringList{"CCD", "AD", "DCD", "CA", "BDB"} << QStringList{"*-", "--", "--", "**"}
        << QStringList{
               "Colonne 2, lignes 1 à 3 : aucun mot possible, le croisement avec Ligne 2, colonnes 1 à 2 "
               "(compte tenu de ses autres croisements) ne laisse en ligne 2, colonne 2 aucune lettre qui "
               "convienne",
               "Ligne 2, colonne 1 : lettre imposée C", "Ligne 2, colonne 2 : lettre imposée A",
               "Ligne 3, colonne 1 : lettre imposée A", "Ligne 3, colonne 2 : lettre imposée D"};
    // Rows 1, 2 and 3 all narrow column 2; rows 2 (A in the middle) and 3 (C at the foot)
    // suffice to leave it nothing, and only they are named.
    QTest::addRow("only the crossings needed are named")
        << QStringList{"AAB", "DB", "BC", "DDC", "BAB", "DBB", "AD"} << QStringList{"--*", "---", "--*"}
        << QStringList{
               "Colonne 2, lignes 1 à 3 : aucun mot possible, les croisements avec Ligne 2, colonnes 1 à 3 et "
               "Ligne 3, colonnes 1 à 2 ne laissent ensemble aucun mot",
               "Ligne 2, colonne 2 : lettre imposée A", "Ligne 2, colonne 3 : lettre imposée B",
               "Ligne 3, colonne 1 : lettre imposée B", "Ligne 3, colonne 2 : lettre imposée C"};
    // A dead slot takes no part, so column 2 and row 2 are judged without it.
    QTest::addRow("dead slot does not spread")
        << Deux << QStringList{"Z-", "--"}
        << QStringList{"Ligne 1, colonnes 1 à 2 : aucun mot possible", "Colonne 1, lignes 1 à 2 : aucun mot possible"};
}

void TestGrille::checkLines() {
    QFETCH(QStringList, mots);
    QFETCH(QStringList, rangees);
    const TVerification V = VerifieGrille(G(rangees), ConstruitIndexMots(LexiqueDe(Mots(mots)), TChoixDico::Tous));
    QTEST(Q(V.Lignes), "lignes");
    // The faulty slots are the ones the lines name, in the same order.
    QStringList Nommees;
    for (const QString& L : Q(V.Lignes))
        if (L != "Aucun problème" && !L.contains("lettre imposée")) Nommees << L.section(" : ", 0, 0);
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
    const std::vector<std::string> Liste = MotsAeirst();
    const std::set<std::string> Mots(Liste.begin(), Liste.end());
    QVERIFY(Mots.count("AIRES") == 1);
    const TGrille Avant = G(rangees);
    TAvancement Avancement;
    TOptionsRemplissage Options;
    Options.Avancement = &Avancement;
    const TRemplissage R = RemplitGrille(Avant, ConstruitIndexMots(LexiqueDe(Liste), TChoixDico::Tous), Options);
    QCOMPARE(R.Issue, TIssueRemplissage::Rempli);
    QVERIFY(R.Lignes.empty());
    const QString F = Faute(Avant, R.Grille, Mots);
    QVERIFY2(F.isEmpty(), qPrintable(F + ": " + Q(R.Grille.Rangees()).join('/')));
    QCOMPARE(Avancement.Total.load(), static_cast<std::int32_t>(Avant.Fentes().size()));
}

void TestGrille::fillUsesTheChosenLists_data() {
    QTest::addColumn<int>("choix");
    QTest::addColumn<int>("propresMax");
    QTest::addColumn<bool>("rempli");
    QTest::addColumn<QStringList>("attendu");
    // CHAT is common, HA proper: the grid needs one of each list, half its entries proper.
    QTest::addRow("common nouns") << 0 << 100 << false << QStringList{};
    QTest::addRow("proper nouns") << 1 << 100 << false << QStringList{};
    QTest::addRow("both lists") << 2 << 100 << true << QStringList{"CHAT*", "*A***"};
    QTest::addRow("both lists, half the entries proper nouns") << 2 << 50 << true << QStringList{"CHAT*", "*A***"};
    QTest::addRow("both lists, the default 10 percent of two entries is none") << 2 << 10 << false << QStringList{};
    QTest::addRow("a value outside the three choices") << -1 << 100 << false << QStringList{};
}

void TestGrille::fillUsesTheChosenLists() {
    QFETCH(int, choix);
    QFETCH(bool, rempli);
    QFETCH(int, propresMax);
    const TIndexMots Index = ConstruitIndexMots(LexiqueDe({"CHAT", "OS"}, {"HA"}), static_cast<TChoixDico>(choix));
    TOptionsRemplissage Options;
    Options.PropresMax = propresMax;
    const TRemplissage R = RemplitGrille(G({"C---*", "*-***"}), Index, Options);
    QCOMPARE(R.Issue == TIssueRemplissage::Rempli, rempli);
    if (rempli) QTEST(Q(R.Grille.Rangees()), "attendu");
}

void TestGrille::deadSlotIsReportedWithoutSearching() {
    // No word of the list has a Z: row 2 is dead whatever its crossings do.
    const TIndexMots Index = ConstruitIndexMots(LexiqueDe(MotsAeirst()), TChoixDico::Tous);
    const TRemplissage R = RemplitGrille(G({"-----", "-Z---", "-----", "-----"}), Index, {});
    QCOMPARE(R.Issue, TIssueRemplissage::Impossible);
    QCOMPARE(Q(R.Lignes), (QStringList{"Ligne 2, colonnes 1 à 5 : aucun mot possible",
                                       "Colonne 2, lignes 1 à 4 : aucun mot possible"}));
    QCOMPARE(Noms(R.Fautives), (QStringList{"Ligne 2, colonnes 1 à 5", "Colonne 2, lignes 1 à 4"}));
    QCOMPARE(R.Noeuds, std::int64_t{0});
    QCOMPARE(Q(R.Grille.Rangees()), (QStringList{"-----", "-Z---", "-----", "-----"}));
}

void TestGrille::oneWordOnceMakesSomeGridsImpossible() {
    // Over A and B a 2 x 2 square needs some two-letter word twice: the check, which knows
    // crossings only, finds nothing; the fill must say no.
    const TIndexMots Index = ConstruitIndexMots(LexiqueDe({"AA", "AB", "BA", "BB"}), TChoixDico::Tous);
    QCOMPARE(Q(VerifieGrille(G({"--", "--"}), Index).Lignes), QStringList{"Aucun problème"});
    const TRemplissage R = RemplitGrille(G({"--", "--"}), Index, {});
    QCOMPARE(R.Issue, TIssueRemplissage::Impossible);
    QCOMPARE(Q(R.Lignes), QStringList{"Aucun remplissage possible avec ces listes de mots."});
    QCOMPARE(RemplitNaif(G({"--", "--"}), Index, {}).Issue, TIssueRemplissage::Impossible);
    // A word in both lists is still one word.
    const TIndexMots Double = ConstruitIndexMots(LexiqueDe({"AB", "BA"}, {"AB"}), TChoixDico::Tous);
    QCOMPARE(RemplitGrille(G({"-*", "--"}), Double, {}).Issue, TIssueRemplissage::Rempli);
    QCOMPARE(RemplitGrille(G({"--", "--"}), Double, {}).Issue, TIssueRemplissage::Impossible);
}

void TestGrille::repeatedFullWordIsReported() {
    const TIndexMots Index = ConstruitIndexMots(LexiqueDe(Mots(Deux)), TChoixDico::Tous);
    const TRemplissage R = RemplitGrille(G({"AS*", "***", "AS*"}), Index, {});
    QCOMPARE(R.Issue, TIssueRemplissage::Impossible);
    QCOMPARE(Q(R.Lignes), QStringList{"Ligne 3, colonnes 1 à 2 : AS figure déjà en Ligne 1, colonnes 1 à 2"});
    QCOMPARE(Noms(R.Fautives), (QStringList{"Ligne 1, colonnes 1 à 2", "Ligne 3, colonnes 1 à 2"}));
}

void TestGrille::sameSeedSameFillOtherSeedOtherFill() {
    const TIndexMots Index = ConstruitIndexMots(LexiqueDe(MotsAeirst()), TChoixDico::Tous);
    const TGrille Avant = G({"-----", "--*--", "-----", "-*---"});
    std::set<std::vector<std::string>> Differents;
    for (std::uint32_t Graine = 1; Graine <= 6; ++Graine) {
        TOptionsRemplissage Options;
        Options.Graine = Graine;
        const TRemplissage Un = RemplitGrille(Avant, Index, Options);
        const TRemplissage Encore = RemplitGrille(Avant, Index, Options);
        QCOMPARE(Un.Issue, TIssueRemplissage::Rempli);
        QCOMPARE(Q(Encore.Grille.Rangees()), Q(Un.Grille.Rangees()));
        Differents.insert(Un.Grille.Rangees());
    }
    QVERIFY(Differents.size() >= 4);
}

void TestGrille::timeLimitStopsTheSearch() {
    std::vector<std::string> Liste;
    for (const char* M : {"AB", "AC", "AD", "AE", "AF", "AG", "AH", "AI", "AJ", "AK", "AL", "AM", "AN",
                          "AO", "AP", "AQ", "AR", "AS", "AT", "AU", "AV", "AW", "AX", "AY", "AZ", "BA",
                          "CA", "DA", "EA", "FA", "GA", "HA", "IA", "JA", "KA", "LA", "MA", "NA"})
        Liste.emplace_back(M);
    const TIndexMots Index = ConstruitIndexMots(LexiqueDe(Liste), TChoixDico::Tous);  // 38 words for 39 slots
    const TGrille Grille = Tiroirs();
    QCOMPARE(Grille.Fentes().size(), std::size_t{39});
    TOptionsRemplissage Options;
    Options.DelaiSecondes = 0.3;
    const TRemplissage R = RemplitGrille(Grille, Index, Options);
    QCOMPARE(R.Issue, TIssueRemplissage::DelaiDepasse);
    QCOMPARE(Q(R.Lignes), QStringList{"Délai de 0,3 s dépassé : la grille n'a pas été remplie."});
    QCOMPARE(R.Grille, Grille);
    QVERIFY(R.Noeuds > 0);
}

void TestGrille::cancelFromAnotherThread() {
    std::vector<std::string> Liste;
    for (char A = 'A'; A <= 'E'; ++A)
        for (char B = 'A'; B <= 'G'; ++B) Liste.push_back(std::string{A, B});
    const TIndexMots Index = ConstruitIndexMots(LexiqueDe(Liste), TChoixDico::Tous);  // 35 words for 39 slots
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
    const std::vector<std::string> Liste = MotsAeirst();
    const std::set<std::string> Mots(Liste.begin(), Liste.end());
    const TIndexMots Index = ConstruitIndexMots(LexiqueDe(Liste), TChoixDico::Tous);
    const TRemplissage R = RemplitNaif(G(rangees), Index, {});
    QCOMPARE(R.Issue == TIssueRemplissage::Rempli, possible);
    QCOMPARE(RemplitGrille(G(rangees), Index, {}).Issue == TIssueRemplissage::Rempli, possible);
    if (possible) {
        const QString F = Faute(G(rangees), R.Grille, Mots);
        QVERIFY2(F.isEmpty(), qPrintable(F));
    }
}

void TestGrille::fillPlacesWordsNotedAtLeastTheMinimum_data() {
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<int>("noteMin");
    QTest::addColumn<bool>("motFaible");  // the maker writes the worst word of row 1's length there
    const QStringList Grille{"-----", "--*--", "-----", "-*---"};
    QTest::addRow("any word above 0") << Grille << 0 << false;
    QTest::addRow("minimum 40") << Grille << 40 << false;
    QTest::addRow("minimum 50") << Grille << 50 << false;
    QTest::addRow("maker's weak word stays") << Grille << 50 << true;
    QTest::addRow("crossings") << QStringList{"----", "-*--", "----", "--*-"} << 50 << false;
}

// Read square by square: every entry is listed, each once, no two entries share a lemma, every
// word the fill placed is noted at least the minimum; the same seed gives the same grid.
void TestGrille::fillPlacesWordsNotedAtLeastTheMinimum() {
    QFETCH(QStringList, rangees);
    QFETCH(int, noteMin);
    QFETCH(bool, motFaible);
    const std::vector<std::string> Mots = MotsAeirst();
    const std::map<std::string, int> Notes = NotesAeirst();
    const std::map<std::string, std::string> Lemmes = LemmesAeirst();
    const TIndexMots Index = IndexAeirst();
    std::string Faible;
    if (motFaible) {
        for (const std::string& M : Mots)
            if (M.size() == static_cast<std::size_t>(rangees[0].size()) &&
                (Faible.empty() || Notes.at(M) < Notes.at(Faible)))
                Faible = M;
        QVERIFY(Notes.at(Faible) < noteMin);
        rangees[0] = QString::fromStdString(Faible);
    }
    const TGrille Avant = G(rangees);
    const std::set<std::string> Listes(Mots.begin(), Mots.end());
    for (std::uint32_t Graine = 1; Graine <= 8; ++Graine) {
        TOptionsRemplissage Options;
        Options.Graine = Graine;
        Options.NoteMin = static_cast<std::uint8_t>(noteMin);
        const TRemplissage R = RemplitGrille(Avant, Index, Options);
        QCOMPARE(R.Issue, TIssueRemplissage::Rempli);
        QCOMPARE(Faute(Avant, R.Grille, Listes), QString());
        QCOMPARE(Q(RemplitGrille(Avant, Index, Options).Grille.Rangees()), Q(R.Grille.Rangees()));
        std::set<std::string> LemmesVus;
        for (const TFente& F : R.Grille.Fentes()) {
            const std::string Mot = R.Grille.MotFente(F);
            QVERIFY2(LemmesVus.insert(Lemmes.at(Mot)).second, Mot.c_str());
            if (Mot != Faible) QVERIFY2(Notes.at(Mot) >= noteMin, Mot.c_str());
        }
    }
}

void TestGrille::twoFormsOfOneLemmaNeverTogether_data() {
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<bool>("memeLemme");
    QTest::addColumn<int>("issue");
    const QStringList Vide{"--", "--"};
    QTest::addRow("four lemmas") << Vide << false << static_cast<int>(TIssueRemplissage::Rempli);
    QTest::addRow("NE a form of ON") << Vide << true << static_cast<int>(TIssueRemplissage::Impossible);
    QTest::addRow("NE and ON both written by the maker")
        << QStringList{"ON", "-E"} << true << static_cast<int>(TIssueRemplissage::Rempli);
}

// The only fills of this square hold both ON and NE; two forms the maker wrote in full stay,
// and the fill completes the grid around them.
void TestGrille::twoFormsOfOneLemmaNeverTogether() {
    QFETCH(QStringList, rangees);
    QFETCH(bool, memeLemme);
    QFETCH(int, issue);
    const std::vector<std::string> Mots{"OR", "NE", "ON", "RE"};
    TLexique Lexique = LexiqueDe(Mots);
    if (memeLemme) Note(Lexique, Mots, {}, {{"NE", "ON"}});
    const TRemplissage R = RemplitGrille(G(rangees), ConstruitIndexMots(Lexique, TChoixDico::Tous), {});
    QCOMPARE(static_cast<int>(R.Issue), issue);
    if (R.Issue == TIssueRemplissage::Impossible)
        QCOMPARE(Q(R.Lignes), QStringList{"Aucun remplissage possible avec ces listes de mots."});
}

void TestGrille::minimumTooHighNamesOneThatWorks_data() {
    QTest::addColumn<int>("noteOR");
    QTest::addColumn<int>("possible");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QStringList>("bilan");
    QTest::addRow("OR noted 20") << 20 << 20
                                 << QStringList{"Aucun remplissage possible avec une note minimale de 40.",
                                                "Une note minimale de 20 permet de remplir la grille."}
                                 << QStringList{"Note moyenne des mots : 31",
                                                "Mots les plus faibles : OR (20), RS (25), OA (30)"};
    QTest::addRow("OR noted 0: no minimum helps")
        << 0 << 0 << QStringList{"Aucun remplissage possible avec ces listes de mots."} << QStringList{};
}

// The grid needs OR, OA and RS, all noted below the default minimum.
void TestGrille::minimumTooHighNamesOneThatWorks() {
    QFETCH(int, noteOR);
    QFETCH(int, possible);
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, bilan);
    const std::vector<std::string> Mots{"AS", "SA", "OR", "OA", "RS"};
    TLexique Lexique = LexiqueDe(Mots);
    Note(Lexique, Mots, {{"OR", noteOR}, {"OA", 30}, {"RS", 25}}, {});
    const TIndexMots Index = ConstruitIndexMots(Lexique, TChoixDico::Tous);
    const TGrille Grille = G({"--", "AS"});
    const TRemplissage R = RemplitGrille(Grille, Index, {});
    QCOMPARE(R.Issue, TIssueRemplissage::Impossible);
    QCOMPARE(Q(R.Lignes), lignes);
    QCOMPARE(static_cast<int>(R.NoteMinPossible), possible);
    if (possible == 0) return;
    // At the minimum named, the grid fills, and the fill says what it made.
    TOptionsRemplissage Options;
    Options.NoteMin = static_cast<std::uint8_t>(possible);
    const TRemplissage Rempli = RemplitGrille(Grille, Index, Options);
    QCOMPARE(Rempli.Issue, TIssueRemplissage::Rempli);
    QCOMPARE(Q(Rempli.Grille.Rangees()), (QStringList{"OR", "AS"}));
    QCOMPARE((QStringList{QString::fromStdString(LigneNoteMoyenne(Rempli.Notes.Moyenne)),
                          QString::fromStdString(LigneFaibles(Rempli.Notes.Faibles))}),
             bilan);
}

void TestGrille::checkReportsRepeatedWordsAndLemmas_data() {
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<QStringList>("lignes");
    QTest::addRow("all different") << QStringList{"CHAT*", "*****", "ORS**"} << QStringList{"Aucun problème"};
    QTest::addRow("one word twice") << QStringList{"CHAT*", "*****", "CHAT*"}
                                    << QStringList{
                                           "Aucun problème",
                                           "Ligne 3, colonnes 1 à 4 : CHAT figure déjà en Ligne 1, colonnes 1 à 4"};
    QTest::addRow("two forms of one lemma")
        << QStringList{"CHAT*", "*****", "CHATS"}
        << QStringList{"Aucun problème",
                       "Ligne 3, colonnes 1 à 5 : CHATS est une autre forme de CHAT (Ligne 1, colonnes 1 à 4)"};
}

// Whatever the solver, the maker's full words are read once more for repeats.
void TestGrille::checkReportsRepeatedWordsAndLemmas() {
    QFETCH(QStringList, rangees);
    const std::vector<std::string> Mots{"CHAT", "CHATS", "ORS"};
    TLexique Lexique = LexiqueDe(Mots);
    Note(Lexique, Mots, {}, {{"CHATS", "CHAT"}});
    const TVerification V = VerifieGrille(G(rangees), ConstruitIndexMots(Lexique, TChoixDico::Tous));
    QTEST(Q(V.Lignes), "lignes");
    QCOMPARE(static_cast<int>(V.Repetees.size()), static_cast<int>(V.Lignes.size()) - 1);
    QVERIFY(V.Fautives.empty());
}

void TestGrille::otherWordHereKeepsTheGridFillable_data() {
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<QStringList>("duCruciverbiste");  // '#' where the maker typed the letter
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("lig");
    QTest::addColumn<int>("col");
    const QStringList Grille{"-----", "--*--", "-----", "-*---"};
    const QStringList Aucun{".....", ".....", ".....", "....."};
    QTest::addRow("row 1, every letter the fill's") << Grille << Aucun << true << 1 << 1;
    QTest::addRow("column 5") << Grille << Aucun << false << 1 << 5;
    QTest::addRow("row 3, the maker's row 1 kept")
        << Grille << QStringList{"#####", ".....", ".....", "....."} << true << 3 << 1;
    QTest::addRow("column 1, the maker's corner letters kept")
        << Grille << QStringList{"#...#", ".....", ".....", "#...#"} << false << 1 << 1;
    QTest::addRow("square grid") << QStringList{"----", "-*--", "----", "--*-"} << Aucun << true << 3 << 1;
}

// A filled grid, some of its letters the maker's: "Autre mot ici" gives the slot another word
// of another lemma, noted at least the minimum, and leaves every entry listed once, one form of
// each lemma, the maker's letters and black squares as they were.
void TestGrille::otherWordHereKeepsTheGridFillable() {
    QFETCH(QStringList, rangees);
    QFETCH(QStringList, duCruciverbiste);
    QFETCH(bool, horizontal);
    QFETCH(int, lig);
    QFETCH(int, col);
    const std::vector<std::string> Mots = MotsAeirst();
    const std::map<std::string, int> Notes = NotesAeirst();
    const std::map<std::string, std::string> Lemmes = LemmesAeirst();
    const TIndexMots Index = IndexAeirst();
    const std::set<std::string> Listes(Mots.begin(), Mots.end());
    TOptionsRemplissage Options;
    Options.NoteMin = 30;
    const TRemplissage Rempli = RemplitGrille(G(rangees), Index, Options);
    QCOMPARE(Rempli.Issue, TIssueRemplissage::Rempli);
    // The maker's letters, and which squares the fill's.
    TGrille DuCruciverbiste = Rempli.Grille;
    std::vector<char> Libres;
    for (int I = 1; I <= Rempli.Grille.Lignes(); ++I)
        for (int J = 1; J <= Rempli.Grille.Colonnes(); ++J) {
            const bool Sien = duCruciverbiste[I - 1][J - 1] == '#';
            Libres.push_back(Sien ? 0 : 1);
            if (!Sien) DuCruciverbiste.FixeLettre(I, J, 0);
        }
    const TFente Fente = Rempli.Grille.FenteEn(lig, col, horizontal);
    const std::string Ancien = Rempli.Grille.MotFente(Fente);
    const TAutreMot R = AutreMot(Rempli.Grille, Fente, Libres, Index, Options);
    QVERIFY2(R.Trouve, R.Lignes.empty() ? "" : R.Lignes[0].c_str());
    QCOMPARE(R.Ancien, Ancien);
    QCOMPARE(R.Nouveau, R.Grille.MotFente(Fente));
    QVERIFY(R.Nouveau != Ancien);
    QVERIFY(Lemmes.at(R.Nouveau) != Lemmes.at(Ancien));
    QCOMPARE(Faute(DuCruciverbiste, R.Grille, Listes), QString());
    std::set<std::string> LemmesVus;
    std::int32_t Refaits = 0;
    for (const TFente& F : R.Grille.Fentes()) {
        const std::string Mot = R.Grille.MotFente(F);
        QVERIFY2(LemmesVus.insert(Lemmes.at(Mot)).second, Mot.c_str());
        if (Mot != Rempli.Grille.MotFente(F)) {
            QVERIFY2(Notes.at(Mot) >= Options.NoteMin, Mot.c_str());
            if (!(F == Fente)) ++Refaits;
        }
    }
    QCOMPARE(R.NbCroisementsRefaits, Refaits);
    QStringList Attendues{QString::fromStdString(LigneAutreMot(Fente, Ancien, R.Nouveau))};
    if (Refaits > 0) Attendues << QString::fromStdString(LigneCroisementsRefaits(Refaits));
    QCOMPARE(Q(R.Lignes), Attendues);
}

void TestGrille::otherWordHereTakesTheBestNotedOtherLemma_data() {
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<bool>("libre");  // the row's letters are the fill's
    QTest::addColumn<QString>("lemmeSA");
    QTest::addColumn<QStringList>("lignes");
    QTest::addRow("the best noted after AS")
        << QStringList{"AS", "**"} << true << "SA" << QStringList{"Ligne 1, colonnes 1 à 2 : AS remplacé par SA"};
    QTest::addRow("SA a form of AS: the next one")
        << QStringList{"AS", "**"} << true << "AS" << QStringList{"Ligne 1, colonnes 1 à 2 : AS remplacé par OR"};
    QTest::addRow("an empty slot takes the best")
        << QStringList{"--", "**"} << true << "SA" << QStringList{"Ligne 1, colonnes 1 à 2 : -- remplacé par AS"};
    QTest::addRow("the maker's letters") << QStringList{"AS", "**"} << false << "SA"
                                         << QStringList{"Ligne 1, colonnes 1 à 2 : toutes ses lettres sont les vôtres"};
    QTest::addRow("no other word fits the crossing")
        << QStringList{"AS", "T*"} << true << "SA"
        << QStringList{"Ligne 1, colonnes 1 à 2 : aucun autre mot ne laisse la grille remplissable"};
}

// AS 90, SA 80, OR 70, AT 60: the row's word is replaced by the best noted word of another
// lemma; with the maker's T under it, column 1 must read AT, which only AS allows.
void TestGrille::otherWordHereTakesTheBestNotedOtherLemma() {
    QFETCH(QStringList, rangees);
    QFETCH(bool, libre);
    QFETCH(QString, lemmeSA);
    QFETCH(QStringList, lignes);
    const std::vector<std::string> Mots{"AS", "SA", "OR", "AT"};
    TLexique Lexique = LexiqueDe(Mots);
    Note(Lexique, Mots, {{"AS", 90}, {"SA", 80}, {"OR", 70}, {"AT", 60}}, {{"SA", lemmeSA.toStdString()}});
    const TIndexMots Index = ConstruitIndexMots(Lexique, TChoixDico::Tous);
    const TGrille Grille = G(rangees);
    // Row 1's letters are the fill's (when libre); row 2's, the maker's.
    const std::vector<char> Libres{libre ? char{1} : char{0}, libre ? char{1} : char{0}, 0, 0};
    const TAutreMot R = AutreMot(Grille, Grille.FenteEn(1, 1, true), Libres, Index, {});
    QCOMPARE(Q(R.Lignes), lignes);
    QCOMPARE(R.Trouve, lignes[0].contains("remplacé"));
    if (!R.Trouve) QCOMPARE(Q(R.Grille.Rangees()), rangees);
}

void TestGrille::otherWordHereFreesEveryLetterOfTheFillWhenNeeded_data() {
    QTest::addColumn<QStringList>("mots");  // the first noted 90, the others 50
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<QStringList>("duCruciverbiste");  // '#' where the maker typed the letter
    QTest::addColumn<QStringList>("apres");
    QTest::addColumn<int>("refaits");
    // Row 3 and column 3 cross neither row 1 nor its crossings, yet HI needs them changed.
    QTest::addRow("past the crossings") << QStringList{"HI", "AB", "FG",  "AC",  "EG",  "MN",
                                                       "HJ", "LN", "CDE", "BDF", "JKL", "IKM"}
                                        << QStringList{"AB*", "CDE", "*FG"} << QStringList{"...", "...", "..."}
                                        << QStringList{"HI*", "JKL", "*MN"} << 5;
    // Neither the slot nor its crossings have a letter of the fill's: HI is row 3's until it
    // takes AB.
    QTest::addRow("nothing to free near the slot")
        << QStringList{"HI", "AB"} << QStringList{"H-", "**", "HI"} << QStringList{"#.", "..", ".."}
        << QStringList{"HI", "**", "AB"} << 1;
}

// When freeing the slot and its crossings leaves no other word, the widest freeing (every
// letter the fill placed) finds one.
void TestGrille::otherWordHereFreesEveryLetterOfTheFillWhenNeeded() {
    QFETCH(QStringList, mots);
    QFETCH(QStringList, rangees);
    QFETCH(QStringList, duCruciverbiste);
    QFETCH(QStringList, apres);
    QFETCH(int, refaits);
    std::vector<std::string> Mots;
    for (const QString& M : mots) Mots.push_back(M.toStdString());
    TLexique Lexique = LexiqueDe(Mots);
    Note(Lexique, Mots, {{Mots.front(), 90}}, {});
    const TIndexMots Index = ConstruitIndexMots(Lexique, TChoixDico::Tous);
    std::vector<char> Libres;
    for (const QString& Rangee : duCruciverbiste)
        for (const QChar C : Rangee) Libres.push_back(C == '#' ? 0 : 1);
    const TGrille Grille = G(rangees);
    const TFente Ligne1 = Grille.FenteEn(1, 1, true);
    const std::string Ancien = Grille.MotFente(Ligne1);
    const TAutreMot R = AutreMot(Grille, Ligne1, Libres, Index, {});
    QCOMPARE(Q(R.Lignes), (QStringList{QString::fromStdString(LigneAutreMot(Ligne1, Ancien, "HI")),
                                       QString::fromStdString(LigneCroisementsRefaits(refaits))}));
    QCOMPARE(Q(R.Grille.Rangees()), apres);
}

void TestGrille::fillDrawsAmongTheBestNoted_data() {
    QTest::addColumn<int>("noteAS");
    QTest::addColumn<int>("noteSA");
    QTest::addColumn<QStringList>("places");  // the words some seed places
    QTest::addRow("within 10 of the best") << 90 << 80 << QStringList{"AS", "SA"};
    QTest::addRow("more than 10 below the best") << 90 << 79 << QStringList{"AS"};
    QTest::addRow("a word in use never passed over for one below 60") << 60 << 55 << QStringList{"AS"};
    QTest::addRow("below 60 the circle is as wide") << 59 << 50 << QStringList{"AS", "SA"};
}

// A lone slot: the seeds draw among the words noted within 10 of the best one, never below 60
// when the best is in use.
void TestGrille::fillDrawsAmongTheBestNoted() {
    QFETCH(int, noteAS);
    QFETCH(int, noteSA);
    const std::vector<std::string> Mots{"AS", "SA"};
    TLexique Lexique = LexiqueDe(Mots);
    Note(Lexique, Mots, {{"AS", noteAS}, {"SA", noteSA}}, {});
    const TIndexMots Index = ConstruitIndexMots(Lexique, TChoixDico::Tous);
    std::set<QString> Places;
    for (std::uint32_t Graine = 1; Graine <= 40; ++Graine) {
        TOptionsRemplissage Options;
        Options.Graine = Graine;
        const TRemplissage R = RemplitGrille(G({"--", "**"}), Index, Options);
        QCOMPARE(R.Issue, TIssueRemplissage::Rempli);
        Places.insert(Q(R.Grille.Rangees()).front());
    }
    QTEST(QStringList(Places.begin(), Places.end()), "places");
}

namespace {

// A few words of 2 and 3 letters over ABCD and a grid of 2 to 4 rows and columns for them:
// about a fifth of the squares black, a tenth lettered.
QStringList AuHasard(std::mt19937& Hasard, std::vector<std::string>& Liste) {
    for (int K = 0, N = 3 + static_cast<int>(Hasard() % 6); K < N; ++K) {
        std::string Mot(2 + Hasard() % 2, ' ');
        for (char& C : Mot) C = static_cast<char>('A' + Hasard() % 4);
        Liste.push_back(Mot);
    }
    QStringList Rangees;
    const int NbLig = 2 + static_cast<int>(Hasard() % 3);
    const int NbCol = 2 + static_cast<int>(Hasard() % 3);
    for (int I = 0; I < NbLig; ++I) {
        QString R;
        for (int J = 0; J < NbCol; ++J) {
            const auto X = Hasard() % 10;
            R += X < 2 ? QChar('*') : X < 3 ? QChar(static_cast<char16_t>('A' + Hasard() % 4)) : QChar('-');
        }
        Rangees << R;
    }
    return Rangees;
}

}  // namespace

// Over small random grids and lists, every crossing a line names is read again by brute force:
// no word of the slot and no word of the crossing (each under its own letters) agree on the
// square named, though the slot has words. A bare "aucun mot possible" is a slot its own
// letters leave no word.
void TestGrille::namedCrossingLeavesNoLetter() {
    const QRegularExpression Croisement(
        "^(.*) : aucun mot possible, le croisement avec ([^(]*) ne laisse en ligne (\\d+), colonne (\\d+) aucune "
        "lettre qui convienne$");
    std::mt19937 Hasard(2024);
    int Nommes = 0;
    for (int Essai = 0; Essai < 400; ++Essai) {
        std::vector<std::string> Liste;
        const QStringList Rangees = AuHasard(Hasard, Liste);
        const TGrille Grille = G(Rangees);
        const TVerification V = VerifieGrille(Grille, ConstruitIndexMots(LexiqueDe(Liste), TChoixDico::Tous));
        const auto Fente = [&](const QString& Nom) {
            for (const TFente& F : Grille.Fentes())
                if (QString::fromStdString(NomFente(F)) == Nom) return F;
            return TFente{};
        };
        // The words of the lists that fit the slot's letters.
        const auto Candidats = [&](const TFente& F) {
            std::vector<std::string> R;
            const std::string Motif = Grille.MotFente(F);
            for (const std::string& M : Liste) {
                bool Va = M.size() == Motif.size();
                for (std::size_t K = 0; Va && K < M.size(); ++K) Va = Motif[K] == CaseBlanche || Motif[K] == M[K];
                if (Va) R.push_back(M);
            }
            return R;
        };
        const QString Dessin = Rangees.join('/');
        for (const QString& Ligne : Q(V.Lignes)) {
            if (Ligne.endsWith(" : aucun mot possible")) {
                QVERIFY2(Candidats(Fente(Ligne.section(" : ", 0, 0))).empty(), qPrintable(Dessin + " " + Ligne));
                continue;
            }
            const QRegularExpressionMatch Trouve = Croisement.match(Ligne);
            if (!Trouve.hasMatch()) continue;
            ++Nommes;
            const TFente S = Fente(Trouve.captured(1));
            const TFente T = Fente(Trouve.captured(2));
            const int L = Trouve.captured(3).toInt();
            const int C = Trouve.captured(4).toInt();
            QVERIFY2(S.Long > 0 && T.Long > 0 && S.Rang(L, C) >= 0 && T.Rang(L, C) >= 0,
                     qPrintable(Dessin + " " + Ligne));
            const std::vector<std::string> DeS = Candidats(S);
            QVERIFY2(!DeS.empty(), qPrintable(Dessin + " " + Ligne));
            for (const std::string& A : DeS)
                for (const std::string& B : Candidats(T))
                    QVERIFY2(A[static_cast<std::size_t>(S.Rang(L, C))] != B[static_cast<std::size_t>(T.Rang(L, C))],
                             qPrintable(Dessin + " " + Ligne));
        }
    }
    // The draw gives the explanation something to say.
    QVERIFY(Nommes > 20);
}

// The crossings alone force those letters: whatever fill is found holds them.
void TestGrille::everyFillHasTheForcedLetters() {
    std::mt19937 Hasard(99);
    int Forcees = 0;
    for (int Essai = 0; Essai < 300; ++Essai) {
        std::vector<std::string> Liste;
        const TGrille Grille = G(AuHasard(Hasard, Liste));
        const TIndexMots Index = ConstruitIndexMots(LexiqueDe(Liste), TChoixDico::Tous);
        const TVerification V = VerifieGrille(Grille, Index);
        TOptionsRemplissage Options;
        Options.DelaiSecondes = 2;
        const TRemplissage R = RemplitGrille(Grille, Index, Options);
        if (R.Issue != TIssueRemplissage::Rempli) continue;
        for (const TLettreForcee& F : V.Forcees) {
            ++Forcees;
            QVERIFY2(R.Grille.Lettre(F.Lig, F.Col) == F.Lettre, qPrintable(Q(Grille.Rangees()).join('/')));
        }
    }
    QVERIFY(Forcees > 20);
}

void TestGrille::checkNamesForcedLetters_data() {
    QTest::addColumn<QStringList>("mots");
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<QStringList>("forcees");  // "row,column=letter", reading order
    QTest::addColumn<QStringList>("lignes");
    QTest::addRow("one word fits the row and its crossing")
        << QStringList{"CHAT", "HA", "OS"} << QStringList{"C---*", "*-***"}
        << QStringList{"1,2=H", "1,3=A", "1,4=T", "2,2=A"}
        << QStringList{"Aucun problème", "Ligne 1, colonne 2 : lettre imposée H",
                       "Ligne 1, colonne 3 : lettre imposée A", "Ligne 1, colonne 4 : lettre imposée T",
                       "Ligne 2, colonne 2 : lettre imposée A"};
    // Only the propagation along the chain reaches row 2's last square.
    QTest::addRow("a chain of crossings")
        << QStringList{"AB", "BC", "CD", "DA"} << QStringList{"A-*", "*--"} << QStringList{"1,2=B", "2,2=C", "2,3=D"}
        << QStringList{"Aucun problème", "Ligne 1, colonne 2 : lettre imposée B",
                       "Ligne 2, colonne 2 : lettre imposée C", "Ligne 2, colonne 3 : lettre imposée D"};
    QTest::addRow("two words leave the square open")
        << QStringList{"AB", "AC"} << QStringList{"A-", "**"} << QStringList{} << QStringList{"Aucun problème"};
    QTest::addRow("letters in place are not forced letters")
        << QStringList{"AB"} << QStringList{"AB", "**"} << QStringList{} << QStringList{"Aucun problème"};
    // A lone square belongs to no slot: nothing forces it.
    QTest::addRow("lone square stays open") << QStringList{"AB"} << QStringList{"A-*", "**-"} << QStringList{"1,2=B"}
                                            << QStringList{"Aucun problème", "Ligne 1, colonne 2 : lettre imposée B"};
    // The dead slot takes no part; its line comes first, the forced letters last.
    QTest::addRow("after the faults") << QStringList{"AB"} << QStringList{"A-*", "***", "ZZ*"} << QStringList{"1,2=B"}
                                      << QStringList{"Ligne 3, colonnes 1 à 2 : ZZ absent du dictionnaire",
                                                     "Ligne 1, colonne 2 : lettre imposée B"};
}

void TestGrille::checkNamesForcedLetters() {
    QFETCH(QStringList, mots);
    QFETCH(QStringList, rangees);
    const TGrille Grille = G(rangees);
    const TVerification V = VerifieGrille(Grille, ConstruitIndexMots(LexiqueDe(Mots(mots)), TChoixDico::Tous));
    QStringList Forcees;
    for (const TLettreForcee& F : V.Forcees) {
        Forcees << QStringLiteral("%1,%2=%3").arg(F.Lig).arg(F.Col).arg(QLatin1Char(F.Lettre));
        QVERIFY(Grille.Blanche(F.Lig, F.Col) && Grille.Lettre(F.Lig, F.Col) == 0);
    }
    QTEST(Forcees, "forcees");
    QTEST(Q(V.Lignes), "lignes");
}

void TestGrille::indexHoldsEachWordOnce_data() {
    QTest::addColumn<int>("choix");
    QTest::addColumn<QStringList>("deux");
    // "A-" is no word of A..Z; AS is in both lists.
    QTest::addRow("common nouns") << 0 << QStringList{"AS", "SA"};
    QTest::addRow("proper nouns") << 1 << QStringList{"AS", "OR"};
    QTest::addRow("both lists, each word once") << 2 << QStringList{"AS", "SA", "OR"};
}

void TestGrille::indexHoldsEachWordOnce() {
    QFETCH(int, choix);
    QFETCH(QStringList, deux);
    const TIndexMots Index =
        ConstruitIndexMots(LexiqueDe({"AS", "A-", "SA", "CHAT"}, {"AS", "OR"}), static_cast<TChoixDico>(choix));
    QCOMPARE(Index.Choix, static_cast<TChoixDico>(choix));
    const TListeLongueur& Liste = Index.Listes[2];
    QStringList Listes;
    for (std::int32_t W = 0; W < Liste.NbMots; ++W) Listes << QString::fromLatin1(Liste.Lettres.data() + 2 * W, 2);
    QCOMPARE(Listes, deux);
    // Each (position, letter) bitset holds exactly the words with that letter there.
    QCOMPARE(Liste.NbBlocs, 1);
    for (int Pos = 0; Pos < 2; ++Pos)
        for (int Lettre = 0; Lettre < 26; ++Lettre)
            for (std::int32_t W = 0; W < Liste.NbMots; ++W) {
                const bool Bit = ((Liste.Bits[static_cast<std::size_t>(Pos * 26 + Lettre)] >> W) & 1) != 0;
                QCOMPARE(Bit, Listes[W][Pos] == QChar('A' + Lettre));
            }
    QCOMPARE(Index.Listes[4].NbMots, choix == 1 ? 0 : 1);
}

void TestGrille::indexCacheFollowsTheLexiconContent() {
    TLexique Premier = LexiqueDe({"AS", "SA"});
    const TLexique Autre = LexiqueDe({"OS", "SO", "ET"});
    const auto IndexPremier = IndexMots(Premier, TChoixDico::Tous);
    const auto IndexAutre = IndexMots(Autre, TChoixDico::Tous);
    QCOMPARE(IndexPremier->Listes[2].NbMots, 2);
    QCOMPARE(IndexAutre->Listes[2].NbMots, 3);
    // Asked again after the other lexicon, the same lexicon gets the same shared index...
    QCOMPARE(IndexMots(Premier, TChoixDico::Tous), IndexPremier);
    QCOMPARE(IndexMots(Autre, TChoixDico::Tous), IndexAutre);
    // ...and so does another lexicon holding the same words: the key is the content.
    QCOMPARE(IndexMots(LexiqueDe({"AS", "SA"}), TChoixDico::Tous), IndexPremier);
    // Another choice is another index.
    const auto Propres = IndexMots(Premier, TChoixDico::Propres);
    QVERIFY(Propres != IndexPremier);
    QCOMPARE(Propres->Listes[2].NbMots, 0);
    // A lexicon changed in place gets a fresh index; whoever holds the old one keeps it whole.
    QVERIFY(Premier.AjouteMot("TE", true));
    const auto Change = IndexMots(Premier, TChoixDico::Tous);
    QVERIFY(Change != IndexPremier);
    QCOMPARE(Change->Listes[2].NbMots, 3);
    QCOMPARE(IndexPremier->Listes[2].NbMots, 2);
    // The cached index is the one ConstruitIndexMots builds.
    const TIndexMots Construit = ConstruitIndexMots(Premier, TChoixDico::Tous);
    QCOMPARE(Change->Listes[2].Lettres, Construit.Listes[2].Lettres);
    QCOMPARE(Change->Listes[2].Bits, Construit.Listes[2].Bits);
}

void TestGrille::indexCacheSharedAcrossThreads() {
    const TLexique Premier = LexiqueDe(MotsAeirst());
    const TLexique Autre = LexiqueDe(Mots(Deux));
    constexpr int NbFils = 4;
    std::vector<std::shared_ptr<const TIndexMots>> Vus(NbFils * 20);
    std::vector<std::thread> Fils;
    for (int F = 0; F < NbFils; ++F)
        Fils.emplace_back([&, F] {
            for (int K = 0; K < 20; ++K) {
                const bool LePremier = (F + K) % 2 == 0;
                Vus[static_cast<std::size_t>(F * 20 + K)] = IndexMots(LePremier ? Premier : Autre, TChoixDico::Tous);
            }
        });
    for (std::thread& T : Fils) T.join();
    const auto IndexPremier = IndexMots(Premier, TChoixDico::Tous);
    const auto IndexAutre = IndexMots(Autre, TChoixDico::Tous);
    QCOMPARE(IndexAutre->Listes[2].NbMots, static_cast<std::int32_t>(Mots(Deux).size()));
    for (int F = 0; F < NbFils; ++F)
        for (int K = 0; K < 20; ++K)
            QCOMPARE(Vus[static_cast<std::size_t>(F * 20 + K)], (F + K) % 2 == 0 ? IndexPremier : IndexAutre);
}

void TestGrille::makersFormKeepsEveryOtherFormOut_data() {
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<QStringList>("autres");   // words besides NE and NES (a form of NE)
    QTest::addColumn<QStringList>("attendu");  // the filled grid, empty when none
    const QStringList Aucun;
    // The open slot is the longer one, so the search takes it first: its only word NES must
    // still be refused because the maker wrote NE.
    QTest::addRow("NE*---: NES is refused") << QStringList{"NE*---", "******"} << Aucun << Aucun;
    QTest::addRow("NES*--: NE is refused") << QStringList{"NES*--", "******"} << Aucun << Aucun;
    QTest::addRow("NE*---: another word goes in")
        << QStringList{"NE*---", "******"} << QStringList{"ON", "TOT"} << QStringList{"NE*TOT", "******"};
    QTest::addRow("NES*--: another word goes in")
        << QStringList{"NES*--", "******"} << QStringList{"ON", "TOT"} << QStringList{"NES*ON", "******"};
    QTest::addRow("both forms written by the maker stay")
        << QStringList{"NE*NES", "******"} << Aucun << QStringList{"NE*NES", "******"};
}

// A form of a word the maker wrote is never placed, whichever slot the search fills first.
void TestGrille::makersFormKeepsEveryOtherFormOut() {
    QFETCH(QStringList, rangees);
    QFETCH(QStringList, autres);
    QFETCH(QStringList, attendu);
    std::vector<std::string> Mots{"NE", "NES"};
    for (const QString& A : autres) Mots.push_back(A.toStdString());
    TLexique Lexique = LexiqueDe(Mots);
    Note(Lexique, Mots, {{"NE", 90}, {"NES", 90}}, {{"NES", "NE"}});
    const TRemplissage R = RemplitGrille(G(rangees), ConstruitIndexMots(Lexique, TChoixDico::Tous), {});
    QCOMPARE(R.Issue == TIssueRemplissage::Rempli, !attendu.isEmpty());
    if (!attendu.isEmpty()) QCOMPARE(Q(R.Grille.Rangees()), attendu);
}

void TestGrille::fillNamesWhatBlocksBeforeAnyMinimum_data() {
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<QStringList>("communs");
    QTest::addColumn<QStringList>("propres");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QStringList>("fautives");
    QTest::addColumn<QStringList>("lemmes");  // FORM=LEMMA
    // NE forbids NES, the only other three-letter word; ON would do in its place.
    QTest::addRow("the maker's word") << QStringList{"NE*---", "******"} << QStringList{"NE", "NES", "ON"}
                                      << QStringList{}
                                      << QStringList{"Ligne 1, colonnes 1 à 2 : le mot NE empêche le remplissage",
                                                     "Aucun remplissage possible avec ces listes de mots."}
                                      << QStringList{"Ligne 1, colonnes 1 à 2"} << QStringList{"NES=NE"};
    // Four entries, one of them proper: 10 % of four is none.
    QTest::addRow("the share of proper nouns")
        << QStringList{"CHAT", "O**-", "S**-"} << QStringList{"CHAT", "COS"} << QStringList{"TAS"}
        << QStringList{"La part de noms propres, au plus 10 %, empêche le remplissage.",
                       "Aucun remplissage possible avec ces listes de mots."}
        << QStringList{} << QStringList{};
    // Both rows need AS, the only word starting with A, and a word goes in once: either row's
    // letters block.
    QTest::addRow("the maker's letters")
        << QStringList{"A-", "**", "A-"} << QStringList{"AS", "OS"} << QStringList{}
        << QStringList{"Ligne 1, colonnes 1 à 2 : les lettres A- empêchent le remplissage",
                       "Ligne 3, colonnes 1 à 2 : les lettres A- empêchent le remplissage",
                       "Aucun remplissage possible avec ces listes de mots."}
        << QStringList{"Ligne 1, colonnes 1 à 2", "Ligne 3, colonnes 1 à 2"} << QStringList{};
    // No letter of the maker: nothing to name but the lists (the only fill holds NE and ON).
    QTest::addRow("nothing to name") << QStringList{"--", "--"} << QStringList{"OR", "NE", "ON", "RE"} << QStringList{}
                                     << QStringList{"Aucun remplissage possible avec ces listes de mots."}
                                     << QStringList{} << QStringList{"NE=ON"};
}

// A fill that cannot exist says first what makes it so, then what the minimum note does.
void TestGrille::fillNamesWhatBlocksBeforeAnyMinimum() {
    QFETCH(QStringList, rangees);
    QFETCH(QStringList, communs);
    QFETCH(QStringList, propres);
    std::vector<std::string> C;
    std::vector<std::string> P;
    for (const QString& M : communs) C.push_back(M.toStdString());
    for (const QString& M : propres) P.push_back(M.toStdString());
    QFETCH(QStringList, lemmes);
    std::map<std::string, std::string> Lemmes;
    for (const QString& L : lemmes) Lemmes[L.section('=', 0, 0).toStdString()] = L.section('=', 1).toStdString();
    TLexique Lexique = LexiqueDe(C, P);
    Note(Lexique, C, {}, Lemmes);
    const TRemplissage R = RemplitGrille(G(rangees), ConstruitIndexMots(Lexique, TChoixDico::Tous), {});
    QCOMPARE(R.Issue, TIssueRemplissage::Impossible);
    QTEST(Q(R.Lignes), "lignes");
    QTEST(Noms(R.Fautives), "fautives");
    std::vector<std::string> DesBlocages;
    for (const TBlocage& B : R.Blocages) DesBlocages.push_back(LigneBlocage(B));
    QCOMPARE(Q(DesBlocages), Q(R.Lignes).mid(0, static_cast<int>(R.Blocages.size())));
}

void TestGrille::fillPlacesAtMostTheShareOfProperNouns_data() {
    QTest::addColumn<int>("propresMax");
    QTest::addColumn<int>("choix");
    QTest::addColumn<int>("attendus");  // proper nouns placed among the ten entries
    QTest::addRow("none") << 0 << 2 << 0;
    QTest::addRow("the default 10 percent") << PropresMaxDefaut << 2 << 1;
    QTest::addRow("35 percent rounds down") << 35 << 2 << 3;
    QTest::addRow("no cap") << 100 << 2 << 10;
    QTest::addRow("common nouns only") << 100 << 0 << 0;
}

// Ten two-letter entries without crossings; the proper nouns are the better noted, so the fill
// places as many as the share allows, and no more.
void TestGrille::fillPlacesAtMostTheShareOfProperNouns() {
    QFETCH(int, propresMax);
    QFETCH(int, choix);
    QFETCH(int, attendus);
    std::vector<std::string> Communs;
    std::vector<std::string> Propres;
    for (char L = 'B'; L <= 'M'; ++L) Communs.push_back(std::string{'A', L});
    for (char L = 'B'; L <= 'M'; ++L) Propres.push_back(std::string{L, 'O'});
    TLexique Lexique = LexiqueDe(Communs, Propres);
    for (std::size_t I = 0; I < Propres.size(); ++I) Lexique.NotesTable(2)[Communs.size() + I] = 90;
    QStringList Rangees;
    for (int I = 0; I < 5; ++I)
        Rangees << "--*--"
                << "*****";
    Rangees.removeLast();
    TOptionsRemplissage Options;
    Options.PropresMax = propresMax;
    const TRemplissage R =
        RemplitGrille(G(Rangees), ConstruitIndexMots(Lexique, static_cast<TChoixDico>(choix)), Options);
    QCOMPARE(R.Issue, TIssueRemplissage::Rempli);
    int Places = 0;
    for (const TFente& F : R.Grille.Fentes())
        Places += std::find(Propres.begin(), Propres.end(), R.Grille.MotFente(F)) != Propres.end() ? 1 : 0;
    QCOMPARE(Places, attendus);
}

void TestGrille::regionRefillKeepsEveryOtherLetter_data() {
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<QStringList>("region");  // '#' for a square of the region
    QTest::addColumn<bool>("autre");          // whether the grid leaves the region another fill
    QTest::addColumn<bool>("troisieme");      // whether it leaves a third, unlike the first two
    const QStringList Grille{"-----", "--*--", "-----", "-*---"};
    QTest::addRow("a corner") << Grille << QStringList{"##...", "##...", ".....", "....."} << true << true;
    QTest::addRow("row 3") << Grille << QStringList{".....", ".....", "#####", "....."} << true << true;
    // Its two crossings rarely leave it another letter: only what stays is checked.
    QTest::addRow("one square") << Grille << QStringList{".....", ".....", "..#..", "....."} << false << false;
    QTest::addRow("the whole grid") << Grille << QStringList{"#####", "#####", "#####", "#####"} << true << true;
    QTest::addRow("a square grid's middle")
        << QStringList{"----", "-*--", "----", "--*-"} << QStringList{"....", "..#.", ".##.", "...."} << true << true;
}

// A filled grid, a region refilled three times, each after the last: every letter outside the
// region stays, every entry is listed once with one form of each lemma, each refill differs
// from the one before in at least half the entries through the region, and the third is not the
// first again.
void TestGrille::regionRefillKeepsEveryOtherLetter() {
    QFETCH(QStringList, rangees);
    QFETCH(QStringList, region);
    QFETCH(bool, autre);
    QFETCH(bool, troisieme);
    const std::vector<std::string> Mots = MotsAeirst();
    const std::map<std::string, std::string> Lemmes = LemmesAeirst();
    const std::set<std::string> Listes(Mots.begin(), Mots.end());
    const TIndexMots Index = IndexAeirst();
    TOptionsRemplissage Options;
    Options.NoteMin = 1;
    Options.PropresMax = 100;
    const TRemplissage Rempli = RemplitGrille(G(rangees), Index, Options);
    QCOMPARE(Rempli.Issue, TIssueRemplissage::Rempli);
    std::vector<char> Region;
    TGrille Hors = Rempli.Grille;  // the letters that must stay
    for (int I = 1; I <= Hors.Lignes(); ++I)
        for (int J = 1; J <= Hors.Colonnes(); ++J) {
            const bool Dedans = region[I - 1][J - 1] == '#';
            Region.push_back(Dedans ? 1 : 0);
            if (Dedans) Hors.FixeLettre(I, J, 0);
        }
    std::vector<TFente> Traversees;
    for (const TFente& F : Hors.Fentes())
        for (int K = 0; K < F.Long; ++K)
            if (Region[static_cast<std::size_t>((F.LigCase(K) - 1) * Hors.Colonnes() + F.ColCase(K) - 1)] != 0) {
                Traversees.push_back(F);
                break;
            }
    TGrille Avant = Rempli.Grille;
    std::optional<TGrille> Premier;  // the first refill, which the third must not give again
    for (std::uint32_t Tour = 1; Tour <= 3; ++Tour) {
        Options.Graine = Tour;
        Options.AEviter = Avant;
        if (Tour == 3) Options.AEviterAussi = Premier;
        const TRemplissage R = RemplitRegion(Avant, Region, Index, Options);
        QCOMPARE(R.Issue, TIssueRemplissage::Rempli);
        QCOMPARE(Faute(Hors, R.Grille, Listes), QString());
        std::set<std::string> LemmesVus;
        for (const TFente& F : R.Grille.Fentes())
            QVERIFY2(LemmesVus.insert(Lemmes.at(R.Grille.MotFente(F))).second, R.Grille.MotFente(F).c_str());
        std::size_t Autres = 0;
        for (const TFente& F : Traversees) Autres += R.Grille.MotFente(F) != Avant.MotFente(F) ? 1 : 0;
        if (autre) QVERIFY2(Autres * 2 >= Traversees.size(), qPrintable(Q(R.Grille.Rangees()).join('/')));
        if (Tour == 3 && troisieme) QVERIFY2(!(R.Grille == *Premier), qPrintable(Q(R.Grille.Rangees()).join('/')));
        if (Tour == 1) Premier = R.Grille;
        Avant = R.Grille;
    }
}

void TestGrille::anotherFillDiffersInHalfItsEntries_data() {
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<bool>("libre");  // whether the grid leaves room for another fill
    QTest::addRow("4 x 5") << QStringList{"-----", "--*--", "-----", "-*---"} << true;
    QTest::addRow("4 x 4") << QStringList{"----", "-*--", "----", "--*-"} << true;
    QTest::addRow("5 x 5 open") << QStringList{"-----", "-*-*-", "-----", "-*-*-", "-----"} << true;
    // AIRES across the top and one letter per column: the maker left nearly nothing to choose.
    QTest::addRow("one fill only") << QStringList{"AIRES", "*****"} << false;
}

// After a fill, another with the first to avoid: at least half of the entries the fill chose
// differ, when the grid allows; otherwise it still fills.
void TestGrille::anotherFillDiffersInHalfItsEntries() {
    QFETCH(QStringList, rangees);
    QFETCH(bool, libre);
    const TIndexMots Index = IndexAeirst();
    const TGrille Grille = G(rangees);
    TOptionsRemplissage Options;
    Options.NoteMin = 1;
    const TRemplissage Premier = RemplitGrille(Grille, Index, Options);
    QCOMPARE(Premier.Issue, TIssueRemplissage::Rempli);
    Options.AEviter = Premier.Grille;
    const TRemplissage Second = RemplitGrille(Grille, Index, Options);
    QCOMPARE(Second.Issue, TIssueRemplissage::Rempli);
    std::size_t Libres = 0;
    std::size_t Autres = 0;
    for (const TFente& F : Grille.Fentes()) {
        if (Grille.MotFente(F).find('-') == std::string::npos) continue;
        ++Libres;
        Autres += Second.Grille.MotFente(F) != Premier.Grille.MotFente(F) ? 1 : 0;
    }
    if (libre)
        QVERIFY2(Autres * 2 >= Libres, qPrintable(Q(Second.Grille.Rangees()).join('/')));
    else
        QCOMPARE(Q(Second.Grille.Rangees()), Q(Premier.Grille.Rangees()));
}

QTEST_GUILESS_MAIN(TestGrille)
#include "tst_grille.moc"
