// verbarium-cli croise: proposals for a slot of a saved crossword, as the window gives them.
#include <cstdint>
#include <cstdio>
#include <string>

#include "bd.h"
#include "canaux.h"
#include "commandes.h"
#include "declarations.h"
#include "motscroises.h"
#include "recherche.h"
#include "sauvegarde.h"

namespace {

constexpr int SortieUsage = 2;

int Usage() {
    std::fputs("usage : verbarium-cli croise GRILLE LIGNE COLONNE horizontal|vertical\n", stderr);
    return SortieUsage;
}

}  // namespace

int CommandeCroise(const std::vector<std::string>& Args) {
    if (Args.size() != 4) return Usage();
    std::int32_t Lig = 0;
    std::int32_t Col = 0;
    if (!LitLongint(Args[1], Lig) || !LitLongint(Args[2], Col)) return Usage();
    const std::string& Sens = Args[3];
    if (Sens != "horizontal" && Sens != "vertical") return Usage();

    for (const std::string& Message : ChargeDictionnaires()) std::fprintf(stderr, "%s\n", Message.c_str());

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
    const bool Ecrit = std::fwrite(Texte.data(), 1, Texte.size(), stdout) == Texte.size();
    if (std::fflush(stdout) != 0 || !Ecrit) {
        std::fputs("verbarium-cli croise : impossible d'écrire le résultat.\n", stderr);
        return 1;
    }
    return 0;
}
