// SPDX-License-Identifier: MPL-2.0
// The crossword logic: slot words, allowed letters, proposals, redraw and editing buttons.
#include <QtTest>

#include <cstring>
#include <string>
#include <vector>

#include "core/bd.h"
#include "core/canaux.h"
#include "core/declarations.h"
#include "dico/dicofichier.h"
#include "common/fixtures.h"
#include "core/propositions.h"

using namespace verbarium;

namespace {

QStringList Lignes() {
    QStringList R;
    for (const std::string& L : LignesCanal(CanalMemoMotsCroisesSortie)) R << QString::fromStdString(L);
    return R;
}

// The members of a letter set, in byte order.
QString Membres(const TEnsLettres& Ens) {
    QString R;
    for (int C = 0; C < 256; ++C)
        if (Ens.Contient(static_cast<unsigned char>(C))) R += QChar(C);
    return R;
}

QString Texte(const TStrMot& M) { return QString::fromStdString(std::string(M.Texte())); }

// The constraint a word string of letters and '?' stands for.
bool ContrainteDe(const TContrainte& C, const QString& Mot) {
    if (C.Nb != Mot.size()) return false;
    for (int P = 1; P <= C.Nb; ++P) {
        const QChar L = Mot[P - 1];
        const QString Attendu = L == '?' ? QString("ABCDEFGHIJKLMNOPQRSTUVWXYZ") : QString(L);
        if (Membres(C.El[P]) != Attendu) return false;
    }
    return true;
}

// A square as a point: x its column, y its row.
QPoint Carre(int Lig, int Col) { return QPoint(Col, Lig); }

QList<QPoint> PanneauxVisibles() {
    QList<QPoint> R;
    for (int K = 1; K <= NbMaxCasesNoires; ++K)
        if (PanneauxCasesNoires[K].Visible) R << Carre(PanneauxCasesNoires[K].Lig, PanneauxCasesNoires[K].Col);
    return R;
}

QString Cell(int Col, int Lig) { return QString::fromStdString(Cellule(Col, Lig)); }

const QString Blanche = "Sélectionner une case blanche";
const QString NoteHorizontale =
    "Les propositions supplémentaires ne tiennent pas compte des croisements avec les mots verticaux.";
const QString NoteVerticale =
    "Les propositions supplémentaires ne tiennent pas compte des croisements avec les mots horizontaux, "
    "car l'un de ceux-ci n'est pas dans le dictionnaire du programme.";
const QString Atteint = "--- Le nombre maximal étant atteint, la recherche a été interrompue ---";

QString Trouves(int N) { return QString("--- %1 mot(s) trouvé(s) ---").arg(N); }

}  // namespace

class TestMotsCroises : public QObject {
    Q_OBJECT

private slots:
    void init();

    void slotWordsThroughSquare_data();
    void slotWordsThroughSquare();
    void lettersAllowedByCrossingWord_data();
    void lettersAllowedByCrossingWord();
    void proposalsRespectCrossingsAndFallBack_data();
    void proposalsRespectCrossingsAndFallBack();
    void proposalsStopAtFourThousandWhateverTheSearchMaximum();
    void withoutWhiteCurrentSquareButtonsChangeNothing_data();
    void withoutWhiteCurrentSquareButtonsChangeNothing();

    void redrawNormalisesWhiteSquares_data();
    void redrawNormalisesWhiteSquares();
    void redrawSizesGridAndWritesHeaders();
    void panelsFollowBlackSquaresInReadingOrder_data();
    void panelsFollowBlackSquaresInReadingOrder();
    void whiteningRenumbersPanels();
    void blackSquaresBeyondSixtyFiveGetNoPanel();
    void caseNoireRefusedAtSixtyFive();
    void caseBlancheEmptiesSquare();
    void toutEffacerKeepsBlackSquaresOutsideArea();
    void shrinkingAreaDropsLettersKeepsBlackSquares();
};

void TestMotsCroises::init() {
    InitMotsCroises();
    VideDicos();
    DicoItemIndex = 2;
    Ouvre(CanalMemoMotsCroisesSortie);
}

