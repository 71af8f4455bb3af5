// SPDX-License-Identifier: MPL-2.0
// ipuz read as other programs write it (each numbering and notation they use) and refused,
// whole, when the grid cannot show it; and what Verbarium writes read back as it was.
#include <QtTest>

#include "common/grilles.h"
#include "export/ipuz.h"

using namespace verbarium;

namespace {

// The definitions as "H 1 1 4 text" lines, in French order, for comparing.
QStringList Lignes(const TDefinitions& D) {
    QStringList R;
    for (const auto& [F, Texte] : D.Toutes())
        R << QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(F.Horizontal ? "H" : "V")
                 .arg(F.Lig)
                 .arg(F.Col)
                 .arg(F.Long)
                 .arg(QString::fromStdString(Texte));
    return R;
}

// An ipuz object around its grid and clue parts, written with "@" for "#" (which the raw strings
// of a Qt test file cannot hold).
QByteArray Ipuz(QByteArray Corps) {
    return QByteArray(R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword@1"], )")
        .append(Corps.append('}'))
        .replace('@', '#');
}

}  // namespace

class TestIpuz : public QObject {
    Q_OBJECT

private slots:
    void readAsOtherProgramsWriteIt_data() {
        QTest::addColumn<QByteArray>("ipuz");
        QTest::addColumn<QStringList>("grille");
        QTest::addColumn<QStringList>("definitions");
        QTest::addColumn<bool>("remarque");

        QTest::addRow("American numbering, pairs and objects")
            << Ipuz(R"("dimensions": {"width": 3, "height": 3},
                "puzzle": [[1, 2, 3], [4, 0, 0], [5, 0, "@"]],
                "solution": [["A", "B", "C"], ["D", "E", "F"], ["G", "H", "@"]],
                "clues": {"Across": [[1, "Un"], [4, "Quatre"], ["5", "Cinq"]],
                          "Down": [{"number": 1, "clue": "V un"}, {"number": "2", "clue": "V deux"}, [3, "V trois"]]})")
            << QStringList{"ABC", "DEF", "GH*"} << QStringList{"H 1 1 3 Un",   "H 2 1 3 Quatre", "H 3 1 2 Cinq",
                                                               "V 1 1 3 V un", "V 1 2 3 V deux", "V 1 3 2 V trois"}
            << false;
        QTest::addRow("null blocks, string empties, letters folded") << Ipuz(R"("dimensions": {"width": 2, "height": 2},
                "puzzle": [["0", "0"], [null, "0"]],
                "solution": [["a", "é"], [null, "b"]])") << QStringList{"AE", "*B"}
                                                                     << QStringList{} << false;
        QTest::addRow("block and empty marks of the file's own")
            << Ipuz(R"("block": ".", "empty": "_", "dimensions": {"width": 2, "height": 2},
                "puzzle": [["_", "."], ["_", "_"]], "solution": [["X", "."], ["_", "Y"]])")
            << QStringList{"X*", "-Y"} << QStringList{} << false;
        QTest::addRow("wrapper of the format's examples")
            << "ipuz(" + Ipuz(R"("dimensions": {"width": 2, "height": 2}, "puzzle": [[0, 0], [0, "@"]])") + ");\n"
            << QStringList{"--", "-*"} << QStringList{} << false;
        QTest::addRow("cell objects and styles") << Ipuz(R"("dimensions": {"width": 2, "height": 2},
                "puzzle": [[{"cell": 1, "style": {"shapebg": "circle"}}, 2], [3, {"cell": "@"}]],
                "solution": [[{"value": "A"}, "B"], ["C", {"value": "@"}]])")
                                                 << QStringList{"AB", "C*"} << QStringList{} << true;
        QTest::addRow("labelled lists, French numbering without squares")
            << Ipuz(R"("dimensions": {"width": 5, "height": 2},
                "puzzle": [[0, 0, "@", 0, 0], [0, 0, 0, 0, 0]],
                "clues": {"Across:Horizontalement": [["I", "Premier"], ["I", "Second"], ["II", "Ligne deux"]],
                          "Down:Verticalement": [[1, "Colonne un"], ["5", "Colonne cinq"]]})")
            << QStringList{"--*--", "-----"}
            << QStringList{"H 1 1 2 Premier", "H 1 4 2 Second", "H 2 1 5 Ligne deux", "V 1 1 2 Colonne un",
                           "V 1 5 2 Colonne cinq"}
            << false;
        QTest::addRow("roman number of the last row")
            << Ipuz(R"("dimensions": {"width": 2, "height": 25}, "puzzle": [)" + QByteArray("[0, 0], ").repeated(24) +
                    R"([0, 0]], "clues": {"Across": [["XXV", "Dernière"]]})")
            << QStringList(25, "--") << QStringList{"H 25 1 2 Dernière"} << false;
        QTest::addRow("squares given with each clue")
            << Ipuz(R"("dimensions": {"width": 3, "height": 2},
                "puzzle": [[0, 0, 0], [0, "@", 0]],
                "clues": {"Across": [{"number": 7, "clue": "Haut", "cells": [[1, 1], [2, 1], [3, 1]]}],
                          "Down": [{"number": "x", "clue": "Droite", "cells": [[3, 1], [3, 2]]}]})")
            << QStringList{"---", "-*-"} << QStringList{"H 1 1 3 Haut", "V 1 3 2 Droite"} << false;
        QTest::addRow("page styles") << Ipuz(R"("styles": {"circle": {"shapebg": "circle"}},
                "dimensions": {"width": 2, "height": 2}, "puzzle": [[0, 0], [0, 0]])")
                                     << QStringList{"--", "--"} << QStringList{} << true;
    }
    void readAsOtherProgramsWriteIt() {
        QFETCH(QByteArray, ipuz);
        QFETCH(QStringList, grille);
        QFETCH(QStringList, definitions);
        QFETCH(bool, remarque);
        const TLectureIpuz Lecture = LitIpuz(ipuz);
        QCOMPARE(Lecture.Erreur, QString());
        QVERIFY(Lecture.Document.has_value());
        QCOMPARE(RangeesDe(Lecture.Document->Grille), grille);
        QCOMPARE(Lignes(Lecture.Document->Definitions), definitions);
        QCOMPARE(!Lecture.Remarque.isEmpty(), remarque);
    }

