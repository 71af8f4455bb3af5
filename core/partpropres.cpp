// SPDX-License-Identifier: MPL-2.0
// The proper nouns of a fill's index, and their share of a grid.
//
// Calls in: the fill (core/remplissage, core/solveur) when it chooses a word for a slot.
// Calls out: the lexicon's tables (dico/lexique), the index (core/indexmots).
#include "core/partpropres.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_set>

namespace verbarium {

std::int32_t NbreMaxPropres(std::int32_t NbEntrees, double Part) {
    if (NbEntrees <= 0 || !(Part >= 0.0 && Part <= 1.0)) return 0;
    return static_cast<std::int32_t>(std::floor(static_cast<double>(NbEntrees) * Part + 1e-9));
}

std::vector<std::uint64_t> BitsPropres(const TLexique& Lexique, const TListeLongueur& Liste, int N) {
    std::vector<std::uint64_t> Bits((static_cast<std::size_t>(std::max(Liste.NbMots, 0)) + 63) / 64, 0);
    const TVueDico Vue = Lexique.Table(N);
    if (Vue.Capacite == 0 || N < 1 ||
        Liste.Lettres.size() != static_cast<std::size_t>(Liste.NbMots) * static_cast<std::size_t>(N))
        return Bits;
    const TPlage Communs = PlageChoisie(Vue, TChoixDico::Communs);
    const TPlage Propres = PlageChoisie(Vue, TChoixDico::Propres);
    std::unordered_set<std::string_view> DesCommuns, DesPropres;
    DesCommuns.reserve(static_cast<std::size_t>(Communs.Dernier));
    for (std::int32_t I = Communs.Premier; I <= Communs.Dernier; ++I) DesCommuns.insert(Vue.Mot(I));
    for (std::int32_t I = Propres.Premier; I <= Propres.Dernier; ++I) DesPropres.insert(Vue.Mot(I));
    const auto L = static_cast<std::size_t>(N);
    for (std::int32_t I = 0; I < Liste.NbMots; ++I) {
        const std::string_view Mot(Liste.Lettres.data() + static_cast<std::size_t>(I) * L, L);
        if (DesPropres.count(Mot) != 0 && DesCommuns.count(Mot) == 0)
            Bits[static_cast<std::size_t>(I) / 64] |= std::uint64_t{1} << (static_cast<unsigned>(I) % 64);
    }
    return Bits;
}

}  // namespace verbarium
