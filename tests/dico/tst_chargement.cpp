// SPDX-License-Identifier: MPL-2.0
// Loading Noms_communs.txt and Noms_propres.dat into a lexicon's per-length tables.
#include <QtTest>

#include "common/aides.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dico/cache.h"
#include "dico/chargement.h"
#include "dico/crypte.h"
#include "dico/dicofichier.h"
#include "dico/lexique.h"
#include "dico/notes.h"

using namespace verbarium;

namespace {

const QByteArray CommunsAbsent = "Le fichier \"Noms_communs.txt\" n'a pas été trouvé.";
const QByteArray PropresAbsent = "Le fichier \"Noms_propres.dat\" n'a pas été trouvé.";
const QByteArray Installation = "Consultez la rubrique \"Installation\".";
const QByteArray CommunsNonAlpha =
    "Dans le fichier \"Noms_communs.txt\", des caractères non alphabétiques ont été rencontrés.";
const QByteArray PropresNonAlpha =
    "Dans le fichier \"Noms_propres.dat\", des caractères non alphabétiques ont été rencontrés.";

// 101 lines that would be refused or stored if they were examined.
QByteArray Entete() {
    QByteArray E;
    for (int I = 1; I <= LignesInactivesCommuns; ++I) {
        // The last header line is a valid word: a header one line short would store it.
        if (I == LignesInactivesCommuns)
            E += "ENTETE";
        else if (I % 3 == 0)
            E += "CHAT";
        else if (I % 3 == 1)
            E += "en-tête é " + QByteArray::number(I);
        else
            E += QByteArray(40, 'x');
        E += "\r\n";
    }
    return E;
}

QByteArray Lignes(const QByteArrayList& L) {
    QByteArray Contenu;
    for (const QByteArray& Ligne : L) Contenu += Ligne + "\r\n";
    return Contenu;
}

QByteArrayList EnListe(const std::vector<std::string>& Messages) {
    QByteArrayList M;
    for (const std::string& Message : Messages) M << QByteArray::fromStdString(Message);
    return M;
}

// Stored words as "length:word", table by table, entries in order; proper nouns after "|".
QByteArrayList Contenu(const TLexique& Lexique) {
    QByteArrayList L;
    for (int N = 1; N <= LongueurMax; ++N) {
        const TVueDico T = Lexique.Table(N);
        for (std::int32_t I = 1; I <= T.NbreTotal || I <= T.NbreCommuns; ++I)
            L << (QByteArray::number(N) + (I > T.NbreCommuns ? "|" : ":") +
                  QByteArray(T.Mot(I).data(), static_cast<qsizetype>(T.Mot(I).size())));
    }
    return L;
}

std::vector<std::string> EnStd(const QByteArrayList& L) {
    std::vector<std::string> V;
    for (const QByteArray& B : L) V.push_back(B.toStdString());
    return V;
}

QByteArray Chiffre(const QByteArrayList& Noms) { return QByteArray::fromStdString(ChiffreNoms(EnStd(Noms))); }

// The same enciphering under another seed: what a list made with a foreign key looks like.
QByteArray ChiffreAvecGraine(const QByteArrayList& Noms, std::uint32_t Graine) {
    std::mt19937 Flux{Graine};
    QByteArray Contenu;
    for (const QByteArray& Nom : Noms) {
        for (const char P : Nom) {
            const auto R = static_cast<int>((std::uint64_t{Flux()} * 50) >> 32);
            Contenu += static_cast<char>(P - 17 + R);
        }
        Contenu += "\r\n";
    }
    return Contenu;
}

QByteArrayList NomsLongs(int Nombre) {
    QByteArrayList Noms;
    for (int I = 0; I < Nombre; ++I) {
        QByteArray Nom;
        for (int J = 0; J < 12; ++J) Nom += static_cast<char>('A' + (I * 7 + J * 3) % 26);
        Noms << Nom;
    }
    return Noms;
}

}  // namespace

class TstChargement : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Dossier;
    QString AncienDossier;
    TLexique Lexique;

    void Ecrit(const QString& Nom, const QByteArray& Octets) { EcritFichier(Dossier->filePath(Nom), Octets); }

