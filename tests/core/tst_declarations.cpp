// SPDX-License-Identifier: MPL-2.0
// Words, constraints and the number helpers.
#include <QtTest>

#include "common/aides.h"

#include <string>

#include "core/declarations.h"

using namespace verbarium;

namespace {

// A constraint written as one token per position: "*" for all letters, else the letters allowed.
TContrainte Motif(const QStringList& Positions) {
    TContrainte C;
    C.Nb = static_cast<std::uint8_t>(Positions.size());
    for (int J = 1; J <= Positions.size(); ++J) {
        auto& E = C.El[static_cast<std::size_t>(J)];
        const QString P = Positions[J - 1];
        if (P == "*") {
            E = TEnsLettres::Alphabet();
        } else {
            for (const QChar Ch : P) E.Inclut(static_cast<unsigned char>(Ch.toLatin1()));
        }
    }
    return C;
}

}  // namespace

class TestDeclarations : public QObject {
    Q_OBJECT

private slots:
    void strMotKeepsFirst25Bytes_data();
    void strMotKeepsFirst25Bytes();
    void caractere_data();
    void caractere();
    void strMotToContrainte_data();
    void strMotToContrainte();
    void satisfait_data();
    void satisfait();
    void longIntToString_data();
    void longIntToString();
    void stringToLongint_data();
    void stringToLongint();
    void majusculesTouchOnlyAsciiLetters();
};

void TestDeclarations::strMotKeepsFirst25Bytes_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QByteArray>("garde");
    QTest::addRow("empty") << QByteArray() << QByteArray();
    QTest::addRow("short") << QByteArray("CHAT") << QByteArray("CHAT");
    QTest::addRow("exactly 25") << QByteArray(25, 'Q') << QByteArray(25, 'Q');
    QTest::addRow("30 letters") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZAB")
                                << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXY");
    // 13 "é" are 26 bytes: the cut falls inside the 13th.
    QTest::addRow("accents cut by byte") << QString(13, QChar(0xE9)).toUtf8()
                                         << QString(13, QChar(0xE9)).toUtf8().left(25);
    QTest::addRow("embedded NUL") << QByteArray("A\0B", 3) << QByteArray("A\0B", 3);
}

void TestDeclarations::strMotKeepsFirst25Bytes() {
    QFETCH(QByteArray, texte);
    QFETCH(QByteArray, garde);
    const TStrMot M(Octets(texte));
    QCOMPARE(std::string(M.Texte()), Octets(garde));
    QCOMPARE(int(M.Long), garde.size());
}

void TestDeclarations::caractere_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<char>("attendu");
    QTest::addRow("A") << QByteArray("A") << 'A';
    QTest::addRow("B") << QByteArray("B") << 'B';
    QTest::addRow("Z") << QByteArray("Z") << 'Z';
    QTest::addRow("lower b") << QByteArray("b") << '?';
    QTest::addRow("empty") << QByteArray() << '?';
    QTest::addRow("two letters") << QByteArray("BC") << '?';
    QTest::addRow("question mark") << QByteArray("?") << '?';
    QTest::addRow("star") << QByteArray("*") << '?';
    QTest::addRow("digit") << QByteArray("7") << '?';
    QTest::addRow("blank") << QByteArray(" ") << '?';
    QTest::addRow("@ before A") << QByteArray("@") << '?';
    QTest::addRow("[ after Z") << QByteArray("[") << '?';
    QTest::addRow("e acute") << QString(QChar(0xE9)).toUtf8() << '?';
    QTest::addRow("high byte") << QByteArray("\xC1") << '?';
}

void TestDeclarations::caractere() {
    QFETCH(QByteArray, texte);
    QFETCH(char, attendu);
    QCOMPARE(Caractere(Octets(texte)), attendu);
}

void TestDeclarations::strMotToContrainte_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<QStringList>("positions");
    QTest::addRow("empty") << QByteArray() << QStringList{};
    QTest::addRow("?AB??S") << QByteArray("?AB??S") << QStringList{"*", "A", "B", "*", "*", "S"};
    QTest::addRow("?ab??s") << QByteArray("?ab??s") << QStringList{"*", "A", "B", "*", "*", "S"};
    QTest::addRow("hyphen") << QByteArray("A-B") << QStringList{"A", "*", "B"};
    QTest::addRow("star digit blank") << QByteArray("*7 z") << QStringList{"*", "*", "*", "Z"};
    QTest::addRow("byte above 127") << QByteArray("\xC3\xA9T") << QStringList{"*", "*", "T"};
    QTest::addRow("25 positions") << QByteArray(25, 'x') << QStringList(25, "X");
}

void TestDeclarations::strMotToContrainte() {
    QFETCH(QByteArray, texte);
    QFETCH(QStringList, positions);
    const TContrainte C = StrMotToContrainte(TStrMot(Octets(texte)));
    const TContrainte Attendu = Motif(positions);
    QCOMPARE(int(C.Nb), int(Attendu.Nb));
    for (int J = 1; J <= C.Nb; ++J)
        QVERIFY2(C.El[static_cast<std::size_t>(J)] == Attendu.El[static_cast<std::size_t>(J)],
                 qPrintable(QString("position %1").arg(J)));
}

