// SPDX-License-Identifier: MPL-2.0
// The saved crossword: the writer's bytes, the reader's refusals, and refused files kept aside.
#include <QtTest>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "common/aides.h"
#include "common/grilles.h"
#include "core/fichierdefinitions.h"
#include "core/sauvegarde.h"
#include "dico/esd.h"

using namespace verbarium;

namespace {

std::string Std(const QString& S) { return S.toStdString(); }

QStringList Fichiers(const QString& Dossier) {
    return QDir(Dossier).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray Lignes(int N, const QByteArray& Ligne) {
    QByteArrayList L;
    for (int I = 0; I < N; ++I) L << Ligne;
    return L.join("\r\n");
}

const QString Nom = "Mots croisés.txt";
const QString NomDefinitions = "Mots croisés (définitions).txt";

// The file's identity: a replaced file is a new one.
ino_t Inode(const QString& Chemin) {
    struct stat Etat {};
    return ::stat(QFile::encodeName(Chemin).constData(), &Etat) == 0 ? Etat.st_ino : 0;
}

}  // namespace

class TestSauvegarde : public QObject {
    Q_OBJECT

private slots:
    void writerBytes_data();
    void writerBytes();
    void writerWritesTheAreaOnly();
    void roundTrip_data();
    void roundTrip();
    void readerRefusals_data();
    void readerRefusals();
    void missingFileGivesEmptyTenByTen();
    void saveIntoMissingFolderLeavesNothing();
    void refusedFileKeptAsideBeforeNextSave();
    void saveWritesOnlyWhatChangedReadingNothing_data();
    void saveWritesOnlyWhatChangedReadingNothing();
    void refusedFilesKeptAsideAtOnce_data();
    void refusedFilesKeptAsideAtOnce();
    void staleTemporaryFilesRemoved();
    void fileNames_data();
    void fileNames();
};

void TestSauvegarde::writerBytes_data() {
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<QByteArray>("octets");
    QTest::addRow("three rows of four") << QStringList{"CHAT", "-*--", "----"} << QByteArray("CHAT\r\n-*--\r\n----");
    QTest::addRow("smallest") << QStringList{"-*", "Z-"} << QByteArray("-*\r\nZ-");
    QTest::addRow("largest") << QStringList(25, QString(25, 'X')) << Lignes(25, QByteArray(25, 'X'));
}

void TestSauvegarde::writerBytes() {
    QFETCH(QStringList, grille);
    QTemporaryDir Dossier;
    const QString Chemin = Dossier.filePath(Nom);
    QVERIFY(EcritMotsCroises(Std(Chemin), GrilleDe(grille)));
    QTEST(LitFichier(Chemin), "octets");
    QCOMPARE(Fichiers(Dossier.path()), QStringList{Nom});
}

void TestSauvegarde::writerWritesTheAreaOnly() {
    QTemporaryDir Dossier;
    const QString Chemin = Dossier.filePath(Nom);
    TGrille Grille = GrilleDe({"A*--", "----", "--B-", "---*"});
    Grille.Redimensionne(3, 3);
    QVERIFY(EcritMotsCroises(Std(Chemin), Grille));
    QCOMPARE(LitFichier(Chemin), QByteArray("A*-\r\n---\r\n--B"));

    // A second save starts afresh, whatever the first one left.
    QVERIFY(EcritMotsCroises(Std(Chemin), Grille));
    QCOMPARE(LitFichier(Chemin), QByteArray("A*-\r\n---\r\n--B"));
}

void TestSauvegarde::roundTrip_data() {
    QTest::addColumn<QStringList>("grille");
    QTest::addRow("three rows of four") << QStringList{"CHAT", "-*--", "----"};
    QTest::addRow("twelve rows of seven")
        << QStringList{"MOTS*CR", "-------", "*A*B*C*", "-------", "Z------", "------Y",
                       "***----", "-------", "-------", "--Q----", "-------", "*******"};
    QStringList Noire(25, QString(25, '*'));
    Noire[24] = QString(24, '-') + "E";
    QTest::addRow("25 x 25, more than 65 black squares") << Noire;
    QTest::addRow("2 x 2 all black") << QStringList{"**", "**"};
}

void TestSauvegarde::roundTrip() {
    QFETCH(QStringList, grille);
    QTemporaryDir Dossier;
    const std::string Chemin = Std(Dossier.filePath(Nom));
    const TGrille Ecrite = GrilleDe(grille);
    QVERIFY(EcritMotsCroises(Chemin, Ecrite));

    const TLectureGrille Lecture = LitMotsCroises(Chemin);
    QCOMPARE(QString::fromStdString(Lecture.Motif), QString());
    QVERIFY(Lecture.Grille.has_value());
    QCOMPARE(RangeesDe(*Lecture.Grille), grille);
    QCOMPARE(*Lecture.Grille, Ecrite);

    std::string Raison = "?";
    TFichierMotsCroises Fichier(Chemin);
    QCOMPARE(Fichier.ChargeDocument(&Raison).Grille, Ecrite);
    QCOMPARE(QString::fromStdString(Raison), QString());
}

void TestSauvegarde::readerRefusals_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("raison");
    QTest::addColumn<long>("limite");  // read failure after so many bytes; -1: none

