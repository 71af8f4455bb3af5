// SPDX-License-Identifier: MPL-2.0
// The whole grid at once: the check of every slot, the statistics and the fill, from the grid's
// context menu.
// The fill runs on a worker thread over a copy of the document's grid (the lexicon is read-only
// once loaded) and comes back to the window's thread to be applied as one undoable change.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QProgressDialog>
#include <QSpinBox>
#include <QThread>
#include <QTimer>

#include <algorithm>

#include "app/Form1.h"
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
constexpr int PeriodeAvancementMs = 100;

}  // namespace

void TForm1::MontreLignesGrille(const QString& Titre, const std::vector<std::string>& Lignes) {
    Notebook2->SetActivePage(CaptionMotsCroises);
    MemoOrientation->SetLines({Titre});
    MemoMotsCroisesSortie->SetLines(Lignes);
    // These lines are no proposals: choosing one places nothing.
    m_propositions.reset();
}

void TForm1::VerifieGrilleClick() {
    // The crossword page works on both lists.
    const TVerification Verification =
        VerifieGrille(m_document->Grille(), *IndexMots(m_lexique, TChoixDico::Tous, m_notesUtilisateur));
    m_fentesSignalees = Verification.Fautives;
    m_fentesSignalees.insert(m_fentesSignalees.end(), Verification.Evitees.begin(), Verification.Evitees.end());
    m_fentesSignalees.insert(m_fentesSignalees.end(), Verification.Repetees.begin(), Verification.Repetees.end());
    m_lettresForcees = Verification.Forcees;
    MontreLignesGrille(QStringLiteral("Vérification de la grille"), Verification.Lignes);
    MontreSaisie();
}

void TForm1::StatistiquesGrilleClick() {
    const TBilanGrille Bilan =
        BilanGrille(m_document->Grille(), *IndexMots(m_lexique, TChoixDico::Tous, m_notesUtilisateur));
    MontreLignesGrille(QStringLiteral("Statistiques de la grille"), LignesBilanGrille(Bilan));
}

void TForm1::RemplitGrilleClick() {
    if (m_travailRemplissage) return;
    m_annulationRemplissage = false;
    m_avancementRemplissage.Placees = 0;
    m_avancementRemplissage.Total = 0;
    m_avancementRemplissage.Noeuds = 0;

    TOptionsRemplissage Options;
    Options.Graine = m_graineRemplissage++;  // filling again after an undo gives another fill
    Options.DelaiSecondes = DelaiRemplissageSecondes;
    Options.NoteMin = NoteMinRemplissage;
    Options.Annulation = &m_annulationRemplissage;
    Options.Avancement = &m_avancementRemplissage;
    m_travailRemplissage = QThread::create([this, Grille = m_document->Grille(), Notes = m_notesUtilisateur, Options] {
        const auto Resultat = RemplitGrille(Grille, *IndexMots(m_lexique, TChoixDico::Tous, Notes), Options);
        m_finRemplissage = {Resultat.Issue, Resultat.Grille, Resultat.Lignes, Resultat.Fautives, Resultat.Notes};
    });
    // finished is delivered on the window's thread, once the worker is done with the result.
    connect(m_travailRemplissage, &QThread::finished, this, &TForm1::FinRemplissage, Qt::QueuedConnection);

    DialogueRemplissage =
        new QProgressDialog(QStringLiteral("Remplissage de la grille…"), QStringLiteral("Annuler"), 0, 0, this);
    DialogueRemplissage->setObjectName(QStringLiteral("DialogueRemplissage"));
    DialogueRemplissage->setWindowTitle(QStringLiteral("Remplir la grille"));
    DialogueRemplissage->setWindowModality(Qt::WindowModal);
    DialogueRemplissage->setMinimumDuration(300);
    DialogueRemplissage->setAutoClose(false);
    DialogueRemplissage->setAutoReset(false);
    connect(DialogueRemplissage, &QProgressDialog::canceled, this, [this] { m_annulationRemplissage = true; });
    auto* Minuterie = new QTimer(DialogueRemplissage);
    // Its own dialog, not the member: once the fill ends the member is cleared at once, while the
    // dialog and this timer live on until their deferred deletion, and may tick once more.
    connect(Minuterie, &QTimer::timeout, DialogueRemplissage, [this, Dialogue = DialogueRemplissage] {
        const int Total = m_avancementRemplissage.Total;
        if (Total <= 0) return;
        Dialogue->setMaximum(Total);
        Dialogue->setValue(qBound(0, static_cast<int>(m_avancementRemplissage.Placees), Total));
    });
    Minuterie->start(PeriodeAvancementMs);
    m_travailRemplissage->start();
}

