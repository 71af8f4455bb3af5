// SPDX-License-Identifier: MPL-2.0
// The letter stock and the dictionary query.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/declarations.h"
#include "dico/lexique.h"

namespace verbarium {

// [0] '*' count, [1..26] A..Z, [27] '?' blanks.
using TStock = std::array<std::uint8_t, 28>;

// The stock of the letters of M: '*' and '?' counted apart, letters in either case, every
// other byte ignored.
TStock InitStock(const TStrMot& M);
// Whether S (A..Z only) can be spelled with Stock: any word with a '*', else each letter uses its
// own tile first and a blank only when none is left.
bool EstEnStock(const TStock& Stock, std::string_view S);

// Appends to Mots every word of length Contrainte.Nb, in table order over the entries Choix
// covers, that satisfies Contrainte and can be spelled with Stock, until Mots.size() reaches Max
// (words already in Mots count: a search over several lengths shares one maximum).
void BDQuest(const TLexique& Lexique, TChoixDico Choix, const TContrainte& Contrainte, const TStock& Stock,
             std::int32_t Max, std::vector<TMot>& Mots);

}  // namespace verbarium
