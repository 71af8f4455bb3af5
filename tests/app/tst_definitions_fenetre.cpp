// SPDX-License-Identifier: MPL-2.0
// The definitions window as a constructor uses it, by keys and clicks: a definition whose word
// changed is marked "à revoir", listed by the check, cleared by an edit or "Confirmer"; the slot
// that now holds its word is offered it; every definition written goes to the archive, whose
// past definitions a new grid is offered and takes with one key, or finds by a search; the page
// warns before it is printed; the number and the date; texts held to their bound.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <memory>

#include "app/DocumentGrille.h"
#include "app/FenetreDefinitions.h"
#include "app/Form1.h"
#include "fenetretest.h"
#include "common/aides.h"
#include "common/dossiertest.h"
#include "core/archivedefinitions.h"
#include "lcl/memosortie.h"
#include "lcl/notebook.h"
#include "lcl/stringgrid.h"

using namespace verbarium;

namespace {

// A 3 x 3 grid all white, ETE on its first row.
const QByteArray GrilleSauvee = "ETE\r\n---\r\n---";
const TFente LigneI{true, 1, 1, 3};
const TFente LigneIII{true, 3, 1, 3};

// Presses the button whose text is Bouton in the modal box Action opens (its escape button when
// none has that text), and gives the box's text; empty when no box opened.
QString RepondBoite(QObject* Contexte, const std::function<void()>& Action, const QString& Bouton) {
    QString Texte;
    QTimer::singleShot(0, Contexte, [&Texte, Bouton] {
        auto* Boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Boite) return;
        Texte = Boite->text();
        for (QAbstractButton* B : Boite->buttons())
            if (B->text() == Bouton) return B->click();
        Boite->reject();
    });
    Action();
    return Texte;
}

// Types Texte into W key by key, accented letters included (QTest::keyClicks takes ASCII only).
void Tape(QWidget* W, const QString& Texte) {
    for (const QChar C : Texte) {
        const auto Touche = static_cast<Qt::Key>(C.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, W, Touche, QString(C), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, W, Touche, QString(C), Qt::NoModifier);
    }
}

}  // namespace

