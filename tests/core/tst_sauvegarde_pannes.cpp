// SPDX-License-Identifier: MPL-2.0
// The saved crossword when the disk fails: a save that cannot be completed leaves the previous
// file as it was, and the next start restores that previous grid.
#include <QtTest>

#include <string>

#include <unistd.h>

#include "dico/esd.h"
#include "common/aides.h"
#include "common/fixtures.h"
#include "core/motscroises.h"
#include "core/sauvegarde.h"

namespace {

const QStringList Ancienne{"CHAT", "-*--", "----"};
const QByteArray AnciensOctets("CHAT\r\n-*--\r\n----");
const QStringList Nouvelle{"LOUP*", "-----"};

}  // namespace

class TestSauvegardePannes : public QObject {
    Q_OBJECT

private slots:
    void init() {
        InitEsd();
        InitMotsCroises();
    }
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
        PoseGrille(Ancienne);
        SauveMotsCroises(Chemin);
        QCOMPARE(LitFichier(QString::fromStdString(Chemin)), AnciensOctets);

        PoseGrille(Nouvelle);
        LimiteEcritureEsd(Limite);
        SauveMotsCroises(Chemin);
        LimiteEcritureEsd(-1);
        QCOMPARE(LitFichier(QString::fromStdString(Chemin)), AnciensOctets);
        QCOMPARE(QDir(Dossier.path()).entryList(QDir::Files), QStringList{"Mots croisés.txt"});

        InitMotsCroises();
        QVERIFY(ChargeMotsCroises(Chemin));
        QCOMPARE(Rangees(), Ancienne);

        // The next save that goes through writes the new grid, not leftovers of the failed one.
        PoseGrille(Nouvelle);
        SauveMotsCroises(Chemin);
        QCOMPARE(LitFichier(QString::fromStdString(Chemin)), QByteArray("LOUP*\r\n-----"));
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
        PoseGrille(Nouvelle);
        SauveMotsCroises(Chemin);
        QCOMPARE(LitFichier(Faux), QByteArray("pas un dossier"));
        InitMotsCroises();
        QVERIFY(!ChargeMotsCroises(Chemin));
        QCOMPARE(NbLignes, 10);
        QCOMPARE(NbColonnes, 10);
    }

    // Root ignores permissions, so this one only runs for an ordinary user.
    void readOnlyFolderKeepsPreviousFile() {
        if (geteuid() == 0) QSKIP("permissions do not apply to root");
        QTemporaryDir Dossier;
        const std::string Chemin = CheminMotsCroises(Dossier.path().toStdString());
        PoseGrille(Ancienne);
        SauveMotsCroises(Chemin);
        QVERIFY(QFile::setPermissions(Dossier.path(), QFile::ReadOwner | QFile::ExeOwner));
        PoseGrille(Nouvelle);
        SauveMotsCroises(Chemin);
        QFile::setPermissions(Dossier.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(LitFichier(QString::fromStdString(Chemin)), AnciensOctets);
    }
};

QTEST_GUILESS_MAIN(TestSauvegardePannes)
#include "tst_sauvegarde_pannes.moc"
