// SPDX-License-Identifier: MPL-2.0
// A random user for the real window: a seeded sequence of what users do (typing in the search
// fields, searches, page turns, squares chosen, letters typed, black and white squares, sizes,
// proposals placed, undo and redo, the grid's check, statistics and fill, "Autre mot ici", * and
// ., the proposal keys, the definitions window, new/open/save-as, the result lists' menus: notes
// and sort orders), and after every step the grid the user sees, the core's grid state, the black
// panels and the saved file must agree, and the saved grid with its definitions' file read back
// must give the crossword the window holds.
// VERBARIUM_HASARD_ACTIONS and VERBARIUM_HASARD_GRAINE make a longer run (tests/hasard.sh).
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <memory>

#include "app/FenetreDefinitions.h"
#include "app/Form1.h"
#include "tests/app/pagerecherche.h"
#include "casesnoires.h"
#include "entreesmenu.h"
#include "common/aides.h"
#include "common/dossiertest.h"
#include "core/sauvegarde.h"
#include "lcl/controles.h"
#include "lcl/memo.h"
#include "lcl/memosortie.h"
#include "lcl/notebook.h"
#include "lcl/stringgrid.h"

using namespace verbarium;

namespace {

int Variable(const char* Nom, int Defaut) {
    bool Ok = false;
    const int Valeur = qEnvironmentVariableIntValue(Nom, &Ok);
    return Ok ? Valeur : Defaut;
}

QString FichierSauve() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Verbarium/Mots croisés.txt");
}

}  // namespace

class TestUtilisateurHasard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomUserKeepsEverythingInStep();

private:
    void Agit(int Action);
    void Verifie(int Pas);
    void CliqueOnglet(TNotebook* Carnet, int Index);

    std::unique_ptr<TDossierDeTest> m_dossier;
    std::unique_ptr<TForm1> m_form;
    QRandomGenerator m_hasard;
    QTimer m_fermeMessages;
    int m_nbMessages = 0;
    QString m_reponse;          // the file the file dialogs answer
    QStringList m_enregistres;  // the files saved as, to be opened again
};

void TestUtilisateurHasard::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    m_dossier = std::make_unique<TDossierDeTest>();
    QVERIFY(m_dossier->EstPret());
    EcritListes(m_dossier->Chemin(), {"A",    "AS",   "TA",   "AT",   "SA",   "OS",   "ET",   "TE",    "ES",
                                      "SE",   "ETE",  "TES",  "SET",  "OSE",  "ROI",  "RAT",  "CHAT",  "CHAS",
                                      "RATS", "ROIS", "TOIT", "ETAT", "TETE", "OSER", "ROSE", "CHATS", "ROSES"},
                {"PARIS", "ROSA", "TESS"});
    m_form = std::make_unique<TForm1>();
    // A fill on a grid that cannot be filled must not hold the test for long.
    m_form->DelaiRemplissageSecondes = 0.5;
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_form->DemandeFichierOuverture = [this](const QString&) { return m_reponse; };
    m_form->DemandeFichierEnregistrement = [this](const QString&, QString*) { return m_reponse; };
    // Message boxes (the black-square limit, a refused file, the .txt warning) and the note
    // dialog are closed as a user would close them.
    connect(&m_fermeMessages, &QTimer::timeout, this, [this] {
        if (auto* Boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++m_nbMessages;
            Boite->accept();
        } else if (auto* Note = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            Note->setIntValue(static_cast<int>(m_hasard.bounded(101)));
            Note->accept();
        }
    });
    m_fermeMessages.start(20);
}

void TestUtilisateurHasard::cleanupTestCase() {
    m_form.reset();
    m_dossier.reset();
}

void TestUtilisateurHasard::CliqueOnglet(TNotebook* Carnet, int Index) {
    auto* Onglets = Carnet->findChild<QTabBar*>();
    Index %= Onglets->count();
    QTest::mouseClick(Onglets, Qt::LeftButton, {}, Onglets->tabRect(Index).center());
}