private slots:
    void init();
    void cleanup();
    void msgDicoPleinAgreesInNumber_data();
    void msgDicoPleinAgreesInNumber();
    void missingFileGivesTwoMessages_data();
    void missingFileGivesTwoMessages();
    void communsStoresValidWords_data();
    void communsStoresValidWords();
    void communsFullTable_data();
    void communsFullTable();
    void errorListKeepsLastAs36th();
    void propresDecipheredBehindCommuns_data();
    void propresDecipheredBehindCommuns();
    void damagedByteShiftsStream();
    void wrongKeyFillsErrorList();
    void propresFullTable_data();
    void propresFullTable();
    void lexiconHoldsBothLoadersMessagesInOrder();
    void lexiconsFromTwoFoldersDoNotInterfere_data();
    void lexiconsFromTwoFoldersDoNotInterfere();
    void userWordsJoinTheTablesBehindTheCommonNouns_data();
    void userWordsJoinTheTablesBehindTheCommonNouns();
    void missingListsAreSaidAsData_data();
    void missingListsAreSaidAsData();
};

void TstChargement::init() {
    Dossier = std::make_unique<QTemporaryDir>();
    QVERIFY(Dossier->isValid());
    AncienDossier = QDir::currentPath();
    // The lists are opened by bare name in the current folder.
    QVERIFY(QDir::setCurrent(Dossier->path()));
    Lexique = TLexique();
}

void TstChargement::cleanup() {
    QDir::setCurrent(AncienDossier);
    qunsetenv(VariableSansCache);
}

void TstChargement::msgDicoPleinAgreesInNumber_data() {
    QTest::addColumn<int>("longueur");
    QTest::addColumn<QByteArray>("message");
    QTest::addRow("1") << 1 << QByteArray("Le dictionnaire des mots de 1 lettre est plein.");
    QTest::addRow("2") << 2 << QByteArray("Le dictionnaire des mots de 2 lettres est plein.");
    QTest::addRow("12") << 12 << QByteArray("Le dictionnaire des mots de 12 lettres est plein.");
    QTest::addRow("25") << 25 << QByteArray("Le dictionnaire des mots de 25 lettres est plein.");
}

void TstChargement::msgDicoPleinAgreesInNumber() {
    QFETCH(int, longueur);
    QFETCH(QByteArray, message);
    QCOMPARE(QByteArray::fromStdString(MsgDicoPlein(longueur)), message);
}

void TstChargement::missingFileGivesTwoMessages_data() {
    QTest::addColumn<bool>("propres");
    QTest::addColumn<QByteArrayList>("messages");
    QTest::addRow("Noms_communs.txt") << false << QByteArrayList{CommunsAbsent, Installation};
    QTest::addRow("Noms_propres.dat") << true << QByteArrayList{PropresAbsent, Installation};
}

void TstChargement::missingFileGivesTwoMessages() {
    QFETCH(bool, propres);
    QFETCH(QByteArrayList, messages);
    // Leftovers the loader must overwrite.
    for (int N = 1; N <= LongueurMax; ++N) {
        Lexique.NbreCommuns(N) = N % 4;
        Lexique.NbreTotal(N) = 99;
    }
    const TBilanListe Bilan = propres ? ChargePropres(Lexique) : ChargeCommuns(Lexique);
    QCOMPARE(EnListe(Bilan.Messages), messages);
    QVERIFY(!Bilan.Complete);
    for (int N = 1; N <= LongueurMax; ++N) {
        QCOMPARE(Lexique.Table(N).NbreCommuns, propres ? N % 4 : 0);
        QCOMPARE(Lexique.Table(N).NbreTotal, propres ? N % 4 : 99);
    }
}

