// The word search behind "Cherche les mots": from the three field texts to the lines of channel 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::int32_t NbreMaxMotsDefaut = 1000;  // the tag of the maximum field
constexpr std::int32_t NbreMaxMotsLimite = 40000;

// Texts are UTF-8 bytes as typed. The lines end up in LignesCanal(CanalMemoResultat).
void ChercheMots(std::string_view Filtre, std::string_view TexteStock, std::string_view TexteMax,
                 std::int32_t MaxDefaut = NbreMaxMotsDefaut);

// Start-up loading as the window does it: tables emptied, then the common nouns and the
// proper nouns from the current folder, each loader with a fresh error list.
// Gives the messages of both loaders, common nouns first.
std::vector<std::string> ChargeDictionnaires();