    void refusedWhole_data() {
        QTest::addColumn<QByteArray>("ipuz");
        QTest::addColumn<QString>("motif");
        const QByteArray Deux = R"("dimensions": {"width": 2, "height": 2}, )";
        QTest::addRow("not JSON") << QByteArray("{\"dimensions\": ") << "JSON incorrect";
        QTest::addRow("no object") << QByteArray("[1, 2]") << "pas d'objet JSON";
        QTest::addRow("another kind of puzzle")
            << QByteArray("{\"kind\": [\"http://ipuz.org/sudoku#1\"], \"dimensions\": {\"width\": 2, \"height\": 2}}")
            << "n'est pas une grille de mots croisés";
        QTest::addRow("no dimensions") << Ipuz(R"("puzzle": [[0, 0], [0, 0]])") << "« dimensions »";
        QTest::addRow("dimension not a number")
            << Ipuz(R"("dimensions": {"width": "large", "height": 2}, "puzzle": [[0, 0], [0, 0]])") << "« width »";
        QTest::addRow("more than 25 squares")
            << Ipuz(R"("dimensions": {"width": 26, "height": 2}, "puzzle": [])") << "plus de 25 cases de côté";
        QTest::addRow("one square wide") << Ipuz(R"("dimensions": {"width": 1, "height": 2}, "puzzle": [[0], [0]])")
                                         << "au moins 2";
        QTest::addRow("more rows than announced")
            << Ipuz(Deux + R"("puzzle": [[0, 0], [0, 0], [0, 0]])") << "ne correspondent pas à « puzzle »";
        QTest::addRow("wider rows than announced")
            << Ipuz(Deux + R"("puzzle": [[0, 0, 0], [0, 0, 0]])") << "ne correspondent pas à « puzzle »";
        QTest::addRow("solution smaller than announced")
            << Ipuz(Deux + R"("puzzle": [[0, 0], [0, 0]], "solution": [["A", "B"]])")
            << "ne correspondent pas à « solution »";
        QTest::addRow("not a rectangle") << Ipuz(Deux + R"("puzzle": [[0, 0], [0]])") << "n'est pas un rectangle";
        QTest::addRow("rebus square") << Ipuz(Deux +
                                              R"("puzzle": [[0, 0], [0, 0]], "solution": [["TH", "E"], ["A", "B"]])")
                                      << "rébus";
        QTest::addRow("ligature is two letters")
            << Ipuz(Deux + R"("puzzle": [[0, 0], [0, 0]], "solution": [["œ", "E"], ["A", "B"]])") << "rébus";
        QTest::addRow("digit in the solution")
            << Ipuz(Deux + R"("puzzle": [[0, 0], [0, 0]], "solution": [["1", "E"], ["A", "B"]])")
            << "qui n'est pas une lettre";
        QTest::addRow("block in the solution only")
            << Ipuz(Deux + R"("puzzle": [[0, 0], [0, 0]], "solution": [["@", "E"], ["A", "B"]])")
            << "ne s'accordent pas (ligne 1, colonne 1)";
        QTest::addRow("unreadable square") << Ipuz(Deux + R"("puzzle": [[0, true], [0, 0]])") << "illisible";
        QTest::addRow("diagonal clues") << Ipuz(Deux +
                                                R"("puzzle": [[0, 0], [0, 0]], "clues": {"Diagonal": [[1, "x"]]})")
                                        << "« Diagonal » ne peuvent pas être représentées";
        QTest::addRow("clue without a slot")
            << Ipuz(Deux + R"("puzzle": [[0, 0], [0, 0]], "clues": {"Across": [[9, "x"]]})")
            << "ne correspond à aucun mot";
        QTest::addRow("second clue for a row of one slot")
            << Ipuz(Deux +
                    R"("puzzle": [[0, 0], [0, 0]], "clues": {"Across:Horizontalement": [["I", "a"], ["I", "b"]]})")
            << "ne correspond à aucun mot";
        QTest::addRow("squares that are no slot")
            << Ipuz(
                   Deux +
                   R"("puzzle": [[0, 0], [0, 0]], "clues": {"Across": [{"number": 1, "clue": "x", "cells": [[2, 1], [2, 2]]}]})")
            << "ne forment pas un mot";
        QTest::addRow("one slot defined twice")
            << Ipuz(Deux + R"("puzzle": [[0, 0], [0, 0]], "clues": {"Across": [[1, "a"]], "Across:Autre": [[1, "b"]]})")
            << "redéfinit un mot déjà défini";
        QTest::addRow("clues not an object")
            << Ipuz(Deux + R"("puzzle": [[0, 0], [0, 0]], "clues": [1])") << "« clues »";
    }
    void refusedWhole() {
        QFETCH(QByteArray, ipuz);
        QFETCH(QString, motif);
        const TLectureIpuz Lecture = LitIpuz(ipuz);
        QVERIFY(!Lecture.Document.has_value());
        QVERIFY2(Lecture.Erreur.contains(motif), qPrintable(Lecture.Erreur));
    }

