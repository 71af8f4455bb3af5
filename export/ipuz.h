// SPDX-License-Identifier: MPL-2.0
// ipuz, the open crossword interchange format (JSON): the document format of "Ouvrir…" and
// "Enregistrer sous…". Written French style (clue lists "Across:Horizontalement" and
// "Down:Verticalement", labelled I, II, … and 1, 2, …, each with its squares); read as other
// programs write it (American numbering, blocks "#" or null, empties 0 or "0", plain or
// labelled lists, [number, text] pairs or clue objects, the ipuz({…}) wrapper).
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

#include "core/definitions.h"

namespace verbarium {

// The largest file taken for a grid.
constexpr qsizetype TailleMaxIpuz = 4 << 20;

// What reading gave: the document, or why it was refused (a French sentence without capital or
// final stop); Remarque says in one line what was left out (decoration), empty when nothing.
struct TLectureIpuz {
    std::optional<TDocumentMotsCroises> Document;
    QString Erreur;
    QString Remarque;
    std::vector<TTexteCoupe> Coupes;  // texts cut to their bound (LigneTextesCoupes says them)
};

// This program's extension keys, which other programs may drop: in each clue object, the word
// the definition was written for (its letters, '-' for an empty square, "?" when not known;
// without the key, the slot's word in the solution when it is whole); at the top, the grid's number (also written in
// "notes" as "N° 12" for other programs).
inline constexpr const char* CleIpuzMot = "org.verbarium:mot";
inline constexpr const char* CleIpuzNumero = "org.verbarium:numero";

// Reads the bytes of an ipuz file. Never indexes past what the file holds; refuses what the
// grid cannot show (more than 25 squares a side, rebus squares, a grid that is not a
// rectangle, clues in other directions) rather than giving part of it.
TLectureIpuz LitIpuz(const QByteArray& Octets);

// The document as ipuz: dimensions, puzzle ("#" black, 0 white), solution (letters, null
// empty, "#"), title, author, date, copyright, the number (CleIpuzNumero and "notes") and the
// definitions of the grid's slots with their words (CleIpuzMot).
QByteArray EcritIpuz(const TDocumentMotsCroises& Document);

}  // namespace verbarium
