// SPDX-License-Identifier: MPL-2.0
// Regions of the grid in the real window headless: a selection made by Shift+arrows or by a drag;
// "Remplir la sélection" refills only the slots through it, keeping every other letter, another
// result each time; "Vider la sélection"; "Autre remplissage"; a fill that fails names the slots
// that block it and marks them; the proposals sorted and noted from their menu, and for a full
// slot the words that could replace it.
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTabBar>
#include <QUndoStack>
#include <QtTest>

#include <memory>

#include "app/Form1.h"
#include "fenetretest.h"
#include "common/aides.h"
#include "lcl/controles.h"
#include "common/dossiertest.h"
#include "common/grilles.h"
#include "lcl/memo.h"
#include "lcl/memosortie.h"
#include "lcl/notebook.h"
#include "lcl/stringgrid.h"

using namespace verbarium;

namespace {

QStringList Rangees(const TForm1& Form) { return RangeesDe(Form.Document().Grille()); }

void ChoisitMenu(TForm1& Form, const QString& Texte) {
    std::unique_ptr<QMenu> Menu(Form.CreeMenuGrille(&Form));
    QList<QAction*> Entrees = Menu->actions();
    if (auto* Selection = Menu->findChild<QMenu*>(QStringLiteral("MenuSelection"))) Entrees += Selection->actions();
    for (QAction* A : Entrees)
        if (A->text() == Texte) {
            A->trigger();
            return;
        }
    QFAIL(qPrintable("pas d'entrée " + Texte));
}

// Three-letter words over S E T: each makes the top row of "---" / "SET" with AS, ES, OS, US
// above S, LE, ME, NE, SE, TE above E, AT, ET, UT above T.
const QByteArrayList Mots{"SET", "ANE", "OSE", "ETE", "AME", "AMA", "USA", "ULE", "AS", "ES",
                          "OS",  "US",  "LE",  "ME",  "NE",  "SE",  "TE",  "AT",  "ET", "UT"};

}  // namespace

