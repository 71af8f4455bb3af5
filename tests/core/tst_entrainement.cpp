// SPDX-License-Identifier: MPL-2.0
// The anagram training's core: the boxes, the next rack, the correction and the progress file.
#include <QtTest>

#include <random>
#include <string>
#include <vector>

#include "common/aides.h"
#include "common/fixtures.h"
#include "core/entrainement.h"

using namespace verbarium;

namespace {

using TMots = std::vector<std::string>;

const TMots Communs{"AS", "SA", "TA", "ETA", "THE", "RATES", "TARES", "ASTER", "TERSA", "CHIEN", "NICHE", "CHINE"};

QStringList EnListe(const TMots& M) { return EnTextes(M); }

}  // namespace

class TestEntrainement : public QObject {
    Q_OBJECT

private slots:
    void boxesFollowTheAnswers_data();
    void boxesFollowTheAnswers();
    void missedRackComesBackSooner();
    void dueRackOfTheLowestBoxFirst();
    void newRacksFromTheUsersListOrTheBag();
    void correctionFoldsAccentsAndSaysWhatWasMissed();
    void fileRoundTrip();
    void malformedLinesOneMessageNothingElseLost_data();
    void malformedLinesOneMessageNothingElseLost();
    void writeIsAtomic();
};

void TestEntrainement::boxesFollowTheAnswers_data() {
    QTest::addColumn<QString>("reponses");  // R: every word found, M: a word missed, one a day
    QTest::addColumn<int>("boite");
    QTest::addColumn<int>("attente");  // days from the last answer to the next due day
    QTest::addRow("found once") << "R" << 2 << 1;
    QTest::addRow("found twice") << "RR" << 3 << 3;
    QTest::addRow("found three times") << "RRR" << 4 << 7;
    QTest::addRow("found four times: last box") << "RRRR" << 5 << 21;
    QTest::addRow("the last box holds") << "RRRRRR" << 5 << 21;
    QTest::addRow("missed first: box 1, the same day") << "M" << 1 << 0;
    QTest::addRow("missed after climbing: back to box 1") << "RRRM" << 1 << 0;
    QTest::addRow("found again after a miss") << "RRMR" << 2 << 1;
}

void TestEntrainement::boxesFollowTheAnswers() {
    QFETCH(QString, reponses);
    QFETCH(int, boite);
    QFETCH(int, attente);
    TProgression P;
    std::int64_t Jour = 20000;
    for (const QChar R : reponses) P.Note("AERST", 3, R == 'M' ? 1 : 0, ++Jour);
    const TFiche* F = P.Fiche("AERST");
    QVERIFY(F);
    QCOMPARE(F->Boite, boite);
    QCOMPARE(F->Echeance - Jour, std::int64_t{attente});
    QCOMPARE(F->Vus, int(reponses.size()));
    QCOMPARE(F->Rates, int(reponses.count('M')));
}

void TestEntrainement::missedRackComesBackSooner() {
    const TLexique Lexique = LexiqueDe(Communs);
    TProgression P;
    const std::int64_t Jour = 20000;
    P.Note("AERST", 4, 0, Jour);  // all four found
    P.Note("CEHIN", 2, 1, Jour);  // one missed
    std::mt19937 Hasard(7);
    const TChoixEntrainement Choix{5, nullptr};
    // The missed rack is asked again the same day, once three other racks went by.
    QCOMPARE(ProchainTirage(Lexique, P, Choix, Jour, {"CEHIN", "A", "B", "C"}, Hasard),
             std::optional<std::string>("CEHIN"));
    const auto Juste = ProchainTirage(Lexique, P, Choix, Jour, {"X", "CEHIN"}, Hasard);
    QVERIFY(Juste != std::optional<std::string>("CEHIN"));
    QVERIFY(Juste != std::optional<std::string>("AERST"));  // the rack found is due tomorrow only
    QCOMPARE(ProchainTirage(Lexique, P, Choix, Jour + 1, {}, Hasard), std::optional<std::string>("CEHIN"));
    // The summary of the day.
    QCOMPARE(*P.Bilan(Jour), (TBilanJour{Jour, 2, 1, 6, 1}));
    QVERIFY(!P.Bilan(Jour + 1));
}

