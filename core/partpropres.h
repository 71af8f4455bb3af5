// SPDX-License-Identifier: MPL-2.0
// The share of proper nouns a fill may place: which words of the fill's index are proper nouns
// only, and how many of them a grid of so many entries may take. The fill keeps the count of
// those it has placed and leaves the rest out once it reaches the bound; the index's order
// (best noted first) makes the best known names come first.
#pragma once

#include <cstdint>
#include <vector>

#include "core/indexmots.h"
#include "dico/lexique.h"

namespace verbarium {

// At most one entry in ten of a default fill is a proper noun.
inline constexpr double PartPropresDefaut = 0.10;

// How many proper nouns a fill of NbEntrees entries may place: Part of them, rounded down
// (0 for a share outside 0..1 or no entry).
std::int32_t NbreMaxPropres(std::int32_t NbEntrees, double Part = PartPropresDefaut);

// One bit per word of Liste (the index's words of length N, in its order, 64 to a block as in
// TListeLongueur::Permis): set for a word that the lexicon holds as a proper noun and not as a
// common noun. A user's word that neither list holds counts as a common noun.
std::vector<std::uint64_t> BitsPropres(const TLexique& Lexique, const TListeLongueur& Liste, int N);

// Whether word I (from 0) of a list is set in such bits.
inline bool EstPropre(const std::vector<std::uint64_t>& Bits, std::int32_t I) {
    const auto Bloc = static_cast<std::size_t>(I) / 64;
    return I >= 0 && Bloc < Bits.size() && ((Bits[Bloc] >> (static_cast<unsigned>(I) % 64)) & 1U) != 0;
}

}  // namespace verbarium
