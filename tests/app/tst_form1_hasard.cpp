// SPDX-License-Identifier: MPL-2.0
// A random user for the window: a seeded sequence of searches, list choices, page switches,
// squares selected and typed into, black and white squares, size changes, proposals, undo and
// redo, the result lists' menus (notes, sort orders), the grid's check and fill, "Autre mot ici",
// the definitions window, new grid, save as and open, with the grid on screen, the document's
// grid, the black squares painted, the saved file and its definitions' file checked against each other
// after every step. VERBARIUM_HASARD_ACTIONS and VERBARIUM_HASARD_GRAINE make the long runs
// (tests/app/hasard.sh).
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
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
#include "lcl/memosortie.h"
#include "lcl/notebook.h"
#include "lcl/stringgrid.h"

using namespace verbarium;

namespace {

int Reglage(const char* Nom, int Defaut) {
    bool Ok = false;
    const int V = qEnvironmentVariableIntValue(Nom, &Ok);
    return Ok ? V : Defaut;
}

QString FichierSauve() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Verbarium/Mots croisés.txt");
}

// The document's grid as the file holds it: rows of "*" black, "-" empty, else the letter.
QByteArray EtatDocument(const TForm1& Form) {
    QByteArrayList Lignes;
    for (const std::string& Rangee : Form.Document().Grille().Rangees()) Lignes << QByteArray::fromStdString(Rangee);
    return Lignes.join("\r\n");
}

}  // namespace

class TestForm1Hasard : public QObject {
    Q_OBJECT

    std::unique_ptr<TDossierDeTest> m_dossier;
    std::unique_ptr<TForm1> m_form;
    QRandomGenerator m_hasard;
    QString m_journal;  // the last actions, shown when a check fails
    QTimer m_fermeMessages;
    QString m_reponse;            // the file the file dialogs answer
    QStringList m_enregistres;    // the files saved as, to be opened again
    int m_plusDeDefinitions = 0;  // the most definitions and title read back after a step

    TVueGrille* Grille() const { return m_form->StringGridMotsCroises; }
    bool SurPageCroises() const { return m_form->Notebook1->currentWidget() == m_form->PageMotsCroises; }
    int Tirage(int N) { return static_cast<int>(m_hasard.bounded(static_cast<quint32>(N))); }

    void Note(const QString& Action) {
        m_journal += Action + QLatin1Char('\n');
        if (m_journal.size() > 2000) m_journal = m_journal.right(1500);
    }