void TForm1::FinRemplissage() {
    if (!m_travailRemplissage) return;
    m_travailRemplissage->wait();
    delete m_travailRemplissage;
    m_travailRemplissage = nullptr;
    const bool Annule = m_annulationRemplissage || (DialogueRemplissage && DialogueRemplissage->wasCanceled()) ||
                        m_finRemplissage.Issue == TIssueRemplissage::Annule;
    if (DialogueRemplissage) {
        DialogueRemplissage->deleteLater();
        DialogueRemplissage = nullptr;
    }
    // A cancel asked before the result arrived wins, even if the fill had just finished.
    if (Annule) {
        MontreLignesGrille(QStringLiteral("Remplissage de la grille"), {"Remplissage interrompu."});
        return;
    }
    if (m_finRemplissage.Issue == TIssueRemplissage::Rempli) {
        m_document->AppliqueRemplissage(m_finRemplissage.Grille);
        std::vector<std::string> Lignes{"Grille remplie.", LigneNoteMoyenne(m_finRemplissage.Notes.Moyenne)};
        if (!m_finRemplissage.Notes.Faibles.empty()) Lignes.push_back(LigneFaibles(m_finRemplissage.Notes.Faibles));
        MontreLignesGrille(QStringLiteral("Remplissage de la grille"), Lignes);
        return;
    }
    m_fentesSignalees = m_finRemplissage.Fautives;
    MontreLignesGrille(QStringLiteral("Remplissage de la grille"), m_finRemplissage.Lignes);
    MontreSaisie();
}

void TForm1::AutreMotClick() {
    if (m_travailRemplissage) return;
    StringGridMotsCroises->CommitEdit();
    const TGrille Grille = m_document->Grille();
    const std::int32_t Lig = m_document->LigCourante();
    const std::int32_t Col = m_document->ColCourante();
    TFente Fente = Grille.FenteEn(Lig, Col, m_document->SaisieHorizontale());
    if (Fente.Long < 2) Fente = Grille.FenteEn(Lig, Col, !m_document->SaisieHorizontale());
    TOptionsRemplissage Options;
    Options.Graine = m_graineRemplissage;
    Options.NoteMin = NoteMinRemplissage;
    // The window waits for it: a few seconds at most, whatever the fill's own limit.
    constexpr double DelaiMaxSecondes = 5;
    Options.DelaiSecondes = std::min(DelaiRemplissageSecondes, DelaiMaxSecondes);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TAutreMot R = AutreMot(Grille, Fente, m_document->LettresPlacees(),
                                 *IndexMots(m_lexique, TChoixDico::Tous, m_notesUtilisateur), Options);
    QApplication::restoreOverrideCursor();
    if (R.Trouve) m_document->AppliqueAutreMot(R.Grille);
    MontreLignesGrille(QStringLiteral("Autre mot ici"), R.Lignes);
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
    Disposition->addRow(QStringLiteral("Temps accordé :"), Delai);
    Disposition->addRow(Boutons);
    connect(Boutons, &QDialogButtonBox::accepted, Dialogue, [this, Dialogue, Note, Delai] {
        NoteMinRemplissage = static_cast<std::uint8_t>(Note->value());
        DelaiRemplissageSecondes = Delai->value();
        Dialogue->accept();
    });
    connect(Boutons, &QDialogButtonBox::rejected, Dialogue, &QDialog::reject);
    connect(Dialogue, &QObject::destroyed, this, [this] { DialogueOptionsRemplissage = nullptr; });
    DialogueOptionsRemplissage = Dialogue;
    Dialogue->open();
}

// Closing or destroying the window while a fill runs: stop it and wait, nothing is applied.
void TForm1::ArreteRemplissage() {
    if (!m_travailRemplissage) return;
    m_annulationRemplissage = true;
    m_travailRemplissage->wait();
    delete m_travailRemplissage;
    m_travailRemplissage = nullptr;
    delete DialogueRemplissage;
    DialogueRemplissage = nullptr;
}

}  // namespace verbarium
