// SPDX-License-Identifier: MPL-2.0
// The word search behind "Cherche les mots": from the three field texts to the lines of channel 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace verbarium {


constexpr std::int32_t NbreMaxMotsDefaut = 1000;  // the tag of the maximum field
constexpr std::int32_t NbreMaxMotsLimite = 40000;

// Texts are UTF-8 bytes as typed; the filter and the letters are read with their accents
// folded (PlieAccents). The lines end up in LignesCanal(CanalMemoResultat). False when the
// filter is illegal (and only the two lines saying so were written).
bool ChercheMots(std::string_view Filtre, std::string_view TexteStock, std::string_view TexteMax,
                 std::int32_t MaxDefaut = NbreMaxMotsDefaut);

}  // namespace verbarium
