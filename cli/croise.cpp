// SPDX-License-Identifier: MPL-2.0
// verbarium-cli croise: proposals for a slot of a saved crossword, as the window gives them.
#include <cstdint>
#include <string>

#include "cli/commandes.h"
#include "cli/lecturegrille.h"
#include "cli/sortie.h"
#include "core/declarations.h"
#include "core/propositions.h"
#include "core/fichiergrille.h"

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
    const std::optional<TGrille> Grille = LitGrilleCli("croise", Args[0]);
    if (!Grille) return SortieErreur;
    TListesAbsentes Absentes;
    const TLexique Lexique = ChargeListes(DossierExecutable(), Absentes);

    const TPropositions P = Propose(Lexique, *Grille, Lig, Col, Sens == "horizontal");
    std::string Texte = P.Orientation + '\n';
    for (const std::string& Ligne : LignesPropositions(P)) {
        Texte += Ligne;
        Texte += '\n';
    }
    if (!EcritResultat("croise", Texte)) return SortieErreur;
    if (!P.CaseBlanche) {
        Signale("verbarium-cli croise : la case de la ligne " + Args[1] + ", colonne " + Args[2] +
                " n'est pas une case blanche de la grille.");
        return SortieErreur;
    }
    if (Absentes.Communs || Absentes.Propres) return SortieErreur;
    return P.NbMots > 0 ? SortieTrouve : SortieRien;
}

}  // namespace verbarium
