// SPDX-License-Identifier: MPL-2.0
// The definitions' file written beside a saved crossword ("Mots croisés (définitions).txt"
// beside "Mots croisés.txt"), which keeps its own format untouched. UTF-8 lines, CR LF:
//
//   VERBARIUM DEFINITIONS 2
//   avant CHAT -*-- ----        the grid the saved crossword held when this file was written
//                               ("avant" alone when there was none)
//   grille CHATS -*--- -----    the grid these definitions were written with
//   titre TEXTE                 optional, once; so are auteur, numero, date and copyright
//   auteur TEXTE
//   H 1 1 5 CHATS TEXTE         a definition: H (across) or V (down), row, column and length
//   V 3 2 2 ?? TEXTE            of its slot, the word it was written for (its letters, '-' for
//   fin                         an empty square; '?' when not known), then its text; in any
//                               order, each slot once
//
// Version 1, written when nothing needs version 2 (no word known, no number, date or
// copyright), has no word field: its definitions are read without a word, as before (never "à
// revoir"; TDefinitions::AdopteMots gives them one).
//
// A save writes this file first and the grid's file second, each replaced in one step. A reader
// that finds the grid's file holding the "avant" grid rather than the "grille" one knows the save
// was cut between the two, and takes grid and definitions from this file: the two always come
// from the same save.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/definitions.h"
#include "core/fichiergrille.h"
#include "core/grille.h"

namespace verbarium {

// "X.txt" -> "X (définitions).txt"; without an extension the words are added at the end.
std::string CheminDefinitions(const std::string& CheminGrille);

// What the file holds.
struct TCompagnon {
    std::optional<TGrille> Avant;
    TGrille Grille;
    TDefinitions Definitions;
    bool operator==(const TCompagnon&) const = default;
};

// The file's lines.
std::vector<std::string> LignesCompagnon(const TCompagnon& Compagnon);
// The value those lines describe; nothing, and why (a French sentence ending with a stop) in
// Motif when given, when they are refused. The texts longer than their bound are cut, and said
// in Coupes when given.
std::optional<TCompagnon> CompagnonDeLignes(const std::vector<std::string>& Lignes, std::string* Motif = nullptr,
                                            std::vector<TTexteCoupe>* Coupes = nullptr);

// Reading the file: the value, or why it was refused; neither when it could not be opened.
struct TLectureCompagnon {
    std::optional<TCompagnon> Compagnon;
    std::string Motif;
    std::vector<TTexteCoupe> Coupes;  // texts cut to their bound (LigneTextesCoupes says them)
};
TLectureCompagnon LitCompagnon(const std::string& Chemin);
// Replaces the file in one step; false leaves it untouched.
bool EcritCompagnon(const std::string& Chemin, const TCompagnon& Compagnon);

// The document a saved crossword and its definitions' file give together. The grid: the
// definitions' file's own when the grid's file still holds the grid its "avant" names (a save cut
// between its two writings), else the grid's file's (a fresh 10 x 10 grid when it has none). The
// definitions: the definitions' file's, when there is one (those whose slot the grid lacks are
// kept aside). Lue: the grid came from one of the two files.
struct TLectureDocument {
    TDocumentMotsCroises Document;
    bool Lue = false;
    std::string Motif;                // why the grid's file was refused; empty otherwise
    std::string MotifDefinitions;     // why the definitions' file was refused; empty otherwise
    std::vector<TTexteCoupe> Coupes;  // the definitions' file's texts cut to their bound
};
TLectureDocument AccordeDocument(const TLectureGrille& Grille, const TLectureCompagnon& Compagnon);
// Reads a saved crossword and the definitions' file beside it, when there is one.
TLectureDocument LitDocumentSauve(const std::string& CheminGrille);

}  // namespace verbarium
