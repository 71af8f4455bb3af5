// SPDX-License-Identifier: MPL-2.0
// The letter stock and the dictionary query.
#include "core/bd.h"

#include <algorithm>

#include "core/canaux.h"
#include "dico/dicofichier.h"

namespace verbarium {


TStock Stock{};
std::int32_t DicoItemIndex = 0;

namespace {

constexpr std::size_t IndexJoker = 0;
constexpr std::size_t IndexBlanc = 27;

bool EstLettre(char C) { return C >= 'A' && C <= 'Z'; }
std::size_t IndexLettre(char C) { return static_cast<std::size_t>(C) - std::size_t{'A'} + 1; }

}  // namespace

void InitStock(const TStrMot& M) {
    Stock.fill(0);
    // At most 25 characters, so no count can pass 25.
    for (const char Brut : M.Texte()) {
        const char C = (Brut >= 'a' && Brut <= 'z') ? static_cast<char>(Brut - 'a' + 'A') : Brut;
        if (C == '*')
            ++Stock[IndexJoker];
        else if (C == '?')
            ++Stock[IndexBlanc];
        else if (EstLettre(C))
            ++Stock[IndexLettre(C)];
    }
}

bool EstEnStock(std::string_view S) {
    if (Stock[IndexJoker] > 0) return true;
    TStock Reste = Stock;
    for (const char C : S) {
        // A letter uses its own tile first; a blank only when none is left.
        if (EstLettre(C) && Reste[IndexLettre(C)] > 0)
            --Reste[IndexLettre(C)];
        else if (EstLettre(C) && Reste[IndexBlanc] > 0)
            --Reste[IndexBlanc];
        else
            return false;
    }
    return true;
}

namespace {

void RepAjouteCommun(int Canal, std::string_view A) { Ecris(Canal, TMot{TStrMot(A), true}); }
void RepAjoutePropre(int Canal, std::string_view A) { Ecris(Canal, TMot{TStrMot(A), false}); }

}  // namespace

TPlage PlageChoisie(const TVueTable& Vue) {
    TPlage Plage;
    Plage.NbreCommuns = std::clamp(*Vue.NbreCommuns, std::int32_t{0}, Vue.Capacite);
    const std::int32_t Total = std::clamp(*Vue.NbreTotal, std::int32_t{0}, Vue.Capacite);
    switch (DicoItemIndex) {
        case 0: Plage.Dernier = Plage.NbreCommuns; break;
        case 1: Plage.Premier = Plage.NbreCommuns + 1; Plage.Dernier = Total; break;
        case 2: Plage.Dernier = Total; break;
        default: break;
    }
    return Plage;
}

void BDQuest(const TContrainte& Contrainte, int Canal) {
    const int N = Contrainte.Nb;
    if (N < 1 || N > LongueurMax) return;
    const TVueTable Dico = TableDico(N);
    const TPlage Plage = PlageChoisie(Dico);
    for (std::int32_t I = Plage.Premier; I <= Plage.Dernier; ++I) {
        if (CompteurSorties >= NbreMaxMotsTrouves) return;
        const std::string_view W = Dico.Mot(I);
        if (!Satisfait(W, Contrainte)) continue;
        if (!EstEnStock(W)) continue;
        if (I > Plage.NbreCommuns)
            RepAjoutePropre(Canal, W);
        else
            RepAjouteCommun(Canal, W);
    }
}

}  // namespace verbarium
