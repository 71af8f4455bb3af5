// SPDX-License-Identifier: MPL-2.0
// Deciphering of the proper-noun list: a keyed MT19937 stream, one draw per enciphered byte.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace verbarium {

// The seed of the stream. It belongs to the file format of Noms_propres.dat:
// changing it makes every shipped list unreadable.
constexpr std::uint32_t Cle = 271828182;

// One pass over an enciphered list: a new stream starts at its first draw.
class TFluxCle {
public:
    // Next draw in 0..Borne-1: the upper 32 bits of u * Borne.
    std::uint32_t Random(std::uint32_t Borne);
    // Deciphers one byte; draws once when C is in 48..122, otherwise gives '-'.
    unsigned char DecodeChar(unsigned char C);
    // Exact inverse of DecodeChar for a letter A..Z at the same place of the stream.
    unsigned char EncodeChar(unsigned char P);

private:
    std::mt19937 m_generateur{Cle};
};

// The file content for these names (A..Z, 1..25 letters each), CR LF after every line,
// enciphered from the start of the stream.
std::string ChiffreNoms(const std::vector<std::string>& Noms);

}  // namespace verbarium
