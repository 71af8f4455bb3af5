// SPDX-License-Identifier: MPL-2.0
// verbarium-cli croise: the proposals of a saved grid on stdout, and its bad calls.
#include <QtTest>

#include "common/aides.h"

using namespace verbarium;

namespace {

TSortieCli Lance(const QString& Dossier, const QStringList& Args) {
    return LanceCli(Dossier, QStringList{"croise"} + Args);
}

}  // namespace

class TestCroiseCli : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void printsOrientationThenProposals_data();
    void printsOrientationThenProposals();
    void statusTellsWhatHappened_data();
    void statusTellsWhatHappened();
    void refusedGridIsOnlyRead();
    void badArgumentsGiveUsage_data();
    void badArgumentsGiveUsage();

private:
    QTemporaryDir Dossier;
};

void TestCroiseCli::initTestCase() {
    if (qEnvironmentVariableIsEmpty("VERBARIUM_CLI")) QSKIP("VERBARIUM_CLI names no program (run through ctest)");
    QVERIFY(QFileInfo(qEnvironmentVariable("VERBARIUM_CLI")).isExecutable());
    EcritFichier(Dossier.filePath("Noms_communs.txt"),
                 ListeCommuns({"A", "OS", "ET", "AOE", "AEO", "BOO", "AXE", "EOE"}));
    EcritFichier(Dossier.filePath("grille.txt"), "---\r\n*X-");
}

void TestCroiseCli::printsOrientationThenProposals_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("sortie");
    QTest::addRow("horizontal")
        << QStringList{"grille.txt", "1", "1", "horizontal"}
        << "Propositions de mots de 3 lettre(s) pour la ligne 1\nColonne 2, absent du dictionnaire: ?X\n"
           "AOE\nAEO\nAXE\n--- 3 mot(s) trouvé(s) ---\n";
    QTest::addRow("vertical")
        << QStringList{"grille.txt", "1", "3", "vertical"}
        << "Propositions de mots de 2 lettre(s) pour la colonne 3\nLigne 2, absent du dictionnaire: X?\n"
           "OS\nET\n--- 2 mot(s) trouvé(s) ---\n";
}

void TestCroiseCli::printsOrientationThenProposals() {
    QFETCH(QStringList, args);
    const TSortieCli R = Lance(Dossier.path(), args);
    QTEST(QString::fromUtf8(R.Standard), "sortie");
    // The missing proper-noun list is reported on stderr, and the proposals are incomplete.
    QVERIFY(R.Erreur.contains("Noms_propres.dat"));
    QCOMPARE(R.Code, 2);
}

void TestCroiseCli::statusTellsWhatHappened_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("statut");
    QTest::addColumn<QString>("sortie");
    QTest::addColumn<QString>("raison");
    QTest::addRow("proposals found") << QStringList{"grille.txt", "1", "1", "horizontal"} << 0
                                     << "Propositions de mots de 3 lettre(s) pour la ligne 1\nAOE\n"
                                        "--- 1 mot(s) trouvé(s) ---\n"
                                     << QString();
    QTest::addRow("none found") << QStringList{"grille.txt", "2", "2", "horizontal"} << 1
                                << "Propositions de mots de 2 lettre(s) pour la ligne 2\n"
                                   "--- 0 mot(s) trouvé(s) ---\nLigne 2, absent du dictionnaire: S?\n"
                                << QString();
    QTest::addRow("black square")
        << QStringList{"grille.txt", "2", "1", "vertical"} << 2 << "Sélectionner une case blanche\n"
        << "verbarium-cli croise : la case de la ligne 2, colonne 1 n'est pas une case blanche de la grille.\n";
    QTest::addRow("outside the grid")
        << QStringList{"grille.txt", "3", "1", "horizontal"} << 2 << "Sélectionner une case blanche\n"
        << "verbarium-cli croise : la case de la ligne 3, colonne 1 n'est pas une case blanche de la grille.\n";
    QTest::addRow("missing grid") << QStringList{"absente.txt", "1", "1", "horizontal"} << 2 << QString()
                                  << "verbarium-cli croise : « absente.txt » n'a pas pu être lu.\n";
    QTest::addRow("refused grid") << QStringList{"refusee.txt", "1", "1", "horizontal"} << 2 << QString()
                                  << "verbarium-cli croise : « refusee.txt » est refusé, des caractères caractères "
                                     "illégaux ont été rencontrés.\n";
}

void TestCroiseCli::statusTellsWhatHappened() {
    QFETCH(QStringList, args);
    QTemporaryDir Complet;
    EcritListes(Complet.path(), {"A", "OS", "ET", "AOE", "BOO"}, {"PARIS"});
    EcritFichier(Complet.filePath("grille.txt"), "A--\r\n*S-");
    EcritFichier(Complet.filePath("refusee.txt"), "ab\r\ncd");
    const TSortieCli R = Lance(Complet.path(), args);
    QTEST(R.Code, "statut");
    QTEST(QString::fromUtf8(R.Standard), "sortie");
    QTEST(QString::fromUtf8(R.Erreur), "raison");
}

void TestCroiseCli::refusedGridIsOnlyRead() {
    const QByteArray Refusee = "ab\r\ncd";
    EcritFichier(Dossier.filePath("refusee.txt"), Refusee);
    const QStringList Avant = QDir(Dossier.path()).entryList(QDir::Files);

    const TSortieCli R = Lance(Dossier.path(), {"refusee.txt", "1", "1", "horizontal"});
    QCOMPARE(R.Code, 2);
    QCOMPARE(R.Standard, QByteArray());
    QCOMPARE(QDir(Dossier.path()).entryList(QDir::Files), Avant);
    QCOMPARE(LitFichier(Dossier.filePath("refusee.txt")), Refusee);
}

void TestCroiseCli::badArgumentsGiveUsage_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addRow("nothing") << QStringList{};
    QTest::addRow("grid only") << QStringList{"grille.txt"};
    QTest::addRow("unknown direction") << QStringList{"grille.txt", "1", "1", "diagonal"};
    QTest::addRow("row not a number") << QStringList{"grille.txt", "un", "1", "horizontal"};
    QTest::addRow("column too large for a number") << QStringList{"grille.txt", "1", "99999999999", "vertical"};
    QTest::addRow("one argument too many") << QStringList{"grille.txt", "1", "1", "horizontal", "encore"};
}

void TestCroiseCli::badArgumentsGiveUsage() {
    QFETCH(QStringList, args);
    const TSortieCli R = Lance(Dossier.path(), args);
    QCOMPARE(R.Code, 2);
    QVERIFY(R.Standard.isEmpty());
    QVERIFY(R.Erreur.startsWith("usage : verbarium-cli croise"));
    QCOMPARE(int(R.Erreur.count('\n')), 1);
}

QTEST_GUILESS_MAIN(TestCroiseCli)
#include "tst_motscroises_cli.moc"
