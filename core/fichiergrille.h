// SPDX-License-Identifier: MPL-2.0
// The saved crossword's file: one line per row of the area in use, "*" black, "-" empty, A..Z a
// letter; lines joined by CR LF, no line end after the last. Its name, its reading, its writing.
#pragma once

#include <optional>
#include <string>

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

// Writes the area in use to Chemin, replacing the file in one step; false leaves it untouched.
bool EcritMotsCroises(const std::string& Chemin, const TGrille& Grille);

}  // namespace verbarium
