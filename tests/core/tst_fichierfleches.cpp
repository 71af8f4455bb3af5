// SPDX-License-Identifier: MPL-2.0
// The arrow-word grid's file: the bytes written, read back, what is refused, refused files kept
// aside before a save, a read-only file left alone.
#include <QtTest>

#include <string>

#include "common/aides.h"
#include "core/dispositionfleches.h"
#include "core/fichierfleches.h"
#include "dico/esd.h"

using namespace verbarium;

namespace {

std::string Std(const QString& S) { return S.toStdString(); }

QStringList Fichiers(const QString& Dossier) { return QDir(Dossier).entryList(QDir::Files, QDir::Name); }

const QString Nom = "Mots fléchés.txt";
const QByteArray Petite = "MOTS FLECHES 1\r\nGRILLE 2 2\r\n#A\r\n--\r\nDEF 1 1 droite-bas - Haut";

}  // namespace

class TestFichierFleches : public QObject {
    Q_OBJECT

private slots:
    void writtenAsTheSavedTextAndReadBack();
    void readerRefusals_data();
    void readerRefusals();
    void missingFileGivesTheDefault();
    void refusedFileKeptAsideBeforeNextSave();
    void readOnlyFileNeverReplaced();
};

void TestFichierFleches::writtenAsTheSavedTextAndReadBack() {
    QTemporaryDir Dossier;
    QCOMPARE(QString::fromStdString(CheminMotsFleches(Std(Dossier.path()))), Dossier.filePath(Nom));
    QCOMPARE(QString::fromStdString(CheminMotsFleches(Std(Dossier.path() + "/"))), Dossier.filePath(Nom));
    const std::string Chemin = CheminMotsFleches(Std(Dossier.path()));
    TGrilleFleches G = *DispositionStandard(11, 15);
    G.FixeTitre("Le titre");
    G.FixeLettre(2, 1, 'E');
    G.FixeDefinition({1, 1, 1}, {TFleche::BasPuisDroite, "Une définition", "ETE"});
    QVERIFY(EcritMotsFleches(Chemin, G));
    QCOMPARE(LitFichier(QString::fromStdString(Chemin)), QByteArray::fromStdString(G.Texte()));
    const TLectureFleches Lecture = LitMotsFleches(Chemin);
    QCOMPARE(QString::fromStdString(Lecture.Motif), QString());
    QVERIFY(Lecture.Grille.has_value());
    QVERIFY(*Lecture.Grille == G);
}

void TestFichierFleches::readerRefusals_data() {
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("raison");
    QTest::addColumn<long>("limite");  // read failure after so many bytes; -1: none

    QTest::addRow("a saved crossword")
        << QByteArray("--*\r\n---")
        << "ce n'est pas une grille de mots fléchés : la première ligne doit être « MOTS FLECHES 1 »." << -1L;
    QTest::addRow("empty file") << QByteArray()
                                << "ce n'est pas une grille de mots fléchés : la première ligne doit être « MOTS "
                                   "FLECHES 1 »."
                                << -1L;
    QTest::addRow("a definition on a letter square") << QByteArray(Petite + "\r\nDEF 1 2 bas -")
                                                     << "la définition de la ligne 6 n'est pas dans une case de "
                                                        "définition (ligne 1, colonne 2)."
                                                     << -1L;
    QTest::addRow("larger than any grid")
        << QByteArray(Petite + "\r\nDEF 1 1 bas - " + QByteArray(static_cast<qsizetype>(TailleMaxTexteFleches), 'x'))
        << "le fichier est trop grand pour une grille de mots fléchés." << -1L;
    // Whole lines in the first block, then the last definition's text into the second, which fails.
    QTest::addRow("read failure in the second block")
        << QByteArray(Petite + "\r\nDEF 1 1 bas - " + QByteArray(TailleMax + 100, 'x'))
        << "le fichier n'a pas pu être lu jusqu'au bout." << static_cast<long>(TailleMax) + 10;
}

