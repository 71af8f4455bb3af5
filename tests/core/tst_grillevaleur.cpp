// SPDX-License-Identifier: MPL-2.0
// The grid value: the validator's messages and their order, the saved notation, the area's
// resizing and clearing, squares outside the area, the cell normalisation, and the slots.
#include <QtTest>

#include <climits>
#include <string>
#include <vector>

#include "common/grilles.h"
#include "core/grille.h"

using namespace verbarium;

namespace {

std::vector<std::string> Std(const QStringList& Rangees) {
    std::vector<std::string> R;
    for (const QString& Q : Rangees) R.push_back(Q.toStdString());
    return R;
}

QStringList Repete(int N, const QString& Rangee) { return QStringList(N, Rangee); }

const QString TropGrand = "le nombre de lignes est trop grand.";
const QString Inegales = "les lignes sont de longueurs inégales.";
const QString Illegaux = "des caractères caractères illégaux ont été rencontrés.";
const QString TropPetit = "le nombre de lignes est trop petit.";
const QString Largeur = "la première ligne doit avoir de 2 à 25 caractères.";

// A slot as "H 2,1 x4" (or "V ..."), so that a failed comparison reads at once.
QString Texte(const TFente& F) {
    return QString("%1 %2,%3 x%4").arg(F.Horizontal ? "H" : "V").arg(F.Lig).arg(F.Col).arg(F.Long);
}

}  // namespace

class TestGrilleValeur : public QObject {
    Q_OBJECT

private slots:
    void validatorSaysFirstFaultInReadingOrder_data();
    void validatorSaysFirstFaultInReadingOrder();
    void savedNotationRoundTrip_data();
    void savedNotationRoundTrip();
    void freshGridsAndClampedSizes();
    void resizingDropsLettersKeepsBlackSquares();
    void clearingKeepsBlackSquaresOutsideArea();
    void blackOrWhiteSquareIsEmpty();
    void outsideTheAreaNothingChanges_data();
    void outsideTheAreaNothingChanges();
    void blackSquaresCountedInAreaOnly();
    void letterFromTypedText_data();
    void letterFromTypedText();
    void slotThroughSquare_data();
    void slotThroughSquare();
    void squaresOfSlot();
    void slotsInOrder_data();
    void slotsInOrder();
    void maximumBlackSquaresMessage();
};

void TestGrilleValeur::validatorSaysFirstFaultInReadingOrder_data() {
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<QString>("motif");

    QTest::addRow("2 x 2") << QStringList{"--", "*A"} << QString();
    QTest::addRow("25 x 25") << Repete(25, QString(25, 'Z')) << QString();
    QTest::addRow("26 rows") << Repete(26, "--") << TropGrand;
    QTest::addRow("26 rows, the 26th shorter") << Repete(25, "--") + QStringList{""} << TropGrand;
    QTest::addRow("26 rows of 26") << Repete(26, QString(26, '-')) << TropGrand;
    QTest::addRow("26 rows, an illegal one among the 25")
        << Repete(9, "--") + QStringList{"-a"} + Repete(16, "--") << Illegaux;
    QTest::addRow("lengths 10, 10, 9") << QStringList{QString(10, '-'), QString(10, '-'), QString(9, '-')} << Inegales;
    QTest::addRow("empty row after the first") << QStringList{"--", "", "--"} << Inegales;
    QTest::addRow("unequal row before an illegal one") << QStringList{"--", "---", "-a"} << Inegales;
    QTest::addRow("illegal row before an unequal one") << QStringList{"--", "-a", "---"} << Illegaux;
    QTest::addRow("lower-case letter") << QStringList{"-a", "--"} << Illegaux;
    QTest::addRow("question mark") << QStringList{"-?", "--"} << Illegaux;
    QTest::addRow("blank") << QStringList{"- ", "--"} << Illegaux;
    QTest::addRow("accented letter") << QStringList{"É-", "---"} << Illegaux;
    QTest::addRow("one illegal row") << QStringList{"a"} << Illegaux;
    QTest::addRow("one row") << QStringList{"CHAT"} << TropPetit;
    QTest::addRow("no row") << QStringList{} << TropPetit;
    QTest::addRow("one-character rows") << QStringList{"A", "B"} << Largeur;
    QTest::addRow("empty rows") << QStringList{"", ""} << Largeur;
    QTest::addRow("26-character rows") << Repete(2, QString(26, '-')) << Largeur;
    QTest::addRow("one row of 26") << QStringList{QString(26, '-')} << TropPetit;
}

