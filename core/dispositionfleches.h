// SPDX-License-Identifier: MPL-2.0
// The standard layout of a new arrow-word grid, as a pure function of its size.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/grillefleches.h"

namespace verbarium {

// The longest and shortest word the standard layout makes.
constexpr std::int32_t LongueurMinDisposition = 2;
constexpr std::int32_t LongueurMaxDisposition = 9;

// The standard layout: definition squares along the first row and the first column every other
// square from the corner, with their usual arrows (the corner defines the second column from its
// top and the second row from its start; one in the first row defines its column below it and
// the next column from its top; one in the first column defines its row to its right and the
// next row from its start), and inner definition squares, each defining the rest of its row and
// of its column, placed so that every word runs 2 to 9 letters. Only runs of two letters or more
// get a definition; every letter square is in a word; Defauts() is empty. The same size always
// gives the same layout. Nothing for a size outside 2..25 or one that no such layout fits (2 or
// 3 rows with more than 9 columns, and the like).
std::optional<TGrilleFleches> DispositionStandard(std::int32_t Lignes, std::int32_t Colonnes);
// "aucune disposition standard de 3 × 12 ne donne des mots de 2 à 9 lettres." (rows × columns)
std::string MessageSansDisposition(std::int32_t Lignes, std::int32_t Colonnes);

}  // namespace verbarium
