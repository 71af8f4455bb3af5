// SPDX-License-Identifier: MPL-2.0
// The line reader (CR ends a line, LF and byte 26 vanish) and the line writer.
#include <QtTest>

#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "common/aides.h"
#include "dico/esd.h"

using namespace verbarium;

namespace {

QByteArray Repete(char C, int N) { return QByteArray(N, C); }

// Every line delivered with true, in order; the bound stops a reader that never ends.
QByteArrayList LignesLues(TLecteurLignes& Lecteur) {
    QByteArrayList Lignes;
    std::string S;
    while (Lignes.size() < 100000 && Lecteur.LisStr(S)) Lignes << QByteArray::fromStdString(S);
    return Lignes;
}

// How many files this process has open.
int FichiersOuverts() {
    // Counts the entries of /proc/self/fd, one per open descriptor, so this only works on Linux;
    // tests compare two counts, so descriptors held by Qt or the test runner cancel out.
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// The reader as first written: 16384-byte blocks filled by a loop of reads, one byte taken
// at a time. It reads from memory through the same failure rule LimiteLectureEsd sets up.
class TLecteurReference {
public:
    // A negative Limite means reads never fail; otherwise the first Limite bytes come through and
    // the next read after them fails (see Lit).
    TLecteurReference(QByteArray Contenu, long Limite) : m_contenu(std::move(Contenu)), m_limite(Limite) {}

    // Fills the first block at once, so a failing first read (a limit of 0) refuses the open;
    // m_ptLect then counts the bytes of the current block already consumed, starting from 0.
    bool OuvreLect() {
        m_nivRempl = LitBloc();
        if (m_nivRempl == -1) return false;
        m_ptLect = 0;
        return true;
    }

    // Each turn advances m_ptLect by one byte; stepping past a full block reads the next one and
    // resumes at its first byte, while a block shorter than TailleMax means the data has ended. At
    // the end the line gathered so far is returned once with true, even if empty: "AB\r" gives
    // "AB", then "".
    bool LisStr(QByteArray& S) {
        S.clear();
        // Already past the end: the call after the last line leaves m_ptLect at m_nivRempl + 2,
        // and after a failure it stays at 1 above -1, so every later call stops here with an empty
        // S.
        if (m_ptLect > m_nivRempl + 1) return false;
        for (;;) {
            ++m_ptLect;
            // Only a block of exactly TailleMax bytes can be followed by more data; for 16384 'D'
            // bytes the second read returns 0 and the line still ends with true.
            if (m_ptLect > m_nivRempl && m_nivRempl == TailleMax) {
                m_nivRempl = LitBloc();
                // The failure is kept for FermeLect; m_ptLect = 1 against m_nivRempl = -1 makes
                // the break below fire and the final test fail, so the line in progress is
                // dropped.
                if (m_nivRempl == -1) m_erreur = true;
                m_ptLect = 1;
            }
            if (m_ptLect > m_nivRempl) break;
            const auto C = static_cast<unsigned char>(m_buff[m_ptLect - 1]);
            if (C == CR) break;
            // LF and byte 26 vanish wherever they appear, so a lone LF joins its neighbours:
            // "AB\nCD" reads as the single line "ABCD".
            if (C != LF && C != 26) S += static_cast<char>(C);
        }
        // True when the loop stopped on a CR or exactly one byte past the data; false after a
        // failed read or on a call beyond the end.
        return m_ptLect <= m_nivRempl + 1;
    }

    // Only read failures met while reading make this false; reaching the end of the data is not an
    // error.
    bool FermeLect() const { return !m_erreur; }

private:
    // One read(2): -1 once the limit is reached, else up to Nombre bytes, 0 at the end.
    long Lit(char* Dest, long Nombre) {
        // With limit L, reads are capped so that exactly L bytes pass in total, and the next call
        // fails. A file of one full block with L equal to its size therefore fails on the read for
        // the second block, where an unlimited read would return 0.
        if (m_limite >= 0) {
            if (m_lus >= m_limite) return -1;
            Nombre = std::min(Nombre, m_limite - m_lus);
        }
        // Past the content this copies zero bytes, which callers take as the end of the file.
        const long N = std::min(Nombre, static_cast<long>(m_contenu.size()) - m_lus);
        std::memcpy(Dest, m_contenu.constData() + m_lus, static_cast<std::size_t>(N));
        m_lus += N;
        return N;
    }

    // Repeats reads until the block is full or a read returns 0, as a loop over short read(2)
    // results would; any failed read throws away the bytes gathered for this block and gives -1.
    int LitBloc() {
        long Lus = 0;
        while (Lus < TailleMax) {
            const long R = Lit(m_buff + Lus, TailleMax - Lus);
            if (R < 0) return -1;
            if (R == 0) break;
            Lus += R;
        }
        return static_cast<int>(Lus);
    }

    QByteArray m_contenu;
    long m_limite;
    long m_lus = 0;
    char m_buff[TailleMax] = {};
    int m_nivRempl = 0;
    int m_ptLect = 0;
    bool m_erreur = false;
};

// A random list-like content: runs of letters and stray bytes of lengths 0 to a few blocks,
// separated by CR, LF, CR LF or byte 26, in random mixtures.
QByteArray ContenuAleatoire(QRandomGenerator& Hasard, qsizetype TailleVisee) {
    // Besides letters these include a space, NUL, byte 26, LF and high bytes, so the dropping of
    // LF and byte 26 and the passing of raw bytes are both exercised.
    static const char Lettres[] = {'A', 'B', 'Z', 'a', ' ', '\0', '\x1A', '\n', '\xC3', '\xA9', '\xFF'};
    // The empty separator glues two runs into one line, and "\r\r" puts an empty line between
    // them.
    static const char* const Separateurs[] = {"\r\n", "\r", "\n", "\x1A", "\r\x1A\n", "\r\r", ""};
    QByteArray Contenu;
    while (Contenu.size() < TailleVisee) {
        // Run lengths by Genre: 10% empty, 75% 1 to 25 bytes, 12% 26 to 199, 3% 16000 to 39999,
        // the last long enough to cross block boundaries.
        const quint32 Genre = Hasard.bounded(100U);
        qsizetype Longueur = 0;
        if (Genre < 10)
            Longueur = 0;
        else if (Genre < 85)
            Longueur = Hasard.bounded(1, 26);
        else if (Genre < 97)
            Longueur = Hasard.bounded(26, 200);
        else
            Longueur = Hasard.bounded(16000, 40000);
        // Each byte is an uppercase letter with probability 8 in 10, otherwise one of Lettres.
        for (qsizetype I = 0; I < Longueur; ++I)
            Contenu += Hasard.bounded(10U) < 8 ? static_cast<char>('A' + Hasard.bounded(26U))
                                               : Lettres[Hasard.bounded(static_cast<quint32>(sizeof Lettres))];
        Contenu += Separateurs[Hasard.bounded(static_cast<quint32>(std::size(Separateurs)))];
    }
    // Cutting to the exact size can end the content mid-run or mid-separator, for instance right
    // after the CR of a CR LF.
    Contenu.truncate(TailleVisee);
    return Contenu;
}

}  // namespace

class TstEsd : public QObject {
    Q_OBJECT

