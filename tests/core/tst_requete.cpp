// SPDX-License-Identifier: MPL-2.0
// The dictionary query over a small fixture lexicon, and the lines found words are shown as.
#include <QtTest>

#include <string>
#include <vector>

#include "common/fixtures.h"
#include "core/bd.h"
#include "core/declarations.h"
#include "core/formatage.h"
#include "dico/lexique.h"

using namespace verbarium;

namespace {

QStringList Lignes(const std::vector<TMot>& Mots) {
    QStringList R;
    for (const TMot& M : Mots) R << QString::fromStdString(LigneMot(M));
    return R;
}

TContrainte Contrainte(const char* Filtre) { return StrMotToContrainte(TStrMot(Filtre)); }

const TStock Tout = InitStock(TStrMot("*"));

}  // namespace

class TestRequete : public QObject {
    Q_OBJECT

    TLexique Lexique;

private slots:
    void init();

    void ligneMotIndentsProperNouns();
    void ajouteLignesFinWritesMaximumLineWhenReached_data();
    void ajouteLignesFinWritesMaximumLineWhenReached();
    void choiceIndexesOfTheList_data();
    void choiceIndexesOfTheList();

    void bdquestScansChosenPart_data();
    void bdquestScansChosenPart();
    void bdquestStopsAtMaximumAcrossCalls();
    void bdquestWritesNothingWhenAlreadyAtMaximum();
    void bdquestIgnoresLengthsOutsideTables_data();
    void bdquestIgnoresLengthsOutsideTables();
    void bdquestSkipsWordsTheStockCannotSpell();
    void bdquestReadsFullTable();
};

void TestRequete::init() { Lexique = LexiqueDe({"CHAT", "CHOU", "RAT", "CHAS", "ZOO"}, {"CHAM", "RAS", "CHAT"}); }

void TestRequete::ligneMotIndentsProperNouns() {
    QCOMPARE(LigneMot(TMot{TStrMot("CHAT"), true}), std::string("CHAT"));
    const std::string Propre = LigneMot(TMot{TStrMot("ANTICONSTITUTIONNELLEMENT"), false});
    QCOMPARE(Propre, std::string("    ANTICONSTITUTIONNELLEMENT"));
    QCOMPARE(Propre.size(), std::size_t{29});
}

void TestRequete::ajouteLignesFinWritesMaximumLineWhenReached_data() {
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

// The lines already there stay as they are; the count and maximum lines follow them.
void TestRequete::ajouteLignesFinWritesMaximumLineWhenReached() {
    QFETCH(int, ecrits);
    QFETCH(int, maximum);
    QFETCH(QStringList, lignes);
    TEcritureLignes Ecriture(true);
    for (int I = 0; I < ecrits; ++I) Ecriture.Mot("CHAT", "CHAT");
    AjouteLignesFin(Ecriture, ecrits, maximum);
    const TLignesResultat L = Ecriture.Fin();
    QStringList R;
    for (const std::string& Ligne : L.Lignes) R << QString::fromStdString(Ligne);
    QCOMPARE(R, lignes);
    // The count and maximum lines show no word.
    QStringList Mots;
    for (const std::string& Mot : L.Mots) Mots << QString::fromStdString(Mot);
    QStringList Attendus;
    for (const QString& Ligne : lignes) Attendus << (Ligne == "CHAT" ? Ligne : QString());
    QCOMPARE(Mots, Attendus);
}

void TestRequete::choiceIndexesOfTheList_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("choix");  // -1: nothing, a list not filled yet
    QTest::addRow("common nouns") << 0 << int(TChoixDico::Communs);
    QTest::addRow("proper nouns") << 1 << int(TChoixDico::Propres);
    QTest::addRow("both") << 2 << int(TChoixDico::Tous);
    QTest::addRow("no item yet") << -1 << -1;
    QTest::addRow("past the items") << 3 << -1;
}

