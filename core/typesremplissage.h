// SPDX-License-Identifier: MPL-2.0
// The values the check, the fill and their wording share: what a fill is told and reports, the
// findings a check names. Nothing here but the grid's slots, so every grid job can include it.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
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
// The share of proper nouns among the entries a fill chooses, in percent, when not told otherwise.
inline constexpr std::int32_t PropresMaxDefaut = 10;

struct TOptionsRemplissage {
    std::uint32_t Graine = 1;
    // The words placed are noted at least this (and never 0); the maker's letters and full
    // words stay whatever their notes.
    std::uint8_t NoteMin = NoteMinDefaut;
    // Any candidate, drawn evenly, rather than the best noted first: for comparisons.
    bool Uniforme = false;
    // At most this percentage (0..100, 100 for no cap) of the entries the fill chooses are
    // proper nouns, rounded down; the best noted come first as for any word. Common nouns
    // only is an index built without the proper nouns (or 0 here).
    std::int32_t PropresMax = PropresMaxDefaut;
    // A previous fill of the same grid: the new one then differs from it in at least half of
    // the entries it chooses, when the grid allows (every entry when it can).
    std::optional<TGrille> AEviter;
    // The fill before that one: tried first with both fills' words barred, so that a third fill
    // differs from the first too, when the grid allows.
    std::optional<TGrille> AEviterAussi;
    double DelaiSecondes = 60;                      // wall time, from the call
    const std::atomic<bool>* Annulation = nullptr;  // set from another thread to stop
    TAvancement* Avancement = nullptr;
};

enum class TIssueRemplissage { Rempli, Impossible, DelaiDepasse, Annule };

// What makes a fill fail, when a search proved no fill exists: the share of proper nouns, when
// the grid fills without it (Propres, its percentage); a full slot whose word, once freed, lets
// the grid fill (Mot, one slot, its word); a slot whose given letters do so (Lettres, one slot,
// its letters in the saved notation); else the slots the search met dead ends at most, together
// (Region).
enum class TCauseBlocage { Propres, Mot, Lettres, Region };
struct TBlocage {
    TCauseBlocage Cause = TCauseBlocage::Region;
    std::vector<TFente> Fentes;
    std::string Mot;               // Mot and Lettres
    std::int32_t Pourcentage = 0;  // Propres
};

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
