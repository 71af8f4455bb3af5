// SPDX-License-Identifier: MPL-2.0
// The crossword as a document in the real window, headless: another grid opened (ipuz or saved
// text) and a new one, each one undoable step; a refused file said and nothing changed; a copy
// saved as ipuz or, after a warning, as text; the definitions window edited, undone, following the
// current slot and showing what was kept aside; the help.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/FenetreDefinitions.h"
#include "app/Form1.h"
#include "fenetretest.h"
#include "common/aides.h"
#include "common/dossiertest.h"
#include "common/grilles.h"
#include "core/fichierdefinitions.h"
#include "export/ipuz.h"
#include "lcl/controles.h"
#include "lcl/stringgrid.h"

using namespace verbarium;

namespace {

const QByteArray GrilleSauvee = "C*AT\r\n----\r\n--*A";

// A 2 x 3 grid from another program, its clues numbered the American way.
const QByteArray Americaine =
    "{\"version\": \"http://ipuz.org/v2\", "
    "\"title\": \"Petite\", \"author\": \"Anne Onyme\", \"dimensions\": {\"width\": 3, \"height\": 2}, "
    "\"puzzle\": [[1, 2, 3], [4, 0, 0]], \"solution\": [[\"O\", \"S\", \"E\"], [\"N\", \"U\", \"E\"]], "
    "\"clues\": {\"Across\": [[1, \"Ose\"], [4, \"Nue\"]], \"Down\": [[2, \"Su\"]]} "
    "}";

// Closes the modal box that Action opens, pressing the button whose text is Bouton (the escape
// button when empty), and gives the box's text.
QString FermeBoite(QObject* Contexte, const std::function<void()>& Action, const QString& Bouton = {}) {
    QString Texte;
    QTimer::singleShot(0, Contexte, [&Texte, Bouton] {
        auto* Boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Boite) return;
        Texte = Boite->text();
        for (QAbstractButton* B : Boite->buttons())
            if (!Bouton.isEmpty() && B->text() == Bouton) {
                B->click();
                return;
            }
        Boite->reject();
    });
    Action();
    return Texte;
}

QStringList Rangees(const TForm1& Form) { return RangeesDe(Form.Document().Grille()); }

}  // namespace

