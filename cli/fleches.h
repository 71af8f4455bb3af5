// SPDX-License-Identifier: MPL-2.0
// verbarium-exporte's part of "verbarium-cli fleches LIGNES COLONNES FICHIER.ipuz".
#pragma once

#include <string>
#include <vector>

namespace verbarium {

// Writes a new arrow-word grid of the standard layout (DispositionStandard) to FICHIER as ipuz,
// never over an existing file; the exit status (0 written, 2 a wrong call or an error, said in
// one line on the error output).
int EcritNouvelleGrilleFleches(const std::vector<std::string>& Args);

// Args are a command's name and FICHIER.ipuz: the arrow-word grid whose saved text comes on the
// standard input is written to FICHIER as ipuz, replacing it in one step; the exit status (0
// written, 2 refused or not written, said in one line on the error output in the command's name).
int EcritIpuzFlechesDeTexte(const std::vector<std::string>& Args);

}  // namespace verbarium
