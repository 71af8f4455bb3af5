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
// of its column (when they have two letters or more), placed so that every word runs 2 to 9
// letters. Every letter square is in a word, Defauts() is empty, and from 4 squares a side every
// definition square defines a word. The same size always gives the same layout. Every size of
// 2..25 a side has one (the search tries diagonal patterns of inner squares in a fixed order,
// each for a bounded number of steps); nothing outside, or if no pattern led to a layout, which
// MessageSansDisposition then says.
std::optional<TGrilleFleches> DispositionStandard(std::int32_t Lignes, std::int32_t Colonnes);
// "aucune disposition standard de 3 × 12 ne donne des mots de 2 à 9 lettres." (rows × columns)
std::string MessageSansDisposition(std::int32_t Lignes, std::int32_t Colonnes);

}  // namespace verbarium
