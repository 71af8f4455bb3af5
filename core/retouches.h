// SPDX-License-Identifier: MPL-2.0
// Edits a constructor makes to a grid's black squares and letters, as pure functions of the grid:
// black squares toggled under a symmetry, the cap on their number, a selection emptied, the
// letters erased with the black squares kept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/grille.h"

namespace verbarium {

// How a black square's images follow it: none; central (the square turned half round the
// grid's centre); horizontal (mirrored across the middle row, top to bottom); vertical
// (mirrored across the middle column, left to right); double (both mirrors, so also central).
enum class TSymetrie { Aucune, Centrale, Horizontale, Verticale, Double };

// Its French name, as the templates and the window write it ("aucune", "centrale",
// "horizontale", "verticale", "double"), and back; nothing for any other text.
std::string_view NomSymetrie(TSymetrie Symetrie);
std::optional<TSymetrie> SymetrieDeNom(std::string_view Nom);

struct TCase {
    std::int32_t Lig = 0;
    std::int32_t Col = 0;
    bool operator==(const TCase&) const = default;
};

// The squares a black-square toggle at (Lig, Col) changes: the square first, then its images,
// each once, in the area in use; empty when (Lig, Col) lies outside it.
std::vector<TCase> CasesSymetriques(const TGrille& Grille, std::int32_t Lig, std::int32_t Col, TSymetrie Symetrie);

// Whether every black square's images are black too.
bool EstSymetrique(const TGrille& Grille, TSymetrie Symetrie);

// A black-square toggle under a symmetry, as one change: a white (Lig, Col) makes it and its
// images black (those already black stay; their letters go); a black one makes it and its
// images white and empty. Nothing when (Lig, Col) is outside the area or the black squares
// would pass the grid's cap (TGrille::MaxNoires, core/grille.h); the grid is then unchanged.
std::optional<TGrille> BasculeNoire(const TGrille& Grille, std::int32_t Lig, std::int32_t Col, TSymetrie Symetrie);

// "Vider la sélection": the letters of the squares Region marks (row after row, Lignes() x
// Colonnes(); missing ones count as 0) erased; black squares and every other letter stay.
TGrille RegionVidee(const TGrille& Grille, const std::vector<char>& Region);
// "Effacer les lettres": every letter erased, the black squares kept (unlike TGrille::Efface).
TGrille SansLettres(const TGrille& Grille);

}  // namespace verbarium
