// SPDX-License-Identifier: MPL-2.0
// Notes_mots.txt into the lexicon: each entry's note and lemma, malformed lines skipped and
// named in one message, duplicates, words the lists lack, tables in any order.
#include <QtTest>

#include <string>
#include <vector>

#include "common/aides.h"
#include "common/fixtures.h"
#include "dico/notes.h"

using namespace verbarium;

namespace {

// "MOT=note/lemme" for every entry of every table, in table order.
QStringList Notes(const TLexique& Lexique) {
    QStringList R;
    for (int N = 1; N <= LongueurMax; ++N) {
        const TVueDico T = Lexique.Table(N);
        for (std::int32_t I = 1; I <= T.NbreTotal; ++I)
            R << QString::fromStdString(std::string(T.Mot(I)) + '=' + std::to_string(Lexique.Note(N, I)) + '/' +
                                        std::string(Lexique.Lemme(N, I)));
    }
    return R;
}

QStringList Messages(const TBilanNotes& Bilan) {
    QStringList R;
    for (const std::string& M : Bilan.Messages) R << QString::fromStdString(M);
    return R;
}

}  // namespace

class TstNotes : public QObject {
    Q_OBJECT

    QTemporaryDir m_dossier;
    QString m_ancien;

private slots:
    void initTestCase() {
        QVERIFY(m_dossier.isValid());
        m_ancien = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dossier.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(m_ancien); }
    void cleanup() { QFile::remove(QString::fromLatin1(NomFichierNotes)); }

    void missingFileNotesEveryWordFiftyAndSaysNothing() {
        TLexique Lexique = LexiqueDe({"CHAT", "ABRI"}, {"PARIS"});
        const TBilanNotes Bilan = ChargeNotes(Lexique);
        QVERIFY(!Bilan.Present);
        QVERIFY(Bilan.Messages.empty());
        QCOMPARE(Notes(Lexique), (QStringList{"CHAT=50/CHAT", "ABRI=50/ABRI", "PARIS=50/PARIS"}));
        QCOMPARE(Lexique.NbreLemmes(), std::size_t{0});
    }

