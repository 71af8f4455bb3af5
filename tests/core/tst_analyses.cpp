// SPDX-License-Identifier: MPL-2.0
// The readings of the forms, in French, and the conjugation tables, from the generated file
// and from small fixtures.
#include <QtTest>

#include <optional>
#include <string>
#include <vector>

#include "common/aides.h"
#include "core/analyses.h"
#include "core/cacheanalyses.h"
#include "dico/cache.h"

using namespace verbarium;

namespace {

QStringList EnListe(const std::vector<std::string>& Lignes) { return EnTextes(Lignes); }

}  // namespace

class TestAnalyses : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readingsOfForms_data();
    void readingsOfForms();
    void conjugationCellsReadBack_data();
    void conjugationCellsReadBack();
    void nounFormsByGenderAndNumber();
    void malformedLinesAreSkippedAndCounted();
    void missingFileSaysSoInOneLine();
    void imageRoundTripAndDamage();
    void cacheFollowsTheFile();
    void damagedCacheImageIsReadAgain_data();
    void damagedCacheImageIsReadAgain();

private:
    std::optional<TAnalyses> Fichier;
};

void TestAnalyses::initTestCase() {
    const QString Dossier = qEnvironmentVariable("VERBARIUM_DATA");
    QVERIFY(!Dossier.isEmpty());
    std::string Message;
    // An empty current folder: the file is read from the data folder given.
    QTemporaryDir Vide;
    const QString Avant = QDir::currentPath();
    QVERIFY(QDir::setCurrent(Vide.path()));
    Fichier = ChargeAnalyses(Dossier.toStdString(), Message);
    QVERIFY(QDir::setCurrent(Avant));
    QVERIFY2(Fichier, Message.c_str());
    QCOMPARE(Fichier->LignesIllisibles(), std::size_t{0});
    QVERIFY(Fichier->NbreFormes() > 400000);
}

void TestAnalyses::readingsOfForms_data() {
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QStringList>("lignes");
    const auto Aimer = [](const char* Mot, const char* Lecture) {
        return QString("%1 : aimer, verbe, %2").arg(Mot, QString::fromUtf8(Lecture));
    };
    QTest::addRow("passé simple") << QByteArray("AIMERENT")
                                  << QStringList{Aimer("AIMERENT", "passé simple, 3e personne du pluriel")};
    QTest::addRow("imparfait du subjonctif of être")
        << QByteArray("FUSSIEZ")
        << QStringList{"FUSSIEZ : être, verbe, imparfait du subjonctif, 2e personne du pluriel"};
    QTest::addRow("futur") << QByteArray("AIMERAI")
                           << QStringList{Aimer("AIMERAI", "futur simple, 1re personne du singulier")};
    QTest::addRow("conditionnel") << QByteArray("AIMERIONS")
                                  << QStringList{Aimer("AIMERIONS", "conditionnel présent, 1re personne du pluriel")};
    QTest::addRow("imparfait") << QByteArray("AIMAIENT")
                               << QStringList{Aimer("AIMAIENT", "imparfait de l'indicatif, 3e personne du pluriel")};
    QTest::addRow("imparfait du subjonctif")
        << QByteArray("AIMASSE") << QStringList{Aimer("AIMASSE", "imparfait du subjonctif, 1re personne du singulier")};
    QTest::addRow("present and imperative")
        << QByteArray("AIMEZ")
        << QStringList{Aimer("AIMEZ", "impératif présent, 2e personne du pluriel"),
                       Aimer("AIMEZ", "présent de l'indicatif, 2e personne du pluriel")};
    QTest::addRow("participle, adjective and noun")
        << QByteArray("AIMANT")
        << QStringList{"AIMANT : aimant, adjectif, masculin singulier", "AIMANT : aimant, nom, masculin singulier",
                       Aimer("AIMANT", "participe présent")};
    QTest::addRow("inverted first person")
        << QByteArray("AIME")
        << QStringList{Aimer("AIME", "impératif présent, 2e personne du singulier"),
                       Aimer("AIME", "présent de l'indicatif, 1re personne du singulier, forme inversée"),
                       Aimer("AIME", "présent de l'indicatif, 1re personne du singulier"),
                       Aimer("AIME", "présent de l'indicatif, 3e personne du singulier"),
                       Aimer("AIME", "participe passé, masculin singulier"),
                       Aimer("AIME", "présent du subjonctif, 1re personne du singulier"),
                       Aimer("AIME", "présent du subjonctif, 3e personne du singulier"),
                       "AIME : aimé, nom, masculin singulier"};
    QTest::addRow("agreed past participle")
        << QByteArray("AIMEES")
        << QStringList{Aimer("AIMEES", "participe passé, féminin pluriel"), "AIMEES : aimé, nom, féminin pluriel"};
    QTest::addRow("infinitive") << QByteArray("AIMER") << QStringList{Aimer("AIMER", "infinitif")};
    QTest::addRow("homographs: a noun and a verb")
        << QByteArray("CHATTES")
        << QStringList{"CHATTES : chat, nom, féminin pluriel",
                       "CHATTES : chatter, verbe, présent de l'indicatif, 2e personne du singulier",
                       "CHATTES : chatter, verbe, présent du subjonctif, 2e personne du singulier"};
    QTest::addRow("noun and adjective") << QByteArray("BELLES")
                                        << QStringList{"BELLES : beau, nom et adjectif, féminin pluriel"};
    QTest::addRow("accents folded: two lemmas meet")
        << QByteArray("PATES")
        << QStringList{"PATES : pâte, nom, féminin pluriel", "PATES : pâté, nom, masculin pluriel"};
    QTest::addRow("not a form") << QByteArray("XYZZY") << QStringList{};
    QTest::addRow("lower case is no form") << QByteArray("aimerent") << QStringList{};
}

