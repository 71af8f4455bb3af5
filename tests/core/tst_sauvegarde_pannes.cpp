// SPDX-License-Identifier: MPL-2.0
// The saved crossword when the disk fails: a save that cannot be completed leaves the previous
// file as it was, and the next start restores that previous grid.
#include <QtTest>

#include <csignal>
#include <string>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/aides.h"
#include "common/grilles.h"
#include "core/fichierdefinitions.h"
#include "core/sauvegarde.h"
#include "dico/esd.h"

using namespace verbarium;

namespace {

const QStringList Ancienne{"CHAT", "-*--", "----"};
const QByteArray AnciensOctets("CHAT\r\n-*--\r\n----");
const QStringList Nouvelle{"LOUP*", "-----"};
const QByteArray NouveauxOctets("LOUP*\r\n-----");

// Each grid with definitions of its own, so that a mix of two saves shows.
TDocumentMotsCroises Document(const QStringList& Rangees, const char* Titre, const char* Definition) {
    TDocumentMotsCroises D{GrilleDe(Rangees), {}};
    D.Definitions.FixeTitre(Titre);
    D.Definitions.FixeDefinition(TFente{true, 1, 1, 4}, Definition);
    return D;
}

}  // namespace

class TestSauvegardePannes : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { LimiteEcritureEsd(-1); }

    // A save cut short (disk full) leaves the previous file whole; the next start gets it back.
    void interruptedSaveKeepsPreviousGrid_data() {
        QTest::addColumn<long>("Limite");
        QTest::addRow("nothing written") << 0L;
        QTest::addRow("a few bytes") << 3L;
        QTest::addRow("all but the last byte") << 11L;
    }
    void interruptedSaveKeepsPreviousGrid() {
        QFETCH(long, Limite);
        QTemporaryDir Dossier;
        const std::string Chemin = CheminMotsCroises(Dossier.path().toStdString());
        QVERIFY(EcritMotsCroises(Chemin, GrilleDe(Ancienne)));
        QCOMPARE(LitFichier(QString::fromStdString(Chemin)), AnciensOctets);

        LimiteEcritureEsd(Limite);
        QVERIFY(!EcritMotsCroises(Chemin, GrilleDe(Nouvelle)));
        LimiteEcritureEsd(-1);
        QCOMPARE(LitFichier(QString::fromStdString(Chemin)), AnciensOctets);
        QCOMPARE(QDir(Dossier.path()).entryList(QDir::Files), QStringList{"Mots croisés.txt"});

        TFichierMotsCroises Fichier(Chemin);
        QCOMPARE(RangeesDe(Fichier.ChargeDocument().Grille), Ancienne);

        // The next save that goes through writes the new grid, not leftovers of the failed one.
        Fichier.Sauve(GrilleDe(Nouvelle));
        QCOMPARE(LitFichier(QString::fromStdString(Chemin)), NouveauxOctets);
    }

    // A configuration "folder" that is in fact a file: the save fails silently, the file stays.
    void folderReplacedByFile() {
        QTemporaryDir Dossier;
        const QString Faux = Dossier.filePath("Verbarium");
        {
            QFile F(Faux);
            QVERIFY(F.open(QIODevice::WriteOnly));
            F.write("pas un dossier");
        }
        const std::string Chemin = CheminMotsCroises(Faux.toStdString());
        TFichierMotsCroises Fichier(Chemin);
        Fichier.Sauve(GrilleDe(Nouvelle));
        QCOMPARE(LitFichier(Faux), QByteArray("pas un dossier"));
        std::string Raison = "?";
        QCOMPARE(Fichier.ChargeDocument(&Raison).Grille, TGrille());
        QCOMPARE(QString::fromStdString(Raison), QString());
    }

    // A child saving the two grids in turn, killed at random moments: what is on disk is always
    // one of the two grids whole, never a mix, a truncation or nothing.
    void killedDuringSaveLeavesOneWholeGrid() {
        QTemporaryDir Dossier;
        const std::string Chemin = CheminMotsCroises(Dossier.path().toStdString());
        const QString CheminQ = QString::fromStdString(Chemin);
        const TGrille GrilleAncienne = GrilleDe(Ancienne);
        const TGrille GrilleNouvelle = GrilleDe(Nouvelle);
        QVERIFY(EcritMotsCroises(Chemin, GrilleAncienne));
        QRandomGenerator Hasard(18);
        int Anciens = 0;
        int Nouveaux = 0;
        // 150 rounds, and on until both grids have been read back; each round starts with the
        // other grid, so that a child that only finishes its first save still changes the file.
        for (int Tour = 0; Tour < 150 || ((Anciens == 0 || Nouveaux == 0) && Tour < 3000); ++Tour) {
            const pid_t Fils = fork();
            QVERIFY(Fils >= 0);
            if (Fils == 0) {
                const TGrille& Premiere = Tour % 2 == 0 ? GrilleNouvelle : GrilleAncienne;
                const TGrille& Seconde = Tour % 2 == 0 ? GrilleAncienne : GrilleNouvelle;
                for (;;) {
                    (void)EcritMotsCroises(Chemin, Premiere);
                    (void)EcritMotsCroises(Chemin, Seconde);
                }
            }
            usleep(Hasard.bounded(1U, 20000U));
            QCOMPARE(kill(Fils, SIGKILL), 0);
            int Etat = 0;
            QCOMPARE(waitpid(Fils, &Etat, 0), Fils);
            QVERIFY(WIFSIGNALED(Etat));
            const QByteArray Octets = LitFichier(CheminQ);
            if (Octets == AnciensOctets)
                ++Anciens;
            else if (Octets == NouveauxOctets)
                ++Nouveaux;
            else
                QFAIL("tour " + QByteArray::number(Tour) + ": \"" + Octets.toPercentEncoding() + "\"");
        }
        // Both outcomes seen: the kills did land in the middle of the loop.
        QVERIFY(Anciens > 0);
        QVERIFY(Nouveaux > 0);
    }

    // The same with the definitions: each save writes two files, and a kill may fall between
    // the two renames. What the next start reads is always one save whole, grid and definitions
    // together.
    // A disk full while the definitions are written: both old files stay byte for byte, the next
    // start reads the old grid with its own definitions, and a later save writes both.
    void fullDiskWhileSavingDefinitionsKeepsBothFiles_data() {
        QTest::addColumn<long>("Limite");
        QTest::addRow("nothing written") << 0L;
        QTest::addRow("a few bytes") << 5L;
        QTest::addRow("all but the last byte") << -2L;  // the new definitions' size, less one
    }
    void fullDiskWhileSavingDefinitionsKeepsBothFiles() {
        QFETCH(long, Limite);
        QTemporaryDir Dossier;
        const std::string Chemin = CheminMotsCroises(Dossier.path().toStdString());
        const QString Defs = QString::fromStdString(CheminDefinitions(Chemin));
        const TDocumentMotsCroises DocAncien = Document(Ancienne, "Ancienne", "Félin");
        const TDocumentMotsCroises DocNouveau = Document(Nouvelle, "Nouvelle", "Il hurle");
        if (Limite < 0) {
            QTemporaryDir Essai;
            const std::string Autre = CheminMotsCroises(Essai.path().toStdString());
            TFichierMotsCroises(Autre).Sauve(DocNouveau.Grille, DocNouveau.Definitions);
            Limite = static_cast<long>(LitFichier(QString::fromStdString(CheminDefinitions(Autre))).size()) - 1;
        }
        TFichierMotsCroises Fichier(Chemin);
        Fichier.Sauve(DocAncien.Grille, DocAncien.Definitions);
        const QByteArray GrilleAvant = LitFichier(QString::fromStdString(Chemin));
        const QByteArray DefsAvant = LitFichier(Defs);
        QVERIFY(!DefsAvant.isEmpty());

        LimiteEcritureEsd(Limite);
        Fichier.Sauve(DocNouveau.Grille, DocNouveau.Definitions);
        LimiteEcritureEsd(-1);
        QCOMPARE(LitFichier(QString::fromStdString(Chemin)), GrilleAvant);
        QCOMPARE(LitFichier(Defs), DefsAvant);
        QStringList Restes = QDir(Dossier.path()).entryList(QDir::Files);
        Restes.sort();
        QCOMPARE(Restes, (QStringList{"Mots croisés (définitions).txt", "Mots croisés.txt"}));
        QVERIFY(TFichierMotsCroises(Chemin).ChargeDocument() == DocAncien);

        Fichier.Sauve(DocNouveau.Grille, DocNouveau.Definitions);
        QVERIFY(TFichierMotsCroises(Chemin).ChargeDocument() == DocNouveau);
    }

    void killedDuringSaveKeepsGridAndDefinitionsTogether() {
        QTemporaryDir Dossier;
        const std::string Chemin = CheminMotsCroises(Dossier.path().toStdString());
        const TDocumentMotsCroises DocAncien = Document(Ancienne, "Ancienne", "Félin");
        const TDocumentMotsCroises DocNouveau = Document(Nouvelle, "Nouvelle", "Il hurle");
        TFichierMotsCroises(Chemin).Sauve(DocAncien.Grille, DocAncien.Definitions);
        QRandomGenerator Hasard(19);
        int Anciens = 0;
        int Nouveaux = 0;
        int Coupees = 0;
        // Until a few kills have fallen between the two renames (about one in fifty does) and
        // both saves have been read back. Each round starts with the other document: on a busy
        // disk a child may finish only its first save, and either one must still come up.
        int Tour = 0;
        for (; Tour < 150 || ((Coupees < 2 || Anciens == 0 || Nouveaux == 0) && Tour < 3000); ++Tour) {
            const pid_t Fils = fork();
            QVERIFY(Fils >= 0);
            if (Fils == 0) {
                TFichierMotsCroises Fichier(Chemin);
                const TDocumentMotsCroises& Premier = Tour % 2 == 0 ? DocNouveau : DocAncien;
                const TDocumentMotsCroises& Second = Tour % 2 == 0 ? DocAncien : DocNouveau;
                for (;;) {
                    Fichier.Sauve(Premier.Grille, Premier.Definitions);
                    Fichier.Sauve(Second.Grille, Second.Definitions);
                }
            }
            usleep(Hasard.bounded(1U, 20000U));
            QCOMPARE(kill(Fils, SIGKILL), 0);
            int Etat = 0;
            QCOMPARE(waitpid(Fils, &Etat, 0), Fils);
            QVERIFY(WIFSIGNALED(Etat));
            const QByteArray Octets = LitFichier(QString::fromStdString(Chemin));
            QVERIFY2(Octets == AnciensOctets || Octets == NouveauxOctets, qPrintable(QString::number(Tour)));
            const TLectureCompagnon Compagnon = LitCompagnon(CheminDefinitions(Chemin));
            QVERIFY2(Compagnon.Compagnon.has_value(), Compagnon.Motif.c_str());
            if (QByteArray::fromStdString(Compagnon.Compagnon->Grille.Texte()) != Octets) ++Coupees;
            const TDocumentMotsCroises Lu = TFichierMotsCroises(Chemin).ChargeDocument();
            if (Lu == DocAncien)
                ++Anciens;
            else if (Lu == DocNouveau)
                ++Nouveaux;
            else
                QFAIL("tour " + QByteArray::number(Tour) + ": \"" + QByteArray::fromStdString(Lu.Grille.Texte()) +
                      "\" with \"" + QByteArray::fromStdString(Lu.Definitions.Titre()) + "\"");
        }
        QVERIFY(Anciens > 0);
        QVERIFY(Nouveaux > 0);
        QVERIFY(Coupees > 0);
        qInfo("%d kills of %d fell between the two renames", Coupees, Tour);
    }

    // A really full file system (a small tmpfs, root only): the save fails, the old file and the
    // grid in memory stay, and the next save goes through once there is room again.
    void fullFileSystemKeepsOldFileAndGrid() {
        if (geteuid() != 0) QSKIP("mounting a small file system needs root");
        QTemporaryDir Point;
        const QByteArray PointC = QFile::encodeName(Point.path());
        if (mount("tmpfs", PointC.constData(), "tmpfs", 0, "size=64k") != 0) QSKIP("tmpfs cannot be mounted here");
        struct Demonte {
            QByteArray P;
            ~Demonte() { umount2(P.constData(), MNT_DETACH); }
        } Garde{PointC};
        const std::string Chemin = CheminMotsCroises(Point.path().toStdString());
        TFichierMotsCroises Fichier(Chemin);
        Fichier.Sauve(GrilleDe(Ancienne));
        QCOMPARE(LitFichier(QString::fromStdString(Chemin)), AnciensOctets);

        // Fill every block that is left.
        const QString Bourre = Point.filePath("bourre");
        {
            QFile F(Bourre);
            QVERIFY(F.open(QIODevice::WriteOnly));
            const QByteArray Bloc(4096, 'x');
            while (F.write(Bloc) == Bloc.size() && F.flush()) {
            }
        }
        const TGrille GrilleNouvelle = GrilleDe(Nouvelle);
        Fichier.Sauve(GrilleNouvelle);
        QCOMPARE(LitFichier(QString::fromStdString(Chemin)), AnciensOctets);
        QCOMPARE(RangeesDe(GrilleNouvelle), Nouvelle);
        QStringList Restes = QDir(Point.path()).entryList(QDir::Files);
        Restes.sort();
        QCOMPARE(Restes, (QStringList{"Mots croisés.txt", "bourre"}));

        QVERIFY(QFile::remove(Bourre));
        Fichier.Sauve(GrilleNouvelle);
        QCOMPARE(LitFichier(QString::fromStdString(Chemin)), NouveauxOctets);
    }

    // Root ignores permissions, so this one only runs for an ordinary user.
    void readOnlyFolderKeepsPreviousFile() {
        if (geteuid() == 0) QSKIP("permissions do not apply to root");
        QTemporaryDir Dossier;
        const std::string Chemin = CheminMotsCroises(Dossier.path().toStdString());
        QVERIFY(EcritMotsCroises(Chemin, GrilleDe(Ancienne)));
        QVERIFY(QFile::setPermissions(Dossier.path(), QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(!EcritMotsCroises(Chemin, GrilleDe(Nouvelle)));
        QFile::setPermissions(Dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(LitFichier(QString::fromStdString(Chemin)), AnciensOctets);
    }
};

QTEST_GUILESS_MAIN(TestSauvegardePannes)
#include "tst_sauvegarde_pannes.moc"