void TestMotsCroises::slotWordsThroughSquare_data() {
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<int>("lig");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("horizontal");
    QTest::addColumn<QString>("vertical");
    QTest::addColumn<int>("colGauche");
    QTest::addColumn<int>("ligHaut");

    const QStringList G{"CH*T-", "-A--*", "*-e-X", "--é--"};
    QTest::addRow("top-left corner, black below and right") << G << 1 << 1 << "CH" << "C?" << 1 << 1;
    QTest::addRow("column without black square") << G << 1 << 2 << "CH" << "HA??" << 1 << 1;
    QTest::addRow("after a black square to the last column") << G << 1 << 4 << "T?" << "T???" << 4 << 1;
    QTest::addRow("lower case and accent read undetermined") << G << 3 << 3 << "???X" << "???" << 2 << 2;
    QTest::addRow("row without black square") << G << 4 << 5 << "?????" << "X?" << 1 << 3;
    QTest::addRow("black square on the right ends the slot") << G << 2 << 4 << "?A??" << "T???" << 1 << 1;

    const QStringList Isolee{"-*-", "*-*", "-*-"};
    QTest::addRow("one square between black squares") << Isolee << 2 << 2 << "?" << "?" << 2 << 2;
    QTest::addRow("one square in a corner") << Isolee << 3 << 3 << "?" << "?" << 3 << 3;

    QTest::addRow("25 columns") << QStringList{QString(25, '-'), QString(24, '-') + "Z"} << 2 << 13
                                << QString(24, '?') + "Z" << "??" << 1 << 1;
}

void TestMotsCroises::slotWordsThroughSquare() {
    QFETCH(QStringList, grille);
    QFETCH(int, lig);
    QFETCH(int, col);
    QFETCH(QString, horizontal);
    QFETCH(QString, vertical);
    PoseGrille(grille);

    QCOMPARE(Texte(StrMotHorizontal(lig, col)), horizontal);
    QCOMPARE(Texte(StrMotVertical(lig, col)), vertical);
    QTEST(int(ColGauche(lig, col)), "colGauche");
    QTEST(int(LigHaut(lig, col)), "ligHaut");
    QVERIFY(ContrainteDe(ContrainteMotsHorizontaux(lig, col), horizontal));
    QVERIFY(ContrainteDe(ContrainteMotsVerticaux(lig, col), vertical));
}

void TestMotsCroises::lettersAllowedByCrossingWord_data() {
    QTest::addColumn<int>("choix");
    QTest::addColumn<QString>("croisement");
    QTest::addColumn<int>("pos");
    QTest::addColumn<QString>("lettres");

    QTest::addRow("empty word, first letters") << 2 << "???" << 1 << "BCLPR";
    QTest::addRow("empty word, middle letters") << 2 << "???" << 2 << "AOY";
    QTest::addRow("letter that some word has") << 2 << "?A?" << 2 << "A";
    QTest::addRow("letter that no word has") << 2 << "?X?" << 2 << "";
    QTest::addRow("other letters narrow, both lists") << 2 << "??S" << 1 << "BLP";
    QTest::addRow("other letters narrow, common nouns") << 0 << "??S" << 1 << "BP";
    QTest::addRow("other letters narrow, proper nouns") << 1 << "??S" << 1 << "L";
    QTest::addRow("one square") << 2 << "?" << 1 << "AY";
    QTest::addRow("one square holding a letter no word is") << 2 << "Q" << 1 << "";
    QTest::addRow("proper nouns of a length that has none") << 1 << "?" << 1 << "";
    QTest::addRow("length 0") << 2 << "" << 1 << "";
    QTest::addRow("position past the length") << 2 << "???" << 4 << "";
    QTest::addRow("position 0") << 2 << "???" << 0 << "";
    QTest::addRow("choice outside 0..2") << -1 << "???" << 1 << "";
}

void TestMotsCroises::lettersAllowedByCrossingWord() {
    QFETCH(int, choix);
    QFETCH(QString, croisement);
    QFETCH(int, pos);
    Remplit({"A", "Y", "CAR", "BAS", "PAS", "RAT", "ROI"}, {"PAU", "LYS"});
    DicoItemIndex = choix;

    const TContrainte C = StrMotToContrainte(TStrMot(croisement.toStdString()));
    QTEST(Membres(EnsLettresPourContrainte(C, pos)), "lettres");
}

