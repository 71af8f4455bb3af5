// SPDX-License-Identifier: MPL-2.0
// The shipped word lists of data/, loaded as start-up does and searched as the user does.
#include <QtTest>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/recherche.h"
#include "dico/chargement.h"
#include "dico/lexique.h"

using namespace verbarium;

class TstListes : public QObject {
    Q_OBJECT

    TLexique Lexique;

private slots:
    void initTestCase() {
        const QByteArray Dossier = qgetenv("VERBARIUM_DATA");
        QVERIFY2(!Dossier.isEmpty(), "VERBARIUM_DATA must name the data/ folder");
        // The lists are opened by their bare names, as the program does from data/.
        QVERIFY(QDir::setCurrent(QString::fromLocal8Bit(Dossier)));
        Lexique = ChargeLexique();
    }

    void startUpShowsNoMessage() {
        QStringList Messages;
        for (const std::string& M : Lexique.Messages()) Messages << QString::fromStdString(M);
        QCOMPARE(Messages, QStringList());
    }

    void everyTableHoldsBothListsWithinItsCapacity() {
        std::int64_t Communs = 0, Propres = 0;
        for (int N = 1; N <= LongueurMax; ++N) {
            const TVueDico T = Lexique.Table(N);
            QVERIFY2(
                0 < T.NbreCommuns && T.NbreCommuns <= T.NbreTotal && T.NbreTotal <= Taille[N],
                qPrintable(QString("longueur %1: %2 communs, %3 en tout").arg(N).arg(T.NbreCommuns).arg(T.NbreTotal)));
            Communs += T.NbreCommuns;
            Propres += T.NbreTotal - T.NbreCommuns;
        }
        // The counts the help pages promise.
        QVERIFY2(Communs > 260000, qPrintable(QString::number(Communs)));
        QVERIFY2(Propres > 22800, qPrintable(QString::number(Propres)));
    }

    // A-Z only, and each list sorted A to Z without duplicates: the order users see.
    void everyWordIsCapitalLettersInAlphabeticalOrder() {
        QStringList Fautes;
        for (int N = 1; N <= LongueurMax; ++N) {
            const TVueDico T = Lexique.Table(N);
            for (std::int32_t I = 1; I <= T.NbreTotal; ++I) {
                const std::string_view Mot = T.Mot(I);
                const QString Texte = QString::fromLatin1(Mot.data(), static_cast<qsizetype>(Mot.size()));
                if (!std::all_of(Mot.begin(), Mot.end(), [](char C) { return C >= 'A' && C <= 'Z'; }))
                    Fautes << "pas A-Z: " + Texte;
                // Each list starts again at the first proper noun.
                if (I > 1 && I != T.NbreCommuns + 1 && !(T.Mot(I - 1) < Mot))
                    Fautes << "hors d'ordre ou double: " + Texte;
            }
        }
        QVERIFY2(Fautes.isEmpty(), qPrintable(Fautes.mid(0, 10).join(", ")));
    }

