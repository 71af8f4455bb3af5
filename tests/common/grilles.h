// SPDX-License-Identifier: MPL-2.0
// Crossword grids for the tests, written as rows of text: "*" black, "-" empty, any other
// character what a user would type in the square (so "e" and "é" give E).
#pragma once

#include <QStringList>

#include "core/grille.h"

namespace verbarium {

// The grid whose area is these rows (sizes from the row count and the first row's length).
TGrille GrilleDe(const QStringList& Rangees);

// The area of the grid in the saved notation.
QStringList RangeesDe(const TGrille& Grille);

}  // namespace verbarium