void TstChargement::communsStoresValidWords_data() {
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QByteArrayList>("ranges");
    QTest::addColumn<QByteArrayList>("messages");

    QTest::addRow("ABC en ligne 102") << Entete() + "ABC\r\n" << QByteArrayList{"3:ABC"} << QByteArrayList{};
    QTest::addRow("abc refuse") << Entete() + "abc\r\n" << QByteArrayList{} << QByteArrayList{CommunsNonAlpha};
    QTest::addRow("espace finale") << Entete() + "ABC \r\n" << QByteArrayList{} << QByteArrayList{CommunsNonAlpha};
    QTest::addRow("accent") << Entete() + "ÉTÉ\r\n" << QByteArrayList{} << QByteArrayList{CommunsNonAlpha};
    QTest::addRow("26 minuscules sans message") << Entete() + QByteArray(26, 'a') + "\r\n"
                                                << QByteArrayList{} << QByteArrayList{};
    QTest::addRow("26 majuscules sans message")
        << Entete() + QByteArray(26, 'A') << QByteArrayList{} << QByteArrayList{};
    QTest::addRow("25 lettres") << Entete() + QByteArray(25, 'Z') << QByteArrayList{"25:" + QByteArray(25, 'Z')}
                                << QByteArrayList{};
    QTest::addRow("101 lignes seulement") << Entete() << QByteArrayList{} << QByteArrayList{};
    QTest::addRow("en-tete court") << QByteArray("CHAT\r\nabc\r\nCHIEN\r\n") << QByteArrayList{} << QByteArrayList{};
    QTest::addRow("LF seuls") << QByteArray("TITRE\n").repeated(150) + "CHAT\nCHIEN\n"
                              << QByteArrayList{} << QByteArrayList{};
    QTest::addRow("CR seul et octet 26") << Entete() +
                                                "CHAT\rCH\x1A"
                                                "IEN\r\rA"
                                         << QByteArrayList{"1:A", "4:CHAT", "5:CHIEN"} << QByteArrayList{};
    QTest::addRow("ordre du fichier, doublons, chaque ligne fautive")
        << Entete() + Lignes({"CHAT", "A", "abc", "CHOU", "", "CHAT", "CHIEN", "1234", "NEZ"})
        << QByteArrayList{"1:A", "3:NEZ", "4:CHAT", "4:CHOU", "4:CHAT", "5:CHIEN"}
        << QByteArrayList{CommunsNonAlpha, CommunsNonAlpha};
}

void TstChargement::communsStoresValidWords() {
    QFETCH(QByteArray, fichier);
    QFETCH(QByteArrayList, ranges);
    QFETCH(QByteArrayList, messages);
    Ecrit(NomFichierCommuns, fichier);
    const TBilanListe Bilan = ChargeCommuns(Lexique);
    QCOMPARE(Contenu(Lexique), ranges);
    QCOMPARE(EnListe(Bilan.Messages), messages);
    QVERIFY(Bilan.Complete);
    // The proper-noun counters are left to the other loader.
    for (int N = 1; N <= LongueurMax; ++N) QCOMPARE(Lexique.Table(N).NbreTotal, 0);
}

void TstChargement::communsFullTable_data() {
    QTest::addColumn<int>("longueur");
    QTest::addRow("1 lettre") << 1;
    QTest::addRow("4 lettres") << 4;
    QTest::addRow("25 lettres") << 25;
}

// One word too many: refused with its message, and loading goes on behind it.
void TstChargement::communsFullTable() {
    QFETCH(int, longueur);
    const std::int32_t Capacite = Taille[static_cast<std::size_t>(longueur)];
    QByteArrayList Mots;
    for (std::int32_t I = 0; I <= Capacite; ++I) Mots << QByteArray(longueur, static_cast<char>('A' + I % 26));
    Mots << "NEZ"
         << "abc";
    Ecrit(NomFichierCommuns, Entete() + Lignes(Mots));
    const TBilanListe Bilan = ChargeCommuns(Lexique);

    const TVueDico T = Lexique.Table(longueur);
    QCOMPARE(T.NbreCommuns, Capacite);
    QCOMPARE(QByteArray(T.Mot(Capacite).data(), longueur), Mots[Capacite - 1]);
    QCOMPARE(EnListe(Bilan.Messages),
             (QByteArrayList{QByteArray::fromStdString(MsgDicoPlein(longueur)), CommunsNonAlpha}));
    QCOMPARE(Lexique.Table(3).NbreCommuns, 1);
}

// 36 bad lines, then a 29th one-letter word: the 37th message takes the 36th slot.
void TstChargement::errorListKeepsLastAs36th() {
    QByteArrayList L;
    for (int I = 0; I < 36; ++I) L << "abc";
    for (int I = 0; I < 29; ++I) L << "A";
    Ecrit(NomFichierCommuns, Entete() + Lignes(L));
    const QByteArrayList M = EnListe(ChargeCommuns(Lexique).Messages);
    QCOMPARE(M.size(), NbreMaxMsgErr);
    QCOMPARE(M.mid(0, 35), QByteArrayList(35, CommunsNonAlpha));
    QCOMPARE(M[35], QByteArray("Le dictionnaire des mots de 1 lettre est plein."));
    QCOMPARE(Lexique.Table(1).NbreCommuns, 28);
    // The next loading starts a list of its own.
    QCOMPARE(EnListe(ChargeCommuns(Lexique).Messages), M);
}

