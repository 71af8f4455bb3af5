// SPDX-License-Identifier: MPL-2.0
// verbarium-cli cherche and stats print what the search and the statistics page give.
#include <QtTest>

#include <string>
#include <vector>

#include "common/aides.h"
#include "core/recherche.h"
#include "core/statistiques.h"
#include "dico/cache.h"
#include "dico/chargement.h"
#include "dico/lexique.h"

using namespace verbarium;

namespace {

const std::vector<std::string> Communs{"A",      "AS",     "TA",      "ETA",     "SAC",
                                       "CHAT",   "CHAS",   "ETAT",    "CHATS",   "TABLES",
                                       "CABLES", "FABLES", "HANTEES", "CHATTES", "ANTICONSTITUTIONNELLEMENT"};
const std::vector<std::string> Propres{"RAS", "CHAT", "FABIUS", "ATHENES"};

QByteArray EnTexte(const std::vector<std::string>& Lignes) {
    QByteArray T;
    for (const std::string& L : Lignes) T += QByteArray::fromStdString(L) + '\n';
    return T;
}

}  // namespace

class TestCliCherche : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void chercheMatchesSearchLines_data();
    void chercheMatchesSearchLines();
    void chercheOrdersAndPointsMatchSearchLines_data();
    void chercheOrdersAndPointsMatchSearchLines();
    void chercheGamesMatchCoreLines_data();
    void chercheGamesMatchCoreLines();
    void analyseAndConjugue_data();
    void analyseAndConjugue();
    void statsMatchesStatisticsTable();
    void missingListsAreReportedOnStandardError();
    void statusTellsWhatHappened_data();
    void statusTellsWhatHappened();
    void wrongCallGivesUsageAndStatus2_data();
    void wrongCallGivesUsageAndStatus2();
    void helpIsFrench();
    void userWordsAreFoundBySearchAndProposals();

private:
    QTemporaryDir Dossier;
    // The per-user data folder of every run: no "Mes mots.txt" unless a test writes one.
    QTemporaryDir Donnees;
    QTemporaryDir Vide;
    QString DossierAvant;
    TLexique Lexique;
};

void TestCliCherche::initTestCase() {
    QVERIFY(!qEnvironmentVariable("VERBARIUM_CLI").isEmpty());
    QVERIFY(Dossier.isValid() && Vide.isValid() && Donnees.isValid());
    qputenv("XDG_DATA_HOME", Donnees.path().toUtf8());
    EcritListes(Dossier.path(), Communs, Propres);

    // The reference: the same lists loaded here, by the same loaders.
    DossierAvant = QDir::currentPath();
    QVERIFY(QDir::setCurrent(Dossier.path()));
    Lexique = ChargeLexique();
    QVERIFY(Lexique.Messages().empty());
    QCOMPARE(int(Lexique.Table(7).NbreTotal), 3);
}

void TestCliCherche::cleanupTestCase() { QDir::setCurrent(DossierAvant); }

void TestCliCherche::chercheMatchesSearchLines_data() {
    QTest::addColumn<QString>("filtre");
    QTest::addColumn<QString>("lettres");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("dico");
    QTest::addColumn<int>("choix");
    QTest::addRow("defaults") << QString() << QString() << QString() << QString() << 2;
    QTest::addRow("pattern") << "?ab??s" << QString() << QString() << QString() << 2;
    QTest::addRow("anagram") << "???????"
                             << "ATHENES" << QString() << "tous" << 2;
    QTest::addRow("star, every length") << "*"
                                        << "*"
                                        << "40000"
                                        << "2" << 2;
    QTest::addRow("star, limited stock") << "C*"
                                         << "tachs"
                                         << "1000"
                                         << "communs" << 0;
    QTest::addRow("proper nouns by index") << "*" << QString() << QString() << "1" << 1;
    QTest::addRow("proper nouns by name") << "????" << QString() << QString() << "propres" << 1;
    QTest::addRow("common nouns by index") << "????" << QString() << QString() << "0" << 0;
    QTest::addRow("stop at the maximum") << "*" << QString() << "3" << QString() << 2;
    QTest::addRow("negative maximum") << "*" << QString() << "-5" << QString() << 2;
    QTest::addRow("too large maximum") << "?" << QString() << "50000" << QString() << 2;
    QTest::addRow("unreadable maximum") << "?" << QString() << "3 " << QString() << 2;
    QTest::addRow("empty maximum") << "?"
                                   << ""
                                   << "" << QString() << 2;
    QTest::addRow("illegal filter") << "A**" << QString() << QString() << QString() << 2;
    QTest::addRow("accented filter") << "é*" << QString() << QString() << QString() << 2;
    QTest::addRow("control characters") << "CH\tAT"
                                        << "\x01"
                                           "ab"
                                        << "\x7f" << QString() << 2;
    QTest::addRow("10000-character texts")
        << QString(10000, '?') << QString(10000, 'e') << QString(10000, '9') << QString() << 2;
    QTest::addRow("filter starting with a dash") << "-A" << QString() << QString() << QString() << 2;
}