void TestRequete::choiceIndexesOfTheList() {
    QFETCH(int, index);
    QFETCH(int, choix);
    const std::optional<TChoixDico> C = ChoixDicoDeIndex(index);
    QCOMPARE(C.has_value() ? int(*C) : -1, choix);
}

void TestRequete::bdquestScansChosenPart_data() {
    QTest::addColumn<int>("choix");
    QTest::addColumn<QByteArray>("filtre");
    QTest::addColumn<QStringList>("lignes");
    QTest::addRow("common nouns") << 0 << QByteArray("CHA?") << QStringList{"CHAT", "CHAS"};
    QTest::addRow("proper nouns") << 1 << QByteArray("CHA?") << QStringList{"    CHAM", "    CHAT"};
    QTest::addRow("both, commons first") << 2 << QByteArray("CHA?")
                                         << QStringList{"CHAT", "CHAS", "    CHAM", "    CHAT"};
    QTest::addRow("proper nouns of a length without any") << 1 << QByteArray("??????") << QStringList{};
    QTest::addRow("every letter allowed") << 2 << QByteArray("???") << QStringList{"RAT", "ZOO", "    RAS"};
}

void TestRequete::bdquestScansChosenPart() {
    QFETCH(int, choix);
    QFETCH(QByteArray, filtre);
    QFETCH(QStringList, lignes);
    std::vector<TMot> Mots;
    BDQuest(Lexique, static_cast<TChoixDico>(choix), Contrainte(filtre.constData()), Tout, 1000, Mots);
    QCOMPARE(Lignes(Mots), lignes);
}

void TestRequete::bdquestStopsAtMaximumAcrossCalls() {
    std::vector<TMot> Mots;
    BDQuest(Lexique, TChoixDico::Tous, Contrainte("????"), Tout, 3, Mots);  // five 4-letter words match
    BDQuest(Lexique, TChoixDico::Tous, Contrainte("???"), Tout, 3, Mots);
    QCOMPARE(Lignes(Mots), (QStringList{"CHAT", "CHOU", "CHAS"}));
}

void TestRequete::bdquestWritesNothingWhenAlreadyAtMaximum() {
    std::vector<TMot> Mots{TMot{TStrMot("X"), true}};
    BDQuest(Lexique, TChoixDico::Tous, Contrainte("???"), Tout, 1, Mots);
    QCOMPARE(Lignes(Mots), QStringList{"X"});
    Mots.clear();
    BDQuest(Lexique, TChoixDico::Tous, Contrainte("???"), Tout, -1, Mots);
    QVERIFY(Mots.empty());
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
    std::vector<TMot> Mots;
    BDQuest(Lexique, TChoixDico::Tous, C, Tout, 1000, Mots);
    QVERIFY(Mots.empty());
}

void TestRequete::bdquestSkipsWordsTheStockCannotSpell() {
    // CHAT is spelled, CHOU and CHAS are not and must not use up the maximum.
    std::vector<TMot> Mots;
    BDQuest(Lexique, TChoixDico::Tous, Contrainte("????"), InitStock(TStrMot("TACH")), 2, Mots);
    QCOMPARE(Lignes(Mots), (QStringList{"CHAT", "    CHAT"}));
}

void TestRequete::bdquestReadsFullTable() {
    // The 25-letter table at capacity: its last entry is found.
    std::vector<std::string> Pleine(static_cast<std::size_t>(Taille[25]), std::string(25, 'A'));
    Pleine.back() = std::string(24, 'A') + "Z";
    const TLexique Plein = LexiqueDe(Pleine, {});
    QCOMPARE(Plein.Table(25).NbreCommuns, Taille[25]);
    std::vector<TMot> Mots;
    BDQuest(Plein, TChoixDico::Tous, Contrainte("????????????????????????Z"), Tout, 1000, Mots);
    QCOMPARE(Lignes(Mots), QStringList{QString(24, 'A') + "Z"});
}

QTEST_GUILESS_MAIN(TestRequete)
#include "tst_requete.moc"