    // The page "Exemples": each search gives real answers (proper nouns come indented).
    void examplesFindTheirAnswers_data() {
        QTest::addColumn<QByteArray>("filtre");
        QTest::addColumn<QByteArray>("lettres");
        QTest::addColumn<int>("dictionnaires");
        QTest::addColumn<QStringList>("attendus");
        QTest::addRow("orthographe") << QByteArray("R*DRON") << QByteArray("*") << 0 << QStringList{"RHODODENDRON"};
        QTest::addRow("conjugaison") << QByteArray("ACQUER*") << QByteArray("*") << 0
                                     << QStringList{"ACQUERIR",   "ACQUERANT",  "ACQUERONS", "ACQUEREZ",
                                                    "ACQUERAIT",  "ACQUERIONS", "ACQUERRAI", "ACQUERRONT",
                                                    "ACQUERRAIT", "ACQUERRIONS"};
        QTest::addRow("conjugaison, formes en ACQUI")
            << QByteArray("ACQUI*") << QByteArray("*") << 0
            << QStringList{"ACQUIERS", "ACQUIERT",  "ACQUIERENT", "ACQUIS",   "ACQUISE",
                           "ACQUIT",   "ACQUIRENT", "ACQUIERE",   "ACQUISSE", "ACQUISSIONS"};
        QTest::addRow("mots croisés") << QByteArray("??UC?L??T") << QByteArray("*") << 2 << QStringList{"TRUCULENT"};
        QTest::addRow("scrabble") << QByteArray("??????*") << QByteArray("ARSXEEAT") << 0
                                  << QStringList{"EXTASE", "TAXERAS"};
        QTest::addRow("anagrammes") << QByteArray("???????") << QByteArray("ATHENES") << 2
                                    << QStringList{"    ATHENES"};
        QTest::addRow("ce mot est-il français")
            << QByteArray("CHAMBRAT") << QByteArray("*") << 0 << QStringList{"CHAMBRAT"};
    }

    void examplesFindTheirAnswers() {
        QFETCH(QByteArray, filtre);
        QFETCH(QByteArray, lettres);
        QFETCH(int, dictionnaires);
        QFETCH(QStringList, attendus);
        TRequeteRecherche Requete;
        Requete.Filtre = filtre.toStdString();
        Requete.Lettres = lettres.toStdString();
        Requete.Max = "1000";
        Requete.Choix = ChoixDicoDeIndex(dictionnaires);
        QStringList Lignes;
        for (const std::string& L : LignesRecherche(ChercheMots(Lexique, Requete))) Lignes << QString::fromStdString(L);
        for (const QString& A : attendus)
            QVERIFY2(Lignes.contains(A), qPrintable(A + " absent de: " + Lignes.join('|').left(400)));
    }

    // Words a player checks first, searched alone in "Noms communs": numerals, nouns that are
    // also titles, joined crossword forms; and what is no word and must stay out.
    void everyDayWordsAreFoundAndFragmentsAreNot_data() {
        QTest::addColumn<QByteArray>("mot");
        QTest::addColumn<bool>("present");
        const char* const Presents[] = {
            // numerals
            "DEUX", "TROIS", "QUATRE", "CINQ", "SIX", "HUIT", "DIX", "ONZE", "DOUZE", "TREIZE", "QUATORZE", "QUINZE",
            "SEIZE", "VINGT", "TRENTE", "QUARANTE", "CINQUANTE", "SOIXANTE", "ZERO", "HUITANTE", "VINGTDEUX",
            "QUATREVINGTDIX",
            // nouns that are also titles, and titles written in full
            "PROFESSEUR", "PROFESSEURS", "MAITRE", "MAITRES", "SEIGNEUR", "SEIGNEURS", "DOCTEUR", "MONSIEUR", "MADAME",
            "MADEMOISELLE", "MESSIEURS", "MESDAMES", "PAPA", "MAMAN", "SENORITA",
            // joined crossword forms of hyphenated and elided entries
            "AUJOURDHUI", "PRESQUILE", "PORTEMONNAIE", "ARCENCIEL", "QUELQUUN", "GRANDMERE", "APRESMIDI", "HOTDOGS",
            // a participle that the expansion of the dictionary misses
            "RESOLU"};
        for (const char* M : Presents) QTest::addRow("%s", M) << QByteArray(M) << true;
        // Everyday nouns and the common tenses of verbs that the other word lists know keep
        // their place before rare tenses, even of verbs that no frequency list has.
        for (const char* M : {"MAISON", "MAISONS", "TAJINES", "TZARINE", "JARDINAIT", "RAIDIRA", "TAXERAS"})
            QTest::addRow("%s", M) << QByteArray(M) << true;
        // elision fragments, unit symbols, abbreviations, abbreviated titles
        for (const char* M : {"QU", "JUSQU", "LORSQU", "PUISQU", "KM", "KG", "ETC", "MME", "DR", "MGR"})
            QTest::addRow("%s", M) << QByteArray(M) << false;
        // Every form the dictionary knows: rare tenses, of rare verbs too, and recent words.
        for (const char* M :
             {"ETALAGEASSIEZ", "ERADIQUASSIEZ", "ROMANCASSIONS", "CHLINGUERIONS", "AIMERENT",   "PARLERENT",
              "CHANTERENT",    "ETUDIAI",       "CRURENT",       "DUSSENT",       "CHANTERIEZ", "FINIRIEZ",
              "SUDOKUS",       "ZAPPING",       "VAPOTER",       "BLOGUER",       "RELOOKER",   "ZADISTE",
              "DEZINGUER",     "RETOQUER",      "GRAMMAGE"})
            QTest::addRow("%s", M) << QByteArray(M) << true;
    }

