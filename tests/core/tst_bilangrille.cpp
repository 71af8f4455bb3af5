// SPDX-License-Identifier: MPL-2.0
// A grid's statistics: the figures of known grids, and the lines they are written in.
#include <QtTest>

#include <string>
#include <vector>

#include "common/fixtures.h"
#include "common/grilles.h"
#include "core/bilangrille.h"
#include "core/indexmots.h"

using namespace verbarium;

namespace {

QStringList Q(const std::vector<std::string>& Lignes) {
    QStringList R;
    for (const std::string& L : Lignes) R << QString::fromStdString(L);
    return R;
}

// "2:13 13:2": how many words of each length, shortest first.
QString ParLongueur(const TBilanGrille& B) {
    QStringList R;
    for (std::size_t N = 0; N < B.ParLongueur.size(); ++N)
        if (B.ParLongueur[N] != 0) R << QStringLiteral("%1:%2").arg(N).arg(B.ParLongueur[N]);
    return R.join(' ');
}

// CHAT noted 70, CHATS 60 and a form of CHAT, HA a proper noun noted 50 (the lists' default).
TIndexMots Index() {
    TLexique Lexique = LexiqueDe({"CHAT", "CHATS"}, {"HA"});
    Lexique.NotesTable(4)[0] = 70;
    Lexique.NotesTable(5)[0] = 60;
    Lexique.LemmesTable(5)[0] = Lexique.AjouteLemme("CHAT");
    return ConstruitIndexMots(Lexique, TChoixDico::Tous);
}

}  // namespace

class TestBilanGrille : public QObject {
    Q_OBJECT

private slots:
    void figuresOfKnownGrids_data();
    void figuresOfKnownGrids();
    void linesOfAGrid_data();
    void linesOfAGrid();
};

void TestBilanGrille::figuresOfKnownGrids_data() {
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<int>("noires");
    QTest::addColumn<double>("partNoires");
    QTest::addColumn<QString>("parLongueur");
    QTest::addColumn<int>("mots");
    QTest::addColumn<double>("longueurMoyenne");
    QTest::addColumn<int>("pleins");
    QTest::addColumn<int>("notes");  // full words the lists hold
    QTest::addColumn<QString>("absentes");
    const QString Toutes = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The middle row's two squares are alone: no word.
    QTest::addRow("ring") << QStringList{"---", "-*-", "---"} << 1 << 100.0 / 9 << "3:4" << 4 << 3.0 << 0 << 0
                          << Toutes;
    QTest::addRow("full words, one unlisted") << QStringList{"CHAT*", "*A***", "*X***"} << 9 << 60.0 << "3:1 4:1" << 2
                                              << 3.5 << 2 << 1 << "BDEFGIJKLMNOPQRSUVWYZ";
    QTest::addRow("no word at all") << QStringList{"-*", "*-"} << 2 << 50.0 << "" << 0 << 0.0 << 0 << 0 << Toutes;
    QTest::addRow("every letter once") << QStringList{"ABCDEFGHIJKLM", "NOPQRSTUVWXYZ"} << 0 << 0.0 << "2:13 13:2" << 15
                                       << 52.0 / 15 << 15 << 0 << "";
    QTest::addRow("letters in lone squares count")
        << QStringList{"Q*--", "****"} << 5 << 62.5 << "2:1" << 1 << 2.0 << 0 << 0 << "ABCDEFGHIJKLMNOPRSTUVWXYZ";
}

void TestBilanGrille::figuresOfKnownGrids() {
    QFETCH(QStringList, rangees);
    const TGrille Grille = GrilleDe(rangees);
    const TBilanGrille B = BilanGrille(Grille, Index());
    QCOMPARE(B.NbCases(), Grille.Lignes() * Grille.Colonnes());
    QTEST(B.NbNoires, "noires");
    QFETCH(double, partNoires);
    QVERIFY(qAbs(B.PartNoires() - partNoires) < 1e-9);
    QTEST(ParLongueur(B), "parLongueur");
    QTEST(B.NbMots, "mots");
    QFETCH(double, longueurMoyenne);
    QVERIFY(qAbs(B.LongueurMoyenne() - longueurMoyenne) < 1e-9);
    QTEST(B.NbPleins, "pleins");
    QTEST(B.Notes.NbMots, "notes");
    QTEST(QString::fromStdString(B.LettresAbsentes), "absentes");
}

void TestBilanGrille::linesOfAGrid_data() {
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<QStringList>("lignes");
    QTest::addRow("full words, a repeated lemma")
        << QStringList{"CHAT*", "*A***", "CHATS"}
        << QStringList{"Grille de 3 lignes sur 5 colonnes : 15 cases",
                       "Cases noires : 5 (33,3 %)",
                       "Mots : 3, longueur moyenne 4",
                       "Mots par longueur : 1 de 3 lettres, 1 de 4 lettres, 1 de 5 lettres",
                       "Mots de deux lettres : 0",
                       "Mots complets : 3 sur 3",
                       "Note moyenne des mots : 65",
                       "Mots les plus faibles : CHATS (60), CHAT (70)",
                       "Mots répétés : 1",
                       "Ligne 3, colonnes 1 à 5 : CHATS est une autre forme de CHAT (Ligne 1, colonnes 1 à 4)",
                       "Lettres jamais utilisées : B, D, E, F, G, I, J, K, L, M, N, O, P, Q, R, U, V, W, X, Y, Z"};
    QTest::addRow("empty grid")
        << QStringList{"--", "-*"}
        << QStringList{"Grille de 2 lignes sur 2 colonnes : 4 cases",
                       "Cases noires : 1 (25 %)",
                       "Mots : 2, longueur moyenne 2",
                       "Mots par longueur : 2 de 2 lettres",
                       "Mots de deux lettres : 2",
                       "Mots complets : 0 sur 2",
                       "Note moyenne des mots : aucun mot complet des listes",
                       "Mots répétés : aucun",
                       "Lettres jamais utilisées : A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, "
                       "W, X, Y, Z"};
    QTest::addRow("only black squares")
        << QStringList{"**", "**"}
        << QStringList{"Grille de 2 lignes sur 2 colonnes : 4 cases",
                       "Cases noires : 4 (100 %)",
                       "Mots : aucun",
                       "Mots de deux lettres : 0",
                       "Mots complets : 0 sur 0",
                       "Note moyenne des mots : aucun mot complet des listes",
                       "Mots répétés : aucun",
                       "Lettres jamais utilisées : A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, "
                       "W, X, Y, Z"};
}

void TestBilanGrille::linesOfAGrid() {
    QFETCH(QStringList, rangees);
    QTEST(Q(LignesBilanGrille(BilanGrille(GrilleDe(rangees), Index()))), "lignes");
}

QTEST_GUILESS_MAIN(TestBilanGrille)
#include "tst_bilangrille.moc"
