// SPDX-License-Identifier: MPL-2.0
// verbarium-cli verifie and remplit: their output, their exit statuses, and their bad calls.
#include <QtTest>

#include "common/aides.h"

using namespace verbarium;

class TestGrilleCli : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void checkPrintsLinesAndStatus_data();
    void checkPrintsLinesAndStatus();
    void checkWithStatistics_data();
    void checkWithStatistics();
    void fillPrintsSavedCrosswordFormat_data();
    void fillPrintsSavedCrosswordFormat();
    void fillWritesOutputFileWhole();
    void unwritableOutputKeepsNothing();
    void fillThatTimesOutSaysSo();
    void unreadableGrid_data();
    void unreadableGrid();
    void badArgumentsGiveUsage_data();
    void badArgumentsGiveUsage();
    void userNotesFile_data();
    void userNotesFile();

private:
    QTemporaryDir Dossier;
    QTemporaryDir Tiroirs;
};

void TestGrilleCli::initTestCase() {
    if (qEnvironmentVariableIsEmpty("VERBARIUM_CLI")) QSKIP("VERBARIUM_CLI names no program (run through ctest)");
    QVERIFY(QFileInfo(qEnvironmentVariable("VERBARIUM_CLI")).isExecutable());
    // CHAT is a common noun, HA a proper noun.
    EcritListes(Dossier.path(), {"CHAT", "OS", "AS", "SE", "ET"}, {"HA"});
    EcritFichier(Dossier.filePath("deux.txt"), "C---*\r\n*-***");
    EcritFichier(Dossier.filePath("morte.txt"), "X-\r\n--");
    EcritFichier(Dossier.filePath("pleine.txt"), "CHAT*\r\n*A***");
    EcritFichier(Dossier.filePath("inconnu.txt"), "CHIC*\r\n*A***");
    EcritFichier(Dossier.filePath("refusee.txt"), "ab\r\ncd");
    // The same full grid as an editor or another program writes it.
    EcritFichier(Dossier.filePath("pleine-lf.txt"), "CHAT*\n*A***\n");
    EcritFichier(Dossier.filePath("pleine-crlf.txt"), "CHAT*\r\n*A***\r\n");
    EcritFichier(Dossier.filePath("deux-lf.txt"), "C---*\n*-***");
    EcritFichier(Dossier.filePath("pleine.ipuz"),
                 R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
                     "dimensions": {"width": 5, "height": 2},
                     "puzzle": [[1, 2, 0, 0, "#"], ["#", 0, "#", "#", "#"]],
                     "solution": [["C", "H", "A", "T", "#"], ["#", "A", "#", "#", "#"]]})");
    EcritFichier(Dossier.filePath("deux.ipuz"),
                 R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
                     "dimensions": {"width": 5, "height": 2},
                     "puzzle": [[1, 2, 0, 0, "#"], ["#", 0, "#", "#", "#"]],
                     "solution": [["C", null, null, null, "#"], ["#", null, "#", "#", "#"]]})");
    EcritFichier(Dossier.filePath("refusee.ipuz"), "{");
    EcritFichier(Dossier.filePath("deux-fins.txt"), "CHAT*\n*A***\n\n");

    // 39 two-letter slots for 38 words, without crossings: a search that never ends.
    std::vector<std::string> Mots;
    for (char C = 'B'; C <= 'Z'; ++C) Mots.push_back(std::string{'A', C});
    for (char C = 'B'; C <= 'N'; ++C) Mots.push_back(std::string{C, 'A'});
    EcritListes(Tiroirs.path(), Mots, {});
    QByteArray Grille;
    for (int I = 0; I < 13; ++I) Grille += I == 0 ? "--*--*--" : "\r\n********\r\n--*--*--";
    EcritFichier(Tiroirs.filePath("tiroirs.txt"), Grille);
}