    const QString TropGrand = "le nombre de lignes est trop grand.";
    const QString Inegales = "les lignes sont de longueurs inégales.";
    const QString Illegaux = "des caractères caractères illégaux ont été rencontrés.";
    const QString TropPetit = "le nombre de lignes est trop petit.";
    const QString Largeur = "la première ligne doit avoir de 2 à 25 caractères.";
    const QString Tronque = "le fichier n'a pas pu être lu jusqu'au bout.";

    QTest::addRow("26 lines") << Lignes(26, "--") << TropGrand << -1L;
    QTest::addRow("25 lines and a final line end") << Lignes(25, "--") + "\r\n" << TropGrand << -1L;
    QTest::addRow("lengths 10, 10, 9") << QByteArray("----------\r\n----------\r\n---------") << Inegales << -1L;
    QTest::addRow("empty line after the first") << QByteArray("--\r\n\r\n--") << Inegales << -1L;
    QTest::addRow("lower-case letter") << QByteArray("-a\r\n--") << Illegaux << -1L;
    QTest::addRow("blank") << QByteArray("- \r\n--") << Illegaux << -1L;
    QTest::addRow("question mark") << QByteArray("-?\r\n--") << Illegaux << -1L;
    QTest::addRow("byte-order mark") << QByteArray("\xEF\xBB\xBF-\r\n----") << Illegaux << -1L;
    QTest::addRow("accented letter") << QByteArray("\xC3\x89-\r\n---") << Illegaux << -1L;
    QTest::addRow("black squares before an illegal line") << QByteArray("**\r\n*a") << Illegaux << -1L;
    QTest::addRow("one line") << QByteArray("CHAT") << TropPetit << -1L;
    QTest::addRow("empty file") << QByteArray() << TropPetit << -1L;
    QTest::addRow("line feeds alone") << QByteArray("--\n--\n--") << TropPetit << -1L;
    QTest::addRow("one-character lines") << QByteArray("A\r\nB") << Largeur << -1L;
    QTest::addRow("26-character lines") << Lignes(2, QByteArray(26, '-')) << Largeur << -1L;
    // Two whole rows in the first block, then line feeds (dropped) into the second, which fails.
    QTest::addRow("read failure in the second block")
        << QByteArray("-A\r\n*-\r") + QByteArray(TailleMax + 100, '\n') << Tronque << static_cast<long>(TailleMax) + 10;
}

