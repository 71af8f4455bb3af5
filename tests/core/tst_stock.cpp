// SPDX-License-Identifier: MPL-2.0
// The letter stock: counting a rack and spelling words with it.
#include <QtTest>

#include "common/aides.h"

#include <string>

#include "core/bd.h"

using namespace verbarium;

namespace {

// The stock as "*n ?n A2 B1 ...": only the non-zero counts, in index order.
QByteArray Decrit(const TStock& S) {
    QByteArray R;
    for (std::size_t I = 0; I < S.size(); ++I) {
        if (S[I] == 0) continue;
        const char Nom = I == 0 ? '*' : I == 27 ? '?' : static_cast<char>('A' + I - 1);
        if (!R.isEmpty()) R += ' ';
        R += Nom + QByteArray::number(S[I]);
    }
    return R;
}

}  // namespace

class TestStock : public QObject {
    Q_OBJECT

private slots:
    void initStockCounts_data();
    void initStockCounts();
    void initStockStartsFromNothing();
    void estEnStock_data();
    void estEnStock();
    void estEnStockLeavesStockUnchanged();
};

void TestStock::initStockCounts_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QByteArray>("comptes");
    QTest::addRow("empty") << QByteArray() << QByteArray();
    QTest::addRow("star") << QByteArray("*") << QByteArray("*1");
    QTest::addRow("star among letters") << QByteArray("AB*A") << QByteArray("*1 A2 B1");
    QTest::addRow("both ends of the alphabet in lower case") << QByteArray("azAZ") << QByteArray("A2 Z2");
    QTest::addRow("lower case and blank tile") << QByteArray("aab?") << QByteArray("A2 B1 ?1");
    QTest::addRow("blanks and digits ignored") << QByteArray("T A 3 e-") << QByteArray("A1 E1 T1");
    QTest::addRow("accented letter adds nothing") << QString("é").toUtf8() + "Z" << QByteArray("Z1");
    QTest::addRow("only the first 25 characters") << QByteArray(30, '?') << QByteArray("?25");
    QTest::addRow("25 of one letter") << QByteArray(25, 'e') << QByteArray("E25");
    QTest::addRow("bytes next to the letters") << QByteArray("@[`{") << QByteArray();
}

void TestStock::initStockCounts() {
    QFETCH(QByteArray, texte);
    QFETCH(QByteArray, comptes);
    QCOMPARE(Decrit(InitStock(TStrMot(Octets(texte)))), comptes);
}

// Each stock counts its own letters only, whatever was counted before.
void TestStock::initStockStartsFromNothing() {
    const TStock Premier = InitStock(TStrMot("*ABC??"));
    const TStock Second = InitStock(TStrMot("Z"));
    QCOMPARE(Decrit(Second), QByteArray("Z1"));
    QCOMPARE(Decrit(Premier), QByteArray("*1 A1 B1 C1 ?2"));
}

void TestStock::estEnStock_data() {
    QTest::addColumn<QByteArray>("stock");
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<bool>("attendu");
    QTest::addRow("star spells anything") << QByteArray("*") << QByteArray("ZYGOMATIQUE") << true;
    QTest::addRow("star among letters ignores them") << QByteArray("A*") << QByteArray("ZZZ") << true;
    QTest::addRow("empty stock, empty word") << QByteArray() << QByteArray() << true;
    QTest::addRow("empty stock, a word") << QByteArray() << QByteArray("A") << false;
    QTest::addRow("blank takes the second B") << QByteArray("aab?") << QByteArray("BABA") << true;
    QTest::addRow("third B finds nothing") << QByteArray("aab?") << QByteArray("BBBA") << false;
    QTest::addRow("blank spent early is still right") << QByteArray("a?") << QByteArray("ZA") << true;
    QTest::addRow("own letter before the blank") << QByteArray("?A") << QByteArray("AZ") << true;
    QTest::addRow("anagram") << QByteArray("TAEIMNR") << QByteArray("MINERAT") << true;
    QTest::addRow("letter used twice") << QByteArray("TAEIMNR") << QByteArray("MINERAI") << false;
    QTest::addRow("blank for the T") << QByteArray("AEIMNR?") << QByteArray("MINERAT") << true;
    QTest::addRow("blank for another letter") << QByteArray("AEIMNR?") << QByteArray("MINERAI") << true;
    QTest::addRow("longer than the rack") << QByteArray("AB") << QByteArray("ABA") << false;
    QTest::addRow("25 blanks") << QByteArray(25, '?') << QByteArray(25, 'K') << true;
    QTest::addRow("not a capital letter") << QByteArray("??") << QByteArray("a") << false;
}

void TestStock::estEnStock() {
    QFETCH(QByteArray, stock);
    QFETCH(QByteArray, mot);
    QFETCH(bool, attendu);
    QCOMPARE(EstEnStock(InitStock(TStrMot(Octets(stock))), Octets(mot)), attendu);
}

void TestStock::estEnStockLeavesStockUnchanged() {
    const TStock Stock = InitStock(TStrMot("ABC?"));
    const TStock Avant = Stock;
    QVERIFY(EstEnStock(Stock, "CAB"));
    QVERIFY(EstEnStock(Stock, "CABZ"));
    QVERIFY(!EstEnStock(Stock, "CABZZ"));
    QCOMPARE(Decrit(Stock), Decrit(Avant));
}

QTEST_GUILESS_MAIN(TestStock)
#include "tst_stock.moc"