void TestGrilleCli::checkPrintsLinesAndStatus_data() {
    QTest::addColumn<QString>("grille");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("sortie");
    // Only CHAT fits row 1, and then only HA column 2: their letters are forced.
    QTest::addRow("empty squares with words") << "deux.txt" << 0
                                              << "Aucun problème\n"
                                                 "Ligne 1, colonne 2 : lettre imposée H\n"
                                                 "Ligne 1, colonne 3 : lettre imposée A\n"
                                                 "Ligne 1, colonne 4 : lettre imposée T\n"
                                                 "Ligne 2, colonne 2 : lettre imposée A\n";
    QTest::addRow("full grid of listed words") << "pleine.txt" << 0 << "Aucun problème\n";
    QTest::addRow("LF line ends and a final one") << "pleine-lf.txt" << 0 << "Aucun problème\n";
    QTest::addRow("CR LF and a final line end") << "pleine-crlf.txt" << 0 << "Aucun problème\n";
    QTest::addRow("ipuz") << "pleine.ipuz" << 0 << "Aucun problème\n";
    QTest::addRow("dead slots") << "morte.txt" << 1
                                << "Ligne 1, colonnes 1 à 2 : aucun mot possible\n"
                                   "Colonne 1, lignes 1 à 2 : aucun mot possible\n";
    QTest::addRow("unlisted word") << "inconnu.txt" << 1 << "Ligne 1, colonnes 1 à 4 : CHIC absent du dictionnaire\n";
}

void TestGrilleCli::checkPrintsLinesAndStatus() {
    QFETCH(QString, grille);
    const TSortieCli R = LanceCli(Dossier.path(), {"verifie", grille});
    QTEST(R.Code, "code");
    QTEST(QString::fromUtf8(R.Standard), "sortie");
    QVERIFY2(R.Erreur.isEmpty(), R.Erreur.constData());
}

void TestGrilleCli::checkWithStatistics_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("sortie");
    const QString Absentes =
        "Lettres jamais utilisées : B, D, E, F, G, I, J, K, L, M, N, O, P, Q, R, S, U, V, W, "
        "X, Y, Z\n";
    // The check's lines first, then the statistics; the lists' words are noted 50.
    QTest::addRow("full grid") << QStringList{"pleine.txt", "--bilan"} << 0
                               << "Aucun problème\n"
                                  "Grille de 2 lignes sur 5 colonnes : 10 cases\n"
                                  "Cases noires : 5 (50 %)\n"
                                  "Mots : 2, longueur moyenne 3\n"
                                  "Mots par longueur : 1 de 2 lettres, 1 de 4 lettres\n"
                                  "Mots de deux lettres : 1\n"
                                  "Mots complets : 2 sur 2\n"
                                  "Note moyenne des mots : 50\n"
                                  "Mots les plus faibles : CHAT (50), HA (50)\n"
                                  "Mots répétés : aucun\n" +
                                      Absentes;
    // The statistics leave the check's status alone.
    QTest::addRow("dead slots, option first")
        << QStringList{"--bilan", "morte.txt"} << 1
        << "Ligne 1, colonnes 1 à 2 : aucun mot possible\n"
           "Colonne 1, lignes 1 à 2 : aucun mot possible\n"
           "Grille de 2 lignes sur 2 colonnes : 4 cases\n"
           "Cases noires : 0 (0 %)\n"
           "Mots : 4, longueur moyenne 2\n"
           "Mots par longueur : 4 de 2 lettres\n"
           "Mots de deux lettres : 4\n"
           "Mots complets : 0 sur 4\n"
           "Note moyenne des mots : aucun mot complet des listes\n"
           "Mots répétés : aucun\n"
           "Lettres jamais utilisées : A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, Y, Z\n";
}

void TestGrilleCli::checkWithStatistics() {
    QFETCH(QStringList, args);
    const TSortieCli R = LanceCli(Dossier.path(), QStringList{"verifie"} + args);
    QTEST(R.Code, "code");
    QTEST(QString::fromUtf8(R.Standard), "sortie");
    QVERIFY2(R.Erreur.isEmpty(), R.Erreur.constData());
}

