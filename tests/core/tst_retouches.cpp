// SPDX-License-Identifier: MPL-2.0
// A constructor's grid edits: black squares under a symmetry and their cap, a selection emptied,
// the letters erased; the shipped templates and the refusals of their reader.
#include <QtTest>

#include <set>
#include <string>
#include <vector>

#include "common/grilles.h"
#include "core/modeles.h"
#include "core/retouches.h"

using namespace verbarium;

Q_DECLARE_METATYPE(TSymetrie)

namespace {

QStringList Cases(const std::vector<TCase>& C) {
    QStringList R;
    for (const TCase& K : C) R << QString("%1,%2").arg(K.Lig).arg(K.Col);
    return R;
}

// A grid of L x C squares with N black squares, in reading order.
TGrille Noircie(int L, int C, int N) {
    TGrille G(L, C);
    for (int K = 0; K < N; ++K) G.FixeNoire(K / C + 1, K % C + 1, true);
    return G;
}

}  // namespace

class TestRetouches : public QObject {
    Q_OBJECT

private slots:
    void toggleChangesTheSquareAndItsImages_data();
    void toggleChangesTheSquareAndItsImages();
    void toggleUnderSymmetryIsOneChange_data();
    void toggleUnderSymmetryIsOneChange();
    void capIsAQuarterOfTheSquaresAtLeast65_data();
    void capIsAQuarterOfTheSquaresAtLeast65();
    void selectionEmptiedAndLettersErased();
    void shippedTemplatesAreWhole();
    void templateReaderRefusesAndKeepsTheRest_data();
    void templateReaderRefusesAndKeepsTheRest();
};

void TestRetouches::toggleChangesTheSquareAndItsImages_data() {
    QTest::addColumn<int>("lig");
    QTest::addColumn<int>("col");
    QTest::addColumn<TSymetrie>("symetrie");
    QTest::addColumn<QStringList>("cases");
    // A grid of 5 rows and 7 columns: its centre is (3, 4).
    QTest::addRow("none") << 2 << 3 << TSymetrie::Aucune << QStringList{"2,3"};
    QTest::addRow("central") << 2 << 3 << TSymetrie::Centrale << QStringList{"2,3", "4,5"};
    QTest::addRow("horizontal: top to bottom") << 2 << 3 << TSymetrie::Horizontale << QStringList{"2,3", "4,3"};
    QTest::addRow("vertical: left to right") << 2 << 3 << TSymetrie::Verticale << QStringList{"2,3", "2,5"};
    QTest::addRow("double") << 2 << 3 << TSymetrie::Double << QStringList{"2,3", "4,3", "2,5", "4,5"};
    QTest::addRow("central, the centre itself") << 3 << 4 << TSymetrie::Centrale << QStringList{"3,4"};
    QTest::addRow("double, on the middle row") << 3 << 2 << TSymetrie::Double << QStringList{"3,2", "3,6"};
    QTest::addRow("a corner, central") << 1 << 1 << TSymetrie::Centrale << QStringList{"1,1", "5,7"};
    QTest::addRow("outside the area") << 6 << 1 << TSymetrie::Double << QStringList{};
}

void TestRetouches::toggleChangesTheSquareAndItsImages() {
    QFETCH(int, lig);
    QFETCH(int, col);
    QFETCH(TSymetrie, symetrie);
    QTEST(Cases(CasesSymetriques(TGrille(5, 7), lig, col, symetrie)), "cases");
}

void TestRetouches::toggleUnderSymmetryIsOneChange_data() {
    QTest::addColumn<QStringList>("avant");
    QTest::addColumn<int>("lig");
    QTest::addColumn<int>("col");
    QTest::addColumn<TSymetrie>("symetrie");
    QTest::addColumn<QStringList>("apres");
    QTest::addRow("white: it and its image black, their letters gone")
        << QStringList{"AB-", "---", "--C"} << 1 << 1 << TSymetrie::Centrale << QStringList{"*B-", "---", "--*"};
    QTest::addRow("black: it and its images white and empty")
        << QStringList{"*-*", "---", "*-*"} << 3 << 3 << TSymetrie::Double << QStringList{"---", "---", "---"};
    QTest::addRow("an image already black stays black")
        << QStringList{"---", "---", "--*"} << 1 << 1 << TSymetrie::Centrale << QStringList{"*--", "---", "--*"};
    QTest::addRow("a black image of a black square goes white too")
        << QStringList{"*--", "---", "--*"} << 1 << 1 << TSymetrie::Centrale << QStringList{"---", "---", "---"};
}

