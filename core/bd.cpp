// SPDX-License-Identifier: MPL-2.0
// The letter stock and the dictionary query.
#include "core/bd.h"

namespace verbarium {

namespace {

constexpr std::size_t IndexJoker = 0;
constexpr std::size_t IndexBlanc = 27;

bool EstLettre(char C) { return C >= 'A' && C <= 'Z'; }
std::size_t IndexLettre(char C) { return static_cast<std::size_t>(C) - std::size_t{'A'} + 1; }

}  // namespace

TStock InitStock(const TStrMot& M) {
    TStock Stock{};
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
    return Stock;
}

bool EstEnStock(const TStock& Stock, std::string_view S) {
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

void BDQuest(const TLexique& Lexique, TChoixDico Choix, const TContrainte& Contrainte, const TStock& Stock,
             std::int32_t Max, std::vector<TMot>& Mots) {
    const int N = Contrainte.Nb;
    if (N < 1 || N > LongueurMax) return;
    const TVueDico Dico = Lexique.Table(N);
    const TPlage Plage = PlageChoisie(Dico, Choix);
    for (std::int32_t I = Plage.Premier; I <= Plage.Dernier; ++I) {
        if (static_cast<std::int64_t>(Mots.size()) >= Max) return;
        const std::string_view W = Dico.Mot(I);
        if (!Satisfait(W, Contrainte)) continue;
        if (!EstEnStock(Stock, W)) continue;
        Mots.push_back(TMot{TStrMot(W), I <= Plage.NbreCommuns, Dico.Note(I)});
    }
}

}  // namespace verbarium