void TestAnalyses::readingsOfForms() {
    QFETCH(QByteArray, mot);
    QFETCH(QStringList, lignes);
    QCOMPARE(EnListe(LignesAnalyse(*Fichier, Octets(mot))), lignes);
}

void TestAnalyses::conjugationCellsReadBack_data() {
    QTest::addColumn<QByteArray>("mot");
    QTest::addColumn<QString>("lemme");
    QTest::addColumn<QStringList>("cases");
    QTest::addColumn<int>("formes");
    QTest::addRow("a regular verb from one of its forms")
        << QByteArray("AIMERENT") << "aimer"
        << QStringList{"  passé simple, 3e personne du pluriel : AIMERENT",
                       "  participe passé, féminin pluriel : AIMEES",
                       "  impératif présent, 2e personne du singulier : AIME"}
        << 1 + 1 + 4 + 7 * 6 + 1 + 3;  // with the inverted first person, aimé-je
    QTest::addRow("an irregular verb") << QByteArray("ACQUERIR") << QString::fromUtf8("acquérir")
                                       << QStringList{"  futur simple, 1re personne du pluriel : ACQUERRONS",
                                                      "  présent de l'indicatif, 3e personne du pluriel : ACQUIERENT",
                                                      "  participe passé, masculin invariable : ACQUIS",
                                                      "  imparfait du subjonctif, 1re personne du singulier : ACQUISSE"}
                                       << 1 + 1 + 3 + 7 * 6 + 3;
}

