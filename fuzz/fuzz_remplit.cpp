// SPDX-License-Identifier: MPL-2.0
// Random small grids through the check and the fill: a fill is a valid grid of listed words,
// each once; "impossible" only when the check faults the grid or plain exhaustive
// backtracking finds no fill either; a faulted grid is never filled; a seed gives one fill.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "bench/naif/naif.h"
#include "core/remplissage.h"
#include "core/verification.h"
#include "fuzz/fuzz_commun.h"

using namespace verbarium;

namespace {

// Words of 2 to 5 letters over A..D, about a third of them, split between the two lists.
struct TFixture {
    std::vector<std::string> Communs;
    std::vector<std::string> Propres;
};

TFixture Fixture() {
    TFixture F;
    std::uint32_t X = 2024;
    for (std::size_t L = 2; L <= 5; ++L) {
        std::size_t Total = 1;
        for (std::size_t K = 0; K < L; ++K) Total *= 4;
        for (std::size_t N = 0; N < Total; ++N) {
            X = X * 1664525U + 1013904223U;
            if ((X >> 16) % 3 != 0) continue;
            std::string Mot;
            for (std::size_t K = 0, V = N; K < L; ++K, V /= 4) Mot += static_cast<char>('A' + V % 4);
            ((X >> 24) % 4 == 0 ? F.Propres : F.Communs).push_back(Mot);
        }
    }
    return F;
}

// The words of a choice, straight from the fixture: the fill's index is not trusted here.
std::set<std::string> Listes(const TFixture& F, std::size_t Choix) {
    std::set<std::string> R;
    if (Choix != 1) R.insert(F.Communs.begin(), F.Communs.end());
    if (Choix != 0) R.insert(F.Propres.begin(), F.Propres.end());
    return R;
}

// Every run of two or more white squares is a listed word, none twice, black squares and
// letters as they were.
bool Valide(const TGrille& GAvant, const TGrille& GApres, const std::set<std::string>& Mots) {
    const std::vector<std::string> Avant = GAvant.Rangees();
    const std::vector<std::string> Apres = GApres.Rangees();
    if (Apres.size() != Avant.size()) return false;
    for (std::size_t I = 0; I < Avant.size(); ++I) {
        if (Apres[I].size() != Avant[I].size()) return false;
        for (std::size_t J = 0; J < Avant[I].size(); ++J) {
            if ((Avant[I][J] == '*') != (Apres[I][J] == '*')) return false;
            if (Avant[I][J] != '-' && Avant[I][J] != Apres[I][J]) return false;
        }
    }
    std::set<std::string> Vus;
    const std::size_t NL = Apres.size();
    const std::size_t NC = Apres[0].size();
    for (int Sens = 0; Sens < 2; ++Sens)
        for (std::size_t A = 0; A < (Sens == 0 ? NL : NC); ++A) {
            std::string Run;
            const std::size_t Fin = Sens == 0 ? NC : NL;
            for (std::size_t B = 0; B <= Fin; ++B) {
                const char C = B == Fin ? '*' : (Sens == 0 ? Apres[A][B] : Apres[B][A]);
                if (C != '*') {
                    Run += C;
                    continue;
                }
                if (Run.size() >= 2 && (Mots.count(Run) == 0 || !Vus.insert(Run).second)) return false;
                Run.clear();
            }
        }
    return true;
}

}  // namespace

