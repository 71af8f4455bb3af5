// SPDX-License-Identifier: MPL-2.0
// Whole-grid check and fill. Both take a grid value and a word index, never shared state, so
// a fill can run on a worker thread over a copy: a caller takes its grid and
// IndexMots(lexicon, choice) on its own thread, hands both to RemplitGrille elsewhere, and may
// stop it through the options' flag. The French lines come from core/redaction.h.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/grille.h"
#include "core/indexmots.h"

namespace verbarium {

// An empty square whose letter the crossings leave alone.
struct TLettreForcee {
    std::int32_t Lig = 0;
    std::int32_t Col = 0;
    char Lettre = 0;  // 'A'..'Z'
    bool operator==(const TLettreForcee&) const = default;
};

// The check: the slots no word can fill under the letters in place and arc consistency over
// the whole grid, and the full slots whose word is not listed, in reading order; then the full
// slots whose word is noted 0 (to avoid: the fill never places one), each on a line of its own.
// A word noted 0 is no candidate for a slot that is not full. A slot that has words under its
// own letters but none once the crossings are propagated names the crossing (or the crossings
// together) that leaves it none.
struct TVerification {
    std::vector<TFente> Fautives;     // the slots the first lines name, in the same order
    std::vector<std::string> Lignes;  // "Aucun problème" when nothing is wrong, then the marks
    std::vector<TFente> Evitees;      // the slots the marks name
    // Full slots repeating an earlier full slot's word or another form of its lemma, each
    // marked on a line after those of Evitees.
    std::vector<TFente> Repetees;
    // The empty squares whose letter the propagation leaves alone, in reading order, each on a
    // line after all the others (the slots found dead take no part).
    std::vector<TLettreForcee> Forcees;
};
TVerification VerifieGrille(const TGrille& Grille, const TIndexMots& Index);

// A full slot repeating an earlier full slot's word (Autre empty) or holding another form of the
// lemma of the earlier slot's word Autre.
struct TRepetition {
    TFente Fente;
    std::string Mot;
    TFente Premiere;
    std::string Autre;
};
// The repeats among the grid's full slots, in the order of TGrille::Fentes, each slot against
// the first earlier one it repeats.
std::vector<TRepetition> Repetitions(const TGrille& Grille, const TIndexMots& Index);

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
TNotesGrille BilanNotes(const TGrille& Grille, const TIndexMots& Index, std::size_t NbFaibles = 3);

struct TRemplissage {
    TIssueRemplissage Issue = TIssueRemplissage::Impossible;
    // When the minimum note left no fill: a lower minimum that filled the grid in a short
    // search, 0 when none was found.
    std::uint8_t NoteMinPossible = 0;
    TNotesGrille Notes;               // of the filled grid, when Rempli
    TGrille Grille;                   // the filled grid when Rempli, else the grid given
    std::vector<std::string> Lignes;  // why not, in French (empty when Rempli)
    std::vector<TFente> Fautives;     // the slots the lines name, when known
    std::int64_t Noeuds = 0;
    double Secondes = 0;
};

// Fills every empty square of every slot so that each slot holds a listed word (or a user's
// word) noted at least Options.NoteMin (never 0), best noted first, with no word twice and no two
// forms of one lemma; letters and black squares stay. Same grid, index, options and seed give the
// same fill. A grid the check faults is reported impossible with the check's lines, unsearched.
// A grid the minimum makes impossible is retried briefly at lower minima, to say which would do.
TRemplissage RemplitGrille(const TGrille& Grille, const TIndexMots& Index, const TOptionsRemplissage& Options);

// "Autre mot ici": the word of slot Fente replaced by the best noted word of another lemma that
// leaves the whole grid fillable. Libres (row after row, Lignes() x Colonnes() squares; missing
// ones count as 0) marks the squares whose letters a fill placed: they may change, first those
// of the slot, then those of its crossings, then any; the maker's letters always stay. The
// words placed are noted at least Options.NoteMin, as in a fill; the search stops at
// Options.DelaiSecondes.
struct TAutreMot {
    bool Trouve = false;
    TGrille Grille;                         // the grid with the new word when Trouve, else the grid given
    std::string Ancien;                     // the slot's word before ('-' for an empty square)
    std::string Nouveau;                    // and after, when Trouve
    std::int32_t NbCroisementsRefaits = 0;  // other slots whose words changed
    std::vector<std::string> Lignes;        // what was done, or why not, in French
};
TAutreMot AutreMot(const TGrille& Grille, const TFente& Fente, const std::vector<char>& Libres, const TIndexMots& Index,
                   const TOptionsRemplissage& Options);

// When a fill that starts at Debut with a limit of Secondes must stop: Debut itself for no
// positive limit (NaN too); past a year the limit means none. Every filler uses it.
std::chrono::steady_clock::time_point EcheanceRemplissage(std::chrono::steady_clock::time_point Debut, double Secondes);

}  // namespace verbarium

// Until the window works on its own grid value: the bridges from its old grid state.
