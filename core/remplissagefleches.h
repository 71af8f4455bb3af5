// SPDX-License-Identifier: MPL-2.0
// The fill and the check of an arrow-word grid: the crossword's, over its letters with the
// definition squares black and its words as the slot list, the faulty words named by their
// definitions too.
#pragma once

#include <vector>

#include "core/grillefleches.h"
#include "core/indexmots.h"
#include "core/remplissage.h"
#include "core/verification.h"

namespace verbarium {

// The definitions whose words are Fentes, in their order (one per slot; a slot no definition
// gives is left out).
std::vector<TRepereDefinition> DefinitionsDe(const TGrilleFleches& Grille, const std::vector<TFente>& Fentes);

struct TRemplissageFleches {
    TRemplissage Remplissage;                 // its Grille is the letters' grid
    TGrilleFleches Grille;                    // filled when Rempli, else the grid given
    std::vector<TRepereDefinition> Fautives;  // the definitions of Remplissage.Fautives
};
// A layout with faults is not searched: its lines are the faults' sentences, its Fautives their
// definitions (or squares). Otherwise as RemplitGrille over the grid's words; the definitions
// stay as they are.
TRemplissageFleches RemplitFleches(const TGrilleFleches& Grille, const TIndexMots& Index,
                                   const TOptionsRemplissage& Options);

struct TVerificationFleches {
    TVerification Verification;
    std::vector<TRepereDefinition> Fautives;  // the definitions of Verification.Fautives
};
// The layout's faults first, one line each (nothing else is checked then), else VerifieGrille
// over the grid's words.
TVerificationFleches VerifieFleches(const TGrilleFleches& Grille, const TIndexMots& Index);

}  // namespace verbarium