void TestFichierFleches::readerRefusals() {
    QFETCH(QByteArray, octets);
    QFETCH(QString, raison);
    QFETCH(long, limite);
    QTemporaryDir Dossier;
    const QString Chemin = Dossier.filePath(Nom);
    EcritFichier(Chemin, octets);

    LimiteLectureEsd(limite);
    const TLectureFleches Lecture = LitMotsFleches(Std(Chemin));
    LimiteLectureEsd(-1);
    QVERIFY(!Lecture.Grille.has_value());
    QCOMPARE(QString::fromStdString(Lecture.Motif), raison);

    // The window gets the grid it asks for and the reason; the file stays as it is.
    std::string Raison;
    TFichierMotsFleches Fichier(Std(Chemin));
    LimiteLectureEsd(limite);
    const TGrilleFleches G = Fichier.Charge(TGrilleFleches(3, 4), &Raison);
    LimiteLectureEsd(-1);
    QCOMPARE(QString::fromStdString(Raison), raison);
    QVERIFY(G == TGrilleFleches(3, 4));
    QCOMPARE(LitFichier(Chemin), octets);
}

void TestFichierFleches::missingFileGivesTheDefault() {
    QTemporaryDir Dossier;
    TFichierMotsFleches Fichier(Std(Dossier.filePath(Nom)));
    const TLectureFleches Lecture = Fichier.Lit();
    QVERIFY(!Lecture.Grille.has_value());
    QVERIFY(Lecture.Motif.empty());
    std::string Raison = "x";
    QVERIFY(Fichier.Charge(*DispositionStandard(5, 5), &Raison) == *DispositionStandard(5, 5));
    QVERIFY(Raison.empty());
    // Into a missing folder nothing is written, and nothing is left.
    QVERIFY(!EcritMotsFleches(Std(Dossier.filePath("absent/" + Nom)), TGrilleFleches()));
    QCOMPARE(QDir(Dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestFichierFleches::refusedFileKeptAsideBeforeNextSave() {
    QTemporaryDir Dossier;
    const QString Chemin = Dossier.filePath(Nom);
    const QString Garde1 = "Mots fléchés (refusé 1).txt";
    const QString Garde2 = "Mots fléchés (refusé 2).txt";
    TFichierMotsFleches Fichier(Std(Chemin));
    QCOMPARE(QString::fromStdString(Fichier.Chemin()), Chemin);
    EcritFichier(Chemin, "MOTS FLECHES 9");
    TGrilleFleches G = Fichier.Charge(TGrilleFleches(2, 2));
    QCOMPARE(Fichiers(Dossier.path()), QStringList{Nom});  // nothing moves before the save

    G.FixeLettre(1, 1, 'A');
    QVERIFY(Fichier.Sauve(G));
    QCOMPARE(Fichiers(Dossier.path()), (QStringList{Garde1, Nom}));
    QCOMPARE(LitFichier(Dossier.filePath(Garde1)), QByteArray("MOTS FLECHES 9"));
    QCOMPARE(LitFichier(Chemin), QByteArray("MOTS FLECHES 1\r\nGRILLE 2 2\r\nA-\r\n--"));

    // Kept once: the next save only writes.
    QVERIFY(Fichier.Sauve(G));
    QCOMPARE(Fichiers(Dossier.path()), (QStringList{Garde1, Nom}));

    // A file another program made unreadable since is kept too, under a name of its own.
    EcritFichier(Chemin, "GRILLE 2 2");
    QVERIFY(Fichier.Sauve(G));
    QCOMPARE(Fichiers(Dossier.path()), (QStringList{Garde1, Garde2, Nom}));
    QCOMPARE(LitFichier(Dossier.filePath(Garde2)), QByteArray("GRILLE 2 2"));
    QCOMPARE(LitFichier(Dossier.filePath(Garde1)), QByteArray("MOTS FLECHES 9"));
    QVERIFY(Fichier.Lit().Grille == G);
}

void TestFichierFleches::readOnlyFileNeverReplaced() {
    QTemporaryDir Dossier;
    const QString Chemin = Dossier.filePath(Nom);
    EcritFichier(Chemin, Petite);
    QVERIFY(QFile::setPermissions(Chemin, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    TFichierMotsFleches Fichier(Std(Chemin));
    const TGrilleFleches G = Fichier.Charge(TGrilleFleches());
    QVERIFY(!Fichier.Sauve(TGrilleFleches(4, 4)));
    QCOMPARE(LitFichier(Chemin), Petite);
    QVERIFY(Fichier.Lit().Grille == G);
}

QTEST_GUILESS_MAIN(TestFichierFleches)
#include "tst_fichierfleches.moc"
