// SPDX-License-Identifier: MPL-2.0
// The check's first finding, shared by the check and the fill: which slots no word can fill, each
// with why in French, and the solver left at the fixpoint when none is faulty.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/grille.h"
#include "core/indexmots.h"
#include "core/solveur.h"

namespace verbarium {

// The faulty slots of F (the grid's slots) in their order, each with its line; Exclues marks them
// (non-zero); Solveur is propagated over the others, and null when something was faulty.
struct TBilanFentes {
    std::vector<TFente> Fautives;
    std::vector<std::string> Lignes;
    std::vector<char> Exclues;
    std::unique_ptr<TSolveur> Solveur;
};
// A faulty slot is either full with an unlisted word, or left no word by its own letters, or left
// none by the propagation (its line then names the crossing, or the crossings together, to blame).
// A dead slot takes no part in judging the others.
TBilanFentes BilanFentes(const TGrille& Grille, const TIndexMots& Index, const std::vector<TFente>& F);

}  // namespace verbarium
