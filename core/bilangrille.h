// SPDX-License-Identifier: MPL-2.0
// A grid's statistics: its size, black squares, words by length, the notes of its full words,
// its repeats and the letters it never uses, with their French lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/grille.h"
#include "core/indexmots.h"
#include "core/typesremplissage.h"

namespace verbarium {

// The words of a grid are its slots (two squares or more), full or not.
struct TBilanGrille {
    std::int32_t Lignes = 0;
    std::int32_t Colonnes = 0;
    std::int32_t NbNoires = 0;
    std::array<std::int32_t, LongueurMax + 1> ParLongueur{};  // [n]: the words of n letters
    std::int32_t NbMots = 0;
    std::int32_t NbPleins = 0;             // words with every letter written
    TNotesGrille Notes;                    // of the full words the lists hold
    std::vector<TRepetition> Repetitions;  // as the check reports them
    std::string LettresAbsentes;           // 'A'..'Z' in no square, in order

    std::int32_t NbCases() const { return Lignes * Colonnes; }
    // Black squares per hundred squares.
    double PartNoires() const;
    // Letters per word, 0 without a word.
    double LongueurMoyenne() const;
};
TBilanGrille BilanGrille(const TGrille& Grille, const TIndexMots& Index);

// "Grille de 10 lignes sur 10 colonnes : 100 cases", "Cases noires : 12 (12 %)", "Mots : 58,
// longueur moyenne 4,6", "Mots par longueur : 6 de 2 lettres, ...", "Mots de deux lettres : 6",
// "Mots complets : 40 sur 58", the note lines of a fill, "Mots répétés : 1" and the check's
// line of each repeat, "Lettres jamais utilisées : K, W".
std::vector<std::string> LignesBilanGrille(const TBilanGrille& Bilan);

}  // namespace verbarium