void TstChargement::propresDecipheredBehindCommuns_data() {
    QTest::addColumn<QByteArrayList>("noms");
    QTest::addColumn<int>("ligne");  // where a raw line is inserted, -1 for none
    QTest::addColumn<QByteArray>("inseree");
    QTest::addColumn<int>("octetFaux");  // byte of the file moved to another letter, -1 for none
    QTest::addColumn<QByteArrayList>("ranges");
    QTest::addColumn<int>("nbMessages");

    QTest::addRow("ATHENES") << QByteArrayList{"ATHENES"} << -1 << QByteArray() << -1
                             << QByteArrayList{"4:CHAT", "7|ATHENES"} << 0;
    QTest::addRow("plusieurs longueurs") << QByteArrayList{"PARIS", "A", "CHAT", "LYON", QByteArray(25, 'Q')} << -1
                                         << QByteArray() << -1
                                         << QByteArrayList{"1|A",    "4:CHAT",  "4|CHAT",
                                                           "4|LYON", "5|PARIS", "25|" + QByteArray(25, 'Q')}
                                         << 0;
    QTest::addRow("ligne vide sans tirage") << QByteArrayList{"PARIS", "LYON"} << 1 << QByteArray() << -1
                                            << QByteArrayList{"4:CHAT", "4|LYON", "5|PARIS"} << 0;
    QTest::addRow("ligne de 26 octets sans tirage") << QByteArrayList{"PARIS", "LYON"} << 1 << QByteArray(26, 'a') << -1
                                                    << QByteArrayList{"4:CHAT", "4|LYON", "5|PARIS"} << 0;
    // A byte that stays in 48..122 still takes its draw, so the next name is intact.
    QTest::addRow("octet faux dans la plage")
        << QByteArrayList{"PARIS", "LYON"} << -1 << QByteArray() << 1 << QByteArrayList{"4:CHAT", "4|LYON"} << 1;
}

void TstChargement::propresDecipheredBehindCommuns() {
    QFETCH(QByteArrayList, noms);
    QFETCH(int, ligne);
    QFETCH(QByteArray, inseree);
    QFETCH(int, octetFaux);
    QFETCH(QByteArrayList, ranges);
    QFETCH(int, nbMessages);

    QByteArray Fichier = Chiffre(noms);
    if (octetFaux >= 0) {
        const auto E = static_cast<unsigned char>(Fichier[octetFaux]);
        // 26 away from a letter is never a letter, and still a cipher byte.
        Fichier[octetFaux] = static_cast<char>(E + 26 <= 122 ? E + 26 : E - 26);
    }
    if (ligne >= 0) {
        QByteArrayList L = Fichier.split('\n');
        L.insert(ligne, inseree + '\r');
        Fichier = L.join('\n');
    }
    Ecrit(NomFichierCommuns, Entete() + "CHAT\r\n");
    Ecrit(NomFichierPropres, Fichier);
    QVERIFY(ChargeCommuns(Lexique).Messages.empty());
    const TBilanListe Bilan = ChargePropres(Lexique);
    QCOMPARE(Contenu(Lexique), ranges);
    QCOMPARE(EnListe(Bilan.Messages), QByteArrayList(nbMessages, PropresNonAlpha));
}

// A damaged first byte outside 48..122 takes no draw: every later byte gets the
// draw meant for the byte before it, and the names after it come out wrong.
void TstChargement::damagedByteShiftsStream() {
    const QByteArrayList Noms = NomsLongs(20);
    QByteArray Fichier = Chiffre(Noms);
    Fichier[0] = '!';
    Ecrit(NomFichierPropres, Fichier);
    const QByteArrayList Messages = EnListe(ChargePropres(Lexique).Messages);

    const QByteArrayList Ranges = Contenu(Lexique);
    for (const QByteArray& Nom : Noms) QVERIFY2(!Ranges.contains("12|" + Nom), Nom.constData());
    QVERIFY(!Messages.isEmpty());
    QCOMPARE(Messages, QByteArrayList(Messages.size(), PropresNonAlpha));
    // Each line is either stored (as deciphered) or reported.
    QCOMPARE(Ranges.size() + Messages.size(), Noms.size());
}