    // Whatever Verbarium writes it reads back as it was: grid, letters, title, author and the
    // definitions, several to a row.
    void writtenThenReadBack() {
        TDocumentMotsCroises D{GrilleDe({"CHAT*LE", "-*-----", "LOUPS*-"}), {}};
        D.Definitions.FixeTitre("Grille n° 1 — « été »");
        D.Definitions.FixeAuteur("Anne Onyme");
        D.Definitions.FixeDefinition(TFente{true, 1, 1, 4}, "Félin");
        D.Definitions.FixeDefinition(TFente{true, 1, 6, 2}, "Article");
        D.Definitions.FixeDefinition(TFente{true, 3, 1, 5}, "Ils hurlent");
        D.Definitions.FixeDefinition(TFente{false, 1, 3, 3}, "Vertical");
        D.Definitions.FixeDefinition(TFente{false, 1, 7, 3}, "Dernière colonne");
        const QByteArray Octets = EcritIpuz(D);
        const QJsonObject Racine = QJsonDocument::fromJson(Octets).object();
        const QJsonArray Horizontales = Racine.value("clues").toObject().value("Across:Horizontalement").toArray();
        QCOMPARE(Horizontales.size(), 3);
        QCOMPARE(Horizontales.at(1).toObject().value("number").toString(), QString("I"));
        QCOMPARE(Horizontales.at(2).toObject().value("number").toString(), QString("III"));
        QCOMPARE(Horizontales.at(1).toObject().value("cells").toArray(),
                 (QJsonArray{QJsonArray{6, 1}, QJsonArray{7, 1}}));
        QCOMPARE(
            Racine.value("clues").toObject().value("Down:Verticalement").toArray().at(1).toObject().value("number"),
            QJsonValue("7"));
        const TLectureIpuz Lecture = LitIpuz(Octets);
        QCOMPARE(Lecture.Erreur, QString());
        QVERIFY(Lecture.Document.has_value());
        QVERIFY(*Lecture.Document == D);
        QCOMPARE(Lecture.Remarque, QString());
    }
    // The new keys travel: each definition's word (à revoir stays à revoir), the number, the
    // date and the copyright; other programs see the number in "notes".
    void newKeysWrittenThenReadBack() {
        TDocumentMotsCroises D{GrilleDe({"CHAT", "-*--", "LOUP"}), {}};
        D.Definitions.FixeDefinition(TFente{true, 1, 1, 4}, "Félin", "CHAR");  // à revoir
        D.Definitions.FixeDefinition(TFente{true, 3, 1, 4}, "Il hurle", "LOUP");
        D.Definitions.FixeDefinition(TFente{false, 1, 1, 3}, "Sans mot connu");
        D.Definitions.FixeNumero("12");
        D.Definitions.FixeDate("18 décembre 2026");
        D.Definitions.FixeCopyright("© 2026 Anne Onyme");
        const QByteArray Octets = EcritIpuz(D);
        const QJsonObject Racine = QJsonDocument::fromJson(Octets).object();
        QCOMPARE(Racine.value("date").toString(), QString("18 décembre 2026"));
        QCOMPARE(Racine.value("copyright").toString(), QString("© 2026 Anne Onyme"));
        QCOMPARE(Racine.value("notes").toString(), QString("N° 12"));
        QCOMPARE(Racine.value(CleIpuzNumero).toString(), QString("12"));
        const QJsonArray H = Racine.value("clues").toObject().value("Across:Horizontalement").toArray();
        QCOMPARE(H.at(0).toObject().value(CleIpuzMot).toString(), QString("CHAR"));
        const TLectureIpuz Lecture = LitIpuz(Octets);
        QVERIFY(Lecture.Document.has_value());
        QVERIFY(*Lecture.Document == D);
        QVERIFY(Lecture.Document->Definitions.ARevoir(TFente{true, 1, 1, 4}, Lecture.Document->Grille));
        QVERIFY(Lecture.Coupes.empty());

        // A program that dropped this program's keys but kept "notes".
        QJsonObject Autre = Racine;
        Autre.remove(CleIpuzNumero);
        QCOMPARE(LitIpuz(QJsonDocument(Autre).toJson()).Document->Definitions.Numero(), std::string("12"));
    }