void TestMotsCroises::proposalsRespectCrossingsAndFallBack_data() {
    QTest::addColumn<QStringList>("communs");
    QTest::addColumn<QStringList>("propres");
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<int>("lig");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<QStringList>("lignes");

    const QString Ligne1De3 = "Propositions de mots de 3 lettre(s) pour la ligne 1";
    const QString Colonne1De3 = "Propositions de mots de 3 lettre(s) pour la colonne 1";
    const QStringList Mots{"A", "OS", "ET", "AOE", "AEO", "BOO", "AXE", "EOE"};

    QTest::addRow("crossings narrow the slot, proper nouns last")
        << Mots << QStringList{"AEE"} << QStringList{"---", "*--"} << 1 << 1 << true << Ligne1De3
        << QStringList{"AOE", "AEO", "    AEE", Trouves(3)};
    QTest::addRow("crossing absent from the dictionary")
        << Mots << QStringList{} << QStringList{"---", "*X-"} << 1 << 1 << true << Ligne1De3
        << QStringList{"Colonne 2, absent du dictionnaire: ?X", "AOE", "AEO", "AXE", Trouves(3)};
    QTest::addRow("absent crossing frees the square's own letter")
        << Mots << QStringList{} << QStringList{"-X-", "*--"} << 1 << 3 << true << Ligne1De3
        << QStringList{"Colonne 2, absent du dictionnaire: X?", "AOE", "AEO", "AXE", Trouves(3)};
    QTest::addRow("fallback, horizontal note")
        << QStringList{"A", "OS", "ET", "BOO", "AXE"} << QStringList{} << QStringList{"---", "*--"} << 1 << 2
        << true << Ligne1De3 << QStringList{Trouves(0), "BOO", "AXE", Trouves(2), NoteHorizontale};
    QTest::addRow("fallback, vertical note")
        << QStringList{"A", "OS", "ET", "BOO", "AXE"} << QStringList{} << QStringList{"-*", "--", "--"} << 3 << 1
        << false << Colonne1De3 << QStringList{Trouves(0), "BOO", "AXE", Trouves(2), NoteVerticale};
    QTest::addRow("fallback respects the slot's own letters")
        << QStringList{"A", "OS", "ET", "AXE", "BXE"} << QStringList{} << QStringList{"B--", "*--"} << 1 << 1
        << true << Ligne1De3
        << QStringList{"Colonne 1, absent du dictionnaire: B", Trouves(0), "BXE", Trouves(1), NoteHorizontale};
    QTest::addRow("both queries empty, horizontal")
        << QStringList{"A", "OS", "ET", "AXE"} << QStringList{} << QStringList{"Q--", "*--"} << 1 << 2 << true
        << Ligne1De3
        << QStringList{"Colonne 1, absent du dictionnaire: Q", Trouves(0), "Ligne 1, absent du dictionnaire: Q??"};
    QTest::addRow("both queries empty, vertical")
        << QStringList{"A", "OS", "ET", "AXE"} << QStringList{} << QStringList{"Q*", "--", "--"} << 2 << 1 << false
        << Colonne1De3
        << QStringList{"Ligne 1, absent du dictionnaire: Q", Trouves(0), "Colonne 1, absent du dictionnaire: Q??"};
    QTest::addRow("one-square slot")
        << QStringList{"A", "Y", "OS"} << QStringList{} << QStringList{"-*-", "*--"} << 1 << 1 << true
        << "Propositions de mots de 1 lettre(s) pour la ligne 1" << QStringList{"A", "Y", Trouves(2)};
    QTest::addRow("vertical slot is the whole column")
        << QStringList{"OS", "ET"} << QStringList{} << QStringList{"---", "---"} << 2 << 3 << false
        << "Propositions de mots de 2 lettre(s) pour la colonne 3"
        << QStringList{"Ligne 1, absent du dictionnaire: ???", "Ligne 2, absent du dictionnaire: ???", "OS", "ET",
                       Trouves(2)};
    QTest::addRow("crossing position below its first square, horizontal")
        << QStringList{"OS", "ET", "ST"} << QStringList{} << QStringList{"--", "--"} << 2 << 1 << true
        << "Propositions de mots de 2 lettre(s) pour la ligne 2" << QStringList{"ST", Trouves(1)};
    QTest::addRow("crossing position right of its first square, vertical")
        << QStringList{"OS", "ET", "ST"} << QStringList{} << QStringList{"--", "--"} << 1 << 2 << false
        << "Propositions de mots de 2 lettre(s) pour la colonne 2" << QStringList{"ST", Trouves(1)};
    QTest::addRow("black current square")
        << QStringList{"A", "OS"} << QStringList{} << QStringList{"-*", "--"} << 1 << 2 << true << Blanche
        << QStringList{};
}

