// SPDX-License-Identifier: MPL-2.0
// The sub-commands of verbarium-cli; each returns the exit status.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verbarium {

// Arguments after the sub-command's name.
int CommandeCherche(const std::vector<std::string>& Args);
int CommandeStats(const std::vector<std::string>& Args);
int CommandeCroise(const std::vector<std::string>& Args);
int CommandeExporte(const std::vector<std::string>& Args);
int CommandeFleches(const std::vector<std::string>& Args);
int CommandeVerifie(const std::vector<std::string>& Args);
int CommandeRemplit(const std::vector<std::string>& Args);
int CommandeDefinitions(const std::vector<std::string>& Args);

// Runs verbarium-exporte, installed beside verbarium-cli, with Args; its status, or SortieUsage
// with one French line in Commande's name when it cannot be started.
int LanceCompagnon(std::string_view Commande, const std::vector<std::string>& Args);
// verbarium-exporte's first argument for "verbarium-cli definitions --importe FICHIER...".
inline constexpr std::string_view OptionImporteDefinitions = "--importe-definitions";
// Its work there (cli/importe.cpp): the files' definitions added to the archive.
int ImporteDefinitions(const std::vector<std::string>& Fichiers);
// verbarium-exporte's first argument for "verbarium-cli fleches LIGNES COLONNES FICHIER.ipuz"
// (its work there: cli/fleches.h).
inline constexpr std::string_view OptionFleches = "--fleches";
int CommandeAnalyse(const std::vector<std::string>& Args);
int CommandeConjugue(const std::vector<std::string>& Args);
// verbarium-exporte's first argument for writing a filled arrow-word grid as ipuz (cli/fleches.h).
inline constexpr std::string_view OptionEcritIpuzFleches = "--ecrit-ipuz-fleches";

}  // namespace verbarium