    void Ouvre() {
        m_form = std::make_unique<TForm1>();
        // A fill of a grid the small list cannot fill must not hold the run for long.
        m_form->DelaiRemplissageSecondes = 0.3;
        m_form->DemandeFichierOuverture = [this](const QString&) { return m_reponse; };
        m_form->DemandeFichierEnregistrement = [this](const QString&, QString*) { return m_reponse; };
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    void ChangePage(const QString& Titre) {
        auto* Onglets = m_form->Notebook1->findChild<QTabBar*>();
        for (int Index = 0; Index < Onglets->count(); ++Index)
            if (Onglets->tabText(Index) == Titre)
                QTest::mouseClick(Onglets, Qt::LeftButton, {}, Onglets->tabRect(Index).center());
    }

    void CliqueCase(int Lig, int Col) {
        const QRect Cellule = Grille()->visualRect(Grille()->model()->index(Lig, Col));
        QTest::mouseClick(Grille()->viewport(), Qt::LeftButton, {}, Cellule.topLeft() + QPoint(11, 11));
    }

    static void Choisit(TComboBox* Liste, int Index) {
        Liste->setFocus(Qt::TabFocusReason);
        while (Liste->ItemIndex() != Index)
            QTest::keyClick(Liste, Liste->ItemIndex() < Index ? Qt::Key_Down : Qt::Key_Up);
    }

    QString TexteHasard(int Max) {
        static const QString Alphabet = QStringLiteral("ABCEIRSTZaez*?é -1");
        QString T;
        for (int K = Tirage(Max + 1); K > 0; --K) T += Alphabet[Tirage(static_cast<int>(Alphabet.size()))];
        return T;
    }

    // One action of the user, drawn at random.
    void Agit() {
        switch (Tirage(15)) {
            case 0: {
                TLabeledEdit* Champs[] = {LabeledEdit1(*m_form), LabeledEditStock(*m_form),
                                          LabeledEditNbreMaxMotsTrouves(*m_form)};
                TLabeledEdit* Champ = Champs[Tirage(3)];
                if (!Champ->isVisible()) {
                    Note(QStringLiteral("page Recherche"));
                    ChangePage(m_form->Notebook1->tabText(0));
                    break;
                }
                const QString T =
                    Champ == LabeledEditNbreMaxMotsTrouves(*m_form) ? QString::number(Tirage(50)) : TexteHasard(8);
                Note(QStringLiteral("champ %1 <- \"%2\" Entrée").arg(Champ->objectName(), T));
                Champ->setFocus(Qt::TabFocusReason);
                Champ->selectAll();
                for (const QChar C : T)
                    QTest::sendKeyEvent(QTest::Click, Champ, static_cast<Qt::Key>(C.toUpper().unicode()), QString(C),
                                        Qt::NoModifier);
                QTest::keyClick(Champ, Qt::Key_Return);
                break;
            }
            case 1:
                if (ComboBoxDictionnaires(*m_form)->isVisible()) {
                    const int I = Tirage(ComboBoxDictionnaires(*m_form)->count());
                    Note(QStringLiteral("liste %1").arg(I));
                    Choisit(ComboBoxDictionnaires(*m_form), I);
                }
                break;
            case 2: {
                const int Page = Tirage(m_form->Notebook1->count());
                Note(QStringLiteral("page %1").arg(Page));
                ChangePage(m_form->Notebook1->tabText(Page));
                break;
            }
            case 12:
                AgitMenuListe();
                break;
            case 13:
                AgitDefinitions();
                break;
            case 14:
                AgitFichier();
                break;
            default:
                if (!SurPageCroises()) {
                    Note(QStringLiteral("page Mots croisés"));
                    ChangePage(m_form->Notebook1->tabText(m_form->Notebook1->indexOf(m_form->PageMotsCroises)));
                    break;
                }
                AgitGrille();
        }
    }

    // A result list's menu: a note given, a word banned, a sort order, the points.
    void AgitMenuListe() {
        TMemoSortie* Memo = Tirage(2) ? m_form->MemoResultat : m_form->MemoMotsCroisesSortie;
        const int N = Memo->LineCount();
        std::unique_ptr<QMenu> Menu(Memo->CreeMenu(N > 0 ? Tirage(N) : -1, nullptr));
        const QList<QAction*> Entrees = EntreesChoisissables(*Menu);
        if (Entrees.isEmpty()) return;
        QAction* Entree = Entrees[Tirage(static_cast<int>(Entrees.size()))];
        Note(QStringLiteral("menu de %1 : %2").arg(Memo->objectName(), Entree->text()));
        Entree->trigger();
    }

    // The definitions window opened (Ctrl+D): the title or a definition typed, or closed.
    void AgitDefinitions() {
        Grille()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Grille(), Qt::Key_D, Qt::ControlModifier);
        FenetreDefinitions* Fenetre = m_form->Definitions;
        if (Fenetre == nullptr) return;
        static const QStringList Textes{"Félin", "Il garde le troupeau", "", "œuvre d'art", "A;B", "  x  "};
        const QString Texte = Textes[Tirage(static_cast<int>(Textes.size()))];
        const auto Tape = [](QWidget* Cible, const QString& T) {
            for (const QChar C : T)
                QTest::sendKeyEvent(QTest::Click, Cible, static_cast<Qt::Key>(C.toUpper().unicode()), QString(C),
                                    Qt::NoModifier);
        };
        switch (Tirage(4)) {
            case 0: {
                Note(QStringLiteral("titre \"%1\"").arg(Texte));
                auto* Titre = Fenetre->findChild<QLineEdit*>(QStringLiteral("EditTitre"));
                Titre->setFocus(Qt::TabFocusReason);
                Titre->selectAll();
                Tape(Titre, Texte);
                QTest::keyClick(Titre, Qt::Key_Return);
                break;
            }
            case 1:
            case 2: {
                auto* Table = Fenetre->findChild<QTableWidget*>(QStringLiteral("TableDefinitions"));
                if (Table->rowCount() == 0) break;
                const int Ligne = Tirage(Table->rowCount());
                Note(QStringLiteral("définition %1 \"%2\"").arg(Ligne).arg(Texte));
                Table->setFocus(Qt::TabFocusReason);
                Table->setCurrentCell(Ligne, Table->columnCount() - 1);
                QTest::keyClick(Table, Qt::Key_F2);
                if (QWidget* Editeur = QApplication::focusWidget(); Editeur != nullptr && Editeur != Table) {
                    Tape(Editeur, Texte);
                    QTest::keyClick(Editeur, Qt::Key_Return);
                }
                break;
            }
            default:
                Note(QStringLiteral("définitions fermées"));
                Fenetre->close();
        }
    }