void TestAnalyses::conjugationCellsReadBack() {
    QFETCH(QByteArray, mot);
    QFETCH(QString, lemme);
    QFETCH(QStringList, cases);
    QFETCH(int, formes);
    const QStringList Lignes = EnListe(LignesConjugaison(*Fichier, Octets(mot)));
    QVERIFY(!Lignes.isEmpty());
    QCOMPARE(Lignes.first(), QString("--- %1, verbe ---").arg(lemme));
    for (const QString& Case : cases) QVERIFY2(Lignes.contains(Case), qPrintable(Case));
    // The moods in the table's order, each once.
    QStringList Modes;
    for (const QString& L : Lignes.mid(1))
        if (L.startsWith("--- ")) Modes << L;
    QCOMPARE(Modes, (QStringList{"--- Infinitif ---", "--- Participe ---", "--- Indicatif ---", "--- Conditionnel ---",
                                 "--- Subjonctif ---", "--- Impératif ---"}));
    // Every cell reads back: each of its forms has that very reading of that lemma.
    int Cellules = 0;
    for (const QString& L : Lignes) {
        if (L.startsWith("--- ")) continue;
        ++Cellules;
        const qsizetype Deux = L.indexOf(" : ");
        QVERIFY(Deux > 0);
        const QString Lecture = L.left(Deux).trimmed();
        for (const QString& F : L.mid(Deux + 3).split(", ")) {
            const QStringList Analyse = EnListe(LignesAnalyse(*Fichier, F.toStdString()));
            QVERIFY2(Analyse.contains(QString("%1 : %2, verbe, %3").arg(F, lemme, Lecture)), qPrintable(L));
        }
    }
    QCOMPARE(Cellules, formes);
}

void TestAnalyses::nounFormsByGenderAndNumber() {
    // CHATTE is also a form of the verb chatter, whose table follows.
    const QStringList Chatte = EnListe(LignesConjugaison(*Fichier, "CHATTE"));
    QCOMPARE(Chatte.mid(0, 6),
             (QStringList{"--- chat, nom ---", "  masculin singulier : CHAT", "  masculin pluriel : CHATS",
                          "  féminin singulier : CHATTE", "  féminin pluriel : CHATTES", "--- chatter, verbe ---"}));
    QCOMPARE(
        EnListe(LignesConjugaison(*Fichier, "BEAUX")),
        (QStringList{"--- beau, nom et adjectif ---", "  masculin singulier : BEAU, BEL",
                     "  masculin pluriel : BEAUX, BELS", "  féminin singulier : BELLE", "  féminin pluriel : BELLES"}));
    QCOMPARE(LignesConjugaison(*Fichier, "XYZZY"), std::vector<std::string>{});
}

void TestAnalyses::malformedLinesAreSkippedAndCounted() {
    // A short text (held inline by a small string) still gives readings after the object moved.
    TAnalyses A = TAnalyses::DeTexte("=a\tnom\nA\tmas.inv\n");
    const TAnalyses B = std::move(A);
    QCOMPARE(EnListe(LignesAnalyse(B, "A")), QStringList{"A : a, nom, masculin invariable"});

    const TAnalyses C = TAnalyses::DeTexte(
        "# comment\r\n"
        "ORPHELIN\tmas.sg\n"  // before any group
        "=chat\tnom\r\n"
        "CHAT\tmas.sg\r\n"
        "chat\tmas.sg\n"   // not capitals
        "CHATS\n"          // no readings
        "=\tnom\n"         // no lemma
        "CHATS\tmas.pl\n"  // under the group without a lemma
        "=chatter\tverbe\n"
        "CHATTES\tipre.2sg spre.2sg\n"
        "CHATTES\tipre.2sg\n");  // read twice, as written
    QCOMPARE(C.LignesIllisibles(), std::size_t{5});
    QCOMPARE(C.NbreFormes(), std::size_t{3});
    QCOMPARE(EnListe(LignesAnalyse(C, "CHAT")), QStringList{"CHAT : chat, nom, masculin singulier"});
    QCOMPARE(EnListe(LignesAnalyse(C, "CHATS")), QStringList{});
    QCOMPARE(LignesAnalyse(C, "CHATTES").size(), std::size_t{3});
    QCOMPARE(EnListe(LignesConjugaison(C, "CHATTES")),
             (QStringList{"--- chatter, verbe ---", "--- Indicatif ---",
                          "  présent de l'indicatif, 2e personne du singulier : CHATTES", "--- Subjonctif ---",
                          "  présent du subjonctif, 2e personne du singulier : CHATTES"}));
}

