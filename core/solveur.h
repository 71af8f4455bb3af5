// SPDX-License-Identifier: MPL-2.0
// The propagation and search behind the whole-grid check, the fill and "Autre mot ici", which
// alone use it. A slot's candidates are a bitset over the words of its length (its domain);
// a square's allowed letters are a 26-bit mask. Propagation alternates: a square's mask filters
// the domains of its two slots, and a domain's letters at each position narrow the masks.
// Every change is recorded on a trail, so a failed branch is undone without copying.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "core/grille.h"
#include "core/indexmots.h"
#include "core/typesremplissage.h"

namespace verbarium {

class TSolveur {
public:
    // The grid's letters as the squares' masks, every slot's domain full. Fentes are the grid's
    // slots and must outlive the solver, as must the index; Exclues marks (non-zero) the slots
    // that take no part. A slot the grid does not hold in full starts with the words noted
    // NoteMin or more (never 0).
    TSolveur(const TGrille& Grille, const TIndexMots& Index, const std::vector<TFente>& Fentes,
             std::vector<char> Exclues, std::uint8_t NoteMin = 1);

    // Filters every slot by the letters in place alone; the slots left without a word.
    std::vector<std::int32_t> FiltreLettres();
    // Arc consistency over every slot taking part; false when a domain empties (Videe()).
    bool PropageTout();
    // The slot whose domain emptied last, -1 when none did.
    std::int32_t Videe() const { return m_videe; }

    // Depth-first search with restarts, from the propagated state: the slot with the fewest
    // candidates for its weight (its dead ends so far), the word that leaves its crossings the
    // most room among the best noted. On Rempli every slot holds its word, otherwise
    // Impossible, DelaiDepasse (at Limite) or Annule.
    TIssueRemplissage Cherche(const TOptionsRemplissage& Options, std::chrono::steady_clock::time_point Limite,
                              std::int64_t& Noeuds);

    // The open words of slot S, best noted first (the index's order).
    std::vector<std::int32_t> Mots(std::size_t S) const;
    // Word W (one of Mots(S)) in slot S, then a search of the rest until Limite. On Rempli the
    // solver holds the fill; otherwise it is back as it was before the call.
    TIssueRemplissage EssaieMot(std::int32_t S, std::int32_t W, const TOptionsRemplissage& Options,
                                std::chrono::steady_clock::time_point Limite, std::int64_t& Noeuds);

    // The maker's full words keep the fill from every other form of their lemmas, and from
    // themselves, whichever slot the search takes first; false when a slot is left no word.
    bool ExclutFormesDesMotsFixes();
    // The same for a word of the grid outside the solver's slots (a region's refill).
    bool ExclutFormes(std::string_view Mot);
    // Open slot S may not take Mot (a previous fill's word there); false when S is left none.
    bool Interdit(std::size_t S, std::string_view Mot);
    // At most Max proper nouns among the words the search places in slots the maker did not
    // write in full (negative: no cap); false when the cap leaves a slot no word.
    bool LimitePropres(std::int32_t Max);
    // How often slot S or its crossings emptied during the searches so far, from 1.
    double Poids(std::size_t S) const { return S < m_poids.size() ? m_poids[S] : 0; }

    // The word of a slot whose domain holds one word.
    std::string_view Mot(std::size_t S) const;
    // The letters square Case (row by row from 0) may still take, bit K for letter 'A' + K;
    // 0 outside the grid.
    std::uint32_t Masque(std::size_t Case) const { return Case < m_masques.size() ? m_masques[Case] : 0; }

private:
    using TMasque = std::uint32_t;
    struct TEtat {
        std::int32_t Lo = 0;  // blocks outside [Lo, Hi) are empty
        std::int32_t Hi = 0;
        std::int32_t Compte = 0;
        bool Placee = false;
        std::int64_t Niveau = -1;  // the level whose trail holds this slot's saved domain
    };
    struct TTrace {
        bool EstCase = false;
        std::int32_t Indice = 0;
        TMasque AncienMasque = 0;
        TEtat AncienEtat;
        std::size_t Decalage = 0;
    };
    struct TChoix {
        std::size_t Marque;
        std::int64_t Niveau;
        std::int32_t Fente;
        std::int32_t Mot;
        std::int32_t Propres;  // proper nouns placed before this choice
    };

    const TListeLongueur& ListeDe(std::size_t S) const;
    std::string_view MotNumero(std::size_t S, std::int32_t W) const;
    const std::uint64_t* Bits(std::size_t S, std::int32_t Pos, int Lettre) const;
    static std::int64_t SeuilRelance(std::int32_t I);

    void Sauve(std::int32_t S);
    void Defait(std::size_t Marque);
    void Enfile(std::int32_t S);
    void VideFile();
    bool Propage();
    bool ReduitCase(std::int32_t Sq, TMasque Nouveau, std::int32_t Source);
    bool Filtre(std::int32_t S);
    bool TraiteFente(std::int32_t S);
    void Vide(std::int32_t S);
    std::int32_t ChoisitFente() const;
    std::int32_t ChoisitMot(std::int32_t S, std::mt19937& Hasard, int Proches) const;
    bool RetireMot(std::int32_t T, std::int32_t W);
    bool Affecte(std::int32_t S, std::int32_t W);
    bool Exclut(std::int32_t S, std::int32_t W);
    bool RetireFormes(std::size_t Longueur, std::int32_t W, std::int32_t Sauf);
    bool EstPropre(std::size_t S, std::int32_t W) const;
    bool RetirePropres();

    const TIndexMots& m_index;
    const std::vector<TFente>& m_fentes;
    std::vector<char> m_exclues;  // slots that take no part (found dead by the check)
    std::vector<char> m_fixes;    // slots the maker wrote in full
    std::vector<double> m_poids;  // per slot: 1 plus the dead ends met at it or its crossings
    std::int32_t m_nCol = 0;
    std::int32_t m_propresMax = -1;  // no cap
    std::int32_t m_nbPropres = 0;    // proper nouns placed on the current branch

    std::vector<TMasque> m_masques;                         // per square
    std::vector<std::array<std::int32_t, 2>> m_caseFentes;  // per square: its row slot, its column slot
    std::vector<std::array<std::int32_t, 2>> m_casePos;     // its position in each
    std::vector<std::int32_t> m_cases;                      // the squares of every slot, slot after slot
    std::vector<std::size_t> m_debutCases;
    std::vector<std::size_t> m_debutDomaine;
    std::vector<std::uint64_t> m_domaines;
    std::vector<TEtat> m_etats;
    std::array<std::vector<std::int32_t>, LongueurMax + 1> m_parLongueur;
    std::vector<TMasque> m_retire;  // per slot square: letters removed, not yet applied to its domain
    std::vector<char> m_enFile;
    std::vector<char> m_change;  // domain changed, its letters not yet recomputed
    std::vector<std::int32_t> m_file;
    std::size_t m_tete = 0;
    std::int32_t m_videe = -1;

    std::vector<TTrace> m_trace;
    std::vector<std::uint64_t> m_sauvegardes;
    std::int64_t m_niveauCourant = 0;
    std::int64_t m_dernierNiveau = 0;
};

}  // namespace verbarium
