// SPDX-License-Identifier: MPL-2.0
// Proposals for a slot: the letters a crossing allows, the words that fit the slot and its
// crossings, the second search without them, the memo's lines and the word of each line.
#include <QtTest>

#include <string>
#include <vector>

#include "common/aides.h"
#include "common/fixtures.h"
#include "common/grilles.h"
#include "core/declarations.h"
#include "core/propositions.h"

using namespace verbarium;

namespace {

// The members of a letter set, in byte order.
QString Membres(const TEnsLettres& Ens) {
    QString R;
    for (int C = 0; C < 256; ++C)
        if (Ens.Contient(static_cast<unsigned char>(C))) R += QChar(C);
    return R;
}

QStringList Lignes(const TPropositions& P) {
    QStringList R;
    for (const std::string& L : LignesPropositions(P)) R << QString::fromStdString(L);
    return R;
}

// What the memo line shows as a word to place: letters only once a proper noun's four blanks
// are gone; a heading, a note or a count line holds something else.
std::optional<std::string> MotAffiche(const QString& Ligne) {
    const QString Mot = Ligne.startsWith("    ") ? Ligne.mid(4) : Ligne;
    if (Mot.isEmpty()) return std::nullopt;
    for (const QChar C : Mot)
        if (C < 'A' || C > 'Z') return std::nullopt;
    return Mot.toStdString();
}

const QString Blanche = "Sélectionner une case blanche";
const QString NoteHorizontale =
    "Les propositions supplémentaires ne tiennent pas compte des croisements avec les mots verticaux.";
const QString NoteVerticale =
    "Les propositions supplémentaires ne tiennent pas compte des croisements avec les mots horizontaux, "
    "car l'un de ceux-ci n'est pas dans le dictionnaire du programme.";
const QString Atteint = "--- Le nombre maximal étant atteint, la recherche a été interrompue ---";

QString Trouves(int N) { return QString("--- %1 mot(s) trouvé(s) ---").arg(N); }

// The 26 one-letter words, then N five-letter words AA??? in order.
QStringList Cinquiemes(int N) {
    QStringList Communs;
    for (char L = 'A'; L <= 'Z'; ++L) Communs << QString(QChar(L));
    for (int I = 0; I < N; ++I)
        Communs << QString("AA") + QChar('A' + I / 676) + QChar('A' + I / 26 % 26) + QChar('A' + I % 26);
    return Communs;
}

}  // namespace

class TestPropositions : public QObject {
    Q_OBJECT

private slots:
    void lettersAllowedByCrossingWord_data();
    void lettersAllowedByCrossingWord();
    void proposalsRespectCrossingsAndFallBack_data();
    void proposalsRespectCrossingsAndFallBack();
    void proposalsStopAtFourThousand();
    void secondSearchStopsAtFourThousandToo();
    void noProposalOffAWhiteSquare_data();
    void noProposalOffAWhiteSquare();
};

void TestPropositions::lettersAllowedByCrossingWord_data() {
    QTest::addColumn<int>("choix");
    QTest::addColumn<QString>("croisement");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("lettres");

    QTest::addRow("empty word, first letters") << 2 << "???" << 1 << "BCLPR";
    QTest::addRow("empty word, middle letters") << 2 << "???" << 2 << "AOY";
    QTest::addRow("letter that some word has") << 2 << "?A?" << 2 << "A";
    QTest::addRow("letter that no word has") << 2 << "?X?" << 2 << "";
    QTest::addRow("other letters narrow, both lists") << 2 << "??S" << 1 << "BLP";
    QTest::addRow("other letters narrow, common nouns") << 0 << "??S" << 1 << "BP";
    QTest::addRow("other letters narrow, proper nouns") << 1 << "??S" << 1 << "L";
    QTest::addRow("one square") << 2 << "?" << 1 << "AY";
    QTest::addRow("one square holding a letter no word is") << 2 << "Q" << 1 << "";
    QTest::addRow("proper nouns of a length that has none") << 1 << "?" << 1 << "";
    QTest::addRow("length 0") << 2 << "" << 1 << "";
    QTest::addRow("position past the length") << 2 << "???" << 4 << "";
    QTest::addRow("position 0") << 2 << "???" << 0 << "";
}

