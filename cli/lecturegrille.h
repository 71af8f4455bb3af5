// SPDX-License-Identifier: MPL-2.0
// The grid file a grid command of verbarium-cli (verifie, croise, remplit) is given: a saved
// crossword or any grid text (CR LF or LF line ends, a final line end), or an ipuz file, which
// verbarium-exporte reads for it so that verbarium-cli itself loads no Qt library.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/grille.h"
#include "core/grillefleches.h"

namespace verbarium {

// The grid of the file Chemin; nothing, with the reason on the error output ("verbarium-cli
// COMMANDE : « CHEMIN » est refusé, …"), when it cannot be read or is refused.
// An arrow-word grid is refused so too, by name.
std::optional<TGrille> LitGrilleCli(std::string_view Commande, const std::string& Chemin);

// Either a crossword or an arrow-word grid (an arrow-word ipuz file or its saved text, "MOTS
// FLECHES 1" first); both empty, with the reason said as LitGrilleCli does, when refused.
struct TGrilleCli {
    std::optional<TGrille> Grille;
    std::optional<TGrilleFleches> Fleches;
};
TGrilleCli LitGrilleOuFlechesCli(std::string_view Commande, const std::string& Chemin);

// Writes an arrow-word grid to Chemin as ipuz through verbarium-exporte, replacing the file in
// one step; false, said in Commande's name, when it was not written.
bool EcritIpuzFlechesCli(std::string_view Commande, const TGrilleFleches& Grille, const std::string& Chemin);
// Whether a file name ends in .ipuz, whatever its case.
bool EstIpuz(const std::string& Chemin);

// What verbarium-exporte does for LitGrilleCli: its arguments, after the program's name, are
// OptionGrilleIpuz, the command's name and the file; it writes the grid's saved-crossword text on
// the standard output, or the French reason on the error output, and exits with 0 or 2.
inline constexpr std::string_view OptionGrilleIpuz = "--grille-ipuz";

}  // namespace verbarium
