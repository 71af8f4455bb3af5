// SPDX-License-Identifier: MPL-2.0
// The archive of definitions: any text survives its lines, malformed lines are named and kept,
// each definition is added once and the file replaced in one step, and lookups find a word's
// own definitions before those of its other forms, newest first.
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "common/aides.h"
#include "common/fixtures.h"
#include "common/grilles.h"
#include "core/archivedefinitions.h"
#include "dico/esd.h"

using namespace verbarium;

namespace {

TDefinitionArchivee Entree(const char* Mot, const char* Texte, const char* Date = "2026-12-18", const char* Lemme = "",
                           const char* Titre = "") {
    return {Mot, Lemme, Texte, Titre, Date};
}

QStringList Textes(const std::vector<TDefinitionArchivee>& Entrees) {
    QStringList R;
    for (const TDefinitionArchivee& E : Entrees) R << QString::fromStdString(E.Mot + ":" + E.Texte);
    return R;
}

}  // namespace

class TestArchiveDefinitions : public QObject {
    Q_OBJECT

private slots:
    // Whatever a text holds, its line gives it back.
    void lineRoundTrip_data() {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QByteArray>("titre");
        QTest::addRow("plain") << QByteArray("Saison chaude") << QByteArray("Grille du lundi");
        QTest::addRow("tab and line ends") << QByteArray("a\tb\nc\r\nd\r") << QByteArray("t\tt");
        QTest::addRow("backslashes and escapes written out") << QByteArray("\\t n'est pas \\\\ ni \\") << QByteArray();
        QTest::addRow("hash first") << QByteArray("# pas un commentaire") << QByteArray("#");
        QTest::addRow("accents and dashes") << QByteArray("Été – « chaud »") << QByteArray("Œuvre");
    }
    void lineRoundTrip() {
        QFETCH(QByteArray, texte);
        QFETCH(QByteArray, titre);
        const TDefinitionArchivee E{"ETE", "", Octets(texte), Octets(titre), "2026-12-18"};
        const std::string Ligne = LigneArchive(E);
        QVERIFY(Ligne.find('\n') == std::string::npos && Ligne.find('\r') == std::string::npos);
        bool Malformee = true;
        const std::optional<TDefinitionArchivee> Relue = EntreeDeLigne(Ligne, Malformee);
        QVERIFY(!Malformee);
        QVERIFY(Relue && *Relue == E);
        // Through a whole file text too, among comments.
        const TLectureArchive L = LitArchive("# mes définitions\r\n" + Ligne + "\r\n\r\n", "x");
        QCOMPARE(L.Entrees, std::vector<TDefinitionArchivee>{E});
        QVERIFY(L.Messages.empty());
    }

    // A malformed line is skipped and named; every other line is read.
    void malformedLinesNamed_data() {
        QTest::addColumn<QByteArray>("ligne");
        QTest::addRow("four fields") << QByteArray("ETE\t\tSaison\t2026-12-18");
        QTest::addRow("six fields") << QByteArray("ETE\t\tSaison\t\t2026-12-18\tx");
        QTest::addRow("word in lower case") << QByteArray("ete\t\tSaison\t\t2026-12-18");
        QTest::addRow("word of 26 letters") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ\t\tSaison\t\t2026-12-18");
        QTest::addRow("lemma not a word") << QByteArray("ETE\tété\tSaison\t\t2026-12-18");
        QTest::addRow("empty definition") << QByteArray("ETE\t\t\t\t2026-12-18");
        QTest::addRow("unknown escape") << QByteArray("ETE\t\tSai\\son\t\t2026-12-18");
        QTest::addRow("backslash ending a field") << QByteArray("ETE\t\tSaison\\\t\t2026-12-18");
        QTest::addRow("date not a date") << QByteArray("ETE\t\tSaison\t\t18/12/2026");
        QTest::addRow("month 13") << QByteArray("ETE\t\tSaison\t\t2026-13-01");
    }
    void malformedLinesNamed() {
        QFETCH(QByteArray, ligne);
        const QByteArray Texte = "# archive\r\nAIR\t\tCe qu'on respire\t\t2026-12-01\r\n" + ligne +
                                 "\r\nETE\t\tSaison chaude\tLundi\t2026-12-02\r\n";
        const TLectureArchive L = LitArchive(Octets(Texte), "Mes définitions.txt");
        QCOMPARE(Textes(L.Entrees), (QStringList{"AIR:Ce qu'on respire", "ETE:Saison chaude"}));
        QCOMPARE(L.Messages, std::vector<std::string>{"La ligne 3 de « Mes définitions.txt » n'est pas une définition "
                                                      "lisible : elle est laissée de côté, le reste est lu."});
        // Several: one line, naming the first and counting them.
        const TLectureArchive Deux = LitArchive(Octets(ligne + "\n" + ligne + "\n"), "M");
        QCOMPARE(Deux.Messages, std::vector<std::string>{"2 lignes de « M » ne sont pas des définitions lisibles (la "
                                                         "première est la ligne 1) : elles sont laissées de côté, le "
                                                         "reste est lu."});
        // Adding to the file keeps the malformed line byte for byte.
        std::size_t Ajoutees = 0;
        const std::string Nouveau = TexteAvecDefinitions(Octets(Texte), {Entree("LOUP", "Il hurle")}, Ajoutees);
        QCOMPARE(Ajoutees, std::size_t(1));
        QVERIFY(QByteArray::fromStdString(Nouveau).startsWith(Texte));
    }