void TestPropositions::lettersAllowedByCrossingWord() {
    QFETCH(int, choix);
    QFETCH(QString, croisement);
    QFETCH(int, pos);
    const TLexique Lexique = LexiqueDe({"A", "Y", "CAR", "BAS", "PAS", "RAT", "ROI"}, {"PAU", "LYS"});
    const TContrainte C = StrMotToContrainte(TStrMot(croisement.toStdString()));
    QTEST(Membres(EnsLettresPourContrainte(Lexique, static_cast<TChoixDico>(choix), C, pos)), "lettres");
}

void TestPropositions::proposalsRespectCrossingsAndFallBack_data() {
    QTest::addColumn<QStringList>("communs");
    QTest::addColumn<QStringList>("propres");
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<int>("lig");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<QStringList>("lignes");

    const QString Ligne1De3 = "Propositions de mots de 3 lettre(s) pour la ligne 1";
    const QString Colonne1De3 = "Propositions de mots de 3 lettre(s) pour la colonne 1";
    const QStringList Mots{"A", "OS", "ET", "AOE", "AEO", "BOO", "AXE", "EOE"};

    QTest::addRow("crossings narrow the slot, proper nouns last")
        << Mots << QStringList{"AEE"} << QStringList{"---", "*--"} << 1 << 1 << true << Ligne1De3
        << QStringList{"AOE", "AEO", "    AEE", Trouves(3)};
    QTest::addRow("crossing absent from the dictionary")
        << Mots << QStringList{} << QStringList{"---", "*X-"} << 1 << 1 << true << Ligne1De3
        << QStringList{"Colonne 2, absent du dictionnaire: ?X", "AOE", "AEO", "AXE", Trouves(3)};
    QTest::addRow("absent crossing frees the square's own letter")
        << Mots << QStringList{} << QStringList{"-X-", "*--"} << 1 << 3 << true << Ligne1De3
        << QStringList{"Colonne 2, absent du dictionnaire: X?", "AOE", "AEO", "AXE", Trouves(3)};
    QTest::addRow("fallback, horizontal note")
        << QStringList{"A", "OS", "ET", "BOO", "AXE"} << QStringList{} << QStringList{"---", "*--"} << 1 << 2 << true
        << Ligne1De3 << QStringList{Trouves(0), "BOO", "AXE", Trouves(2), NoteHorizontale};
    QTest::addRow("fallback, vertical note")
        << QStringList{"A", "OS", "ET", "BOO", "AXE"} << QStringList{} << QStringList{"-*", "--", "--"} << 3 << 1
        << false << Colonne1De3 << QStringList{Trouves(0), "BOO", "AXE", Trouves(2), NoteVerticale};
    QTest::addRow("fallback respects the slot's own letters")
        << QStringList{"A", "OS", "ET", "AXE", "BXE"} << QStringList{} << QStringList{"B--", "*--"} << 1 << 1 << true
        << Ligne1De3
        << QStringList{"Colonne 1, absent du dictionnaire: B", Trouves(0), "BXE", Trouves(1), NoteHorizontale};
    QTest::addRow("fallback lists proper nouns indented")
        << QStringList{"A", "OS", "ET"} << QStringList{"BOO"} << QStringList{"---", "*--"} << 1 << 2 << true
        << Ligne1De3 << QStringList{Trouves(0), "    BOO", Trouves(1), NoteHorizontale};
    QTest::addRow("both queries empty, horizontal")
        << QStringList{"A", "OS", "ET", "AXE"} << QStringList{} << QStringList{"Q--", "*--"} << 1 << 2 << true
        << Ligne1De3
        << QStringList{"Colonne 1, absent du dictionnaire: Q", Trouves(0), "Ligne 1, absent du dictionnaire: Q??"};
    QTest::addRow("both queries empty, vertical")
        << QStringList{"A", "OS", "ET", "AXE"} << QStringList{} << QStringList{"Q*", "--", "--"} << 2 << 1 << false
        << Colonne1De3
        << QStringList{"Ligne 1, absent du dictionnaire: Q", Trouves(0), "Colonne 1, absent du dictionnaire: Q??"};
    QTest::addRow("one-square slot") << QStringList{"A", "Y", "OS"} << QStringList{} << QStringList{"-*-", "*--"} << 1
                                     << 1 << true << "Propositions de mots de 1 lettre(s) pour la ligne 1"
                                     << QStringList{"A", "Y", Trouves(2)};
    QTest::addRow("vertical slot is the whole column")
        << QStringList{"OS", "ET"} << QStringList{} << QStringList{"---", "---"} << 2 << 3 << false
        << "Propositions de mots de 2 lettre(s) pour la colonne 3"
        << QStringList{"Ligne 1, absent du dictionnaire: ???", "Ligne 2, absent du dictionnaire: ???", "OS", "ET",
                       Trouves(2)};
    QTest::addRow("crossing position below its first square, horizontal")
        << QStringList{"OS", "ET", "ST"} << QStringList{} << QStringList{"--", "--"} << 2 << 1 << true
        << "Propositions de mots de 2 lettre(s) pour la ligne 2" << QStringList{"ST", Trouves(1)};
    QTest::addRow("crossing position right of its first square, vertical")
        << QStringList{"OS", "ET", "ST"} << QStringList{} << QStringList{"--", "--"} << 1 << 2 << false
        << "Propositions de mots de 2 lettre(s) pour la colonne 2" << QStringList{"ST", Trouves(1)};
    QTest::addRow("one-square crossing and no one-letter word")
        << QStringList{"OS", "ET", "ST"} << QStringList{} << QStringList{"*-", "--"} << 2 << 2 << false
        << "Propositions de mots de 2 lettre(s) pour la colonne 2"
        << QStringList{"Ligne 1, absent du dictionnaire: ?", "OS", "ET", "ST", Trouves(3)};
    QTest::addRow("black current square") << QStringList{"A", "OS"} << QStringList{} << QStringList{"-*", "--"} << 1
                                          << 2 << true << Blanche << QStringList{};
}

