// SPDX-License-Identifier: MPL-2.0
// Nothing lost, files as users expect, in the real window headless: the grid a new grid, an
// opened one or "Tout effacer" replaces is kept in "Grilles précédentes" and opens again after a
// restart; Ctrl+S writes the crossword's own file; the title names it and marks what is unsaved;
// the recent files; the settings file read back.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QMenu>
#include <QStandardPaths>
#include <QTabBar>
#include <QUndoStack>
#include <QtTest>

#include <memory>

#include "app/FichiersDocument.h"
#include "app/Form1.h"
#include "fenetretest.h"
#include "common/aides.h"
#include "common/dossiertest.h"
#include "common/grilles.h"
#include "export/exporte.h"
#include "lcl/controles.h"
#include "lcl/notebook.h"
#include "lcl/stringgrid.h"

using namespace verbarium;

namespace {

const QByteArray GrilleSauvee = "C*AT\r\n----\r\n--*A";

QStringList Rangees(const TForm1& Form) { return RangeesDe(Form.Document().Grille()); }

// The entries of the grid menu's submenu named Nom, as the user sees them.
QStringList Entrees(TForm1& Form, const char* Nom) {
    std::unique_ptr<QMenu> Menu(Form.CreeMenuGrille(&Form));
    auto* Sous = Menu->findChild<QMenu*>(QString::fromLatin1(Nom));
    if (!Sous) return {QStringLiteral("<pas de sous-menu>")};
    QStringList Textes;
    for (QAction* A : Sous->actions()) Textes << A->text();
    return Textes;
}

// Chooses entry Index of that submenu.
void Choisit(TForm1& Form, const char* Nom, int Index) {
    std::unique_ptr<QMenu> Menu(Form.CreeMenuGrille(&Form));
    auto* Sous = Menu->findChild<QMenu*>(QString::fromLatin1(Nom));
    QVERIFY(Sous && Index < Sous->actions().size());
    Sous->actions().at(Index)->trigger();
}

}  // namespace

