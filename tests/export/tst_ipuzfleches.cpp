// SPDX-License-Identifier: MPL-2.0
// Arrow-word grids as ipuz: written and read back whole, the keys written, files written by hand
// as other programs write them, and what is refused.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/dispositionfleches.h"
#include "core/grillefleches.h"
#include "export/ipuz.h"
#include "export/ipuzfleches.h"

using namespace verbarium;

// Declared before the helpers: moc does not follow the raw strings below.
class TestIpuzFleches : public QObject {
    Q_OBJECT

private slots:
    void writtenAndReadBackWhole_data();
    void writtenAndReadBackWhole();
    void writtenKeys();
    void readsFilesOfOtherPrograms_data();
    void readsFilesOfOtherPrograms();
    void refusesWhatIsNotAnArrowWordGrid_data();
    void refusesWhatIsNotAnArrowWordGrid();
    void crosswordReaderRefusesArrowWords();
};

namespace {

TGrilleFleches Lue(const QStringList& Lignes) {
    const std::string Texte = QStringList(QStringList{"MOTS FLECHES 1"} + Lignes).join("\n").toStdString();
    TRefusFleches Refus;
    const std::optional<TGrilleFleches> G = TGrilleFleches::DepuisTexte(Texte, &Refus);
    if (!G) qFatal("fixture refused: %s", MessageRefus(Refus).c_str());
    return *G;
}

// The grid's saved text after the header, lines joined by "|", to compare at a glance.
QString Resume(const TGrilleFleches& G) {
    QStringList L = QString::fromStdString(G.Texte()).split("\r\n");
    L.removeFirst();
    return L.join('|');
}

// An ipuz file of the kind, from its clues and rows (JSON texts).
QByteArray Fichier(const QString& Puzzle, const QString& Clues, const QString& Autres = {}) {
    return QString(R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword/arrowword#1"],
        "dimensions": {"width": 3, "height": 3}, "puzzle": %1, "clues": %2 %3})")
        .arg(Puzzle, Clues, Autres)
        .toUtf8();
}

const QString Puzzle3x3 = R"([["#", 0, "#"], [0, 0, 0], ["#", 0, 0]])";

}  // namespace

void TestIpuzFleches::writtenAndReadBackWhole_data() {
    QTest::addColumn<QStringList>("lignes");

    QTest::addRow("title, letters, two definitions in a square, words")
        << QStringList{"TITRE Grille « un »",
                       "AUTEUR Zoé",
                       "GRILLE 3 3",
                       "#C#",
                       "BOT",
                       "#N-",
                       "DEF 1 1 droite-bas CON Pas malin",
                       "DEF 1 1 bas-droite - Chaussure",
                       "DEF 1 3 bas - ",
                       "DEF 3 1 droite NE Conjonction"};
    QTest::addRow("a layout with faults: an arrow at nothing, a doubled word, a bare square") << QStringList{
        "GRILLE 2 3", "#-#", "--#", "DEF 1 1 droite -", "DEF 1 1 droite - Deux fois", "DEF 1 3 bas-droite - Dehors"};
    QTest::addRow("down-then-right and right-then-down away from the frame")
        << QStringList{"GRILLE 3 3", "-#-", "---", "---", "DEF 1 2 droite-bas -", "DEF 1 2 bas-droite -"};
}

void TestIpuzFleches::writtenAndReadBackWhole() {
    QFETCH(QStringList, lignes);
    const TGrilleFleches G = Lue(lignes);
    const TLectureIpuzFleches L = LitIpuzFleches(EcritIpuzFleches(G));
    QCOMPARE(L.Erreur, QString());
    QCOMPARE(L.Remarque, QString());
    QVERIFY(L.Grille.has_value());
    QCOMPARE(Resume(*L.Grille), Resume(G));
    QVERIFY(*L.Grille == G);
}

