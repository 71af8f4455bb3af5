// SPDX-License-Identifier: MPL-2.0
// The grid file a grid command of verbarium-cli (verifie, croise, remplit) is given: a saved
// crossword or any grid text (CR LF or LF line ends, a final line end), or an ipuz file, which
// verbarium-exporte reads for it so that verbarium-cli itself loads no Qt library.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/grille.h"

namespace verbarium {

// The grid of the file Chemin; nothing, with the reason on the error output ("verbarium-cli
// COMMANDE : « CHEMIN » est refusé, …"), when it cannot be read or is refused.
std::optional<TGrille> LitGrilleCli(std::string_view Commande, const std::string& Chemin);

// What verbarium-exporte does for LitGrilleCli: its arguments, after the program's name, are
// OptionGrilleIpuz, the command's name and the file; it writes the grid's saved-crossword text on
// the standard output, or the French reason on the error output, and exits with 0 or 2.
inline constexpr std::string_view OptionGrilleIpuz = "--grille-ipuz";

}  // namespace verbarium
