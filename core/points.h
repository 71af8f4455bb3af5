// SPDX-License-Identifier: MPL-2.0
// What a found word is worth on a French Scrabble board, and which of its letters the blanks
// stand for.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/bd.h"

namespace verbarium {

// The French tile value of a capital letter A..Z; 0 for any other byte.
std::int32_t ValeurLettre(char C);

// A word played from a stock of letters.
struct TJeu {
    // The word, with the letters the blanks stand for in lower case.
    std::string Texte;
    // The value of the letters played from real tiles (a blank is worth nothing).
    std::int32_t Points = 0;
};

// How Mot (A..Z) is played from Stock: with a '*' every letter counts and none is a blank;
// otherwise each letter takes a real tile while one is left and a blank after, so the tiles
// always carry the most value the stock allows. A word the stock cannot spell is played as far
// as the stock goes (its remaining letters count nothing, in lower case).
TJeu JoueMot(const TStock& Stock, std::string_view Mot);

}  // namespace verbarium