void TestCliCherche::chercheMatchesSearchLines() {
    QFETCH(QString, filtre);
    QFETCH(QString, lettres);
    QFETCH(QString, max);
    QFETCH(QString, dico);
    QFETCH(int, choix);

    QStringList Arguments{"cherche"};
    // A null text stands for an option left out: the field's start-up text is used.
    const QByteArray Filtre = filtre.isNull() ? QByteArray() : filtre.toUtf8();
    const QByteArray Lettres = lettres.isNull() ? QByteArray("*") : lettres.toUtf8();
    const QByteArray Max = max.isNull() ? QByteArray("1000") : max.toUtf8();
    if (!filtre.isNull()) Arguments << "--filtre" << filtre;
    if (!lettres.isNull()) Arguments << "--lettres" << lettres;
    if (!max.isNull()) Arguments << ("--max=" + max);
    if (!dico.isNull()) Arguments << "--dico" << dico;

    TRequeteRecherche Requete;
    Requete.Filtre = Filtre.toStdString();
    Requete.Lettres = Lettres.toStdString();
    Requete.Max = Max.toStdString();
    Requete.Choix = ChoixDicoDeIndex(choix);
    const TResultatRecherche R = ChercheMots(Lexique, Requete);
    const QByteArray Attendu = EnTexte(LignesRecherche(R));

    const TSortieCli S = LanceCli(Dossier.path(), Arguments);
    QCOMPARE(S.Standard, Attendu);
    if (R.FiltreLegal) {
        QCOMPARE(S.Code, R.NbreMots() > 0 ? 0 : 1);
        QCOMPARE(S.Erreur, QByteArray());
    } else {
        QCOMPARE(S.Code, 2);
        QVERIFY2(S.Erreur.startsWith("verbarium-cli cherche : le filtre « ") && S.Erreur.count('\n') == 1,
                 S.Erreur.constData());
    }
}

void TestCliCherche::chercheOrdersAndPointsMatchSearchLines_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("ordre");
    QTest::addColumn<bool>("points");
    QTest::addRow("longest first, cut at 3")
        << QStringList{"--ordre", "longs", "--max", "3"} << int(TOrdre::Longs) << false;
    QTest::addRow("points with their values")
        << QStringList{"--ordre=points", "--points"} << int(TOrdre::Points) << true;
    QTest::addRow("A to Z") << QStringList{"--ordre", "alpha"} << int(TOrdre::Alpha) << false;
    QTest::addRow("by note") << QStringList{"--ordre", "note"} << int(TOrdre::Note) << false;
    QTest::addRow("default order named") << QStringList{"--ordre", "longueur"} << int(TOrdre::Longueur) << false;
    QTest::addRow("default order with points") << QStringList{"--points"} << int(TOrdre::Longueur) << true;
}