    void notesAndLemmas_data() {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QStringList>("messages");
        const QByteArray Entete = "# Notes des mots\r\n# MOT;NOTE;LEMME\r\n";
        QTest::addRow("sorted file, CR LF")
            << Entete + "ABRI;80;ABRI\r\nCHAT;7;CHAT\r\nCHATS;60;CHAT\r\nPARIS;0;PARIS\r\n"
            << QStringList{"ABRI=80/ABRI", "CHAT=7/CHAT", "CHATS=60/CHAT", "PARIS=0/PARIS"} << QStringList{};
        QTest::addRow("line feeds only, no end on the last line")
            << QByteArray("ABRI;80;ABRI\nCHAT;7;CHAT\nCHATS;60;CHAT\nPARIS;100;PARIS")
            << QStringList{"ABRI=80/ABRI", "CHAT=7/CHAT", "CHATS=60/CHAT", "PARIS=100/PARIS"} << QStringList{};
        QTest::addRow("lines out of order")
            << QByteArray("PARIS;1;PARIS\r\nCHATS;2;CHAT\r\nABRI;3;ABRI\r\nCHAT;4;CHAT\r\n")
            << QStringList{"ABRI=3/ABRI", "CHAT=4/CHAT", "CHATS=2/CHAT", "PARIS=1/PARIS"} << QStringList{};
        QTest::addRow("words the lists lack are ignored")
            << QByteArray("ABRI;80;ABRI\r\nCHIEN;9;CHIEN\r\nZZZ;1;ZZZ\r\n")
            << QStringList{"ABRI=80/ABRI", "CHAT=50/CHAT", "CHATS=50/CHATS", "PARIS=50/PARIS"} << QStringList{};
        QTest::addRow("duplicate: the first wins")
            << QByteArray("ABRI;80;ABRI\r\nABRI;10;ABRI\r\nCHAT;7;CHAT\r\n")
            << QStringList{"ABRI=80/ABRI", "CHAT=7/CHAT", "CHATS=50/CHATS", "PARIS=50/PARIS"}
            << QStringList{
                   "Dans le fichier \"Notes_mots.txt\", la ligne 2 note un mot déjà noté, seule la première "
                   "note compte."};
        const QStringList Reste{"ABRI=50/ABRI", "CHAT=7/CHAT", "CHATS=50/CHATS", "PARIS=50/PARIS"};
        const auto Ignoree = [](const char* Raison) {
            return QStringList{QStringLiteral("Dans le fichier \"Notes_mots.txt\", la ligne 2 a été ignorée : ") +
                               QString::fromUtf8(Raison) + QLatin1Char('.')};
        };
        QTest::addRow("note over 100") << QByteArray("#\r\nABRI;101;ABRI\r\nCHAT;7;CHAT\r\n") << Reste
                                       << Ignoree("la note n'est pas un nombre de 0 à 100");
        QTest::addRow("negative note") << QByteArray("#\r\nABRI;-1;ABRI\r\nCHAT;7;CHAT\r\n") << Reste
                                       << Ignoree("la note n'est pas un nombre de 0 à 100");
        QTest::addRow("note not a number") << QByteArray("#\r\nABRI;bon;ABRI\r\nCHAT;7;CHAT\r\n") << Reste
                                           << Ignoree("la note n'est pas un nombre de 0 à 100");
        QTest::addRow("lower-case word") << QByteArray("#\r\nabri;5;ABRI\r\nCHAT;7;CHAT\r\n") << Reste
                                         << Ignoree("le mot n'est pas fait de lettres de A à Z");
        QTest::addRow("word of 26 letters") << QByteArray("#\r\nABCDEFGHIJKLMNOPQRSTUVWXYZ;5;A\r\nCHAT;7;CHAT\r\n")
                                            << Reste << Ignoree("le mot a plus de 25 lettres");
        QTest::addRow("missing lemma") << QByteArray("#\r\nABRI;5\r\nCHAT;7;CHAT\r\n") << Reste
                                       << Ignoree("il manque un champ (MOT;NOTE;LEMME)");
        QTest::addRow("word alone") << QByteArray("#\r\nABRI\r\nCHAT;7;CHAT\r\n") << Reste
                                    << Ignoree("il manque un champ (MOT;NOTE;LEMME)");
        QTest::addRow("empty note") << QByteArray("#\r\nABRI;;ABRI\r\nCHAT;7;CHAT\r\n") << Reste
                                    << Ignoree("il manque un champ (MOT;NOTE;LEMME)");
        QTest::addRow("bad lemma") << QByteArray("#\r\nABRI;5;AB RI\r\nCHAT;7;CHAT\r\n") << Reste
                                   << Ignoree("le lemme n'est pas fait de 1 à 25 lettres de A à Z");
        QTest::addRow("comment line longer than a small read")
            << "# " + QByteArray(10000, 'x') + "\r\nABRI;80;ABRI\r\nCHAT;7;CHAT\r\n"
            << QStringList{"ABRI=80/ABRI", "CHAT=7/CHAT", "CHATS=50/CHATS", "PARIS=50/PARIS"} << QStringList{};
        // 256 KiB is the longest line read; a longer one is refused whole, and the next is read.
        QTest::addRow("line longer than the read block")
            << "#\r\nABRI;5;" + QByteArray(300000, 'A') + "\r\nCHAT;7;CHAT\r\n"
            << Reste << Ignoree("le mot n'est pas fait de lettres de A à Z");
        QTest::addRow("several bad lines, the first named")
            << QByteArray("#\r\nABRI;500;ABRI\r\nCHAT;7;CHAT\r\nCHATS\r\nPARIS;x;PARIS\r\nABRI;1;ABRI\r\n")
            << QStringList{"ABRI=1/ABRI", "CHAT=7/CHAT", "CHATS=50/CHATS", "PARIS=50/PARIS"}
            << QStringList{
                   "Dans le fichier \"Notes_mots.txt\", 3 lignes ont été ignorées ; la première, ligne 2 : "
                   "la note n'est pas un nombre de 0 à 100."};
        QTest::addRow("bad lines and a duplicate in one message")
            << QByteArray("ABRI;500;ABRI\r\nCHAT;7;CHAT\r\nCHAT;8;CHAT\r\n")
            << QStringList{"ABRI=50/ABRI", "CHAT=7/CHAT", "CHATS=50/CHATS", "PARIS=50/PARIS"}
            << QStringList{
                   "Dans le fichier \"Notes_mots.txt\", la ligne 1 a été ignorée : la note n'est pas un "
                   "nombre de 0 à 100 ; la ligne 3 note un mot déjà noté, seule la première note compte."};
    }
    void notesAndLemmas() {
        QFETCH(QByteArray, fichier);
        QFETCH(QStringList, notes);
        QFETCH(QStringList, messages);
        EcritFichier(QString::fromLatin1(NomFichierNotes), fichier);
        TLexique Lexique = LexiqueDe({"ABRI", "CHAT", "CHATS"}, {"PARIS"});
        const TBilanNotes Bilan = ChargeNotes(Lexique);
        QVERIFY(Bilan.Present);
        QCOMPARE(Notes(Lexique), notes);
        QCOMPARE(Messages(Bilan), messages);
    }

