// SPDX-License-Identifier: MPL-2.0
// The share of proper nouns a fill may place, and which words of its index are proper nouns.
#include <QtTest>

#include <cmath>
#include <limits>
#include <string>

#include "core/indexmots.h"
#include "core/notesutilisateur.h"
#include "core/partpropres.h"
#include "dico/lexique.h"

using namespace verbarium;

class TstPartPropres : public QObject {
    Q_OBJECT

private slots:
    void aTenthOfTheEntriesAtMost_data() {
        QTest::addColumn<int>("entrees");
        QTest::addColumn<double>("part");
        QTest::addColumn<int>("max");
        QTest::addRow("no entry") << 0 << PartPropresDefaut << 0;
        QTest::addRow("9 entries: none") << 9 << PartPropresDefaut << 0;
        QTest::addRow("10 entries: one") << 10 << PartPropresDefaut << 1;
        QTest::addRow("39 entries of a 10 x 10: three") << 39 << PartPropresDefaut << 3;
        QTest::addRow("40 entries: four") << 40 << PartPropresDefaut << 4;
        QTest::addRow("a share of none") << 40 << 0.0 << 0;
        QTest::addRow("every entry") << 40 << 1.0 << 40;
        QTest::addRow("a share above one") << 40 << 1.5 << 0;
        QTest::addRow("a negative share") << 40 << -0.1 << 0;
        QTest::addRow("no share at all") << 40 << std::numeric_limits<double>::quiet_NaN() << 0;
        QTest::addRow("negative entries") << -5 << PartPropresDefaut << 0;
    }
    void aTenthOfTheEntriesAtMost() {
        QFETCH(int, entrees);
        QFETCH(double, part);
        QFETCH(int, max);
        QCOMPARE(NbreMaxPropres(entrees, part), max);
    }

    // A name is a proper noun for the fill only when no common noun is written the same; a
    // user's word that neither list holds is a common noun.
    void properNounsOnlyAreMarked() {
        TLexique Lexique;
        for (const char* Mot : {"CHAT", "NEZ", "PARIS", "AMIS"}) QVERIFY(Lexique.AjouteMot(Mot, true));
        for (const char* Mot : {"PARIS", "LYON", "NICE", "AMIS", "ROME"}) QVERIFY(Lexique.AjouteMot(Mot, false));
        TNotesUtilisateur Notes;
        QVERIFY(Notes.Fixe("LOUP", 90));
        const TIndexMots Index = ConstruitIndexMots(Lexique, TChoixDico::Tous, Notes);
        const auto Marques = [&](int N) {
            const TListeLongueur& Liste = Index.Listes[static_cast<std::size_t>(N)];
            const std::vector<std::uint64_t> Bits = BitsPropres(Lexique, Liste, N);
            QStringList Propres;
            for (std::int32_t I = 0; I < Liste.NbMots; ++I)
                if (EstPropre(Bits, I))
                    Propres << QString::fromLatin1(Liste.Lettres.data() + static_cast<std::size_t>(I * N), N);
            Propres.sort();
            return Propres;
        };
        QCOMPARE(Marques(4), (QStringList{"LYON", "NICE", "ROME"}));
        QCOMPARE(Marques(5), QStringList());
        QCOMPARE(Marques(3), QStringList());
        // Beyond the list's words, no bit is set.
        QVERIFY(!EstPropre(BitsPropres(Lexique, Index.Listes[4], 4), Index.Listes[4].NbMots));
        QVERIFY(!EstPropre(BitsPropres(Lexique, Index.Listes[4], 4), -1));
    }
};

QTEST_GUILESS_MAIN(TstPartPropres)
#include "tst_partpropres.moc"