    // Another program's clues were written for its solution's words, when whole; a text past
    // its bound is cut and said.
    void otherProgramsWordsAndLongTexts() {
        const QByteArray Long(1500, 'x');
        const TLectureIpuz Lecture =
            LitIpuz(Ipuz(R"("dimensions": {"width": 3, "height": 2}, "title": ")" + QByteArray(300, 't') + R"(",
                "puzzle": [[1, 2, 3], [4, 0, 0]], "solution": [["A", "B", "C"], ["D", null, "F"]],
                "clues": {"Across": [[1, "Haut"], [4, ")" +
                         Long + R"("]]})"));
        QVERIFY2(Lecture.Document.has_value(), qPrintable(Lecture.Erreur));
        const TDefinitions& D = Lecture.Document->Definitions;
        QCOMPARE(D.Mot(TFente{true, 1, 1, 3}), std::string("ABC"));
        QCOMPARE(D.Mot(TFente{true, 2, 1, 3}), std::string());  // D-F: not whole
        QCOMPARE(D.Definition(TFente{true, 2, 1, 3}).size(), TailleMaxDefinition);
        QCOMPARE(Lecture.Coupes.size(), std::size_t(2));
        QCOMPARE(QString::fromStdString(LigneTextesCoupes(Lecture.Coupes)),
                 QString("2 textes trop longs ont été coupés : le titre (300 octets, 200 gardés) ; la définition de "
                         "Ligne 2, colonnes 1 à 3 (1500 octets, 1000 gardés)."));
    }
};

QTEST_GUILESS_MAIN(TestIpuz)
#include "tst_ipuz.moc"