void TestGrilleCli::fillPrintsSavedCrosswordFormat_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("sortie");
    QTest::addColumn<QString>("erreur");
    // What was made follows on the error output; the lists' words are noted 50 without a notes file.
    const QString Bilan = "Note moyenne des mots : 50\nMots les plus faibles : CHAT (50), HA (50)\n";
    // HA is one of the grid's two entries: the default 10 % of proper nouns leaves it out.
    QTest::addRow("both lists by default, at most 10 percent proper nouns")
        << QStringList{"deux.txt"} << 1 << QByteArray()
        << "La part de noms propres, au plus 10 %, empêche le remplissage.\n"
           "Aucun remplissage possible avec ces listes de mots.\n";
    QTest::addRow("both lists, half the entries proper nouns")
        << QStringList{"deux.txt", "--propres-max", "50"} << 0 << QByteArray("CHAT*\r\n*A***") << Bilan;
    QTest::addRow("options before the grid") << QStringList{"--graine", "7",    "--delai=2,5",       "--note-min", "50",
                                                            "--dico",   "tous", "--propres-max=100", "deux.txt"}
                                             << 0 << QByteArray("CHAT*\r\n*A***") << Bilan;
    QTest::addRow("minimum above every word: a lower one named")
        << QStringList{"deux.txt", "--note-min=60", "--propres-max", "100"} << 1 << QByteArray()
        << "Aucun remplissage possible avec une note minimale de 60.\n"
           "Une note minimale de 50 permet de remplir la grille.\n";
    QTest::addRow("common nouns lack HA") << QStringList{"deux.txt", "--dico", "communs"} << 1 << QByteArray()
                                          << "Colonne 2, lignes 1 à 2 : aucun mot possible, le croisement avec "
                                             "Ligne 1, colonnes 1 à 4 ne laisse en ligne 1, colonne 2 aucune "
                                             "lettre qui convienne\n";
    QTest::addRow("proper nouns lack CHAT") << QStringList{"deux.txt", "--dico=propres"} << 1 << QByteArray()
                                            << "Ligne 1, colonnes 1 à 4 : aucun mot possible\n";
    QTest::addRow("dead slots") << QStringList{"morte.txt"} << 1 << QByteArray()
                                << "Ligne 1, colonnes 1 à 2 : aucun mot possible\n"
                                   "Colonne 1, lignes 1 à 2 : aucun mot possible\n";
    QTest::addRow("full grid stays") << QStringList{"pleine.txt"} << 0 << QByteArray("CHAT*\r\n*A***") << Bilan;
    QTest::addRow("LF line ends") << QStringList{"deux-lf.txt", "--propres-max", "100"} << 0
                                  << QByteArray("CHAT*\r\n*A***") << Bilan;
    QTest::addRow("ipuz") << QStringList{"deux.ipuz", "--propres-max", "50"} << 0 << QByteArray("CHAT*\r\n*A***")
                          << Bilan;
}

void TestGrilleCli::fillPrintsSavedCrosswordFormat() {
    QFETCH(QStringList, args);
    const TSortieCli R = LanceCli(Dossier.path(), QStringList{"remplit"} + args);
    QTEST(R.Code, "code");
    QTEST(R.Standard, "sortie");
    QTEST(QString::fromUtf8(R.Erreur), "erreur");
}

void TestGrilleCli::fillWritesOutputFileWhole() {
    const QString Cible = Dossier.filePath("remplie.txt");
    EcritFichier(Cible, "ancien contenu");
    const TSortieCli R =
        LanceCli(Dossier.path(), {"remplit", "deux.txt", "--sortie", "remplie.txt", "--propres-max", "100"});
    QCOMPARE(R.Code, 0);
    QVERIFY(R.Standard.isEmpty());
    QCOMPARE(LitFichier(Cible), QByteArray("CHAT*\r\n*A***"));
    // What was written reads back as a grid.
    QCOMPARE(LanceCli(Dossier.path(), {"verifie", "remplie.txt"}).Code, 0);
}

void TestGrilleCli::unwritableOutputKeepsNothing() {
    const TSortieCli R =
        LanceCli(Dossier.path(), {"remplit", "deux.txt", "--sortie", "absent/remplie.txt", "--propres-max", "100"});
    QCOMPARE(R.Code, 2);
    QVERIFY(R.Standard.isEmpty());
    QCOMPARE(QString::fromUtf8(R.Erreur),
             QString("verbarium-cli remplit : impossible d'écrire « absent/remplie.txt ».\n"));
    QVERIFY(!QFileInfo::exists(Dossier.filePath("absent")));
}

void TestGrilleCli::fillThatTimesOutSaysSo() {
    const TSortieCli R = LanceCli(Tiroirs.path(), {"remplit", "tiroirs.txt", "--delai", "0.5"});
    QCOMPARE(R.Code, 1);
    QVERIFY(R.Standard.isEmpty());
    QVERIFY2(R.Erreur.endsWith("Délai de 0,5 s dépassé : la grille n'a pas été remplie.\n"), R.Erreur.constData());
    // The check knows nothing of the one-word-once rule.
    QCOMPARE(LanceCli(Tiroirs.path(), {"verifie", "tiroirs.txt"}).Code, 0);
}

