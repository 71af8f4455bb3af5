// SPDX-License-Identifier: MPL-2.0
// The stand-in controls on their own: pages by caption, memo lines, user-only list events,
// and the string grid's selection, editing and geometry.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include "lcl/controles.h"
#include "lcl/memo.h"
#include "lcl/notebook.h"
#include "lcl/stringgrid.h"

using namespace verbarium;

using Case = QPair<int, int>;  // (col, row)
Q_DECLARE_METATYPE(Case)

namespace {

constexpr int Cote = 22;

// A shown, active window holding one grid of C × R squares plus the fixed row and column.
struct FenetreGrille {
    QWidget Fenetre;
    TStringGrid* Grille;

    FenetreGrille(int C, int R) : Grille(new TStringGrid(&Fenetre, QStringLiteral("Grille"), C + 1, R + 1)) {
        Grille->SetDefaultColWidth(Cote);
        Grille->SetDefaultRowHeight(Cote);
        Grille->SetScrollBars(false);
        Grille->SetEditing(true);
        Grille->SetBounds(10, 10, (C + 1) * Cote + 4, (R + 1) * Cote + 4);
        Fenetre.resize(700, 700);
        Fenetre.show();
        Fenetre.activateWindow();
    }
    bool Prete() { return QTest::qWaitForWindowActive(&Fenetre); }
    QPoint Centre(int Col, int Row) const { return Grille->visualRect(Grille->model()->index(Row, Col)).center(); }
    void Clique(int Col, int Row) { QTest::mouseClick(Grille->viewport(), Qt::LeftButton, {}, Centre(Col, Row)); }
};

// Types one character, accented ones included (QTest::keyClick takes ASCII only).
void Tape(QWidget* Cible, QChar Caractere) {
    QTest::sendKeyEvent(QTest::Click, Cible, static_cast<Qt::Key>(Caractere.toUpper().unicode()), QString(Caractere),
                        Qt::NoModifier);
}

Case Dernier(const QSignalSpy& Espion) {
    const QList<QVariant> Args = Espion.last();
    return {Args.at(0).toInt(), Args.at(1).toInt()};
}

}  // namespace

class TestLcl : public QObject {
    Q_OBJECT

private slots:
    void notebookPageByCaption();
    void notebookPageTurnedByUser();
    void notebookHeightIndependentOfTabFont_data();
    void notebookHeightIndependentOfTabFont();
    void memoLines_data();
    void memoLines();
    void memoAppendAfterLines();
    void memoReadOnly();
    void labeledEditLabelAbove();
    void comboChangesOnlyByUser();
    void gridMissingCellIsEmpty();
    void gridCellsAreSquaresOf22();
    void gridNewSelectionAtOneOne();
    void gridSelectCellOnClick_data();
    void gridSelectCellOnClick();
    void gridSelectCellOnArrows_data();
    void gridSelectCellOnArrows();
    void gridSelectCellOnResize_data();
    void gridSelectCellOnResize();
    void gridSmallerSizeForgetsTexts();
    void gridEditingDone_data();
    void gridEditingDone();
    void gridCommitEditKeepsLetter();
    void gridHeadersNotEditable();
    void messageBoxOneButton();
};

void TestLcl::notebookPageByCaption() {
    TNotebook Carnet(nullptr, QStringLiteral("Carnet"));
    QSignalSpy Espion(&Carnet, &TNotebook::OnPageChanged);
    Carnet.AddPage(QStringLiteral("PageA"), QStringLiteral("Alpha"));
    Carnet.AddPage(QStringLiteral("PageB"), QStringLiteral("Mots croisés"));
    Carnet.AddPage(QStringLiteral("PageC"), QStringLiteral("Gamma"));
    QCOMPARE(Carnet.ActivePage(), QStringLiteral("Alpha"));

    QVERIFY(Carnet.SetActivePage(QStringLiteral("Mots croisés")));
    QCOMPARE(Carnet.ActivePage(), QStringLiteral("Mots croisés"));
    QCOMPARE(Carnet.currentWidget()->objectName(), QStringLiteral("PageB"));

    QVERIFY(!Carnet.SetActivePage(QStringLiteral("Inconnue")));
    QCOMPARE(Carnet.ActivePage(), QStringLiteral("Mots croisés"));
    // Neither adding nor selecting by program is a page turn.
    QCOMPARE(Espion.count(), 0);
}

