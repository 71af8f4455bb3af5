// SPDX-License-Identifier: MPL-2.0
// The output memo: its lines in and out, read-only, selection and copy, what a screen
// reader finds in it, and long lines reachable by scrolling.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QtTest>

#include <string>
#include <vector>

#include "lcl/memosortie.h"

using namespace verbarium;

namespace {

std::vector<std::string> EnUtf8(const QStringList& Lignes) {
    std::vector<std::string> Octets;
    for (const QString& Ligne : Lignes) Octets.push_back(Ligne.toStdString());
    return Octets;
}

// Shown in a window of its own, with the given lines.
struct TFenetre {
    QWidget Fenetre;
    TMemoSortie* Memo;
    explicit TFenetre(const QStringList& Lignes) : Memo(new TMemoSortie(&Fenetre, QStringLiteral("Memo"))) {
        Memo->SetBounds(0, 0, 200, 150);
        Memo->SetVerticalScrollBar(true);
        Memo->SetLines(Lignes);
        Fenetre.resize(220, 170);
        Fenetre.show();
    }
};

const QStringList Abcd = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};

}  // namespace

class TestMemoSortie : public QObject {
    Q_OBJECT

private slots:
    void linesKeptExactly_data();
    void linesKeptExactly();
    void appendAfterLines();
    void keysDoNotEdit();
    void copyGivesSelectedLinesInOrder_data();
    void copyGivesSelectedLinesInOrder();
    void screenReaderReadsEveryLine();
    void longLineScrollsSideways();
    void newLinesOpenAtTheFirst_data();
    void newLinesOpenAtTheFirst();
};

void TestMemoSortie::newLinesOpenAtTheFirst_data() {
    QTest::addColumn<bool>("EnOctets");  // the lines given as UTF-8 bytes
    QTest::addRow("texts") << false;
    QTest::addRow("UTF-8 lines") << true;
}

// A memo scrolled to its end by the user shows the next lines from their first one.
void TestMemoSortie::newLinesOpenAtTheFirst() {
    QFETCH(bool, EnOctets);
    QStringList Lignes;
    for (int I = 0; I < 500; ++I) Lignes << QStringLiteral("ligne %1").arg(I);
    TFenetre F(Lignes);
    QVERIFY(QTest::qWaitForWindowExposed(&F.Fenetre));
    F.Memo->setFocus();
    QTest::keyClick(F.Memo, Qt::Key_End, Qt::ControlModifier);
    QScrollBar* Barre = F.Memo->verticalScrollBar();
    QTRY_VERIFY(Barre->value() > 0 && Barre->value() == Barre->maximum());
    Lignes.replaceInStrings(QStringLiteral("ligne"), QStringLiteral("autre"));
    if (EnOctets)
        F.Memo->SetLines(EnUtf8(Lignes));
    else
        F.Memo->SetLines(Lignes);
    QCoreApplication::processEvents();
    QCOMPARE(Barre->value(), 0);
    QCOMPARE(F.Memo->indexAt(QPoint(2, 2)).row(), 0);
    // Lines added below keep the place.
    QTest::keyClick(F.Memo, Qt::Key_End, Qt::ControlModifier);
    const int Fin = Barre->value();
    F.Memo->AppendLines({QStringLiteral("une de plus")});
    QCoreApplication::processEvents();
    QCOMPARE(Barre->value(), Fin);
}

void TestMemoSortie::linesKeptExactly_data() {
    QTest::addColumn<QStringList>("Lignes");
    QTest::addRow("aucune ligne") << QStringList{};
    QTest::addRow("une ligne vide") << QStringList{QString()};
    QTest::addRow("blancs gardés") << QStringList{QStringLiteral("     a "), QString(), QStringLiteral("  ")};
    QTest::addRow("dernière ligne vide") << QStringList{QStringLiteral("é"), QString()};
    QTest::addRow("accents et retrait") << QStringList{QStringLiteral("    ÉLÉPHANT"), QStringLiteral("Œ€ß")};
    QStringList Beaucoup;
    for (int I = 0; I < 40000; ++I) Beaucoup << QString::number(I);
    QTest::addRow("40000 lignes") << Beaucoup;
}

// Whichever way the lines come in, they come out the same, empty ones included.
void TestMemoSortie::linesKeptExactly() {
    QFETCH(QStringList, Lignes);
    TMemoSortie Memo(nullptr, QStringLiteral("Memo"));
    Memo.SetLines(Lignes);
    QCOMPARE(Memo.Lines(), Lignes);
    QCOMPARE(Memo.LineCount(), Lignes.size());
    QCOMPARE(Memo.model()->rowCount(), Lignes.size());
    Memo.Clear();
    QCOMPARE(Memo.Lines(), QStringList{});
    Memo.SetLines(EnUtf8(Lignes));
    QCOMPARE(Memo.Lines(), Lignes);
    Memo.Clear();
    Memo.AppendLines(Lignes);
    QCOMPARE(Memo.Lines(), Lignes);
}

