// SPDX-License-Identifier: MPL-2.0
// The output channels and the dictionary query over a small fixture dictionary.
#include <QtTest>

#include <cstring>
#include <string>
#include <vector>

#include "core/bd.h"
#include "core/canaux.h"
#include "core/declarations.h"
#include "dico/dicofichier.h"
#include "common/fixtures.h"

using namespace verbarium;

namespace {

QStringList Lignes(int Canal) {
    QStringList R;
    for (const std::string& L : LignesCanal(Canal)) R << QString::fromStdString(L);
    return R;
}

TContrainte Contrainte(const char* Filtre) { return StrMotToContrainte(TStrMot(Filtre)); }

}  // namespace

class TestRequete : public QObject {
    Q_OBJECT

private slots:
    void init();

    void channelLinesAndIndent();
    void fermeWritesMaximumLineWhenReached_data();
    void fermeWritesMaximumLineWhenReached();
    void ouvreEmptiesOnlyItsOwnChannel();
    void unknownChannelCountsButShowsNothing();

    void bdquestScansChosenPart_data();
    void bdquestScansChosenPart();
    void bdquestStopsAtMaximumAcrossCalls();
    void bdquestWritesNothingWhenAlreadyAtMaximum();
    void bdquestIgnoresLengthsOutsideTables_data();
    void bdquestIgnoresLengthsOutsideTables();
    void bdquestSkipsWordsTheStockCannotSpell();
    void bdquestReadsFullTable();
};

void TestRequete::init() {
    Remplit({"CHAT", "CHOU", "RAT", "CHAS", "ZOO"}, {"CHAM", "RAS", "CHAT"});
    DicoItemIndex = 2;
    InitStock(TStrMot("*"));
    NbreMaxMotsTrouves = 1000;
    Ouvre(CanalMemoResultat);
    Ouvre(CanalMemoMotsCroisesSortie);
}

void TestRequete::channelLinesAndIndent() {
    Ouvre(CanalMemoResultat);
    Ecris(CanalMemoResultat, TMot{TStrMot("CHAT"), true});
    Ecris(CanalMemoResultat, TMot{TStrMot("ANTICONSTITUTIONNELLEMENT"), false});
    Ferme(CanalMemoResultat);
    QCOMPARE(Lignes(CanalMemoResultat), (QStringList{"CHAT", "    ANTICONSTITUTIONNELLEMENT", "--- 2 mot(s) trouvé(s) ---"}));
    QCOMPARE(LignesCanal(CanalMemoResultat)[1].size(), std::size_t{29});
}

void TestRequete::fermeWritesMaximumLineWhenReached_data() {
    QTest::addColumn<int>("ecrits");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QStringList>("lignes");
    const QString Atteint = "--- Le nombre maximal étant atteint, la recherche a été interrompue ---";
    QTest::addRow("below") << 1 << 2 << QStringList{"CHAT", "--- 1 mot(s) trouvé(s) ---"};
    QTest::addRow("exactly reached") << 2 << 2 << QStringList{"CHAT", "CHAT", "--- 2 mot(s) trouvé(s) ---", Atteint};
    QTest::addRow("none, maximum 0") << 0 << 0 << QStringList{"--- 0 mot(s) trouvé(s) ---", Atteint};
    QTest::addRow("none, negative maximum") << 0 << -4 << QStringList{"--- 0 mot(s) trouvé(s) ---", Atteint};
    QTest::addRow("none, maximum 1") << 0 << 1 << QStringList{"--- 0 mot(s) trouvé(s) ---"};
}

void TestRequete::fermeWritesMaximumLineWhenReached() {
    QFETCH(int, ecrits);
    QFETCH(int, maximum);
    QFETCH(QStringList, lignes);
    NbreMaxMotsTrouves = maximum;
    Ouvre(CanalMemoMotsCroisesSortie);
    for (int I = 0; I < ecrits; ++I) Ecris(CanalMemoMotsCroisesSortie, TMot{TStrMot("CHAT"), true});
    Ferme(CanalMemoMotsCroisesSortie);
    QCOMPARE(Lignes(CanalMemoMotsCroisesSortie), lignes);
}

void TestRequete::ouvreEmptiesOnlyItsOwnChannel() {
    AjouteLigne(CanalMemoResultat, "titre");
    Ecris(CanalMemoMotsCroisesSortie, TMot{TStrMot("RAT"), true});
    Ferme(CanalMemoMotsCroisesSortie);
    Ecris(CanalMemoMotsCroisesSortie, TMot{TStrMot("RAS"), false});
    Ferme(CanalMemoMotsCroisesSortie);  // a second close counts again, with the new total
    QCOMPARE(Lignes(CanalMemoMotsCroisesSortie),
             (QStringList{"RAT", "--- 1 mot(s) trouvé(s) ---", "    RAS", "--- 2 mot(s) trouvé(s) ---"}));
    Ouvre(CanalMemoMotsCroisesSortie);
    QCOMPARE(int(CompteurSorties), 0);
    QVERIFY(LignesCanal(CanalMemoMotsCroisesSortie).empty());
    QCOMPARE(Lignes(CanalMemoResultat), QStringList{"titre"});
}