void TestLcl::notebookPageTurnedByUser() {
    TNotebook Carnet(nullptr, QStringLiteral("Carnet"));
    Carnet.AddPage(QStringLiteral("PageA"), QStringLiteral("Alpha"));
    Carnet.AddPage(QStringLiteral("PageB"), QStringLiteral("Beta"));
    Carnet.SetBoundsClient(0, 0, QSize(300, 200));
    Carnet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Carnet));
    QCOMPARE(Carnet.currentWidget()->size(), QSize(300, 200));

    QStringList Vues;
    connect(&Carnet, &TNotebook::OnPageChanged, this, [&] { Vues << Carnet.ActivePage(); });
    auto* Onglets = Carnet.findChild<QTabBar*>();
    QTest::mouseClick(Onglets, Qt::LeftButton, {}, Onglets->tabRect(1).center());
    QCOMPARE(Vues, QStringList{QStringLiteral("Beta")});
}

// Two notebooks side by side with the same page height line up, whether their captions fit at
// the largest tab font or force it smaller (which happens with some fonts and not others).
void TestLcl::notebookHeightIndependentOfTabFont_data() {
    QTest::addColumn<QStringList>("Captions");
    QTest::addRow("two short captions") << QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")};
    QTest::addRow("captions that shrink the font")
        << QStringList{QStringLiteral("Installation"), QStringLiteral("Noms communs"), QStringLiteral("Noms propres"),
                       QStringLiteral("Aide"),         QStringLiteral("Exemples"),     QStringLiteral("Mots croisés"),
                       QStringLiteral("Statistiques"), QStringLiteral("A propos")};
}

void TestLcl::notebookHeightIndependentOfTabFont() {
    QFETCH(QStringList, Captions);
    TNotebook Reference(nullptr, QStringLiteral("Reference"));
    Reference.AddPage(QStringLiteral("PageA"), QStringLiteral("A"));
    Reference.SetBoundsClient(0, 0, QSize(460, 300));

    TNotebook Carnet(nullptr, QStringLiteral("Carnet"));
    for (const QString& Caption : Captions) Carnet.AddPage(Caption, Caption);
    // 460 pixels: too narrow for the eight captions at 11 pixels, wide enough at 8.
    Carnet.SetBoundsClient(0, 0, QSize(460, 300));
    Reference.show();
    Carnet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Carnet));
    QCOMPARE(Carnet.currentWidget()->size(), QSize(460, 300));
    QCOMPARE(Carnet.height(), Reference.height());
    if (Captions.size() > 2) {
        const auto* Onglets = Carnet.findChild<QTabBar*>();
        QVERIFY(Onglets->font().pixelSize() < Reference.findChild<QTabBar*>()->font().pixelSize());
        QVERIFY(Onglets->tabRect(Onglets->count() - 1).right() < 460);
    }
}

void TestLcl::memoLines_data() {
    QTest::addColumn<QStringList>("Lignes");
    QTest::addRow("aucune ligne") << QStringList{};
    QTest::addRow("une ligne vide") << QStringList{QString()};
    QTest::addRow("blancs gardés") << QStringList{QStringLiteral("     a "), QString(), QStringLiteral("  ")};
    QTest::addRow("dernière ligne vide") << QStringList{QStringLiteral("é"), QString()};
    QStringList Beaucoup;
    for (int I = 0; I < 40000; ++I) Beaucoup << QString::number(I);
    QTest::addRow("40000 lignes") << Beaucoup;
}