void TstChargement::wrongKeyFillsErrorList() {
    const QByteArrayList Noms = NomsLongs(60);
    Ecrit(NomFichierPropres, ChiffreAvecGraine(Noms, Cle + 1));
    QCOMPARE(EnListe(ChargePropres(Lexique).Messages), QByteArrayList(NbreMaxMsgErr, PropresNonAlpha));
    for (const QByteArray& R : Contenu(Lexique)) QVERIFY2(!Noms.contains(R.mid(3)), R.constData());
}

void TstChargement::propresFullTable_data() {
    QTest::addColumn<int>("longueur");
    QTest::addColumn<int>("nbCommuns");
    QTest::addColumn<int>("nbPropres");
    QTest::addColumn<int>("nbRanges");
    QTest::addRow("4 lettres pleine de noms communs") << 4 << int(Taille[4]) << 2 << 0;
    QTest::addRow("1 lettre remplie par les noms propres") << 1 << int(Taille[1]) - 1 << 3 << 1;
}

void TstChargement::propresFullTable() {
    QFETCH(int, longueur);
    QFETCH(int, nbCommuns);
    QFETCH(int, nbPropres);
    QFETCH(int, nbRanges);
    QByteArrayList Communs;
    for (int I = 0; I < nbCommuns; ++I) Communs << QByteArray(longueur, static_cast<char>('A' + I % 26));
    QByteArrayList Propres;
    for (int I = 0; I < nbPropres; ++I) Propres << QByteArray(longueur, static_cast<char>('Z' - I));
    Propres << "PARIS";
    Ecrit(NomFichierCommuns, Entete() + Lignes(Communs));
    Ecrit(NomFichierPropres, Chiffre(Propres));
    ChargeCommuns(Lexique);
    const QByteArrayList Messages = EnListe(ChargePropres(Lexique).Messages);

    const TVueDico T = Lexique.Table(longueur);
    QCOMPARE(T.NbreCommuns, nbCommuns);
    QCOMPARE(T.NbreTotal, nbCommuns + nbRanges);
    QCOMPARE(Lexique.Table(5).NbreTotal, 1);
    QCOMPARE(Messages, QByteArrayList(nbPropres - nbRanges, QByteArray::fromStdString(MsgDicoPlein(longueur))));
    if (longueur == 4) QCOMPARE(Messages.value(0), QByteArray("Le dictionnaire des mots de 4 lettres est plein."));
}

// The lexicon keeps each loader's own list: the common nouns' messages first, then the proper
// nouns', however many each has (36 at most each).
void TstChargement::lexiconHoldsBothLoadersMessagesInOrder() {
    qputenv(VariableSansCache, "1");
    QByteArrayList Mauvaises;
    for (int I = 0; I < 40; ++I) Mauvaises << "abc";
    Ecrit(NomFichierCommuns, Entete() + Lignes(Mauvaises + QByteArrayList{"CHAT"}));
    const TLexique SansPropres = ChargeLexique();
    const QByteArrayList Attendus = QByteArrayList(36, CommunsNonAlpha) + QByteArrayList{PropresAbsent, Installation};
    QCOMPARE(EnListe(SansPropres.Messages()), Attendus);
    QCOMPARE(SansPropres.NbreMessagesCommuns(), std::size_t{36});
    QCOMPARE(SansPropres.Table(4).NbreTotal, 1);

    Ecrit(NomFichierCommuns, Entete() + "CHAT\r\n");
    Ecrit(NomFichierPropres, Chiffre({"PARIS"}) + "\x7F\r\n");
    const TLexique AvecPropres = ChargeLexique();
    QCOMPARE(EnListe(AvecPropres.Messages()), QByteArrayList{PropresNonAlpha});
    QCOMPARE(AvecPropres.NbreMessagesCommuns(), std::size_t{0});
    QCOMPARE(Contenu(AvecPropres), (QByteArrayList{"4:CHAT", "5|PARIS"}));
}

void TstChargement::lexiconsFromTwoFoldersDoNotInterfere_data() {
    QTest::addColumn<bool>("parProgramme");  // the lists found beside the program, not in the current folder
    QTest::addColumn<bool>("cache");
    QTest::addRow("current folder") << false << false;
    QTest::addRow("program folder") << true << false;
    QTest::addRow("program folder, through the cache") << true << true;
}