void TestGrilleValeur::validatorSaysFirstFaultInReadingOrder() {
    QFETCH(QStringList, rangees);
    QFETCH(QString, motif);
    const std::vector<std::string> R = Std(rangees);
    std::string Motif = "?";
    const std::optional<TGrille> Grille = TGrille::DepuisRangees(R, &Motif);
    QCOMPARE(QString::fromStdString(Motif), motif);
    QCOMPARE(Grille.has_value(), motif.isEmpty());
    QCOMPARE(TGrille::DepuisRangees(R).has_value(), motif.isEmpty());
}

void TestGrilleValeur::savedNotationRoundTrip_data() {
    QTest::addColumn<QStringList>("rangees");
    QTest::addColumn<QByteArray>("texte");
    QTest::addRow("three rows of four") << QStringList{"CHAT", "-*--", "----"} << QByteArray("CHAT\r\n-*--\r\n----");
    QTest::addRow("smallest") << QStringList{"-*", "Z-"} << QByteArray("-*\r\nZ-");
    QTest::addRow("all black") << QStringList{"**", "**"} << QByteArray("**\r\n**");
    QTest::addRow("one column wider than high") << QStringList{"ABCDEFGHIJKLMNOPQRSTUVWXY", QString(25, '*')}
                                                << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXY\r\n") + QByteArray(25, '*');
}

void TestGrilleValeur::savedNotationRoundTrip() {
    QFETCH(QStringList, rangees);
    const std::optional<TGrille> Grille = TGrille::DepuisRangees(Std(rangees));
    QVERIFY(Grille.has_value());
    QCOMPARE(Grille->Lignes(), int(rangees.size()));
    QCOMPARE(Grille->Colonnes(), int(rangees[0].size()));
    QCOMPARE(RangeesDe(*Grille), rangees);
    QTEST(QByteArray::fromStdString(Grille->Texte()), "texte");
    QCOMPARE(TGrille::DepuisRangees(Grille->Rangees()), Grille);
}

void TestGrilleValeur::freshGridsAndClampedSizes() {
    const TGrille Neuve;
    QCOMPARE(RangeesDe(Neuve), Repete(10, QString(10, '-')));
    QCOMPARE(QByteArray::fromStdString(Neuve.Texte()), Repete(10, QString(10, '-')).join("\r\n").toLatin1());

    const TGrille Bornee(1, 30);
    QCOMPARE(Bornee.Lignes(), 2);
    QCOMPARE(Bornee.Colonnes(), 25);
    QCOMPARE(TGrille(-5, INT_MAX).Lignes(), 2);
    QCOMPARE(TGrille(-5, INT_MAX).Colonnes(), 25);
}

void TestGrilleValeur::resizingDropsLettersKeepsBlackSquares() {
    TGrille G = GrilleDe({"ABCDEFGHIJ", "-----*---*", "K--------*"});
    G.Redimensionne(3, 5);
    QCOMPARE(RangeesDe(G), (QStringList{"ABCDE", "-----", "K----"}));
    QCOMPARE(G.NbNoires(), 0);

    G.Redimensionne(3, 10);
    QCOMPARE(RangeesDe(G), (QStringList{"ABCDE-----", "-----*---*", "K--------*"}));
    QCOMPARE(G.NbNoires(), 3);

    G.Redimensionne(2, 10);
    G.Redimensionne(3, 10);
    QCOMPARE(RangeesDe(G), (QStringList{"ABCDE-----", "-----*---*", "---------*"}));

    G.Redimensionne(0, 99);
    QCOMPARE(G.Lignes(), 2);
    QCOMPARE(G.Colonnes(), 25);
    QCOMPARE(RangeesDe(G), (QStringList{"ABCDE" + QString(20, '-'), "-----*---*" + QString(15, '-')}));
}

