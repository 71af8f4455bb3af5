// SPDX-License-Identifier: MPL-2.0
// The saved crossword's file: one line per row of the area in use, "*" black, "-" empty, A..Z a
// letter; lines joined by CR LF, no line end after the last. Its name, its reading, its writing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/grille.h"

namespace verbarium {

constexpr const char* NomFichierMotsCroises = "Mots croisés.txt";

// Dossier + a separator unless it ends with one + "Mots croisés.txt".
std::string CheminMotsCroises(const std::string& Dossier);

// The name under which the N-th refused file of Chemin is kept: "Mots croisés (refusé N).txt".
std::string NomFichierRefuse(const std::string& Chemin, int N);

// What reading a saved crossword gave: the grid, or why the file was refused (the reader's
// sentence); neither when the file could not be opened.
struct TLectureGrille {
    std::optional<TGrille> Grille;
    std::string Motif;
};
TLectureGrille LitMotsCroises(const std::string& Chemin);

// A grid file from anywhere (an editor, another program): the same rows, with CR LF or LF line
// ends and at most one line end after the last row. The working file keeps LitMotsCroises, whose
// rules are stricter.
TLectureGrille LitGrilleTexte(const std::string& Chemin);
// The same reading of a text already in memory.
TLectureGrille GrilleDeTexte(std::string_view Texte);

// The bytes of a regular file, at most a little past OctetsMax (a FIFO or a device is refused
// without blocking); false when it cannot be opened. Complet is false after a read error.
bool LitTexteFichier(const std::string& Chemin, std::size_t OctetsMax, std::string& Texte, bool& Complet);

// Writes the area in use to Chemin, replacing the file in one step; false leaves it untouched.
bool EcritMotsCroises(const std::string& Chemin, const TGrille& Grille);

}  // namespace verbarium
