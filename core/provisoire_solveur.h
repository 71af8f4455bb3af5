// SPDX-License-Identifier: MPL-2.0
// PROVISOIRE — temporary bridges to the old global state, deleted at merge with
// core/provisoire_solveur.cpp and the include at the end of core/remplissage.h. They let the
// window (app/Form1Grille.cpp), verbarium-cli and the benchmark keep working on the old word
// tables and grid state until those become values owned by their callers.
#pragma once

#include <cstdint>
#include <memory>

#include "core/grille.h"
#include "core/indexmots.h"
#include "dico/lexique.h"

namespace verbarium {

// The old row grid's name, for the window's code: a grid is now a TGrille.
using TRangees = TGrille;

// A lexicon holding a copy of the old global word tables (TableDico), as loaded.
TLexique LexiqueDesTables();

// The area in use of the old grid state (EstNoire, Cellule, the two counts); a cell that is not
// one capital letter reads as empty.
TGrille GrilleCourante();
// Writes a grid back into the old grid state: the letters of its white squares go into their
// cells (an empty square empties its cell). False, changing nothing, unless it has the area's
// size and its black squares; the window redraws afterwards.
bool AppliqueGrille(const TGrille& Grille);

// The index of the old global tables for a list choice (0, 1, 2; any other gives empty lists).
std::shared_ptr<const TIndexMots> IndexMots(std::int32_t Choix);

}  // namespace verbarium