void TestLcl::memoLines() {
    QFETCH(QStringList, Lignes);
    TMemo Memo(nullptr, QStringLiteral("Memo"));
    Memo.SetLines(Lignes);
    QCOMPARE(Memo.Lines(), Lignes);
    QCOMPARE(Memo.LineCount(), Lignes.size());
    Memo.Clear();
    QCOMPARE(Memo.Lines(), QStringList{});
    Memo.AppendLines(Lignes);
    QCOMPARE(Memo.Lines(), Lignes);
}

void TestLcl::memoAppendAfterLines() {
    TMemo Memo(nullptr, QStringLiteral("Memo"));
    Memo.Append(QString());
    Memo.Append(QStringLiteral("b"));
    Memo.AppendLines({QStringLiteral("c"), QStringLiteral("d")});
    QCOMPARE(Memo.Lines(), (QStringList{QString(), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
}

void TestLcl::memoReadOnly() {
    QWidget Fenetre;
    auto* Memo = new TMemo(&Fenetre, QStringLiteral("Memo"));
    Memo->SetLines({QStringLiteral("texte")});
    Fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Fenetre));
    Memo->setFocus();
    QTest::keyClicks(Memo, QStringLiteral("xyz"));
    QTest::keyClick(Memo, Qt::Key_Backspace);
    QCOMPARE(Memo->Lines(), QStringList{QStringLiteral("texte")});
    QVERIFY(Memo->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
}

void TestLcl::labeledEditLabelAbove() {
    QWidget Page;
    auto* Edit = new TLabeledEdit(&Page, QStringLiteral("Edit"), QStringLiteral("Lettres à disposition"));
    Edit->SetBounds(108, 72, 352, 23);
    Edit->SetTag(1000);
    QCOMPARE(Edit->EditLabel()->text(), QStringLiteral("Lettres à disposition"));
    QCOMPARE(Edit->EditLabel()->geometry().left(), 108);
    QCOMPARE(Edit->EditLabel()->geometry().height(), 16);
    QCOMPARE(Edit->EditLabel()->geometry().bottom() + 1 + 3, 72);
    QCOMPARE(Edit->accessibleName(), QStringLiteral("Lettres à disposition"));
    QCOMPARE(Edit->Tag(), 1000);
    Edit->SetBounds(20, 40, 80, 23);
    QCOMPARE(Edit->EditLabel()->geometry().topLeft(), QPoint(20, 21));
}

void TestLcl::comboChangesOnlyByUser() {
    QWidget Fenetre;
    auto* Liste = new TComboBox(&Fenetre, QStringLiteral("Liste"));
    Liste->addItems({QStringLiteral("Noms communs"), QStringLiteral("Noms propres"), QStringLiteral("Les deux")});
    QSignalSpy Espion(Liste, &TComboBox::OnChange);
    Liste->SetItemIndex(2);
    Liste->SetItemIndex(0);
    QCOMPARE(Liste->ItemIndex(), 0);
    QCOMPARE(Espion.count(), 0);
    QVERIFY(!Liste->isEditable());

    Fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Fenetre));
    QTest::keyClick(Liste, Qt::Key_Down);
    QCOMPARE(Liste->ItemIndex(), 1);
    QCOMPARE(Espion.count(), 1);
}

void TestLcl::gridMissingCellIsEmpty() {
    TStringGrid Grille(nullptr, QStringLiteral("Grille"), 4, 3);
    QCOMPARE(Grille.Cells(2, 1), QString());
    Grille.SetCells(2, 1, QStringLiteral("A"));
    QCOMPARE(Grille.Cells(2, 1), QStringLiteral("A"));
    Grille.SetCells(4, 1, QStringLiteral("B"));
    Grille.SetCells(-1, 0, QStringLiteral("B"));
    QCOMPARE(Grille.Cells(4, 1), QString());
    QCOMPARE(Grille.Cells(-1, 0), QString());
    QCOMPARE(Grille.Cells(99, 99), QString());
}