void TestRequete::unknownChannelCountsButShowsNothing() {
    for (const int Canal : {0, 3, -1}) {
        Ecris(Canal, TMot{TStrMot("CHAT"), true});
        AjouteLigne(Canal, "rien");
        Ferme(Canal);
        QVERIFY(LignesCanal(Canal).empty());
    }
    QCOMPARE(int(CompteurSorties), 3);
    QVERIFY(LignesCanal(CanalMemoResultat).empty());
    QVERIFY(LignesCanal(CanalMemoMotsCroisesSortie).empty());
}

void TestRequete::bdquestScansChosenPart_data() {
    QTest::addColumn<int>("choix");
    QTest::addColumn<QByteArray>("filtre");
    QTest::addColumn<QStringList>("lignes");
    QTest::addRow("common nouns") << 0 << QByteArray("CHA?") << QStringList{"CHAT", "CHAS"};
    QTest::addRow("proper nouns") << 1 << QByteArray("CHA?") << QStringList{"    CHAM", "    CHAT"};
    QTest::addRow("both, commons first") << 2 << QByteArray("CHA?") << QStringList{"CHAT", "CHAS", "    CHAM", "    CHAT"};
    QTest::addRow("proper nouns of a length without any") << 1 << QByteArray("??????") << QStringList{};
    QTest::addRow("choice -1 scans nothing") << -1 << QByteArray("????") << QStringList{};
    QTest::addRow("choice 3 scans nothing") << 3 << QByteArray("????") << QStringList{};
    QTest::addRow("every letter allowed") << 2 << QByteArray("???") << QStringList{"RAT", "ZOO", "    RAS"};
}

void TestRequete::bdquestScansChosenPart() {
    QFETCH(int, choix);
    QFETCH(QByteArray, filtre);
    QFETCH(QStringList, lignes);
    DicoItemIndex = choix;
    BDQuest(Contrainte(filtre.constData()), CanalMemoResultat);
    QCOMPARE(Lignes(CanalMemoResultat), lignes);
    QCOMPARE(int(CompteurSorties), lignes.size());
}

void TestRequete::bdquestStopsAtMaximumAcrossCalls() {
    NbreMaxMotsTrouves = 3;
    BDQuest(Contrainte("????"), CanalMemoResultat);  // five 4-letter words match
    BDQuest(Contrainte("???"), CanalMemoResultat);
    QCOMPARE(Lignes(CanalMemoResultat), (QStringList{"CHAT", "CHOU", "CHAS"}));
    QCOMPARE(int(CompteurSorties), 3);
}

void TestRequete::bdquestWritesNothingWhenAlreadyAtMaximum() {
    NbreMaxMotsTrouves = 1;
    Ecris(CanalMemoResultat, TMot{TStrMot("X"), true});
    BDQuest(Contrainte("???"), CanalMemoResultat);
    QCOMPARE(Lignes(CanalMemoResultat), QStringList{"X"});
    NbreMaxMotsTrouves = -1;
    Ouvre(CanalMemoResultat);
    BDQuest(Contrainte("???"), CanalMemoResultat);
    QVERIFY(LignesCanal(CanalMemoResultat).empty());
}

void TestRequete::bdquestIgnoresLengthsOutsideTables_data() {
    QTest::addColumn<int>("longueur");
    QTest::addRow("0") << 0;
    QTest::addRow("26") << 26;
    QTest::addRow("255") << 255;
}

void TestRequete::bdquestIgnoresLengthsOutsideTables() {
    QFETCH(int, longueur);
    TContrainte C;
    C.Nb = static_cast<std::uint8_t>(longueur);
    for (auto& E : C.El) E = TEnsLettres::Alphabet();
    BDQuest(C, CanalMemoResultat);
    QVERIFY(LignesCanal(CanalMemoResultat).empty());
    QCOMPARE(int(CompteurSorties), 0);
}

void TestRequete::bdquestSkipsWordsTheStockCannotSpell() {
    InitStock(TStrMot("TACH"));
    NbreMaxMotsTrouves = 2;
    // CHAT is spelled, CHOU and CHAS are not and must not use up the maximum.
    BDQuest(Contrainte("????"), CanalMemoResultat);
    QCOMPARE(Lignes(CanalMemoResultat), (QStringList{"CHAT", "    CHAT"}));
}

void TestRequete::bdquestReadsFullTable() {
    // The 25-letter table at capacity: its last entry is found.
    std::vector<std::string> Mots(static_cast<std::size_t>(Taille[25]), std::string(25, 'A'));
    Mots.back() = std::string(24, 'A') + "Z";
    Remplit(Mots, {});
    BDQuest(Contrainte("????????????????????????Z"), CanalMemoResultat);
    QCOMPARE(Lignes(CanalMemoResultat), QStringList{QString(24, 'A') + "Z"});
}

QTEST_GUILESS_MAIN(TestRequete)
#include "tst_requete.moc"