void TestMotsCroises::proposalsRespectCrossingsAndFallBack() {
    QFETCH(QStringList, communs);
    QFETCH(QStringList, propres);
    QFETCH(QStringList, grille);
    QFETCH(int, lig);
    QFETCH(int, col);
    QFETCH(bool, horizontal);
    Remplit(Mots(communs), Mots(propres));
    PoseGrille(grille);
    AfficheMotsCroises();
    SelectionneCase(col, lig);
    AjouteLigne(CanalMemoMotsCroisesSortie, "ancienne ligne");

    const std::string Orientation = horizontal ? ProposeMotHorizontal() : ProposeMotVertical();
    QTEST(QString::fromStdString(Orientation), "orientation");
    QTEST(Lignes(), "lignes");
    QCOMPARE(Rangees(), grille);
}

void TestMotsCroises::proposalsStopAtFourThousandWhateverTheSearchMaximum() {
    QStringList Communs;
    for (char L = 'A'; L <= 'Z'; ++L) Communs << QString(QChar(L));
    for (int I = 0; I < 4100; ++I)
        Communs << QString("AA") + QChar('A' + I / 676) + QChar('A' + I / 26 % 26) + QChar('A' + I % 26);
    Remplit(Mots(Communs));
    PoseGrille({"-----", "*****"});
    AfficheMotsCroises();
    SelectionneCase(3, 1);
    NbreMaxMotsTrouves = 10;

    QCOMPARE(QString::fromStdString(ProposeMotHorizontal()), "Propositions de mots de 5 lettre(s) pour la ligne 1");
    const QStringList L = Lignes();
    QCOMPARE(int(L.size()), 4002);
    QCOMPARE(L.first(), QString("AAAAA"));
    QCOMPARE(L[3999], Communs[26 + 3999]);
    QCOMPARE(L.mid(4000), (QStringList{Trouves(4000), Atteint}));
    QCOMPARE(NbreMaxMotsTrouves, 4000);
}

void TestMotsCroises::withoutWhiteCurrentSquareButtonsChangeNothing_data() {
    QTest::addColumn<int>("lig");
    QTest::addColumn<int>("col");
    QTest::addRow("none reported yet") << 0 << 0;
    QTest::addRow("row below the area") << 11 << 1;
    QTest::addRow("column right of the area") << 1 << 11;
    QTest::addRow("negative row") << -1 << 3;
    QTest::addRow("negative column") << 3 << -1;
    QTest::addRow("beyond the largest grid") << 26 << 26;
    QTest::addRow("huge row") << 2147483647 << 1;
}

void TestMotsCroises::withoutWhiteCurrentSquareButtonsChangeNothing() {
    QFETCH(int, lig);
    QFETCH(int, col);
    Remplit({"A", "OS"});
    const QStringList G{"A-*-------", "--------*-", "----------", "----------", "----------",
                        "----------", "----------", "----------", "----------", "---------Z"};
    PoseGrille(G);
    EstNoire[11][1] = true;  // outside the area, must stay as it is
    AfficheMotsCroises();
    SelectionneCase(col, lig);

    QVERIFY(!NoircitCaseCourante());
    BlanchitCaseCourante();
    QCOMPARE(Rangees(), G);
    QVERIFY(EstNoire[11][1]);
    QCOMPARE(NbCasesNoires, 2);

    AjouteLigne(CanalMemoMotsCroisesSortie, "ancienne ligne");
    QCOMPARE(QString::fromStdString(ProposeMotHorizontal()), Blanche);
    QVERIFY(Lignes().isEmpty());
    QCOMPARE(QString::fromStdString(ProposeMotVertical()), Blanche);
    QVERIFY(Lignes().isEmpty());
}