void TestCliCherche::chercheOrdersAndPointsMatchSearchLines() {
    QFETCH(QStringList, options);
    QFETCH(int, ordre);
    QFETCH(bool, points);
    TRequeteRecherche Requete;
    Requete.Filtre = "*";
    Requete.Lettres = "CHATSE??";
    Requete.Max = options.contains("3") ? "3" : "1000";
    Requete.Ordre = static_cast<TOrdre>(ordre);
    Requete.AvecPoints = points;
    const QByteArray Attendu = EnTexte(LignesRecherche(ChercheMots(Lexique, Requete)));
    const TSortieCli S =
        LanceCli(Dossier.path(), QStringList{"cherche", "--filtre", "*", "--lettres", "CHATSE??"} + options);
    QCOMPARE(S.Erreur, QByteArray());
    QCOMPARE(S.Code, 0);
    QCOMPARE(S.Standard, Attendu);
    // Blanks show in lower case once an order or the points are asked for.
    QCOMPARE(S.Standard.contains("\nCHATtES"), ordre != int(TOrdre::Longueur) || points);
}

void TestCliCherche::chercheGamesMatchCoreLines_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("code");
    QTest::addRow("rack plus one") << QStringList{"--lettres", "chat", "--ordre", "plus1", "--points"} << 0;
    QTest::addRow("rack plus one, nothing found") << QStringList{"--lettres", "ZZZ", "--ordre", "plus1"} << 1;
    QTest::addRow("probability") << QStringList{"--filtre", "*", "--ordre", "probabilite", "--max", "4"} << 0;
    QTest::addRow("extensions") << QStringList{"--rallonges", "chat"} << 0;
    QTest::addRow("extensions from a rack") << QStringList{"--rallonges", "ETA", "--lettres", "ETAT"} << 0;
    QTest::addRow("extensions, none") << QStringList{"--rallonges", "ANTICONSTITUTIONNELLEMENT"} << 1;
}

void TestCliCherche::chercheGamesMatchCoreLines() {
    QFETCH(QStringList, options);
    QFETCH(int, code);
    TRequeteRecherche Requete;
    Requete.Lettres = "*";
    Requete.Max = "1000";
    for (qsizetype I = 0; I + 1 < options.size(); I += 2) {
        const std::string Valeur = options[I + 1].toStdString();
        if (options[I] == "--lettres") Requete.Lettres = Valeur;
        if (options[I] == "--filtre") Requete.Filtre = Valeur;
        if (options[I] == "--max") Requete.Max = Valeur;
        if (options[I] == "--rallonges") Requete.Rallonges = Valeur;
        if (options[I] == "--ordre") Requete.Ordre = *OrdreDeNom(Valeur);
    }
    Requete.AvecPoints = options.contains("--points");
    const TSortieCli S = LanceCli(Dossier.path(), QStringList{"cherche"} + options);
    QCOMPARE(S.Erreur, QByteArray());
    QCOMPARE(S.Code, code);
    QCOMPARE(S.Standard, EnTexte(LignesRecherche(ChercheMots(Lexique, Requete))));
    if (options.contains("plus1") && code == 0) QVERIFY(S.Standard.contains("--- + S ---\nCHATS\t10\n"));
    if (options.contains("--rallonges") && options.contains("chat"))
        QVERIFY(S.Standard.contains("--- après ---\nCHATS\nCHATTES\n"));
}

