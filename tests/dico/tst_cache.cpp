// SPDX-License-Identifier: MPL-2.0
// The image of the tables in the cache folder: the same tables and messages as a plain loading,
// and never used once the lists, its format or its bytes are not what it was made from.
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/aides.h"
#include "dico/cache.h"
#include "dico/chargement.h"
#include "dico/crypte.h"
#include "dico/dicofichier.h"
#include "dico/esd.h"
#include "dico/lexique.h"
#include "dico/notes.h"

using namespace verbarium;

namespace {

// Everything a loading leaves in its lexicon.
struct TEtat {
    QByteArray Tables;  // per length: counts, then the used letters, then each entry's note and lemma
    QByteArrayList Messages;
    qsizetype NbreCommuns = 0;  // how many of Messages the common-noun loader gave
    // From the image, a table that was not asked for holds words, or an entry has a lemma of its
    // own when the lemmas were not asked for.
    bool HorsDemande = false;
    bool operator==(const TEtat&) const = default;
};

// The folder the lists are looked for beside the current one.
std::string DossierDuProgramme;
// The user's words given to every loading.
std::vector<TMotUtilisateur> MotsUtilisateur;
bool DuCache = false;

// The tables of Longueurs only (their lemmas when Lemmes); a plain loading fills the others too,
// which are left out.
TEtat Charge(std::uint32_t Longueurs = ToutesLongueurs, bool Lemmes = true) {
    TEtat E;
    TBilanChargement Bilan;
    TOptionsChargement Options{DossierDuProgramme, MotsUtilisateur};
    Options.Longueurs = Longueurs;
    Options.Lemmes = Lemmes;
    const TLexique Lexique = ChargeLexique(Options, Bilan);
    DuCache = Bilan.DuCache;
    for (const std::string& M : Lexique.Messages()) E.Messages << QByteArray::fromStdString(M);
    E.NbreCommuns = static_cast<qsizetype>(Lexique.NbreMessagesCommuns());
    for (int N = 1; N <= LongueurMax; ++N) {
        const TVueDico T = Lexique.Table(N);
        if ((Longueurs >> N & 1U) == 0) {
            E.HorsDemande = E.HorsDemande || (DuCache && T.NbreTotal != 0);
            continue;
        }
        if (!Lemmes) {
            for (std::int32_t I = 1; I <= T.NbreTotal; ++I)
                E.HorsDemande = E.HorsDemande || (DuCache && T.IdLemme(I) != 0);
            E.Tables += QByteArray::number(N) + ':' + QByteArray::number(T.NbreCommuns) + '/' +
                        QByteArray::number(T.NbreTotal) + '=' +
                        QByteArray(T.Lettres, static_cast<qsizetype>(T.NbreTotal) * N) + '\n';
            for (std::int32_t I = 1; I <= T.NbreTotal; ++I) E.Tables += QByteArray::number(T.Note(I)) + ' ';
            E.Tables += '\n';
            continue;
        }
        E.Tables += QByteArray::number(N) + ':' + QByteArray::number(T.NbreCommuns) + '/' +
                    QByteArray::number(T.NbreTotal) + '=';
        E.Tables += QByteArray(T.Lettres, static_cast<qsizetype>(T.NbreTotal) * N) + '\n';
        for (std::int32_t I = 1; I <= T.NbreTotal; ++I) {
            const std::string_view Lemme = Lexique.Lemme(N, I);
            E.Tables += QByteArray::number(Lexique.Note(N, I)) + ';' +
                        QByteArray(Lemme.data(), static_cast<qsizetype>(Lemme.size())) + ' ';
        }
        E.Tables += '\n';
    }
    return E;
}

// What the lists give without any image.
TEtat ChargeSansCache(std::uint32_t Longueurs = ToutesLongueurs, bool Lemmes = true) {
    qputenv(VariableSansCache, "1");
    TEtat E = Charge(Longueurs, Lemmes);
    qunsetenv(VariableSansCache);
    return E;
}

// Over 36 messages from the common nouns (the 36th replaced by a full table's), one from the
// proper nouns; "CHAT" and "PARIS" have same-sized replacements.
std::vector<std::string> Communs(const char* Premier = "CHAT") {
    std::vector<std::string> Mots = {Premier, "CHIEN", "ABRI", "ZEBRE"};
    for (int I = 0; I < 40; ++I) Mots.push_back("\xC3\x89T\xC3\x89");
    for (int I = 0; I < 30; ++I) Mots.push_back(std::string(1, static_cast<char>('A' + I % 26)));
    return Mots;
}
std::vector<std::string> Propres(const char* Premier = "PARIS") { return {Premier, "LYON", "NICE", "X1Y"}; }

struct timespec DateModif(const char* Chemin) {
    struct stat S {};
    if (::stat(Chemin, &S) != 0) return {};
    return S.st_mtim;
}

bool FixeDateModif(const char* Chemin, struct timespec Date) {
    const struct timespec Dates[2] = {{0, UTIME_OMIT}, Date};
    return ::utimensat(AT_FDCWD, Chemin, Dates, 0) == 0;
}

// The image is only written for lists last changed before the loading's clock tick: waits
// (a few milliseconds) until a new file's time stamp is past both lists' (and the notes')
// change time.
bool AttendsHorloge() {
    struct stat A {
    }, B{}, C{};
    if (::stat(CheminListe(NomFichierCommuns, DossierDuProgramme).c_str(), &A) != 0 ||
        ::stat(CheminListe(NomFichierPropres, DossierDuProgramme).c_str(), &B) != 0)
        return true;
    if (::stat(CheminListe(NomFichierNotes, DossierDuProgramme).c_str(), &C) != 0) C = A;
    QDeadlineTimer Limite(10000);
    while (!Limite.hasExpired()) {
        EcritFichier(QStringLiteral("sonde"), "x");
        struct stat S {};
        if (::stat("sonde", &S) != 0) return false;
        auto Apres = [&](const struct timespec& T) {
            return S.st_mtim.tv_sec > T.tv_sec || (S.st_mtim.tv_sec == T.tv_sec && S.st_mtim.tv_nsec > T.tv_nsec);
        };
        if (Apres(A.st_ctim) && Apres(B.st_ctim) && Apres(C.st_ctim)) return true;
    }
    return false;
}

// Notes for words of both lists, a lemma shared by two words, a word in both lists noted once,
// one malformed line (so the notes file's message is kept too).
const QByteArray Notes =
    "# notes\r\nABRI;80;ABRI\r\nCHAT;0;CHAT\r\nCHIEN;71;CHAT\r\nLYON;12;LYON\r\n"
    "NICE;99;NICE\r\nPARIS;3;PARIS\r\nZEBRE;101;ZEBRE\r\nZOO;5;CHAT\r\n";

// The image with its checksum made right again after a change.
// Header: 16 bytes, then per list its path (4 + 16 bytes) and 56 bytes of identity, the notes
// file's (4 + 14 + 56) and whether it is there (4), the user's words' count and fingerprint
// (4 + 8); then the 25 capacities, then the counts, common then total, from length 1.
constexpr qsizetype Capacites = 16 + 2 * (4 + 16 + 56) + (4 + 14 + 56) + 4 + 4 + 8;
constexpr qsizetype TotalLongueur1 = Capacites + 4 * LongueurMax + 4;

void ScelleImage(QByteArray& Image) {
    verbarium::ScelleImage(reinterpret_cast<unsigned char*>(Image.data()), static_cast<std::size_t>(Image.size()));
}

}  // namespace