class TestDefinitionsFenetre : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareFenetresDeTest(); }

    void init() {
        PrepareMonde(m_dossier, m_donnees, GrilleSauvee);
        if (QTest::currentTestFailed()) return;
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanup() {
        m_form.reset();
        m_dossier.reset();
    }

    // A definition of ETE, then the row's letters changed in each way the window has: marked
    // with its word, listed by the check; then cleared by "Confirmer" or by an edit.
    void changedWordMarksDefinition_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<bool>("confirme");  // else edited by keys
        QTest::addRow("typing, confirmed") << "typing" << true;
        QTest::addRow("typing, edited") << "typing" << false;
        QTest::addRow("fill, confirmed") << "fill" << true;
        QTest::addRow("Autre mot, edited") << "autre" << false;
        QTest::addRow("open, confirmed") << "open" << true;
    }
    void changedWordMarksDefinition() {
        QFETCH(QString, edition);
        QFETCH(bool, confirme);
        DocumentGrille& Doc = m_form->Document();
        Doc.FixeDefinition(LigneI, "Saison chaude");
        QCOMPARE(Doc.Definitions().Mot(LigneI), std::string("ETE"));
        FenetreDefinitions* F = Fenetre();
        TGrille Autre = Doc.Grille();
        Autre.FixeLettre(1, 1, 'O');
        Autre.FixeLettre(1, 2, 'S');
        if (edition == "typing") {
            TVueGrille* G = m_form->StringGridMotsCroises;
            G->setFocus();
            G->SelectCell(1, 1);
            QTest::keyClicks(G, "OS");
        } else if (edition == "fill") {
            QVERIFY(Doc.AppliqueRemplissage(Autre));
        } else if (edition == "autre") {
            QVERIFY(Doc.AppliqueAutreMot(Autre));
        } else {
            Doc.Remplace({Autre, Doc.Definitions()}, QStringLiteral("Ouvrir"));
        }
        QCOMPARE(QString::fromStdString(Doc.Grille().MotFente(LigneI)), QString("OSE"));
        QVERIFY(Doc.Definitions().ARevoir(LigneI, Doc.Grille()));
        const int Ligne = F->LigneDe(LigneI);
        QTRY_COMPARE(F->Table->item(Ligne, 0)->text(), QString("I   OSE   à revoir (écrite pour ETE)"));

        m_form->VerifieGrilleClick();
        QTRY_VERIFY(m_form->MemoMotsCroisesSortie->Lines().contains(
            "Ligne 1, colonnes 1 à 3 : définition à revoir, écrite pour ETE (le mot est maintenant OSE)"));
        QVERIFY(!m_form->MemoMotsCroisesSortie->Lines().contains("Aucun problème"));

        F->Table->setCurrentCell(Ligne, 1);
        QVERIFY(F->BoutonConfirmer->isEnabled());
        if (confirme) {
            QTest::mouseClick(F->BoutonConfirmer, Qt::LeftButton);
            QCOMPARE(Doc.Definitions().Definition(LigneI), std::string("Saison chaude"));
            QCOMPARE(m_form->PileAnnulation->undoText(), QString("Confirmer la définition"));
        } else {
            F->Table->setFocus();
            QTest::keyClick(F->Table, Qt::Key_F2);
            QLineEdit* Editeur = nullptr;
            QTRY_VERIFY((Editeur = F->Table->viewport()->findChild<QLineEdit*>()) != nullptr);
            QTest::keyClick(Editeur, Qt::Key_End);
            QTest::keyClicks(Editeur, " ?");
            QTest::keyClick(Editeur, Qt::Key_Return);
            QTRY_COMPARE(Doc.Definitions().Definition(LigneI), std::string("Saison chaude ?"));
        }
        QCOMPARE(Doc.Definitions().Mot(LigneI), std::string("OSE"));
        QTRY_COMPARE(F->Table->item(Ligne, 0)->text(), QString("I   OSE"));
        QVERIFY(!F->BoutonConfirmer->isEnabled());
        // Undone, the mark is back.
        m_form->ActionAnnuler->trigger();
        QTRY_COMPARE(F->Table->item(Ligne, 0)->text(), QString("I   OSE   à revoir (écrite pour ETE)"));
    }

    // ETE moved from row I to row III by typing: row III is offered row I's definition, and takes
    // it by a key (Ctrl+Entrée) or a click on "Prendre".
    void slotHoldingWordIsOfferedDefinition_data() {
        QTest::addColumn<bool>("clic");
        QTest::addRow("Ctrl+Entrée") << false;
        QTest::addRow("click") << true;
    }
    void slotHoldingWordIsOfferedDefinition() {
        QFETCH(bool, clic);
        DocumentGrille& Doc = m_form->Document();
        Doc.FixeDefinition(LigneI, "Saison chaude");
        FenetreDefinitions* F = Fenetre();
        TVueGrille* G = m_form->StringGridMotsCroises;
        G->setFocus();
        G->SelectCell(1, 3);
        QTest::keyClicks(G, "ETE");
        G->SelectCell(1, 1);
        QTest::keyClicks(G, "AIR");
        QCOMPARE(QString::fromStdString(Doc.Grille().MotFente(LigneIII)), QString("ETE"));
        // Typing in row III made it the current slot; back to it in the window.
        QTRY_VERIFY(F->LigneDe(LigneIII) > 0);
        F->Table->setCurrentCell(F->LigneDe(LigneIII), 1);
        QTRY_COMPARE(F->Propositions->count(), 1);
        QCOMPARE(F->Propositions->item(0)->text(), QString("Saison chaude   — de I, écrite pour ETE"));
        if (clic) {
            QTest::mouseClick(F->BoutonPrendre, Qt::LeftButton);
        } else {
            Active(F);
            F->Table->setFocus();
            QTest::keyClick(F->Table, Qt::Key_Return, Qt::ControlModifier);
        }
        QCOMPARE(Doc.Definitions().Definition(LigneIII), std::string("Saison chaude"));
        QCOMPARE(Doc.Definitions().Definition(LigneI), std::string());
        QVERIFY(!Doc.Definitions().ARevoir(LigneIII, Doc.Grille()));
        QCOMPARE(m_form->PileAnnulation->undoText(), QString("Prendre la définition"));
    }

    // A definition typed in the window goes to Mes définitions.txt; in a new grid the same word
    // is offered it, and one key takes it; the search finds it by an accented word.
    void archivedDefinitionOfferedInNewGrid() {
        FenetreDefinitions* F = Fenetre();
        F->Titre->setFocus();
        QTest::keyClicks(F->Titre, "Grille du lundi");
        QTest::keyClick(F->Titre, Qt::Key_Tab);
        QCOMPARE(m_form->Document().Definitions().Titre(), std::string("Grille du lundi"));
        const int Ligne = F->LigneDe(LigneI);
        F->Table->setCurrentCell(Ligne, 1);
        F->Table->setFocus();
        QTest::keyClick(F->Table, 'S');
        QLineEdit* Editeur = nullptr;
        QTRY_VERIFY((Editeur = F->Table->viewport()->findChild<QLineEdit*>()) != nullptr);
        QTest::keyClicks(Editeur, "aison chaude");
        QTest::keyClick(Editeur, Qt::Key_Return);
        QTRY_COMPARE(m_form->Document().Definitions().Definition(LigneI), std::string("Saison chaude"));
        const QString Chemin = m_donnees + "Mes définitions.txt";
        const TLectureArchive Lue = LitFichierArchive(QFile::encodeName(Chemin).toStdString());
        QCOMPARE(Lue.Entrees.size(), std::size_t{1});
        QCOMPARE(Lue.Entrees[0].Mot, std::string("ETE"));
        QCOMPARE(Lue.Entrees[0].Texte, std::string("Saison chaude"));
        QCOMPARE(Lue.Entrees[0].Titre, std::string("Grille du lundi"));
        QCOMPARE(Lue.Entrees[0].Date, DateDuJour());
        // The slot's own text is no offer.
        QCOMPARE(F->Propositions->count(), 0);

        m_form->ActionNouvelleGrille->trigger();
        TVueGrille* G = m_form->StringGridMotsCroises;
        G->setFocus();
        G->SelectCell(1, 2);
        QTest::keyClicks(G, "ETE");
        QTRY_VERIFY(F->LigneDe(TFente{true, 2, 1, 3}) > 0);
        F->Table->setCurrentCell(F->LigneDe(TFente{true, 2, 1, 3}), 1);
        QTRY_COMPARE(F->Propositions->count(), 1);
        QVERIFY(F->Propositions->item(0)->text().startsWith("Saison chaude   — ETE, « Grille du lundi », "));
        Active(F);
        F->Propositions->setFocus();
        QTest::keyClick(F->Propositions, Qt::Key_Return);
        QCOMPARE(m_form->Document().Definitions().Definition(TFente{true, 2, 1, 3}), std::string("Saison chaude"));

        // The search: by word with its accents, by text; nothing found, nothing offered.
        F->Recherche->setFocus();
        Tape(F->Recherche, "été");
        QCOMPARE(F->Propositions->count(), 1);
        F->Recherche->clear();
        QTest::keyClicks(F->Recherche, "CHAUDE");
        QCOMPARE(F->Propositions->count(), 1);
        QTest::keyClicks(F->Recherche, "s");
        QCOMPARE(F->Propositions->count(), 0);
        QVERIFY(!F->BoutonPrendre->isEnabled());
    }

    // A word typed in the grid whose past definition the archive holds takes it by Ctrl+Entrée
    // pressed in the grid, which keeps the focus: the grid's slot takes it, whatever row the
    // window's table showed. With the window closed the keys take nothing.
    void pastDefinitionTakenFromGrid_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<bool>("pave");  // the keypad's Entrée
        QTest::addColumn<bool>("ouverte");
        QTest::addRow("Ctrl+Entrée") << int(Qt::Key_Return) << false << true;
        QTest::addRow("Ctrl+Entrée of the keypad") << int(Qt::Key_Enter) << true << true;
        QTest::addRow("window closed") << int(Qt::Key_Return) << false << false;
    }
    void pastDefinitionTakenFromGrid() {
        QFETCH(int, touche);
        QFETCH(bool, pave);
        QFETCH(bool, ouverte);
        EcritFichier(m_donnees + "Mes définitions.txt", "OSE\t\tA du cran\tGrille du lundi\t2026-12-01\r\n");
        FenetreDefinitions* F = Fenetre();
        F->Table->setCurrentCell(F->LigneDe(LigneI), 1);
        if (!ouverte) F->close();
        Active(m_form.get());
        // The crossword page shown, as a user sees the grid.
        QVERIFY(m_form->Notebook1->SetActivePage(QStringLiteral("Mots croisés")));
        TVueGrille* G = m_form->StringGridMotsCroises;
        QVERIFY(G->isVisible());
        QCOMPARE(m_form->ActionPrendreDefinition->isEnabled(), ouverte);
        G->setFocus();
        G->SelectCell(1, 3);
        QTest::keyClicks(G, "OSE");
        QTest::keyClick(G, static_cast<Qt::Key>(touche),
                        Qt::ControlModifier | (pave ? Qt::KeypadModifier : Qt::NoModifier));
        const DocumentGrille& Doc = m_form->Document();
        QCOMPARE(Doc.Definitions().Definition(LigneIII), ouverte ? std::string("A du cran") : std::string());
        QCOMPARE(Doc.Definitions().Definition(LigneI), std::string());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(G));
        // One step, undone as one.
        m_form->PileAnnulation->undo();
        QCOMPARE(Doc.Definitions().Definition(LigneIII), std::string());
    }

    // A definition's typo fixed in the window leaves one entry in the archive: a later text of
    // the same slot in the same grid replaces the entry written for it, the file and the
    // window's offers alike; another grid's definition of the same slot and word is kept apart.
    void draftsReplacedInArchive() {
        const QString Chemin = m_donnees + "Mes définitions.txt";
        EcritFichier(Chemin, "# mes notes\r\nAIR\t\tGaz\t\t2026-12-01\r\n");
        FenetreDefinitions* F = Fenetre();
        const auto Textes = [&Chemin] {
            QStringList R;
            for (const TDefinitionArchivee& E : LitFichierArchive(QFile::encodeName(Chemin).toStdString()).Entrees)
                R << QString::fromStdString(E.Mot + ":" + E.Texte);
            return R;
        };
        Definit(F, LigneI, "Saison chaud");
        Definit(F, LigneI, "Saison chaude");
        QCOMPARE(Textes(), (QStringList{"AIR:Gaz", "ETE:Saison chaude"}));
        QVERIFY(LitFichier(Chemin).startsWith("# mes notes\r\nAIR\t\tGaz\t\t2026-12-01\r\n"));
        QCOMPARE(F->Archive().size(), std::size_t{2});
        QCOMPARE(F->Archive().back().Texte, std::string("Saison chaude"));

        m_form->ActionNouvelleGrille->trigger();
        TVueGrille* G = m_form->StringGridMotsCroises;
        Active(m_form.get());
        G->setFocus();
        G->SelectCell(1, 1);
        QTest::keyClicks(G, "ETE");
        Active(F);
        Definit(F, LigneI, "Participe");
        Definit(F, LigneI, "Participe passe");
        QCOMPARE(Textes(), (QStringList{"AIR:Gaz", "ETE:Saison chaude", "ETE:Participe passe"}));
        QCOMPARE(F->Archive().size(), std::size_t{3});

        // verbarium-cli reads what the window archived, newest first, drafts gone.
        if (qEnvironmentVariableIsEmpty("VERBARIUM_CLI")) QSKIP("VERBARIUM_CLI names no program (run through ctest)");
        QProcess Cli;
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("XDG_DATA_HOME", QDir(m_donnees).filePath(".."));
        Cli.setProcessEnvironment(Env);
        Cli.start(qEnvironmentVariable("VERBARIUM_CLI"), {"definitions", "ETE"});
        QVERIFY(Cli.waitForFinished(30000));
        QCOMPARE(Cli.exitCode(), 0);
        const QString Sortie = QString::fromUtf8(Cli.readAllStandardOutput());
        const QStringList Lignes = Sortie.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(Lignes.size(), 2);
        QVERIFY2(Lignes[0].startsWith("ETE : Participe passe"), qPrintable(Sortie));
        QVERIFY2(Lignes[1].startsWith("ETE : Saison chaude"), qPrintable(Sortie));
    }

    // Printing a page with definitions missing or à revoir says how many first: "Continuer"
    // prints, "Afficher les définitions" shows the first one and prints nothing, and so does
    // "Cancel".
    void printWarnsOfMissingDefinitions_data() {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<bool>("imprime");
        QTest::addRow("go on") << "Continuer" << true;
        QTest::addRow("show them") << "Afficher les définitions" << false;
        QTest::addRow("cancel") << "" << false;
    }
    void printWarnsOfMissingDefinitions() {
        QFETCH(QString, bouton);
        QFETCH(bool, imprime);
        DocumentGrille& Doc = m_form->Document();
        Doc.FixeDefinition(LigneI, "Saison chaude");
        TGrille Autre = Doc.Grille();
        Autre.FixeLettre(1, 1, 'O');
        QVERIFY(Doc.AppliqueAutreMot(Autre));
        const QString Pdf = m_dossier->Chemin() + "/page.pdf";
        bool Demande = false;
        m_form->DemandeImpression = [&](QPrinter& Imprimante) {
            Demande = true;
            Imprimante.setOutputFormat(QPrinter::PdfFormat);
            Imprimante.setOutputFileName(Pdf);
            return true;
        };
        const QString Texte = RepondBoite(
            this, [this] { m_form->ActionImprimer->trigger(); }, bouton);
        QCOMPARE(Texte, QString("5 mots n'ont pas de définition et 1 définition est à revoir."));
        QCOMPARE(Demande, imprime);
        QCOMPARE(QFileInfo::exists(Pdf), imprime);
        if (bouton == "Afficher les définitions") {
            QVERIFY(m_form->Definitions && m_form->Definitions->isVisible());
            QCOMPARE(m_form->Definitions->FenteDe(m_form->Definitions->Table->currentRow()),
                     std::optional<TFente>(LigneI));
        }
        // Every slot defined and confirmed: no warning.
        Doc.ConfirmeDefinition(LigneI);
        for (const TFente& Fente : Doc.Grille().Fentes())
            if (Doc.Definitions().Definition(Fente).empty()) Doc.FixeDefinition(Fente, "Trois");
        QCOMPARE(RepondBoite(this, [this] { m_form->ActionImprimer->trigger(); }, {}), QString());
        QVERIFY(Demande && QFileInfo::exists(Pdf));
    }

    // The number and the date, typed, are the document's, one step each.
    void numberAndDateFields() {
        FenetreDefinitions* F = Fenetre();
        F->Numero->setFocus();
        QTest::keyClicks(F->Numero, "12");
        QTest::keyClick(F->Numero, Qt::Key_Tab);
        QCOMPARE(m_form->Document().Definitions().Numero(), std::string("12"));
        QCOMPARE(m_form->PileAnnulation->undoText(), QString("Numéro"));
        F->Date->setFocus();
        Tape(F->Date, "18 décembre 2026");
        QTest::keyClick(F->Date, Qt::Key_Tab);
        QCOMPARE(m_form->Document().Definitions().Date(), std::string("18 décembre 2026"));
        QCOMPARE(m_form->PileAnnulation->undoText(), QString("Date"));
    }

    // Near the bound the room left is said; a paste past it is cut, and the cut said.
    void definitionHeldToItsBound() {
        FenetreDefinitions* F = Fenetre();
        F->Table->setCurrentCell(F->LigneDe(LigneI), 1);
        F->Table->setFocus();
        QTest::keyClick(F->Table, Qt::Key_F2);
        QLineEdit* Editeur = nullptr;
        QTRY_VERIFY((Editeur = F->Table->viewport()->findChild<QLineEdit*>()) != nullptr);
        QTest::keyClicks(Editeur, "abc");
        QVERIFY(F->Limite->isHidden());
        QApplication::clipboard()->setText(QString(945, QLatin1Char('e')));
        QTest::keyClick(Editeur, Qt::Key_V, Qt::ControlModifier);
        if (Editeur->text().size() == 3) QSKIP("this platform has no clipboard");
        QCOMPARE(
            F->Limite->text(),
            QString("Une définition a au plus 1000 octets : il en reste 52 (un caractère accentué en compte deux)."));
        QApplication::clipboard()->setText(QString(30, QChar(0xE9)));  // é, two bytes each
        QTest::keyClick(Editeur, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Editeur->text().toUtf8().size(), 1000);
        QCOMPARE(F->Limite->text(),
                 QString("Une définition a au plus 1000 octets : les 4 caractères en trop n'ont pas été pris."));
        QTest::keyClick(Editeur, Qt::Key_Return);
        QTRY_COMPARE(m_form->Document().Definitions().Definition(LigneI).size(), std::size_t{1000});
    }