    // A new grid, the grid saved as into the test's folder, or one saved so opened again.
    void AgitFichier() {
        const int Choix = Tirage(8);
        if (Choix == 0) {
            Note(QStringLiteral("nouvelle grille"));
            m_form->ActionNouvelleGrille->trigger();
        } else if (Choix <= 4 || m_enregistres.isEmpty()) {
            m_reponse = m_dossier->Chemin() +
                        QStringLiteral("/copie%1.%2").arg(Tirage(3)).arg(Tirage(3) ? QStringLiteral("ipuz") : "txt");
            Note(QStringLiteral("enregistrer sous %1").arg(m_reponse));
            m_form->ActionEnregistrerSous->trigger();
            if (QFile::exists(m_reponse) && !m_enregistres.contains(m_reponse)) m_enregistres << m_reponse;
        } else {
            m_reponse = m_enregistres[Tirage(static_cast<int>(m_enregistres.size()))];
            Note(QStringLiteral("ouvrir %1").arg(m_reponse));
            m_form->ActionOuvrir->trigger();
        }
        m_reponse.clear();
    }

    void AgitGrille() {
        switch (Tirage(12)) {
            case 0:
            case 1: {
                const int Lig = 1 + Tirage(m_form->Document().Grille().Lignes());
                const int Col = 1 + Tirage(m_form->Document().Grille().Colonnes());
                Note(QStringLiteral("case %1,%2").arg(Lig).arg(Col));
                CliqueCase(Lig, Col);
                break;
            }
            case 2:
            case 3: {
                const QString T = TexteHasard(3);
                Note(QStringLiteral("frappe \"%1\" Entrée").arg(T));
                // Keys go where the focus went (the square's editor), within the main window: the
                // definitions window may hold the application's focus.
                const auto Focus = [this] {
                    QWidget* W = QApplication::focusWidget();
                    return W != nullptr && m_form->isAncestorOf(W) ? W : Grille();
                };
                QWidget* Cible = Grille();
                for (const QChar C : T) {
                    QTest::sendKeyEvent(QTest::Click, Cible, static_cast<Qt::Key>(C.toUpper().unicode()), QString(C),
                                        Qt::NoModifier);
                    Cible = Focus();
                }
                QTest::keyClick(Focus(), Qt::Key_Return);
                break;
            }
            case 4:
                Note(QStringLiteral("retour arrière"));
                QTest::sendKeyEvent(QTest::Click, Grille(), Qt::Key_Backspace, QString(), Qt::NoModifier);
                break;
            case 5:
                Note(QStringLiteral("case noire"));
                QTest::mouseClick(m_form->ButtonCaseNoire, Qt::LeftButton);
                break;
            case 6:
                Note(QStringLiteral("case blanche"));
                QTest::mouseClick(m_form->ButtonCaseBlanche, Qt::LeftButton);
                break;
            case 7: {
                const bool Colonnes = Tirage(2) == 0;
                TComboBox* Liste = Colonnes ? m_form->ComboNbColonnes : m_form->ComboNbLignes;
                const int I = Tirage(Liste->count());
                Note(QStringLiteral("%1 : élément %2").arg(Colonnes ? "colonnes" : "lignes").arg(I));
                Choisit(Liste, I);
                break;
            }
            case 8: {
                const bool Horizontal = Tirage(2) == 0;
                Note(Horizontal ? QStringLiteral("mot horizontal") : QStringLiteral("mot vertical"));
                QTest::mouseClick(Horizontal ? m_form->ButtonChercheMotsHorizontal : m_form->ButtonchecheMotsVertical,
                                  Qt::LeftButton);
                break;
            }
            case 10: {
                // The grid's menu: mostly the check, now and then the fill, waited for.
                const QString Entree =
                    Tirage(3) == 0 ? QStringLiteral("Remplir la grille") : QStringLiteral("Vérifier la grille");
                Note(Entree);
                std::unique_ptr<QMenu> Menu(m_form->CreeMenuGrille(nullptr));
                for (QAction* A : Menu->actions())
                    if (A->text() == Entree) A->trigger();
                QTRY_VERIFY_WITH_TIMEOUT(m_form->DialogueRemplissage() == nullptr, 20000);
                break;
            }
            case 11:
                Note(QStringLiteral("Ctrl+R"));
                Grille()->setFocus(Qt::TabFocusReason);
                QTest::keyClick(Grille(), Qt::Key_R, Qt::ControlModifier);
                QTRY_VERIFY_WITH_TIMEOUT(m_form->DialogueRemplissage() == nullptr, 20000);
                break;
            default: {
                const bool Annule = Tirage(2) == 0;
                const int Fois = 1 + Tirage(4);
                Note(QStringLiteral("%1 x%2").arg(Annule ? "Ctrl+Z" : "Ctrl+Y").arg(Fois));
                for (int K = 0; K < Fois; ++K)
                    QTest::keyClick(Grille(), Annule ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
            }
        }
    }

    // The grid on screen, the document's grid, the black squares painted and the saved file agree.
    void Verifie(int Pas) {
        const QString Lieu = QStringLiteral("pas %1, dernières actions :\n%2").arg(Pas).arg(m_journal);
        QVERIFY2(!Grille()->Editing() || QTest::qWaitFor([this] { return !Grille()->Editing(); }, 200),
                 qPrintable(Lieu));
        const TGrille& G = m_form->Document().Grille();
        QVERIFY2(
            G.Lignes() >= 2 && G.Lignes() <= TailleGrilleMax && G.Colonnes() >= 2 && G.Colonnes() <= TailleGrilleMax,
            qPrintable(Lieu));
        QVERIFY2(Grille()->RowCount() == G.Lignes() + 1 && Grille()->ColCount() == G.Colonnes() + 1, qPrintable(Lieu));
        QList<QPair<int, int>> Noires;
        for (int Lig = 1; Lig <= G.Lignes(); ++Lig)
            for (int Col = 1; Col <= G.Colonnes(); ++Col) {
                if (G.Noire(Lig, Col)) {
                    Noires << qMakePair(Lig, Col);
                } else {
                    const QString T = G.Lettre(Lig, Col) != 0 ? QString(QLatin1Char(G.Lettre(Lig, Col))) : QString();
                    QVERIFY2(Grille()->Cells(Col, Lig) == T,
                             qPrintable(QStringLiteral("case %1,%2 : \"%3\" à l'écran, \"%4\" dans la grille ; ")
                                            .arg(Lig)
                                            .arg(Col)
                                            .arg(Grille()->Cells(Col, Lig), T) +
                                        Lieu));
                }
            }
        // Painted black: every black square, no other.
        QVERIFY2(CasesPeintesNoires(Grille(), Cote - Shift) == Noires, qPrintable(Lieu));
        // What a save now writes is the state, square for square.
        m_form->SauveMotsCroises();
        QVERIFY2(LitFichier(FichierSauve()) == EtatDocument(*m_form), qPrintable(Lieu));
        // Read back as the next start reads them, the grid and its definitions' file give the
        // definitions the window holds.
        const TDocumentMotsCroises Lu = TFichierMotsCroises(FichierSauve().toStdString()).ChargeDocument();
        QVERIFY2(Lu.Definitions == m_form->Document().Definitions(), qPrintable(Lieu));
        const auto Nombre = static_cast<int>(Lu.Definitions.Toutes().size() + (Lu.Definitions.Titre().empty() ? 0 : 1));
        m_plusDeDefinitions = std::max(m_plusDeDefinitions, Nombre);
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QApplication::setQuitOnLastWindowClosed(false);
        // Message boxes and the note dialog are closed as a user would close them.
        connect(&m_fermeMessages, &QTimer::timeout, this, [this] {
            if (auto* Boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Boite->accept();
            } else if (auto* Dialogue = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                Dialogue->setIntValue(Tirage(101));
                Dialogue->accept();
            }
        });
        m_fermeMessages.start(20);
    }

    void randomUserKeepsGridScreenAndFileInStep() {
        const int Actions = Reglage("VERBARIUM_HASARD_ACTIONS", 500);
        const auto Graine = static_cast<quint32>(Reglage("VERBARIUM_HASARD_GRAINE", 18));
        m_hasard.seed(Graine);
        m_dossier = std::make_unique<TDossierDeTest>();
        QVERIFY(m_dossier->EstPret());
        // A few words of every length the proposals can ask for, in a small list.
        EcritFichier(QStringLiteral("Noms_communs.txt"),
                     ListeCommuns({"AS", "ET", "ARC", "RAT", "TRIA", "CITE", "STRIE", "ZESTE", "CERISE", "ARTISTE",
                                   "ARTISTES", "CARESSAIT", "ECRITRICES"}));
        Ouvre();
        for (int Pas = 1; Pas <= Actions; ++Pas) {
            Agit();
            Verifie(Pas);
            if (QTest::currentTestFailed()) return;
            // Now and then the window is closed and started again: the saved grid comes back.
            if (Pas % 100 == 0) {
                const QByteArray Avant = EtatDocument(*m_form);
                const TDefinitions DefinitionsAvant = m_form->Document().Definitions();
                Note(QStringLiteral("fermeture et redémarrage"));
                m_form->close();
                m_form.reset();
                Ouvre();
                ChangePage(m_form->Notebook1->tabText(m_form->Notebook1->indexOf(m_form->PageMotsCroises)));
                QVERIFY2(EtatDocument(*m_form) == Avant, qPrintable(m_journal));
                QVERIFY2(m_form->Document().Definitions() == DefinitionsAvant, qPrintable(m_journal));
                Verifie(Pas);
                if (QTest::currentTestFailed()) return;
            }
        }
        qInfo("%d actions, seed %u; %d file(s) saved as; at most %d definition(s) and title read back", Actions, Graine,
              static_cast<int>(m_enregistres.size()), m_plusDeDefinitions);
    }

    void cleanupTestCase() {
        m_form.reset();
        m_dossier.reset();
    }
};

QTEST_MAIN(TestForm1Hasard)
#include "tst_form1_hasard.moc"