void TestCliCherche::analyseAndConjugue_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("sortie");
    QTest::addColumn<QByteArray>("erreur");  // its start
    QTest::addRow("homographs, accents folded")
        << QStringList{"analyse", "chattés"} << 0
        << QByteArray(
               "CHATTES : chat, nom, féminin pluriel\n"
               "CHATTES : chatter, verbe, présent de l'indicatif, 2e personne du singulier\n")
        << QByteArray();
    QTest::addRow("a word of both lists")
        << QStringList{"analyse", "CHAT"} << 0
        << QByteArray("CHAT : chat, nom, masculin singulier\nCHAT : nom propre\n") << QByteArray();
    QTest::addRow("a listed word without reading")
        << QStringList{"analyse", "ETA"} << 0
        << QByteArray("ETA : forme des noms communs, sans analyse du dictionnaire\n") << QByteArray();
    QTest::addRow("a word of neither list")
        << QStringList{"analyse", "CHIEN"} << 1 << QByteArray("CHIEN : ce mot n'est dans aucune des deux listes.\n")
        << QByteArray();
    QTest::addRow("not a word") << QStringList{"analyse", "CH1T"} << 2 << QByteArray()
                                << QByteArray("verbarium-cli analyse : « CH1T » n'est pas un mot");
    QTest::addRow("two words") << QStringList{"conjugue", "CHAT", "CHATS"} << 2 << QByteArray()
                               << QByteArray("usage : verbarium-cli conjugue MOT");
    QTest::addRow("forms of a noun")
        << QStringList{"conjugue", "CHATS"} << 0
        << QByteArray(
               "--- chat, nom ---\n  masculin singulier : CHAT\n  masculin pluriel : CHATS\n"
               "  féminin pluriel : CHATTES\n")
        << QByteArray();
}

void TestCliCherche::analyseAndConjugue() {
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QByteArray, sortie);
    QFETCH(QByteArray, erreur);
    EcritFichier(Dossier.filePath("Analyses_mots.txt"),
                 "# fixture\n=chat\tnom\nCHAT\tmas.sg\nCHATS\tmas.pl\n"
                 "CHATTES\tfem.pl\n=chatter\tverbe\nCHATTES\tipre.2sg\n");
    const TSortieCli S = LanceCli(Dossier.path(), arguments);
    QFile::remove(Dossier.filePath("Analyses_mots.txt"));
    QCOMPARE(S.Code, code);
    QCOMPARE(S.Standard, sortie);
    QVERIFY2(S.Erreur.startsWith(erreur), S.Erreur.constData());
    if (erreur.isEmpty()) QCOMPARE(S.Erreur, QByteArray());
}

void TestCliCherche::statsMatchesStatisticsTable() {
    QByteArray Attendu;
    for (const auto& Ligne : Statistiques(Lexique)) {
        QByteArrayList Cellules;
        for (const std::string& C : Ligne) Cellules << QByteArray::fromStdString(C);
        Attendu += Cellules.join('\t') + '\n';
    }
    const TSortieCli S = LanceCli(Dossier.path(), {"stats"});
    QCOMPARE(S.Code, 0);
    QCOMPARE(S.Erreur, QByteArray());
    QCOMPARE(S.Standard, Attendu);
    QVERIFY(S.Standard.contains("Totaux\t15\t4\t19\n"));
}

void TestCliCherche::missingListsAreReportedOnStandardError() {
    // The program's copy has no list beside it: both folders are named, not the window's page.
    const QString Programme = QFileInfo(ProgrammeCli()).absolutePath();
    const QByteArray Messages = "verbarium-cli : Noms_communs.txt n'a été trouvé ni dans le dossier courant (" +
                                Vide.path().toUtf8() + ") ni dans celui du programme (" + Programme.toUtf8() + ").\n" +
                                "verbarium-cli : Noms_propres.dat n'a été trouvé ni dans le dossier courant (" +
                                Vide.path().toUtf8() + ") ni dans celui du programme (" + Programme.toUtf8() + ").\n";
    const TSortieCli S = LanceCli(Vide.path(), {"cherche", "--filtre", "*"});
    QCOMPARE(S.Code, 2);
    QCOMPARE(S.Erreur, Messages);
    QCOMPARE(S.Standard, QByteArray("--- Mots ayant au moins 0 lettre(s) ---\n"
                                    "--- Toutes les lettres à disposition ---\n"
                                    "--- 0 mot(s) trouvé(s) ---\n"));
    const TSortieCli T = LanceCli(Vide.path(), {"stats"});
    QCOMPARE(T.Code, 2);
    QCOMPARE(T.Erreur, Messages);
    QVERIFY(T.Standard.endsWith("\t\t\t\nTotaux\t0\t0\t0\n"));
}