void TestRetouches::toggleUnderSymmetryIsOneChange() {
    QFETCH(QStringList, avant);
    QFETCH(int, lig);
    QFETCH(int, col);
    QFETCH(TSymetrie, symetrie);
    const std::optional<TGrille> Apres = BasculeNoire(GrilleDe(avant), lig, col, symetrie);
    QVERIFY(Apres.has_value());
    QTEST(RangeesDe(*Apres), "apres");
    QVERIFY(EstSymetrique(*Apres, symetrie));
}

void TestRetouches::capIsAQuarterOfTheSquaresAtLeast65_data() {
    QTest::addColumn<int>("lignes");
    QTest::addColumn<int>("colonnes");
    QTest::addColumn<int>("max");
    QTest::addRow("10 x 10: 65") << 10 << 10 << 65;
    QTest::addRow("16 x 16: a quarter is 64, so 65") << 16 << 16 << 65;
    QTest::addRow("17 x 17: 72") << 17 << 17 << 72;
    QTest::addRow("25 x 24: 150") << 25 << 24 << 150;
    QTest::addRow("25 x 25: 156") << 25 << 25 << 156;
}

// At the cap a toggle that would pass it is refused whole, even when only its images would.
void TestRetouches::capIsAQuarterOfTheSquaresAtLeast65() {
    QFETCH(int, lignes);
    QFETCH(int, colonnes);
    QFETCH(int, max);
    QCOMPARE(MaxCasesNoires(lignes, colonnes), max);
    QCOMPARE(QString::fromStdString(MessageMaxCasesNoires(max)),
             QString("le nombre maximal de cases noires %1 est dépassé.").arg(max));
    const TGrille Pleine = Noircie(lignes, colonnes, max);
    QVERIFY(!BasculeNoire(Pleine, lignes, colonnes, TSymetrie::Aucune).has_value());
    // One below the cap: one more square is allowed, not two.
    const TGrille Presque = Noircie(lignes, colonnes, max - 1);
    QVERIFY(BasculeNoire(Presque, lignes, colonnes, TSymetrie::Aucune).has_value());
    QVERIFY(!BasculeNoire(Presque, lignes, colonnes - 1, TSymetrie::Verticale).has_value());
    // Whitening is never refused.
    QVERIFY(BasculeNoire(Pleine, 1, 1, TSymetrie::Double).has_value());
}