void TestLcl::gridCellsAreSquaresOf22() {
    FenetreGrille F(12, 3);
    QVERIFY(QTest::qWaitForWindowExposed(&F.Fenetre));
    QCOMPARE(F.Grille->size(), QSize(13 * Cote + 4, 4 * Cote + 4));
    QCOMPARE(F.Grille->viewport()->geometry(), QRect(2, 2, 13 * Cote, 4 * Cote));
    for (int Col = 0; Col <= 12; ++Col) {
        QCOMPARE(F.Grille->columnViewportPosition(Col), Col * Cote);
        QCOMPARE(F.Grille->columnWidth(Col), Cote);
    }
    for (int Row = 0; Row <= 3; ++Row) {
        QCOMPARE(F.Grille->rowViewportPosition(Row), Row * Cote);
        QCOMPARE(F.Grille->rowHeight(Row), Cote);
    }
    QVERIFY(!F.Grille->horizontalScrollBar()->isVisible());
    QVERIFY(!F.Grille->verticalScrollBar()->isVisible());
}

void TestLcl::gridNewSelectionAtOneOne() {
    TStringGrid Grille(nullptr, QStringLiteral("Grille"), 26, 26);
    QCOMPARE(Grille.Col(), 1);
    QCOMPARE(Grille.Row(), 1);
}

void TestLcl::gridSelectCellOnClick_data() {
    QTest::addColumn<Case>("Clic");
    QTest::addColumn<Case>("Attendu");  // (-1, -1): no report, the selection stays
    QTest::addRow("case") << Case{3, 2} << Case{3, 2};
    QTest::addRow("dernière case") << Case{5, 4} << Case{5, 4};
    QTest::addRow("en-tête de colonne") << Case{3, 0} << Case{-1, -1};
    QTest::addRow("en-tête de ligne") << Case{0, 2} << Case{-1, -1};
    QTest::addRow("coin") << Case{0, 0} << Case{-1, -1};
}

void TestLcl::gridSelectCellOnClick() {
    QFETCH(Case, Clic);
    QFETCH(Case, Attendu);
    FenetreGrille F(5, 4);
    QVERIFY(F.Prete());
    QSignalSpy Espion(F.Grille, &TStringGrid::OnSelectCell);
    F.Clique(Clic.first, Clic.second);
    if (Attendu.first < 0) {
        QCOMPARE(Espion.count(), 0);
        QCOMPARE(Case(F.Grille->Col(), F.Grille->Row()), Case(1, 1));
    } else {
        QCOMPARE(Espion.count(), 1);
        QCOMPARE(Dernier(Espion), Attendu);
        QCOMPARE(Case(F.Grille->Col(), F.Grille->Row()), Attendu);
    }
}

void TestLcl::gridSelectCellOnArrows_data() {
    QTest::addColumn<Case>("Depart");
    QTest::addColumn<int>("Touche");
    QTest::addColumn<Case>("Attendu");  // (-1, -1): no move, no report
    QTest::addRow("droite") << Case{1, 1} << int(Qt::Key_Right) << Case{2, 1};
    QTest::addRow("bas") << Case{2, 3} << int(Qt::Key_Down) << Case{2, 4};
    QTest::addRow("gauche vers l'en-tête") << Case{1, 2} << int(Qt::Key_Left) << Case{-1, -1};
    QTest::addRow("haut vers l'en-tête") << Case{3, 1} << int(Qt::Key_Up) << Case{-1, -1};
    QTest::addRow("début de ligne") << Case{4, 2} << int(Qt::Key_Home) << Case{1, 2};
    QTest::addRow("bord droit") << Case{5, 2} << int(Qt::Key_Right) << Case{-1, -1};
}