void TestSauvegarde::readerRefusals() {
    QFETCH(QByteArray, octets);
    QFETCH(long, limite);
    QTemporaryDir Dossier;
    const QString Chemin = Dossier.filePath(Nom);
    EcritFichier(Chemin, octets);

    LimiteLectureEsd(limite);
    const TLectureGrille Lecture = LitMotsCroises(Std(Chemin));
    LimiteLectureEsd(-1);
    QVERIFY(!Lecture.Grille.has_value());
    QTEST(QString::fromStdString(Lecture.Motif), "raison");

    // The window gets a fresh 10 x 10 grid, all white and empty, and the reason.
    std::string Raison;
    TFichierMotsCroises Fichier(Std(Chemin));
    LimiteLectureEsd(limite);
    const TGrille Grille = Fichier.ChargeDocument(&Raison).Grille;
    LimiteLectureEsd(-1);
    QTEST(QString::fromStdString(Raison), "raison");
    QCOMPARE(Grille, TGrille());
    QCOMPARE(RangeesDe(Grille), QStringList(10, QString(10, '-')));
    QCOMPARE(LitFichier(Chemin), octets);
}

void TestSauvegarde::missingFileGivesEmptyTenByTen() {
    QTemporaryDir Dossier;
    const QString Chemin = Dossier.filePath(Nom);
    const TLectureGrille Lecture = LitMotsCroises(Std(Chemin));
    QVERIFY(!Lecture.Grille.has_value());
    QCOMPARE(QString::fromStdString(Lecture.Motif), QString());

    std::string Raison = "?";
    TFichierMotsCroises Fichier(Std(Chemin));
    QCOMPARE(Fichier.ChargeDocument(&Raison).Grille, TGrille());
    QCOMPARE(QString::fromStdString(Raison), QString());

    // Nothing to keep aside: the save just writes the file.
    Fichier.Sauve(TGrille());
    QCOMPARE(Fichiers(Dossier.path()), QStringList{Nom});
    QCOMPARE(LitFichier(Chemin), Lignes(10, "----------"));
}

void TestSauvegarde::saveIntoMissingFolderLeavesNothing() {
    QTemporaryDir Dossier;
    QVERIFY(!EcritMotsCroises(Std(Dossier.filePath("absent/" + Nom)), GrilleDe({"CHAT", "----"})));
    TFichierMotsCroises(Std(Dossier.filePath("absent/" + Nom))).Sauve(GrilleDe({"CHAT", "----"}));
    QVERIFY(Fichiers(Dossier.path()).isEmpty());

    // The failed save leaves nothing pending for the next one.
    const QString Chemin = Dossier.filePath(Nom);
    QVERIFY(EcritMotsCroises(Std(Chemin), GrilleDe({"--", "-Z"})));
    QCOMPARE(LitFichier(Chemin), QByteArray("--\r\n-Z"));
}