class TstCache : public QObject {
    Q_OBJECT

    QTemporaryDir m_listes;
    QTemporaryDir m_cache;
    QString m_ancienDossier;
    int m_essai = 0;
    // The image of the current lists and user's words.
    static QString Image() {
        return QString::fromStdString(CheminImage(TOptionsChargement{DossierDuProgramme, MotsUtilisateur}));
    }
    // The images in the cache folder, by name.
    QStringList Images() const {
        static const QRegularExpression Nom(QStringLiteral("^tables-[0-9a-f]{16}\\.bin$"));
        return QDir(m_cache.filePath(QStringLiteral("Verbarium"))).entryList(QDir::Files, QDir::Name).filter(Nom);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_listes.isValid() && m_cache.isValid());
        m_ancienDossier = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_listes.path()));
        qunsetenv(VariableSansCache);
    }
    void cleanupTestCase() { QDir::setCurrent(m_ancienDossier); }

    // Fresh lists and a fresh cache folder, then an image made from them.
    void init() {
        qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8());
        QVERIFY(QDir(m_cache.filePath(QStringLiteral("Verbarium"))).removeRecursively());
        DossierDuProgramme.clear();
        MotsUtilisateur.clear();
        // Each test in a folder of its own, which is also the working folder.
        const QString Dossier = m_listes.filePath(QString::number(++m_essai));
        QVERIFY(QDir().mkpath(Dossier) && QDir::setCurrent(Dossier));
        EcritListes(Dossier, Communs(), Propres());
        QVERIFY(AttendsHorloge());
        Charge();
        QVERIFY(!DuCache);
        QVERIFY(QFile::exists(Image()));
    }
    void cleanup() {
        DossierDuProgramme.clear();
        MotsUtilisateur.clear();
    }

    void restoresTheSameTablesAndMessages() {
        const TEtat Attendu = ChargeSansCache();
        QCOMPARE(Attendu.Messages.size(), 37);
        QCOMPARE(Attendu.NbreCommuns, 36);
        const TEtat Restaure = Charge();
        QVERIFY(DuCache);
        QCOMPARE(Restaure.Tables, Attendu.Tables);
        QCOMPARE(Restaure.Messages, Attendu.Messages);
        QCOMPARE(Restaure.NbreCommuns, Attendu.NbreCommuns);
    }

    void notesSurviveTheRoundTrip() {
        EcritFichier(QString::fromLatin1(NomFichierNotes), Notes);
        QVERIFY(AttendsHorloge());
        const TEtat Attendu = ChargeSansCache();
        QVERIFY(Attendu.Tables.contains("80;ABRI "));
        QVERIFY(Attendu.Tables.contains("71;CHAT "));
        QCOMPARE(Attendu.Messages.size(), 38);
        Charge();
        QVERIFY(!DuCache);
        const TEtat Restaure = Charge();
        QVERIFY(DuCache);
        QCOMPARE(Restaure.Tables, Attendu.Tables);
        QCOMPARE(Restaure.Messages, Attendu.Messages);
        // The lemma table comes back as it was: its ids still name the same texts.
        TBilanChargement Bilan;
        const TLexique Lexique = ChargeLexique({}, Bilan);
        QVERIFY(Bilan.DuCache);
        QCOMPARE(Lexique.NbreLemmes(), std::size_t{1});
        QCOMPARE(Lexique.TexteLemme(1), std::string_view("CHAT"));
        QCOMPARE(Lexique.NbreMessagesNotes(), std::size_t{1});
    }

    // A one-shot query asks for some tables: only their sections of the image are read, and
    // each is checked against its own checksum; a damaged section it does not read costs
    // nothing, one it reads sends it to the lists. Changes keep A..Z, so only the checksums
    // can tell.
    void partialLoadReadsAndChecksOnlyItsTables_data() {
        QTest::addColumn<std::uint32_t>("Longueurs");
        QTest::addColumn<bool>("Lemmes");
        QTest::addColumn<int>("Abimee");  // table whose first letter changes; 0 none, -1 a lemma's letter
        QTest::addColumn<bool>("DuCacheAttendu");
        QTest::newRow("table 4") << (1U << 4) << true << 0 << true;
        QTest::newRow("tables 1 et 5 sans lemmes") << (1U << 1 | 1U << 5) << false << 0 << true;
        QTest::newRow("table 5 abimee, 4 lue") << (1U << 4) << true << 5 << true;
        QTest::newRow("table 4 abimee, 4 lue") << (1U << 4) << true << 4 << false;
        QTest::newRow("table 1 abimee, 1 et 5 lues") << (1U << 1 | 1U << 5) << false << 1 << false;
        QTest::newRow("lemme abime, sans lemmes") << (1U << 4) << false << -1 << true;
        QTest::newRow("lemme abime, avec lemmes") << (1U << 4) << true << -1 << false;
        QTest::newRow("table 5 abimee, toutes lues") << ToutesLongueurs << true << 5 << false;
    }
    void partialLoadReadsAndChecksOnlyItsTables() {
        QFETCH(std::uint32_t, Longueurs);
        QFETCH(bool, Lemmes);
        QFETCH(int, Abimee);
        QFETCH(bool, DuCacheAttendu);
        EcritFichier(QString::fromLatin1(NomFichierNotes), Notes);
        QVERIFY(AttendsHorloge());
        Charge();
        QVERIFY(!DuCache);
        QByteArray Octets = LitFichier(Image());
        std::uint32_t Entete = 0;
        std::memcpy(&Entete, Octets.constData() + 12, sizeof Entete);
        if (Abimee > 0) {
            // Tables in order, each its letters then a note per entry.
            qputenv(VariableSansCache, "1");
            const TLexique Lexique = ChargeLexique({DossierDuProgramme});
            qunsetenv(VariableSansCache);
            qsizetype Position = Entete;
            for (int N = 1; N < Abimee; ++N) Position += Lexique.Table(N).NbreTotal * (N + 1);
            QVERIFY(Lexique.Table(Abimee).NbreTotal > 0);
            Octets[Position] = static_cast<char>(Octets[Position] ^ 0x04);
        } else if (Abimee < 0) {
            // The lemmas' letters end the image: the last one of "CHAT" becomes another letter.
            QCOMPARE(Octets.back(), 'T');
            Octets.back() = 'P';
        }
        if (Abimee != 0) EcritFichier(Image(), Octets);
        const TEtat Attendu = ChargeSansCache(Longueurs, Lemmes);
        const TEtat Obtenu = Charge(Longueurs, Lemmes);
        QCOMPARE(DuCache, DuCacheAttendu);
        QCOMPARE(Obtenu.Tables, Attendu.Tables);
        QCOMPARE(Obtenu.Messages, Attendu.Messages);
        QVERIFY(!Obtenu.HorsDemande);
        // The whole loading then checks every section: a damage left unread is found now, and a
        // refused image was written again whole.
        QVERIFY(Charge() == ChargeSansCache());
        QCOMPARE(DuCache, DuCacheAttendu ? Abimee == 0 : true);
    }

    void staleImageIsNeverUsed_data() {
        QTest::addColumn<QString>("Changement");
        QTest::addColumn<bool>("ListesPresentes");
        QTest::newRow("common nouns grown (size)") << "taille" << true;
        QTest::newRow("same size, rewritten in place, other mtime") << "date" << true;
        QTest::newRow("same size, rewritten in place, mtime put back") << "remise" << true;
        QTest::newRow("replaced by rename, same size and mtime (inode)") << "inode" << true;
        QTest::newRow("proper nouns replaced by rename, same size and mtime") << "propres" << true;
        QTest::newRow("proper nouns missing at load time") << "absent" << false;
        QTest::newRow("common nouns now found beside the program") << "programme" << true;
        QTest::newRow("image of another format version") << "version" << true;
        QTest::newRow("image with a damaged byte") << "abime" << true;
        QTest::newRow("image cut in half") << "tronque" << true;
        QTest::newRow("image with a count over the table's capacity") << "compte" << true;
        QTest::newRow("image with more common nouns than entries") << "communs" << true;
        QTest::newRow("image emptied") << "vide" << true;
        QTest::newRow("notes file appeared") << "notes" << true;
        QTest::newRow("notes file changed, same size, mtime put back") << "notesremise" << true;
        QTest::newRow("notes file removed") << "sansnotes" << true;
        QTest::newRow("image with a note over 100") << "note" << true;
        QTest::newRow("image with a lemma id past its lemmas") << "lemme" << true;
        QTest::newRow("image made for other capacities") << "capacites" << true;
        QTest::newRow("a user's word added") << "motsutilisateur" << true;
        QTest::newRow("a user's note changed") << "noteutilisateur" << true;
    }
    void staleImageIsNeverUsed() {
        QFETCH(QString, Changement);
        QFETCH(bool, ListesPresentes);
        QVERIFY(Charge() == ChargeSansCache());
        QVERIFY(DuCache);

        const QByteArray AutresCommuns = ListeCommuns([] {
            QByteArrayList L;
            for (const std::string& M : Communs("CHOU")) L << QByteArray::fromStdString(M);
            return L;
        }());
        if (Changement == "noteutilisateur") {
            // The image to make stale is one made with a user's word.
            MotsUtilisateur = {{"LOUP", 80, ""}};
            QVERIFY(AttendsHorloge());
            Charge();
            QVERIFY(Charge() == ChargeSansCache());
            QVERIFY(DuCache);
        }
        if (Changement == "notesremise" || Changement == "sansnotes") {
            // The image to make stale is one made with the notes.
            EcritFichier(QString::fromLatin1(NomFichierNotes), Notes);
            QVERIFY(AttendsHorloge());
            Charge();
            QVERIFY(Charge() == ChargeSansCache());
            QVERIFY(DuCache);
        }
        const struct timespec Avant = DateModif(NomFichierCommuns);
        // The image as it was named before the change (a new key names another image).
        const QString ImageAvant = Image();
        QByteArray Octets = LitFichier(ImageAvant);
        if (Changement == "taille") {
            EcritFichier(NomFichierCommuns, AutresCommuns + "LOUP\r\n");
        } else if (Changement == "date" || Changement == "remise") {
            EcritFichier(NomFichierCommuns, AutresCommuns);
            QVERIFY(FixeDateModif(NomFichierCommuns, {Avant.tv_sec - (Changement == "date" ? 1 : 0), Avant.tv_nsec}));
        } else if (Changement == "inode" || Changement == "propres") {
            const char* Liste = Changement == "inode" ? NomFichierCommuns : NomFichierPropres;
            const struct timespec Date = DateModif(Liste);
            EcritFichier(QStringLiteral("nouvelle"), Changement == "inode"
                                                         ? AutresCommuns
                                                         : QByteArray::fromStdString(ChiffreNoms(Propres("PAVIE"))));
            QCOMPARE(QFileInfo(QStringLiteral("nouvelle")).size(), QFileInfo(QString::fromLatin1(Liste)).size());
            QVERIFY(FixeDateModif("nouvelle", Date));
            QCOMPARE(::rename("nouvelle", Liste), 0);
        } else if (Changement == "absent") {
            QVERIFY(QFile::remove(NomFichierPropres));
        } else if (Changement == "programme") {
            QVERIFY(QDir().mkpath(QStringLiteral("prog")));
            EcritFichier(QStringLiteral("prog/") + NomFichierCommuns, AutresCommuns);
            QVERIFY(FixeDateModif("prog/Noms_communs.txt", Avant));
            DossierDuProgramme = QDir::current().filePath(QStringLiteral("prog")).toStdString();
            QVERIFY(QFile::remove(NomFichierCommuns));
        } else if (Changement == "version") {
            const std::uint32_t Autre = VersionCache + 1;
            std::memcpy(Octets.data() + 8, &Autre, sizeof Autre);
            ScelleImage(Octets);
        } else if (Changement == "abime") {
            Octets[Octets.size() - 12] = static_cast<char>(Octets[Octets.size() - 12] ^ 0x04);
        } else if (Changement == "tronque") {
            Octets.truncate(Octets.size() / 2);
        } else if (Changement == "compte") {
            const std::int32_t Trop = Taille[1] + 1;
            std::memcpy(Octets.data() + TotalLongueur1, &Trop, sizeof Trop);
            ScelleImage(Octets);
        } else if (Changement == "lemme") {
            // Without a notes file there is no lemma: the body ends with the lemma ids and the one
            // offset of the empty lemma table. The last id names lemma 1.
            const std::uint32_t Id = 1;
            std::memcpy(Octets.data() + Octets.size() - 4 - 4, &Id, sizeof Id);
            ScelleImage(Octets);
        } else if (Changement == "capacites") {
            // As an image written when the 1-letter table was smaller: its counts still fit.
            std::int32_t Capacite = 0;
            std::memcpy(&Capacite, Octets.constData() + Capacites, sizeof Capacite);
            QCOMPARE(Capacite, Taille[1]);
            const std::int32_t Ancienne = Capacite - 1;
            std::memcpy(Octets.data() + Capacites, &Ancienne, sizeof Ancienne);
            ScelleImage(Octets);
        } else if (Changement == "motsutilisateur") {
            MotsUtilisateur = {{"LOUP", 80, ""}};
        } else if (Changement == "noteutilisateur") {
            MotsUtilisateur = {{"LOUP", 81, ""}};
        } else if (Changement == "communs") {
            // The common-noun count of length 1 (just before its total) one over that total.
            std::int32_t Total = 0;
            std::memcpy(&Total, Octets.constData() + TotalLongueur1, sizeof Total);
            QVERIFY(Total > 0);
            const std::int32_t Trop = Total + 1;
            std::memcpy(Octets.data() + TotalLongueur1 - 4, &Trop, sizeof Trop);
            ScelleImage(Octets);
        } else if (Changement == "vide") {
            Octets.clear();
        } else if (Changement == "notes") {
            EcritFichier(QString::fromLatin1(NomFichierNotes), Notes);
        } else if (Changement == "notesremise") {
            const struct timespec Date = DateModif(NomFichierNotes);
            QByteArray Autres = Notes;
            Autres.replace("ABRI;80", "ABRI;81");
            EcritFichier(QString::fromLatin1(NomFichierNotes), Autres);
            QVERIFY(FixeDateModif(NomFichierNotes, Date));
        } else if (Changement == "sansnotes") {
            QVERIFY(QFile::remove(NomFichierNotes));
        } else if (Changement == "note") {
            // The body ends with the longest table's notes, the lemma ids (4 bytes an entry) and
            // the lemmas' one offset (none here): the last note is just before the ids.
            qputenv(VariableSansCache, "1");
            const TLexique Lexique = ChargeLexique({DossierDuProgramme});
            qunsetenv(VariableSansCache);
            qsizetype Entrees = 0;
            for (int N = 1; N <= LongueurMax; ++N) Entrees += Lexique.Table(N).NbreTotal;
            Octets[Octets.size() - 4 - 4 * Entrees - 1] = static_cast<char>(101);
            ScelleImage(Octets);
        }
        if (Octets != LitFichier(ImageAvant)) EcritFichier(ImageAvant, Octets);

        const TEtat Attendu = ChargeSansCache();
        QVERIFY(Charge() == Attendu);
        QVERIFY(!DuCache);
        // The image is written again from the lists as they now are.
        QVERIFY(AttendsHorloge());
        QVERIFY(Charge() == Attendu);
        QVERIFY(Charge() == Attendu);
        QCOMPARE(DuCache, ListesPresentes);
    }

    // Two checkouts, or two sets of the user's words, keep an image each: going from one to the
    // other restores both, and a damaged one is refused and written again without touching the
    // other.
    void twoKeysKeepTheirImagesSideBySide_data() {
        QTest::addColumn<QString>("Autre");
        QTest::addColumn<bool>("Abimee");  // the second image gets a changed byte once written
        QTest::newRow("another checkout, same relative paths") << "copie" << false;
        QTest::newRow("other user's words") << "mots" << false;
        QTest::newRow("another checkout, its image damaged") << "copie" << true;
        QTest::newRow("other user's words, their image damaged") << "mots" << true;
    }
    void twoKeysKeepTheirImagesSideBySide() {
        QFETCH(QString, Autre);
        QFETCH(bool, Abimee);
        const QString Premier = QDir::currentPath();
        const QString ImagePremiere = Image();
        const TEtat AttenduPremier = ChargeSansCache();
        const QString Second = Premier + QStringLiteral("-copie");
        const auto VersSecond = [&] {
            if (Autre == "copie")
                QVERIFY(QDir::setCurrent(Second));
            else
                MotsUtilisateur = {{"LOUP", 80, ""}};
        };
        const auto VersPremier = [&] {
            QVERIFY(QDir::setCurrent(Premier));
            MotsUtilisateur.clear();
        };
        if (Autre == "copie") {
            QVERIFY(QDir().mkpath(Second));
            EcritListes(Second, Communs("CHOU"), Propres());
        }
        VersSecond();
        QVERIFY(AttendsHorloge());
        const TEtat AttenduSecond = ChargeSansCache();
        QVERIFY(AttenduSecond != AttenduPremier);
        QVERIFY(Charge() == AttenduSecond);
        QVERIFY(!DuCache);
        const QString ImageSeconde = Image();
        QVERIFY(ImageSeconde != ImagePremiere);
        QCOMPARE(Images().size(), 2);
        if (Abimee) {
            QByteArray Octets = LitFichier(ImageSeconde);
            Octets[Octets.size() / 2] = static_cast<char>(Octets[Octets.size() / 2] ^ 0x04);
            EcritFichier(ImageSeconde, Octets);
            QVERIFY(Charge() == AttenduSecond);
            QVERIFY(!DuCache);
        }
        for (int Tour = 0; Tour < 2; ++Tour) {
            VersPremier();
            QVERIFY(Charge() == AttenduPremier);
            QVERIFY(DuCache);
            VersSecond();
            QVERIFY(Charge() == AttenduSecond);
            QVERIFY(DuCache);
        }
        QCOMPARE(Images().size(), 2);
        VersPremier();
    }

    // The folder keeps the four images last used: a fifth key removes the one used longest ago,
    // whether it was written or restored last; temporary files and other files stay.
    void fifthImageRemovesTheLeastRecentlyUsed_data() {
        QTest::addColumn<int>("Reutilisee");  // key restored again before the fifth is written; -1 none
        QTest::addColumn<int>("Retiree");     // key whose image is gone after the fifth
        QTest::newRow("oldest written goes") << -1 << 0;
        QTest::newRow("oldest restored again, the next goes") << 0 << 1;
        QTest::newRow("newest restored again, the oldest goes") << 3 << 0;
    }
    void fifthImageRemovesTheLeastRecentlyUsed() {
        QFETCH(int, Reutilisee);
        QFETCH(int, Retiree);
        // Key 0 has no user's word; key K one noted 80 + K.
        const auto Cle = [](int K) {
            MotsUtilisateur.clear();
            if (K > 0) MotsUtilisateur = {{"LOUP", static_cast<std::uint8_t>(80 + K), ""}};
        };
        const QString Dossier = m_cache.filePath(QStringLiteral("Verbarium"));
        const QString Temporaire = Dossier + QStringLiteral("/tables-0123456789abcdef.bin.Ab12Cd");
        const QString Etranger = Dossier + QStringLiteral("/tables-notes.bin");
        EcritFichier(Temporaire, "x");
        EcritFichier(Etranger, "x");
        // Distinct dates in the past, oldest first, so that the order does not hang on the clock.
        const struct timespec Maintenant = DateModif(".");
        QVERIFY(FixeDateModif(Temporaire.toLocal8Bit().constData(), {Maintenant.tv_sec - 1000, 0}));
        QStringList Chemins;
        for (int K = 0; K < 4; ++K) {
            Cle(K);
            if (K > 0) {
                QVERIFY(AttendsHorloge());
                Charge();
                QVERIFY(!DuCache);
            }
            Chemins << Image();
            QVERIFY(FixeDateModif(Image().toLocal8Bit().constData(), {Maintenant.tv_sec - 100 + K, 0}));
        }
        QCOMPARE(Images().size(), 4);
        if (Reutilisee >= 0) {
            Cle(Reutilisee);
            Charge();
            QVERIFY(DuCache);
        }
        Cle(4);
        QVERIFY(AttendsHorloge());
        const TEtat Cinquieme = ChargeSansCache();
        QVERIFY(Charge() == Cinquieme);
        QVERIFY(!DuCache);
        Chemins << Image();
        QCOMPARE(Images().size(), 4);
        for (int K = 0; K <= 4; ++K) QCOMPARE(QFileInfo::exists(Chemins[K]), K != Retiree);
        QVERIFY(QFileInfo::exists(Temporaire) && QFileInfo::exists(Etranger));
        // The four kept are restored; the removed one last, as its loading writes it again and
        // so removes another.
        QList<int> Ordre;
        for (int K = 0; K <= 4; ++K)
            if (K != Retiree) Ordre << K;
        Ordre << Retiree;
        for (const int K : Ordre) {
            Cle(K);
            const TEtat Attendu = ChargeSansCache();
            QVERIFY(Charge() == Attendu);
            QCOMPARE(DuCache, K != Retiree);
        }
        MotsUtilisateur.clear();
    }

    // A list that failed to open or was cut short by a read error is never kept as the copy
    // of that list.
    void loadingCutByReadErrorIsNotCached_data() {
        QTest::addColumn<long>("Limite");
        QTest::newRow("error in the first block (open fails)") << 200L;
        QTest::newRow("error in a later block") << 20000L;
    }
    void loadingCutByReadErrorIsNotCached() {
        QFETCH(long, Limite);
        std::vector<std::string> Longue = Communs();
        Longue.insert(Longue.end(), 4000, "LOUP");
        EcritListes(QDir::currentPath(), Longue, Propres());
        QVERIFY(AttendsHorloge());
        const TEtat Entier = ChargeSansCache();
        QVERIFY(QFile::remove(Image()));
        LimiteLectureEsd(Limite);
        const TEtat Coupe = Charge();
        LimiteLectureEsd(-1);
        QVERIFY(Coupe.Tables != Entier.Tables);
        QVERIFY(Charge() == Entier);
        QVERIFY(!DuCache);
        QVERIFY(Charge() == Entier);
        QVERIFY(DuCache);
    }

    // Loading stays what it is, only slower, wherever the image cannot live.
    void unusableCacheFolderOnlyCostsSpeed_data() {
        QTest::addColumn<QByteArray>("Xdg");
        QTest::addColumn<QByteArray>("Home");
        QTest::addColumn<QString>("Obstacle");
        QTest::newRow("cache folder is a file") << QByteArray("fichier") << QByteArray() << "fichier";
        QTest::newRow("image name is a folder") << QByteArray("cache2") << QByteArray() << "image";
        QTest::newRow("relative paths only") << QByteArray("relatif") << QByteArray("relatif") << "";
        QTest::newRow("turned off") << QByteArray("cache3") << QByteArray() << "sans";
    }
    void unusableCacheFolderOnlyCostsSpeed() {
        QFETCH(QByteArray, Xdg);
        QFETCH(QByteArray, Home);
        QFETCH(QString, Obstacle);
        const TEtat Attendu = ChargeSansCache();
        if (Obstacle == "fichier") EcritFichier(Obstacle, "x");
        const QByteArray AncienHome = qgetenv("HOME");
        qputenv("XDG_CACHE_HOME",
                Xdg.startsWith("rel") ? Xdg : QDir::current().filePath(QString::fromLatin1(Xdg)).toUtf8());
        if (!Home.isEmpty()) qputenv("HOME", Home);
        const QString Chemin = Image();
        if (Obstacle == "image") QVERIFY(!Chemin.isEmpty() && QDir().mkpath(Chemin));
        if (Obstacle == "sans") qputenv(VariableSansCache, "1");
        const TEtat Premier = Charge();
        const TEtat Second = Charge();
        qunsetenv(VariableSansCache);
        qputenv("HOME", AncienHome);
        QVERIFY(Premier == Attendu);
        QVERIFY(Second == Attendu);
        QVERIFY(!DuCache);
        QVERIFY(!QFileInfo::exists(QStringLiteral("relatif")));
        QVERIFY(!QFileInfo(Chemin).isFile());
        QVERIFY(QDir(QString::fromLatin1(Xdg) + "/Verbarium")
                    .entryList({QStringLiteral("tables-*")}, QDir::Files)
                    .isEmpty());
    }

    // Over the shipped lists the image is read by several threads, each its share of the
    // sections: a change in any share is found.
    void damagedRealImageIsRefused_data() {
        QTest::addColumn<int>("Permille");  // where the changed byte is, in thousandths of the body
        QTest::newRow("first table") << 0;
        QTest::newRow("middle") << 500;
        QTest::newRow("lemma ids") << 800;
        QTest::newRow("last byte") << 1000;
    }
    void damagedRealImageIsRefused() {
        QFETCH(int, Permille);
        const QByteArray Donnees = qgetenv("VERBARIUM_DATA");
        QVERIFY(!Donnees.isEmpty());
        QVERIFY(QDir::setCurrent(QString::fromLocal8Bit(Donnees)));
        const TEtat Attendu = ChargeSansCache();
        Charge();
        QVERIFY(Charge() == Attendu && DuCache);
        QByteArray Octets = LitFichier(Image());
        std::uint32_t Entete = 0;
        std::memcpy(&Entete, Octets.constData() + 12, sizeof Entete);
        const qsizetype Position = Entete + (Octets.size() - 1 - Entete) * Permille / 1000;
        Octets[Position] = static_cast<char>(Octets[Position] ^ 0x04);
        EcritFichier(Image(), Octets);
        QVERIFY(Charge() == Attendu);
        QVERIFY(!DuCache);
    }

    // The shipped lists fill every table: the image gives them back byte for byte.
    void realListsComeBackIdentical() {
        const QByteArray Donnees = qgetenv("VERBARIUM_DATA");
        QVERIFY(!Donnees.isEmpty());
        QVERIFY(QDir::setCurrent(QString::fromLocal8Bit(Donnees)));
        const TEtat Attendu = ChargeSansCache();
        const TEtat Ecrit = Charge();
        const TEtat Relu = Charge();
        QVERIFY(DuCache);
        QVERIFY(Ecrit == Attendu);
        QCOMPARE(Relu.Tables.size(), Attendu.Tables.size());
        QVERIFY(Relu == Attendu);
    }
};

QTEST_GUILESS_MAIN(TstCache)
#include "tst_cache.moc"