void TestGrilleValeur::clearingKeepsBlackSquaresOutsideArea() {
    TGrille G = GrilleDe({"A---------", "-*--------", "--C-------", "----------", "----------", "----------",
                          "----------", "-------*--", "--------Z-", "----------"});
    G.Redimensionne(5, 5);
    G.Efface();
    QCOMPARE(RangeesDe(G), Repete(5, "-----"));
    QCOMPARE(G.NbNoires(), 0);

    G.Redimensionne(10, 10);
    QCOMPARE(RangeesDe(G), (QStringList{"----------", "----------", "----------", "----------", "----------",
                                        "----------", "----------", "-------*--", "----------", "----------"}));
    QCOMPARE(G.NbNoires(), 1);
}

void TestGrilleValeur::blackOrWhiteSquareIsEmpty() {
    TGrille G = GrilleDe({"AB-", "-*Q"});
    G.FixeNoire(1, 2, true);
    QVERIFY(G.Noire(1, 2));
    QVERIFY(!G.Blanche(1, 2));
    QCOMPARE(G.Lettre(1, 2), '\0');
    QCOMPARE(G.Case(1, 2), '*');

    // A black square takes no letter; made white again it is empty.
    G.FixeLettre(1, 2, 'Z');
    QCOMPARE(G.Case(1, 2), '*');
    G.FixeNoire(1, 2, false);
    QCOMPARE(G.Case(1, 2), '-');
    G.FixeNoire(2, 2, false);
    QCOMPARE(RangeesDe(G), (QStringList{"A--", "--Q"}));

    // Lower case is upper-cased; any other byte empties the square.
    G.FixeLettre(1, 3, 'k');
    QCOMPARE(G.Lettre(1, 3), 'K');
    G.FixeLettre(1, 3, '?');
    QCOMPARE(G.Case(1, 3), '-');
    G.FixeLettre(2, 3, '\xC3');
    QCOMPARE(RangeesDe(G), (QStringList{"A--", "---"}));
}

void TestGrilleValeur::outsideTheAreaNothingChanges_data() {
    QTest::addColumn<int>("lig");
    QTest::addColumn<int>("col");
    QTest::addRow("none") << 0 << 0;
    QTest::addRow("row below the area") << 11 << 1;
    QTest::addRow("column right of the area") << 1 << 11;
    QTest::addRow("negative row") << -1 << 3;
    QTest::addRow("negative column") << 3 << -1;
    QTest::addRow("beyond the largest grid") << 26 << 26;
    QTest::addRow("huge row") << INT_MAX << 1;
    QTest::addRow("most negative column") << 1 << INT_MIN;
}

void TestGrilleValeur::outsideTheAreaNothingChanges() {
    QFETCH(int, lig);
    QFETCH(int, col);
    const QStringList Rangees{"A-*-------", "--------*-", "----------", "----------", "----------",
                              "----------", "----------", "----------", "----------", "---------Z"};
    TGrille G = GrilleDe(Rangees);
    const TGrille Avant = G;
    G.FixeNoire(lig, col, true);
    G.FixeLettre(lig, col, 'A');
    G.FixeNoire(lig, col, false);
    QCOMPARE(G, Avant);
    QVERIFY(!G.DansZone(lig, col));
    QVERIFY(!G.Noire(lig, col));
    QVERIFY(!G.Blanche(lig, col));
    QCOMPARE(G.Lettre(lig, col), '\0');
    QCOMPARE(G.FenteEn(lig, col, true).Long, 0);
    QCOMPARE(G.FenteEn(lig, col, false).Long, 0);
    QCOMPARE(RangeesDe(G), Rangees);
}

