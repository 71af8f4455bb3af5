// SPDX-License-Identifier: MPL-2.0
// The values the check, the fill and their wording share: what a fill is told and reports, the
// findings a check names. Nothing here but the grid's slots, so every grid job can include it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "core/grille.h"

namespace verbarium {

// An empty square whose letter the crossings leave alone.
struct TLettreForcee {
    std::int32_t Lig = 0;
    std::int32_t Col = 0;
    char Lettre = 0;  // 'A'..'Z'
    bool operator==(const TLettreForcee&) const = default;
};

// A full slot repeating an earlier full slot's word (Autre empty) or holding another form of the
// lemma of the earlier slot's word Autre.
struct TRepetition {
    TFente Fente;
    std::string Mot;
    TFente Premiere;
    std::string Autre;
};

// What a fill reports while it runs (written by the fill, read by anyone).
struct TAvancement {
    std::atomic<std::int32_t> Placees{0};  // slots holding a word on the current branch
    std::atomic<std::int32_t> Total{0};    // slots of the grid
    std::atomic<std::int64_t> Noeuds{0};   // words tried so far
};

// The note a fill asks of the words it places when not told otherwise: a newspaper's grid.
inline constexpr std::uint8_t NoteMinDefaut = 40;

struct TOptionsRemplissage {
    std::uint32_t Graine = 1;
    // The words placed are noted at least this (and never 0); the maker's letters and full
    // words stay whatever their notes.
    std::uint8_t NoteMin = NoteMinDefaut;
    // Any candidate, drawn evenly, rather than the best noted first: for comparisons.
    bool Uniforme = false;
    double DelaiSecondes = 60;                      // wall time, from the call
    const std::atomic<bool>* Annulation = nullptr;  // set from another thread to stop
    TAvancement* Avancement = nullptr;
};

enum class TIssueRemplissage { Rempli, Impossible, DelaiDepasse, Annule };

// A listed word of a grid with its note, for what a fill or the statistics report.
struct TMotNote {
    TFente Fente;
    std::string Mot;
    std::uint8_t Note = 0;
};

// The notes of a grid's full slots whose words the index holds: their mean (0 when none) and
// the weakest, at most NbFaibles, lowest first (reading order among equals).
struct TNotesGrille {
    double Moyenne = 0;
    std::int32_t NbMots = 0;
    std::vector<TMotNote> Faibles;
};

}  // namespace verbarium
