// SPDX-License-Identifier: MPL-2.0
// The whole grid at once: the check of every slot, the statistics and the fill, from the grid's
// context menu.
// The fill runs on a worker thread over a copy of the document's grid (the lexicon is read-only
// once loaded) and comes back to the window's thread to be applied as one undoable change.
#include <QCheckBox>
#include <QDialog>
#include <QItemSelectionModel>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QUndoStack>

#include <algorithm>
#include <utility>

#include "app/ControleurRemplissage.h"
#include "app/Form1.h"
#include "app/GrilleMotsCroises.h"
#include "core/bilangrille.h"
#include "core/autremot.h"
#include "core/redaction.h"
#include "core/remplissage.h"
#include "core/verification.h"
#include "lcl/memo.h"
#include "lcl/memosortie.h"
#include "lcl/notebook.h"
#include "lcl/stringgrid.h"

namespace verbarium {

namespace {

const QString CaptionMotsCroises = QStringLiteral("Mots croisés");

}  // namespace

void TForm1::MontreLignesGrille(const QString& Titre, const std::vector<std::string>& Lignes) {
    Notebook2->SetActivePage(CaptionMotsCroises);
    MemoOrientation->SetLines({Titre});
    MemoMotsCroisesSortie->SetLines(Lignes);
    // These lines are no proposals: choosing one places nothing.
    m_propositions.reset();
    m_motsPropositions.clear();
    m_etapeMessage = -1;
}

void TForm1::MontreLignesChangement(const QString& Titre, const std::vector<std::string>& Lignes) {
    MontreLignesGrille(Titre, Lignes);
    m_etapeMessage = PileAnnulation->index();
}

void TForm1::OublieLignesChangement() {
    if (m_etapeMessage < 0) return;
    m_etapeMessage = -1;
    MemoOrientation->SetLines({});
    MemoMotsCroisesSortie->SetLines(std::vector<std::string>{});
}

void TForm1::VerifieGrilleClick() { m_controleur->Verifie(m_lexique, m_document->Grille(), m_notesUtilisateur); }

void TForm1::FinVerification(const TVerification& Verification) {
    std::vector<TFente> Signalees = Verification.Fautives;
    Signalees.insert(Signalees.end(), Verification.Evitees.begin(), Verification.Evitees.end());
    Signalees.insert(Signalees.end(), Verification.Repetees.begin(), Verification.Repetees.end());
    m_modeleGrille->FixeMarques(std::move(Signalees), Verification.Forcees);
    std::vector<std::string> Lignes = Verification.Lignes;
    // The definitions à revoir follow the words' own lines; with one, "Aucun problème" would be untrue.
    const std::vector<TDefinitionARevoir> Revues = DefinitionsARevoir(m_document->Definitions(), m_document->Grille());
    if (!Revues.empty() && !Lignes.empty() && Lignes.front() == LigneAucunProbleme) Lignes.erase(Lignes.begin());
    for (const TDefinitionARevoir& R : Revues) Lignes.push_back(LigneDefinitionARevoir(R));
    MontreLignesGrille(QStringLiteral("Vérification de la grille"), Lignes);
    MontreSaisie();
}

void TForm1::StatistiquesGrilleClick() {
    const TBilanGrille Bilan =
        BilanGrille(m_document->Grille(), *IndexMots(m_lexique, TChoixDico::Tous, m_notesUtilisateur));
    MontreLignesGrille(QStringLiteral("Statistiques de la grille"), LignesBilanGrille(Bilan));
}

QProgressDialog* TForm1::DialogueRemplissage() const { return m_controleur->Dialogue(); }

TOptionsRemplissage TForm1::OptionsRemplissage() const {
    TOptionsRemplissage Options;
    Options.Graine = m_graineRemplissage;
    Options.DelaiSecondes = DelaiRemplissageSecondes;
    Options.NoteMin = NoteMinRemplissage;
    Options.PropresMax = CommunsSeulsRemplissage ? 0 : PropresMaxRemplissage;
    return Options;
}

void TForm1::RemplitGrilleClick() {
    StringGridMotsCroises->CommitEdit();
    // Filling again the grid a fill was given (after an undo) moves away from that fill.
    const TGrille& Grille = m_document->Grille();
    std::optional<TGrille> AEviter;
    if (m_avantRemplissage && *m_avantRemplissage == Grille && m_regionRemplissage.empty())
        AEviter = m_dernierRemplissage;
    LanceRemplissage(Grille, AEviter, {});
}

void TForm1::RemplitSelectionClick() {
    StringGridMotsCroises->CommitEdit();
    std::vector<char> Region = RegionSelectionnee();
    if (std::find(Region.begin(), Region.end(), 1) == Region.end()) return;
    // What the selection holds now is what the refill moves away from.
    LanceRemplissage(m_document->Grille(), m_document->Grille(), std::move(Region));
}

void TForm1::AutreRemplissageClick() {
    StringGridMotsCroises->CommitEdit();
    const TGrille& Grille = m_document->Grille();
    // From the grid the last fill was given when the grid still shows that fill.
    if (m_avantRemplissage && m_dernierRemplissage && *m_dernierRemplissage == Grille) {
        const TGrille Avant = *m_avantRemplissage;
        LanceRemplissage(Avant, m_dernierRemplissage, m_regionRemplissage);
        return;
    }
    LanceRemplissage(Grille, Grille, {});
}

void TForm1::VideSelectionClick() {
    StringGridMotsCroises->CommitEdit();
    m_document->VideRegion(RegionSelectionnee());
}

std::vector<char> TForm1::RegionSelectionnee() const {
    const TGrille& G = m_document->Grille();
    std::vector<char> Region(static_cast<std::size_t>(G.Lignes()) * static_cast<std::size_t>(G.Colonnes()), 0);
    const QItemSelectionModel* Selection = StringGridMotsCroises->selectionModel();
    if (!Selection) return Region;
    for (const QModelIndex& I : Selection->selectedIndexes()) {
        const int Lig = I.row();
        const int Col = I.column();
        if (G.DansZone(Lig, Col))
            Region[static_cast<std::size_t>(Lig - 1) * static_cast<std::size_t>(G.Colonnes()) +
                   static_cast<std::size_t>(Col - 1)] = 1;
    }
    return Region;
}

void TForm1::LanceRemplissage(const TGrille& Grille, const std::optional<TGrille>& AEviter, std::vector<char> Region) {
    if (m_controleur->EnCours()) return;
    TOptionsRemplissage Options = OptionsRemplissage();
    Options.Graine = m_graineRemplissage++;
    // The fill before the one avoided, so that a third fill is not the first again: from the same
    // grid, the fill that came before the last; over the last fill (a region refilled again), the
    // grid that fill replaced.
    std::optional<TGrille> Precedent;
    if (AEviter && m_avantRemplissage == Grille && m_precedentRemplissage && !(*m_precedentRemplissage == *AEviter))
        Precedent = m_precedentRemplissage;
    else if (AEviter && m_dernierRemplissage == AEviter && m_avantRemplissage && !(*m_avantRemplissage == *AEviter))
        Precedent = m_avantRemplissage;
    Options.AEviter = AEviter;
    Options.AEviterAussi = Precedent;
    if (!(m_avantRemplissage == Grille)) {
        m_dernierRemplissage.reset();
        m_precedentRemplissage.reset();
    }
    m_avantRemplissage = Grille;
    m_regionRemplissage = Region;
    m_controleur->Remplit(m_lexique, Grille, m_notesUtilisateur, Options, std::move(Region));
}

void TForm1::FinRemplissage(bool Annule, const TRemplissage& Remplissage) {
    if (Annule) {
        MontreLignesGrille(QStringLiteral("Remplissage de la grille"), {"Remplissage interrompu."});
        return;
    }
    if (Remplissage.Issue == TIssueRemplissage::Rempli && Remplissage.Grille == m_document->Grille() &&
        m_avantRemplissage == m_document->Grille()) {
        // Asked for another fill, the grid allowed none but the one it has.
        MontreLignesGrille(QStringLiteral("Remplissage de la grille"),
                           {m_regionRemplissage.empty() ? "Aucun autre remplissage possible pour la grille."
                                                        : "Aucun autre remplissage possible pour la sélection."});
        return;
    }
    if (Remplissage.Issue == TIssueRemplissage::Rempli) {
        m_precedentRemplissage = m_dernierRemplissage;
        m_dernierRemplissage = Remplissage.Grille;
        m_document->AppliqueRemplissage(Remplissage.Grille, m_regionRemplissage.empty()
                                                                ? QStringLiteral("Remplir la grille")
                                                                : QStringLiteral("Remplir la sélection"));
        std::vector<std::string> Lignes{"Grille remplie.", LigneNoteMoyenne(Remplissage.Notes.Moyenne)};
        if (!Remplissage.Notes.Faibles.empty()) Lignes.push_back(LigneFaibles(Remplissage.Notes.Faibles));
        MontreLignesChangement(QStringLiteral("Remplissage de la grille"), Lignes);
        return;
    }
    m_modeleGrille->FixeFentes(Remplissage.Fautives);
    MontreLignesGrille(QStringLiteral("Remplissage de la grille"), Remplissage.Lignes);
    MontreSaisie();
}

void TForm1::AutreMotClick() {
    if (m_controleur->EnCours()) return;
    StringGridMotsCroises->CommitEdit();
    const TGrille& Grille = m_document->Grille();
    const std::int32_t Lig = m_document->LigCourante();
    const std::int32_t Col = m_document->ColCourante();
    TFente Fente = Grille.FenteEn(Lig, Col, m_document->SaisieHorizontale());
    if (Fente.Long < 2) Fente = Grille.FenteEn(Lig, Col, !m_document->SaisieHorizontale());
    TOptionsRemplissage Options = OptionsRemplissage();
    // A few seconds at most, whatever the fill's own limit: the maker waits for one word.
    constexpr double DelaiMaxSecondes = 5;
    Options.DelaiSecondes = std::min(DelaiRemplissageSecondes, DelaiMaxSecondes);
    m_controleur->ChercheAutreMot(m_lexique, Grille, Fente, m_document->LettresPlacees(), m_notesUtilisateur, Options);
}

void TForm1::FinAutreMot(bool Annule, const TAutreMot& Resultat) {
    if (Annule) return;
    if (Resultat.Trouve && m_document->AppliqueAutreMot(Resultat.Grille))
        MontreLignesChangement(QStringLiteral("Autre mot ici"), Resultat.Lignes);
    else
        MontreLignesGrille(QStringLiteral("Autre mot ici"), Resultat.Lignes);
}

void TForm1::OptionsRemplissageClick() {
    if (DialogueOptionsRemplissage != nullptr) return;
    auto* Dialogue = new QDialog(this);
    Dialogue->setObjectName(QStringLiteral("DialogueOptionsRemplissage"));
    Dialogue->setWindowTitle(QStringLiteral("Options du remplissage"));
    Dialogue->setAttribute(Qt::WA_DeleteOnClose);
    auto* Note = new QSpinBox(Dialogue);
    Note->setObjectName(QStringLiteral("NoteMinRemplissage"));
    Note->setRange(0, NoteMax);
    Note->setValue(NoteMinRemplissage);
    Note->setToolTip(
        QStringLiteral("60 à 100 : mots courants ; 40 à 59 : mots connus ; 20 à 39 : mots rares ; "
                       "0 à 19 : mots à éviter. Les mots déjà écrits restent."));
    auto* Delai = new QDoubleSpinBox(Dialogue);
    Delai->setObjectName(QStringLiteral("DelaiRemplissage"));
    Delai->setRange(0.5, 3600);
    Delai->setDecimals(1);
    Delai->setSuffix(QStringLiteral(" s"));
    Delai->setValue(DelaiRemplissageSecondes);
    auto* Boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Dialogue);
    auto* Disposition = new QFormLayout(Dialogue);
    Disposition->addRow(QStringLiteral("Note minimale des mots placés :"), Note);
    auto* Communs = new QCheckBox(QStringLiteral("Noms communs seulement"), Dialogue);
    Communs->setObjectName(QStringLiteral("CommunsSeulsRemplissage"));
    Communs->setChecked(CommunsSeulsRemplissage);
    auto* Propres = new QSpinBox(Dialogue);
    Propres->setObjectName(QStringLiteral("PropresMaxRemplissage"));
    Propres->setRange(0, 100);
    Propres->setSuffix(QStringLiteral(" %"));
    Propres->setValue(PropresMaxRemplissage);
    Propres->setToolTip(QStringLiteral("Part des mots placés par le remplissage qui peuvent être des noms propres."));
    Propres->setEnabled(!CommunsSeulsRemplissage);
    connect(Communs, &QCheckBox::toggled, Propres, [Propres](bool Coche) { Propres->setEnabled(!Coche); });
    Disposition->addRow(QStringLiteral("Temps accordé :"), Delai);
    Disposition->addRow(Communs);
    Disposition->addRow(QStringLiteral("Noms propres au plus :"), Propres);
    Disposition->addRow(Boutons);
    connect(Boutons, &QDialogButtonBox::accepted, Dialogue, [this, Dialogue, Note, Delai, Communs, Propres] {
        NoteMinRemplissage = static_cast<std::uint8_t>(Note->value());
        DelaiRemplissageSecondes = Delai->value();
        CommunsSeulsRemplissage = Communs->isChecked();
        PropresMaxRemplissage = Propres->value();
        SauveReglages();
        Dialogue->accept();
    });
    connect(Boutons, &QDialogButtonBox::rejected, Dialogue, &QDialog::reject);
    connect(Dialogue, &QObject::destroyed, this, [this] { DialogueOptionsRemplissage = nullptr; });
    DialogueOptionsRemplissage = Dialogue;
    Dialogue->open();
}

// Closing or destroying the window while a job runs: stop it and wait, nothing is applied.
void TForm1::ArreteRemplissage() { m_controleur->Arrete(); }

}  // namespace verbarium
