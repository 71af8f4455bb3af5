// SPDX-License-Identifier: MPL-2.0
// verbarium-cli stats: the statistics page, one row per line, cells separated by a tab.
#include <string>

#include "cli/commandes.h"
#include "cli/sortie.h"
#include "core/statistiques.h"

namespace verbarium {

int CommandeStats(const std::vector<std::string>& Args) {
    if (!Args.empty()) {
        return Usage("usage : verbarium-cli stats");
    }
    TListesAbsentes Absentes;
    const TLexique Lexique = ChargeListes(DossierExecutable(), Absentes);
    std::string Texte;
    for (const auto& Ligne : Statistiques(Lexique)) {
        for (std::size_t C = 0; C < Ligne.size(); ++C) {
            if (C > 0) Texte += '\t';
            Texte += Ligne[C];
        }
        Texte += '\n';
    }
    if (!EcritResultat("stats", Texte)) return SortieErreur;
    return Absentes.Communs || Absentes.Propres ? SortieErreur : SortieTrouve;
}

}  // namespace verbarium