void TestLcl::gridSelectCellOnArrows() {
    QFETCH(Case, Depart);
    QFETCH(int, Touche);
    QFETCH(Case, Attendu);
    FenetreGrille F(5, 4);
    QVERIFY(F.Prete());
    F.Clique(Depart.first, Depart.second);
    QSignalSpy Espion(F.Grille, &TStringGrid::OnSelectCell);
    QTest::keyClick(F.Grille, static_cast<Qt::Key>(Touche));
    if (Attendu.first < 0) {
        QCOMPARE(Espion.count(), 0);
        QCOMPARE(Case(F.Grille->Col(), F.Grille->Row()), Depart);
    } else {
        QCOMPARE(Espion.count(), 1);
        QCOMPARE(Dernier(Espion), Attendu);
    }
}

void TestLcl::gridSelectCellOnResize_data() {
    QTest::addColumn<Case>("Depart");
    QTest::addColumn<int>("ColCount");
    QTest::addColumn<int>("RowCount");
    QTest::addColumn<QList<Case>>("Rapports");
    // Starting grid: 11 × 11 (10 × 10 squares). ColCount is set first, then RowCount.
    QTest::addRow("plus petite, case gardée") << Case{3, 2} << 6 << 6 << QList<Case>{{3, 2}, {3, 2}};
    QTest::addRow("colonne retirée") << Case{8, 2} << 6 << 11 << QList<Case>{{5, 2}};
    QTest::addRow("ligne retirée") << Case{2, 9} << 11 << 4 << QList<Case>{{2, 3}};
    QTest::addRow("plus grande") << Case{4, 4} << 26 << 26 << QList<Case>{{4, 4}, {4, 4}};
    QTest::addRow("réduite à une case") << Case{7, 7} << 2 << 2 << QList<Case>{{1, 7}, {1, 1}};
    QTest::addRow("tailles inchangées") << Case{3, 3} << 11 << 11 << QList<Case>{};
}

void TestLcl::gridSelectCellOnResize() {
    QFETCH(Case, Depart);
    QFETCH(int, ColCount);
    QFETCH(int, RowCount);
    QFETCH(QList<Case>, Rapports);
    FenetreGrille F(10, 10);
    QVERIFY(F.Prete());
    F.Clique(Depart.first, Depart.second);
    QSignalSpy Espion(F.Grille, &TStringGrid::OnSelectCell);
    F.Grille->SetColCount(ColCount);
    F.Grille->SetRowCount(RowCount);
    QList<Case> Vus;
    for (const QList<QVariant>& Args : Espion) Vus << Case{Args.at(0).toInt(), Args.at(1).toInt()};
    QCOMPARE(Vus, Rapports);
    if (!Rapports.isEmpty()) QCOMPARE(Case(F.Grille->Col(), F.Grille->Row()), Rapports.last());
}

void TestLcl::gridSmallerSizeForgetsTexts() {
    TStringGrid Grille(nullptr, QStringLiteral("Grille"), 11, 11);
    Grille.SetCells(10, 3, QStringLiteral("X"));
    Grille.SetCells(3, 10, QStringLiteral("Y"));
    Grille.SetCells(5, 5, QStringLiteral("Z"));
    Grille.SetColCount(6);
    Grille.SetRowCount(6);
    Grille.SetColCount(11);
    Grille.SetRowCount(11);
    QCOMPARE(Grille.Cells(10, 3), QString());
    QCOMPARE(Grille.Cells(3, 10), QString());
    QCOMPARE(Grille.Cells(5, 5), QStringLiteral("Z"));
    // The new fixed cells stay out of reach.
    QCOMPARE(Grille.model()->flags(Grille.model()->index(10, 0)), Qt::NoItemFlags);
    QCOMPARE(Grille.model()->flags(Grille.model()->index(0, 10)), Qt::NoItemFlags);
}

