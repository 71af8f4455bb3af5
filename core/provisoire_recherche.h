// SPDX-License-Identifier: MPL-2.0
// TEMPORARY bridge, deleted at merge: the old global search API (the output channels with their
// word counter and maximum, DicoItemIndex, BDQuest writing to a channel, ChercheMots and
// Statistiques over the tables) for the callers not moved to the value API yet. It acts on
// dico/provisoire.h's lexicon. New code must not use it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/bd.h"
#include "core/declarations.h"
#include "core/recherche.h"
#include "core/statistiques.h"
#include "dico/provisoire.h"

namespace verbarium {


constexpr int CanalMemoResultat = 1;
constexpr int CanalMemoMotsCroisesSortie = 2;

extern std::int32_t CompteurSorties;
extern std::int32_t NbreMaxMotsTrouves;

// The lines of channel 1 or 2 (any other number gives an empty scratch list).
std::vector<std::string>& LignesCanal(int Canal);
// Appends a line to the channel's memo without counting it (headings, notes).
void AjouteLigne(int Canal, std::string Ligne);
// Counter to 0, memo emptied.
void Ouvre(int Canal);
// Counter + 1; the word's line (LigneMot).
void Ecris(int Canal, const TMot& Mot);
// The count line, and the line on the maximum when the counter has reached it (AjouteLignesFin).
void Ferme(int Canal);

// 0 common nouns, 1 proper nouns, 2 both; any other value scans nothing.
extern std::int32_t DicoItemIndex;

// PlageChoisie for the choice DicoItemIndex stands for; an empty range for any other value.
TPlage PlageChoisie(const TVueTable& Vue);

// BDQuest over the choice DicoItemIndex with the full stock (its only caller, the proposals,
// always sets the stock to "*"), writing to Canal until CompteurSorties reaches the maximum.
void BDQuest(const TContrainte& Contrainte, int Canal);

// ChercheMots over LexiqueProvisoire() and DicoItemIndex; its lines go to channel 1, the counter
// and the maximum are left as the old search left them.
bool ChercheMots(std::string_view Filtre, std::string_view TexteStock, std::string_view TexteMax,
                 std::int32_t MaxDefaut = NbreMaxMotsDefaut);

// Statistiques(LexiqueProvisoire()).
TStatistiques Statistiques();

}  // namespace verbarium