void TestGrilleCli::unreadableGrid_data() {
    QTest::addColumn<QString>("commande");
    QTest::addColumn<QString>("grille");
    QTest::addColumn<QString>("erreur");
    QTest::addRow("check, refused") << "verifie"
                                    << "refusee.txt"
                                    << "verbarium-cli verifie : « refusee.txt » est refusé, des caractères caractères "
                                       "illégaux ont été rencontrés.\n";
    QTest::addRow("fill, refused") << "remplit"
                                   << "refusee.txt"
                                   << "verbarium-cli remplit : « refusee.txt » est refusé, des caractères caractères "
                                      "illégaux ont été rencontrés.\n";
    QTest::addRow("check, missing") << "verifie"
                                    << "absente.txt"
                                    << "verbarium-cli verifie : « absente.txt » n'a pas pu être lu.\n";
    QTest::addRow("check, refused ipuz")
        << "verifie"
        << "refusee.ipuz"
        << "verbarium-cli verifie : « refusee.ipuz » est refusé : ce n'est pas un fichier ipuz lisible (JSON "
           "incorrect vers l'octet 1).\n";
    QTest::addRow("fill, missing ipuz") << "remplit"
                                        << "absente.ipuz"
                                        << "verbarium-cli remplit : « absente.ipuz » n'a pas pu être lu.\n";
    QTest::addRow("check, two line ends after the last row")
        << "verifie"
        << "deux-fins.txt"
        << "verbarium-cli verifie : « deux-fins.txt » est refusé, les lignes sont de longueurs inégales.\n";
    QTest::addRow("fill, folder") << "remplit"
                                  << "."
                                  << "verbarium-cli remplit : « . » n'a pas pu être lu.\n";
}

void TestGrilleCli::unreadableGrid() {
    QFETCH(QString, commande);
    QFETCH(QString, grille);
    const QStringList Avant = QDir(Dossier.path()).entryList(QDir::Files);
    const TSortieCli R = LanceCli(Dossier.path(), {commande, grille});
    QCOMPARE(R.Code, 2);
    QVERIFY(R.Standard.isEmpty());
    QTEST(QString::fromUtf8(R.Erreur), "erreur");
    // Nothing is kept aside or saved.
    QCOMPARE(QDir(Dossier.path()).entryList(QDir::Files), Avant);
}

void TestGrilleCli::badArgumentsGiveUsage_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addRow("check without grid") << QStringList{"verifie"};
    QTest::addRow("check with two grids") << QStringList{"verifie", "deux.txt", "morte.txt"};
    QTest::addRow("fill without grid") << QStringList{"remplit", "--graine", "3"};
    QTest::addRow("fill with two grids") << QStringList{"remplit", "deux.txt", "morte.txt"};
    QTest::addRow("seed not a number") << QStringList{"remplit", "deux.txt", "--graine", "abc"};
    QTest::addRow("negative seed") << QStringList{"remplit", "deux.txt", "--graine", "-1"};
    QTest::addRow("zero delay") << QStringList{"remplit", "deux.txt", "--delai", "0"};
    QTest::addRow("delay with unit") << QStringList{"remplit", "deux.txt", "--delai", "5s"};
    QTest::addRow("minimum note above 100") << QStringList{"remplit", "deux.txt", "--note-min", "101"};
    QTest::addRow("minimum note not a number") << QStringList{"remplit", "deux.txt", "--note-min", "haut"};
    QTest::addRow("unknown list") << QStringList{"remplit", "deux.txt", "--dico", "autres"};
    QTest::addRow("proper nouns above 100 percent") << QStringList{"remplit", "deux.txt", "--propres-max", "101"};
    QTest::addRow("proper nouns not a number") << QStringList{"remplit", "deux.txt", "--propres-max", "dix"};
    QTest::addRow("negative share of proper nouns") << QStringList{"remplit", "deux.txt", "--propres-max=-5"};
    QTest::addRow("output without name") << QStringList{"remplit", "deux.txt", "--sortie"};
    QTest::addRow("unknown option") << QStringList{"remplit", "deux.txt", "--vite", "1"};
    QTest::addRow("check with an unknown option") << QStringList{"verifie", "deux.txt", "--vite", "1"};
    QTest::addRow("user notes without a file") << QStringList{"verifie", "deux.txt", "--mes-mots"};
    QTest::addRow("statistics take no value") << QStringList{"verifie", "deux.txt", "--bilan=oui"};
}

