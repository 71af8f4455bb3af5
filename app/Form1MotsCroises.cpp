// SPDX-License-Identifier: MPL-2.0
// The crossword page's handlers: grid selection, size lists, black and white squares,
// clearing, proposals, the saved crossword and the export. The document holds the grid; each
// handler asks it for an edit, and its `changed` redraws the grid.
#include "app/Form1.h"
#include "app/GrilleMotsCroises.h"
#include "core/sauvegarde.h"

#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStandardPaths>

#include <utility>

#include "export/exporte.h"
#include "lcl/controles.h"
#include "lcl/memo.h"
#include "lcl/memosortie.h"
#include "lcl/notebook.h"
#include "lcl/stringgrid.h"

namespace verbarium {

namespace {

const QString CaptionMotsCroises = QStringLiteral("Mots croisés");
constexpr int IndexPremierNombre = 2;  // item 0 of both size lists is "2"
constexpr int Bordure = 4;             // the grid's frame, 2 pixels on each side

QString VersTexte(const std::string& Octets) {
    return QString::fromUtf8(Octets.data(), static_cast<qsizetype>(Octets.size()));
}

// The extension of a dialog filter such as "PNG (*.png)", with its dot; empty if none.
QString ExtensionDuFiltre(const QString& Filtre) {
    const QRegularExpressionMatch Trouve = QRegularExpression(QStringLiteral("\\*(\\.[A-Za-z]+)")).match(Filtre);
    return Trouve.hasMatch() ? Trouve.captured(1) : QString();
}

}  // namespace

void TForm1::StringGridMotsCroisesSelectCell(int aCol, int aRow) {
    m_document->SelectionneCase(aRow, aCol);
    LabeledEditColonneCourante->setText(QString::number(aCol));
    LabeledEditLigneCourante->setText(QString::number(aRow));
}

void TForm1::StringGridMotsCroisesEditingDone() {
    // The model handed the editor's text to the document; the redraw shows it normalised.
    MontreMotsCroises();
}

void TForm1::ComboNbColonnesChange() { m_document->FixeNbColonnes(ComboNbColonnes->ItemIndex() + IndexPremierNombre); }

void TForm1::ComboNbLignesChange() { m_document->FixeNbLignes(ComboNbLignes->ItemIndex() + IndexPremierNombre); }

void TForm1::ButtonCaseNoireClick() {
    if (!m_document->NoircitCaseCourante(SymetrieCasesNoires))
        ShowMessage(this, VersTexte(MessageMaxCasesNoires(m_document->Grille().MaxNoires())));
}

void TForm1::ButtonCaseBlancheClick() { m_document->BlanchitCaseCourante(SymetrieCasesNoires); }

void TForm1::ButtonToutEffacerClick() {
    GardePrecedente();
    m_document->ToutEffacer();
}

void TForm1::ButtonChercheMotsHorizontalClick() { MontrePropositions(true); }

void TForm1::ButtonchecheMotsVerticalClick() { MontrePropositions(false); }

void TForm1::DocumentChange() {
    m_modeleGrille->EffaceMarques();
    // Set by the program: the lists raise no change event.
    const TGrille& Grille = m_document->Grille();
    ComboNbLignes->SetItemIndex(Grille.Lignes() - IndexPremierNombre);
    ComboNbColonnes->SetItemIndex(Grille.Colonnes() - IndexPremierNombre);
    MontreMotsCroises();
}

void TForm1::MontreMotsCroises() {
    // When a count changes the grid reports its selected cell, which becomes the current square.
    m_modeleGrille->Rafraichit();
    TVueGrille* Grille = StringGridMotsCroises;
    Grille->SetBounds(Grille->x(), Grille->y(), Grille->ColCount() * Cote + Bordure,
                      Grille->RowCount() * Cote + Bordure);
    MontreSaisie();
}

void TForm1::ChargeMotsCroises() {
    const std::string Chemin = m_dossierAppData.empty() ? std::string() : CheminMotsCroises(m_dossierAppData);
    // A save killed midway (power cut, kill) left its temporary file: older than this start, it
    // belongs to no save still running.
    if (!Chemin.empty()) (void)SupprimeTemporairesPerimes(Chemin, m_debut);
    m_document->Ouvre(Chemin);
    if (!m_document->Refus().empty()) MemoResultat->AppendLines({VersTexte(m_document->Refus())});
    if (!m_document->TextesCoupes().empty()) MemoResultat->AppendLines({VersTexte(m_document->TextesCoupes())});
}

void TForm1::SauveMotsCroises() { m_document->Sauve(); }

void TForm1::StringGridMotsCroisesContextPopup(const QPoint& PositionEcran) {
    QMenu* Menu = CreeMenuGrille(this);
    Menu->setAttribute(Qt::WA_DeleteOnClose);
    Menu->popup(PositionEcran);
}

QMenu* TForm1::CreeMenuGrille(QWidget* Parent) {
    auto* Menu = new QMenu(Parent);
    Menu->setObjectName(QStringLiteral("MenuGrilleMotsCroises"));
    Menu->addAction(ActionAnnuler);
    Menu->addAction(ActionRetablir);
    Menu->addSeparator();
    // The two buttons on the current square (the one a right click has just chosen), offered
    // only where they would change it; "Case noire" at the limit still says why it cannot.
    const TGrille& G = m_document->Grille();
    const int Lig = m_document->LigCourante();
    const int Col = m_document->ColCourante();
    Menu->addAction(QStringLiteral("Case noire"), this, &TForm1::ButtonCaseNoireClick)->setEnabled(G.Blanche(Lig, Col));
    Menu->addAction(QStringLiteral("Case blanche"), this, &TForm1::ButtonCaseBlancheClick)
        ->setEnabled(G.Noire(Lig, Col) || G.Lettre(Lig, Col) != 0);
    CompleteMenuRetouches(Menu);
    Menu->addSeparator();
    Menu->addAction(QStringLiteral("Vérifier la grille"), this, &TForm1::VerifieGrilleClick);
    Menu->addAction(QStringLiteral("Statistiques de la grille"), this, &TForm1::StatistiquesGrilleClick);
    Menu->addAction(QStringLiteral("Remplir la grille"), this, &TForm1::RemplitGrilleClick);
    Menu->addAction(QStringLiteral("Autre remplissage"), this, &TForm1::AutreRemplissageClick);
    QMenu* Selection = Menu->addMenu(QStringLiteral("Sélection"));
    Selection->setObjectName(QStringLiteral("MenuSelection"));
    Selection->addAction(QStringLiteral("Remplir la sélection"), this, &TForm1::RemplitSelectionClick);
    Selection->addAction(QStringLiteral("Vider la sélection"), this, &TForm1::VideSelectionClick);
    Menu->addAction(QStringLiteral("Options du remplissage…"), this, &TForm1::OptionsRemplissageClick);
    Menu->addAction(ActionAutreMot);
    Menu->addSeparator();
    Menu->addAction(QStringLiteral("Exporter la grille…"), this, [this] { ExporteGrilleClick(false); });
    Menu->addAction(QStringLiteral("Exporter la solution…"), this, [this] { ExporteGrilleClick(true); });
    Menu->addAction(ActionImprimer);
    Menu->addSeparator();
    Menu->addAction(ActionDefinitions);
    Menu->addAction(ActionMotsFleches);
    Menu->addSeparator();
    Menu->addAction(ActionNouvelleGrille);
    Menu->addAction(ActionOuvrir);
    Menu->addAction(ActionEnregistrer);
    Menu->addAction(ActionEnregistrerSous);
    CompleteMenuFichiers(Menu);
    Menu->addSeparator();
    Menu->addAction(ActionAide);
    return Menu;
}

void TForm1::ExporteGrilleClick(bool Solution) {
    // A letter still in the cell's editor belongs to the grid that is exported.
    StringGridMotsCroises->CommitEdit();
    const QString Titre = Solution ? QStringLiteral("Exporter la solution") : QStringLiteral("Exporter la grille");
    QString Filtre;
    QString Chemin;
    if (DemandeFichierExport) {
        Chemin = DemandeFichierExport(Titre, &Filtre);
    } else {
        QString Dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (Dossier.isEmpty() || !QDir(Dossier).exists()) Dossier = QDir::homePath();
        const QString Nom = Solution ? QStringLiteral("solution.pdf") : QStringLiteral("grille.pdf");
        Chemin = QFileDialog::getSaveFileName(this, Titre, QDir(Dossier).filePath(Nom), FiltresExport(), &Filtre);
    }
    if (Chemin.isEmpty()) return;
    // A name typed without one of the four extensions takes the chosen filter's.
    const std::optional<TFormatExport> Format = FormatDuNom(Chemin);
    if (!Format || *Format == TFormatExport::Texte) Chemin += ExtensionDuFiltre(Filtre);
    if (!Solution && FormatDuNom(Chemin) != TFormatExport::Ipuz && !AvertitDefinitions()) return;
    TOptionsExport Options;
    Options.Solution = Solution;
    const QString Erreur = ExporteDocument(m_document->Contenu(), Chemin, Options);
    if (!Erreur.isEmpty()) ShowMessage(this, QStringLiteral("Exportation impossible : ") + Erreur + QLatin1Char('.'));
}

}  // namespace verbarium