void TestPropositions::proposalsRespectCrossingsAndFallBack() {
    QFETCH(QStringList, communs);
    QFETCH(QStringList, propres);
    QFETCH(QStringList, grille);
    QFETCH(int, lig);
    QFETCH(int, col);
    QFETCH(bool, horizontal);
    QFETCH(QStringList, lignes);
    const TGrille Grille = GrilleDe(grille);

    const TPropositions P = Propose(LexiqueDe(Mots(communs), Mots(propres)), Grille, lig, col, horizontal);
    QTEST(QString::fromStdString(P.Orientation), "orientation");
    QCOMPARE(Lignes(P), lignes);
    QCOMPARE(EnTextes(LignesEtMotsPropositions(P).Lignes), lignes);
    QCOMPARE(P.Fente, Grille.FenteEn(lig, col, horizontal));
    QCOMPARE(P.CaseBlanche, P.Fente.Long > 0);

    // The words placed from the memo are the lines that show a word, and nothing else.
    int NbMots = 0;
    for (int I = 0; I < lignes.size(); ++I) {
        const std::optional<std::string> Attendu = MotAffiche(lignes[I]);
        QCOMPARE(MotDeLigne(P, static_cast<std::size_t>(I)), Attendu);
        if (Attendu) {
            ++NbMots;
            QCOMPARE(int(Attendu->size()), P.Fente.Long);
        }
    }
    QCOMPARE(MotDeLigne(P, static_cast<std::size_t>(lignes.size())), std::nullopt);
    QCOMPARE(P.NbMots, NbMots);
    QCOMPARE(int(P.Mots.size()), NbMots);
}

