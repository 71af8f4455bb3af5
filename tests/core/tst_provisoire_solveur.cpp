// SPDX-License-Identifier: MPL-2.0
// PROVISOIRE — the bridges of core/provisoire_solveur between the old global grid state and
// word tables and the values; deleted with them at merge.
#include <QtTest>

#include <string>
#include <vector>

#include "common/fixtures.h"
#include "core/provisoire_solveur.h"

using namespace verbarium;

namespace {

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

}  // namespace

class TestProvisoireSolveur : public QObject {
    Q_OBJECT

private slots:
    void currentGridStateAsValue();
    void fillWrittenBackIntoGridState_data();
    void fillWrittenBackIntoGridState();
    void lexiconCopiesTheTables();
};

void TestProvisoireSolveur::currentGridStateAsValue() {
    // Cells that are not one capital letter read as empty, as the saved crossword writes them.
    PoseGrille({"Ab*", "é-C"});
    QCOMPARE(Q(GrilleCourante().Rangees()), (QStringList{"A-*", "--C"}));
    QCOMPARE(QString::fromStdString(GrilleCourante().Texte()), QString("A-*\r\n--C"));
}

void TestProvisoireSolveur::fillWrittenBackIntoGridState_data() {
    QTest::addColumn<QStringList>("valeur");
    QTest::addColumn<bool>("acceptee");
    QTest::addColumn<QStringList>("ensuite");
    QTest::addRow("letters in, letters out") << QStringList{"SET", "-*A"} << true << QStringList{"SET", "-*A"};
    QTest::addRow("empty squares empty cells") << QStringList{"---", "-*-"} << true << QStringList{"---", "-*-"};
    QTest::addRow("other black squares") << QStringList{"SE*", "-*A"} << false << QStringList{"S#-", "-*-"};
    QTest::addRow("other size") << QStringList{"SET", "-*A", "---"} << false << QStringList{"S#-", "-*-"};
}

void TestProvisoireSolveur::fillWrittenBackIntoGridState() {
    QFETCH(QStringList, valeur);
    QFETCH(bool, acceptee);
    PoseGrille({"Sé-", "-*-"});
    QCOMPARE(AppliqueGrille(G(valeur)), acceptee);
    QTEST(Rangees(), "ensuite");
}

void TestProvisoireSolveur::lexiconCopiesTheTables() {
    Remplit({"CHAT", "OS"}, {"HA", "CHAT"});
    const TLexique Lexique = LexiqueDesTables();
    const TVueDico Quatre = Lexique.Table(4);
    QCOMPARE(Quatre.NbreCommuns, 1);
    QCOMPARE(Quatre.NbreTotal, 2);
    QCOMPARE(QString::fromStdString(std::string(Quatre.Mot(2))), QString("CHAT"));
    QCOMPARE(Lexique.Table(2).NbreTotal, 2);
    // The old choice numbers reach the same index as the lexicon's.
    QCOMPARE(IndexMots(1)->Listes[2].NbMots, 1);
    QCOMPARE(IndexMots(2)->Listes[4].NbMots, 1);
}

QTEST_GUILESS_MAIN(TestProvisoireSolveur)
#include "tst_provisoire_solveur.moc"
