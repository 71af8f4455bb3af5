// SPDX-License-Identifier: MPL-2.0
// verbarium-cli croise: proposals for a slot of a saved crossword, as the window gives them.
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/bd.h"
#include "core/canaux.h"
#include "cli/commandes.h"
#include "core/declarations.h"
#include "core/motscroises.h"
#include "core/recherche.h"
#include "core/sauvegarde.h"
#include "cli/sortie.h"

namespace {

constexpr std::string_view LigneUsage = "usage : verbarium-cli croise GRILLE LIGNE COLONNE horizontal|vertical";

}  // namespace

int CommandeCroise(const std::vector<std::string>& Args) {
    if (Args.size() != 4) return Usage(LigneUsage);
    std::int32_t Lig = 0;
    std::int32_t Col = 0;
    if (!LitLongint(Args[1], Lig) || !LitLongint(Args[2], Col)) return Usage(LigneUsage);
    const std::string& Sens = Args[3];
    if (Sens != "horizontal" && Sens != "vertical") return Usage(LigneUsage);

    ChargeListes();

    // The grid file is only read: nothing is saved or kept aside from here.
    InitMotsCroises();
    std::string Raison;
    if (!ChargeMotsCroises(Args[0], &Raison)) {
        if (Raison.empty())
            std::fprintf(stderr, "verbarium-cli croise : « %s » n'a pas pu être lu ; grille vide de 10 × 10.\n",
                         Args[0].c_str());
        else
            std::fprintf(stderr, "verbarium-cli croise : « %s » est refusé, %s Grille vide de 10 × 10.\n",
                         Args[0].c_str(), Raison.c_str());
    }
    AfficheMotsCroises();
    SelectionneCase(Col, Lig);
    DicoItemIndex = 2;  // as on the crossword page

    const std::string Orientation = Sens == "horizontal" ? ProposeMotHorizontal() : ProposeMotVertical();
    std::string Texte = Orientation + '\n';
    for (const std::string& Ligne : LignesCanal(CanalMemoMotsCroisesSortie)) {
        Texte += Ligne;
        Texte += '\n';
    }
    return EcritResultat("croise", Texte) ? 0 : 1;
}
