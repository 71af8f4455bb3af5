// SPDX-License-Identifier: MPL-2.0
// The table of the statistics page, from a lexicon's counters.
#pragma once

#include <array>
#include <string>

#include "dico/lexique.h"

namespace verbarium {

constexpr int NbColStatistiques = 4;
constexpr int NbLigStatistiques = 28;

// Cells [row][column], 28 rows of 4 cells.
using TStatistiques = std::array<std::array<std::string, NbColStatistiques>, NbLigStatistiques>;
TStatistiques Statistiques(const TLexique& Lexique);

}  // namespace verbarium
