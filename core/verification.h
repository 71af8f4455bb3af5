// SPDX-License-Identifier: MPL-2.0
// The whole-grid check: faulty slots, words to avoid, repeats, forced letters; and the notes of
// a grid's full words. The French lines come from core/redaction.h.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/grille.h"
#include "core/indexmots.h"
#include "core/typesremplissage.h"

namespace verbarium {

// The check: the slots no word can fill under the letters in place and arc consistency over
// the whole grid, and the full slots whose word is not listed, in reading order; then the full
// slots whose word is noted 0 (to avoid: the fill never places one), each on a line of its own.
// A word noted 0 is no candidate for a slot that is not full. A slot that has words under its
// own letters but none once the crossings are propagated names the crossing (or the crossings
// together) that leaves it none.
struct TVerification {
    std::vector<TFente> Fautives;     // the slots the first lines name, in the same order
    std::vector<std::string> Lignes;  // "Aucun problème" when nothing is wrong, then the marks
    std::vector<TFente> Evitees;      // the slots the marks name
    // Full slots repeating an earlier full slot's word or another form of its lemma, each
    // marked on a line after those of Evitees.
    std::vector<TFente> Repetees;
    // The empty squares whose letter the propagation leaves alone, in reading order, each on a
    // line after all the others (the slots found dead take no part).
    std::vector<TLettreForcee> Forcees;
};
TVerification VerifieGrille(const TGrille& Grille, const TIndexMots& Index);
// The same over a slot list of one's own (see RemplitGrille): slots of one letter take no
// part; two slots of one direction on a square are faulty, each pair on a line, and nothing else
// is checked then.
TVerification VerifieGrille(const TGrille& Grille, const std::vector<TFente>& Fentes, const TIndexMots& Index);

// The repeats among the grid's full slots, in the order of TGrille::Fentes, each slot against
// the first earlier one it repeats.
std::vector<TRepetition> Repetitions(const TGrille& Grille, const TIndexMots& Index);

// The notes of a grid's full slots whose words the index holds: their mean (0 when none) and
// the weakest, at most NbFaibles, lowest first (reading order among equals).
TNotesGrille BilanNotes(const TGrille& Grille, const TIndexMots& Index, std::size_t NbFaibles = 3);
// The same over a slot list of one's own.
TNotesGrille BilanNotes(const TGrille& Grille, const std::vector<TFente>& Fentes, const TIndexMots& Index,
                        std::size_t NbFaibles = 3);

}  // namespace verbarium
