// SPDX-License-Identifier: MPL-2.0
// The line reader (CR ends a line, LF and byte 26 vanish) and the line writer.
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

#include <memory>
#include <string>

#include "common/aides.h"
#include "dico/esd.h"

namespace {

QByteArray Repete(char C, int N) { return QByteArray(N, C); }

// Every line delivered with true, in order; the bound stops a reader that never ends.
QByteArrayList LignesLues() {
    QByteArrayList Lignes;
    std::string S;
    while (Lignes.size() < 100000 && LisStr(S)) Lignes << QByteArray::fromStdString(S);
    return Lignes;
}

}  // namespace

class TstEsd : public QObject {
    Q_OBJECT

    // A fresh folder for every test function and row.
    std::unique_ptr<QTemporaryDir> Dossier;

    QString Chemin(const QString& Nom) const { return Dossier->filePath(Nom); }
    std::string CheminStd(const QString& Nom) const { return Chemin(Nom).toStdString(); }

private slots:
    void init();
    void readerSplitsAtCarriageReturns_data();
    void readerSplitsAtCarriageReturns();
    void openRefusesNonRegularFiles_data();
    void openRefusesNonRegularFiles();
    void fermeLectWithoutOpenReportsError();
    void writerJoinsLinesWithCrLf_data();
    void writerJoinsLinesWithCrLf();
    void failedWriteKeepsPendingContent();
    void shortWriteLeavesOldFileIntact();
    void newFileHasOrdinaryPermissions();
};

void TstEsd::init() {
    Dossier = std::make_unique<QTemporaryDir>();
    QVERIFY(Dossier->isValid());
    InitEsd();
}

void TstEsd::readerSplitsAtCarriageReturns_data() {
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QByteArrayList>("lignes");

    QTest::addRow("CR LF final") << QByteArray("AB\r\nCD\r\n") << QByteArrayList{"AB", "CD", ""};
    QTest::addRow("sans fin de ligne") << QByteArray("AB\r\nCD") << QByteArrayList{"AB", "CD"};
    QTest::addRow("LF seuls") << QByteArray("AB\nCD\nEF\n") << QByteArrayList{"ABCDEF"};
    QTest::addRow("fichier vide") << QByteArray() << QByteArrayList{""};
    QTest::addRow("CR seuls") << QByteArray("\r\r") << QByteArrayList{"", "", ""};
    QTest::addRow("octet 26 efface") << QByteArray("A\x1A" "B\r\x1A") << QByteArrayList{"AB", ""};
    QTest::addRow("octets bruts") << QByteArray("\x00\x01\x09\xC3\xA9\xFF", 6)
                                  << QByteArrayList{QByteArray("\x00\x01\x09\xC3\xA9\xFF", 6)};

    // Around the block size.
    QTest::addRow("ligne a cheval sur deux blocs")
        << Repete('A', 16000) + "\r\n" + Repete('B', 1000) + "\r\n"
        << QByteArrayList{Repete('A', 16000), Repete('B', 1000), ""};
    QTest::addRow("16384 octets finis par CR") << Repete('C', 16383) + "\r"
                                               << QByteArrayList{Repete('C', 16383), ""};
    QTest::addRow("16384 octets sans CR") << Repete('D', 16384) << QByteArrayList{Repete('D', 16384)};
    QTest::addRow("CR premier octet du second bloc")
        << Repete('E', 16384) + "\rF" << QByteArrayList{Repete('E', 16384), "F"};
    QTest::addRow("LF premier octet du second bloc")
        << Repete('G', 16383) + "\r\nH" << QByteArrayList{Repete('G', 16383), "H"};
    QTest::addRow("ligne sur trois blocs") << Repete('I', 40000) + "\rJ"
                                           << QByteArrayList{Repete('I', 40000), "J"};
    QTest::addRow("deux blocs pleins") << Repete('K', 32767) + "\r"
                                       << QByteArrayList{Repete('K', 32767), ""};
}

void TstEsd::readerSplitsAtCarriageReturns() {
    QFETCH(QByteArray, contenu);
    QFETCH(QByteArrayList, lignes);
    EcritFichier(Chemin("lu.txt"), contenu);

    QVERIFY(OuvreLect(CheminStd("lu.txt")));
    QCOMPARE(LignesLues(), lignes);
    // Exhausted for good: every later call is false with an empty line.
    for (int I = 0; I < 3; ++I) {
        std::string S = "reste";
        QVERIFY(!LisStr(S));
        QVERIFY(S.empty());
    }
    QVERIFY(FermeLect());
}

void TstEsd::openRefusesNonRegularFiles_data() {
    QTest::addColumn<QString>("genre");
    QTest::addRow("absent") << "absent";
    QTest::addRow("dossier") << "dossier";
    QTest::addRow("tube nomme") << "fifo";
    QTest::addRow("peripherique") << "peripherique";
}