void TestMotsCroises::redrawNormalisesWhiteSquares_data() {
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("attendu");
    QTest::addRow("small letter") << "a" << "A";
    QTest::addRow("small z") << "z" << "Z";
    QTest::addRow("capital letter") << "A" << "A";
    QTest::addRow("accented small letter") << "é" << "E";
    QTest::addRow("accented capital letter") << "É" << "E";
    QTest::addRow("cedilla") << "ç" << "C";
    QTest::addRow("e and a combining acute") << "e\u0301" << "E";
    QTest::addRow("ligature folding to two letters") << "œ" << "";
    QTest::addRow("accented letter the lists do not fold") << "ò" << "";
    QTest::addRow("accented letter and another") << "éa" << "";
    QTest::addRow("two letters") << "ab" << "";
    QTest::addRow("digit") << "7" << "";
    QTest::addRow("question mark") << "?" << "";
    QTest::addRow("blank") << " " << "";
    QTest::addRow("backquote before a") << "`" << "";
    QTest::addRow("brace after z") << "{" << "";
    QTest::addRow("empty") << "" << "";
}

void TestMotsCroises::redrawNormalisesWhiteSquares() {
    QFETCH(QString, tape);
    PoseGrille({"---", "-*-"});
    FixeCellule(2, 1, tape.toStdString());
    FixeCellule(2, 2, tape.toStdString());  // under the black square: left as typed

    AfficheMotsCroises();
    QTEST(Cell(2, 1), "attendu");
    QCOMPARE(Cell(2, 2), tape);
}

void TestMotsCroises::redrawSizesGridAndWritesHeaders() {
    // A fresh grid already has the 26 x 26 cells of a 25 x 25 area: no size change to report.
    NbLignes = 25;
    NbColonnes = 25;
    QVERIFY(!AfficheMotsCroises());

    NbLignes = 3;
    NbColonnes = 12;
    QVERIFY(AfficheMotsCroises());
    QCOMPARE(GrilleColCount(), 13);
    QCOMPARE(GrilleRowCount(), 4);
    QCOMPARE(Cell(0, 0), QString());
    for (int I = 1; I <= 3; ++I) QCOMPARE(Cell(0, I), QString::number(I));
    for (int J = 1; J <= 12; ++J) QCOMPARE(Cell(J, 0), QString::number(J));
    QCOMPARE(Cell(0, 4), QString());  // past the grid
    QVERIFY(!AfficheMotsCroises());
}

void TestMotsCroises::panelsFollowBlackSquaresInReadingOrder_data() {
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<QList<QPoint>>("panneaux");
    QTest::addRow("no black square") << QStringList{"---", "---"} << QList<QPoint>{};
    QTest::addRow("row order before column order")
        << QStringList{"---*", "*---"} << QList<QPoint>{Carre(1, 4), Carre(2, 1)};
    QTest::addRow("several in a row") << QStringList{"*-**", "--*-"} << QList<QPoint>{Carre(1, 1), Carre(1, 3), Carre(1, 4), Carre(2, 3)};
}

void TestMotsCroises::panelsFollowBlackSquaresInReadingOrder() {
    QFETCH(QStringList, grille);
    QFETCH(QList<QPoint>, panneaux);
    PoseGrille(grille);
    for (int K = 1; K <= NbMaxCasesNoires; ++K) PanneauxCasesNoires[K] = {true, 9, 9};  // stale
    AfficheMotsCroises();
    QCOMPARE(PanneauxVisibles(), panneaux);
    QCOMPARE(NbCasesNoires, int(panneaux.size()));
}

void TestMotsCroises::whiteningRenumbersPanels() {
    PoseGrille({"*----", "--*--", "-----"});
    AfficheMotsCroises();
    const TPanneauCaseNoire P1 = PanneauxCasesNoires[1];
    const TPanneauCaseNoire P2 = PanneauxCasesNoires[2];
    QCOMPARE(QPoint(P1.Col, P1.Lig), QPoint(1, 1));
    QCOMPARE(QPoint(P2.Col, P2.Lig), QPoint(3, 2));

    SelectionneCase(1, 1);
    BlanchitCaseCourante();
    QCOMPARE(PanneauxVisibles(), (QList<QPoint>{Carre(2, 3)}));
    QCOMPARE(NbCasesNoires, 1);
}

void TestMotsCroises::blackSquaresBeyondSixtyFiveGetNoPanel() {
    QStringList G(6, QString(10, '*'));
    G << "*-*-*-*-*-" << "-*-*-*-*-*" << "----------" << "----------";
    PoseGrille(G);
    AfficheMotsCroises();
    QCOMPARE(NbCasesNoires, 70);
    QCOMPARE(int(PanneauxVisibles().size()), 65);
    QCOMPARE(PanneauxVisibles().last(), Carre(7, 9));

    SelectionneCase(1, 9);
    QVERIFY(NoircitCaseCourante());
    QVERIFY(!EstNoire[9][1]);
    // (8, 2) has no panel but still ends the slots.
    QCOMPARE(Texte(StrMotVertical(9, 2)), QString("??"));
    QCOMPARE(int(LigHaut(10, 2)), 9);
}