    // One line notes both entries; tables in no order, and a word listed twice in one list.
    void wordInBothListsAndTablesInAnyOrder() {
        EcritFichier(QString::fromLatin1(NomFichierNotes),
                     "AIX;3;AIX\r\nBRIE;90;BRIE\r\nCHAT;10;CHAT\r\nLOIRE;70;LOIRE\r\nZOO;20;ZOO\r\n");
        TLexique Lexique = LexiqueDe({"ZOO", "CHAT", "BRIE", "AIX", "CHAT"}, {"LOIRE", "BRIE", "AIX"});
        const TBilanNotes Bilan = ChargeNotes(Lexique);
        QVERIFY(Bilan.Messages.empty());
        QCOMPARE(Notes(Lexique), (QStringList{"ZOO=20/ZOO", "AIX=3/AIX", "AIX=3/AIX", "CHAT=10/CHAT", "BRIE=90/BRIE",
                                              "CHAT=10/CHAT", "BRIE=90/BRIE", "LOIRE=70/LOIRE"}));
    }

    // A lemma is stored once, whatever the number of its forms.
    void lemmasAreSharedByTheirForms() {
        EcritFichier(QString::fromLatin1(NomFichierNotes),
                     "CHANTA;40;CHANTER\r\nCHANTE;50;CHANTER\r\nCHANTER;60;CHANTER\r\nCHANTES;45;CHANTER\r\n");
        TLexique Lexique = LexiqueDe({"CHANTA", "CHANTE", "CHANTER", "CHANTES"});
        QVERIFY(ChargeNotes(Lexique).Messages.empty());
        QCOMPARE(Lexique.NbreLemmes(), std::size_t{1});
        QCOMPARE(Lexique.IdLemme(6, 1), TIdLemme{1});
        QCOMPARE(Lexique.IdLemme(7, 1), TIdLemme{0});  // its own lemma
        QCOMPARE(Lexique.Lemme(7, 2), std::string_view("CHANTER"));
        QCOMPARE(Lexique.Table(6).Note(2), std::uint8_t{50});
        QCOMPARE(Lexique.Table(6).IdLemme(2), TIdLemme{1});
    }

    // Thousands of lemmas: each stored once, each form finds its own again, also when its
    // lemma comes back far from its first forms (five-letter forms after all the four-letter ones,
    // once the lemmas' table has grown).
    void manyLemmasEachStoredOnce() {
        std::vector<std::string> Mots;
        QByteArray Fichier;
        QByteArray CinqLettres;
        for (int I = 0; I < 26 * 26 * 4; ++I) {
            const std::string Mot = {static_cast<char>('A' + I / 104), static_cast<char>('A' + I / 4 % 26),
                                     static_cast<char>('A' + I % 4), 'S'};
            Mots.push_back(Mot);
            // Two forms per lemma: "AAAS" and "AABS" come from "AAAB", and so do "AAASS" and "AABSS".
            const std::string Lemme = Mot.substr(0, 2) + static_cast<char>('A' + I % 4 / 2 * 2) + 'B';
            Fichier += QByteArray::fromStdString(Mot + ";7;" + Lemme + "\r\n");
            CinqLettres += QByteArray::fromStdString(Mot + "S;7;" + Lemme + "\r\n");
        }
        const std::size_t NbQuatre = Mots.size();
        for (std::size_t I = 0; I < NbQuatre; ++I) Mots.push_back(Mots[I] + 'S');
        EcritFichier(QString::fromLatin1(NomFichierNotes), Fichier + CinqLettres);
        TLexique Lexique = LexiqueDe(Mots);
        QVERIFY(ChargeNotes(Lexique).Messages.empty());
        QCOMPARE(Lexique.NbreLemmes(), NbQuatre / 2);
        for (const int N : {4, 5})
            for (std::int32_t I = 1; I <= static_cast<std::int32_t>(NbQuatre); ++I) {
                const std::string& Mot = Mots[static_cast<std::size_t>(I - 1)];
                const std::string Lemme = Mot.substr(0, 2) + static_cast<char>('A' + (Mot[2] - 'A') / 2 * 2) + 'B';
                QCOMPARE(Lexique.Lemme(N, I), std::string_view(Lemme));
                QCOMPARE(Lexique.IdLemme(N, I), Lexique.IdLemme(4, (I - 1) / 2 * 2 + 1));  // its pair's first form
            }
    }

    // A second reading starts afresh: notes of a previous file do not linger.
    void readingAgainForgetsTheOldNotes() {
        TLexique Lexique = LexiqueDe({"ABRI", "CHAT"});
        EcritFichier(QString::fromLatin1(NomFichierNotes), "ABRI;1;ABRI\r\nCHAT;2;CHIEN\r\n");
        ChargeNotes(Lexique);
        QVERIFY(QFile::remove(QString::fromLatin1(NomFichierNotes)));
        ChargeNotes(Lexique);
        QCOMPARE(Notes(Lexique), (QStringList{"ABRI=50/ABRI", "CHAT=50/CHAT"}));
        QCOMPARE(Lexique.NbreLemmes(), std::size_t{0});
    }
};

QTEST_GUILESS_MAIN(TstNotes)
#include "tst_notes.moc"
