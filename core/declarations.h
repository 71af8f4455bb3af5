// SPDX-License-Identifier: MPL-2.0
// Words, letter sets, constraints and the number helpers shared by the search and the crossword.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace verbarium {

constexpr int TailleStrMot = 25;

// A word of at most 25 bytes; a longer text keeps its first 25.
struct TStrMot {
    std::uint8_t Long = 0;
    std::array<char, TailleStrMot> Car{};

    TStrMot() = default;
    TStrMot(std::string_view S);  // NOLINT(google-explicit-constructor): assignment from text cuts, as intended

    std::string_view Texte() const { return {Car.data(), Long}; }
    // Character J, numbered from 1.
    char operator[](int J) const { return Car[static_cast<std::size_t>(J - 1)]; }
};

// A set of bytes; only A..Z are ever members.
struct TEnsLettres {
    std::array<std::uint64_t, 4> Bits{};

    void Inclut(unsigned char C) { Bits[C >> 6] |= std::uint64_t{1} << (C & 63U); }
    bool Contient(unsigned char C) const { return (Bits[C >> 6] >> (C & 63U)) & 1U; }
    bool EstVide() const { return (Bits[0] | Bits[1] | Bits[2] | Bits[3]) == 0; }
    bool operator==(const TEnsLettres&) const = default;

    static TEnsLettres Alphabet();  // A..Z
};

// A word pattern: length Nb and the letters allowed at each position El[1..Nb].
struct TContrainte {
    std::uint8_t Nb = 0;
    std::array<TEnsLettres, TailleStrMot + 1> El{};  // [0] unused
};

// A found word and whether it came from the common-noun part of its table.
struct TMot {
    TStrMot Str;
    bool Commun = true;
    // The word's note, 0..100 (50 when nothing rates it).
    std::uint8_t Note = 50;
};

// "A".."Z" give that letter; every other text gives '?'.
char Caractere(std::string_view S);
// Letters (either case) stand for themselves, every other byte for any letter.
TContrainte StrMotToContrainte(const TStrMot& M);
// Each byte of M lies in the set of its position; stops at the first that does not.
bool Satisfait(std::string_view M, const TContrainte& Contrainte);

std::string LongIntToString(std::int32_t N);
// Blanks/tabs, optional sign, decimal digits to the end; 0 on anything else or overflow.
std::int32_t StringToLongint(std::string_view S);
// Same rules, telling whether the text was a number.
bool LitLongint(std::string_view S, std::int32_t& Valeur);

// Upper-cases a..z only; every other byte stays as it is.
std::string MajusculesAscii(std::string_view S);

// French accented letters and ligatures of UTF-8 text as the lists write them: à â ä á → A,
// ç → C, é è ê ë → E, î ï í → I, ô ö ó → O, ù û ü ú → U, ÿ → Y, ñ → N, æ → AE, œ → OE, in
// either case (the result is a capital); combining accents (U+0300..U+036F) vanish. Every
// other byte stays as it is, so what was illegal stays illegal.
std::string PlieAccents(std::string_view S);

}  // namespace verbarium