// Two lexicons loaded from two folders live side by side: loading, emptying or dropping one
// leaves the other's tables and messages as they were.
void TstChargement::lexiconsFromTwoFoldersDoNotInterfere() {
    QFETCH(bool, parProgramme);
    QFETCH(bool, cache);
    qputenv("XDG_CACHE_HOME", Dossier->filePath(QStringLiteral("cache")).toUtf8());
    if (!cache) qputenv(VariableSansCache, "1");
    const QString A = Dossier->filePath(QStringLiteral("a"));
    const QString B = Dossier->filePath(QStringLiteral("b"));
    QVERIFY(QDir().mkpath(A) && QDir().mkpath(B) && QDir().mkpath(Dossier->filePath(QStringLiteral("vide"))));
    EcritFichier(QDir(A).filePath(NomFichierCommuns), Entete() + Lignes({"CHAT", "abc", "NEZ"}));
    EcritFichier(QDir(A).filePath(NomFichierPropres), Chiffre({"PARIS"}));
    EcritFichier(QDir(B).filePath(NomFichierCommuns), Entete() + Lignes({"LOUP", "OS"}));
    EcritFichier(QDir(B).filePath(NomFichierPropres), Chiffre({"LYON", "NICE"}));

    auto Charge = [&](const QString& Ou) {
        if (parProgramme) return ChargeLexique({QDir(Ou).absolutePath().toStdString()});
        QDir::setCurrent(Ou);
        TLexique L = ChargeLexique();
        QDir::setCurrent(Dossier->path());
        return L;
    };
    if (parProgramme) QVERIFY(QDir::setCurrent(Dossier->filePath(QStringLiteral("vide"))));
    const QByteArrayList ContenuA{"3:NEZ", "4:CHAT", "5|PARIS"};
    const QByteArrayList ContenuB{"2:OS", "4:LOUP", "4|LYON", "4|NICE"};
    TLexique LexiqueA = Charge(A);
    TLexique LexiqueB = Charge(B);
    QCOMPARE(Contenu(LexiqueA), ContenuA);
    QCOMPARE(EnListe(LexiqueA.Messages()), QByteArrayList{CommunsNonAlpha});
    QCOMPARE(Contenu(LexiqueB), ContenuB);
    QVERIFY(LexiqueB.Messages().empty());
    // Again, in the other order, over the lexicons already held.
    LexiqueB = Charge(B);
    LexiqueA = Charge(A);
    LexiqueB.Vide();
    QCOMPARE(Contenu(LexiqueA), ContenuA);
    QCOMPARE(LexiqueB.Table(4).NbreTotal, 0);
    {
        const TLexique Passager = Charge(B);
        QCOMPARE(Contenu(Passager), ContenuB);
    }
    QCOMPARE(Contenu(LexiqueA), ContenuA);
    QCOMPARE(EnListe(LexiqueA.Messages()), QByteArrayList{CommunsNonAlpha});
}

void TstChargement::userWordsJoinTheTablesBehindTheCommonNouns_data() {
    QTest::addColumn<QByteArrayList>("communs");
    QTest::addColumn<QByteArrayList>("propres");
    QTest::addColumn<QByteArrayList>("utilisateur");  // MOT;NOTE;LEMME
    QTest::addColumn<QByteArrayList>("ranges");       // each entry as length:word or length|name, =note;lemma
    QTest::addColumn<int>("ajoutes");

    // LYON's note and lemma move with it behind the new words; a listed word (common or proper)
    // is never added twice.
    QTest::addRow("new words between the common nouns and the names")
        << QByteArrayList{"CHAT", "LOUP"} << QByteArrayList{"LYON", "PARIS"}
        << QByteArrayList{"NICE;60;", "ZEBUS;70;ZEBU", "CHAT;10;", "LYON;5;"}
        << QByteArrayList{"4:CHAT=40;CHAT", "4:LOUP=50;LOUP",  "4:NICE=60;NICE",
                          "4|LYON=12;LYON", "5:ZEBUS=70;ZEBU", "5|PARIS=50;PARIS"}
        << 2;
    QTest::addRow("not words: skipped") << QByteArrayList{"CHAT"} << QByteArrayList{}
                                        << QByteArrayList{";60;", "abc;60;", QByteArray(26, 'A') + ";60;"}
                                        << QByteArrayList{"4:CHAT=40;CHAT"} << 0;
    // Room for one more 25-letter word: the second user's word stays out, silently.
    QByteArrayList Longs;
    for (std::int32_t I = 0; I + 1 < Taille[25]; ++I) {
        QByteArray M = QByteArray(25, 'B');
        M[23] = static_cast<char>('A' + I / 26);
        M[24] = static_cast<char>('A' + I % 26);
        Longs << M;
    }
    QByteArrayList RangesLongs{"4:CHAT=40;CHAT"};
    for (const QByteArray& M : Longs) RangesLongs << "25:" + M + "=50;" + M;
    RangesLongs << "25:" + QByteArray(25, 'Y') + "=90;" + QByteArray(25, 'Y');
    QTest::addRow("a full table keeps the rest out")
        << (QByteArrayList{"CHAT"} + Longs) << QByteArrayList{}
        << QByteArrayList{QByteArray(25, 'Y') + ";90;", QByteArray(25, 'Z') + ";90;"} << RangesLongs << 1;
}