void TestUtilisateurHasard::Agit(int Action) {
    TForm1& F = *m_form;
    TVueGrille* Grille = F.StringGridMotsCroises;
    const auto Au = [this](int N) { return static_cast<int>(m_hasard.bounded(N)); };
    // Text typed key by key, accents included.
    const auto Tape = [](QWidget* Cible, const QString& Texte) {
        for (const QChar C : Texte)
            QTest::sendKeyEvent(QTest::Click, Cible, static_cast<Qt::Key>(C.toUpper().unicode()), QString(C),
                                Qt::NoModifier);
    };
    static const QStringList Textes{"ch*",   "?AB??S", "être",        "œuvre", "*",   "**",  "é1",    "",    "tahc?",
                                    "40000", "-3",     "99999999999", "ROSE",  "r*s", "???", "ÀÉÎÔÛ", "a b", "\t"};
    switch (Action) {
        case 0: {  // a search field typed into, then Enter
            TLabeledEdit* Champs[] = {LabeledEdit1(F), LabeledEditStock(F), LabeledEditNbreMaxMotsTrouves(F)};
            TLabeledEdit* Champ = Champs[Au(3)];
            CliqueOnglet(F.Notebook1, 0);
            Champ->setFocus(Qt::TabFocusReason);
            Champ->selectAll();
            for (const QChar C : Textes[Au(static_cast<int>(Textes.size()))])
                QTest::sendKeyEvent(QTest::Click, Champ, static_cast<Qt::Key>(C.toUpper().unicode()), QString(C),
                                    Qt::NoModifier);
            QTest::keyClick(Champ, Qt::Key_Return);
            break;
        }
        case 1: {  // a dictionary chosen
            CliqueOnglet(F.Notebook1, 0);
            ComboBoxDictionnaires(F)->setFocus(Qt::TabFocusReason);
            QTest::keyClick(ComboBoxDictionnaires(F), Au(2) ? Qt::Key_Up : Qt::Key_Down);
            QTest::mouseClick(ButtonChercheMots(F), Qt::LeftButton);
            break;
        }
        case 2:  // a page turned
            CliqueOnglet(Au(2) ? F.Notebook1 : F.Notebook2, Au(8));
            break;
        case 3: {  // a square chosen with the mouse, anywhere in its cell
            CliqueOnglet(F.Notebook1, 1);
            const int Lig = 1 + Au(qMax(1, Grille->RowCount() - 1));
            const int Col = 1 + Au(qMax(1, Grille->ColCount() - 1));
            const QRect Cellule = Grille->visualRect(Grille->model()->index(Lig, Col));
            const QPoint Point = Grille->viewport()->mapTo(m_form.get(), Cellule.topLeft() + QPoint(Au(22), Au(22)));
            QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, Point);
            break;
        }
        case 4: {  // a key in the grid
            CliqueOnglet(F.Notebook1, 1);
            Grille->setFocus(Qt::TabFocusReason);
            static const Qt::Key Touches[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space, Qt::Key_Left,
                                              Qt::Key_Right,     Qt::Key_Up,     Qt::Key_Down};
            const int Choix = Au(12);
            if (Choix < 7) {
                QTest::keyClick(Grille, Touches[Choix]);
            } else {
                static const QString Lettres = QStringLiteral("abcdehorstzéÈçœ7?");
                const QChar L = Lettres[Au(static_cast<int>(Lettres.size()))];
                QTest::sendKeyEvent(QTest::Click, Grille, static_cast<Qt::Key>(L.toUpper().unicode()), QString(L),
                                    Qt::NoModifier);
            }
            break;
        }
        case 5: {  // black, white, or (rarely) everything cleared
            CliqueOnglet(F.Notebook1, 1);
            const int Choix = Au(20);
            QTest::mouseClick(Choix < 11   ? F.ButtonCaseNoire
                              : Choix < 19 ? F.ButtonCaseBlanche
                                           : F.ButtonToutEffacer,
                              Qt::LeftButton);
            break;
        }
        case 6: {  // a size list moved a step
            CliqueOnglet(F.Notebook1, 1);
            TComboBox* Liste = Au(2) ? F.ComboNbLignes : F.ComboNbColonnes;
            Liste->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Liste, Au(2) ? Qt::Key_Up : Qt::Key_Down);
            break;
        }
        case 7:  // proposals
            CliqueOnglet(F.Notebook1, 1);
            QTest::mouseClick(Au(2) ? F.ButtonChercheMotsHorizontal : F.ButtonchecheMotsVertical, Qt::LeftButton);
            break;
        case 8: {  // a line of the proposals chosen
            const int N = F.MemoMotsCroisesSortie->LineCount();
            if (N > 0) emit F.MemoMotsCroisesSortie->OnLineChosen(Au(N));
            break;
        }
        case 9:  // undo or redo
            CliqueOnglet(F.Notebook1, 1);
            QTest::keyClick(Grille, Au(3) ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
            break;
        case 10: {  // the grid's menu: check, statistics, or (rarely) fill and wait for it
            CliqueOnglet(F.Notebook1, 1);
            std::unique_ptr<QMenu> Menu(F.CreeMenuGrille(nullptr));
            const int Choix = Au(8);
            const QString Entree = Choix < 2    ? QStringLiteral("Remplir la grille")
                                   : Choix == 2 ? QStringLiteral("Statistiques de la grille")
                                                : QStringLiteral("Vérifier la grille");
            for (QAction* A : Menu->actions())
                if (A->text() == Entree) A->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(F.DialogueRemplissage() == nullptr, 20000);
            break;
        }
        case 11: {  // "Autre mot ici", * or ., the proposal keys
            CliqueOnglet(F.Notebook1, 1);
            Grille->setFocus(Qt::TabFocusReason);
            const int Choix = Au(6);
            if (Choix == 0) {
                QTest::keyClick(Grille, Qt::Key_R, Qt::ControlModifier);
                QTRY_VERIFY_WITH_TIMEOUT(F.DialogueRemplissage() == nullptr, 20000);
            } else if (Choix <= 2) {
                const QString C = Choix == 1 ? QStringLiteral("*") : QStringLiteral(".");
                QTest::sendKeyEvent(QTest::Click, Grille, Choix == 1 ? Qt::Key_Asterisk : Qt::Key_Period, C,
                                    Qt::NoModifier);
            } else {
                QTest::keyClick(Grille, Choix == 3 ? Qt::Key_H : Qt::Key_V, Qt::AltModifier);
            }
            break;
        }
        case 12: {  // the definitions window: the title, a definition typed, or closed
            CliqueOnglet(F.Notebook1, 1);
            Grille->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Grille, Qt::Key_D, Qt::ControlModifier);
            FenetreDefinitions* Fenetre = F.Definitions;
            if (Fenetre == nullptr) break;
            static const QStringList Mots{"Félin", "Il garde le troupeau", "", "œuvre d'art", "A;B", "\\", "  x  "};
            const QString Texte = Mots[Au(static_cast<int>(Mots.size()))];
            const int Choix = Au(4);
            if (Choix == 0) {
                auto* Titre = Fenetre->findChild<QLineEdit*>(QStringLiteral("EditTitre"));
                Titre->setFocus(Qt::TabFocusReason);
                Titre->selectAll();
                Tape(Titre, Texte);
                QTest::keyClick(Titre, Qt::Key_Return);
            } else if (Choix <= 2) {
                auto* Table = Fenetre->findChild<QTableWidget*>(QStringLiteral("TableDefinitions"));
                if (Table->rowCount() == 0) break;
                Table->setFocus(Qt::TabFocusReason);
                Table->setCurrentCell(Au(Table->rowCount()), Table->columnCount() - 1);
                QTest::keyClick(Table, Qt::Key_F2);
                if (QWidget* Editeur = QApplication::focusWidget(); Editeur != nullptr && Editeur != Table) {
                    Tape(Editeur, Texte);
                    QTest::keyClick(Editeur, Qt::Key_Return);
                }
            } else {
                Fenetre->close();
            }
            break;
        }
        case 13: {  // new grid, save as into the test folder, or one saved so opened again
            const int Choix = Au(8);
            if (Choix == 0) {
                F.ActionNouvelleGrille->trigger();
            } else if (Choix <= 4 || m_enregistres.isEmpty()) {
                m_reponse = m_dossier->Chemin() + QStringLiteral("/copie%1.%2")
                                                      .arg(Au(3))
                                                      .arg(Au(3) ? QStringLiteral("ipuz") : QStringLiteral("txt"));
                F.ActionEnregistrerSous->trigger();
                if (QFile::exists(m_reponse) && !m_enregistres.contains(m_reponse)) m_enregistres << m_reponse;
            } else {
                m_reponse = m_enregistres[Au(static_cast<int>(m_enregistres.size()))];
                F.ActionOuvrir->trigger();
            }
            m_reponse.clear();
            break;
        }
        case 14: {  // a result list's menu: a note, a word banned, a sort order, the points
            TMemoSortie* Memo = Au(2) ? F.MemoResultat : F.MemoMotsCroisesSortie;
            const int N = Memo->LineCount();
            std::unique_ptr<QMenu> Menu(Memo->CreeMenu(N > 0 ? Au(N) : -1, nullptr));
            const QList<QAction*> Entrees = EntreesChoisissables(*Menu);
            if (!Entrees.isEmpty()) Entrees[Au(static_cast<int>(Entrees.size()))]->trigger();
            break;
        }
        default:
            break;
    }
}