void TestSauvegarde::refusedFileKeptAsideBeforeNextSave() {
    QTemporaryDir Dossier;
    const QString Chemin = Dossier.filePath(Nom);
    const QString Garde1 = "Mots croisés (refusé 1).txt";
    const QString Garde2 = "Mots croisés (refusé 2).txt";
    TFichierMotsCroises Fichier(Std(Chemin));
    QCOMPARE(QString::fromStdString(Fichier.Chemin()), Chemin);
    EcritFichier(Chemin, "CHAT\r\nchat");
    TGrille Grille = Fichier.ChargeDocument().Grille;
    QCOMPARE(Fichiers(Dossier.path()), QStringList{Nom});  // nothing moves before the save

    Grille.FixeLettre(1, 1, 'A');
    Fichier.Sauve(Grille);
    QCOMPARE(Fichiers(Dossier.path()), (QStringList{Garde1, Nom}));
    QCOMPARE(LitFichier(Dossier.filePath(Garde1)), QByteArray("CHAT\r\nchat"));
    QCOMPARE(LitFichier(Chemin), "A---------\r\n" + Lignes(9, "----------"));

    // Kept once: the next save only writes.
    Fichier.Sauve(Grille);
    QCOMPARE(Fichiers(Dossier.path()), (QStringList{Garde1, Nom}));

    // A later refused file gets a name of its own.
    EcritFichier(Chemin, "--\r\n-");
    Grille = Fichier.ChargeDocument().Grille;
    Fichier.Sauve(Grille);
    QCOMPARE(Fichiers(Dossier.path()), (QStringList{Garde1, Garde2, Nom}));
    QCOMPARE(LitFichier(Dossier.filePath(Garde1)), QByteArray("CHAT\r\nchat"));
    QCOMPARE(LitFichier(Dossier.filePath(Garde2)), QByteArray("--\r\n-"));

    // An accepted load forgets the refusal.
    EcritFichier(Chemin, "*x\r\n--");
    std::string Refus;
    (void)Fichier.ChargeDocument(&Refus);
    QVERIFY(!Refus.empty());
    EcritFichier(Chemin, "*-\r\n--");
    Grille = Fichier.ChargeDocument().Grille;
    QCOMPARE(RangeesDe(Grille), (QStringList{"*-", "--"}));
    Fichier.Sauve(Grille);
    QCOMPARE(Fichiers(Dossier.path()), (QStringList{Garde1, Garde2, Nom}));
    QCOMPARE(LitFichier(Chemin), QByteArray("*-\r\n--"));

    // A missing file forgets it too.
    EcritFichier(Chemin, "ab\r\ncd");
    (void)Fichier.ChargeDocument();
    QVERIFY(QFile::remove(Chemin));
    (void)Fichier.ChargeDocument();
    EcritFichier(Chemin, "ab\r\ncd");
    Fichier.Sauve(Grille);
    QCOMPARE(Fichiers(Dossier.path()), (QStringList{Garde1, Garde2, Nom}));
    QCOMPARE(LitFichier(Chemin), QByteArray("*-\r\n--"));
}

void TestSauvegarde::saveWritesOnlyWhatChangedReadingNothing_data() {
    QTest::addColumn<QStringList>("Grille");  // the grid saved after the load
    QTest::addColumn<QString>("Definition");  // the definition of 1 across after the load
    QTest::addColumn<bool>("GrilleEcrite");
    QTest::addColumn<bool>("DefinitionsEcrites");
    // Loaded: "AB-", "---" with "Premier" for 1 across; saved once before from "---", "---".
    QTest::addRow("nothing changed") << QStringList{"AB-", "---"} << "Premier" << false << false;
    QTest::addRow("a definition") << QStringList{"AB-", "---"} << "Second" << false << true;
    QTest::addRow("a letter") << QStringList{"ABC", "---"} << "Premier" << true << false;
    QTest::addRow("both") << QStringList{"ABC", "---"} << "Second" << true << true;
    // Back to the grid the definitions' file names as before its save: without writing it again a
    // reader would take its grid for a save cut midway.
    QTest::addRow("back to the grid before") << QStringList{"---", "---"} << "Premier" << true << true;
}

void TestSauvegarde::saveWritesOnlyWhatChangedReadingNothing() {
    QFETCH(QStringList, Grille);
    QFETCH(QString, Definition);
    QFETCH(bool, GrilleEcrite);
    QFETCH(bool, DefinitionsEcrites);
    QTemporaryDir Dossier;
    const QString Chemin = Dossier.filePath(Nom);
    const QString CheminDef = Dossier.filePath(NomDefinitions);
    const TFente UnHorizontal{true, 1, 1, 3};
    {
        TFichierMotsCroises Avant(Std(Chemin));
        TDefinitions D;
        D.FixeDefinition(UnHorizontal, "Premier");
        Avant.Sauve(GrilleDe({"---", "---"}));
        Avant.Sauve(GrilleDe({"AB-", "---"}), D);
    }
    TFichierMotsCroises Fichier(Std(Chemin));
    const TDocumentMotsCroises Lu = Fichier.ChargeDocument();
    QCOMPARE(RangeesDe(Lu.Grille), (QStringList{"AB-", "---"}));
    const ino_t GrilleAvant = Inode(Chemin);
    const ino_t DefinitionsAvant = Inode(CheminDef);
    QVERIFY(GrilleAvant != 0 && DefinitionsAvant != 0);

    TDefinitions Nouvelles = Lu.Definitions;
    Nouvelles.FixeDefinition(UnHorizontal, Definition.toStdString());
    // Every read fails from now on: the save must need none.
    LimiteLectureEsd(0);
    Fichier.Sauve(GrilleDe(Grille), Nouvelles);
    LimiteLectureEsd(-1);
    QCOMPARE(Inode(Chemin) != GrilleAvant, GrilleEcrite);
    QCOMPARE(Inode(CheminDef) != DefinitionsAvant, DefinitionsEcrites);
    QCOMPARE(Fichiers(Dossier.path()), (QStringList{NomDefinitions, Nom}));
    // What a start reads back is what was saved.
    const TLectureDocument Relu = LitDocumentSauve(Std(Chemin));
    QCOMPARE(RangeesDe(Relu.Document.Grille), Grille);
    QVERIFY(Relu.Document.Definitions == Nouvelles);
}