void TestGrilleCli::badArgumentsGiveUsage() {
    QFETCH(QStringList, args);
    const TSortieCli R = LanceCli(Dossier.path(), args);
    QCOMPARE(R.Code, 2);
    QVERIFY(R.Standard.isEmpty());
    QVERIFY2(R.Erreur.startsWith("usage : verbarium-cli " + args[0].toUtf8()), R.Erreur.constData());
    QCOMPARE(int(R.Erreur.count('\n')), 1);
}

// --mes-mots, or "Mes mots.txt" in the data folder: user words join the check and the fill, a word
// noted 0 is marked and never placed, a refused line is said on the error output and the
// command goes on.
void TestGrilleCli::userNotesFile_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("mesMots");
    QTest::addColumn<bool>("dossierDeDonnees");  // the file in the data folder, not named
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("sortie");
    QTest::addColumn<QString>("erreur");
    QTest::addRow("user word in a full slot") << QStringList{"verifie", "inconnu.txt", "--mes-mots", "mes.txt"}
                                              << QByteArray("CHIC;60\r\n") << false << 0 << "Aucun problème\n"
                                              << "";
    QTest::addRow("file of the data folder")
        << QStringList{"verifie", "inconnu.txt"} << QByteArray("CHIC;60\r\n") << true << 0 << "Aucun problème\n"
        << "";
    QTest::addRow("word of 26 letters refused, the rest kept")
        << QStringList{"verifie", "--mes-mots=mes.txt", "inconnu.txt"}
        << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ;5\r\nCHIC;60\r\n") << false << 0 << "Aucun problème\n"
        << "Dans le fichier \"Mes mots.txt\", la ligne 1 a été ignorée : le mot a plus de 25 lettres.\n";
    QTest::addRow("word noted 0 marked") << QStringList{"verifie", "pleine.txt", "--mes-mots", "mes.txt"}
                                         << QByteArray("CHAT;0\r\n") << false << 0
                                         << "Aucun problème\nLigne 1, colonnes 1 à 4 : CHAT est marqué « à éviter » "
                                            "(note 0)\n"
                                         << "";
    QTest::addRow("fill: a word noted 0 left for the user's words")
        << QStringList{"remplit", "deux.txt", "--mes-mots", "mes.txt"} << QByteArray("CHAT;0\r\nCRIS;70\r\nRA;70\r\n")
        << false << 0 << "CRIS*\r\n*A***"
        << "Note moyenne des mots : 70\nMots les plus faibles : CRIS (70), RA (70)\n";
    QTest::addRow("missing file named: said, the command goes on")
        << QStringList{"verifie", "pleine.txt", "--mes-mots", "absent.txt"} << QByteArray() << false << 0
        << "Aucun problème\n"
        << "verbarium-cli verifie : « absent.txt » n'a pas été trouvé ; aucune note personnelle n'est prise en "
           "compte.\n";
}

void TestGrilleCli::userNotesFile() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, mesMots);
    QFETCH(bool, dossierDeDonnees);
    QTemporaryDir Donnees;
    const QByteArray Ancien = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", Donnees.path().toUtf8());
    if (dossierDeDonnees)
        EcritFichier(Donnees.filePath(QStringLiteral("Verbarium/Mes mots.txt")), mesMots);
    else if (!mesMots.isEmpty())
        EcritFichier(Dossier.filePath(QStringLiteral("mes.txt")), mesMots);
    const TSortieCli R = LanceCli(Dossier.path(), args);
    qputenv("XDG_DATA_HOME", Ancien);
    QFile::remove(Dossier.filePath(QStringLiteral("mes.txt")));
    QTEST(R.Code, "code");
    QTEST(QString::fromUtf8(R.Standard), "sortie");
    QTEST(QString::fromUtf8(R.Erreur), "erreur");
}

QTEST_GUILESS_MAIN(TestGrilleCli)
#include "tst_cli_grille.moc"