void TestUtilisateurHasard::Verifie(int Pas) {
    TForm1& F = *m_form;
    TVueGrille* Grille = F.StringGridMotsCroises;
    const QString Ou = QStringLiteral("pas %1").arg(Pas);
    const TGrille& G = F.Document().Grille();
    // The grid shows the document's area and letters; a black square shows no text.
    QCOMPARE(Grille->RowCount(), G.Lignes() + 1);
    QCOMPARE(Grille->ColCount(), G.Colonnes() + 1);
    for (int Lig = 1; Lig <= G.Lignes(); ++Lig)
        for (int Col = 1; Col <= G.Colonnes(); ++Col) {
            const char L = G.Lettre(Lig, Col);
            QVERIFY2(Grille->Cells(Col, Lig) == (L != 0 ? QString(QLatin1Char(L)) : QString()), qPrintable(Ou));
        }
    // The size lists name the area.
    QCOMPARE(F.ComboNbLignes->currentText().toInt(), G.Lignes());
    QCOMPARE(F.ComboNbColonnes->currentText().toInt(), G.Colonnes());
    // Painted black: exactly the black squares, in reading order.
    QList<QPair<int, int>> Noires;
    for (int Lig = 1; Lig <= G.Lignes(); ++Lig)
        for (int Col = 1; Col <= G.Colonnes(); ++Col)
            if (G.Noire(Lig, Col)) Noires << qMakePair(Lig, Col);
    QVERIFY2(CasesPeintesNoires(Grille, Cote - Shift) == Noires, qPrintable(Ou));
    // Saved now, the file holds the grid as the document holds it.
    F.SauveMotsCroises();
    QStringList Rangees;
    for (const std::string& R : G.Rangees()) Rangees << QString::fromStdString(R);
    QCOMPARE(QString::fromLatin1(LitFichier(FichierSauve())).split(QStringLiteral("\r\n")), Rangees);
    // The grid's file and its definitions' file, read back as the next start reads them, give
    // the crossword shown.
    const TDocumentMotsCroises Lu = TFichierMotsCroises(FichierSauve().toStdString()).ChargeDocument();
    QVERIFY2(Lu.Grille.Rangees() == G.Rangees(), qPrintable(Ou));  // black squares outside the area are not saved
    QVERIFY2(Lu.Definitions == F.Document().Definitions(), qPrintable(Ou));
}