void TestIpuzFleches::writtenKeys() {
    TGrilleFleches G = *DispositionStandard(5, 5);
    G.FixeTitre("Titre");
    // The corner's first word (column 2) filled: its clue gives the answer.
    for (std::int32_t L = 1; L <= 5; ++L) G.FixeLettre(L, 2, "ABCDE"[L - 1]);
    G.FixeDefinition({1, 1, 0}, {TFleche::DroitePuisBas, "Début", "abcde"});
    const QJsonObject R = QJsonDocument::fromJson(EcritIpuzFleches(G)).object();
    QCOMPARE(R.value("kind").toArray(), QJsonArray{"http://ipuz.org/crossword/arrowword#1"});
    QCOMPARE(R.value("clueplacement").toString(), QString("blocks"));
    QCOMPARE(R.value("dimensions").toObject(), (QJsonObject{{"width", 5}, {"height", 5}}));
    QCOMPARE(R.value("puzzle").toArray().at(0).toArray(), (QJsonArray{"#", 0, "#", 0, "#"}));
    QCOMPARE(R.value("solution").toArray().at(1).toArray().at(1).toString(), QString("B"));
    QVERIFY(R.value("solution").toArray().at(1).toArray().at(2).isNull());
    QCOMPARE(R.value("title").toString(), QString("Titre"));
    QVERIFY(!R.contains("author"));
    const QJsonArray Clues = R.value("clues").toObject().value("Clues").toArray();
    QCOMPARE(Clues.size(), static_cast<qsizetype>(G.FentesFleches().size()));
    const QJsonObject Premiere = Clues.at(0).toObject();
    QCOMPARE(Premiere.value("clue").toString(), QString("Début"));
    QCOMPARE(Premiere.value("location").toArray(), (QJsonArray{0, 0}));
    QCOMPARE(Premiere.value("cells").toArray(),
             (QJsonArray{QJsonArray{1, 0}, QJsonArray{1, 1}, QJsonArray{1, 2}, QJsonArray{1, 3}, QJsonArray{1, 4}}));
    QCOMPARE(Premiere.value("answer").toString(), QString("ABCDE"));
    QCOMPARE(Premiere.value("verbarium:fleche").toString(), QString("droite-bas"));
    QCOMPARE(Premiere.value("verbarium:rang").toInt(), 1);
    QCOMPARE(Premiere.value("verbarium:mot").toString(), QString("ABCDE"));
    const QJsonObject Seconde = Clues.at(1).toObject();
    QCOMPARE(Seconde.value("location").toArray(), (QJsonArray{0, 0}));
    QCOMPARE(Seconde.value("verbarium:fleche").toString(), QString("bas-droite"));
    QCOMPARE(Seconde.value("verbarium:rang").toInt(), 2);
    // A word not filled has no answer; a clue without a word of its own has no cells.
    QVERIFY(!Seconde.contains("answer"));
    QVERIFY(!Seconde.contains("verbarium:mot"));
}

void TestIpuzFleches::readsFilesOfOtherPrograms_data() {
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QString>("grille");
    QTest::addColumn<QString>("remarque");

    const QString Attendu =
        "GRILLE 3 3|#-#|---|#--|DEF 1 1 droite-bas - Col|DEF 1 1 bas-droite - Ligne|"
        "DEF 1 3 bas - Bas|DEF 3 1 droite - Fin";
    QTest::addRow("cells from 0, no extension keys") << Fichier(Puzzle3x3, R"({"Clues": [
            {"clue": "Col", "location": [0, 0], "cells": [[1, 0], [1, 1], [1, 2]]},
            {"clue": "Ligne", "location": [0, 0], "cells": [[0, 1], [1, 1], [2, 1]]},
            {"clue": "Bas", "location": [2, 0], "cells": [[2, 1], [2, 2]]},
            {"clue": "Fin", "location": [0, 2], "cells": [[1, 2], [2, 2]]}]})")
                                                     << Attendu << QString();
    QTest::addRow("cells from 1, lists by direction, ranks given out of order") << Fichier(Puzzle3x3, R"({"Across": [
            {"clue": "Ligne", "location": [0, 0], "cells": [[1, 2], [2, 2], [3, 2]], "verbarium:rang": 2},
            {"clue": "Fin", "location": [0, 2], "cells": [[2, 3], [3, 3]]}],
            "Down": [{"clue": "Col", "location": [0, 0], "cells": [[2, 1], [2, 2], [2, 3]], "verbarium:rang": 1},
            {"clue": "Bas", "location": [2, 0], "cells": [[3, 2], [3, 3]]}]})") << Attendu
                                                                                << QString();
    QTest::addRow("the extension keys rule over cells; one-square words by their list")
        << Fichier(R"([["#", 0, "#"], [0, 0, "#"], ["#", 0, 0]])", R"({"Down": [
            {"clue": "Un", "location": [2, 1], "cells": [[2, 2]]},
            {"clue": "X", "location": [2, 0], "cells": [[9, 9]], "verbarium:fleche": "bas", "verbarium:mot": "é"}]})")
        << "GRILLE 3 3|#-#|--#|#--|DEF 1 3 bas E X|DEF 2 3 bas - Un" << QString();
    QTest::addRow("wrapped, blocks null and the file's own marks, a solution, a style")
        << QByteArray("ipuz(" +
                      QString(R"({"kind": ["http://ipuz.org/crossword/arrowword#1"], "clueplacement": "blocks",
                        "block": "X", "empty": "_", "dimensions": {"width": "2", "height": 2},
                        "puzzle": [[null, {"cell": "_", "style": {"shapebg": "circle"}}], ["X", "_"]],
                        "solution": [["X", "é"], [null, {"value": "b"}]],
                        "clues": {"Clues": [{"clue": "Mot", "location": [0, 1], "cells": [[1, 1]]}]},
                        "title": "T", "author": 7})")
                          .toUtf8() +
                      ");")
        << "TITRE T|GRILLE 2 2|#E|#B|DEF 2 1 droite - Mot"
        << "la décoration des cases (cercles, grisés, couleurs) a été laissée de côté";
}

void TestIpuzFleches::readsFilesOfOtherPrograms() {
    QFETCH(QByteArray, fichier);
    QFETCH(QString, grille);
    QFETCH(QString, remarque);
    const TLectureIpuzFleches L = LitIpuzFleches(fichier);
    QCOMPARE(L.Erreur, QString());
    QVERIFY(L.Grille.has_value());
    QCOMPARE(Resume(*L.Grille), grille);
    QCOMPARE(L.Remarque, remarque);
}

