// SPDX-License-Identifier: MPL-2.0
// The word index the whole-grid check and fill search: the words of each length of the chosen
// lists, each once, with one bitset per (position, letter). Built from a lexicon, which it
// copies from, so it outlives the lexicon and can go to a worker thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/notesutilisateur.h"
#include "dico/lexique.h"

namespace verbarium {

// The words of one length, each once, best noted first (ties in table order), with one bitset
// per (position, letter) telling which words have that letter there, each word's effective note
// (the user's, else the lists') and its lemma. Because of the order, the words noted at least n
// are the first AuMoins[n], and the first set bits of a domain are its best words.
struct TListeLongueur {
    std::int32_t NbMots = 0;
    std::int32_t NbBlocs = 0;           // 64-bit blocks per bitset
    std::vector<char> Lettres;          // NbMots words of the length, packed
    std::vector<std::uint64_t> Bits;    // [(Pos * 26 + Lettre) * NbBlocs + Bloc], Pos from 0
    std::vector<std::uint8_t> Notes;    // [word]
    std::vector<std::uint64_t> Permis;  // [Bloc]: the words the fill may place (note above 0)
    std::int32_t NbPermis = 0;
    std::vector<std::uint64_t> Propres;  // [Bloc]: the proper nouns (a word both lists hold is common)
    std::int32_t NbPropres = 0;
    std::vector<std::uint32_t> Lemmes;                // [word]: its lemma, a number into TIndexMots::Formes
    std::array<std::int32_t, NoteMax + 2> AuMoins{};  // [n]: how many words are noted n or more

    // The number of word Mot (of this length), -1 when the list lacks it.
    std::int32_t Numero(std::string_view Mot) const;
};

struct TIndexMots {
    TChoixDico Choix = TChoixDico::Tous;
    std::array<TListeLongueur, LongueurMax + 1> Listes;  // [0] and [1] stay empty
    // The forms of lemma K are Formes[DebutFormes[K] .. DebutFormes[K + 1]), each as
    // Longueur * FormeParLongueur + word; a word with no other form is a lemma of one form.
    std::vector<std::uint32_t> DebutFormes{0};
    std::vector<std::uint32_t> Formes;
};
inline constexpr std::uint32_t FormeParLongueur = 1U << 20;  // above any table's capacity

// The index of the lexicon's words that the choice covers, in table order; a word of A..Z only
// (others are skipped), counted once even when both lists hold it. Then the user's words that
// neither list holds, whatever the choice. Each word carries its effective note. A value outside
// the three choices gives empty lists (the user's words still join).
TIndexMots ConstruitIndexMots(const TLexique& Lexique, TChoixDico Choix, const TNotesUtilisateur& Notes = {});

// The same index, built once and shared while a lexicon holds the same words for the choice:
// the cache is keyed on the content, so two lexicons get their own indexes, and a lexicon
// changed since gets a fresh one. Safe from several threads, provided no thread changes the
// lexicon during the call.
std::shared_ptr<const TIndexMots> IndexMots(const TLexique& Lexique, TChoixDico Choix,
                                            const TNotesUtilisateur& Notes = {});

}  // namespace verbarium
