// SPDX-License-Identifier: MPL-2.0
// The whole-grid fill: the check first, then the search, then lower minimum notes tried briefly.
//
// Calls in: verbarium-cli remplit, the window's grid menu (on a worker thread over a copy of its
// grid), the benchmarks, the fuzzer.
// Calls out: BilanFentes (core/explication); TSolveur::Cherche (core/solveur); BilanNotes
// (core/verification); TGrille::Fentes, MotFente and FixeLettre (core/grille); the lines of
// core/redaction.
#include "core/remplissage.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/explication.h"
#include "core/redaction.h"
#include "core/solveur.h"
#include "core/verification.h"

namespace verbarium {

namespace {

using THorloge = std::chrono::steady_clock;

double Ecoule(THorloge::time_point Debut) { return std::chrono::duration<double>(THorloge::now() - Debut).count(); }

// The result of a fill that ends unfilled, with its one line.
void NoteEchec(TIssueRemplissage Issue, double DelaiSecondes, TRemplissage& R) {
    R.Issue = Issue;
    R.Lignes.push_back(LigneEchec(Issue, DelaiSecondes));
}

}  // namespace

THorloge::time_point EcheanceRemplissage(THorloge::time_point Debut, double Secondes) {
    if (!(Secondes > 0)) return Debut;  // NaN and negatives too
    // Past a year the limit means "none"; the cap keeps the conversion in range.
    const double Borne = std::min(Secondes, 365.0 * 24 * 3600);
    return Debut + std::chrono::duration_cast<THorloge::duration>(std::chrono::duration<double>(Borne));
}

TRemplissage RemplitGrille(const TGrille& Grille, const TIndexMots& Index, const TOptionsRemplissage& Options) {
    const auto Debut = THorloge::now();
    const THorloge::time_point Limite = EcheanceRemplissage(Debut, Options.DelaiSecondes);
    TRemplissage R;
    R.Grille = Grille;
    const std::vector<TFente> F = Grille.Fentes();
    if (Options.Avancement != nullptr) {
        Options.Avancement->Total.store(static_cast<std::int32_t>(F.size()));
        Options.Avancement->Placees.store(0);
    }

    TBilanFentes B = BilanFentes(Grille, Index, F);
    if (!B.Lignes.empty()) {
        R.Issue = TIssueRemplissage::Impossible;
        R.Fautives = std::move(B.Fautives);
        R.Lignes = std::move(B.Lignes);
        R.Secondes = Ecoule(Debut);
        return R;
    }
    // Two full slots with one word: no search can mend that.
    for (std::size_t S = 0; S < F.size(); ++S) {
        const std::string Mot = Grille.MotFente(F[S]);
        if (Mot.find(CaseBlanche) != std::string::npos) continue;
        for (std::size_t T = 0; T < S; ++T)
            if (Grille.MotFente(F[T]) == Mot) {
                R.Issue = TIssueRemplissage::Impossible;
                R.Fautives = {F[T], F[S]};
                R.Lignes.push_back(LigneRepetee(F[S], Mot, F[T]));
                R.Secondes = Ecoule(Debut);
                return R;
            }
    }

    if (!B.Solveur) {
        NoteEchec(TIssueRemplissage::Impossible, Options.DelaiSecondes, R);
        R.Secondes = Ecoule(Debut);
        return R;
    }
    // One search at minimum NoteMin until Fin; the solver holds the fill when Rempli.
    std::unique_ptr<TSolveur> Solveur;
    const auto Essaie = [&](std::uint8_t NoteMin, THorloge::time_point Fin) {
        if (NoteMin <= 1) {
            Solveur = std::move(B.Solveur);
        } else {
            Solveur = std::make_unique<TSolveur>(Grille, Index, F, std::vector<char>(F.size(), 0), NoteMin);
            (void)Solveur->FiltreLettres();
            if (!Solveur->PropageTout()) return TIssueRemplissage::Impossible;
        }
        return Solveur->Cherche(Options, Fin, R.Noeuds);
    };
    TIssueRemplissage Fin = Essaie(Options.NoteMin, Limite);
    if (Fin == TIssueRemplissage::Impossible && Options.NoteMin > 1) {
        // A short search at each lower minimum tells the maker what would do; when even every
        // word noted above 0 fails for sure, the minimum was not the cause.
        constexpr auto EssaiCourt = std::chrono::seconds(1);
        bool SansIssue = false;
        for (int Min = (Options.NoteMin - 1) / 10 * 10; Min >= 0 && R.NoteMinPossible == 0; Min -= 10) {
            const auto Note = static_cast<std::uint8_t>(std::max(Min, 1));
            if (Options.Annulation != nullptr && Options.Annulation->load()) break;
            const TIssueRemplissage Issue = Essaie(Note, std::min(Limite, THorloge::now() + EssaiCourt));
            if (Issue == TIssueRemplissage::Rempli) R.NoteMinPossible = Note;
            SansIssue = Note == 1 && Issue == TIssueRemplissage::Impossible;
        }
        if (SansIssue) {
            NoteEchec(TIssueRemplissage::Impossible, Options.DelaiSecondes, R);
        } else {
            R.Lignes.push_back(LigneEchecNoteMin(Options.NoteMin));
            R.Lignes.push_back(R.NoteMinPossible != 0 ? LigneNoteMinPossible(R.NoteMinPossible)
                                                      : std::string(LigneAucuneNoteMin));
        }
        R.Issue = TIssueRemplissage::Impossible;
        R.Secondes = Ecoule(Debut);
        return R;
    }
    if (Fin == TIssueRemplissage::Rempli) {
        R.Issue = TIssueRemplissage::Rempli;
        for (std::size_t S = 0; S < F.size(); ++S) {
            const std::string_view Mot = Solveur->Mot(S);
            for (std::int32_t K = 0; K < F[S].Long; ++K)
                R.Grille.FixeLettre(F[S].LigCase(K), F[S].ColCase(K), Mot[static_cast<std::size_t>(K)]);
        }
        R.Notes = BilanNotes(R.Grille, Index);
    } else {
        NoteEchec(Fin, Options.DelaiSecondes, R);
    }
    R.Secondes = Ecoule(Debut);
    return R;
}

}  // namespace verbarium
