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

namespace verbarium {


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

    // The grid file is only read: nothing is saved or kept aside from here. A grid that
    // cannot be read stops the command rather than proposing words for an empty one.
    InitMotsCroises();
    std::string Raison;
    if (!ChargeMotsCroises(Args[0], &Raison)) {
        if (Raison.empty())
            Signale("verbarium-cli croise : « " + Args[0] + " » n'a pas pu être lu.");
        else
            Signale("verbarium-cli croise : « " + Args[0] + " » est refusé, " + Raison);
        return SortieErreur;
    }
    const TListesAbsentes Absentes = ChargeListes();

    AfficheMotsCroises();
    SelectionneCase(Col, Lig);
    DicoItemIndex = 2;  // as on the crossword page

    const bool SurCaseBlanche = CaseCouranteDansZone() && !EstNoire[LigCrt][ColCrt];
    const std::string Orientation = Sens == "horizontal" ? ProposeMotHorizontal() : ProposeMotVertical();
    std::string Texte = Orientation + '\n';
    for (const std::string& Ligne : LignesCanal(CanalMemoMotsCroisesSortie)) {
        Texte += Ligne;
        Texte += '\n';
    }
    if (!EcritResultat("croise", Texte)) return SortieErreur;
    if (!SurCaseBlanche) {
        Signale("verbarium-cli croise : la case de la ligne " + Args[1] + ", colonne " + Args[2] +
                " n'est pas une case blanche de la grille.");
        return SortieErreur;
    }
    if (Absentes.Communs || Absentes.Propres) return SortieErreur;
    return CompteurSorties > 0 ? SortieTrouve : SortieRien;
}

}  // namespace verbarium
