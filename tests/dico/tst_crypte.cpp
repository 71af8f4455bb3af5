// SPDX-License-Identifier: MPL-2.0
// The keyed stream that enciphers Noms_propres.dat.
#include <QtTest>

#include <string>
#include <vector>

#include "dico/crypte.h"

using namespace verbarium;

class TstCrypte : public QObject {
    Q_OBJECT

private slots:
    void firstDrawsOfStreamAreFixed();
    void chiffreNomsGivesFileFormat_data();
    void chiffreNomsGivesFileFormat();
    void onlyEncipheredBytesDrawFromStream_data();
    void onlyEncipheredBytesDrawFromStream();
    void decipheringInvertsEnciphering();
    void streamsAdvanceIndependently();
};

// The shipped list depends on these exact draws: MT19937 seeded with the key,
// scaled to 0..49 by the upper half of u * 50 (checked against a separate MT19937).
void TstCrypte::firstDrawsOfStreamAreFixed() {
    const std::vector<std::uint32_t> Attendus = {14, 33, 7, 14, 15, 28, 36, 37, 48, 24, 4, 29};
    for (int Passe = 0; Passe < 2; ++Passe) {
        TFluxCle Flux;
        std::vector<std::uint32_t> Obtenus;
        for (std::size_t I = 0; I < Attendus.size(); ++I) Obtenus.push_back(Flux.Random(50));
        QCOMPARE(Obtenus, Attendus);
    }
}

void TstCrypte::chiffreNomsGivesFileFormat_data() {
    QTest::addColumn<QByteArrayList>("noms");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addRow("aucun nom") << QByteArrayList{} << QByteArray();
    QTest::addRow("ATHENES") << QByteArrayList{"ATHENES"} << QByteArray(">d>BLPf\r\n");
    // The second name continues the stream where the first stopped.
    QTest::addRow("deux noms") << QByteArrayList{"ATH", "ENES"} << QByteArray(">d>\r\nBLPf\r\n");
    QTest::addRow("ligne vide sans tirage") << QByteArrayList{"ATH", "", "ENES"} << QByteArray(">d>\r\n\r\nBLPf\r\n");
}

void TstCrypte::chiffreNomsGivesFileFormat() {
    QFETCH(QByteArrayList, noms);
    QFETCH(QByteArray, contenu);
    std::vector<std::string> Noms;
    for (const QByteArray& Nom : noms) Noms.push_back(Nom.toStdString());
    // Twice: every call starts from the beginning of the stream.
    QCOMPARE(QByteArray::fromStdString(ChiffreNoms(Noms)), contenu);
    QCOMPARE(QByteArray::fromStdString(ChiffreNoms(Noms)), contenu);
}

void TstCrypte::onlyEncipheredBytesDrawFromStream_data() {
    QTest::addColumn<int>("octet");
    QTest::addColumn<int>("dechiffre");
    QTest::addColumn<quint32>("tirageSuivant");
    // The first draw is 14, the second 33.
    QTest::addRow("0") << 0 << int('-') << quint32{14};
    QTest::addRow("LF") << 10 << int('-') << quint32{14};
    QTest::addRow("CR") << 13 << int('-') << quint32{14};
    QTest::addRow("47") << 47 << int('-') << quint32{14};
    QTest::addRow("48") << 48 << 48 + 17 - 14 << quint32{33};
    QTest::addRow("122") << 122 << 122 + 17 - 14 << quint32{33};
    QTest::addRow("123") << 123 << int('-') << quint32{14};
    QTest::addRow("255") << 255 << int('-') << quint32{14};
}

void TstCrypte::onlyEncipheredBytesDrawFromStream() {
    QFETCH(int, octet);
    QFETCH(int, dechiffre);
    QFETCH(quint32, tirageSuivant);
    TFluxCle Flux;
    QCOMPARE(int(Flux.DecodeChar(static_cast<unsigned char>(octet))), dechiffre);
    QCOMPARE(Flux.Random(50), tirageSuivant);
}

// Every letter at every place of a long stream comes back, and its cipher byte
// never collides with a line end or the byte the reader drops.
void TstCrypte::decipheringInvertsEnciphering() {
    std::string Clair;
    for (int Tour = 0; Tour < 200; ++Tour)
        for (char C = 'A'; C <= 'Z'; ++C) Clair += C;
    TFluxCle Chiffrement;
    std::string Chiffre;
    for (const char C : Clair) Chiffre += static_cast<char>(Chiffrement.EncodeChar(static_cast<unsigned char>(C)));
    int Minimum = 255;
    int Maximum = 0;
    TFluxCle Dechiffrement;
    std::string Retour;
    for (const char C : Chiffre) {
        const auto Octet = static_cast<unsigned char>(C);
        Minimum = std::min<int>(Minimum, Octet);
        Maximum = std::max<int>(Maximum, Octet);
        Retour += static_cast<char>(Dechiffrement.DecodeChar(Octet));
    }
    QVERIFY(Retour == Clair);
    QVERIFY(Minimum >= 48);
    QVERIFY(Maximum <= 122);
}

// Two passes in step, one lagging behind: each stream draws only for its own bytes, so a list
// deciphered while another is enciphered keeps its place in the stream.
void TstCrypte::streamsAdvanceIndependently() {
    TFluxCle A;
    TFluxCle B;
    const std::vector<std::uint32_t> Attendus = {14, 33, 7, 14, 15, 28};
    std::vector<std::uint32_t> TiragesA;
    std::vector<std::uint32_t> TiragesB;
    for (std::size_t I = 0; I < Attendus.size(); ++I) {
        TiragesA.push_back(A.Random(50));
        if (I % 2 == 1) {
            TiragesB.push_back(B.Random(50));
            TiragesB.push_back(B.Random(50));
        }
        // A byte outside 48..122 takes no draw from either.
        QCOMPARE(int(B.DecodeChar('\r')), int('-'));
    }
    QCOMPARE(TiragesA, Attendus);
    QCOMPARE(TiragesB, Attendus);
}

QTEST_GUILESS_MAIN(TstCrypte)
#include "tst_crypte.moc"