void TestPropositions::proposalsStopAtFourThousand() {
    const QStringList Communs = Cinquiemes(4100);
    const TPropositions P = Propose(LexiqueDe(Mots(Communs)), GrilleDe({"-----", "*****"}), 1, 3, true);

    QCOMPARE(QString::fromStdString(P.Orientation), "Propositions de mots de 5 lettre(s) pour la ligne 1");
    const QStringList L = Lignes(P);
    QCOMPARE(int(L.size()), 4002);
    QCOMPARE(L.first(), QString("AAAAA"));
    QCOMPARE(L[3999], Communs[26 + 3999]);
    QCOMPARE(L.mid(4000), (QStringList{Trouves(4000), Atteint}));
    QCOMPARE(P.NbMots, 4000);
    QVERIFY(!P.SansCroisements);
    QCOMPARE(MotDeLigne(P, 3999), std::optional<std::string>(Communs[26 + 3999].toStdString()));
    QCOMPARE(MotDeLigne(P, 4000), std::nullopt);
}

void TestPropositions::secondSearchStopsAtFourThousandToo() {
    // The crossing of the first square allows Z only, which no five-letter word starts with.
    const QStringList Communs = Cinquiemes(4100) << "ZZ";
    const TPropositions P = Propose(LexiqueDe(Mots(Communs)), GrilleDe({"-----", "Z****"}), 1, 1, true);

    QVERIFY(P.SansCroisements);
    QCOMPARE(P.NbMots, 4000);
    const QStringList L = Lignes(P);
    QCOMPARE(int(L.size()), 4004);
    QCOMPARE(L.first(), Trouves(0));
    QCOMPARE(L[1], QString("AAAAA"));
    QCOMPARE(L.mid(4001), (QStringList{Trouves(4000), Atteint, NoteHorizontale}));
    QCOMPARE(MotDeLigne(P, 0), std::nullopt);
    QCOMPARE(MotDeLigne(P, 1), std::optional<std::string>("AAAAA"));
    QCOMPARE(MotDeLigne(P, 4000), std::optional<std::string>(Communs[26 + 3999].toStdString()));
    QCOMPARE(MotDeLigne(P, 4001), std::nullopt);
}

void TestPropositions::noProposalOffAWhiteSquare_data() {
    QTest::addColumn<int>("lig");
    QTest::addColumn<int>("col");
    QTest::addRow("none") << 0 << 0;
    QTest::addRow("black square") << 1 << 3;
    QTest::addRow("row below the area") << 11 << 1;
    QTest::addRow("column right of the area") << 1 << 11;
    QTest::addRow("negative row") << -1 << 3;
    QTest::addRow("negative column") << 3 << -1;
    QTest::addRow("beyond the largest grid") << 26 << 26;
    QTest::addRow("huge row") << 2147483647 << 1;
}

void TestPropositions::noProposalOffAWhiteSquare() {
    QFETCH(int, lig);
    QFETCH(int, col);
    const TLexique Lexique = LexiqueDe({"A", "OS"});
    const TGrille Grille = GrilleDe({"A-*-------", "--------*-", "----------", "----------", "----------", "----------",
                                     "----------", "----------", "----------", "---------Z"});
    for (const bool Horizontal : {true, false}) {
        const TPropositions P = Propose(Lexique, Grille, lig, col, Horizontal);
        QCOMPARE(QString::fromStdString(P.Orientation), Blanche);
        QVERIFY(!P.CaseBlanche);
        QCOMPARE(P.Fente.Long, 0);
        QCOMPARE(P.NbMots, 0);
        QVERIFY(LignesPropositions(P).empty());
        QCOMPARE(MotDeLigne(P, 0), std::nullopt);
    }
}

QTEST_GUILESS_MAIN(TestPropositions)
#include "tst_propositions.moc"
