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

// How many tiles of A..Z the French bag holds (102 tiles: these 100 and two blanks); 0 for any
// other byte.
std::int32_t NbreDansSac(char C);
constexpr std::int32_t NbreBlancsSac = 2;
constexpr std::int32_t NbreTuilesSac = 102;

// The bonus for playing every tile of a full rack at once.
constexpr std::int32_t PrimeSeptTuiles = 50;
constexpr std::int32_t TuilesChevalet = 7;

// The probability that a draw of as many tiles as Mot (A..Z) has letters gives exactly its
// letters from the French bag, blanks never standing in; 0 when the bag cannot give them.
double ProbabiliteTirage(std::string_view Mot);

// A word played from a stock of letters.
struct TJeu {
    // The word, with the letters the blanks stand for in lower case.
    std::string Texte;
    // The value of the letters played from real tiles (a blank is worth nothing), with the
    // bonus when the play takes seven tiles from a limited stock.
    std::int32_t Points = 0;
    // Whether that bonus is counted.
    bool Prime = false;
};

// How Mot (A..Z) is played from Stock: with a '*' every letter counts and none is a blank;
// otherwise each letter takes a real tile while one is left and a blank after, so the tiles
// always carry the most value the stock allows. A word the stock cannot spell is played as far
// as the stock goes (its remaining letters count nothing, in lower case). Plateau, when a
// letter, is one letter of Mot already on the board: it counts its value, is never a blank and
// is not a tile played. Playing exactly seven tiles of a limited stock earns PrimeSeptTuiles.
TJeu JoueMot(const TStock& Stock, std::string_view Mot, char Plateau = 0);

}  // namespace verbarium