void TestMotsCroises::caseNoireRefusedAtSixtyFive() {
    PoseGrille(QStringList(10, QString(10, '-')));
    AfficheMotsCroises();
    for (int N = 0; N < 65; ++N) {
        SelectionneCase(N % 10 + 1, N / 10 + 1);
        QVERIFY(!NoircitCaseCourante());
    }
    QCOMPARE(NbCasesNoires, 65);

    SelectionneCase(1, 8);
    FixeCellule(1, 8, "K");
    QVERIFY(NoircitCaseCourante());
    QCOMPARE(QString::fromStdString(MessageMaxCasesNoires()), QString("le nombre maximal de cases noires 65 est dépassé."));
    QVERIFY(!EstNoire[8][1]);
    QCOMPARE(Cell(1, 8), QString("K"));
    SelectionneCase(1, 1);
    QVERIFY(NoircitCaseCourante());  // even on a square that is black already

    BlanchitCaseCourante();
    QCOMPARE(NbCasesNoires, 64);
    SelectionneCase(1, 8);
    QVERIFY(!NoircitCaseCourante());
    QVERIFY(EstNoire[8][1]);
    QCOMPARE(Cell(1, 8), QString("K"));  // kept under the panel
}

void TestMotsCroises::caseBlancheEmptiesSquare() {
    PoseGrille({"AB-", "-*-"});
    FixeCellule(2, 2, "Q");  // hidden under the black square
    AfficheMotsCroises();

    SelectionneCase(2, 1);
    BlanchitCaseCourante();
    SelectionneCase(2, 2);
    BlanchitCaseCourante();
    QCOMPARE(Rangees(), (QStringList{"A--", "---"}));
    QCOMPARE(NbCasesNoires, 0);
}

void TestMotsCroises::toutEffacerKeepsBlackSquaresOutsideArea() {
    PoseGrille({"A---------", "-*--------", "--C-------", "----------", "----------",
                "----------", "----------", "-------*--", "--------Z-", "----------"});
    NbLignes = 5;
    NbColonnes = 5;
    AfficheMotsCroises();
    SelectionneCase(3, 4);

    ToutEffacer();
    QCOMPARE(Rangees(), QStringList(5, "-----"));
    QCOMPARE(NbCasesNoires, 0);
    QCOMPARE(LigCrt, 4);
    QCOMPARE(ColCrt, 3);
    QCOMPARE(NbLignes, 5);

    NbLignes = 10;
    NbColonnes = 10;
    AfficheMotsCroises();
    QCOMPARE(Rangees(), (QStringList{"----------", "----------", "----------", "----------", "----------",
                                     "----------", "----------", "-------*--", "----------", "----------"}));
    QCOMPARE(NbCasesNoires, 1);
    QCOMPARE(PanneauxVisibles(), (QList<QPoint>{Carre(8, 8)}));
}

void TestMotsCroises::shrinkingAreaDropsLettersKeepsBlackSquares() {
    PoseGrille({"ABCDEFGHIJ", "-----*---*", "K--------*"});
    AfficheMotsCroises();
    NbColonnes = 5;
    QVERIFY(AfficheMotsCroises());
    QCOMPARE(GrilleColCount(), 6);
    QCOMPARE(NbCasesNoires, 0);
    QCOMPARE(Cell(6, 1), QString());

    NbColonnes = 10;
    QVERIFY(AfficheMotsCroises());
    QCOMPARE(Rangees(), (QStringList{"ABCDE-----", "-----*---*", "K--------*"}));
    QCOMPARE(NbCasesNoires, 3);
    QCOMPARE(Cell(10, 0), QString("10"));

    NbLignes = 2;
    QVERIFY(AfficheMotsCroises());
    QCOMPARE(GrilleRowCount(), 3);
    NbLignes = 3;
    QVERIFY(AfficheMotsCroises());
    QCOMPARE(Rangees(), (QStringList{"ABCDE-----", "-----*---*", "---------*"}));
}

QTEST_GUILESS_MAIN(TestMotsCroises)
#include "tst_propositions.moc"
