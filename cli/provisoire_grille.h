// SPDX-License-Identifier: MPL-2.0
// PROVISOIRE — until the saved-crossword reader and writer take a TGrille (core/sauvegarde.h),
// the same calls built on the old ones; deleted at merge with cli/provisoire_grille.cpp, and
// cli/grille.cpp includes core/sauvegarde.h instead.
#pragma once

#include <optional>
#include <string>

#include "core/grille.h"

namespace verbarium {

// The saved crossword at Chemin: the grid, or why the reader refused it (Motif); neither when
// the file could not be opened.
struct TLectureGrille {
    std::optional<TGrille> Grille;
    std::string Motif;
};
TLectureGrille LitMotsCroises(const std::string& Chemin);

// Writes the grid in the saved-crossword notation, replacing Chemin in one step; false, with
// the file left as it was, when that fails.
bool EcritMotsCroises(const std::string& Chemin, const TGrille& Grille);

}  // namespace verbarium