class TestRegionFenetre : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareFenetresDeTest(); }

    void init() {
        m_dossier = std::make_unique<TDossierDeTest>();
        QVERIFY(m_dossier->EstPret());
        EcritFichier(QStringLiteral("Noms_communs.txt"), ListeCommuns(Mots));
    }

    void cleanup() {
        m_form.reset();
        m_dossier.reset();
    }

    // The top row selected by Shift+arrows or a drag, then refilled three times: the bottom row
    // stays, each result is a fill of the whole grid and differs from every one before (the
    // grid leaves seven top rows).
    void selectionRefilledKeepsTheRest_data() {
        QTest::addColumn<bool>("glisse");
        QTest::addRow("Maj+flèches") << false;
        QTest::addRow("glisser") << true;
    }
    void selectionRefilledKeepsTheRest() {
        QFETCH(bool, glisse);
        Demarre("ANE\r\nSET");
        SelectionneHaut(glisse);
        QCOMPARE(m_form->RegionSelectionnee(), (std::vector<char>{1, 1, 1, 0, 0, 0}));
        QStringList Avant = Rangees(*m_form);
        QStringList Vus{Avant.at(0)};
        const int Pas = m_form->PileAnnulation->count();
        for (int Fois = 1; Fois <= 3; ++Fois) {
            ChoisitMenu(*m_form, QStringLiteral("Remplir la sélection"));
            QTRY_VERIFY_WITH_TIMEOUT(m_form->DialogueRemplissage() == nullptr, 10000);
            const QStringList Apres = Rangees(*m_form);
            QCOMPARE(Apres.at(1), QString("SET"));
            QVERIFY2(!Vus.contains(Apres.at(0)), qPrintable(Vus.join('|') + " puis " + Apres.at(0)));
            Vus << Apres.at(0);
            QVERIFY2(Mots.contains(Apres.at(0).toLatin1()), qPrintable(Apres.at(0)));
            for (int Col = 0; Col < 3; ++Col)
                QVERIFY(Mots.contains(QByteArray(1, Apres.at(0).at(Col).toLatin1()).append("SET"[Col])));
            QCOMPARE(m_form->PileAnnulation->undoText(), QString("Remplir la sélection"));
            Avant = Apres;
        }
        QCOMPARE(m_form->PileAnnulation->count(), Pas + 3);
    }

    // "Vider la sélection": its letters only, as one step.
    void emptySelectionKeepsTheRest() {
        Demarre("ANE\r\nSET");
        SelectionneHaut(false);
        ChoisitMenu(*m_form, QStringLiteral("Vider la sélection"));
        QCOMPARE(Rangees(*m_form), (QStringList{"---", "SET"}));
        m_form->PileAnnulation->undo();
        QCOMPARE(Rangees(*m_form), (QStringList{"ANE", "SET"}));
    }

    // "Autre remplissage": from the grid the last fill was given, another fill.
    void otherFillStartsFromTheSameGrid() {
        Demarre("---\r\nSET");
        ChoisitMenu(*m_form, QStringLiteral("Remplir la grille"));
        QTRY_VERIFY_WITH_TIMEOUT(m_form->DialogueRemplissage() == nullptr, 10000);
        const QStringList Premier = Rangees(*m_form);
        QCOMPARE(Premier.at(1), QString("SET"));
        QVERIFY(!Premier.at(0).contains('-'));
        ChoisitMenu(*m_form, QStringLiteral("Autre remplissage"));
        QTRY_VERIFY_WITH_TIMEOUT(m_form->DialogueRemplissage() == nullptr, 10000);
        const QStringList Second = Rangees(*m_form);
        QVERIFY2(Second.at(0) != Premier.at(0) && !Second.at(0).contains('-'), qPrintable(Second.join('|')));
        // One step back is the grid the first fill was given... not the first fill.
        m_form->PileAnnulation->undo();
        QCOMPARE(Rangees(*m_form), Premier);
    }

    // "Autre remplissage" twice after a fill: three fills of the same grid, the third neither
    // of the first two.
    void thirdOtherFillIsNotTheFirst() {
        Demarre("---\r\nSET");
        ChoisitMenu(*m_form, QStringLiteral("Remplir la grille"));
        QTRY_VERIFY_WITH_TIMEOUT(m_form->DialogueRemplissage() == nullptr, 10000);
        QStringList Vus{Rangees(*m_form).at(0)};
        for (int Fois = 1; Fois <= 2; ++Fois) {
            ChoisitMenu(*m_form, QStringLiteral("Autre remplissage"));
            QTRY_VERIFY_WITH_TIMEOUT(m_form->DialogueRemplissage() == nullptr, 10000);
            const QStringList Apres = Rangees(*m_form);
            QCOMPARE(Apres.at(1), QString("SET"));
            QVERIFY2(!Apres.at(0).contains('-') && !Vus.contains(Apres.at(0)),
                     qPrintable(Vus.join('|') + " puis " + Apres.at(0)));
            Vus << Apres.at(0);
        }
    }

    // The maker's letters that block the fill are named first, and their slots marked.
    void failedFillNamesAndMarksWhatBlocks() {
        EcritFichier(QStringLiteral("Noms_communs.txt"), ListeCommuns({"AS", "OS"}));
        Demarre("A-\r\n**\r\nA-");
        const auto Fond = [this](int Lig, int Col) {
            return m_form->StringGridMotsCroises->model()->index(Lig, Col).data(Qt::BackgroundRole);
        };
        // The current square on a black one: no slot shaded as the current one.
        m_form->StringGridMotsCroises->SelectCell(1, 2);
        const QVariant Ordinaire = Fond(1, 2);
        ChoisitMenu(*m_form, QStringLiteral("Remplir la grille"));
        QTRY_VERIFY_WITH_TIMEOUT(m_form->DialogueRemplissage() == nullptr, 10000);
        const QStringList Lignes = m_form->MemoMotsCroisesSortie->Lines();
        QCOMPARE(Lignes.value(0), QString("Ligne 1, colonnes 1 à 2 : les lettres A- empêchent le remplissage"));
        QCOMPARE(Lignes.value(1), QString("Ligne 3, colonnes 1 à 2 : les lettres A- empêchent le remplissage"));
        for (const int Lig : {1, 3})
            for (const int Col : {1, 2}) QVERIFY2(Fond(Lig, Col) != Ordinaire, qPrintable(QString::number(Lig)));
        QCOMPARE(Rangees(*m_form), (QStringList{"A-", "**", "A-"}));
    }

    // The proposals' menu orders them and shows their notes; the choice holds after a restart.
    void proposalsSortedAndNoted_data() {
        QTest::addColumn<QString>("ordre");
        QTest::addColumn<bool>("notes");
        QTest::addColumn<QStringList>("lignes");
        // Equal notes keep the lists' order.
        QTest::addRow("note") << "note" << false << QStringList{"OSE", "ETE", "AME", "AMA", "USA", "ULE", "ANE"};
        QTest::addRow("note, avec les notes")
            << "note" << true
            << QStringList{"OSE (90)", "ETE (50)", "AME (50)", "AMA (50)", "USA (50)", "ULE (50)", "ANE (10)"};
        QTest::addRow("alphabet") << "ordre alphabétique" << false
                                  << QStringList{"AMA", "AME", "ANE", "ETE", "OSE", "ULE", "USA"};
        // Equal points keep the lists' order.
        QTest::addRow("points") << "points" << false << QStringList{"AME", "AMA", "ANE", "OSE", "ETE", "USA", "ULE"};
    }
    void proposalsSortedAndNoted() {
        QFETCH(QString, ordre);
        QFETCH(bool, notes);
        QFETCH(QStringList, lignes);
        Demarre("---\r\nSET");
        m_form->FixeNoteMot("OSE", 90);
        m_form->FixeNoteMot("ANE", 10);
        m_form->StringGridMotsCroises->SelectCell(1, 1);
        QTest::mouseClick(m_form->ButtonChercheMotsHorizontal, Qt::LeftButton);
        {
            std::unique_ptr<QMenu> Menu(m_form->MemoMotsCroisesSortie->CreeMenu(0, m_form.get()));
            auto* Tri = Menu->findChild<QMenu*>("MenuTrierPropositions");
            QVERIFY(Tri);
            for (QAction* A : Tri->actions())
                if (A->text() == ordre) A->trigger();
            if (notes) Menu->findChild<QAction*>("ActionAfficherNotes")->trigger();
        }
        QCOMPARE(m_form->MemoMotsCroisesSortie->Lines().mid(0, lignes.size()), lignes);
        // A proposal chosen is still placed, notes shown or not.
        emit m_form->MemoMotsCroisesSortie->OnLineChosen(0);
        QCOMPARE(Rangees(*m_form).at(0), lignes.first().left(3));
        m_form.reset();
        Demarre("---\r\nSET");
        m_form->StringGridMotsCroises->SelectCell(1, 1);
        QTest::mouseClick(m_form->ButtonChercheMotsHorizontal, Qt::LeftButton);
        QCOMPARE(m_form->MemoMotsCroisesSortie->Lines().mid(0, lignes.size()), lignes);
    }

    // A full slot's proposals are the words that could take its place under its crossings; the
    // one chosen replaces its word.
    void fullSlotProposesItsReplacements() {
        Demarre("ANE\r\nSET");
        m_form->StringGridMotsCroises->SelectCell(1, 1);
        QTest::mouseClick(m_form->ButtonChercheMotsHorizontal, Qt::LeftButton);
        const QStringList Lignes = m_form->MemoMotsCroisesSortie->Lines();
        QCOMPARE(Lignes.mid(0, 6), (QStringList{"OSE", "ETE", "AME", "AMA", "USA", "ULE"}));
        QVERIFY(!Lignes.contains("ANE"));
        emit m_form->MemoMotsCroisesSortie->OnLineChosen(0);
        QCOMPARE(Rangees(*m_form), (QStringList{"OSE", "SET"}));
        QCOMPARE(m_form->PileAnnulation->undoText(), QString("Mot placé"));
    }

