// SPDX-License-Identifier: MPL-2.0
// The statistics table: words per length in each list, with totals.
#include "core/statistiques.h"

#include "core/declarations.h"

namespace verbarium {

TStatistiques Statistiques(const TLexique& Lexique) {
    TStatistiques T;
    constexpr std::size_t LigneTotaux = 27;
    T[0] = {"", "Noms communs", "Noms propres", "Mots"};

    T[1][0] = "1 lettre";
    for (int N = 2; N <= LongueurMax; ++N) T[static_cast<std::size_t>(N)][0] = LongIntToString(N) + " lettres";
    T[26][0] = "";
    T[LigneTotaux][0] = "Totaux";

    std::int32_t SommeCommuns = 0;
    std::int32_t SommeTotal = 0;
    for (int N = 1; N <= LongueurMax; ++N) {
        const TVueDico Dico = Lexique.Table(N);
        auto& Ligne = T[static_cast<std::size_t>(N)];
        Ligne[1] = LongIntToString(Dico.NbreCommuns);
        Ligne[3] = LongIntToString(Dico.NbreTotal);
        Ligne[2] = LongIntToString(Dico.NbreTotal - Dico.NbreCommuns);
        SommeCommuns += Dico.NbreCommuns;
        SommeTotal += Dico.NbreTotal;
    }
    T[LigneTotaux][1] = LongIntToString(SommeCommuns);
    T[LigneTotaux][3] = LongIntToString(SommeTotal);
    // The proper-noun total is read back from the two totals as shown.
    T[LigneTotaux][2] = LongIntToString(StringToLongint(T[LigneTotaux][3]) - StringToLongint(T[LigneTotaux][1]));
    return T;
}

}  // namespace verbarium