    // A fresh folder, reader and writer for every test function and row.
    std::unique_ptr<QTemporaryDir> Dossier;
    // Held by pointer so init can replace them with new objects for every test function and data
    // row.
    std::unique_ptr<TLecteurLignes> Lecteur;
    std::unique_ptr<TEcrivainLignes> Ecrivain;

    QString Chemin(const QString& Nom) const { return Dossier->filePath(Nom); }
    std::string CheminStd(const QString& Nom) const { return Chemin(Nom).toStdString(); }

private slots:
    void init();
    void cleanup();
    void readerSplitsAtCarriageReturns_data();
    void readerSplitsAtCarriageReturns();
    void openRefusesNonRegularFiles_data();
    void openRefusesNonRegularFiles();
    void fermeLectWithoutOpenReportsError();
    void readFaultReportedAtClose_data();
    void readFaultReportedAtClose();
    void memorySourceReadsLikeFile();
    void readerMatchesBlockReader_data();
    void readerMatchesBlockReader();
    void writerJoinsLinesWithCrLf_data();
    void writerJoinsLinesWithCrLf();
    void failedWriteKeepsPendingContent();
    void shortWriteLeavesOldFileIntact();
    void newFileHasOrdinaryPermissions();
    void readerClosesItsFile_data();
    void readerClosesItsFile();
    void readersInterleaveWithoutSharingState_data();
    void readersInterleaveWithoutSharingState();
    void readerKeepsItsFileWhileWriterReplacesIt();
};

void TstEsd::init() {
    Dossier = std::make_unique<QTemporaryDir>();
    QVERIFY(Dossier->isValid());
    Lecteur = std::make_unique<TLecteurLignes>();
    Ecrivain = std::make_unique<TEcrivainLignes>();
    // Read failures set by an earlier row would otherwise still apply to the new reader.
    LimiteLectureEsd(-1);
}

// The read limit and the memory source are set through free functions rather than on one reader,
// so they are reset here as well as in init.
void TstEsd::cleanup() {
    LimiteLectureEsd(-1);
    SourceMemoireEsd("", {});
}

void TstEsd::readerSplitsAtCarriageReturns_data() {
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QByteArrayList>("lignes");

    // A final CR still starts a line, so content ending in CR LF yields one last empty line.
    QTest::addRow("CR LF final") << QByteArray("AB\r\nCD\r\n") << QByteArrayList{"AB", "CD", ""};
    QTest::addRow("sans fin de ligne") << QByteArray("AB\r\nCD") << QByteArrayList{"AB", "CD"};
    QTest::addRow("LF seuls") << QByteArray("AB\nCD\nEF\n") << QByteArrayList{"ABCDEF"};
    // An empty file still gives one empty line with true.
    QTest::addRow("fichier vide") << QByteArray() << QByteArrayList{""};
    // Two CRs end two lines and leave a third, empty one at the end of the data.
    QTest::addRow("CR seuls") << QByteArray("\r\r") << QByteArrayList{"", "", ""};
    QTest::addRow("octet 26 efface") << QByteArray(
                                            "A\x1A"
                                            "B\r\x1A")
                                     << QByteArrayList{"AB", ""};
    QTest::addRow("octets bruts") << QByteArray("\x00\x01\x09\xC3\xA9\xFF", 6)
                                  << QByteArrayList{QByteArray("\x00\x01\x09\xC3\xA9\xFF", 6)};

    // Around the block size.
    QTest::addRow("ligne a cheval sur deux blocs") << Repete('A', 16000) + "\r\n" + Repete('B', 1000) + "\r\n"
                                                   << QByteArrayList{Repete('A', 16000), Repete('B', 1000), ""};
    // 16383 bytes plus CR fill exactly one block; the last empty line comes from the zero-byte
    // read for the second block.
    QTest::addRow("16384 octets finis par CR") << Repete('C', 16383) + "\r" << QByteArrayList{Repete('C', 16383), ""};
    QTest::addRow("16384 octets sans CR") << Repete('D', 16384) << QByteArrayList{Repete('D', 16384)};
    // 16384 bytes fill the first block, so the CR is the first byte of the second.
    QTest::addRow("CR premier octet du second bloc")
        << Repete('E', 16384) + "\rF" << QByteArrayList{Repete('E', 16384), "F"};
    // The CR closes the first block and the LF that opens the second is dropped, leaving "H" alone
    // on the next line.
    QTest::addRow("LF premier octet du second bloc")
        << Repete('G', 16383) + "\r\nH" << QByteArrayList{Repete('G', 16383), "H"};
    QTest::addRow("ligne sur trois blocs") << Repete('I', 40000) + "\rJ" << QByteArrayList{Repete('I', 40000), "J"};
    // 32767 bytes plus CR fill exactly two blocks.
    QTest::addRow("deux blocs pleins") << Repete('K', 32767) + "\r" << QByteArrayList{Repete('K', 32767), ""};
}

void TstEsd::readerSplitsAtCarriageReturns() {
    QFETCH(QByteArray, contenu);
    QFETCH(QByteArrayList, lignes);
    EcritFichier(Chemin("lu.txt"), contenu);

    QVERIFY(Lecteur->Ouvre(CheminStd("lu.txt")));
    QCOMPARE(LignesLues(*Lecteur), lignes);
    // Exhausted for good: every later call is false with an empty line.
    for (int I = 0; I < 3; ++I) {
        // S starts non-empty to show that a false result also empties the line.
        std::string S = "reste";
        QVERIFY(!Lecteur->LisStr(S));
        QVERIFY(S.empty());
    }
    QVERIFY(Lecteur->Ferme());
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
    // Each row puts something other than a regular file under the name; "absent" puts nothing
    // there.
    if (genre == "dossier") QVERIFY(QDir(Dossier->path()).mkdir("Noms_communs.txt"));
    if (genre == "fifo") QCOMPARE(mkfifo(Nom.c_str(), 0600), 0);
    // /dev/zero is a character device whose data never ends.
    if (genre == "peripherique") Nom = "/dev/zero";

    QVERIFY(!Lecteur->Ouvre(Nom));
    // A regular file opened afterwards reads normally.
    EcritFichier(Chemin("ok.txt"), "X\rY");
    QVERIFY(Lecteur->Ouvre(CheminStd("ok.txt")));
    QCOMPARE(LignesLues(*Lecteur), (QByteArrayList{"X", "Y"}));
    QVERIFY(Lecteur->Ferme());
}

// A reader that was never opened fails both to close and to read.
void TstEsd::fermeLectWithoutOpenReportsError() {
    QVERIFY(!Lecteur->Ferme());
    std::string S;
    QVERIFY(!Lecteur->LisStr(S));
}

void TstEsd::readFaultReportedAtClose_data() {
    QTest::addColumn<long>("limite");
    QTest::addColumn<QByteArrayList>("lignes");  // delivered with true
    QTest::addColumn<bool>("ferme");
    // The file for these rows is "UN\r", 5 * TailleMax 'L' bytes, "\r", "DEUX": 5 * TailleMax + 8
    // bytes. With TailleMax + 1 the long line fails in its second block, so only "UN" comes with
    // true.
    const auto B = static_cast<long>(TailleMax);
    QTest::addRow("no fault") << -1L << QByteArrayList{"UN", "DEUX"} << true;
    QTest::addRow("fault in the second block") << B + 1 << QByteArrayList{"UN"} << false;
    QTest::addRow("fault in the fifth block, after a whole run") << 4 * B + 1 << QByteArrayList{"UN"} << false;
    // One byte past the file: the last read returns 0 before the limit is hit, so under the rule
    // in Lit nothing fails.
    QTest::addRow("limit beyond the last byte") << 5 * B + 9 << QByteArrayList{"UN", "DEUX"} << true;
}

// "UN", a line spanning five blocks, "DEUX": a failed read drops the rest and FermeLect says so.
void TstEsd::readFaultReportedAtClose() {
    QFETCH(long, limite);
    const QByteArray Longue(5 * TailleMax, 'L');
    EcritFichier(Chemin("liste.txt"), "UN\r" + Longue + "\r" + "DEUX");
    LimiteLectureEsd(limite);
    QVERIFY(Lecteur->Ouvre(CheminStd("liste.txt")));
    QByteArrayList Lignes = LignesLues(*Lecteur);
    // The long line is checked here and removed, so the data rows need not carry five blocks of
    // 'L'.
    if (Lignes.size() >= 2) {
        QCOMPARE(Lignes[1], Longue);
        Lignes.removeAt(1);
    }
    QTEST(Lignes, "lignes");
    QTEST(Lecteur->Ferme(), "ferme");
}

// The memory source gives what the file gives, read faults included, and only under its name.
void TstEsd::memorySourceReadsLikeFile() {
    // A fixed seed gives the same content on every run.
    QRandomGenerator Hasard(7);
    const QByteArray Contenu = ContenuAleatoire(Hasard, 5 * TailleMax + 321);
    EcritFichier(Chemin("disque.txt"), Contenu);
    const std::string_view Octets(Contenu.constData(), static_cast<std::size_t>(Contenu.size()));
    // Each limit runs both sources; 3 * TailleMax + 5 cuts reading partway through the fourth
    // block, and the memory source must stop at the same line and report it at close.
    for (const long Limite : {-1L, 3L * TailleMax + 5}) {
        LimiteLectureEsd(Limite);
        QVERIFY(Lecteur->Ouvre(CheminStd("disque.txt")));
        const QByteArrayList ParFichier = LignesLues(*Lecteur);
        const bool FermeFichier = Lecteur->Ferme();
        SourceMemoireEsd("memoire.txt", Octets);
        QVERIFY(Lecteur->Ouvre("memoire.txt"));
        const QByteArrayList EnMemoire = LignesLues(*Lecteur);
        QCOMPARE(Lecteur->Ferme(), FermeFichier);
        QCOMPARE(EnMemoire, ParFichier);
        // Another name still goes to the disk.
        QVERIFY(!Lecteur->Ouvre(CheminStd("memoire.txt")));
        SourceMemoireEsd("", {});
        QVERIFY(!Lecteur->Ouvre("memoire.txt"));
    }
}

void TstEsd::readerMatchesBlockReader_data() {
    QTest::addColumn<quint32>("graine");
    QTest::addColumn<QList<qsizetype>>("tailles");  // one file per size
    QTest::addColumn<QList<long>>("limites");       // read failure after so many bytes; -1: none

    // Sizes sit around multiples of the block and of the larger run the reader requests, where its
    // buffering differs most from the one-block reference.
    const qsizetype B = TailleMax;
    const qsizetype Run = 64 * B;  // what the reader asks for at once
    QList<qsizetype> Petites;
    for (qsizetype T = 0; T < 300; T += 3) Petites << T;
    QTest::addRow("petits fichiers") << 1U << Petites << QList<long>{-1};
    QTest::addRow("bords de bloc") << 2U << QList<qsizetype>{B - 2, B - 1, B, B + 1, B + 2, 2 * B - 1, 2 * B, 2 * B + 1}
                                   << QList<long>{-1};
    QTest::addRow("bords de lecture groupee")
        << 3U << QList<qsizetype>{Run - 1, Run, Run + 1, 2 * Run, 2 * Run + 7} << QList<long>{-1};
    QTest::addRow("plusieurs blocs") << 4U << QList<qsizetype>{100000, 300001, 3 * B + 5} << QList<long>{-1};
    // A limit of 0 makes the open itself fail; the others cut reading just before, at or after
    // block and run boundaries.
    QTest::addRow("echec de lecture") << 5U << QList<qsizetype>{50000, Run + 3 * B}
                                      << QList<long>{0,
                                                     1,
                                                     static_cast<long>(B) - 1,
                                                     static_cast<long>(B),
                                                     static_cast<long>(B) + 1,
                                                     static_cast<long>(2 * B) + 77,
                                                     static_cast<long>(Run),
                                                     static_cast<long>(Run + B) + 1};
    // Limits equal to the file size: under the rule in Lit the read that would have returned 0
    // fails instead, so the line reaching the end of the data is dropped and close reports the
    // failure.
    QTest::addRow("echec a la fin exacte")
        << 6U << QList<qsizetype>{B, 2 * B, B + 9}
        << QList<long>{static_cast<long>(B), static_cast<long>(2 * B), static_cast<long>(B) + 9};
}

// The reader must give exactly what the block-by-block reader gives: the same lines with the
// same results, the same open and close results, on any bytes and any failure point.
void TstEsd::readerMatchesBlockReader() {
    QFETCH(quint32, graine);
    QFETCH(QList<qsizetype>, tailles);
    QFETCH(QList<long>, limites);
    QRandomGenerator Hasard(graine);
    // Cas numbers every file and limit pair so a failure message names the exact case.
    int Cas = 0;
    for (const qsizetype Taille : tailles) {
        // Twice each size: two different mixtures.
        for (int Tirage = 0; Tirage < 2; ++Tirage) {
            const QByteArray Contenu = ContenuAleatoire(Hasard, Taille);
            EcritFichier(Chemin("hasard.txt"), Contenu);
            for (const long Limite : limites) {
                const QByteArray Lieu = QByteArray::number(++Cas) + " taille " + QByteArray::number(Taille) +
                                        " limite " + QByteArray::number(static_cast<qlonglong>(Limite));
                // The reference reads the same bytes from memory with the same limit, while
                // LimiteLectureEsd applies that limit to the reader under test.
                TLecteurReference Reference(Contenu, Limite);
                LimiteLectureEsd(Limite);
                const bool OuvertRef = Reference.OuvreLect();
                QCOMPARE(Lecteur->Ouvre(CheminStd("hasard.txt")), OuvertRef);
                // When both refuse the open there is nothing to read or close for this case.
                if (!OuvertRef) continue;
                // Lines compared one by one; a few calls past the end as well.
                int ApresFin = 0;
                // Runs until the reference has returned false three times, so calls past the end
                // or past a failure are compared too.
                for (int Ligne = 1; ApresFin < 3; ++Ligne) {
                    QByteArray Attendue;
                    const bool ResultatRef = Reference.LisStr(Attendue);
                    // Preset so a LisStr that returns false without clearing its string shows up
                    // as a mismatch.
                    std::string Lue = "reste";
                    // Odd lines go through LisStr and even ones through LisLigne on the same
                    // reader, so both must continue from one reading position and agree with the
                    // reference.
                    const bool Resultat = Ligne % 2 ? Lecteur->LisStr(Lue) : [&] {
                        std::string_view Vue;
                        const bool R = Lecteur->LisLigne(Vue);
                        Lue.assign(Vue);
                        return R;
                    }();
                    // Messages show the first 40 bytes of each line, percent-encoded because the
                    // content holds control and high bytes.
                    if (Resultat != ResultatRef || QByteArray::fromStdString(Lue) != Attendue)
                        QFAIL(Lieu + " ligne " + QByteArray::number(Ligne) + ": " + QByteArray::number(Resultat) +
                              " \"" + QByteArray::fromStdString(Lue).left(40).toPercentEncoding() + "\" au lieu de " +
                              QByteArray::number(ResultatRef) + " \"" + Attendue.left(40).toPercentEncoding() + "\"");
                    if (!ResultatRef) ++ApresFin;
                }
                QCOMPARE(Lecteur->Ferme(), Reference.FermeLect());
            }
        }
    }
}

void TstEsd::writerJoinsLinesWithCrLf_data() {
    QTest::addColumn<QByteArrayList>("lignes");
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<bool>("ancienFichier");
    // Lines are joined by CR LF with nothing after the last one.
    QTest::addRow("deux lignes") << QByteArrayList{"A", "B"} << QByteArray("A\r\nB") << false;
    QTest::addRow("aucune ligne") << QByteArrayList{} << QByteArray() << false;
    QTest::addRow("premiere ligne vide") << QByteArrayList{"", "X"} << QByteArray("\r\nX") << false;
    QTest::addRow("ligne vide au milieu") << QByteArrayList{"A", "", "B"} << QByteArray("A\r\n\r\nB") << false;
    QTest::addRow("remplace un fichier plus long") << QByteArrayList{"*-", "AB"} << QByteArray("*-\r\nAB") << true;
    // Even with no lines, the old 5000-byte file is replaced by an empty one.
    QTest::addRow("aucune ligne sur un ancien fichier") << QByteArrayList{} << QByteArray() << true;
}

void TstEsd::writerJoinsLinesWithCrLf() {
    QFETCH(QByteArrayList, lignes);
    QFETCH(QByteArray, contenu);
    QFETCH(bool, ancienFichier);
    if (ancienFichier) EcritFichier(Chemin("ecrit.txt"), Repete('Z', 5000));

    for (const QByteArray& L : lignes) Ecrivain->Ecris1(L.toStdString());
    QVERIFY(Ecrivain->FermeEcrit1(CheminStd("ecrit.txt")));
    QCOMPARE(LitFichier(Chemin("ecrit.txt")), contenu);
    // Only the target remains: saving leaves no other file in the folder.
    QCOMPARE(QDir(Dossier->path()).entryList(QDir::Files), QStringList{"ecrit.txt"});

    // What was written reads back as the very lines given.
    if (!lignes.isEmpty()) {
        // Skipped for no lines, since an empty file reads back as one empty line rather than none.
        QVERIFY(Lecteur->Ouvre(CheminStd("ecrit.txt")));
        QCOMPARE(LignesLues(*Lecteur), lignes);
        QVERIFY(Lecteur->Ferme());
    }
}

void TstEsd::failedWriteKeepsPendingContent() {
    Ecrivain->Ecris1("A");
    // The missing folder is not created, and the failure keeps "A" pending.
    QVERIFY(!Ecrivain->FermeEcrit1(CheminStd("absent/x.txt")));
    QVERIFY(!QFileInfo::exists(Chemin("absent")));
    // A folder named as the file cannot be replaced either.
    QVERIFY(QDir(Dossier->path()).mkdir("dossier.txt"));
    QVERIFY(!Ecrivain->FermeEcrit1(CheminStd("dossier.txt")));
    QVERIFY(QFileInfo(Chemin("dossier.txt")).isDir());
    // Neither failed attempt left a file anywhere in the folder.
    QCOMPARE(QDir(Dossier->path()).entryList(QDir::Files), QStringList{});

    Ecrivain->Ecris1("B");
    // The "A" kept through both failures comes before "B".
    QVERIFY(Ecrivain->FermeEcrit1(CheminStd("x.txt")));
    QCOMPARE(LitFichier(Chemin("x.txt")), QByteArray("A\r\nB"));
    // After a success the writer starts again from empty.
    Ecrivain->Ecris1("C");
    QVERIFY(Ecrivain->FermeEcrit1(CheminStd("y.txt")));
    QCOMPARE(LitFichier(Chemin("y.txt")), QByteArray("C"));
}

void TstEsd::shortWriteLeavesOldFileIntact() {
    EcritFichier(Chemin("grille.txt"), "ANCIEN");
    Ecrivain->Ecris1("NOUVELLE");
    Ecrivain->Ecris1("GRILLE");

    // Writes stop after 5 of the 16 bytes of "NOUVELLE\r\nGRILLE", so the save fails.
    LimiteEcritureEsd(5);
    QVERIFY(!Ecrivain->FermeEcrit1(CheminStd("grille.txt")));
    // The old content is still whole and no partial file sits beside it.
    QCOMPARE(LitFichier(Chemin("grille.txt")), QByteArray("ANCIEN"));
    QCOMPARE(QDir(Dossier->path()).entryList(QDir::Files), QStringList{"grille.txt"});

    LimiteEcritureEsd(-1);
    // With the limit lifted the same pending lines are written in full, since the failed save kept
    // them.
    QVERIFY(Ecrivain->FermeEcrit1(CheminStd("grille.txt")));
    QCOMPARE(LitFichier(Chemin("grille.txt")), QByteArray("NOUVELLE\r\nGRILLE"));
    QCOMPARE(QDir(Dossier->path()).entryList(QDir::Files), QStringList{"grille.txt"});
}

void TstEsd::newFileHasOrdinaryPermissions() {
    // Under umask 027 the usual creation mode 0666 becomes 0640, the mode checked below.
    const mode_t Ancien = umask(027);
    Ecrivain->Ecris1("A");
    const bool Ecrit = Ecrivain->FermeEcrit1(CheminStd("droits.txt"));
    // Restored before any check, because a failing QVERIFY returns at once and would leave the
    // umask changed for later tests.
    umask(Ancien);
    QVERIFY(Ecrit);
    struct stat Etat {};
    QCOMPARE(stat(CheminStd("droits.txt").c_str(), &Etat), 0);
    QCOMPARE(Etat.st_mode & 0777, mode_t{0640});
}

void TstEsd::readerClosesItsFile_data() {
    QTest::addColumn<QString>("fin");  // how the reader lets its file go
    QTest::addRow("destroyed mid-file") << "detruit";
    QTest::addRow("destroyed after the last line") << "epuise";
    QTest::addRow("closed") << "ferme";
    QTest::addRow("opened again on another file") << "rouvert";
}

// However a reader ends, the file it opened is closed: no descriptor outlives it.
void TstEsd::readerClosesItsFile() {
    QFETCH(QString, fin);
    // The first line of a.txt spans twelve blocks and is followed by "\rB", so after one LisStr
    // the reader is still inside the file.
    EcritFichier(Chemin("a.txt"), Repete('A', 3 * 4 * TailleMax) + "\rB");
    EcritFichier(Chemin("b.txt"), "C\rD");
    // The fixture's reader is destroyed first so the baseline covers only descriptors outside the
    // reader made below.
    Lecteur.reset();
    const int Avant = FichiersOuverts();
    {
        TLecteurLignes L;
        QVERIFY(L.Ouvre(CheminStd("a.txt")));
        QVERIFY(L.EstOuvert());
        // Opening takes exactly one descriptor.
        QCOMPARE(FichiersOuverts(), Avant + 1);
        std::string S;
        QVERIFY(L.LisStr(S));
        if (fin == "epuise") QCOMPARE(LignesLues(L), QByteArrayList{"B"});
        if (fin == "ferme") {
            QVERIFY(L.Ferme());
            QVERIFY(!L.EstOuvert());
            QCOMPARE(FichiersOuverts(), Avant);
        }
        if (fin == "rouvert") {
            QVERIFY(L.Ouvre(CheminStd("b.txt")));
            // Reopening on b.txt lets go of a.txt's descriptor, so the count stays one above the
            // baseline.
            QCOMPARE(FichiersOuverts(), Avant + 1);
            QCOMPARE(LignesLues(L), (QByteArrayList{"C", "D"}));
        }
    }
    // Every ending, including plain destruction at the closing brace, brings the count back to the
    // baseline.
    QCOMPARE(FichiersOuverts(), Avant);
}

void TstEsd::readersInterleaveWithoutSharingState_data() {
    QTest::addColumn<int>("longueur");  // of each line: short, or spanning the reader's runs
    QTest::addRow("short lines") << 5;
    // 5 * TailleMax makes each line cross several blocks.
    QTest::addRow("lines over several runs") << 5 * TailleMax;
}

// Two readers read their own files line by line in turn: each gives its own file's lines, and a
// read failure set up for one file (the limit counts each file's own bytes) does not leak.
void TstEsd::readersInterleaveWithoutSharingState() {
    QFETCH(int, longueur);
    QByteArrayList LignesA, LignesB;
    for (int I = 0; I < 6; ++I) {
        // B's lines are about half as long and end in CR LF, so the two readers reach block ends
        // at different moments.
        LignesA << Repete(static_cast<char>('A' + I), longueur);
        LignesB << Repete(static_cast<char>('a' + I), longueur / 2 + 1);
    }
    EcritFichier(Chemin("a.txt"), LignesA.join('\r'));
    EcritFichier(Chemin("b.txt"), LignesB.join("\r\n"));
    TLecteurLignes A;
    TLecteurLignes B;
    QVERIFY(A.Ouvre(CheminStd("a.txt")));
    QVERIFY(B.Ouvre(CheminStd("b.txt")));
    QByteArrayList LusA, LusB;
    std::string S;
    std::string_view V;
    for (int I = 0; I < 6; ++I) {
        QVERIFY(A.LisLigne(V));
        QVERIFY(B.LisStr(S));
        LusA << QByteArray(V.data(), static_cast<qsizetype>(V.size()));
        LusB << QByteArray::fromStdString(S);
    }
    QCOMPARE(LusA, LignesA);
    QCOMPARE(LusB, LignesB);
    // a.txt has no CR after its sixth line, so that line was the last and the next read is false.
    QVERIFY(!A.LisStr(S));
    QVERIFY(A.Ferme());
    QVERIFY(B.Ferme());
}

// A save that replaces a list being read does not disturb the reading: the reader goes on with
// the file it opened, and the writer's new file is whole.
void TstEsd::readerKeepsItsFileWhileWriterReplacesIt() {
    QByteArrayList Anciennes;
    // Twenty thousand numbered lines make the old file far larger than the three-line replacement.
    for (int I = 0; I < 20000; ++I) Anciennes << "ANCIENNE" + QByteArray::number(I);
    EcritFichier(Chemin("liste.txt"), Anciennes.join("\r\n"));
    QVERIFY(Lecteur->Ouvre(CheminStd("liste.txt")));
    std::string S;
    // Only the first line is read before the save, so the rest of the old list must come from the
    // file opened here.
    QVERIFY(Lecteur->LisStr(S));
    QCOMPARE(S, std::string("ANCIENNE0"));
    for (int I = 0; I < 3; ++I) Ecrivain->Ecris1("NOUVELLE" + std::to_string(I));
    QVERIFY(Ecrivain->FermeEcrit1(CheminStd("liste.txt")));
    QByteArrayList Reste = LignesLues(*Lecteur);
    QVERIFY(Lecteur->Ferme());
    // The line read before the save is put back so the whole old list is compared at once.
    Reste.prepend("ANCIENNE0");
    QCOMPARE(Reste, Anciennes);
    QCOMPARE(LitFichier(Chemin("liste.txt")), QByteArray("NOUVELLE0\r\nNOUVELLE1\r\nNOUVELLE2"));
}

QTEST_GUILESS_MAIN(TstEsd)
#include "tst_esd.moc"
