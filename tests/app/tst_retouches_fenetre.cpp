// SPDX-License-Identifier: MPL-2.0
// Black squares as constructors place them, in the real window headless: the symmetry chosen in
// the grid menu mirrors each "Case noire" and "Case blanche" as one undo step; the cap is a
// quarter of the squares (at least 65), said in a message box; "Modèles…" replaces the grid by a
// shipped layout and its symmetry; "Effacer les lettres" keeps the black squares.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <memory>

#include "app/Form1.h"
#include "common/aides.h"
#include "common/dossiertest.h"
#include "common/grilles.h"
#include "lcl/controles.h"
#include "lcl/notebook.h"
#include "lcl/stringgrid.h"

using namespace verbarium;

namespace {

QStringList Rangees(const TForm1& Form) { return RangeesDe(Form.Document().Grille()); }

// The entry Texte of the grid menu or of one of its submenus, chosen.
void ChoisitMenu(TForm1& Form, const QString& Texte) {
    std::unique_ptr<QMenu> Menu(Form.CreeMenuGrille(&Form));
    QList<QAction*> Entrees = Menu->actions();
    for (QMenu* Sous : Menu->findChildren<QMenu*>()) Entrees += Sous->actions();
    for (QAction* A : Entrees)
        if (A->text() == Texte && A->menu() == nullptr) {
            A->trigger();
            return;
        }
    QFAIL(qPrintable("pas d'entrée " + Texte));
}

// The text of the message box Action opens, closed at once ("" when none opened).
QString TexteBoite(QObject* Contexte, const std::function<void()>& Action) {
    QString Texte;
    QTimer::singleShot(0, Contexte, [&Texte] {
        if (auto* Boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            Texte = Boite->text();
            Boite->accept();
        }
    });
    Action();
    return Texte;
}

const QByteArray Modeles =
    "# deux modèles\n"
    "Modèle : petit central\nSymétrie : centrale\n*--\n---\n--*\n\n"
    "Modèle : petit double\nSymétrie : double\n*-*\n---\n*-*\n";

}  // namespace