void TestAnalyses::missingFileSaysSoInOneLine() {
    QTemporaryDir Vide;
    const QString Avant = QDir::currentPath();
    QVERIFY(QDir::setCurrent(Vide.path()));
    std::string Message;
    const auto A = ChargeAnalyses(Vide.filePath("nulle part").toStdString(), Message);
    // An empty file holds no analysis: said too.
    EcritFichier(Vide.filePath("Analyses_mots.txt"), "# rien\n");
    std::string Vide2;
    const auto B = ChargeAnalyses({}, Vide2);
    QVERIFY(QDir::setCurrent(Avant));
    QVERIFY(!A);
    QVERIFY(Message.starts_with("Le fichier « Analyses_mots.txt » n'a été trouvé ni dans le dossier courant ni dans"));
    QVERIFY(Message.find('\n') == std::string::npos);
    QVERIFY(!B);
    QCOMPARE(QString::fromStdString(Vide2), QString("Le fichier « Analyses_mots.txt » ne contient aucune analyse."));
}

void TestAnalyses::imageRoundTripAndDamage() {
    const std::string Texte =
        "=chat\tnom\nCHAT\tmas.sg\nCHATTES\tfem.pl\n=chatter\tverbe\nCHATTES\tipre.2sg spre.2sg\nmauvaise ligne\n";
    const TAnalyses A = TAnalyses::DeTexte(Texte);
    const std::string Image = A.Image();
    const auto B = TAnalyses::DeImage(Image);
    QVERIFY(B);
    QCOMPARE(EnListe(LignesAnalyse(*B, "CHATTES")), EnListe(LignesAnalyse(A, "CHATTES")));
    QCOMPARE(EnListe(LignesConjugaison(*B, "CHAT")), EnListe(LignesConjugaison(A, "CHAT")));
    QCOMPARE(B->LignesIllisibles(), std::size_t{1});
    // Cut anywhere, or one more byte: refused, never read past its end.
    for (std::size_t Taille = 0; Taille < Image.size(); Taille += 7)
        QVERIFY(!TAnalyses::DeImage(std::string_view(Image).substr(0, Taille)));
    QVERIFY(!TAnalyses::DeImage(Image + '\0'));
    // The first lemma's offset (after the text's size, the text and the number of groups) past
    // the text: refused.
    std::string Faux = Image;
    for (std::size_t I = 0; I < 4; ++I) Faux[4 + Texte.size() + 4 + I] = '\xff';
    QVERIFY(!TAnalyses::DeImage(Faux));
}

void TestAnalyses::cacheFollowsTheFile() {
    QTemporaryDir Dossier;
    QTemporaryDir Cache;
    const QByteArray Avant = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", Cache.path().toUtf8());
    const QString Source = Dossier.filePath("Analyses_mots.txt");
    const QString Image = Cache.filePath("Verbarium/analyses.bin");
    std::string Message;
    const auto Lignes = [&]() {
        const auto A = ChargeAnalysesEnCache(Dossier.path().toStdString(), Message);
        return A ? EnListe(LignesAnalyse(*A, "CHAT")) : QStringList{"rien"};
    };
    EcritFichier(Source, "=chat\tnom\nCHAT\tmas.sg\n");
    QCOMPARE(Lignes(), QStringList{"CHAT : chat, nom, masculin singulier"});
    QVERIFY(QFile::exists(Image));
    QCOMPARE(Lignes(), QStringList{"CHAT : chat, nom, masculin singulier"});  // from the image
    // A damaged image is read through the file again, and written again.
    {
        QFile F(Image);
        QVERIFY(F.open(QIODevice::ReadWrite));
        QByteArray Octets = F.readAll();
        Octets[Octets.size() / 2] = char(Octets[Octets.size() / 2] ^ 0x55);
        QVERIFY(F.seek(0));
        F.write(Octets);
    }
    QCOMPARE(Lignes(), QStringList{"CHAT : chat, nom, masculin singulier"});
    // The file changed: its new readings, not the image's.
    QTest::qWait(20);
    EcritFichier(Source, "=chat\tnom\nCHAT\tepi.sg\n");
    QCOMPARE(Lignes(), QStringList{"CHAT : chat, nom, masculin et féminin singulier"});
    // The cache turned off: the file alone.
    qputenv("VERBARIUM_SANS_CACHE", "1");
    QVERIFY(QFile::remove(Image));
    QCOMPARE(Lignes(), QStringList{"CHAT : chat, nom, masculin et féminin singulier"});
    QVERIFY(!QFile::exists(Image));
    qunsetenv("VERBARIUM_SANS_CACHE");
    qputenv("XDG_CACHE_HOME", Avant);
}