    // Each definition once: one already kept for the same word, or given twice, is not added;
    // the same text for another word is.
    void duplicatesLeftOut() {
        const std::string Texte = "ETE\t\tSaison chaude\t\t2026-12-01\n";
        std::size_t Ajoutees = 0;
        const std::string Nouveau =
            TexteAvecDefinitions(Texte,
                                 {Entree("ETE", "Saison chaude", "2026-12-18"), Entree("ETES", "Saison chaude"),
                                  Entree("ETE", "Participe"), Entree("ETE", "Participe", "2026-12-19")},
                                 Ajoutees);
        QCOMPARE(Ajoutees, std::size_t(2));
        // The file's own line ends (LF here) are kept for the new lines.
        QCOMPARE(QByteArray::fromStdString(Nouveau),
                 QByteArray("ETE\t\tSaison chaude\t\t2026-12-01\nETES\t\tSaison chaude\t\t2026-12-18\n"
                            "ETE\t\tParticipe\t\t2026-12-18\n"));
        QCOMPARE(TexteAvecDefinitions(Nouveau, {Entree("ETE", "Participe")}, Ajoutees), Nouveau);
        QCOMPARE(Ajoutees, std::size_t(0));
        // A new file starts with a heading comment, CR LF; a last line without its end gets one.
        QCOMPARE(QByteArray::fromStdString(TexteAvecDefinitions("", {Entree("AIR", "Gaz")}, Ajoutees)),
                 QByteArray("# Verbarium : mes définitions (mot, lemme, définition, titre, date)\r\n"
                            "AIR\t\tGaz\t\t2026-12-18\r\n"));
        QCOMPARE(QByteArray::fromStdString(TexteAvecDefinitions("# x", {Entree("AIR", "Gaz")}, Ajoutees)),
                 QByteArray("# x\r\nAIR\t\tGaz\t\t2026-12-18\r\n"));
    }

    // A draft superseded: its last line goes in the same rewrite as the new text comes, every
    // other byte stays; a draft not in the file takes nothing out.
    void draftReplaced_data() {
        QTest::addColumn<QByteArray>("texte");
        QTest::addColumn<QByteArray>("nouvelle");
        QTest::addColumn<QByteArray>("attendu");
        QTest::addColumn<int>("ajoutees");
        const QByteArray Tete = "# t\r\nAIR\t\tGaz\t\t2026-12-01\r\n";
        const QByteArray Brouillon = "ETE\t\tSaison chaud\t\t2026-12-18\r\n";
        QTest::addRow("typo fixed") << Tete + Brouillon << QByteArray("Saison chaude")
                                    << Tete + "ETE\t\tSaison chaude\t\t2026-12-18\r\n"
                                    << 1;
        QTest::addRow("draft in the middle")
            << Brouillon + Tete << QByteArray("Saison chaude") << Tete + "ETE\t\tSaison chaude\t\t2026-12-18\r\n"
            << 1;
        QTest::addRow("only its last copy goes") << Brouillon + Tete + Brouillon << QByteArray("Saison chaude")
                                                 << Brouillon + Tete + "ETE\t\tSaison chaude\t\t2026-12-18\r\n"
                                                 << 1;
        QTest::addRow("back to a text kept before")
            << Tete + "ETE\t\tSaison chaude\t\t2026-12-01\r\n" + Brouillon << QByteArray("Saison chaude")
            << Tete + "ETE\t\tSaison chaude\t\t2026-12-01\r\n"
            << 0;
        QTest::addRow("last line without its end") << Tete + Brouillon.chopped(2) << QByteArray("Saison chaude")
                                                   << Tete + "ETE\t\tSaison chaude\t\t2026-12-18\r\n"
                                                   << 1;
        QTest::addRow("draft not there") << Tete << QByteArray("Saison chaude")
                                         << Tete + "ETE\t\tSaison chaude\t\t2026-12-18\r\n"
                                         << 1;
        QTest::addRow("same text again") << Tete + Brouillon << QByteArray("Saison chaud") << Tete + Brouillon << 1;
    }
    void draftReplaced() {
        QFETCH(QByteArray, texte);
        QFETCH(QByteArray, nouvelle);
        QFETCH(QByteArray, attendu);
        QFETCH(int, ajoutees);
        const TDefinitionArchivee Remplacee = Entree("ETE", "Saison chaud");
        std::size_t Ajoutees = 0;
        const std::string Nouveau =
            TexteAvecDefinitions(Octets(texte), {Entree("ETE", nouvelle.constData())}, Ajoutees, &Remplacee);
        QCOMPARE(QByteArray::fromStdString(Nouveau), attendu);
        QCOMPARE(Ajoutees, static_cast<std::size_t>(ajoutees));

        // The file the same, in one step; a failed write loses neither the draft nor the rest.
        QTemporaryDir Dossier;
        const QString Chemin = Dossier.filePath(QStringLiteral("Mes définitions.txt"));
        EcritFichier(Chemin, texte);
        LimiteEcritureEsd(10);
        QCOMPARE(
            ArchiveDansFichier(Octets(Chemin.toUtf8()), {Entree("ETE", nouvelle.constData())}, nullptr, &Remplacee),
            attendu == texte ? TIssueArchive::Inchangee : TIssueArchive::NonEcrite);
        LimiteEcritureEsd(-1);
        QCOMPARE(LitFichier(Chemin), texte);
        QCOMPARE(
            ArchiveDansFichier(Octets(Chemin.toUtf8()), {Entree("ETE", nouvelle.constData())}, nullptr, &Remplacee),
            attendu == texte ? TIssueArchive::Inchangee : TIssueArchive::Ecrite);
        QCOMPARE(LitFichier(Chemin), attendu);
    }

