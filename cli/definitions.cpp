// SPDX-License-Identifier: MPL-2.0
// verbarium-cli definitions: the archived definitions of a word ("Mes définitions.txt"), and
// the import of the definitions of crossword files into it.
//
// Calls in: main.cpp's table of sub-commands.
// Calls out: the archive (core/archivedefinitions), ChargeListes and the output helpers
// (cli/sortie); the import is handed to verbarium-exporte (cli/lance_exporte), which reads ipuz.
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/commandes.h"
#include "cli/sortie.h"
#include "core/archivedefinitions.h"
#include "core/declarations.h"

namespace verbarium {

namespace {

constexpr std::string_view UsageDefinitions =
    "usage : verbarium-cli definitions MOT | verbarium-cli definitions --importe FICHIER...";

// "ETE : Saison chaude (Grille du lundi, 2026-12-18)"
std::string LigneDefinition(const TDefinitionArchivee& E) {
    std::string L = E.Mot + " : " + E.Texte + " (";
    if (!E.Titre.empty()) L += E.Titre + ", ";
    return L + E.Date + ")";
}

}  // namespace

int CommandeDefinitions(const std::vector<std::string>& Args) {
    if (Args.empty()) return Usage(UsageDefinitions);
    if (Args.front() == "--importe") {
        if (Args.size() < 2) return Usage(UsageDefinitions);
        std::vector<std::string> Fichiers(Args.begin() + 1, Args.end());
        Fichiers.insert(Fichiers.begin(), std::string(OptionImporteDefinitions));
        return LanceCompagnon("definitions", Fichiers);
    }
    if (Args.size() != 1 || Args.front().starts_with("-")) return Usage(UsageDefinitions);
    const std::string Mot = MajusculesAscii(PlieAccents(Args.front()));
    if (Mot.empty() || Mot.size() > 25 || Mot.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
        return Usage("verbarium-cli definitions : « " + Args.front() + " » n'est pas un mot de 1 à 25 lettres.");

    const std::string Chemin = CheminMesDefinitionsParDefaut();
    const TLectureArchive Archive = LitFichierArchive(Chemin);
    for (const std::string& Message : Archive.Messages) Signale("verbarium-cli definitions : " + Message);
    // The lemma comes from the lists; without them, the word's own definitions only.
    TListesAbsentes Absentes;
    const TLexique Lexique = ChargeListes(DossierExecutable(), Absentes);
    const std::vector<TDefinitionArchivee> Trouvees = DefinitionsDuMot(Archive.Entrees, Mot, LemmeDe(Lexique, Mot));
    std::vector<std::string> Lignes;
    Lignes.reserve(Trouvees.size());
    for (const TDefinitionArchivee& E : Trouvees) Lignes.push_back(LigneDefinition(E));
    if (!EcritLignes("definitions", Lignes)) return SortieErreur;
    return Trouvees.empty() ? SortieRien : SortieTrouve;
}

}  // namespace verbarium