private:
    void Demarre(const QByteArray& Grille) {
        EcritFichier(
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Verbarium/Mots croisés.txt",
            Grille);
        m_form = std::make_unique<TForm1>();
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        auto* Onglets = m_form->Notebook1->findChild<QTabBar*>();
        for (int Index = 0; Index < Onglets->count(); ++Index)
            if (Onglets->tabText(Index) == QStringLiteral("Mots croisés"))
                QTest::mouseClick(Onglets, Qt::LeftButton, {}, Onglets->tabRect(Index).center());
    }

    QPoint Centre(int Lig, int Col) const {
        TVueGrille* G = m_form->StringGridMotsCroises;
        return G->visualRect(G->model()->index(Lig, Col)).center();
    }

    // Squares (1, 1) to (1, 3), as the user selects them.
    void SelectionneHaut(bool Glisse) {
        TVueGrille* G = m_form->StringGridMotsCroises;
        QWidget* Vue = G->viewport();
        QTest::mouseClick(Vue, Qt::LeftButton, {}, Centre(1, 1));
        if (!Glisse) {
            QTest::keyClick(G, Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClick(G, Qt::Key_Right, Qt::ShiftModifier);
            return;
        }
        QTest::mousePress(Vue, Qt::LeftButton, {}, Centre(1, 1));
        for (const int Col : {2, 3}) {
            QMouseEvent Glisser(QEvent::MouseMove, Centre(1, Col), Vue->mapToGlobal(Centre(1, Col)), Qt::NoButton,
                                Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(Vue, &Glisser);
        }
        QTest::mouseRelease(Vue, Qt::LeftButton, {}, Centre(1, 3));
    }

    std::unique_ptr<TDossierDeTest> m_dossier;
    std::unique_ptr<TForm1> m_form;
};

QTEST_MAIN(TestRegionFenetre)
#include "tst_region_fenetre.moc"
