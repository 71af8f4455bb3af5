// SPDX-License-Identifier: MPL-2.0
// Proposals for a slot of a crossword grid: the words of both lists that fit the slot and its
// crossings, as a value, and the lines the crossword page's memo shows for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/declarations.h"
#include "core/grille.h"
#include "core/lignesresultat.h"
#include "dico/lexique.h"

namespace verbarium {

// Words listed at most, whatever the search page's maximum.
constexpr std::int32_t NbreMaxPropositions = 4000;

// A slot that no word of the lists fits, and its squares as they stand ('?' for an empty one).
struct TFenteAbsente {
    TFente Fente;
    std::string Mot;
    bool operator==(const TFenteAbsente&) const = default;
};

struct TPropositions {
    // (Lig, Col) is a white square of the area; otherwise only the heading is filled and the
    // slot is empty (Long 0).
    bool CaseBlanche = false;
    // The heading: "Propositions de mots de N lettre(s) pour la ligne L" (or "la colonne C"),
    // or "Sélectionner une case blanche".
    std::string Orientation;
    // The slot proposed for, through (Lig, Col) along the direction asked.
    TFente Fente;
    // Its squares as they stand, '?' for an empty one.
    std::string MotFente;
    // Crossings that no word fits, in the slot's order: they do not restrict their square.
    std::vector<TFenteAbsente> CroisementsAbsents;
    // The words listed, in table order (common nouns first), at most Max.
    std::vector<TMot> Mots;
    std::int32_t NbMots = 0;
    // No word fitted the crossings: Mots come from a second search on the slot alone.
    bool SansCroisements = false;
    std::int32_t Max = NbreMaxPropositions;
};

// The proposals for the slot through (Lig, Col), both lists, as the crossword page makes them.
// At most Max words (a caller that sorts them itself asks for more, then keeps the first).
TPropositions Propose(const TLexique& Lexique, const TGrille& Grille, std::int32_t Lig, std::int32_t Col,
                      bool Horizontal, std::int32_t Max = NbreMaxPropositions);

// The memo's lines: the absent crossings, the words (a proper noun behind four blanks), the
// count and maximum lines; when nothing fitted the crossings, the second search's words with its
// note, or the note that the slot itself is absent from the lists. None off a white square.
std::vector<std::string> LignesPropositions(const TPropositions& Propositions);

// The same lines, each with the word it shows (empty for a note or a count line).
TLignesResultat LignesEtMotsPropositions(const TPropositions& Propositions);

// The word shown on memo line Ligne (from 0), letters only; nothing for a note or a count line.
// It writes every line: for one click, not a loop.
std::optional<std::string> MotDeLigne(const TPropositions& Propositions, std::size_t Ligne);

// The letters found at position Pos in the words of the chosen list that satisfy Contrainte;
// empty for a length outside 1..25 or a position outside 1..Nb.
TEnsLettres EnsLettresPourContrainte(const TLexique& Lexique, TChoixDico Choix, TContrainte Contrainte,
                                     std::int32_t Pos);

}  // namespace verbarium