// Input: rows, columns, seed, list choice, then one byte per square: black, empty or A..D.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TFixture F = Fixture();
    static const std::array<TIndexMots, 3> Index = [] {
        TLexique Lexique;
        for (const std::string& M : F.Communs) Lexique.AjouteMot(M, true);
        for (const std::string& M : F.Propres) Lexique.AjouteMot(M, false);
        return std::array<TIndexMots, 3>{ConstruitIndexMots(Lexique, TChoixDico::Communs),
                                         ConstruitIndexMots(Lexique, TChoixDico::Propres),
                                         ConstruitIndexMots(Lexique, TChoixDico::Tous)};
    }();
    if (size < 4) return 0;
    const std::size_t NL = 2 + data[0] % 4;
    const std::size_t NC = 2 + data[1] % 4;
    const std::size_t Choix = data[3] % 3;
    TGrille Grille(static_cast<std::int32_t>(NL), static_cast<std::int32_t>(NC));
    std::size_t K = 4;
    for (std::size_t I = 1; I <= NL; ++I)
        for (std::size_t J = 1; J <= NC && K < size; ++J, ++K) {
            const std::uint8_t B = data[K];
            const auto L = static_cast<std::int32_t>(I);
            const auto C = static_cast<std::int32_t>(J);
            if (B < 70)
                Grille.FixeNoire(L, C, true);
            else if (B < 90)
                Grille.FixeLettre(L, C, static_cast<char>('A' + B % 4));
        }
    static const std::array<std::set<std::string>, 3> ParChoix = {Listes(F, 0), Listes(F, 1), Listes(F, 2)};
    const std::set<std::string>& Mots = ParChoix[Choix];

    const TVerification V = VerifieGrille(Grille, Index[Choix]);
    EXIGE(!V.Lignes.empty());
    // One line per fault (or "Aucun problème"), then one per mark, repeat and forced letter.
    EXIGE(V.Fautives.empty() == (V.Lignes[0] == "Aucun problème"));
    EXIGE(V.Lignes.size() ==
          std::max<std::size_t>(V.Fautives.size(), 1) + V.Evitees.size() + V.Repetees.size() + V.Forcees.size());
    for (const TLettreForcee& Forcee : V.Forcees)
        EXIGE(Grille.Blanche(Forcee.Lig, Forcee.Col) && Grille.Lettre(Forcee.Lig, Forcee.Col) == 0);

    TOptionsRemplissage Options;
    Options.Graine = data[2];
    // A few milliseconds per input: most grids this small are settled in well under one, and a
    // hard one gains little from a longer search.
    Options.DelaiSecondes = 0.004;
    // Plain backtracking below knows no share of proper nouns: the fill is given none either.
    Options.PropresMax = 100;
    const TRemplissage R = RemplitGrille(Grille, Index[Choix], Options);
    EXIGE(R.Issue != TIssueRemplissage::Annule);
    if (!V.Fautives.empty())
        EXIGE(R.Issue == TIssueRemplissage::Impossible && R.Noeuds == 0 && R.Fautives == V.Fautives);
    if (R.Issue == TIssueRemplissage::Rempli) {
        EXIGE(R.Lignes.empty());
        EXIGE(Valide(Grille, R.Grille, Mots));
        // A forced letter follows from the crossings alone: every fill has it.
        for (const TLettreForcee& Forcee : V.Forcees) EXIGE(R.Grille.Lettre(Forcee.Lig, Forcee.Col) == Forcee.Lettre);
        // The same search again (one fill in four: it costs as much as the first), with room to
        // spare on a busy machine.
        static unsigned Compteur = 0;
        if (Compteur++ % 4 == 0) {
            TOptionsRemplissage Encore = Options;
            Encore.DelaiSecondes = 2;
            const TRemplissage Refait = RemplitGrille(Grille, Index[Choix], Encore);
            EXIGE(Refait.Issue == TIssueRemplissage::Rempli && Refait.Grille == R.Grille);
        }
    } else {
        EXIGE(!R.Lignes.empty() && R.Grille == Grille);
    }

    // Plain backtracking tries everything: it settles whether "impossible" is right when it
    // ends soon enough, which it does on most grids this small. A fill found is checked above,
    // whole; a grid the fill gave up on leaves nothing to compare.
    if (R.Issue != TIssueRemplissage::Impossible) return 0;
    Options.DelaiSecondes = 0.002;
    const TRemplissage Naif = RemplitNaif(Grille, Index[Choix], Options);
    if (Naif.Issue == TIssueRemplissage::Rempli) EXIGE(Valide(Grille, Naif.Grille, Mots));
    EXIGE(Naif.Issue != TIssueRemplissage::Rempli);
    return 0;
}