void TestEntrainement::dueRackOfTheLowestBoxFirst() {
    const TLexique Lexique = LexiqueDe(Communs);
    TProgression P;
    P.Fiches = {{"AERST", 3, 100, 2, 0}, {"CEHIN", 2, 105, 1, 0}, {"EHT", 1, 90, 1, 1}, {"AET", 2, 101, 1, 0}};
    std::mt19937 Hasard(1);
    const auto Cinq = [&](std::int64_t Jour, const TMots& Recents) {
        return ProchainTirage(Lexique, P, {5, nullptr}, Jour, Recents, Hasard);
    };
    QCOMPARE(Cinq(110, {}), std::optional<std::string>("CEHIN"));  // box 2 before box 3
    QCOMPARE(Cinq(104, {}), std::optional<std::string>("AERST"));  // CEHIN not due yet
    QCOMPARE(ProchainTirage(Lexique, P, {3, nullptr}, 110, {}, Hasard), std::optional<std::string>("EHT"));
    QCOMPARE(ProchainTirage(Lexique, P, {3, nullptr}, 110, {"EHT"}, Hasard), std::optional<std::string>("AET"));
}

void TestEntrainement::newRacksFromTheUsersListOrTheBag() {
    const TLexique Lexique = LexiqueDe(Communs);
    TProgression P;
    std::mt19937 Hasard(3);
    // From the user's list: only its words of that length whose rack makes a common noun.
    const TMots MesMots{"chîen", "ZZZZZ", "tarés", "AS"};
    TMots Vus;
    for (int I = 0; I < 6; ++I)
        if (const auto T = ProchainTirage(Lexique, P, {5, &MesMots}, 1, {}, Hasard)) Vus.push_back(*T);
    std::sort(Vus.begin(), Vus.end());
    Vus.erase(std::unique(Vus.begin(), Vus.end()), Vus.end());
    QCOMPARE(EnListe(Vus), (QStringList{"AERST", "CEHIN"}));
    // Once in the boxes and not due, a rack of the list is no new rack.
    P.Note("AERST", 4, 0, 1);
    P.Note("CEHIN", 3, 0, 1);
    QCOMPARE(ProchainTirage(Lexique, P, {5, &MesMots}, 1, {}, Hasard), std::nullopt);
    // Drawn from the bag: a rack of the length asked that makes at least one word.
    for (int I = 0; I < 5; ++I) {
        const auto T = ProchainTirage(Lexique, {}, {2, nullptr}, 1, {}, Hasard);
        QVERIFY(T);
        QVERIFY2(*T == "AS" || *T == "AT", T->c_str());
    }
    // A length no word has: nothing, after a bounded number of draws.
    QCOMPARE(ProchainTirage(Lexique, {}, {8, nullptr}, 1, {}, Hasard), std::nullopt);
}

void TestEntrainement::correctionFoldsAccentsAndSaysWhatWasMissed() {
    const TLexique Lexique = LexiqueDe(Communs);
    const TCorrection C = Corrige(Lexique, "AERST", {"tarés", "ASTER", "aster", " rates ", "", "STARE"});
    QCOMPARE(EnListe(C.Attendus), (QStringList{"ASTER", "RATES", "TARES", "TERSA"}));
    QCOMPARE(EnListe(C.Trouves), (QStringList{"ASTER", "RATES", "TARES"}));
    QCOMPARE(EnListe(C.Manques), (QStringList{"TERSA"}));
    QCOMPARE(EnListe(C.Faux), (QStringList{"STARE"}));
    QVERIFY(!C.Reussi());
    QVERIFY(Corrige(Lexique, "AERST", {"TERSA", "RATES", "TARES", "ASTER"}).Reussi());
    QCOMPARE(TirageDe("Chîen"), std::string("CEHIN"));
    QCOMPARE(TirageDe("CH1EN"), std::string());
}

void TestEntrainement::fileRoundTrip() {
    TProgression P;
    P.Note("AERST", 4, 0, 20000);
    P.Note("CEHIN", 2, 1, 20000);
    P.Note("AERST", 4, 0, 20001);
    std::int32_t Illisibles = -1;
    std::int32_t Premiere = -1;
    const TProgression Relu = LitTexteProgression(TexteProgression(P), Illisibles, Premiere);
    QCOMPARE(Illisibles, 0);
    QVERIFY(Relu.Fiches == P.Fiches);
    QVERIFY(Relu.Jours == P.Jours);
    QCOMPARE(QByteArray::fromStdString(TexteProgression(P)),
             QByteArray("# Verbarium, entraînement 1\nT;AERST;3;20004;2;0\nT;CEHIN;1;20000;1;1\n"
                        "J;20000;2;1;6;1\nJ;20001;1;1;4;0\n"));
}