    // The file is replaced in one step: a failed write, a read-only file or something that is
    // not a file leaves it as it was; a symbolic link stays and its target is replaced.
    void atomicRewrite() {
        QTemporaryDir Dossier;
        const QString Chemin = Dossier.filePath(QStringLiteral("Mes définitions.txt"));
        const std::string C = Octets(Chemin.toUtf8());
        std::size_t Ajoutees = 0;
        QCOMPARE(ArchiveDansFichier(C, {Entree("ETE", "Saison")}, &Ajoutees), TIssueArchive::Ecrite);
        QCOMPARE(Ajoutees, std::size_t(1));
        const QByteArray Avant = LitFichier(Chemin);
        QCOMPARE(ArchiveDansFichier(C, {Entree("ETE", "Saison")}, &Ajoutees), TIssueArchive::Inchangee);

        LimiteEcritureEsd(10);
        QCOMPARE(ArchiveDansFichier(C, {Entree("AIR", "Gaz")}), TIssueArchive::NonEcrite);
        LimiteEcritureEsd(-1);
        QCOMPARE(LitFichier(Chemin), Avant);

        QFile::setPermissions(Chemin, QFile::ReadOwner);
        QCOMPARE(ArchiveDansFichier(C, {Entree("AIR", "Gaz")}), TIssueArchive::NonEcrite);
        QCOMPARE(LitFichier(Chemin), Avant);
        QFile::setPermissions(Chemin, QFile::ReadOwner | QFile::WriteOwner);

        const QString Lien = Dossier.filePath(QStringLiteral("lien.txt"));
        QVERIFY(QFile::link(Chemin, Lien));
        QCOMPARE(ArchiveDansFichier(Octets(Lien.toUtf8()), {Entree("AIR", "Gaz")}), TIssueArchive::Ecrite);
        QVERIFY(QFileInfo(Lien).isSymLink());
        QCOMPARE(LitFichierArchive(C).Entrees.size(), std::size_t(2));

        QVERIFY(QDir(Dossier.path()).mkdir(QStringLiteral("dossier")));
        QCOMPARE(
            ArchiveDansFichier(Octets(Dossier.filePath(QStringLiteral("dossier")).toUtf8()), {Entree("AIR", "Gaz")}),
            TIssueArchive::Illisible);
        QCOMPARE(ArchiveDansFichier("", {Entree("AIR", "Gaz")}), TIssueArchive::SansFichier);
        QVERIFY(LitFichierArchive(Octets(Dossier.filePath(QStringLiteral("absent.txt")).toUtf8())).Messages.empty());
        QCOMPARE(QString::fromStdString(LigneArchiveNonEcrite(TIssueArchive::NonEcrite, "M.txt")),
                 QString("Les définitions n'ont pas pu être gardées dans « M.txt » : le fichier n'a pas pu être "
                         "écrit, il reste tel quel."));
    }

