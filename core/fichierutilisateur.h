// SPDX-License-Identifier: MPL-2.0
// What the user's own files in the per-user data folder ("Mes mots.txt", "Mes définitions.txt")
// share: read whole without blocking, replaced in one step through a symbolic link.
#pragma once

#include <cstddef>
#include <string>

namespace verbarium {

enum class TLu { Lu, Absent, Illisible };

// The whole of a regular file into Texte; never blocks on a FIFO, never reads more than
// TailleMax bytes (a larger file is Illisible).
TLu LitFichierUtilisateur(const std::string& Chemin, std::string& Texte, std::size_t TailleMax);

// The file a chain of symbolic links ends at (Chemin itself when it is none); a chain too long
// to be one ends where it was stopped, and the write there fails.
std::string CibleDesLiens(const std::string& Chemin);

// $XDG_DATA_HOME/Verbarium/NOM when that variable holds an absolute path, else
// $HOME/.local/share/Verbarium/NOM; empty when neither is usable.
std::string CheminDonneesParDefaut(const std::string& Nom);

}  // namespace verbarium
