// SPDX-License-Identifier: MPL-2.0
// The table of the statistics page, from the word tables' counters.
#pragma once

#include <array>
#include <string>

namespace verbarium {


constexpr int NbColStatistiques = 4;
constexpr int NbLigStatistiques = 28;

// Cells [row][column], 28 rows of 4 cells.
using TStatistiques = std::array<std::array<std::string, NbColStatistiques>, NbLigStatistiques>;
TStatistiques Statistiques();

}  // namespace verbarium