// What saves killed midway left goes at start-up: only the save's own names, plain files, older
// than the start; the grid, a save running now and look-alikes stay.
void TestSauvegarde::staleTemporaryFilesRemoved() {
    QTemporaryDir Dossier;
    const QString Defs = "Mots croisés (définitions).txt";
    const QStringList Perimes{Nom + ".a1B2c3", Nom + ".ZZZZZZ", Defs + ".x9Y8z7"};
    const QStringList Gardes{Nom,
                             Defs,
                             Nom + ".a1B2c",      // five
                             Nom + ".a1B2c3d",    // seven
                             Nom + ".a1-2c3",     // not a letter or digit
                             Nom + ".-1B2c3",     // not a letter or digit first
                             Nom + "a1B2c3",      // no dot
                             "Autre.txt.a1B2c3",  // another file's
                             "Mots croisés (refusé 1).txt"};
    for (const QString& F : Perimes + Gardes) EcritFichier(Dossier.filePath(F), "x");
    QVERIFY(QDir(Dossier.path()).mkdir(Nom + ".d1r2c3"));                            // a folder
    QVERIFY(QFile::link(Dossier.filePath(Nom), Dossier.filePath(Nom + ".l1n2k3")));  // a link
    // Dates set rather than waited for: an hour before the start, and one more temporary file
    // written just after it (a save running now). The start on a whole second, which every file
    // system keeps exactly.
    const auto Debut = std::chrono::floor<std::chrono::seconds>(std::filesystem::file_time_type::clock::now());
    for (const QString& F : Perimes + Gardes)
        std::filesystem::last_write_time(Std(Dossier.filePath(F)), Debut - std::chrono::hours(1));
    EcritFichier(Dossier.filePath(Nom + ".n0uv3l"), "x");
    std::filesystem::last_write_time(Std(Dossier.filePath(Nom + ".n0uv3l")), Debut + std::chrono::seconds(1));
    // One written at the very start is not older than it.
    EcritFichier(Dossier.filePath(Nom + ".d3but0"), "x");
    std::filesystem::last_write_time(Std(Dossier.filePath(Nom + ".d3but0")), Debut);

    QCOMPARE(SupprimeTemporairesPerimes(Std(Dossier.filePath(Nom)), Debut), 3);
    QStringList Restent = Gardes + QStringList{Nom + ".d1r2c3", Nom + ".l1n2k3", Nom + ".n0uv3l", Nom + ".d3but0"};
    Restent.sort();
    QStringList Vus = Fichiers(Dossier.path());
    Vus.sort();
    QCOMPARE(Vus, Restent);
    // A folder that cannot be read: nothing, quietly.
    QCOMPARE(SupprimeTemporairesPerimes(Std(Dossier.filePath("absent/" + Nom)), Debut), 0);
}

void TestSauvegarde::fileNames_data() {
    QTest::addColumn<QString>("dossier");
    QTest::addColumn<QString>("chemin");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("garde");
    QTest::addRow("folder without separator")
        << "/d/Verbarium"
        << "/d/Verbarium/Mots croisés.txt" << 1 << "/d/Verbarium/Mots croisés (refusé 1).txt";
    QTest::addRow("folder with separator")
        << "/d/Verbarium/"
        << "/d/Verbarium/Mots croisés.txt" << 12 << "/d/Verbarium/Mots croisés (refusé 12).txt";
}

