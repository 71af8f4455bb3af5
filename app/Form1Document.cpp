// SPDX-License-Identifier: MPL-2.0
// The crossword as a document: a new grid, another one opened, a copy saved, the page printed,
// the definitions window and the help. Opening and "Nouvelle grille" replace the working grid
// (the one saved in the data folder) as one undoable step.
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include "app/Aide.h"
#include "app/FenetreDefinitions.h"
#include "app/FenetreEntrainement.h"
#include "app/Form1.h"
#include "core/archivedefinitions.h"
#include "export/exporte.h"
#include "export/page.h"
#include "lcl/controles.h"
#include "lcl/stringgrid.h"

namespace verbarium {

namespace {

const QString FiltresOuverture = QStringLiteral(
    "Grilles de mots croisés (*.ipuz *.txt);;ipuz (*.ipuz);;Grilles enregistrées (*.txt);;Tous les fichiers (*)");
const QString FiltreIpuz = QStringLiteral("ipuz, avec les définitions (*.ipuz)");
const QString FiltreTexte = QStringLiteral("Grille enregistrée, sans les définitions (*.txt)");

// What a file written at Chemin holds of Contenu: a text file the grid alone.
TDocumentMotsCroises ContenuEcrit(TDocumentMotsCroises Contenu, const QString& Chemin) {
    if (FormatDuNom(Chemin) == TFormatExport::Texte) Contenu.Definitions = {};
    return Contenu;
}

QString DossierDocuments() {
    QString Dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (Dossier.isEmpty() || !QDir(Dossier).exists()) Dossier = QDir::homePath();
    return Dossier;
}

}  // namespace

void TForm1::CreeActionsDocument() {
    const auto Action = [this](const QString& Texte, const char* Nom, const QList<QKeySequence>& Touches,
                               void (TForm1::*Methode)()) {
        auto* A = new QAction(Texte, this);
        A->setObjectName(QString::fromLatin1(Nom));
        A->setShortcuts(Touches);
        connect(A, &QAction::triggered, this, Methode);
        return A;
    };
    ActionNouvelleGrille = Action(QStringLiteral("Nouvelle grille"), "ActionNouvelleGrille",
                                  {QKeySequence(Qt::CTRL | Qt::Key_N)}, &TForm1::NouvelleGrilleClick);
    ActionOuvrir =
        Action(QStringLiteral("Ouvrir…"), "ActionOuvrir", {QKeySequence(Qt::CTRL | Qt::Key_O)}, &TForm1::OuvrirClick);
    ActionEnregistrer = Action(QStringLiteral("Enregistrer"), "ActionEnregistrer", {QKeySequence(Qt::CTRL | Qt::Key_S)},
                               &TForm1::EnregistrerClick);
    ActionEnregistrerSous = Action(QStringLiteral("Enregistrer sous…"), "ActionEnregistrerSous",
                                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, &TForm1::EnregistrerSousClick);
    ActionDefinitions = Action(QStringLiteral("Définitions…"), "ActionDefinitions",
                               {QKeySequence(Qt::CTRL | Qt::Key_D)}, &TForm1::DefinitionsClick);
    ActionImprimer = Action(QStringLiteral("Imprimer…"), "ActionImprimer", {QKeySequence(Qt::CTRL | Qt::Key_P)},
                            &TForm1::ImprimerClick);
    ActionAutreMot = Action(QStringLiteral("Autre mot ici"), "ActionAutreMot", {QKeySequence(Qt::CTRL | Qt::Key_R)},
                            &TForm1::AutreMotClick);
    ActionMotsFleches = Action(QStringLiteral("Mots fléchés…"), "ActionMotsFleches",
                               {QKeySequence(Qt::CTRL | Qt::Key_M)}, &TForm1::MotsFlechesClick);
    // The crossword pages' own keys, as undo's: elsewhere Ctrl+N or Ctrl+O mean nothing.
    for (QAction* A : {ActionNouvelleGrille, ActionOuvrir, ActionEnregistrer, ActionEnregistrerSous, ActionDefinitions,
                       ActionImprimer, ActionAutreMot, ActionMotsFleches}) {
        A->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        PageMotsCroises->addAction(A);
        Page1->addAction(A);
    }
    // The help, from anywhere in the window.
    ActionAide = Action(QStringLiteral("Aide…"), "ActionAide", {QKeySequence(Qt::Key_F1)}, &TForm1::AideClick);
    ActionAide->setShortcutContext(Qt::WindowShortcut);
    addAction(ActionAide);
    // Closing by key saves as closing the window does.
    ActionQuitter =
        Action(QStringLiteral("Quitter"), "ActionQuitter", {QKeySequence(Qt::CTRL | Qt::Key_Q)}, &TForm1::QuitterClick);
    ActionQuitter->setShortcutContext(Qt::WindowShortcut);
    addAction(ActionQuitter);
    connect(m_document, &DocumentGrille::grilleChangee, this, &TForm1::MontreTitre);
    connect(m_document, &DocumentGrille::textesChanges, this, &TForm1::MontreTitre);
    addAction(CreeActionEntrainement(*this));
}

void TForm1::GardePrecedente() { (void)m_fichiers.GardePrecedente(m_document->Contenu()); }

void TForm1::FixeDocument(const QString& Chemin, std::optional<TDocumentMotsCroises> Contenu) {
    m_cheminDocument = Chemin;
    m_enregistre = std::move(Contenu);
    m_fichiers.FixeCheminDocument(Chemin);
    if (!Chemin.isEmpty()) m_fichiers.AjouteRecent(Chemin);
    MontreTitre();
}

bool TForm1::DocumentModifie() const {
    // Without a file of its own, anything in the grid is yet to be saved.
    if (m_cheminDocument.isEmpty()) return !DocumentVide(m_document->Contenu());
    return !m_enregistre || !(*m_enregistre == m_document->Contenu());
}

void TForm1::MontreTitre() {
    // The program's own name alone until there is a crossword to name.
    if (m_cheminDocument.isEmpty() && DocumentVide(m_document->Contenu())) {
        setWindowTitle(QStringLiteral("Verbarium"));
        setWindowModified(false);
        return;
    }
    const QString Nom =
        m_cheminDocument.isEmpty() ? QStringLiteral("Grille sans nom") : QFileInfo(m_cheminDocument).fileName();
    setWindowTitle(Nom + QStringLiteral("[*] — Verbarium"));
    setWindowModified(DocumentModifie());
}

void TForm1::CompleteMenuFichiers(QMenu* Menu) {
    const auto Liste = [this, Menu](const QString& Titre, const char* Nom, const QStringList& Chemins) {
        QMenu* Sous = Menu->addMenu(Titre);
        Sous->setObjectName(QString::fromLatin1(Nom));
        for (const QString& Chemin : Chemins)
            Sous->addAction(QFileInfo(Chemin).fileName(), this, [this, Chemin] { OuvreFichier(Chemin); })
                ->setToolTip(Chemin);
        Sous->setEnabled(!Chemins.isEmpty());
    };
    Liste(QStringLiteral("Fichiers récents"), "MenuFichiersRecents", m_fichiers.Recents());
    Liste(QStringLiteral("Grilles précédentes"), "MenuGrillesPrecedentes", m_fichiers.Precedentes());
}

void TForm1::NouvelleGrilleClick() {
    StringGridMotsCroises->CommitEdit();
    OublieLignesChangement();
    GardePrecedente();
    m_document->NouvelleGrille();
    FixeDocument({}, std::nullopt);
}

void TForm1::OuvrirClick() {
    const QString Titre = QStringLiteral("Ouvrir une grille");
    QString Chemin;
    if (DemandeFichierOuverture) {
        Chemin = DemandeFichierOuverture(Titre);
    } else {
        // Qt's own dialog, whose side panel leads to the grids kept before each replacement.
        QFileDialog Dialogue(this, Titre, DossierDocuments(), FiltresOuverture);
        Dialogue.setOption(QFileDialog::DontUseNativeDialog);
        Dialogue.setFileMode(QFileDialog::ExistingFile);
        QList<QUrl> Cotes = Dialogue.sidebarUrls();
        if (const QString Precedentes = m_fichiers.DossierPrecedentes(); !Precedentes.isEmpty()) {
            QDir().mkpath(Precedentes);
            Cotes << QUrl::fromLocalFile(Precedentes);
        }
        Dialogue.setSidebarUrls(Cotes);
        if (Dialogue.exec() == QDialog::Accepted && !Dialogue.selectedFiles().isEmpty())
            Chemin = Dialogue.selectedFiles().constFirst();
    }
    if (!Chemin.isEmpty()) OuvreFichier(Chemin);
}

bool TForm1::OuvreFichier(const QString& Chemin) {
    StringGridMotsCroises->CommitEdit();
    const TLectureIpuz Lecture = LitDocument(Chemin);
    if (!Lecture.Document) {
        ShowMessage(this, QStringLiteral("Ouverture impossible : ") + Lecture.Erreur + QLatin1Char('.'));
        return false;
    }
    OublieLignesChangement();
    GardePrecedente();
    m_document->Remplace(*Lecture.Document, QStringLiteral("Ouvrir"));
    // A kept grid opens as a copy: saving it asks where.
    if (m_fichiers.EstPrecedente(Chemin))
        FixeDocument({}, std::nullopt);
    else
        FixeDocument(QFileInfo(Chemin).absoluteFilePath(), *Lecture.Document);
    std::vector<std::string> Lignes;
    if (!Lecture.Remarque.isEmpty()) Lignes.push_back("Grille ouverte ; " + Lecture.Remarque.toStdString() + ".");
    if (const std::string Coupes = LigneTextesCoupes(Lecture.Coupes); !Coupes.empty()) Lignes.push_back(Coupes);
    if (!Lignes.empty())
        MontreLignesChangement(QStringLiteral("Ouverture de « %1 »").arg(QFileInfo(Chemin).fileName()), Lignes);
    return true;
}

void TForm1::EnregistrerClick() {
    if (m_cheminDocument.isEmpty()) {
        EnregistrerSousClick();
        return;
    }
    StringGridMotsCroises->CommitEdit();
    if (EcritDocument(m_cheminDocument))
        FixeDocument(m_cheminDocument, ContenuEcrit(m_document->Contenu(), m_cheminDocument));
}

void TForm1::EnregistrerSousClick() {
    StringGridMotsCroises->CommitEdit();
    const QString Titre = QStringLiteral("Enregistrer la grille sous");
    QString Filtre;
    QString Chemin;
    if (DemandeFichierEnregistrement)
        Chemin = DemandeFichierEnregistrement(Titre, &Filtre);
    else
        Chemin =
            QFileDialog::getSaveFileName(this, Titre, QDir(DossierDocuments()).filePath(QStringLiteral("grille.ipuz")),
                                         FiltreIpuz + QStringLiteral(";;") + FiltreTexte, &Filtre);
    if (Chemin.isEmpty()) return;
    const std::optional<TFormatExport> Format = FormatDuNom(Chemin);
    if (Format != TFormatExport::Ipuz && Format != TFormatExport::Texte)
        // A name without either extension takes the chosen filter's.
        Chemin += Filtre == FiltreTexte ? QStringLiteral(".txt") : QStringLiteral(".ipuz");
    if (EcritDocument(Chemin))
        FixeDocument(QFileInfo(Chemin).absoluteFilePath(), ContenuEcrit(m_document->Contenu(), Chemin));
}

bool TForm1::EcritDocument(const QString& Chemin) {
    const TDocumentMotsCroises Contenu = m_document->Contenu();
    if (FormatDuNom(Chemin) == TFormatExport::Texte && !Contenu.Definitions.Vide()) {
        QMessageBox Avertissement(
            QMessageBox::Warning, QStringLiteral("Enregistrer sous"),
            QStringLiteral("Un fichier .txt ne garde que la grille : ses définitions, son titre "
                           "et son auteur n'y seront pas. Pour les garder, enregistrez en .ipuz."),
            QMessageBox::Cancel, this);
        QPushButton* Enregistrer =
            Avertissement.addButton(QStringLiteral("Enregistrer la grille seule"), QMessageBox::AcceptRole);
        Avertissement.setDefaultButton(QMessageBox::Cancel);
        Avertissement.exec();
        if (Avertissement.clickedButton() != Enregistrer) return false;
    }
    const QString Erreur = ExporteDocument(Contenu, Chemin, {});
    if (!Erreur.isEmpty()) {
        ShowMessage(this, QStringLiteral("Enregistrement impossible : ") + Erreur + QLatin1Char('.'));
        return false;
    }
    return true;
}

std::string TForm1::CheminMesDefinitions() const {
    return m_dossierAppData.empty() ? std::string() : m_dossierAppData + NomFichierMesDefinitions;
}

bool TForm1::AvertitDefinitions() {
    const TDocumentMotsCroises Contenu = m_document->Contenu();
    const TBilanDefinitions Bilan = BilanDefinitions(Contenu);
    if (Bilan.Complet()) return true;
    QMessageBox Boite(QMessageBox::Warning, QStringLiteral("Définitions"),
                      QString::fromStdString(LigneBilanDefinitions(Bilan)), QMessageBox::NoButton, this);
    QPushButton* Continuer = Boite.addButton(QStringLiteral("Continuer"), QMessageBox::AcceptRole);
    QPushButton* Afficher = Boite.addButton(QStringLiteral("Afficher les définitions"), QMessageBox::ActionRole);
    Boite.addButton(QMessageBox::Cancel);
    Boite.setDefaultButton(Afficher);
    Boite.exec();
    if (Boite.clickedButton() == Continuer) return true;
    if (Boite.clickedButton() == Afficher) {
        DefinitionsClick();
        // The first slot à revoir, else the first without a definition.
        std::optional<TFente> Premiere;
        for (const TDefinitionARevoir& R : DefinitionsARevoir(Contenu.Definitions, Contenu.Grille))
            if (!R.Ecartee && !Premiere) Premiere = R.Fente;
        for (const TFente& F : Contenu.Grille.Fentes())
            if (!Premiere && F.Long >= 2 && Contenu.Definitions.Definition(F).empty()) Premiere = F;
        if (Premiere) Definitions->MontreFente(*Premiere);
    }
    return false;
}

void TForm1::ImprimerClick() {
    StringGridMotsCroises->CommitEdit();
    if (!AvertitDefinitions()) return;
    QPrinter Imprimante(QPrinter::HighResolution);
    Imprimante.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // The page's own margins place everything: the painter starts at the paper's corner.
    Imprimante.setFullPage(true);
    const std::string Titre = m_document->Definitions().Titre();
    Imprimante.setDocName(Titre.empty() ? QStringLiteral("Grille de mots croisés") : QString::fromStdString(Titre));
    if (DemandeImpression) {
        if (!DemandeImpression(Imprimante)) return;
    } else {
        QPrintDialog Dialogue(&Imprimante, this);
        Dialogue.setWindowTitle(QStringLiteral("Imprimer la grille"));
        if (Dialogue.exec() != QDialog::Accepted) return;
    }
    if (!ImprimeDocument(Imprimante, m_document->Contenu(), false))
        ShowMessage(this, QStringLiteral("Impression impossible : l'imprimante n'a pas pu être utilisée."));
}

void TForm1::DefinitionsClick() {
    if (!Definitions) {
        Definitions = new FenetreDefinitions(*m_document, this);
        Definitions->FixeArchive(CheminMesDefinitions(), &m_lexique);
        // Ctrl+Entrée is the grid pages' only while the window is open.
        connect(Definitions, &FenetreDefinitions::visibiliteChangee, ActionPrendreDefinition, &QAction::setEnabled);
        for (QAction* A : {ActionAnnuler, ActionRetablir, ActionAide}) Definitions->addAction(A);
        MontreSaisie();
    }
    Definitions->show();
    Definitions->raise();
    Definitions->activateWindow();
}

void TForm1::AideClick() {
    if (!FenetreAide) FenetreAide = CreeFenetreAide(this);
    FenetreAide->show();
    FenetreAide->raise();
    FenetreAide->activateWindow();
}

}  // namespace verbarium