void TestEntrainement::malformedLinesOneMessageNothingElseLost_data() {
    QTest::addColumn<QByteArray>("texte");
    QTest::addColumn<int>("fiches");
    QTest::addColumn<int>("premiere");  // 0: no message
    const QByteArray Bon = "T;AERST;3;20004;2;0\nJ;20000;2;1;6;1\n";
    QTest::addRow("clean") << Bon << 1 << 0;
    QTest::addRow("CR LF ends") << QByteArray("T;AERST;3;20004;2;0\r\nJ;20000;2;1;6;1\r\n") << 1 << 0;
    QTest::addRow("a box out of range") << QByteArray("T;CEHIN;9;1;1;0\n") + Bon << 1 << 1;
    QTest::addRow("letters not in order") << Bon + "T;TSREA;1;1;1;0\n" << 1 << 3;
    QTest::addRow("more misses than views") << Bon + "T;CEHIN;1;1;1;2\n" << 1 << 3;
    QTest::addRow("a negative day") << Bon + "T;CEHIN;1;-4;1;0\n" << 1 << 3;
    QTest::addRow("a missing field") << Bon + "T;CEHIN;1;1;1\n" << 1 << 3;
    QTest::addRow("a rack twice") << Bon + "T;AERST;1;1;1;0\n" << 1 << 3;
    QTest::addRow("garbage and binary") << QByteArray("\x01\xff;;\n") + Bon + "T;CEHIN;2;5;1;0\n" << 2 << 1;
    QTest::addRow("a number too large") << Bon + "J;99999999999999999999;1;1;1;1\n" << 1 << 3;
}

void TestEntrainement::malformedLinesOneMessageNothingElseLost() {
    QFETCH(QByteArray, texte);
    QFETCH(int, fiches);
    QFETCH(int, premiere);
    QTemporaryDir Dossier;
    const QString Chemin = Dossier.filePath(QString::fromStdString(std::string(NomFichierEntrainement)));
    EcritFichier(Chemin, texte);
    std::optional<std::string> Message;
    const TProgression P = LitProgression(Chemin.toStdString(), Message);
    QCOMPARE(int(P.Fiches.size()), fiches);
    QVERIFY(P.Fiche("AERST"));
    QCOMPARE(P.Fiche("AERST")->Boite, 3);
    QCOMPARE(Message.has_value(), premiere > 0);
    if (premiere > 0) {
        QVERIFY(Message->find('\n') == std::string::npos);
        QVERIFY2(Message->find("la première à la ligne " + std::to_string(premiere) + " ;") != std::string::npos,
                 Message->c_str());
        // The file as it was is kept beside it, byte for byte.
        QFile Copie(Chemin + ".illisible");
        QVERIFY(Copie.open(QIODevice::ReadOnly));
        QCOMPARE(Copie.readAll(), texte);
    } else {
        QVERIFY(!QFile::exists(Chemin + ".illisible"));
    }
}

void TestEntrainement::writeIsAtomic() {
    QTemporaryDir Dossier;
    const std::string Chemin = Dossier.filePath("Entraînement.txt").toStdString();
    TProgression P;
    P.Note("AERST", 4, 0, 20000);
    std::string Message;
    QVERIFY(EcritProgression(Chemin, P, Message));
    std::optional<std::string> Lu;
    QVERIFY(LitProgression(Chemin, Lu).Fiches == P.Fiches);
    QVERIFY(!Lu);
    QVERIFY(!QFile::exists(QString::fromStdString(Chemin + ".tmp")));
    // A folder in the temporary file's place: the write fails, the old file stays whole.
    QVERIFY(QDir().mkpath(QString::fromStdString(Chemin + ".tmp")));
    P.Note("CEHIN", 1, 1, 20001);
    QVERIFY(!EcritProgression(Chemin, P, Message));
    QVERIFY(Message.starts_with("Le fichier d'entraînement « "));
    QVERIFY(Message.find('\n') == std::string::npos);
    QCOMPARE(LitProgression(Chemin, Lu).Fiches.size(), std::size_t{1});
    // A missing file is an empty progression, said by nothing.
    QVERIFY(LitProgression(Chemin + ".absent", Lu).Fiches.empty());
    QVERIFY(!Lu);
}

QTEST_GUILESS_MAIN(TestEntrainement)
#include "tst_entrainement.moc"
