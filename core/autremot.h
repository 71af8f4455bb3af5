// SPDX-License-Identifier: MPL-2.0
// "Autre mot ici": one slot's word replaced by another that leaves the whole grid fillable.
// Like the fill, it works on values and may run on a worker thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/grille.h"
#include "core/indexmots.h"
#include "core/typesremplissage.h"

namespace verbarium {

// "Autre mot ici": the word of slot Fente replaced by the best noted word of another lemma that
// leaves the whole grid fillable. Libres (row after row, Lignes() x Colonnes() squares; missing
// ones count as 0) marks the squares whose letters a fill placed: they may change, first those
// of the slot, then those of its crossings, then any; the maker's letters always stay. The
// words placed are noted at least Options.NoteMin, as in a fill; the search stops at
// Options.DelaiSecondes.
struct TAutreMot {
    bool Trouve = false;
    TGrille Grille;                         // the grid with the new word when Trouve, else the grid given
    std::string Ancien;                     // the slot's word before ('-' for an empty square)
    std::string Nouveau;                    // and after, when Trouve
    std::int32_t NbCroisementsRefaits = 0;  // other slots whose words changed
    std::vector<std::string> Lignes;        // what was done, or why not, in French
};
TAutreMot AutreMot(const TGrille& Grille, const TFente& Fente, const std::vector<char>& Libres, const TIndexMots& Index,
                   const TOptionsRemplissage& Options);
// The same over a slot list of one's own (an arrow-word grid's words over its letters, see
// RemplitGrille): Fente one of them, of two letters or more; a list with two slots of one
// direction on a square is refused with a line for each such pair.
TAutreMot AutreMot(const TGrille& Grille, const std::vector<TFente>& Fentes, const TFente& Fente,
                   const std::vector<char>& Libres, const TIndexMots& Index, const TOptionsRemplissage& Options);

}  // namespace verbarium
