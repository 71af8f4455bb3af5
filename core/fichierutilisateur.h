// SPDX-License-Identifier: MPL-2.0
// What the user's own files in the per-user data folder ("Mes mots.txt", "Mes définitions.txt")
// share: read whole without blocking, replaced in one step through a symbolic link.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace verbarium {

enum class TLu { Lu, Absent, Illisible };

// The whole of a regular file into Texte; never blocks on a FIFO, never reads more than
// OctetsMax bytes (a larger file is Illisible).
TLu LitFichierUtilisateur(const std::string& Chemin, std::string& Texte, std::size_t OctetsMax);

// The file a chain of symbolic links ends at (Chemin itself when it is none); a chain too long
// to be one ends where it was stopped, and the write there fails.
std::string CibleDesLiens(const std::string& Chemin);

// What replacing a user's file did; whatever the outcome but Ecrit, the file is as it was.
enum class TRemplacement { Ecrit, Inchange, Illisible, NonEcrit };
// Reads the file Chemin ends at (CibleDesLiens) whole, a missing one as empty; Nouveau gives the
// new text from the old, or nothing to leave the file alone (Inchange); the file is then
// replaced in one step. One that cannot be read whole is never replaced (Illisible), nor one
// this user may not write, even where the folder would allow it (NonEcrit).
TRemplacement RemplaceFichierUtilisateur(const std::string& Chemin, std::size_t OctetsMax,
                                         const std::function<std::optional<std::string>(const std::string&)>& Nouveau);

// $XDG_DATA_HOME/Verbarium/NOM when that variable holds an absolute path, else
// $HOME/.local/share/Verbarium/NOM; empty when neither is usable.
std::string CheminDonneesParDefaut(const std::string& Nom);

}  // namespace verbarium