void TestIpuzFleches::refusesWhatIsNotAnArrowWordGrid_data() {
    QTest::addColumn<QByteArray>("fichier");
    QTest::addColumn<QString>("erreur");

    QTest::addRow("not JSON") << QByteArray("{\"kind\": [")
                              << "ce n'est pas un fichier ipuz lisible (JSON incorrect vers l'octet 10)";
    QTest::addRow("a crossword")
        << QByteArray(R"({"kind": ["http://ipuz.org/crossword#1"]})")
        << "ce fichier ipuz n'est pas une grille de mots fléchés (http://ipuz.org/crossword#1)";
    QTest::addRow("no kind") << QByteArray(R"({"dimensions": {"width": 3, "height": 3}})")
                             << "ce fichier ipuz ne dit pas qu'il est une grille de mots fléchés (« kind »)";
    QTest::addRow("clues after the grid")
        << Fichier(Puzzle3x3, "{}", R"(, "clueplacement": "after")")
        << "les définitions de ce fichier ne sont pas dans la grille (« clueplacement » : « after »)";
    QTest::addRow("26 squares wide")
        << QByteArray(
               R"({"kind": ["http://ipuz.org/crossword/arrowword#1"], "dimensions": {"width": 26, "height": 3}})")
        << "la grille a 26 × 3 cases : il en faut de 2 à 25 de côté";
    QTest::addRow("rows that disagree with the dimensions")
        << Fichier(R"([["#", 0, "#"], [0, 0, 0]])", "{}")
        << "les dimensions annoncées (3 × 3) ne correspondent pas à « puzzle »";
    QTest::addRow("a rebus")
        << Fichier(Puzzle3x3, "{}", R"(, "solution": [["#", "AB", "#"], [0, 0, 0], ["#", 0, 0]])")
        << "la case (ligne 1, colonne 2) contient « AB » : une case à plusieurs lettres (rébus) ne peut pas être "
           "représentée";
    QTest::addRow("a clue as a number and a text")
        << Fichier(Puzzle3x3, R"({"Across": [[1, "Texte"]]})")
        << "la définition n° 1 de « Across » n'a pas de place dans la grille (« location »)";
    QTest::addRow("a clue on a letter square")
        << Fichier(Puzzle3x3, R"({"Clues": [{"clue": "T", "location": [1, 0], "cells": [[1, 1]]}]})")
        << "la définition n° 1 de « Clues » n'est pas placée dans une case de définition (ligne 1, colonne 2)";
    QTest::addRow("a clue outside the grid")
        << Fichier(Puzzle3x3, R"({"Clues": [{"clue": "T", "location": [3, 0]}]})")
        << "la définition n° 1 de « Clues » n'est pas placée dans une case de définition (ligne 1, colonne 4)";
    QTest::addRow("neither arrow nor cells")
        << Fichier(Puzzle3x3, R"({"Clues": [{"clue": "T", "location": [0, 0]}]})")
        << "la définition n° 1 de « Clues » n'a ni flèche ni cases : son mot ne peut pas être trouvé";
    QTest::addRow("cells away from the square")
        << Fichier(Puzzle3x3, R"({"Clues": [{"clue": "T", "location": [0, 0], "cells": [[2, 2], [2, 3]]}]})")
        << "les cases de la définition n° 1 de « Clues » ne commencent pas à côté de sa case (ligne 1, colonne 1)";
    QTest::addRow("cells along a diagonal")
        << Fichier(Puzzle3x3, R"({"Clues": [{"clue": "T", "location": [0, 0], "cells": [[1, 0], [2, 1]]}]})")
        << "les cases de la définition n° 1 de « Clues » ne vont ni vers la droite ni vers le bas";
    QTest::addRow("three clues in a square")
        << Fichier(Puzzle3x3, R"({"Clues": [{"location": [0, 0], "verbarium:fleche": "droite"},
            {"location": [0, 0], "verbarium:fleche": "bas"}, {"location": [0, 0], "verbarium:fleche": "droite-bas"}]})")
        << "la case (ligne 1, colonne 1) a plus de deux définitions : elle ne peut pas être représentée";
}

void TestIpuzFleches::refusesWhatIsNotAnArrowWordGrid() {
    QFETCH(QByteArray, fichier);
    QFETCH(QString, erreur);
    const TLectureIpuzFleches L = LitIpuzFleches(fichier);
    QVERIFY(!L.Grille.has_value());
    QCOMPARE(L.Erreur, erreur);
    QCOMPARE(L.Remarque, QString());
}

void TestIpuzFleches::crosswordReaderRefusesArrowWords() {
    const TLectureIpuz L = LitIpuz(EcritIpuzFleches(*DispositionStandard(5, 5)));
    QVERIFY(!L.Document.has_value());
    QCOMPARE(L.Erreur, QString("ce fichier ipuz est une grille de mots fléchés, pas de mots croisés"));
}

QTEST_GUILESS_MAIN(TestIpuzFleches)
#include "tst_ipuzfleches.moc"
