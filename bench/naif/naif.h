// SPDX-License-Identifier: MPL-2.0
// Plain backtracking over the same question as RemplitGrille: slots in a fixed order, each
// one's candidates found by scanning its list, no look-ahead. A yardstick for the benchmark
// and a second opinion for the fuzzer and the tests, kept outside the program.
#pragma once

#include "core/grille.h"
#include "core/indexmots.h"
#include "core/remplissage.h"

namespace verbarium {

// Fills the grid as RemplitGrille would be asked to (every slot a listed word, none twice,
// letters and black squares kept), or says why not with the same lines; never checks first.
TRemplissage RemplitNaif(const TGrille& Grille, const TIndexMots& Index, const TOptionsRemplissage& Options);

}  // namespace verbarium