    // A word's own definitions first, newest first, then those of its lemma's other forms.
    void lookupByWordThenLemma() {
        const std::vector<TDefinitionArchivee> Archive{
            Entree("ETE", "Saison chaude", "2026-01-05"),
            Entree("ETES", "Saisons chaudes", "2026-03-01", "ETE"),
            Entree("ETE", "Participe d'être", "2026-02-01"),
            Entree("ETE", "Quand il fait chaud", "2026-02-01"),  // same day, later line: newer
            Entree("ETEE", "Forme rare", "2026-04-01", "ETE"),
            Entree("AIR", "Ce qu'on respire", "2026-05-01"),
            Entree("ETES", "Saison chaude", "2026-06-01", "ETE"),  // a text met already
        };
        QCOMPARE(Textes(DefinitionsDuMot(Archive, "ETE", "ETE")),
                 (QStringList{"ETE:Quand il fait chaud", "ETE:Participe d'être", "ETE:Saison chaude", "ETEE:Forme rare",
                              "ETES:Saisons chaudes"}));
        QCOMPARE(Textes(DefinitionsDuMot(Archive, "ETES", "ETE")),
                 (QStringList{"ETES:Saison chaude", "ETES:Saisons chaudes", "ETEE:Forme rare",
                              "ETE:Quand il fait chaud", "ETE:Participe d'être"}));
        QCOMPARE(Textes(DefinitionsDuMot(Archive, "LOUP", "LOUP")), QStringList{});

        // The lemma comes from the lexicon.
        TLexique Lexique = LexiqueDe({"ETE", "ETES", "AIR"});
        Lexique.LemmesTable(4)[0] = Lexique.AjouteLemme("ETE");
        QCOMPARE(LemmeDe(Lexique, "ETES"), std::string("ETE"));
        QCOMPARE(LemmeDe(Lexique, "AIR"), std::string("AIR"));
        QCOMPARE(LemmeDe(Lexique, "ZZZ"), std::string("ZZZ"));
        const std::optional<TDefinitionArchivee> E =
            EntreeArchive(Lexique, "ETES", " Saisons\tchaudes ", "Lundi", "2026-12-18");
        QVERIFY(E);
        QCOMPARE(*E, Entree("ETES", "Saisons chaudes", "2026-12-18", "ETE", "Lundi"));
        QVERIFY(!EntreeArchive(Lexique, "ET-", "Texte", "", "2026-12-18"));  // a word not whole
        QVERIFY(!EntreeArchive(Lexique, "ETE", "  ", "", "2026-12-18"));
    }

    void searchByWordOrText_data() {
        QTest::addColumn<QString>("cherche");
        QTest::addColumn<QStringList>("trouves");
        QTest::addRow("word, accents folded") << "été" << QStringList{"ETES:Saisons", "ETE:Saison d'été"};
        QTest::addRow("text, any case") << "SAISON" << QStringList{"ETES:Saisons", "ETE:Saison d'été"};
        QTest::addRow("text only") << "respire" << QStringList{"AIR:Ce qu'on respire"};
        QTest::addRow("nothing") << "zèbre" << QStringList{};
        QTest::addRow("empty: all") << "" << QStringList{"ETES:Saisons", "AIR:Ce qu'on respire", "ETE:Saison d'été"};
    }
    void searchByWordOrText() {
        QFETCH(QString, cherche);
        QFETCH(QStringList, trouves);
        const std::vector<TDefinitionArchivee> Archive{Entree("ETE", "Saison d'été", "2026-01-01"),
                                                       Entree("AIR", "Ce qu'on respire", "2026-02-01"),
                                                       Entree("ETES", "Saisons", "2026-03-01")};
        QCOMPARE(Textes(ChercheDansArchive(Archive, cherche.toStdString())), trouves);
    }

    void entriesOfADocument() {
        TDocumentMotsCroises D{GrilleDe({"ETE", "-*-", "AIR"}), {}};
        D.Definitions.FixeTitre("Essai");
        D.Definitions.FixeDefinition({true, 1, 1, 3}, "Saison");
        D.Definitions.FixeDefinition({false, 1, 1, 3}, "Pas un mot entier");  // E-A
        D.Definitions.FixeDefinition({true, 3, 1, 3}, "Gaz");
        const TLexique Lexique = LexiqueDe({"ETE", "AIR"});
        const std::vector<TDefinitionArchivee> E = EntreesDuDocument(Lexique, D, "2026-12-18");
        QCOMPARE(E, (std::vector<TDefinitionArchivee>{Entree("ETE", "Saison", "2026-12-18", "", "Essai"),
                                                      Entree("AIR", "Gaz", "2026-12-18", "", "Essai")}));
        QCOMPARE(DateDuJour().size(), std::size_t(10));
    }
};

QTEST_GUILESS_MAIN(TestArchiveDefinitions)
#include "tst_archivedefinitions.moc"