void TestMemoSortie::appendAfterLines() {
    TMemoSortie Memo(nullptr, QStringLiteral("Memo"));
    Memo.Append(QString());
    Memo.Append(QStringLiteral("b"));
    Memo.AppendLines({QStringLiteral("c"), QStringLiteral("d")});
    QCOMPARE(Memo.Lines(), (QStringList{QString(), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
}

void TestMemoSortie::keysDoNotEdit() {
    TFenetre F({QStringLiteral("texte"), QStringLiteral("suite")});
    QVERIFY(QTest::qWaitForWindowExposed(&F.Fenetre));
    F.Memo->setFocus();
    QTest::keyClicks(F.Memo, QStringLiteral("xyz"));
    QTest::keyClick(F.Memo, Qt::Key_Backspace);
    QTest::keyClick(F.Memo, Qt::Key_F2);
    QTest::keyClick(F.Memo, Qt::Key_Delete);
    const QRect Ligne = F.Memo->visualRect(F.Memo->model()->index(0, 0));
    QTest::mouseDClick(F.Memo->viewport(), Qt::LeftButton, {}, Ligne.center());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(F.Memo->Lines(), (QStringList{QStringLiteral("texte"), QStringLiteral("suite")}));
    QCOMPARE(QApplication::focusWidget(), F.Memo);
}

void TestMemoSortie::copyGivesSelectedLinesInOrder_data() {
    QTest::addColumn<QString>("Geste");
    QTest::addColumn<QString>("Copie");
    QTest::addRow("Ctrl+A") << "tout"
                            << "a\nb\nc\nd";
    QTest::addRow("clic puis Maj+Bas") << "plage"
                                       << "b\nc";
    QTest::addRow("Ctrl+clic de bas en haut") << "epars"
                                              << "a\nc";
    QTest::addRow("clavier seul") << "clavier"
                                  << "a\nb";
}

// What Ctrl+C puts on the clipboard: the chosen lines, top to bottom, one per line.
void TestMemoSortie::copyGivesSelectedLinesInOrder() {
    QFETCH(QString, Geste);
    QFETCH(QString, Copie);
    TFenetre F(Abcd);
    QVERIFY(QTest::qWaitForWindowExposed(&F.Fenetre));
    F.Memo->setFocus();
    auto Centre = [&](int Ligne) { return F.Memo->visualRect(F.Memo->model()->index(Ligne, 0)).center(); };
    if (Geste == "tout") {
        QTest::keyClick(F.Memo, Qt::Key_A, Qt::ControlModifier);
    } else if (Geste == "plage") {
        QTest::mouseClick(F.Memo->viewport(), Qt::LeftButton, {}, Centre(1));
        QTest::keyClick(F.Memo, Qt::Key_Down, Qt::ShiftModifier);
    } else if (Geste == "epars") {
        QTest::mouseClick(F.Memo->viewport(), Qt::LeftButton, {}, Centre(2));
        QTest::mouseClick(F.Memo->viewport(), Qt::LeftButton, Qt::ControlModifier, Centre(0));
    } else {
        QTest::keyClick(F.Memo, Qt::Key_Home);
        QTest::keyClick(F.Memo, Qt::Key_Down, Qt::ShiftModifier);
    }
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(F.Memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Copie);
}

// A screen reader finds the memo by its name and every line as an item of it.
void TestMemoSortie::screenReaderReadsEveryLine() {
    TFenetre F(Abcd + QStringList{QStringLiteral("    ÉTÉ")});
    F.Memo->setAccessibleName(QStringLiteral("Résultat de la recherche"));
    QVERIFY(QTest::qWaitForWindowExposed(&F.Fenetre));
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(F.Memo);
    QVERIFY(Interface);
    QCOMPARE(Interface->text(QAccessible::Name), QStringLiteral("Résultat de la recherche"));
    QCOMPARE(Interface->role(), QAccessible::List);
    QStringList Lues;
    for (int I = 0; I < Interface->childCount(); ++I) {
        QAccessibleInterface* Enfant = Interface->child(I);
        QVERIFY(Enfant);
        if (Enfant->role() == QAccessible::ListItem) Lues << Enfant->text(QAccessible::Name);
    }
    QCOMPARE(Lues, F.Memo->Lines());
}

// A line wider than the memo (a loading message) can be brought into view; short ones
// need no sideways scrolling.
void TestMemoSortie::longLineScrollsSideways() {
    TFenetre F({QStringLiteral("COURT")});
    QVERIFY(QTest::qWaitForWindowExposed(&F.Fenetre));
    QTRY_COMPARE(F.Memo->horizontalScrollBar()->maximum(), 0);
    F.Memo->SetLines(
        {QStringLiteral("COURT"),
         QStringLiteral("Dans le fichier \"Noms_communs.txt\", des caractères non alphabétiques ont été rencontrés.")});
    QTRY_VERIFY(F.Memo->horizontalScrollBar()->maximum() > 0);
    F.Memo->horizontalScrollBar()->setValue(F.Memo->horizontalScrollBar()->maximum());
    const QRect Longue = F.Memo->visualRect(F.Memo->model()->index(1, 0));
    QVERIFY(Longue.right() <= F.Memo->viewport()->width());
}

QTEST_MAIN(TestMemoSortie)
#include "tst_memosortie.moc"