void TestGrilleValeur::blackSquaresCountedInAreaOnly() {
    QStringList R = Repete(6, QString(10, '*'));
    R << "*-*-*-*-*-"
      << "-*-*-*-*-*"
      << "----------"
      << "----------";
    TGrille G = GrilleDe(R);
    QCOMPARE(G.NbNoires(), 70);  // no cap: the window refuses a 66th, the grid does not
    G.Redimensionne(6, 5);
    QCOMPARE(G.NbNoires(), 30);
    G.Redimensionne(10, 10);
    QCOMPARE(G.NbNoires(), 70);
}

void TestGrilleValeur::letterFromTypedText_data() {
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("lettre");
    QTest::addRow("small letter") << "a"
                                  << "A";
    QTest::addRow("small z") << "z"
                             << "Z";
    QTest::addRow("capital letter") << "A"
                                    << "A";
    QTest::addRow("accented small letter") << "é"
                                           << "E";
    QTest::addRow("accented capital letter") << "É"
                                             << "E";
    QTest::addRow("cedilla") << "ç"
                             << "C";
    QTest::addRow("e and a combining acute") << "e\u0301"
                                             << "E";
    QTest::addRow("ligature folding to two letters") << "œ"
                                                     << "";
    QTest::addRow("sharp s") << "ß"
                             << "";
    QTest::addRow("accented letter the lists do not fold") << "ò"
                                                           << "";
    QTest::addRow("accented letter and another") << "éa"
                                                 << "";
    QTest::addRow("two letters") << "ab"
                                 << "";
    QTest::addRow("digit") << "7"
                           << "";
    QTest::addRow("question mark") << "?"
                                   << "";
    QTest::addRow("black square's sign") << "*"
                                         << "";
    QTest::addRow("blank") << " "
                           << "";
    QTest::addRow("backquote before a") << "`"
                                        << "";
    QTest::addRow("brace after z") << "{"
                                   << "";
    QTest::addRow("empty") << ""
                           << "";
}

void TestGrilleValeur::letterFromTypedText() {
    QFETCH(QString, tape);
    QFETCH(QString, lettre);
    const char L = TGrille::LettreDeTexte(tape.toStdString());
    QCOMPARE(L == 0 ? QString() : QString(QChar(L)), lettre);

    TGrille G(2, 2);
    G.FixeLettre(1, 1, L);
    QCOMPARE(QString(QChar(G.Case(1, 1))), lettre.isEmpty() ? QString("-") : lettre);
}

void TestGrilleValeur::slotThroughSquare_data() {
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<int>("lig");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("horizontale");
    QTest::addColumn<QString>("motH");
    QTest::addColumn<QString>("verticale");
    QTest::addColumn<QString>("motV");

    const QStringList G{"CH*T-", "-A--*", "*-E-X", "--E--"};
    QTest::addRow("top-left corner, black below and right") << G << 1 << 1 << "H 1,1 x2"
                                                            << "CH"
                                                            << "V 1,1 x2"
                                                            << "C-";
    QTest::addRow("column without black square") << G << 1 << 2 << "H 1,1 x2"
                                                 << "CH"
                                                 << "V 1,2 x4"
                                                 << "HA--";
    QTest::addRow("after a black square to the last column") << G << 1 << 4 << "H 1,4 x2"
                                                             << "T-"
                                                             << "V 1,4 x4"
                                                             << "T---";
    QTest::addRow("between black squares both ways") << G << 3 << 3 << "H 3,2 x4"
                                                     << "-E-X"
                                                     << "V 2,3 x3"
                                                     << "-EE";
    QTest::addRow("last square of a full row") << G << 4 << 5 << "H 4,1 x5"
                                               << "--E--"
                                               << "V 3,5 x2"
                                               << "X-";
    QTest::addRow("black square on the right ends the slot") << G << 2 << 4 << "H 2,1 x4"
                                                             << "-A--"
                                                             << "V 1,4 x4"
                                                             << "T---";
    QTest::addRow("black square") << G << 1 << 3 << "H 1,3 x0"
                                  << ""
                                  << "V 1,3 x0"
                                  << "";

    const QStringList Isolee{"-*-", "*-*", "-*-"};
    QTest::addRow("one square between black squares") << Isolee << 2 << 2 << "H 2,2 x1"
                                                      << "-"
                                                      << "V 2,2 x1"
                                                      << "-";
    QTest::addRow("one square in a corner") << Isolee << 3 << 3 << "H 3,3 x1"
                                            << "-"
                                            << "V 3,3 x1"
                                            << "-";

    QTest::addRow("25 columns") << QStringList{QString(25, '-'), QString(24, '-') + "Z"} << 2 << 13 << "H 2,1 x25"
                                << QString(24, '-') + "Z"
                                << "V 1,13 x2"
                                << "--";
}

