// SPDX-License-Identifier: MPL-2.0
// The letter stock and the dictionary query.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/declarations.h"
#include "dico/dicofichier.h"

namespace verbarium {


// [0] '*' count, [1..26] A..Z, [27] '?' blanks.
using TStock = std::array<std::uint8_t, 28>;
extern TStock Stock;

void InitStock(const TStrMot& M);
// Whether S (A..Z only) can be spelled with Stock; Stock is unchanged.
bool EstEnStock(std::string_view S);

// 0 common nouns, 1 proper nouns, 2 both; any other value scans nothing.
extern std::int32_t DicoItemIndex;

// The entries Premier..Dernier of a table that the dictionary choice covers, with its
// common nouns ending at NbreCommuns; counts are clamped to the table's capacity, and an
// unknown choice gives an empty range.
TPlage PlageChoisie(const TVueTable& Vue);

// Writes to Canal every word of length Contrainte.Nb, in table order over the chosen
// part, that satisfies Contrainte and the stock, until CompteurSorties reaches the maximum.
void BDQuest(const TContrainte& Contrainte, int Canal);

}  // namespace verbarium