// The cached image of a one-form file: header (five lines), image, checksum line. Each row
// damages it in one way; the field rows seal the checksum again, so that only the check of the
// field itself stands between the damage and a lookup.
void TestAnalyses::damagedCacheImageIsReadAgain_data() {
    QTest::addColumn<int>("Champ");   // byte of the image set to 0xff..., -1 for none
    QTest::addColumn<int>("Taille");  // bytes of the file kept, -1 for all
    // "=chat\tnom\nCHAT\tmas.sg\n": the text's size, the text, one group, one form, one order.
    const int Texte = 4 + 22;
    QTest::newRow("lemma offset past the text") << Texte + 4 << -1;
    QTest::newRow("lemma length past the text") << Texte + 4 + 4 << -1;
    QTest::newRow("group's end past the forms") << Texte + 4 + 20 << -1;
    QTest::newRow("form's group past the groups") << Texte + 4 + 24 + 4 + 16 << -1;
    QTest::newRow("order past the forms") << Texte + 4 + 24 + 4 + 20 << -1;
    QTest::newRow("text's size past the image") << 0 << -1;
    QTest::newRow("cut in the image") << -1 << 120;
    QTest::newRow("cut in the header") << -1 << 10;
    QTest::newRow("empty") << -1 << 0;
}

void TestAnalyses::damagedCacheImageIsReadAgain() {
    QFETCH(int, Champ);
    QFETCH(int, Taille);
    QTemporaryDir Dossier;
    QTemporaryDir Cache;
    const QByteArray Avant = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", Cache.path().toUtf8());
    const QString Image = Cache.filePath("Verbarium/analyses.bin");
    EcritFichier(Dossier.filePath("Analyses_mots.txt"), "=chat\tnom\nCHAT\tmas.sg\n");
    std::string Message;
    const auto Lignes = [&]() {
        const auto A = ChargeAnalysesEnCache(Dossier.path().toStdString(), Message);
        return A ? EnListe(LignesAnalyse(*A, "CHAT")) : QStringList{"rien"};
    };
    QCOMPARE(Lignes(), QStringList{"CHAT : chat, nom, masculin singulier"});
    QFile F(Image);
    QVERIFY(F.open(QIODevice::ReadOnly));
    const QByteArray Sain = F.readAll();
    F.close();
    QByteArray Octets = Sain;
    if (Champ >= 0) {
        qsizetype Debut = 0;
        for (int Ligne = 0; Ligne < 5; ++Ligne) Debut = Octets.indexOf('\n', Debut) + 1;
        for (int I = 0; I < 4; ++I) Octets[Debut + Champ + I] = '\xff';
        const qsizetype Fin = Octets.lastIndexOf('\n', Octets.size() - 2);
        Octets.truncate(Fin + 1);
        Octets += QByteArray::number(static_cast<qulonglong>(SommeControle(Octets.constData(), std::size_t(Fin + 1))));
        Octets += '\n';
    }
    if (Taille >= 0) Octets.truncate(Taille);
    QVERIFY(Octets != Sain);
    QVERIFY(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
    F.write(Octets);
    F.close();
    // The file read again, its readings given, and the image written whole again.
    QCOMPARE(Lignes(), QStringList{"CHAT : chat, nom, masculin singulier"});
    QVERIFY(F.open(QIODevice::ReadOnly));
    QCOMPARE(F.readAll(), Sain);
    qputenv("XDG_CACHE_HOME", Avant);
}

QTEST_GUILESS_MAIN(TestAnalyses)
#include "tst_analyses.moc"