void TestUtilisateurHasard::randomUserKeepsEverythingInStep() {
    const int NbActions = Variable("VERBARIUM_HASARD_ACTIONS", 500);
    const int Graine = Variable("VERBARIUM_HASARD_GRAINE", 20261215);
    m_hasard.seed(static_cast<quint32>(Graine));
    // How often each action comes up: typing in the grid and choosing squares most of all.
    static const int Poids[] = {6, 2, 3, 14, 30, 10, 4, 5, 4, 8, 1, 4, 3, 1, 2};
    int Total = 0;
    for (const int P : Poids) Total += P;
    QList<int> Comptes(static_cast<qsizetype>(std::size(Poids)), 0);
    for (int Pas = 1; Pas <= NbActions; ++Pas) {
        int Tirage = static_cast<int>(m_hasard.bounded(Total));
        int Action = 0;
        while (Tirage >= Poids[Action]) Tirage -= Poids[Action++];
        ++Comptes[Action];
        Agit(Action);
        if (QTest::currentTestFailed()) QFAIL(qPrintable(QStringLiteral("action %1 au pas %2").arg(Action).arg(Pas)));
        Verifie(Pas);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("après l'action %1 au pas %2").arg(Action).arg(Pas)));
    }
    qInfo("%d actions (graine %d), par sorte : %s ; %d message(s) fermé(s), %d pas d'annulation", NbActions, Graine,
          qPrintable([&] {
              QStringList L;
              for (const int C : Comptes) L << QString::number(C);
              return L.join(QLatin1Char(' '));
          }()),
          m_nbMessages, static_cast<int>(m_form->PileAnnulation->count()));
}

QTEST_MAIN(TestUtilisateurHasard)
#include "tst_utilisateur_hasard.moc"
