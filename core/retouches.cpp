// SPDX-License-Identifier: MPL-2.0
// Symmetric black squares, their cap, a selection emptied, the letters erased.
//
// Calls in: the window's grid editing; the templates' reader (core/modeles); the tests.
// Calls out: TGrille and MaxCasesNoires (core/grille).
#include "core/retouches.h"

#include <algorithm>
#include <array>

namespace verbarium {

namespace {

constexpr std::array<std::string_view, 5> Noms{"aucune", "centrale", "horizontale", "verticale", "double"};

}  // namespace

std::string_view NomSymetrie(TSymetrie Symetrie) { return Noms[static_cast<std::size_t>(Symetrie)]; }

std::optional<TSymetrie> SymetrieDeNom(std::string_view Nom) {
    for (std::size_t K = 0; K < Noms.size(); ++K)
        if (Noms[K] == Nom) return static_cast<TSymetrie>(K);
    return std::nullopt;
}

std::vector<TCase> CasesSymetriques(const TGrille& Grille, std::int32_t Lig, std::int32_t Col, TSymetrie Symetrie) {
    std::vector<TCase> R;
    if (!Grille.DansZone(Lig, Col)) return R;
    const std::int32_t LigMiroir = Grille.Lignes() + 1 - Lig;
    const std::int32_t ColMiroir = Grille.Colonnes() + 1 - Col;
    const auto Ajoute = [&R](TCase C) {
        if (std::find(R.begin(), R.end(), C) == R.end()) R.push_back(C);
    };
    Ajoute({Lig, Col});
    if (Symetrie == TSymetrie::Horizontale || Symetrie == TSymetrie::Double) Ajoute({LigMiroir, Col});
    if (Symetrie == TSymetrie::Verticale || Symetrie == TSymetrie::Double) Ajoute({Lig, ColMiroir});
    if (Symetrie == TSymetrie::Centrale || Symetrie == TSymetrie::Double) Ajoute({LigMiroir, ColMiroir});
    return R;
}

bool EstSymetrique(const TGrille& Grille, TSymetrie Symetrie) {
    for (std::int32_t L = 1; L <= Grille.Lignes(); ++L)
        for (std::int32_t C = 1; C <= Grille.Colonnes(); ++C) {
            if (!Grille.Noire(L, C)) continue;
            for (const TCase& Image : CasesSymetriques(Grille, L, C, Symetrie))
                if (!Grille.Noire(Image.Lig, Image.Col)) return false;
        }
    return true;
}

std::optional<TGrille> BasculeNoire(const TGrille& Grille, std::int32_t Lig, std::int32_t Col, TSymetrie Symetrie) {
    const std::vector<TCase> Cases = CasesSymetriques(Grille, Lig, Col, Symetrie);
    if (Cases.empty()) return std::nullopt;
    const bool Noircit = !Grille.Noire(Lig, Col);
    TGrille R = Grille;
    std::int32_t Nouvelles = 0;
    for (const TCase& C : Cases) {
        if (Noircit && !Grille.Noire(C.Lig, C.Col)) ++Nouvelles;
        R.FixeNoire(C.Lig, C.Col, Noircit);
    }
    if (Noircit && Grille.NbNoires() + Nouvelles > Grille.MaxNoires()) return std::nullopt;
    return R;
}

TGrille RegionVidee(const TGrille& Grille, const std::vector<char>& Region) {
    TGrille R = Grille;
    for (std::int32_t L = 1; L <= Grille.Lignes(); ++L)
        for (std::int32_t C = 1; C <= Grille.Colonnes(); ++C) {
            const auto K = static_cast<std::size_t>((L - 1) * Grille.Colonnes() + C - 1);
            if (K < Region.size() && Region[K] != 0) R.FixeLettre(L, C, 0);
        }
    return R;
}

TGrille SansLettres(const TGrille& Grille) {
    TGrille R = Grille;
    for (std::int32_t L = 1; L <= Grille.Lignes(); ++L)
        for (std::int32_t C = 1; C <= Grille.Colonnes(); ++C) R.FixeLettre(L, C, 0);
    return R;
}

}  // namespace verbarium
