// SPDX-License-Identifier: MPL-2.0
// Output channels: each is the list of lines its memo shows, with one shared word counter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/declarations.h"

namespace verbarium {


constexpr int CanalMemoResultat = 1;
constexpr int CanalMemoMotsCroisesSortie = 2;

extern std::int32_t CompteurSorties;
extern std::int32_t NbreMaxMotsTrouves;

// The lines of channel 1 or 2 (any other number gives an empty scratch list).
std::vector<std::string>& LignesCanal(int Canal);
// Appends a line to the channel's memo without counting it (headings, notes).
void AjouteLigne(int Canal, std::string Ligne);

// Counter to 0, memo emptied. (Bringing channel 2's page to the front is the window's job.)
void Ouvre(int Canal);
// Counter + 1; the word, indented by four blanks when it is a proper noun.
void Ecris(int Canal, const TMot& Mot);
// The count line, and the line on the maximum when the counter has reached it.
void Ferme(int Canal);

}  // namespace verbarium