class TestFichiersFenetre : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareFenetresDeTest(); }

    void init() {
        PrepareMonde(m_dossier, m_donnees, GrilleSauvee);
        if (QTest::currentTestFailed()) return;
        Demarre();
    }

    void cleanup() {
        m_form.reset();
        m_dossier.reset();
        m_reponse.clear();
        m_demandes = 0;
    }

    // Ctrl+N, Ctrl+O and "Tout effacer" each keep the grid they replace, with its definitions.
    void replacedGridIsKeptWithItsDefinitions_data() {
        QTest::addColumn<QString>("action");
        QTest::addRow("Ctrl+N") << "Ctrl+N";
        QTest::addRow("Ctrl+O") << "Ctrl+O";
        QTest::addRow("Tout effacer") << "Tout effacer";
    }
    void replacedGridIsKeptWithItsDefinitions() {
        QFETCH(QString, action);
        m_form->Document().FixeDefinition(TFente{false, 1, 1, 3}, "Trois cases");
        const TDocumentMotsCroises Avant = m_form->Document().Contenu();
        m_reponse = m_dossier->Chemin() + "/autre.txt";
        EcritFichier(m_reponse, "AB\r\nCD");
        if (action == "Tout effacer")
            QTest::mouseClick(m_form->ButtonToutEffacer, Qt::LeftButton);
        else
            QTest::keyClick(m_form->StringGridMotsCroises, action == "Ctrl+N" ? Qt::Key_N : Qt::Key_O,
                            Qt::ControlModifier);
        QVERIFY(!(m_form->Document().Contenu() == Avant));
        const QStringList Gardees = m_form->Fichiers().Precedentes();
        QCOMPARE(Gardees.size(), 1);
        QVERIFY(Gardees.first().startsWith(m_donnees + "Grilles précédentes/"));
        const TLectureIpuz Relu = LitDocument(Gardees.first());
        QVERIFY2(Relu.Document.has_value(), qPrintable(Relu.Erreur));
        QVERIFY(*Relu.Document == Avant);
    }

    // An empty grid replaced leaves nothing to keep.
    void emptyGridIsNotKept() {
        QTest::keyClick(m_form->StringGridMotsCroises, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(m_form->Fichiers().Precedentes().size(), 1);
        QTest::keyClick(m_form->StringGridMotsCroises, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(m_form->Fichiers().Precedentes().size(), 1);
    }

    // Ctrl+N, then quitting (Ctrl+Q) and starting again: the old grid opens from
    // "Grilles précédentes", as a copy with no file of its own.
    void previousGridOpensAfterRestart() {
        m_form->Document().FixeTitre("Ma grille");
        QTest::keyClick(m_form->StringGridMotsCroises, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!m_form->isVisible());
        Demarre();
        QCOMPARE(Rangees(*m_form), (QStringList{"----", "----", "----"}));
        QCOMPARE(Entrees(*m_form, "MenuGrillesPrecedentes").size(), 1);
        Choisit(*m_form, "MenuGrillesPrecedentes", 0);
        QCOMPARE(Rangees(*m_form), (QStringList{"C*AT", "----", "--*A"}));
        QCOMPARE(m_form->Document().Definitions().Titre(), std::string("Ma grille"));
        QCOMPARE(m_form->CheminDocument(), QString());
        QVERIFY(m_form->windowTitle().startsWith("Grille sans nom"));
    }

    // Only the last 50 stay, the newest first.
    void onlyTheLastFiftyStay() {
        TFichiersDocument Fichiers(m_donnees.toStdString());
        for (int K = 0; K < NbMaxPrecedentes + 3; ++K) {
            TGrille G(2, 2);
            G.FixeLettre(1, 1, static_cast<char>('A' + K % 26));
            G.FixeLettre(1, 2, static_cast<char>('A' + K / 26));
            QVERIFY(!Fichiers.GardePrecedente({G, {}}).isEmpty());
        }
        const QStringList Gardees = Fichiers.Precedentes();
        QCOMPARE(Gardees.size(), NbMaxPrecedentes);
        const auto Premiere = [](const QString& Chemin) { return RangeesDe(LitDocument(Chemin).Document->Grille); };
        QCOMPARE(Premiere(Gardees.first()), (QStringList{"AC", "--"}));  // the 53rd
        QCOMPARE(Premiere(Gardees.last()), (QStringList{"DA", "--"}));   // the 4th
    }

    // Ctrl+S: the opened file written again; the title names it and marks a change until then.
    void ctrlSWritesTheOpenedFile() {
        m_reponse = m_dossier->Chemin() + "/mienne.ipuz";
        QVERIFY(ExporteDocument({GrilleDe({"AB", "--"}), {}}, m_reponse, {}).isEmpty());
        QTest::keyClick(m_form->StringGridMotsCroises, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(m_form->windowTitle(), QString("mienne.ipuz[*] — Verbarium"));
        QVERIFY(!m_form->isWindowModified());
        m_form->Document().TapeTexte(2, 1, "c");
        QVERIFY(m_form->isWindowModified());
        QTest::keyClick(m_form->StringGridMotsCroises, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_demandes, 0);
        QVERIFY(!m_form->isWindowModified());
        QCOMPARE(RangeesDe(LitDocument(m_reponse).Document->Grille), (QStringList{"AB", "C-"}));
        // An undo is a change the file does not hold.
        m_form->PileAnnulation->undo();
        QVERIFY(m_form->isWindowModified());
    }

    // Without a file of its own, Ctrl+S asks where, and that file is the crossword's from then on.
    void ctrlSWithoutFileAsksWhere() {
        m_reponse = m_dossier->Chemin() + "/nouvelle.ipuz";
        QVERIFY(m_form->isWindowModified());
        QTest::keyClick(m_form->StringGridMotsCroises, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_demandes, 1);
        QCOMPARE(m_form->CheminDocument(), m_reponse);
        QCOMPARE(m_form->windowTitle(), QString("nouvelle.ipuz[*] — Verbarium"));
        QVERIFY(!m_form->isWindowModified());
        // After a restart the file is still its own, and still holds it.
        m_form.reset();
        Demarre();
        QCOMPARE(m_form->CheminDocument(), m_reponse);
        QVERIFY(!m_form->isWindowModified());
    }

    // The files opened, newest first, once each, after a restart too; choosing one opens it.
    void recentFilesNewestFirst() {
        for (const char* Nom : {"une.txt", "deux.txt", "une.txt"}) {
            m_reponse = m_dossier->Chemin() + "/" + Nom;
            EcritFichier(m_reponse, Nom[0] == 'u' ? "UN\r\n--" : "DE\r\n--");
            QTest::keyClick(m_form->StringGridMotsCroises, Qt::Key_O, Qt::ControlModifier);
        }
        m_form.reset();
        Demarre();
        QCOMPARE(Entrees(*m_form, "MenuFichiersRecents"), (QStringList{"une.txt", "deux.txt"}));
        Choisit(*m_form, "MenuFichiersRecents", 1);
        QCOMPARE(Rangees(*m_form), (QStringList{"DE", "--"}));
    }

    // The fill's options, set in their dialog, hold for the fills that follow and after a restart.
    void fillOptionsPersist_data() {
        QTest::addColumn<bool>("communs");
        QTest::addColumn<int>("propres");
        QTest::addColumn<int>("attendu");  // the share the fill is given
        QTest::addRow("au plus 5 pour cent") << false << 5 << 5;
        QTest::addRow("noms communs seulement") << true << 25 << 0;
    }
    void fillOptionsPersist() {
        QFETCH(bool, communs);
        QFETCH(int, propres);
        QFETCH(int, attendu);
        m_form->OptionsRemplissageClick();
        QDialog* Dialogue = m_form->DialogueOptionsRemplissage;
        QVERIFY(Dialogue);
        auto* Propres = Dialogue->findChild<QSpinBox*>("PropresMaxRemplissage");
        auto* Communs = Dialogue->findChild<QCheckBox*>("CommunsSeulsRemplissage");
        auto* Note = Dialogue->findChild<QSpinBox*>("NoteMinRemplissage");
        QVERIFY(Propres && Communs && Note);
        Propres->setValue(propres);
        Note->setValue(33);
        if (communs) QTest::mouseClick(Communs, Qt::LeftButton);
        QCOMPARE(Propres->isEnabled(), !communs);
        QTest::mouseClick(Dialogue->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(m_form->OptionsRemplissage().PropresMax, attendu);
        m_form.reset();
        Demarre();
        QCOMPARE(m_form->OptionsRemplissage().PropresMax, attendu);
        QCOMPARE(m_form->OptionsRemplissage().NoteMin, std::uint8_t(33));
        QCOMPARE(m_form->PropresMaxRemplissage, propres);
    }

    // The settings come back as written; a value out of range keeps its default.
    void settingsReadBack_data() {
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("valeur");
        QTest::addColumn<bool>("garde");
        QTest::addRow("note dans les bornes") << "Remplissage/NoteMin"
                                              << "55" << true;
        QTest::addRow("note trop grande") << "Remplissage/NoteMin"
                                          << "300" << false;
        QTest::addRow("pourcentage négatif") << "Remplissage/PropresMax"
                                             << "-1" << false;
        QTest::addRow("symétrie inconnue") << "Grille/Symetrie"
                                           << "oblique" << false;
        QTest::addRow("ordre inconnu") << "Propositions/Ordre"
                                       << "hasard" << false;
    }
    void settingsReadBack() {
        QFETCH(QString, cle);
        QFETCH(QString, valeur);
        QFETCH(bool, garde);
        TFichiersDocument Fichiers(m_donnees.toStdString());
        TReglages R;
        R.NoteMin = 70;
        R.DelaiSecondes = 12.5;
        R.CommunsSeuls = true;
        R.PropresMax = 3;
        R.Symetrie = TSymetrie::Centrale;
        R.OrdrePropositions = TOrdre::Note;
        R.NotesPropositions = true;
        Fichiers.FixeReglages(R);
        QVERIFY(Fichiers.Reglages() == R);
        {
            QSettings S(m_donnees + "Réglages.ini", QSettings::IniFormat);
            S.setValue(cle, valeur);
        }
        const TReglages Lu = Fichiers.Reglages();
        const TReglages Defaut;
        if (cle == "Remplissage/NoteMin") QCOMPARE(Lu.NoteMin, garde ? std::uint8_t(55) : Defaut.NoteMin);
        if (cle == "Remplissage/PropresMax") QCOMPARE(Lu.PropresMax, Defaut.PropresMax);
        if (cle == "Grille/Symetrie") QVERIFY(Lu.Symetrie == Defaut.Symetrie);
        if (cle == "Propositions/Ordre") QVERIFY(Lu.OrdrePropositions == Defaut.OrdrePropositions);
    }

private:
    // The program started again on the same data folder, on its crossword page.
    void Demarre() {
        m_form = std::make_unique<TForm1>();
        m_form->DemandeFichierOuverture = [this](const QString&) { return m_reponse; };
        m_form->DemandeFichierEnregistrement = [this](const QString&, QString* Filtre) {
            Filtre->clear();
            ++m_demandes;
            return m_reponse;
        };
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        m_form->Notebook1->SetActivePage(QStringLiteral("Mots croisés"));
        m_form->StringGridMotsCroises->setFocus();
    }

    std::unique_ptr<TDossierDeTest> m_dossier;
    QString m_donnees;
    std::unique_ptr<TForm1> m_form;
    QString m_reponse;
    int m_demandes = 0;
};

QTEST_MAIN(TestFichiersFenetre)
#include "tst_fichiers_fenetre.moc"
