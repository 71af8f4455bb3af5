// SPDX-License-Identifier: MPL-2.0
// What every sub-command of verbarium-cli writes the same way: its result, its complaints and
// the loading messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/notesutilisateur.h"
#include "dico/chargement.h"
#include "dico/lexique.h"

namespace verbarium {

// Exit statuses, as grep has them: a word listed, none found, a wrong call or an error.
constexpr int SortieTrouve = 0;
constexpr int SortieRien = 1;
constexpr int SortieUsage = 2;
constexpr int SortieErreur = 2;

// Writes Texte to standard output in one write and flushes it; on failure says so on the
// error output in the command's name and returns false.
bool EcritResultat(std::string_view Commande, std::string_view Texte);
// The same for lines, each followed by a line feed: 40000 lines, one system call.
bool EcritLignes(std::string_view Commande, const std::vector<std::string>& Lignes);

// The dictionary list's item index for a --dico value (communs/0, propres/1, tous/2), or -1.
std::int32_t ChoixDico(std::string_view Valeur);

// One line on the error output.
void Signale(std::string_view Ligne);

// The usage line on the error output; returns SortieUsage.
int Usage(std::string_view Ligne);

// The lists that could be opened neither in the current folder nor beside the program.
struct TListesAbsentes {
    bool Communs = false;
    bool Propres = false;
};

// Where the lists are looked for beside the current folder: this program's own folder (no
// trailing separator), or nothing when the system does not say.
std::string DossierExecutable();

// Loads both lists from the current folder, else from Dossier; the loaders' messages go
// to the error output, except that a list found nowhere is said in one line naming the folders
// looked in (Absentes tells which). From the cache image, only the tables of Longueurs and, when
// Lemmes, the lemmas (see TOptionsChargement).
TLexique ChargeListes(const std::string& Dossier, TListesAbsentes& Absentes, std::uint32_t Longueurs = ToutesLongueurs,
                      bool Lemmes = true);

// The user's notes: the file given, else "Mes mots.txt" of the window's data folder. What is
// wrong with it goes to the error output; the command goes on with what could be read.
TNotesUtilisateur NotesUtilisateur(std::string_view Commande, const std::optional<std::string>& Chemin);

}  // namespace verbarium
