// SPDX-License-Identifier: MPL-2.0
// The saved crossword: one line per row of the area in use, "*" black, "-" empty, A..Z a
// letter; lines joined by CR LF, no line end after the last.
#pragma once

#include <string>

#include "core/grille.h"

namespace verbarium {


constexpr const char* NomFichierMotsCroises = "Mots croisés.txt";

// Dossier + a separator unless it ends with one + "Mots croisés.txt".
std::string CheminMotsCroises(const std::string& Dossier);

// Writes the area in use to Chemin, replacing the file atomically; a failure is silent.
// A file that the last load refused at this same path is first kept aside (NomFichierRefuse).
void SauveMotsCroises(const std::string& Chemin);

// Restores the grid and the two counts from Chemin; called before the first redraw, while
// the grid still holds its 26 x 26 cells. A missing or refused file gives an
// all-white, empty 10 x 10 area; nothing of a refused file reaches the grid. Returns true
// when the file was accepted; Raison, when given, receives why a file was refused (empty
// when it was accepted or missing).
bool ChargeMotsCroises(const std::string& Chemin, std::string* Raison = nullptr);

// The name under which the N-th refused file of Chemin is kept: "Mots croisés (refusé N).txt".
std::string NomFichierRefuse(const std::string& Chemin, int N);

}  // namespace verbarium
