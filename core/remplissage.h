// SPDX-License-Identifier: MPL-2.0
// Grid-wide check and fill. Both work on a plain grid value, not on the window's grid state,
// so that a fill can run on a worker thread over a copy; the word tables are only read.
// A caller takes GrilleCourante() and IndexMots(choice) on its own thread, hands both to
// RemplitGrille elsewhere, and may stop it through the options' flag.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/grille.h"
#include "dico/dicofichier.h"

namespace verbarium {


// Rows of the area in use, top first: '*' black, '-' empty, 'A'..'Z' a letter (the saved
// crossword's characters), 2..25 rows of one common length 2..25.
using TRangees = std::vector<std::string>;

// Why a grid value cannot be checked or filled (French, as the saved-crossword reader words
// it); empty when it can.
std::string MotifGrilleRefusee(const TRangees& Grille);

// The area in use of the core's grid state (EstNoire, Cellule, the two counts); a cell that
// is not one capital letter reads as empty.
TRangees GrilleCourante();
// Writes a grid value back into the core's grid state: the letters of its white squares go
// into their cells (an empty square empties its cell). False, changing nothing, unless it has
// the area's size and its black squares; the window redraws afterwards.
bool AppliqueGrille(const TRangees& Grille);
// The grid value as saved-crossword text: rows joined by CR LF, none after the last.
std::string TexteGrille(const TRangees& Grille);

// Every slot of an acceptable grid: rows top to bottom, each left to right, then columns
// left to right, each top to bottom. Lone white squares belong to none.
std::vector<TFente> Fentes(const TRangees& Grille);
// "Ligne 3, colonnes 2 à 7" / "Colonne 5, lignes 1 à 4".
std::string NomFente(const TFente& Fente);
// The slot's characters as they stand in the grid ('-' for an empty square).
std::string MotFente(const TRangees& Grille, const TFente& Fente);

// The words of one length of the chosen lists, each once, with one bitset per (position,
// letter) telling which words have that letter there.
struct TListeLongueur {
    std::int32_t NbMots = 0;
    std::int32_t NbBlocs = 0;            // 64-bit blocks per bitset
    std::vector<char> Lettres;           // NbMots words of the length, packed
    std::vector<std::uint64_t> Bits;     // [(Pos * 26 + Lettre) * NbBlocs + Bloc], Pos from 0
};
struct TIndexMots {
    std::int32_t Choix = 2;
    std::array<TListeLongueur, LongueurMax + 1> Listes;  // [0] and [1] stay empty
};
// Builds the index over the loaded tables for a dictionary choice: 0 common nouns, 1 proper
// nouns, 2 both; any other choice gives empty lists.
TIndexMots ConstruitIndexMots(std::int32_t Choix);
// The index of the choice, built once and kept while the tables hold the same words; safe to
// call from several threads (the tables must not be reloaded meanwhile).
std::shared_ptr<const TIndexMots> IndexMots(std::int32_t Choix);

// The check: the slots no word can fill under the letters in place and arc consistency over
// the whole grid, and the full slots whose word is not listed, in reading order.
struct TVerification {
    bool Refusee = false;             // the grid value itself was refused (Lignes holds why)
    std::vector<TFente> Fautives;     // the slots the lines name, in the same order
    std::vector<std::string> Lignes;  // "Aucun problème" when nothing is wrong
};
TVerification VerifieGrille(const TRangees& Grille, const TIndexMots& Index);

// What a fill reports while it runs (written by the fill, read by anyone).
struct TAvancement {
    std::atomic<std::int32_t> Placees{0};  // slots holding a word on the current branch
    std::atomic<std::int32_t> Total{0};    // slots of the grid
    std::atomic<std::int64_t> Noeuds{0};   // words tried so far
};

struct TOptionsRemplissage {
    std::uint32_t Graine = 1;
    double DelaiSecondes = 60;                        // wall time, from the call
    const std::atomic<bool>* Annulation = nullptr;    // set from another thread to stop
    TAvancement* Avancement = nullptr;
};

enum class TIssueRemplissage { Rempli, Impossible, DelaiDepasse, Annule, Refuse };

struct TRemplissage {
    TIssueRemplissage Issue = TIssueRemplissage::Refuse;
    TRangees Grille;                   // the filled grid when Rempli, else the grid given
    std::vector<std::string> Lignes;  // why not, in French (empty when Rempli)
    std::vector<TFente> Fautives;     // the slots the lines name, when known
    std::int64_t Noeuds = 0;
    double Secondes = 0;
};

// Fills every empty square of every slot so that each slot holds a listed word and no word
// appears twice; letters and black squares stay. Same grid, index and seed give the same
// fill. A grid the check faults is reported impossible with the check's lines, unsearched.
TRemplissage RemplitGrille(const TRangees& Grille, const TIndexMots& Index, const TOptionsRemplissage& Options);

// The same question answered by plain backtracking: slots in a fixed order, each one's
// candidates found by scanning its list, no look-ahead. A yardstick for the benchmark and a
// second opinion for the fuzzer; not for users.
TRemplissage RemplitNaif(const TRangees& Grille, const TIndexMots& Index, const TOptionsRemplissage& Options);

}  // namespace verbarium
