// SPDX-License-Identifier: MPL-2.0
// Loading Noms_communs.txt and Noms_propres.dat into the per-length tables.
#include <QtTest>

#include "common/aides.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dico/crypte.h"
#include "dico/dicofichier.h"
#include "dico/esd.h"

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
        if (I == LignesInactivesCommuns) E += "ENTETE";
        else if (I % 3 == 0) E += "CHAT";
        else if (I % 3 == 1) E += "en-tête é " + QByteArray::number(I);
        else E += QByteArray(40, 'x');
        E += "\r\n";
    }
    return E;
}

QByteArray Lignes(const QByteArrayList& L) {
    QByteArray Contenu;
    for (const QByteArray& Ligne : L) Contenu += Ligne + "\r\n";
    return Contenu;
}

QByteArrayList Messages() {
    QByteArrayList M;
    for (int I = 1; I <= MsgErr.Nbre; ++I) M << QByteArray::fromStdString(MsgErr.Texto[static_cast<std::size_t>(I)]);
    return M;
}

// Stored words as "length:word", table by table, entries in order; proper nouns after "|".
QByteArrayList Contenu() {
    QByteArrayList L;
    for (int N = 1; N <= LongueurMax; ++N) {
        const TVueTable T = TableDico(N);
        for (std::int32_t I = 1; I <= *T.NbreTotal || I <= *T.NbreCommuns; ++I)
            L << (QByteArray::number(N) + (I > *T.NbreCommuns ? "|" : ":") +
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
};

void TstChargement::init() {
    Dossier = std::make_unique<QTemporaryDir>();
    QVERIFY(Dossier->isValid());
    AncienDossier = QDir::currentPath();
    // The lists are opened by bare name in the current folder.
    QVERIFY(QDir::setCurrent(Dossier->path()));
    VideDicos();
    MsgErr.Nbre = 0;
    InitEsd();
}

void TstChargement::cleanup() { QDir::setCurrent(AncienDossier); }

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
        *TableDico(N).NbreCommuns = N % 4;
        *TableDico(N).NbreTotal = 99;
    }
    if (propres) ChargePropres();
    else ChargeCommuns();
    QCOMPARE(Messages(), messages);
    for (int N = 1; N <= LongueurMax; ++N) {
        QCOMPARE(*TableDico(N).NbreCommuns, propres ? N % 4 : 0);
        QCOMPARE(*TableDico(N).NbreTotal, propres ? N % 4 : 99);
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
    QTest::addRow("26 minuscules sans message") << Entete() + QByteArray(26, 'a') + "\r\n" << QByteArrayList{}
                                                << QByteArrayList{};
    QTest::addRow("26 majuscules sans message") << Entete() + QByteArray(26, 'A') << QByteArrayList{}
                                                << QByteArrayList{};
    QTest::addRow("25 lettres") << Entete() + QByteArray(25, 'Z') << QByteArrayList{"25:" + QByteArray(25, 'Z')}
                                << QByteArrayList{};
    QTest::addRow("101 lignes seulement") << Entete() << QByteArrayList{} << QByteArrayList{};
    QTest::addRow("en-tete court") << QByteArray("CHAT\r\nabc\r\nCHIEN\r\n") << QByteArrayList{}
                                   << QByteArrayList{};
    QTest::addRow("LF seuls") << QByteArray("TITRE\n").repeated(150) + "CHAT\nCHIEN\n" << QByteArrayList{}
                              << QByteArrayList{};
    QTest::addRow("CR seul et octet 26") << Entete() + "CHAT\rCH\x1A" "IEN\r\rA" << QByteArrayList{"1:A", "4:CHAT", "5:CHIEN"}
                                         << QByteArrayList{};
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
    ChargeCommuns();
    QCOMPARE(Contenu(), ranges);
    QCOMPARE(Messages(), messages);
    // The proper-noun counters are left to the other loader.
    for (int N = 1; N <= LongueurMax; ++N) QCOMPARE(*TableDico(N).NbreTotal, 0);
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
    for (std::int32_t I = 0; I <= Capacite; ++I)
        Mots << QByteArray(longueur, static_cast<char>('A' + I % 26));
    Mots << "NEZ" << "abc";
    Ecrit(NomFichierCommuns, Entete() + Lignes(Mots));
    ChargeCommuns();

    const TVueTable T = TableDico(longueur);
    QCOMPARE(*T.NbreCommuns, Capacite);
    QCOMPARE(QByteArray(T.Mot(Capacite).data(), longueur), Mots[Capacite - 1]);
    QCOMPARE(Messages(), (QByteArrayList{QByteArray::fromStdString(MsgDicoPlein(longueur)), CommunsNonAlpha}));
    QCOMPARE(*TableDico(3).NbreCommuns, 1);
}

// 36 bad lines, then a 29th one-letter word: the 37th message takes the 36th slot.
void TstChargement::errorListKeepsLastAs36th() {
    QByteArrayList L;
    for (int I = 0; I < 36; ++I) L << "abc";
    for (int I = 0; I < 29; ++I) L << "A";
    Ecrit(NomFichierCommuns, Entete() + Lignes(L));
    ChargeCommuns();
    QCOMPARE(MsgErr.Nbre, NbreMaxMsgErr);
    const QByteArrayList M = Messages();
    QCOMPARE(M.mid(0, 35), QByteArrayList(35, CommunsNonAlpha));
    QCOMPARE(M[35], QByteArray("Le dictionnaire des mots de 1 lettre est plein."));
    QCOMPARE(*TableDico(1).NbreCommuns, 28);
}

void TstChargement::propresDecipheredBehindCommuns_data() {
    QTest::addColumn<QByteArrayList>("noms");
    QTest::addColumn<int>("ligne");           // where a raw line is inserted, -1 for none
    QTest::addColumn<QByteArray>("inseree");
    QTest::addColumn<int>("octetFaux");       // byte of the file moved to another letter, -1 for none
    QTest::addColumn<QByteArrayList>("ranges");
    QTest::addColumn<int>("nbMessages");

    QTest::addRow("ATHENES") << QByteArrayList{"ATHENES"} << -1 << QByteArray() << -1
                             << QByteArrayList{"4:CHAT", "7|ATHENES"} << 0;
    QTest::addRow("plusieurs longueurs") << QByteArrayList{"PARIS", "A", "CHAT", "LYON", QByteArray(25, 'Q')} << -1
                                         << QByteArray() << -1
                                         << QByteArrayList{"1|A", "4:CHAT", "4|CHAT", "4|LYON", "5|PARIS",
                                                           "25|" + QByteArray(25, 'Q')}
                                         << 0;
    QTest::addRow("ligne vide sans tirage") << QByteArrayList{"PARIS", "LYON"} << 1 << QByteArray() << -1
                                            << QByteArrayList{"4:CHAT", "4|LYON", "5|PARIS"} << 0;
    QTest::addRow("ligne de 26 octets sans tirage") << QByteArrayList{"PARIS", "LYON"} << 1
                                                    << QByteArray(26, 'a') << -1
                                                    << QByteArrayList{"4:CHAT", "4|LYON", "5|PARIS"} << 0;
    // A byte that stays in 48..122 still takes its draw, so the next name is intact.
    QTest::addRow("octet faux dans la plage") << QByteArrayList{"PARIS", "LYON"} << -1 << QByteArray() << 1
                                              << QByteArrayList{"4:CHAT", "4|LYON"} << 1;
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
    ChargeCommuns();
    ChargePropres();
    QCOMPARE(Contenu(), ranges);
    QCOMPARE(Messages(), QByteArrayList(nbMessages, PropresNonAlpha));
}

// A damaged first byte outside 48..122 takes no draw: every later byte gets the
// draw meant for the byte before it, and the names after it come out wrong.
void TstChargement::damagedByteShiftsStream() {
    const QByteArrayList Noms = NomsLongs(20);
    QByteArray Fichier = Chiffre(Noms);
    Fichier[0] = '!';
    Ecrit(NomFichierPropres, Fichier);
    ChargePropres();

    const QByteArrayList Ranges = Contenu();
    for (const QByteArray& Nom : Noms) QVERIFY2(!Ranges.contains("12|" + Nom), Nom.constData());
    QVERIFY(MsgErr.Nbre >= 1);
    QCOMPARE(Messages(), QByteArrayList(MsgErr.Nbre, PropresNonAlpha));
    // Each line is either stored (as deciphered) or reported.
    QCOMPARE(Ranges.size() + MsgErr.Nbre, Noms.size());
}

void TstChargement::wrongKeyFillsErrorList() {
    const QByteArrayList Noms = NomsLongs(60);
    Ecrit(NomFichierPropres, ChiffreAvecGraine(Noms, Cle + 1));
    ChargePropres();
    QCOMPARE(Messages(), QByteArrayList(NbreMaxMsgErr, PropresNonAlpha));
    for (const QByteArray& R : Contenu()) QVERIFY2(!Noms.contains(R.mid(3)), R.constData());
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
    ChargeCommuns();
    ChargePropres();

    const TVueTable T = TableDico(longueur);
    QCOMPARE(*T.NbreCommuns, nbCommuns);
    QCOMPARE(*T.NbreTotal, nbCommuns + nbRanges);
    QCOMPARE(*TableDico(5).NbreTotal, 1);
    QCOMPARE(Messages(), QByteArrayList(nbPropres - nbRanges, QByteArray::fromStdString(MsgDicoPlein(longueur))));
    if (longueur == 4) QCOMPARE(Messages().value(0), QByteArray("Le dictionnaire des mots de 4 lettres est plein."));
}

QTEST_GUILESS_MAIN(TstChargement)
#include "tst_chargement.moc"