// A word of the user's own list that neither list holds is in the tables after the loading, as
// a common noun with the user's note, so that every scan of the tables finds it.
void TstChargement::userWordsJoinTheTablesBehindTheCommonNouns() {
    QFETCH(QByteArrayList, communs);
    QFETCH(QByteArrayList, propres);
    QFETCH(QByteArrayList, utilisateur);
    QFETCH(QByteArrayList, ranges);
    QFETCH(int, ajoutes);
    qputenv(VariableSansCache, "1");
    Ecrit(NomFichierCommuns, Entete() + Lignes(communs));
    Ecrit(NomFichierPropres, Chiffre(propres));
    Ecrit(QString::fromLatin1(NomFichierNotes), "CHAT;40;CHAT\r\nLYON;12;LYON\r\n");
    TOptionsChargement Options;
    for (const QByteArray& L : utilisateur) {
        const QByteArrayList Champs = L.split(';');
        Options.MotsUtilisateur.push_back(
            {Champs[0].toStdString(), static_cast<std::uint8_t>(Champs[1].toInt()), Champs[2].toStdString()});
    }
    TBilanChargement Bilan;
    const TLexique Charge = ChargeLexique(Options, Bilan);
    QCOMPARE(Bilan.MotsUtilisateurAjoutes, static_cast<std::size_t>(ajoutes));
    QVERIFY(Charge.Messages().empty());
    QByteArrayList Vus;
    for (int N = 1; N <= LongueurMax; ++N) {
        const TVueDico T = Charge.Table(N);
        QVERIFY(T.NbreTotal <= T.Capacite);
        for (std::int32_t I = 1; I <= T.NbreTotal; ++I) {
            const std::string_view Lemme = Charge.Lemme(N, I);
            Vus << QByteArray::number(N) + (I > T.NbreCommuns ? "|" : ":") +
                       QByteArray(T.Mot(I).data(), static_cast<qsizetype>(N)) + '=' + QByteArray::number(T.Note(I)) +
                       ';' + QByteArray(Lemme.data(), static_cast<qsizetype>(Lemme.size()));
        }
    }
    QCOMPARE(Vus, ranges);
}

void TstChargement::missingListsAreSaidAsData_data() {
    QTest::addColumn<bool>("communs");
    QTest::addColumn<bool>("propres");
    QTest::addRow("both there") << true << true;
    QTest::addRow("common nouns missing") << false << true;
    QTest::addRow("proper nouns missing") << true << false;
    QTest::addRow("both missing") << false << false;
}

// Which list could not be opened comes back as data, beside the messages that say it.
void TstChargement::missingListsAreSaidAsData() {
    QFETCH(bool, communs);
    QFETCH(bool, propres);
    qputenv(VariableSansCache, "1");
    if (communs) Ecrit(NomFichierCommuns, Entete() + "CHAT\r\n");
    if (propres) Ecrit(NomFichierPropres, Chiffre({"PARIS"}));
    TBilanChargement Bilan;
    const TLexique Charge = ChargeLexique({}, Bilan);
    QCOMPARE(Bilan.CommunsAbsents, !communs);
    QCOMPARE(Bilan.PropresAbsents, !propres);
    QByteArrayList Attendus;
    if (!communs) Attendus << CommunsAbsent << Installation;
    if (!propres) Attendus << PropresAbsent << Installation;
    QCOMPARE(EnListe(Charge.Messages()), Attendus);
}

QTEST_GUILESS_MAIN(TstChargement)
#include "tst_chargement.moc"