void TestCliCherche::statusTellsWhatHappened_data() {
    // Where the lists are: "courant", "programme", "communs" or "propres" (that list alone), "aucune".
    QTest::addColumn<QString>("listes");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("statut");
    QTest::addRow("found") << "courant" << QStringList{"cherche", "--filtre", "CHAT"} << 0;
    QTest::addRow("found with accents") << "courant" << QStringList{"cherche", "--filtre", "étàt", "--dico", "communs"}
                                        << 0;
    QTest::addRow("none found") << "courant" << QStringList{"cherche", "--filtre", "CHIEN"} << 1;
    QTest::addRow("illegal filter") << "courant" << QStringList{"cherche", "--filtre", "CH1EN"} << 2;
    QTest::addRow("word to extend not letters") << "courant" << QStringList{"cherche", "--rallonges", "CH1T"} << 2;
    QTest::addRow("lists beside the program only")
        << "programme" << QStringList{"cherche", "--filtre", "ÉTAT", "--dico", "communs"} << 0;
    QTest::addRow("statistics beside the program") << "programme" << QStringList{"stats"} << 0;
    QTest::addRow("proper nouns missing, common nouns asked")
        << "communs" << QStringList{"cherche", "--filtre", "CHAT", "--dico", "communs"} << 0;
    QTest::addRow("proper nouns missing, both asked") << "communs" << QStringList{"cherche", "--filtre", "CHAT"} << 2;
    QTest::addRow("proper nouns missing, statistics") << "communs" << QStringList{"stats"} << 2;
    QTest::addRow("common nouns missing, proper nouns asked")
        << "propres" << QStringList{"cherche", "--filtre", "CHAT", "--dico", "propres"} << 0;
    QTest::addRow("no list at all") << "aucune" << QStringList{"cherche", "--filtre", "CHAT", "--dico", "communs"} << 2;
    QTest::addRow("wrong call") << "courant" << QStringList{"cherche", "--dico", "5"} << 2;
}

void TestCliCherche::statusTellsWhatHappened() {
    QFETCH(QString, listes);
    QFETCH(QStringList, arguments);
    QTemporaryDir Courant;
    QTemporaryDir Installe;
    const QString Programme = Installe.filePath("verbarium-cli");
    QVERIFY(QFile::copy(ProgrammeCli(), Programme));
    if (listes == "courant") EcritListes(Courant.path(), Communs, Propres);
    if (listes == "programme") EcritListes(Installe.path(), Communs, Propres);
    if (listes == "communs") {
        EcritListes(Courant.path(), Communs, Propres);
        QVERIFY(QFile::remove(Courant.filePath("Noms_propres.dat")));
    }
    if (listes == "propres") {
        EcritListes(Courant.path(), Communs, Propres);
        QVERIFY(QFile::remove(Courant.filePath("Noms_communs.txt")));
    }

    const TSortieCli S = LanceCli(Courant.path(), arguments, Programme);
    QTEST(S.Code, "statut");
    if (S.Code == 0) QVERIFY(!S.Standard.isEmpty());
    // A failure says why in one line (after any loading message).
    if (S.Code == 2) QVERIFY2(S.Erreur.endsWith('\n') && !S.Erreur.isEmpty(), S.Erreur.constData());
    if (S.Code != 2 && listes != "communs" && listes != "propres") QCOMPARE(S.Erreur, QByteArray());
}

void TestCliCherche::wrongCallGivesUsageAndStatus2_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addRow("nothing") << QStringList{};
    QTest::addRow("unknown command") << QStringList{"trouve"};
    QTest::addRow("unknown option") << QStringList{"cherche", "--filtres", "A"};
    QTest::addRow("missing value") << QStringList{"cherche", "--filtre"};
    QTest::addRow("stray word") << QStringList{"cherche", "CHAT"};
    QTest::addRow("unknown dictionary") << QStringList{"cherche", "--dico", "3"};
    QTest::addRow("dictionary in capitals") << QStringList{"cherche", "--dico=TOUS"};
    QTest::addRow("stats with an argument") << QStringList{"stats", "--max", "3"};
    QTest::addRow("help with an argument") << QStringList{"--help", "cherche"};
    QTest::addRow("unknown order") << QStringList{"cherche", "--ordre", "valeur"};
    QTest::addRow("order without its value") << QStringList{"cherche", "--ordre"};
    QTest::addRow("points with a value") << QStringList{"cherche", "--points=3"};
    QTest::addRow("extensions with a filter") << QStringList{"cherche", "--rallonges", "CHAT", "--filtre", "*"};
    QTest::addRow("extensions with an order") << QStringList{"cherche", "--rallonges", "CHAT", "--ordre", "alpha"};
    QTest::addRow("extensions of nothing") << QStringList{"cherche", "--rallonges="};
}

