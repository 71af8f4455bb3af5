// SPDX-License-Identifier: MPL-2.0
// The statistics table: words per length in each list, with totals.
#include <QtTest>

#include <cstring>
#include <string>

#include "core/statistiques.h"
#include "dico/lexique.h"

using namespace verbarium;

namespace {

// Sets the two counters of the N-letter table; the letters are never read here.
void Compte(TLexique& Lexique, int N, std::int32_t Communs, std::int32_t Total) {
    Lexique.NbreCommuns(N) = Communs;
    Lexique.NbreTotal(N) = Total;
}

QStringList Ligne(const TStatistiques& T, int I) {
    QStringList R;
    for (const std::string& C : T[static_cast<std::size_t>(I)]) R << QString::fromStdString(C);
    return R;
}

}  // namespace

class TestStatistiques : public QObject {
    Q_OBJECT

private slots:
    void labelsAndZerosWithEmptyTables();
    void countsAndTotals_data();
    void countsAndTotals();
};

void TestStatistiques::labelsAndZerosWithEmptyTables() {
    const TStatistiques T = Statistiques(TLexique());
    QCOMPARE(Ligne(T, 0), (QStringList{"", "Noms communs", "Noms propres", "Mots"}));
    QCOMPARE(Ligne(T, 1), (QStringList{"1 lettre", "0", "0", "0"}));
    for (int N = 2; N <= 25; ++N) QCOMPARE(Ligne(T, N), (QStringList{QString("%1 lettres").arg(N), "0", "0", "0"}));
    QCOMPARE(Ligne(T, 26), (QStringList{"", "", "", ""}));
    QCOMPARE(Ligne(T, 27), (QStringList{"Totaux", "0", "0", "0"}));
}

void TestStatistiques::countsAndTotals_data() {
    QTest::addColumn<bool>("propres");
    QTest::addRow("both lists") << true;
    QTest::addRow("common nouns only") << false;
}

void TestStatistiques::countsAndTotals() {
    QFETCH(bool, propres);
    TLexique Lexique;
    Compte(Lexique, 1, 26, propres ? 28 : 26);
    Compte(Lexique, 7, 20000, propres ? 27313 : 20000);
    Compte(Lexique, 25, 0, propres ? 3 : 0);
    const TStatistiques T = Statistiques(Lexique);
    QCOMPARE(Ligne(T, 1), (QStringList{"1 lettre", "26", propres ? "2" : "0", propres ? "28" : "26"}));
    QCOMPARE(Ligne(T, 7), (QStringList{"7 lettres", "20000", propres ? "7313" : "0", propres ? "27313" : "20000"}));
    QCOMPARE(Ligne(T, 25), (QStringList{"25 lettres", "0", propres ? "3" : "0", propres ? "3" : "0"}));
    QCOMPARE(Ligne(T, 2), (QStringList{"2 lettres", "0", "0", "0"}));
    QCOMPARE(Ligne(T, 27), (QStringList{"Totaux", "20026", propres ? "7318" : "0", propres ? "27344" : "20026"}));
}

QTEST_GUILESS_MAIN(TestStatistiques)
#include "tst_statistiques.moc"