void TestGrilleValeur::slotThroughSquare() {
    QFETCH(QStringList, grille);
    QFETCH(int, lig);
    QFETCH(int, col);
    const TGrille G = GrilleDe(grille);
    const TFente H = G.FenteEn(lig, col, true);
    const TFente V = G.FenteEn(lig, col, false);
    QTEST(Texte(H), "horizontale");
    QTEST(Texte(V), "verticale");
    QTEST(QString::fromStdString(G.MotFente(H)), "motH");
    QTEST(QString::fromStdString(G.MotFente(V)), "motV");
    // Every square of the slot gives the same slot.
    for (int K = 0; K < H.Long; ++K) QCOMPARE(G.FenteEn(H.LigCase(K), H.ColCase(K), true), H);
    for (int K = 0; K < V.Long; ++K) QCOMPARE(G.FenteEn(V.LigCase(K), V.ColCase(K), false), V);
}

void TestGrilleValeur::squaresOfSlot() {
    const TFente H{true, 3, 2, 4};
    QCOMPARE(QPoint(H.ColCase(0), H.LigCase(0)), QPoint(2, 3));
    QCOMPARE(QPoint(H.ColCase(3), H.LigCase(3)), QPoint(5, 3));
    QCOMPARE(H.Rang(3, 2), 0);
    QCOMPARE(H.Rang(3, 5), 3);
    QCOMPARE(H.Rang(3, 6), -1);
    QCOMPARE(H.Rang(3, 1), -1);
    QCOMPARE(H.Rang(2, 3), -1);

    const TFente V{false, 2, 4, 3};
    QCOMPARE(QPoint(V.ColCase(2), V.LigCase(2)), QPoint(4, 4));
    QCOMPARE(V.Rang(2, 4), 0);
    QCOMPARE(V.Rang(4, 4), 2);
    QCOMPARE(V.Rang(5, 4), -1);
    QCOMPARE(V.Rang(3, 5), -1);
}

void TestGrilleValeur::slotsInOrder_data() {
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<QStringList>("fentes");
    QTest::addRow("rows, then columns; lone squares in none")
        << QStringList{"--*-", "----", "*---"}
        << QStringList{"H 1,1 x2", "H 2,1 x4", "H 3,2 x3", "V 1,1 x2", "V 1,2 x3", "V 2,3 x2", "V 1,4 x3"};
    QTest::addRow("black squares split a row")
        << QStringList{"--*--*--", "********"} << QStringList{"H 1,1 x2", "H 1,4 x2", "H 1,7 x2"};
    QTest::addRow("all black") << QStringList{"**", "**"} << QStringList{};
    QTest::addRow("checkerboard") << QStringList{"-*-", "*-*", "-*-"} << QStringList{};
}

void TestGrilleValeur::slotsInOrder() {
    QFETCH(QStringList, grille);
    QStringList Fentes;
    for (const TFente& F : GrilleDe(grille).Fentes()) Fentes << Texte(F);
    QTEST(Fentes, "fentes");
}

void TestGrilleValeur::maximumBlackSquaresMessage() {
    QCOMPARE(QString::fromStdString(MessageMaxCasesNoires()),
             QString("le nombre maximal de cases noires 65 est dépassé."));
}

QTEST_GUILESS_MAIN(TestGrilleValeur)
#include "tst_grillevaleur.moc"
