// SPDX-License-Identifier: MPL-2.0
// The whole-grid fill. It takes a grid value and a word index, never shared state, so it can run
// on a worker thread over a copy: a caller takes its grid and IndexMots(lexicon, choice) on its
// own thread, hands both to RemplitGrille elsewhere, and may stop it through the options' flag.
// The French lines come from core/redaction.h.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/grille.h"
#include "core/indexmots.h"
#include "core/typesremplissage.h"

namespace verbarium {

struct TRemplissage {
    TIssueRemplissage Issue = TIssueRemplissage::Impossible;
    // When the minimum note left no fill: a lower minimum that filled the grid in a short
    // search, 0 when none was found.
    std::uint8_t NoteMinPossible = 0;
    TNotesGrille Notes;               // of the filled grid, when Rempli
    TGrille Grille;                   // the filled grid when Rempli, else the grid given
    std::vector<std::string> Lignes;  // why not, in French (empty when Rempli)
    std::vector<TFente> Fautives;     // the slots the lines name, when known
    // When no fill exists (a proof, not a time limit): what blocks it, as Lignes names it first.
    std::vector<TBlocage> Blocages;
    std::int64_t Noeuds = 0;
    double Secondes = 0;
};

// Fills every empty square of every slot so that each slot holds a listed word (or a user's
// word) noted at least Options.NoteMin (never 0), best noted first, with no word twice and no two
// forms of one lemma; letters and black squares stay. Same grid, index, options and seed give the
// same fill. A grid the check faults is reported impossible with the check's lines, unsearched.
// A grid no fill suits is explained: the slots that block it (Blocages) first, then, when the
// minimum is above 1, lower minima tried briefly, to say which would do. No word is a form of
// a full slot's word, whichever slot the search takes first. With Options.AEviter, a previous
// fill, at least half of the entries it chose differ, when the grid allows.
TRemplissage RemplitGrille(const TGrille& Grille, const TIndexMots& Index, const TOptionsRemplissage& Options);

// The same over a slot list of one's own (an arrow-word grid's words, over its letters with the
// definition squares black) rather than the grid's runs: slots of one letter take no part (no
// word is that short), every other square of a slot is filled. A list with two slots of one
// direction on a square is refused, unsearched, with a line for each such pair.
TRemplissage RemplitGrille(const TGrille& Grille, const std::vector<TFente>& Fentes, const TIndexMots& Index,
                           const TOptionsRemplissage& Options);

// The slots of Fentes a fill or a check works on: those of two letters or more, in their order.
std::vector<TFente> FentesCherchees(const std::vector<TFente>& Fentes);
// The first slot of Fentes across (Horizontal) or down through (Lig, Col); Long 0 when none.
TFente FenteDeListe(const std::vector<TFente>& Fentes, std::int32_t Lig, std::int32_t Col, bool Horizontal);
// Each slot of Fentes sharing a square with an earlier one of the same direction, with the first
// such earlier one; empty when the list is one a solver can take.
std::vector<std::pair<TFente, TFente>> Chevauchements(const std::vector<TFente>& Fentes);

// A region's refill: the squares Region marks (row after row, Lignes() x Colonnes(); missing
// ones count as 0) are emptied, and only the slots through them (and the slots through the empty
// squares those cross, so that every letter placed is in a checked word) are filled; every other
// letter stays, and no word placed repeats, or is a form of, a word of the rest of the grid.
// Same rules and options as RemplitGrille, the share of proper nouns taken over the whole grid's
// entries; Grille is the grid given when nothing was filled.
TRemplissage RemplitRegion(const TGrille& Grille, const std::vector<char>& Region, const TIndexMots& Index,
                           const TOptionsRemplissage& Options);

// When a fill that starts at Debut with a limit of Secondes must stop: Debut itself for no
// positive limit (NaN too); past a year the limit means none. Every filler uses it.
std::chrono::steady_clock::time_point EcheanceRemplissage(std::chrono::steady_clock::time_point Debut, double Secondes);

}  // namespace verbarium