void TestRetouches::selectionEmptiedAndLettersErased() {
    const TGrille G = GrilleDe({"CHAT", "O*-S", "LA*E"});
    // The selection: row 1's two middle squares, the black square and the last of row 3.
    const std::vector<char> Region{0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
    QCOMPARE(RangeesDe(RegionVidee(G, Region)), (QStringList{"C--T", "O*-S", "LA*-"}));
    QCOMPARE(RangeesDe(RegionVidee(G, {1})), (QStringList{"-HAT", "O*-S", "LA*E"}));
    QCOMPARE(RangeesDe(SansLettres(G)), (QStringList{"----", "-*--", "--*-"}));
}

// The shipped templates: a dozen, 9 x 9 to 15 x 15, each with a name of its own, black and white
// squares only, following its symmetry, within the cap; the reader refuses none.
void TestRetouches::shippedTemplatesAreWhole() {
    const TLectureModeles L = LitModeles(QT_TESTCASE_SOURCEDIR "/../modeles/Modeles.txt");
    QVERIFY(L.Lu);
    QCOMPARE(L.Refus, std::vector<std::string>{});
    QCOMPARE(static_cast<int>(L.Modeles.size()), 12);
    std::set<std::string> Noms;
    std::set<int> Tailles;
    for (const TModele& M : L.Modeles) {
        QVERIFY2(Noms.insert(M.Nom).second, M.Nom.c_str());
        QVERIFY(M.Grille.Lignes() >= 9 && M.Grille.Lignes() <= 15);
        Tailles.insert(M.Grille.Lignes());
        QVERIFY2(EstSymetrique(M.Grille, M.Symetrie), M.Nom.c_str());
        QVERIFY(M.Grille.NbNoires() > 0);
        for (const std::string& R : M.Grille.Rangees())
            QVERIFY2(R.find_first_not_of("*-") == std::string::npos, M.Nom.c_str());
    }
    QCOMPARE(static_cast<int>(Tailles.size()), 7);
    QVERIFY(!LitModeles("/nonexistent/Modeles.txt").Lu);
}

void TestRetouches::templateReaderRefusesAndKeepsTheRest_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QStringList>("noms");  // the templates kept
    QTest::addColumn<QStringList>("refus");
    const QString Bon = "Modèle : bon\nSymétrie : centrale\n*--\n---\n--*\n\n";
    QTest::addRow("one template, CR LF") << QString("Modèle : bon\r\nSymétrie : centrale\r\n*--\r\n---\r\n--*\r\n")
                                         << QStringList{"bon"} << QStringList{};
    QTest::addRow("comments and blank lines") << "# en-tête\n\n" + Bon + "\n\n" << QStringList{"bon"} << QStringList{};
    QTest::addRow("unknown symmetry")
        << "Modèle : oblique\nSymétrie : diagonale\n*--\n---\n--*\n\n" + Bon << QStringList{"bon"}
        << QStringList{
               "Modèles, ligne 1 : le modèle « oblique » a une symétrie inconnue, « diagonale » (aucune, "
               "centrale, horizontale, verticale ou double)."};
    QTest::addRow("no symmetry") << Bon + "Modèle : nu\n*--\n---\n"
                                 << QStringList{"bon"}
                                 << QStringList{"Modèles, ligne 7 : le modèle « nu » n'a pas de symétrie."};
    QTest::addRow("symmetry not followed")
        << "Modèle : faux\nSymétrie : verticale\n*--\n---\n--*\n"
        << QStringList{} << QStringList{"Modèles, ligne 1 : le modèle « faux » ne suit pas la symétrie verticale."};
    QTest::addRow("letters") << "Modèle : lettres\nSymétrie : aucune\nA--\n---\n"
                             << QStringList{}
                             << QStringList{
                                    "Modèles, ligne 1 : le modèle « lettres » porte des lettres ; un modèle "
                                    "n'a que des cases noires et blanches."};
    QTest::addRow("rows of unequal lengths") << "Modèle : bancal\nSymétrie : aucune\n---\n--\n"
                                             << QStringList{}
                                             << QStringList{
                                                    "Modèles, ligne 1 : le modèle « bancal » est refusé, les "
                                                    "lignes sont de longueurs inégales."};
    QTest::addRow("a name given twice") << Bon + Bon << QStringList{"bon"}
                                        << QStringList{"Modèles, ligne 7 : le modèle « bon » existe déjà."};
    QTest::addRow("no name") << "Modèle :\nSymétrie : aucune\n--\n--\n"
                             << QStringList{} << QStringList{"Modèles, ligne 1 : le modèle n'a pas de nom."};
    QTest::addRow("rows outside a template") << "--\n--\n\n" + Bon << QStringList{"bon"}
                                             << QStringList{"Modèles, ligne 1 : « -- » n'appartient à aucun modèle.",
                                                            "Modèles, ligne 2 : « -- » n'appartient à aucun modèle."};
    QTest::addRow("empty text") << QString() << QStringList{} << QStringList{};
}

void TestRetouches::templateReaderRefusesAndKeepsTheRest() {
    QFETCH(QString, texte);
    const TLectureModeles L = ModelesDeTexte(texte.toStdString());
    QStringList Noms;
    for (const TModele& M : L.Modeles) Noms << QString::fromStdString(M.Nom);
    QStringList Refus;
    for (const std::string& R : L.Refus) Refus << QString::fromStdString(R);
    QTEST(Noms, "noms");
    QTEST(Refus, "refus");
}

QTEST_GUILESS_MAIN(TestRetouches)

#include "tst_retouches.moc"
