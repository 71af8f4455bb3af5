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

// The check: the slots no word can fill under the letters in place and arc consistency over
// the whole grid, and the full slots whose word is not listed, in reading order; then the full
// slots whose word is noted 0 (to avoid: the fill never places one), each on a line of its own.
// A word noted 0 is no candidate for a slot that is not full.
struct TVerification {
    std::vector<TFente> Fautives;     // the slots the first lines name, in the same order
    std::vector<std::string> Lignes;  // "Aucun problème" when nothing is wrong, then the marks
    std::vector<TFente> Evitees;      // the slots the marks name
};
TVerification VerifieGrille(const TGrille& Grille, const TIndexMots& Index);

// What a fill reports while it runs (written by the fill, read by anyone).
struct TAvancement {
    std::atomic<std::int32_t> Placees{0};  // slots holding a word on the current branch
    std::atomic<std::int32_t> Total{0};    // slots of the grid
    std::atomic<std::int64_t> Noeuds{0};   // words tried so far
};

struct TOptionsRemplissage {
    std::uint32_t Graine = 1;
    double DelaiSecondes = 60;                      // wall time, from the call
    const std::atomic<bool>* Annulation = nullptr;  // set from another thread to stop
    TAvancement* Avancement = nullptr;
};

enum class TIssueRemplissage { Rempli, Impossible, DelaiDepasse, Annule };

struct TRemplissage {
    TIssueRemplissage Issue = TIssueRemplissage::Impossible;
    TGrille Grille;                   // the filled grid when Rempli, else the grid given
    std::vector<std::string> Lignes;  // why not, in French (empty when Rempli)
    std::vector<TFente> Fautives;     // the slots the lines name, when known
    std::int64_t Noeuds = 0;
    double Secondes = 0;
};

// Fills every empty square of every slot so that each slot holds a listed word (or a user's
// word) and no word appears twice, never one noted 0; letters and black squares stay. Same grid, index and seed give
// the same fill. A grid the check faults is reported impossible with the check's lines, unsearched.
TRemplissage RemplitGrille(const TGrille& Grille, const TIndexMots& Index, const TOptionsRemplissage& Options);

// When a fill that starts at Debut with a limit of Secondes must stop: Debut itself for no
// positive limit (NaN too); past a year the limit means none. Every filler uses it.
std::chrono::steady_clock::time_point EcheanceRemplissage(std::chrono::steady_clock::time_point Debut, double Secondes);

}  // namespace verbarium

// Until the window works on its own grid value: the bridges from its old grid state.