void TestDeclarations::satisfait_data() {
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QStringList>("positions");
    QTest::addColumn<bool>("attendu");
    QTest::addRow("empty word, any pattern") << QByteArray() << QStringList{"Q"} << true;
    QTest::addRow("every position allowed") << QByteArray("CHAT") << QStringList{"C", "H", "A", "T"} << true;
    QTest::addRow("any letter") << QByteArray("CHAT") << QStringList{"*", "*", "*", "*"} << true;
    QTest::addRow("second position fails") << QByteArray("ABC") << QStringList{"*", "A", "*"} << false;
    QTest::addRow("last position fails") << QByteArray("ABC") << QStringList{"*", "*", "AB"} << false;
    QTest::addRow("choice of letters") << QByteArray("ABC") << QStringList{"XA", "YB", "CZ"} << true;
    QTest::addRow("lower case is not a capital") << QByteArray("abc") << QStringList{"*", "*", "*"} << false;
    QTest::addRow("26 bytes have no 26th set") << QByteArray(26, 'A') << QStringList(25, "*") << false;
}

void TestDeclarations::satisfait() {
    QFETCH(QByteArray, mot);
    QFETCH(QStringList, positions);
    QFETCH(bool, attendu);
    QCOMPARE(Satisfait(Octets(mot), Motif(positions)), attendu);
}

void TestDeclarations::longIntToString_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QByteArray>("texte");
    QTest::addRow("zero") << 0 << QByteArray("0");
    QTest::addRow("40000") << 40000 << QByteArray("40000");
    QTest::addRow("-7") << -7 << QByteArray("-7");
    QTest::addRow("-12") << -12 << QByteArray("-12");
    QTest::addRow("largest") << INT32_MAX << QByteArray("2147483647");
    QTest::addRow("smallest") << INT32_MIN << QByteArray("-2147483648");
}

void TestDeclarations::longIntToString() {
    QFETCH(int, n);
    QFETCH(QByteArray, texte);
    QCOMPARE(LongIntToString(n), Octets(texte));
}

void TestDeclarations::stringToLongint_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<bool>("lisible");
    QTest::addColumn<int>("valeur");
    QTest::addRow("plain") << QByteArray("1000") << true << 1000;
    QTest::addRow("leading blank and minus") << QByteArray(" -7") << true << -7;
    QTest::addRow("tabs and plus") << QByteArray("\t \t+42") << true << 42;
    QTest::addRow("leading zeros are decimal") << QByteArray("010") << true << 10;
    QTest::addRow("minus zero") << QByteArray("-0") << true << 0;
    QTest::addRow("largest") << QByteArray("2147483647") << true << INT32_MAX;
    QTest::addRow("smallest") << QByteArray("-2147483648") << true << INT32_MIN;
    QTest::addRow("one past largest") << QByteArray("2147483648") << false << 0;
    QTest::addRow("one past smallest") << QByteArray("-2147483649") << false << 0;
    QTest::addRow("wraps in 32 bits") << QByteArray("4294967297") << false << 0;
    QTest::addRow("wraps in 64 bits") << QByteArray("18446744073709551617") << false << 0;
    QTest::addRow("many zeros then 5") << QByteArray(QByteArray(400, '0') + "5") << true << 5;
    QTest::addRow("empty") << QByteArray() << false << 0;
    QTest::addRow("blanks only") << QByteArray("   ") << false << 0;
    QTest::addRow("sign only") << QByteArray("-") << false << 0;
    QTest::addRow("two signs") << QByteArray("+-5") << false << 0;
    QTest::addRow("trailing letter") << QByteArray("12a") << false << 0;
    QTest::addRow("trailing blank") << QByteArray("12 ") << false << 0;
    QTest::addRow("blank after sign") << QByteArray("- 5") << false << 0;
    QTest::addRow("hexadecimal") << QByteArray("0x10") << false << 0;
    QTest::addRow("dollar hexadecimal") << QByteArray("$10") << false << 0;
    QTest::addRow("newline before") << QByteArray("\n5") << false << 0;
    QTest::addRow("arabic-indic digit") << QString(QChar(0x0665)).toUtf8() << false << 0;
}

void TestDeclarations::stringToLongint() {
    QFETCH(QByteArray, texte);
    QFETCH(bool, lisible);
    QFETCH(int, valeur);
    std::int32_t Lu = -1;
    QCOMPARE(LitLongint(Octets(texte), Lu), lisible);
    QCOMPARE(int(Lu), valeur);
    QCOMPARE(int(StringToLongint(Octets(texte))), valeur);
}

void TestDeclarations::majusculesTouchOnlyAsciiLetters() {
    const QByteArray Entree = QByteArray("azAZ?*09 `{@[") + QString("éßı").toUtf8();
    const QByteArray Attendu = QByteArray("AZAZ?*09 `{@[") + QString("éßı").toUtf8();
    QCOMPARE(MajusculesAscii(Octets(Entree)), Octets(Attendu));
}

QTEST_GUILESS_MAIN(TestDeclarations)
#include "tst_declarations.moc"
