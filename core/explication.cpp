// SPDX-License-Identifier: MPL-2.0
// Which slots are faulty, and why: the explanation the check and the fill give of a grid.
//
// Calls in: VerifieGrille (core/verification), RemplitGrille (core/remplissage).
// Calls out: TSolveur (core/solveur) for the letters alone and the propagation; TGrille::MotFente
// and TFente::Rang (core/grille); the lines of core/redaction.
#include "core/explication.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "core/redaction.h"

namespace verbarium {

namespace {

constexpr int NbLettres = 26;

// A slot's words under the letters in place, as the solver starts it: a bitset over the words
// of its length, those noted 0 only when the slot is full.
std::vector<std::uint64_t> MotsSousLettres(const TGrille& Grille, const TIndexMots& Index, const TFente& Fe) {
    const TListeLongueur& Liste = Index.Listes[static_cast<std::size_t>(Fe.Long)];
    const auto NbBlocs = static_cast<std::size_t>(Liste.NbBlocs);
    const std::string Mot = Grille.MotFente(Fe);
    const bool Pleine = Mot.find(CaseBlanche) == std::string::npos;
    std::vector<std::uint64_t> D(NbBlocs, ~std::uint64_t{0});
    if (!Pleine && Liste.NbPermis < Liste.NbMots && Liste.Permis.size() == NbBlocs)
        D = Liste.Permis;
    else if (Liste.NbMots % 64 != 0 && !D.empty())
        D.back() = (std::uint64_t{1} << (Liste.NbMots % 64)) - 1;
    for (std::size_t P = 0; P < Mot.size(); ++P) {
        if (Mot[P] < 'A' || Mot[P] > 'Z') continue;
        const std::size_t Ligne = (P * NbLettres + static_cast<std::size_t>(Mot[P] - 'A')) * NbBlocs;
        for (std::size_t B = 0; B < NbBlocs; ++B) D[B] &= Liste.Bits[Ligne + B];
    }
    return D;
}

// The letters the words of D have at position Pos, bit K for 'A' + K.
std::uint32_t LettresEn(const TListeLongueur& Liste, const std::vector<std::uint64_t>& D, std::size_t Pos) {
    const auto NbBlocs = static_cast<std::size_t>(Liste.NbBlocs);
    std::uint32_t Lettres = 0;
    for (std::size_t C = 0; C < NbLettres; ++C) {
        const std::uint64_t* Ligne = Liste.Bits.data() + (Pos * NbLettres + C) * NbBlocs;
        for (std::size_t B = 0; B < NbBlocs; ++B)
            if ((D[B] & Ligne[B]) != 0) {
                Lettres |= std::uint32_t{1} << C;
                break;
            }
    }
    return Lettres;
}

// A crossing of a slot: the other slot through its square K, at position PosCroisee there.
struct TCroisement {
    std::size_t Croisee;
    std::int32_t K;
    std::int32_t PosCroisee;
};

// Why the propagation emptied slot S, which has words under its own letters; the slots marked
// in Exclues took no part. Each crossing alone first, with its words under its own letters;
// then at the fixpoint the other slots reach without S; else the crossings together.
std::string RaisonVidee(const TGrille& Grille, const TIndexMots& Index, const std::vector<TFente>& F, std::size_t S,
                        const std::vector<char>& Exclues) {
    const TFente& Fe = F[S];
    const TListeLongueur& Liste = Index.Listes[static_cast<std::size_t>(Fe.Long)];
    const std::vector<std::uint64_t> Mots = MotsSousLettres(Grille, Index, Fe);
    std::vector<TCroisement> Croisements;
    for (std::int32_t K = 0; K < Fe.Long; ++K)
        for (std::size_t T = 0; T < F.size(); ++T) {
            const std::int32_t Pos = F[T].Rang(Fe.LigCase(K), Fe.ColCase(K));
            if (T != S && F[T].Horizontal != Fe.Horizontal && Pos >= 0 && Exclues[T] == 0)
                Croisements.push_back({T, K, Pos});
        }
    // The letters S's words have at square K, and whether Permises leave it any word.
    const auto Propres = [&](std::int32_t K) { return LettresEn(Liste, Mots, static_cast<std::size_t>(K)); };
    const auto Vide = [&](std::int32_t K, std::uint32_t Permises) { return (Propres(K) & Permises) == 0; };
    const auto Raison = [&](const TCroisement& C, bool Propagee) {
        return RaisonCroisement(F[C.Croisee], Fe.LigCase(C.K), Fe.ColCase(C.K), Propagee);
    };
    for (const TCroisement& C : Croisements) {
        const TListeLongueur& Autre = Index.Listes[static_cast<std::size_t>(F[C.Croisee].Long)];
        const std::uint32_t Appui =
            LettresEn(Autre, MotsSousLettres(Grille, Index, F[C.Croisee]), static_cast<std::size_t>(C.PosCroisee));
        if (Vide(C.K, Appui)) return Raison(C, false);
    }
    if (Croisements.empty()) return std::string(RaisonAucunMot);
    std::vector<char> SansElle = Exclues;
    SansElle[S] = 1;
    TSolveur Autres(Grille, Index, F, SansElle);
    const bool Point = Autres.FiltreLettres().empty() && Autres.PropageTout();
    std::vector<TFente> Nommes;
    if (Point) {
        // The crossings that narrow S's letters at their square, with what they leave there.
        std::vector<std::pair<const TCroisement*, std::uint32_t>> Etroits;
        for (const TCroisement& C : Croisements) {
            const auto Case = static_cast<std::size_t>((Fe.LigCase(C.K) - 1) * Grille.Colonnes() + Fe.ColCase(C.K) - 1);
            const std::uint32_t Permises = Autres.Masque(Case);
            if (Vide(C.K, Permises)) return Raison(C, true);
            if ((Propres(C.K) & ~Permises) != 0) Etroits.emplace_back(&C, Permises);
        }
        // Whether S keeps a word under the crossings of Etroits but the one skipped.
        const auto Garde = [&](std::size_t Saute) {
            std::vector<std::uint64_t> Ensemble = Mots;
            for (std::size_t E = 0; E < Etroits.size(); ++E) {
                if (E == Saute) continue;
                const auto K = static_cast<std::size_t>(Etroits[E].first->K);
                std::vector<std::uint64_t> Gardes(Ensemble.size(), 0);
                for (std::uint32_t M = Etroits[E].second; M != 0; M &= M - 1) {
                    const auto Lettre = static_cast<std::size_t>(std::countr_zero(M));
                    const std::uint64_t* Ligne = Liste.Bits.data() + (K * NbLettres + Lettre) * Ensemble.size();
                    for (std::size_t B = 0; B < Ensemble.size(); ++B) Gardes[B] |= Ensemble[B] & Ligne[B];
                }
                Ensemble = std::move(Gardes);
            }
            return std::any_of(Ensemble.begin(), Ensemble.end(), [](std::uint64_t B) { return B != 0; });
        };
        if (!Garde(Etroits.size())) {
            // Only the crossings without which S would keep a word are named (the earliest dropped first).
            for (std::size_t E = 0; E < Etroits.size();)
                if (Etroits.size() > 2 && !Garde(E))
                    Etroits.erase(Etroits.begin() + static_cast<std::ptrdiff_t>(E));
                else
                    ++E;
            for (const auto& Etroit : Etroits) Nommes.push_back(F[Etroit.first->Croisee]);
            return RaisonCroisements(Nommes);
        }
    }
    // The words S keeps narrow its crossings in turn, which narrow it further: all of them have
    // their part.
    if (Croisements.size() == 1) return Raison(Croisements.front(), true);
    for (const TCroisement& C : Croisements) Nommes.push_back(F[C.Croisee]);
    return RaisonCroisements(Nommes);
}

}  // namespace

TBilanFentes BilanFentes(const TGrille& Grille, const TIndexMots& Index, const std::vector<TFente>& F) {
    TBilanFentes R;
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
        Raison[static_cast<std::size_t>(S)] = RaisonVidee(Grille, Index, F, static_cast<std::size_t>(S), R.Exclues);
        R.Exclues[static_cast<std::size_t>(S)] = 1;
    }
    for (std::size_t S = 0; S < F.size(); ++S)
        if (R.Exclues[S] != 0) {
            R.Fautives.push_back(F[S]);
            R.Lignes.push_back(LigneFente(F[S], Raison[S]));
        }
    return R;
}

}  // namespace verbarium
