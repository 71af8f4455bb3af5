// SPDX-License-Identifier: MPL-2.0
// PROVISOIRE — bridges from the old global word tables and grid state; deleted at merge.
//
// Calls in: app/Form1Grille.cpp (GrilleCourante, AppliqueGrille, IndexMots(int)),
// cli/provisoire_grille.cpp and cli/grille.cpp, bench/bench_grille.cpp, tests/core/tst_provisoire_solveur.cpp.
// Calls out: TableDico (dico/dicofichier); EstNoire, Cellule, FixeCellule, NbLignes, NbColonnes
// (core/motscroises); Caractere (core/declarations).
#include "core/provisoire_solveur.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/declarations.h"
#include "core/motscroises.h"
#include "dico/dicofichier.h"

namespace verbarium {

TLexique LexiqueDesTables() {
    TLexique Lexique;
    for (int N = 1; N <= LongueurMax; ++N) {
        const TVueTable Vue = TableDico(N);
        std::memcpy(Lexique.LettresTable(N), Vue.Lettres, static_cast<std::size_t>(Vue.Capacite) * static_cast<std::size_t>(N));
        Lexique.NbreCommuns(N) = *Vue.NbreCommuns;
        Lexique.NbreTotal(N) = *Vue.NbreTotal;
    }
    return Lexique;
}

TGrille GrilleCourante() {
    TGrille Grille(std::clamp(NbLignes, TailleGrilleMin, TailleGrilleMax), std::clamp(NbColonnes, TailleGrilleMin, TailleGrilleMax));
    for (std::int32_t I = 1; I <= Grille.Lignes(); ++I)
        for (std::int32_t J = 1; J <= Grille.Colonnes(); ++J) {
            if (EstNoire[static_cast<std::size_t>(I)][static_cast<std::size_t>(J)])
                Grille.FixeNoire(I, J, true);
            else if (const char L = Caractere(Cellule(J, I)); L >= 'A' && L <= 'Z')
                Grille.FixeLettre(I, J, L);
        }
    return Grille;
}

bool AppliqueGrille(const TGrille& Grille) {
    const TGrille Actuelle = GrilleCourante();
    if (Grille.Lignes() != Actuelle.Lignes() || Grille.Colonnes() != Actuelle.Colonnes()) return false;
    for (std::int32_t I = 1; I <= Grille.Lignes(); ++I)
        for (std::int32_t J = 1; J <= Grille.Colonnes(); ++J)
            if (Grille.Noire(I, J) != Actuelle.Noire(I, J)) return false;
    for (std::int32_t I = 1; I <= Grille.Lignes(); ++I)
        for (std::int32_t J = 1; J <= Grille.Colonnes(); ++J) {
            if (Grille.Noire(I, J)) continue;
            const char C = Grille.Lettre(I, J);
            FixeCellule(J, I, C == 0 ? std::string_view() : std::string_view(&C, 1));
        }
    return true;
}

std::shared_ptr<const TIndexMots> IndexMots(std::int32_t Choix) {
    return IndexMots(LexiqueDesTables(), static_cast<TChoixDico>(Choix));
}

}  // namespace verbarium