class TestRetouchesFenetre : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init() {
        m_dossier = std::make_unique<TDossierDeTest>();
        QVERIFY(m_dossier->EstPret());
        m_donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Verbarium/";
        EcritFichier(m_donnees + "Mots croisés.txt", "-----\r\n--A--\r\n-----\r\n-----\r\n-----");
        // The templates beside the program, the test's working folder here.
        EcritFichier(m_dossier->Chemin() + "/modeles/Modeles.txt", Modeles);
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_form->Notebook1->SetActivePage(QStringLiteral("Mots croisés"));
    }

    void cleanup() {
        m_form.reset();
        m_dossier.reset();
    }

    // Each change of a square is mirrored as the chosen symmetry says, and one undo takes it all
    // back; "Case blanche" on an image whitens the square and its images.
    void symmetryMirrorsEachChangeAsOneStep_data() {
        QTest::addColumn<QString>("symetrie");
        QTest::addColumn<int>("lig");
        QTest::addColumn<int>("col");
        QTest::addColumn<QStringList>("apres");
        QTest::addRow("aucune") << "Sans symétrie" << 1 << 2
                                << QStringList{"-*---", "--A--", "-----", "-----", "-----"};
        QTest::addRow("centrale") << "Symétrie centrale" << 1 << 2
                                  << QStringList{"-*---", "--A--", "-----", "-----", "---*-"};
        QTest::addRow("horizontale") << "Symétrie horizontale" << 1 << 2
                                     << QStringList{"-*---", "--A--", "-----", "-----", "-*---"};
        QTest::addRow("verticale") << "Symétrie verticale" << 1 << 2
                                   << QStringList{"-*-*-", "--A--", "-----", "-----", "-----"};
        QTest::addRow("double") << "Symétrie double" << 1 << 2
                                << QStringList{"-*-*-", "--A--", "-----", "-----", "-*-*-"};
        // The image lands on the maker's letter: it goes with the square.
        QTest::addRow("centrale sur une lettre")
            << "Symétrie centrale" << 4 << 3 << QStringList{"-----", "--*--", "-----", "--*--", "-----"};
    }
    void symmetryMirrorsEachChangeAsOneStep() {
        QFETCH(QString, symetrie);
        QFETCH(int, lig);
        QFETCH(int, col);
        QFETCH(QStringList, apres);
        const QStringList Avant = Rangees(*m_form);
        ChoisitMenu(*m_form, symetrie);
        m_form->Document().SelectionneCase(lig, col);
        QTest::mouseClick(m_form->ButtonCaseNoire, Qt::LeftButton);
        QCOMPARE(Rangees(*m_form), apres);
        m_form->PileAnnulation->undo();
        QCOMPARE(Rangees(*m_form), Avant);
        m_form->PileAnnulation->redo();
        // Whitening the last image whitens them all again.
        const TGrille& G = m_form->Document().Grille();
        const int L = G.Lignes() + 1 - lig;
        const int C = G.Colonnes() + 1 - col;
        const bool ImageNoire = G.Noire(L, C);
        m_form->Document().SelectionneCase(ImageNoire ? L : lig, ImageNoire ? C : col);
        QTest::mouseClick(m_form->ButtonCaseBlanche, Qt::LeftButton);
        QStringList Blanchies = Avant;
        if (symetrie == "Symétrie centrale" && lig == 4) Blanchies[1] = "-----";  // the letter went with the square
        QCOMPARE(Rangees(*m_form), Blanchies);
    }

    // The cap: a quarter of the squares, never under 65; the box names it and nothing changes.
    void capIsAQuarterOfTheSquares_data() {
        QTest::addColumn<int>("cote");
        QTest::addColumn<int>("max");
        QTest::addRow("10 x 10: 65") << 10 << 65;
        QTest::addRow("25 x 25: 156") << 25 << 156;
    }
    void capIsAQuarterOfTheSquares() {
        QFETCH(int, cote);
        QFETCH(int, max);
        TGrille G(cote, cote);
        int Noires = 0;
        for (int I = 1; I <= cote && Noires < max; ++I)
            for (int J = 1; J <= cote && Noires < max; ++J, ++Noires) G.FixeNoire(I, J, true);
        m_form->Document().Remplace({G, {}}, "Essai");
        m_form->Document().SelectionneCase(cote, cote);
        const QStringList Avant = Rangees(*m_form);
        const QString Texte = TexteBoite(this, [this] { QTest::mouseClick(m_form->ButtonCaseNoire, Qt::LeftButton); });
        QCOMPARE(Texte, QStringLiteral("le nombre maximal de cases noires %1 est dépassé.").arg(max));
        QCOMPARE(Rangees(*m_form), Avant);
        // One fewer: the square turns black.
        m_form->Document().SelectionneCase(1, 1);
        QTest::mouseClick(m_form->ButtonCaseBlanche, Qt::LeftButton);
        m_form->Document().SelectionneCase(cote, cote);
        QCOMPARE(TexteBoite(this, [this] { QTest::mouseClick(m_form->ButtonCaseNoire, Qt::LeftButton); }), QString());
        QVERIFY(m_form->Document().Grille().Noire(cote, cote));
    }

    // A template replaces the grid as one step, brings its symmetry, and the old grid is kept.
    void templateReplacesGridWithItsSymmetry() {
        ChoisitMenu(*m_form, QStringLiteral("Modèles…"));
        QDialog* Dialogue = m_form->DialogueModeles;
        QVERIFY(Dialogue);
        auto* Liste = Dialogue->findChild<QListWidget*>("ListeModeles");
        QCOMPARE(Liste->count(), 2);
        QCOMPARE(Liste->item(1)->text(), QString("petit double"));
        Liste->setCurrentRow(1);
        QTest::mouseClick(Dialogue->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(Rangees(*m_form), (QStringList{"*-*", "---", "*-*"}));
        QVERIFY(m_form->SymetrieCasesNoires == TSymetrie::Double);
        QCOMPARE(m_form->PileAnnulation->undoText(), QString("Modèle"));
        QCOMPARE(m_form->Fichiers().Precedentes().size(), 1);
        m_form->PileAnnulation->undo();
        QCOMPARE(Rangees(*m_form).at(1), QString("--A--"));
    }

    // "Effacer les lettres" keeps the black squares; "Tout effacer" does not.
    void eraseLettersKeepsBlackSquares() {
        m_form->Document().SelectionneCase(1, 1);
        QTest::mouseClick(m_form->ButtonCaseNoire, Qt::LeftButton);
        ChoisitMenu(*m_form, QStringLiteral("Effacer les lettres"));
        QCOMPARE(Rangees(*m_form), (QStringList{"*----", "-----", "-----", "-----", "-----"}));
        QCOMPARE(m_form->PileAnnulation->undoText(), QString("Effacer les lettres"));
        QTest::mouseClick(m_form->ButtonToutEffacer, Qt::LeftButton);
        QCOMPARE(Rangees(*m_form), (QStringList{"-----", "-----", "-----", "-----", "-----"}));
    }

private:
    std::unique_ptr<TDossierDeTest> m_dossier;
    QString m_donnees;
    std::unique_ptr<TForm1> m_form;
};

QTEST_MAIN(TestRetouchesFenetre)
#include "tst_retouches_fenetre.moc"
