// SPDX-License-Identifier: MPL-2.0
// ipuz of kind http://ipuz.org/crossword/arrowword#1: the arrow-word grid read and written.
// Written: "clueplacement": "blocks", "puzzle" ("#" a definition square, 0 a letter square),
// "solution" (letters, null empty, "#"), one list "Clues" whose clues carry "clue", "location"
// (the definition square, [column, row] from 0), "cells" (the word's squares, [column, row] from
// 0) and "answer" (when every square of the word holds its letter), title and author. What the
// format does not say goes in extension keys that other programs may drop:
//   "verbarium:fleche"  the arrow: "droite", "bas", "bas-droite" or "droite-bas"
//   "verbarium:rang"    1 or 2: which of the square's two definitions (the upper one is 1)
//   "verbarium:mot"     the word the definition was written for (A..Z)
// Read as other programs write it: without the extension keys the arrow follows from where
// "cells" starts (right of or below the square) and which way it runs (cells counted from 0 or
// from 1, told apart by their start), a square's clues keep their order in the file; blocks
// "#" (or the file's own "block") or null, the ipuz({…}) wrapper, clue lists under any name.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "core/grillefleches.h"

namespace verbarium {

// What reading gave: the grid, or why it was refused (a French sentence without capital or final
// stop); Remarque says in one line what was left out (decoration), empty when nothing. A grid read
// may have layout faults (TGrilleFleches::Defauts): nothing in it is dropped.
struct TLectureIpuzFleches {
    std::optional<TGrilleFleches> Grille;
    QString Erreur;
    QString Remarque;
};

// Reads the bytes of an ipuz file; refuses what is not an arrow-word grid (another kind, clues
// placed outside the grid) and what the grid cannot hold (more than 25 squares a side, rebus
// squares, a clue outside a definition square, three clues in one square, a clue whose word
// cannot be told), never indexing past what the file holds.
TLectureIpuzFleches LitIpuzFleches(const QByteArray& Octets);

// Whether the bytes are an ipuz file whose "kind" names an arrow-word grid: the files
// LitIpuzFleches reads rather than refuses for their kind.
bool EstIpuzFleches(const QByteArray& Octets);
// An .ipuz file read (LitOctetsIpuz, then LitIpuzFleches); Erreur names the file:
// "« F » est refusé : …" when its content is refused.
TLectureIpuzFleches LitFichierIpuzFleches(const QString& Chemin);

// The grid as ipuz (see the top of this file).
QByteArray EcritIpuzFleches(const TGrilleFleches& Grille);

}  // namespace verbarium