void TestLcl::gridEditingDone_data() {
    QTest::addColumn<QString>("Frappe");
    QTest::addColumn<QString>("Fin");
    QTest::addRow("Entrée") << QStringLiteral("x") << QStringLiteral("entree");
    QTest::addRow("flèche vers le bas") << QStringLiteral("x") << QStringLiteral("bas");
    QTest::addRow("clic sur une autre case") << QStringLiteral("ab") << QStringLiteral("clic");
    QTest::addRow("sortie de la grille") << QStringLiteral("é") << QStringLiteral("focus");
}

void TestLcl::gridEditingDone() {
    QFETCH(QString, Frappe);
    QFETCH(QString, Fin);
    FenetreGrille F(5, 5);
    auto* Autre = new QPushButton(QStringLiteral("autre"), &F.Fenetre);
    Autre->move(400, 400);
    Autre->show();
    QVERIFY(F.Prete());
    F.Clique(2, 3);
    QSignalSpy Fin_(F.Grille, &TStringGrid::OnEditingDone);
    // The first key opens the editor; the next ones go to the editor itself.
    Tape(F.Grille, Frappe.at(0));
    QVERIFY(F.Grille->Editing());
    for (QChar Caractere : Frappe.mid(1)) Tape(QApplication::focusWidget(), Caractere);
    QCOMPARE(Fin_.count(), 0);
    QCOMPARE(F.Grille->Cells(2, 3), QString());

    if (Fin == QLatin1String("entree"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else if (Fin == QLatin1String("bas"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    else if (Fin == QLatin1String("clic"))
        F.Clique(4, 4);
    else
        Autre->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(Fin_.count(), 1);
    QCOMPARE(F.Grille->Cells(2, 3), Frappe);
    QVERIFY(!F.Grille->Editing());
    QCoreApplication::processEvents();
    QCOMPARE(Fin_.count(), 1);
}

void TestLcl::gridCommitEditKeepsLetter() {
    FenetreGrille F(5, 5);
    QVERIFY(F.Prete());
    F.Clique(3, 1);
    QSignalSpy Fin(F.Grille, &TStringGrid::OnEditingDone);
    QTest::keyClick(F.Grille, 'q');
    QVERIFY(F.Grille->Editing());
    F.Grille->CommitEdit();
    QCOMPARE(Fin.count(), 1);
    QCOMPARE(F.Grille->Cells(3, 1), QStringLiteral("q"));
    // Nothing left to commit: no second report.
    F.Grille->CommitEdit();
    QCOMPARE(Fin.count(), 1);
}

void TestLcl::gridHeadersNotEditable() {
    FenetreGrille F(5, 5);
    QVERIFY(F.Prete());
    F.Grille->SetCells(2, 0, QStringLiteral("2"));
    QTest::mouseDClick(F.Grille->viewport(), Qt::LeftButton, {}, F.Centre(2, 0));
    QVERIFY(!F.Grille->Editing());
    QCOMPARE(F.Grille->Cells(2, 0), QStringLiteral("2"));
    QCOMPARE(Case(F.Grille->Col(), F.Grille->Row()), Case(1, 1));
}

void TestLcl::messageBoxOneButton() {
    QWidget Fenetre;
    Fenetre.setWindowTitle(QStringLiteral("Verbarium"));
    Fenetre.show();
    QString Texte;
    int Boutons = -1;
    QString Titre;
    QTimer::singleShot(0, this, [&] {
        auto* Boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(Boite);
        Texte = Boite->text();
        Titre = Boite->windowTitle();
        Boutons = static_cast<int>(Boite->buttons().size());
        Boite->button(QMessageBox::Ok)->click();
    });
    ShowMessage(&Fenetre, QStringLiteral("le nombre maximal de cases noires 65 est dépassé."));
    QCOMPARE(Texte, QStringLiteral("le nombre maximal de cases noires 65 est dépassé."));
    QCOMPARE(Titre, QStringLiteral("Verbarium"));
    QCOMPARE(Boutons, 1);
}

QTEST_MAIN(TestLcl)
#include "tst_lcl.moc"