void TestCliCherche::wrongCallGivesUsageAndStatus2() {
    QFETCH(QStringList, arguments);
    const TSortieCli S = LanceCli(Dossier.path(), arguments);
    QCOMPARE(S.Code, 2);
    QCOMPARE(S.Standard, QByteArray());
    QVERIFY2(S.Erreur.startsWith("usage : verbarium-cli"), S.Erreur.constData());
    QCOMPARE(S.Erreur.count('\n'), 1);
    QVERIFY(S.Erreur.endsWith('\n'));
}

void TestCliCherche::helpIsFrench() {
    const TSortieCli S = LanceCli(Dossier.path(), {"--help"});
    QCOMPARE(S.Code, 0);
    QCOMPARE(S.Erreur, QByteArray());
    for (const char* Mot : {"cherche", "--filtre", "--lettres", "--max", "--dico", "stats", "croise", "dossier courant",
                            "dossier du programme", "Code de sortie", "grep"})
        QVERIFY2(S.Standard.contains(Mot), Mot);
}

// A word of the user's "Mes mots.txt" that neither list holds is found by a search and proposed
// for a grid slot, as a common noun; a listed word noted there is not listed twice.
void TestCliCherche::userWordsAreFoundBySearchAndProposals() {
    QVERIFY(QDir().mkpath(Donnees.filePath(QStringLiteral("Verbarium"))));
    const QString MesMots = Donnees.filePath(QStringLiteral("Verbarium/Mes mots.txt"));
    EcritFichier(MesMots, "zorglüb;70\nCHAT;5\n");
    EcritFichier(Dossier.filePath(QStringLiteral("grille.txt")), "ZORGLU-\r\n*******");
    qputenv(VariableSansCache, "1");
    const TLexique AvecMesMots = ChargeLexique({{}, {{"ZORGLUB", 70, ""}}});
    qunsetenv(VariableSansCache);
    for (const char* Filtre : {"ZORGLU?", "CHAT", "*B"}) {
        TRequeteRecherche Requete;
        Requete.Filtre = Filtre;
        Requete.Lettres = "*";
        Requete.Max = "1000";
        Requete.Choix = TChoixDico::Tous;
        const QByteArray Attendu = EnTexte(LignesRecherche(ChercheMots(AvecMesMots, Requete)));
        const TSortieCli S = LanceCli(Dossier.path(), {"cherche", "--filtre", Filtre});
        QCOMPARE(S.Standard, Attendu);
        QCOMPARE(S.Erreur, QByteArray());
    }
    TRequeteRecherche Communs;
    Communs.Filtre = "ZORGLU?";
    Communs.Lettres = "*";
    Communs.Max = "1000";
    Communs.Choix = TChoixDico::Communs;
    QVERIFY(EnTexte(LignesRecherche(ChercheMots(AvecMesMots, Communs))).contains("\nZORGLUB\n"));
    const TSortieCli P = LanceCli(Dossier.path(), {"croise", "grille.txt", "1", "1", "horizontal"});
    QCOMPARE(P.Code, 0);
    QVERIFY2(P.Standard.contains("\nZORGLUB\n"), P.Standard.constData());
    QVERIFY(QFile::remove(MesMots));
    QVERIFY(!LanceCli(Dossier.path(), {"cherche", "--filtre", "ZORGLU?"}).Standard.contains("ZORGLUB"));
}

QTEST_GUILESS_MAIN(TestCliCherche)
#include "tst_cli_cherche.moc"