class TestDocumentFenetre : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareFenetresDeTest(); }

    void init() {
        PrepareMonde(m_dossier, m_donnees, GrilleSauvee);
        if (QTest::currentTestFailed()) return;
        m_form = std::make_unique<TForm1>();
        m_form->DemandeFichierOuverture = [this](const QString&) { return m_reponse; };
        m_form->DemandeFichierEnregistrement = [this](const QString&, QString* Filtre) {
            *Filtre = m_filtre;
            return m_reponse;
        };
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanup() {
        m_form.reset();
        m_dossier.reset();
        m_reponse.clear();
        m_filtre.clear();
    }

    // Opening replaces the working grid and its texts as one step; the working file then holds
    // it, with its definitions beside; an undo gives the old grid back.
    void openedGridReplacesWorkingOneAsOneStep() {
        m_reponse = m_dossier->Chemin() + "/petite.ipuz";
        EcritFichier(m_reponse, Americaine);
        m_form->ActionOuvrir->trigger();
        QCOMPARE(Rangees(*m_form), (QStringList{"OSE", "NUE"}));
        QCOMPARE(m_form->StringGridMotsCroises->Cells(2, 2), QString("U"));
        const TDefinitions& D = m_form->Document().Definitions();
        QCOMPARE(D.Titre(), std::string("Petite"));
        QCOMPARE(D.Definition(TFente{true, 2, 1, 3}), std::string("Nue"));
        QCOMPARE(D.Definition(TFente{false, 1, 2, 2}), std::string("Su"));
        QCOMPARE(m_form->PileAnnulation->undoText(), QString("Ouvrir"));

        m_form->SauveMotsCroises();
        QCOMPARE(LitFichier(m_donnees + "Mots croisés.txt"), QByteArray("OSE\r\nNUE"));
        const TLectureDocument Relu = LitDocumentSauve((m_donnees + "Mots croisés.txt").toStdString());
        QVERIFY(Relu.Document == m_form->Document().Contenu());

        m_form->PileAnnulation->undo();
        QCOMPARE(Rangees(*m_form), (QStringList{"C*AT", "----", "--*A"}));
        QVERIFY(m_form->Document().Definitions().Vide());
    }

    void refusedFileSaysWhyAndChangesNothing() {
        m_reponse = m_dossier->Chemin() + "/rebus.ipuz";
        EcritFichier(m_reponse, R"({"dimensions": {"width": 2, "height": 2}, "puzzle": [[0, 0], [0, 0]],
                                    "solution": [["TH", "E"], ["A", "B"]]})");
        const QString Message = FermeBoite(this, [this] { m_form->ActionOuvrir->trigger(); });
        QVERIFY2(Message.startsWith("Ouverture impossible : « " + m_reponse +
                                    " » est refusé : la case (ligne 1, "
                                    "colonne 1) contient « TH »"),
                 qPrintable(Message));
        QCOMPARE(Rangees(*m_form), (QStringList{"C*AT", "----", "--*A"}));
        QCOMPARE(m_form->PileAnnulation->count(), 0);
    }

    // A saved-crossword file opens too, with the definitions beside it.
    void savedCrosswordOpensWithItsDefinitions() {
        m_reponse = m_dossier->Chemin() + "/autre.txt";
        EcritFichier(m_reponse, "LOUP\r\n----");
        TDefinitions D;
        D.FixeDefinition(TFente{true, 1, 1, 4}, "Il hurle");
        QVERIFY(
            EcritCompagnon(CheminDefinitions(m_reponse.toStdString()), {std::nullopt, GrilleDe({"LOUP", "----"}), D}));
        QVERIFY(m_form->OuvreFichier(m_reponse));
        QCOMPARE(Rangees(*m_form), (QStringList{"LOUP", "----"}));
        QVERIFY(m_form->Document().Definitions() == D);
    }

    void newGridIsOneUndoStep() {
        m_form->Document().FixeTitre("Ancienne");
        m_form->ActionNouvelleGrille->trigger();
        QCOMPARE(Rangees(*m_form), (QStringList{"----", "----", "----"}));
        QVERIFY(m_form->Document().Definitions().Vide());
        QCOMPARE(m_form->PileAnnulation->undoText(), QString("Nouvelle grille"));
        m_form->PileAnnulation->undo();
        QCOMPARE(Rangees(*m_form), (QStringList{"C*AT", "----", "--*A"}));
        QCOMPARE(m_form->Document().Definitions().Titre(), std::string("Ancienne"));
    }

    // A copy as ipuz holds everything; the working grid and its file stay as they were.
    void saveAsWritesACopy() {
        m_form->Document().FixeDefinition(TFente{false, 1, 1, 3}, "Trois cases");
        m_form->SauveMotsCroises();
        const QByteArray Travail = LitFichier(m_donnees + "Mots croisés.txt");
        m_reponse = m_dossier->Chemin() + "/copie";
        m_filtre.clear();
        m_form->ActionEnregistrerSous->trigger();
        const TLectureIpuz Lecture = LitIpuz(LitFichier(m_reponse + ".ipuz"));
        QVERIFY2(Lecture.Document.has_value(), qPrintable(Lecture.Erreur));
        QVERIFY(*Lecture.Document == m_form->Document().Contenu());
        QCOMPARE(LitFichier(m_donnees + "Mots croisés.txt"), Travail);
        QCOMPARE(m_form->PileAnnulation->undoText(), QString("Définition"));
    }

    // The text format keeps the grid alone: with texts, a warning first, which can cancel.
    void saveAsTextWarnsThatDefinitionsStayOut_data() {
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QByteArray>("ecrit");
        QTest::addRow("grid alone") << "Enregistrer la grille seule" << QByteArray("C*AT\r\n----\r\n--*A");
        QTest::addRow("cancelled") << "" << QByteArray("<absent>");
    }
    void saveAsTextWarnsThatDefinitionsStayOut() {
        QFETCH(QString, bouton);
        QFETCH(QByteArray, ecrit);
        m_form->Document().FixeTitre("Avec un titre");
        m_reponse = m_dossier->Chemin() + "/grille.txt";
        const QString Message = FermeBoite(
            this, [this] { m_form->ActionEnregistrerSous->trigger(); }, bouton);
        QVERIFY2(Message.startsWith("Un fichier .txt ne garde que la grille"), qPrintable(Message));
        QCOMPARE(LitFichier(m_reponse), ecrit);
    }

    // The definitions window: not modal, an edit in it is one step that the grid's undo takes back.
    void definitionsWindowEditIsUndoable() {
        m_form->ActionDefinitions->trigger();
        FenetreDefinitions* F = m_form->Definitions;
        QVERIFY(F && F->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QTableWidget* T = F->Table;
        QCOMPARE(T->item(0, 0)->text(), QString("Horizontalement"));
        const int Ligne = F->LigneDe(TFente{true, 2, 1, 4});
        QVERIFY(Ligne > 0);
        QCOMPARE(T->item(Ligne, 0)->text(), QString("II   ????"));
        QCOMPARE(T->item(F->LigneDe(TFente{false, 1, 1, 3}), 0)->text(), QString("1   C??"));
        QVERIFY(F->LigneDe(TFente{false, 1, 2, 3}) < 0);  // a black square starts column 2

        T->setCurrentCell(Ligne, 1);
        T->editItem(T->item(Ligne, 1));
        QLineEdit* Editeur = nullptr;
        QTRY_VERIFY((Editeur = T->viewport()->findChild<QLineEdit*>()) != nullptr);
        QTest::keyClicks(Editeur, "Quatre cases");
        QTest::keyClick(Editeur, Qt::Key_Return);
        QTRY_COMPARE(m_form->Document().Definitions().Definition(TFente{true, 2, 1, 4}), std::string("Quatre cases"));
        QCOMPARE(m_form->PileAnnulation->undoText(), QString("Définition"));

        m_form->ActionAnnuler->trigger();
        QVERIFY(m_form->Document().Definitions().Toutes().empty());
        QTRY_COMPARE(T->item(Ligne, 1)->text(), QString());

        F->Titre->setText("Les bêtes");
        emit F->Titre->editingFinished();
        QCOMPARE(m_form->Document().Definitions().Titre(), std::string("Les bêtes"));
        QCOMPARE(m_form->PileAnnulation->undoText(), QString("Titre"));
    }

    // Definitions typed one after the other, by keys alone: the list stays on the row edited,
    // and Qt says nothing of editors.
    void definitionsListKeepsItsPlace() {
        m_form->ActionDefinitions->trigger();
        FenetreDefinitions* F = m_form->Definitions;
        QTableWidget* T = F->Table;
        // The grid's current slot is another one: III across.
        m_form->StringGridMotsCroises->SelectCell(1, 3);
        QCOMPARE(T->currentRow(), F->LigneDe(TFente{true, 3, 1, 2}));
        F->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(F));
        T->setFocus();
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        const TFente Deuxieme{true, 2, 1, 4};
        const int Ligne = F->LigneDe(Deuxieme);
        T->setCurrentCell(Ligne, 1);
        for (const char* Texte : {"Quatre", "Encore"}) {
            QTest::keyClicks(T, QString::fromLatin1(Texte).left(1));
            QLineEdit* Editeur = nullptr;
            QTRY_VERIFY((Editeur = T->viewport()->findChild<QLineEdit*>()) != nullptr);
            QTest::keyClicks(Editeur, QString::fromLatin1(Texte).mid(1));
            QTest::keyClick(Editeur, Qt::Key_Return);
            QTRY_COMPARE(m_form->Document().Definitions().Definition(Deuxieme), std::string(Texte));
            // The table has followed the document by now.
            QCoreApplication::processEvents();
            QCOMPARE(T->currentRow(), Ligne);
            QCOMPARE(T->item(Ligne, 1)->text(), QString::fromLatin1(Texte));
        }
    }

    void definitionsWindowFollowsCurrentSlot() {
        m_form->ActionDefinitions->trigger();
        FenetreDefinitions* F = m_form->Definitions;
        TVueGrille* G = m_form->StringGridMotsCroises;
        G->setFocus();
        G->SelectCell(3, 2);
        QCOMPARE(F->FenteDe(F->Table->currentRow()), std::optional<TFente>(TFente{true, 2, 1, 4}));
        QTest::keyClick(G, Qt::Key_Space);  // typing goes down now
        QCOMPARE(F->FenteDe(F->Table->currentRow()), std::optional<TFente>(TFente{false, 1, 3, 2}));
    }

    // A black square put in a defined word: the definition is shown kept aside, comes back with
    // the word, and can be deleted (one step).
    void keptAsideDefinitionShownAndDeletable() {
        m_form->Document().FixeDefinition(TFente{true, 2, 1, 4}, "Quatre cases");
        m_form->ActionDefinitions->trigger();
        FenetreDefinitions* F = m_form->Definitions;
        m_form->StringGridMotsCroises->SelectCell(2, 2);
        m_form->ButtonCaseNoireClick();
        QVERIFY(m_form->Document().Grille().Noire(2, 2));
        // Shown once the table has followed the grid.
        const auto Ecartee = [F] {
            const int L = F->LigneDe(TFente{true, 2, 1, 4});
            return L > 0 && !(F->Table->item(L, 1)->flags() & Qt::ItemIsEditable);
        };
        QTRY_VERIFY(Ecartee());
        const int Ligne = F->LigneDe(TFente{true, 2, 1, 4});
        QCOMPARE(F->Table->item(Ligne - 1, 0)->text().left(22), QString("Définitions écartées ("));
        QCOMPARE(F->Table->item(Ligne, 1)->text(), QString("Quatre cases"));
        QVERIFY(!(F->Table->item(Ligne, 1)->flags() & Qt::ItemIsEditable));
        F->Table->setCurrentCell(Ligne, 1);
        QVERIFY(F->BoutonSupprimer->isEnabled());
        QTest::mouseClick(F->BoutonSupprimer, Qt::LeftButton);
        QVERIFY(m_form->Document().Definitions().Toutes().empty());
        QTRY_VERIFY(F->LigneDe(TFente{true, 2, 1, 4}) < 0);
        m_form->ActionAnnuler->trigger();
        m_form->ActionAnnuler->trigger();
        // Back to white: the word and its definition are back in their place.
        const auto EnPlace = [F] {
            const int L = F->LigneDe(TFente{true, 2, 1, 4});
            return L > 0 && (F->Table->item(L, 1)->flags() & Qt::ItemIsEditable) &&
                   F->Table->item(L, 1)->text() == QString("Quatre cases");
        };
        QTRY_VERIFY(EnPlace());
    }

    void gridMenuOffersTheDocument() {
        std::unique_ptr<QMenu> Menu(m_form->CreeMenuGrille(nullptr));
        QStringList Textes;
        for (const QAction* A : Menu->actions()) Textes << A->text();
        for (const char* T : {"Définitions…", "Nouvelle grille", "Ouvrir…", "Enregistrer sous…", "Imprimer…", "Aide…"})
            QVERIFY2(Textes.contains(QString::fromUtf8(T)), T);
        QCOMPARE(m_form->ActionOuvrir->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(m_form->ActionEnregistrerSous->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        QCOMPARE(m_form->ActionNouvelleGrille->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    }

    // A start-up after a save was killed midway: its old temporary files go, the grid opens,
    // and a temporary file dated after the start (another window saving) stays.
    void staleSaveFilesRemovedAtStartUp() {
        m_form.reset();
        const QString Perime = m_donnees + "Mots croisés.txt.k1lL3d";
        const QString PerimeDefs = m_donnees + "Mots croisés (définitions).txt.k1lL3d";
        const QString EnCours = m_donnees + "Mots croisés.txt.s4v1ng";
        for (const QString& F : {Perime, PerimeDefs, EnCours}) EcritFichier(F, "CHAT");
        const auto Maintenant = std::filesystem::file_time_type::clock::now();
        std::filesystem::last_write_time(Perime.toStdString(), Maintenant - std::chrono::hours(1));
        std::filesystem::last_write_time(PerimeDefs.toStdString(), Maintenant - std::chrono::hours(1));
        std::filesystem::last_write_time(EnCours.toStdString(), Maintenant + std::chrono::hours(1));
        m_form = std::make_unique<TForm1>();
        QVERIFY(!QFile::exists(Perime));
        QVERIFY(!QFile::exists(PerimeDefs));
        QVERIFY(QFile::exists(EnCours));
        QCOMPARE(QFile(m_donnees + "Mots croisés.txt").exists(), true);
        QCOMPARE(Rangees(*m_form), (QStringList{"C*AT", "----", "--*A"}));
    }

    void helpOpensWithF1() {
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QTest::keyClick(m_form.get(), Qt::Key_F1);
        QTRY_VERIFY(m_form->FenetreAide && m_form->FenetreAide->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

private:
    std::unique_ptr<TDossierDeTest> m_dossier;
    std::unique_ptr<TForm1> m_form;
    QString m_donnees;
    QString m_reponse;
    QString m_filtre;
};

QTEST_MAIN(TestDocumentFenetre)
#include "tst_document_fenetre.moc"