void TestSauvegarde::fileNames() {
    QFETCH(QString, dossier);
    QFETCH(QString, chemin);
    QFETCH(int, n);
    const std::string Chemin = CheminMotsCroises(Std(dossier));
    QCOMPARE(QString::fromStdString(Chemin), chemin);
    QTEST(QString::fromStdString(NomFichierRefuse(Chemin, n)), "garde");
    // A name without extension in a folder whose name has a dot.
    QCOMPARE(QString::fromStdString(NomFichierRefuse("/d.x/grille", n)), QString("/d.x/grille (refusé %1)").arg(n));
}

void TestSauvegarde::refusedFilesKeptAsideAtOnce_data() {
    QTest::addColumn<QByteArray>("grille");       // the grid's file, none when empty
    QTest::addColumn<QByteArray>("definitions");  // its definitions' file, none when empty
    QTest::addColumn<QStringList>("gardes");      // the names kept aside, in order
    const QByteArray Definitions = "VERBARIUM DEFINITIONS 1\r\navant\r\ngrille CHAT ----\r\nfin";
    const QString Grille = "Mots croisés (refusé 1).txt";
    const QString Textes = "Mots croisés (définitions) (refusé 1).txt";
    QTest::addRow("the grid's file refused") << QByteArray("CHAT\r\nchat") << QByteArray() << QStringList{Grille};
    QTest::addRow("the definitions' file refused")
        << QByteArray("CHAT\r\n----") << QByteArray("n'importe quoi") << QStringList{Textes};
    QTest::addRow("both refused: the grid's first")
        << QByteArray("--\r\n-") << QByteArray("n'importe quoi") << QStringList{Grille, Textes};
    QTest::addRow("nothing refused") << QByteArray("CHAT\r\n----") << Definitions << QStringList{};
    QTest::addRow("no file at all") << QByteArray() << QByteArray() << QStringList{};
}

// Kept aside at load rather than at the next save: nothing is lost, and the window can say where.
void TestSauvegarde::refusedFilesKeptAsideAtOnce() {
    QFETCH(QByteArray, grille);
    QFETCH(QByteArray, definitions);
    QFETCH(QStringList, gardes);
    QTemporaryDir Dossier;
    const QString Chemin = Dossier.filePath(Nom);
    const QString CheminTextes = QString::fromStdString(CheminDefinitions(Std(Chemin)));
    if (!grille.isEmpty()) EcritFichier(Chemin, grille);
    if (!definitions.isEmpty()) EcritFichier(CheminTextes, definitions);
    const QStringList Avant = Fichiers(Dossier.path());
    TFichierMotsCroises Fichier(Std(Chemin));
    (void)Fichier.ChargeDocument();
    QCOMPARE(Fichiers(Dossier.path()), Avant);  // loading alone moves nothing

    QStringList Gardes;
    for (const std::string& G : Fichier.MetRefusesDeCote()) Gardes << QFileInfo(QString::fromStdString(G)).fileName();
    QCOMPARE(Gardes, gardes);
    for (const QString& G : gardes)
        QCOMPARE(LitFichier(Dossier.filePath(G)), G.contains("définitions") ? definitions : grille);
    QVERIFY(Fichier.MetRefusesDeCote().empty());  // once

    // The next save writes and keeps nothing more aside.
    Fichier.Sauve(TGrille(2, 2));
    QVERIFY(Fichier.MetRefusesDeCote().empty());
    QCOMPARE(LitFichier(Chemin), QByteArray("--\r\n--"));
    for (const QString& F : Fichiers(Dossier.path())) QVERIFY2(!F.contains("refusé 2"), qPrintable(F));
    QCOMPARE(Fichiers(Dossier.path()).filter("refusé").size(), gardes.size());
}

QTEST_GUILESS_MAIN(TestSauvegarde)
#include "tst_sauvegarde.moc"