    void everyDayWordsAreFoundAndFragmentsAreNot() {
        QFETCH(QByteArray, mot);
        QFETCH(bool, present);
        TRequeteRecherche Requete;
        Requete.Filtre = mot.toStdString();
        Requete.Lettres = "*";
        Requete.Max = "1000";
        Requete.Choix = TChoixDico::Communs;
        QStringList Lignes;
        for (const std::string& L : LignesRecherche(ChercheMots(Lexique, Requete))) Lignes << QString::fromStdString(L);
        QVERIFY2(Lignes.contains(QString::fromLatin1(mot)) == present, qPrintable(Lignes.join('|').left(400)));
    }

    // The notes only rank: a rare tense is a word, noted below the forms a fill should prefer;
    // a proper noun is noted by how known it is.
    void notesRankTheWords_data() {
        QTest::addColumn<QByteArray>("mot");
        QTest::addColumn<bool>("commun");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addRow("everyday noun") << QByteArray("MAISON") << true << 60 << 100;
        QTest::addRow("everyday verb form") << QByteArray("PARLER") << true << 60 << 100;
        QTest::addRow("imperfect subjunctive, 2nd plural") << QByteArray("ETALAGEASSIEZ") << true << 0 << 19;
        QTest::addRow("capital and commune") << QByteArray("PARIS") << false << 60 << 100;
        QTest::addRow("country") << QByteArray("ALLEMAGNE") << false << 60 << 100;
        QTest::addRow("first name given in France") << QByteArray("KEVIN") << false << 40 << 59;
        QTest::addRow("a first name the dictionary alone gives") << QByteArray("BRENDAN") << false << 0 << 39;
        QTest::addRow("hamlet") << QByteArray("VAUBEXY") << false << 0 << 19;
    }
    void notesRankTheWords() {
        QFETCH(QByteArray, mot);
        QFETCH(bool, commun);
        QFETCH(int, min);
        QFETCH(int, max);
        const TVueDico T = Lexique.Table(static_cast<int>(mot.size()));
        const TPlage P = PlageChoisie(T, commun ? TChoixDico::Communs : TChoixDico::Propres);
        int Note = -1;
        for (std::int32_t I = P.Premier; I <= P.Dernier; ++I)
            if (T.Mot(I) == mot.toStdString()) Note = T.Note(I);
        QVERIFY2(Note >= min && Note <= max, qPrintable(QString::number(Note)));
    }

    // English common words that no French source names as a place or a person are no proper
    // nouns (they were, from the dictionary's brand and title entries).
    void englishWordsAreNoProperNouns() {
        for (const char* Mot : {"PIONEER", "SLATE", "RUST", "HARBOR"}) {
            TRequeteRecherche Requete;
            Requete.Filtre = Mot;
            Requete.Lettres = "*";
            Requete.Max = "1000";
            Requete.Choix = TChoixDico::Propres;
            QVERIFY2(ChercheMots(Lexique, Requete).NbreMots() == 0, Mot);
        }
    }
};

QTEST_GUILESS_MAIN(TstListes)
#include "tst_listes.moc"
