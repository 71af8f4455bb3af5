// SPDX-License-Identifier: MPL-2.0
// Whole-grid check and fill: which slots are faulty, and the fill's outcome, over the solver.
//
// Calls in: verbarium-cli verifie and remplit, the window's context menu (the fill on a worker
// thread over a copy of its grid), the benchmark, the fuzzer.
// Calls out: TSolveur (core/solveur) for propagation and search; TGrille::Fentes, MotFente
// and FixeLettre (core/grille); the lines of core/redaction.
#include "core/remplissage.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/redaction.h"
#include "core/solveur.h"

namespace verbarium {

namespace {

using THorloge = std::chrono::steady_clock;

double Ecoule(THorloge::time_point Debut) { return std::chrono::duration<double>(THorloge::now() - Debut).count(); }

// The check's findings, and the solver left at the fixpoint when nothing was wrong.
struct TBilan {
    std::vector<TFente> Fautives;
    std::vector<std::string> Lignes;
    std::vector<char> Exclues;
    std::unique_ptr<TSolveur> Solveur;
};

TBilan Bilan(const TGrille& Grille, const TIndexMots& Index, const std::vector<TFente>& F) {
    TBilan R;
    R.Exclues.assign(F.size(), 0);
    std::vector<std::string> Raison(F.size());
    {
        TSolveur Lettres(Grille, Index, F, R.Exclues);
        for (const std::int32_t S : Lettres.FiltreLettres()) {
            const auto Su = static_cast<std::size_t>(S);
            const std::string Mot = Grille.MotFente(F[Su]);
            const bool Pleine = Mot.find(CaseBlanche) == std::string::npos;
            Raison[Su] = Pleine ? RaisonAbsent(Mot) : std::string(RaisonAucunMot);
            R.Exclues[Su] = 1;
        }
    }
    // A dead slot takes no part, so its crossings are judged on their own; each round names
    // the first slot the propagation empties, until a round empties none.
    for (;;) {
        auto Solveur = std::make_unique<TSolveur>(Grille, Index, F, R.Exclues);
        (void)Solveur->FiltreLettres();
        if (Solveur->PropageTout()) {
            R.Solveur = std::move(Solveur);
            break;
        }
        const std::int32_t S = Solveur->Videe();
        if (S < 0 || R.Exclues[static_cast<std::size_t>(S)] != 0) break;  // not expected: stop rather than loop
        Raison[static_cast<std::size_t>(S)] = RaisonAucunMot;
        R.Exclues[static_cast<std::size_t>(S)] = 1;
    }
    for (std::size_t S = 0; S < F.size(); ++S)
        if (R.Exclues[S] != 0) {
            R.Fautives.push_back(F[S]);
            R.Lignes.push_back(LigneFente(F[S], Raison[S]));
        }
    return R;
}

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

TVerification VerifieGrille(const TGrille& Grille, const TIndexMots& Index) {
    TVerification V;
    const std::vector<TFente> F = Grille.Fentes();
    TBilan B = Bilan(Grille, Index, F);
    V.Fautives = std::move(B.Fautives);
    V.Lignes = std::move(B.Lignes);
    if (V.Lignes.empty()) V.Lignes.emplace_back(LigneAucunProbleme);
    for (const TFente& Fe : F) {
        if (Fe.Long < 2 || Fe.Long > LongueurMax) continue;
        const TListeLongueur& Liste = Index.Listes[static_cast<std::size_t>(Fe.Long)];
        if (Liste.NbPermis == Liste.NbMots) continue;
        const std::string Mot = Grille.MotFente(Fe);
        if (Mot.find(CaseBlanche) != std::string::npos) continue;
        const std::int32_t W = Liste.Numero(Mot);
        if (W >= 0 && Liste.Notes[static_cast<std::size_t>(W)] == 0) {
            V.Evitees.push_back(Fe);
            V.Lignes.push_back(LigneEvitee(Fe, Mot));
        }
    }
    return V;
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

    TBilan B = Bilan(Grille, Index, F);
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
    TSolveur& Solveur = *B.Solveur;
    const TIssueRemplissage Fin = Solveur.Cherche(Options, Limite, R.Noeuds);
    if (Fin == TIssueRemplissage::Rempli) {
        R.Issue = TIssueRemplissage::Rempli;
        for (std::size_t S = 0; S < F.size(); ++S) {
            const std::string_view Mot = Solveur.Mot(S);
            for (std::int32_t K = 0; K < F[S].Long; ++K)
                R.Grille.FixeLettre(F[S].LigCase(K), F[S].ColCase(K), Mot[static_cast<std::size_t>(K)]);
        }
    } else {
        NoteEchec(Fin, Options.DelaiSecondes, R);
    }
    R.Secondes = Ecoule(Debut);
    return R;
}

}  // namespace verbarium
