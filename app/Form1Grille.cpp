// SPDX-License-Identifier: MPL-2.0
// The whole grid at once: the check of every slot and the fill, from the grid's context menu.
// The fill runs on a worker thread over a copy of the grid (the word tables are read-only
// once loaded) and comes back to the window's thread to be applied as one undoable change.
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include "app/Form1.h"
#include "lcl/memo.h"
#include "lcl/memosortie.h"
#include "lcl/notebook.h"

namespace verbarium {


namespace {

const QString CaptionMotsCroises = QStringLiteral("Mots croisés");
constexpr int DicoLesDeux = 2;  // the crossword page works on both lists
constexpr int PeriodeAvancementMs = 100;

}  // namespace

void TForm1::MontreLignesGrille(const QString& Titre, const std::vector<std::string>& Lignes) {
    Notebook2->SetActivePage(CaptionMotsCroises);
    MemoOrientation->SetLines({Titre});
    MemoMotsCroisesSortie->SetLines(Lignes);
    // These lines are no proposals: choosing one places nothing.
    FenteProposee = {};
}

void TForm1::VerifieGrilleClick() {
    const TVerification Verification = VerifieGrille(GrilleCourante(), *IndexMots(DicoLesDeux));
    FentesSignalees = Verification.Fautives;
    MontreLignesGrille(QStringLiteral("Vérification de la grille"), Verification.Lignes);
    MontreSaisie();
}

void TForm1::RemplitGrilleClick() {
    if (TravailRemplissage) return;
    AnnulationRemplissage = false;
    AvancementRemplissage.Placees = 0;
    AvancementRemplissage.Total = 0;
    AvancementRemplissage.Noeuds = 0;

    TOptionsRemplissage Options;
    Options.Graine = GraineRemplissage++;  // filling again after an undo gives another fill
    Options.DelaiSecondes = DelaiRemplissageSecondes;
    Options.Annulation = &AnnulationRemplissage;
    Options.Avancement = &AvancementRemplissage;
    TravailRemplissage = QThread::create([this, Grille = GrilleCourante(), Options] {
        ResultatRemplissage = RemplitGrille(Grille, *IndexMots(DicoLesDeux), Options);
    });
    // finished is delivered on the window's thread, once the worker is done with the result.
    connect(TravailRemplissage, &QThread::finished, this, &TForm1::FinRemplissage, Qt::QueuedConnection);

    DialogueRemplissage = new QProgressDialog(QStringLiteral("Remplissage de la grille…"), QStringLiteral("Annuler"), 0, 0, this);
    DialogueRemplissage->setObjectName(QStringLiteral("DialogueRemplissage"));
    DialogueRemplissage->setWindowTitle(QStringLiteral("Remplir la grille"));
    DialogueRemplissage->setWindowModality(Qt::WindowModal);
    DialogueRemplissage->setMinimumDuration(300);
    DialogueRemplissage->setAutoClose(false);
    DialogueRemplissage->setAutoReset(false);
    connect(DialogueRemplissage, &QProgressDialog::canceled, this, [this] { AnnulationRemplissage = true; });
    auto* Minuterie = new QTimer(DialogueRemplissage);
    connect(Minuterie, &QTimer::timeout, DialogueRemplissage, [this] {
        const int Total = AvancementRemplissage.Total;
        if (Total <= 0) return;
        DialogueRemplissage->setMaximum(Total);
        DialogueRemplissage->setValue(qBound(0, static_cast<int>(AvancementRemplissage.Placees), Total));
    });
    Minuterie->start(PeriodeAvancementMs);
    TravailRemplissage->start();
}

void TForm1::FinRemplissage() {
    if (!TravailRemplissage) return;
    TravailRemplissage->wait();
    delete TravailRemplissage;
    TravailRemplissage = nullptr;
    const bool Annule = AnnulationRemplissage || (DialogueRemplissage && DialogueRemplissage->wasCanceled()) ||
                        ResultatRemplissage.Issue == TIssueRemplissage::Annule;
    if (DialogueRemplissage) {
        DialogueRemplissage->deleteLater();
        DialogueRemplissage = nullptr;
    }
    // A cancel asked before the result arrived wins, even if the fill had just finished.
    if (Annule) {
        MontreLignesGrille(QStringLiteral("Remplissage de la grille"), {"Remplissage interrompu."});
        return;
    }
    if (ResultatRemplissage.Issue == TIssueRemplissage::Rempli) {
        const TRangees Grille = ResultatRemplissage.Grille;
        ModifieGrille(QStringLiteral("Remplir la grille"), [&Grille] {
            AppliqueGrille(Grille);
            verbarium::AfficheMotsCroises();
        });
        MontreLignesGrille(QStringLiteral("Remplissage de la grille"), {"Grille remplie."});
        return;
    }
    FentesSignalees = ResultatRemplissage.Fautives;
    MontreLignesGrille(QStringLiteral("Remplissage de la grille"), ResultatRemplissage.Lignes);
    MontreSaisie();
}

// Closing or destroying the window while a fill runs: stop it and wait, nothing is applied.
void TForm1::ArreteRemplissage() {
    if (!TravailRemplissage) return;
    AnnulationRemplissage = true;
    TravailRemplissage->wait();
    delete TravailRemplissage;
    TravailRemplissage = nullptr;
    delete DialogueRemplissage;
    DialogueRemplissage = nullptr;
}

}  // namespace verbarium
