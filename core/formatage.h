// SPDX-License-Identifier: MPL-2.0
// The French lines the result memos show for found words: one formatter for the word search and
// the crossword proposals.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/declarations.h"
#include "core/lignesresultat.h"

namespace verbarium {

// The word as the memos list it: a proper noun indented by four blanks.
std::string LigneMot(const TMot& Mot);

// Appends the count line "--- N mot(s) trouvé(s) ---", then, when Compte >= Max, the line saying
// that the maximum stopped the search.
void AjouteLignesFin(TEcritureLignes& Lignes, std::int32_t Compte, std::int32_t Max);

}  // namespace verbarium