private:
    // Types Texte, by keys, as the definition of Fente in the window's table, in place of its text.
    static void Definit(FenetreDefinitions* F, const TFente& Fente, const char* Texte) {
        F->Table->setCurrentCell(F->LigneDe(Fente), 1);
        F->Table->setFocus();
        QTest::keyClick(F->Table, Qt::Key_F2);
        QLineEdit* Editeur = nullptr;
        QTRY_VERIFY((Editeur = F->Table->viewport()->findChild<QLineEdit*>()) != nullptr);
        QTest::keyClick(Editeur, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Editeur, Texte);
        QTest::keyClick(Editeur, Qt::Key_Return);
        QTRY_VERIFY(F->Table->viewport()->findChild<QLineEdit*>() == nullptr ||
                    !F->Table->viewport()->findChild<QLineEdit*>()->isVisible());
        QCoreApplication::processEvents();
    }
    FenetreDefinitions* Fenetre() {
        m_form->ActionDefinitions->trigger();
        FenetreDefinitions* F = m_form->Definitions;
        Active(F);
        return F;
    }
    // Active, so that keys and focus go there as a user's do; the main window's own activation,
    // when one is still pending, comes first.
    static void Active(QWidget* F) {
        QCoreApplication::processEvents();
        F->activateWindow();
        if (!QTest::qWaitFor([F] { return QApplication::activeWindow() == F; }))
            qWarning("the definitions window is not active");
    }
    std::unique_ptr<TDossierDeTest> m_dossier;
    std::unique_ptr<TForm1> m_form;
    QString m_donnees;
};

QTEST_MAIN(TestDefinitionsFenetre)
#include "tst_definitions_fenetre.moc"