// None of these may hang or feed endless data: a FIFO without writer would block
// a plain open, /dev/zero would never end.
void TstEsd::openRefusesNonRegularFiles() {
    QFETCH(QString, genre);
    std::string Nom = CheminStd("Noms_communs.txt");
    if (genre == "dossier") QVERIFY(QDir(Dossier->path()).mkdir("Noms_communs.txt"));
    if (genre == "fifo") QCOMPARE(mkfifo(Nom.c_str(), 0600), 0);
    if (genre == "peripherique") Nom = "/dev/zero";

    QVERIFY(!OuvreLect(Nom));
    // A regular file opened afterwards reads normally.
    EcritFichier(Chemin("ok.txt"), "X\rY");
    QVERIFY(OuvreLect(CheminStd("ok.txt")));
    QCOMPARE(LignesLues(), (QByteArrayList{"X", "Y"}));
    QVERIFY(FermeLect());
}

void TstEsd::fermeLectWithoutOpenReportsError() {
    QVERIFY(!FermeLect());
    std::string S;
    QVERIFY(!LisStr(S));
}

void TstEsd::writerJoinsLinesWithCrLf_data() {
    QTest::addColumn<QByteArrayList>("lignes");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<bool>("ancienFichier");
    QTest::addRow("deux lignes") << QByteArrayList{"A", "B"} << QByteArray("A\r\nB") << false;
    QTest::addRow("aucune ligne") << QByteArrayList{} << QByteArray() << false;
    QTest::addRow("premiere ligne vide") << QByteArrayList{"", "X"} << QByteArray("\r\nX") << false;
    QTest::addRow("ligne vide au milieu") << QByteArrayList{"A", "", "B"} << QByteArray("A\r\n\r\nB") << false;
    QTest::addRow("remplace un fichier plus long") << QByteArrayList{"*-", "AB"} << QByteArray("*-\r\nAB")
                                                   << true;
    QTest::addRow("aucune ligne sur un ancien fichier") << QByteArrayList{} << QByteArray() << true;
}

void TstEsd::writerJoinsLinesWithCrLf() {
    QFETCH(QByteArrayList, lignes);
    QFETCH(QByteArray, contenu);
    QFETCH(bool, ancienFichier);
    if (ancienFichier) EcritFichier(Chemin("ecrit.txt"), Repete('Z', 5000));

    for (const QByteArray& L : lignes) Ecris1(L.toStdString());
    QVERIFY(FermeEcrit1(CheminStd("ecrit.txt")));
    QCOMPARE(LitFichier(Chemin("ecrit.txt")), contenu);
    QCOMPARE(QDir(Dossier->path()).entryList(QDir::Files), QStringList{"ecrit.txt"});

    // What was written reads back as the very lines given.
    if (!lignes.isEmpty()) {
        QVERIFY(OuvreLect(CheminStd("ecrit.txt")));
        QCOMPARE(LignesLues(), lignes);
        QVERIFY(FermeLect());
    }
}

void TstEsd::failedWriteKeepsPendingContent() {
    Ecris1("A");
    QVERIFY(!FermeEcrit1(CheminStd("absent/x.txt")));
    QVERIFY(!QFileInfo::exists(Chemin("absent")));
    // A folder named as the file cannot be replaced either.
    QVERIFY(QDir(Dossier->path()).mkdir("dossier.txt"));
    QVERIFY(!FermeEcrit1(CheminStd("dossier.txt")));
    QVERIFY(QFileInfo(Chemin("dossier.txt")).isDir());
    QCOMPARE(QDir(Dossier->path()).entryList(QDir::Files), QStringList{});

    Ecris1("B");
    QVERIFY(FermeEcrit1(CheminStd("x.txt")));
    QCOMPARE(LitFichier(Chemin("x.txt")), QByteArray("A\r\nB"));
    // After a success the writer starts again from empty.
    Ecris1("C");
    QVERIFY(FermeEcrit1(CheminStd("y.txt")));
    QCOMPARE(LitFichier(Chemin("y.txt")), QByteArray("C"));
}

void TstEsd::shortWriteLeavesOldFileIntact() {
    EcritFichier(Chemin("grille.txt"), "ANCIEN");
    Ecris1("NOUVELLE");
    Ecris1("GRILLE");

    LimiteEcritureEsd(5);
    QVERIFY(!FermeEcrit1(CheminStd("grille.txt")));
    QCOMPARE(LitFichier(Chemin("grille.txt")), QByteArray("ANCIEN"));
    QCOMPARE(QDir(Dossier->path()).entryList(QDir::Files), QStringList{"grille.txt"});

    LimiteEcritureEsd(-1);
    QVERIFY(FermeEcrit1(CheminStd("grille.txt")));
    QCOMPARE(LitFichier(Chemin("grille.txt")), QByteArray("NOUVELLE\r\nGRILLE"));
    QCOMPARE(QDir(Dossier->path()).entryList(QDir::Files), QStringList{"grille.txt"});
}

void TstEsd::newFileHasOrdinaryPermissions() {
    const mode_t Ancien = umask(027);
    Ecris1("A");
    const bool Ecrit = FermeEcrit1(CheminStd("droits.txt"));
    umask(Ancien);
    QVERIFY(Ecrit);
    struct stat Etat {};
    QCOMPARE(stat(CheminStd("droits.txt").c_str(), &Etat), 0);
    QCOMPARE(Etat.st_mode & 0777, mode_t{0640});
}

QTEST_GUILESS_MAIN(TstEsd)
#include "tst_esd.moc"
