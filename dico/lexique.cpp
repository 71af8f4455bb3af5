// SPDX-License-Identifier: MPL-2.0
// The lexicon's storage: one block for the letters of every table, two counters per table.
#include "dico/lexique.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace verbarium {

namespace {

constexpr std::array<std::size_t, LongueurMax + 2> FaitDecalages() {
    std::array<std::size_t, LongueurMax + 2> D{};
    for (std::size_t N = 1; N <= LongueurMax; ++N) D[N + 1] = D[N] + static_cast<std::size_t>(Taille[N]) * N;
    return D;
}
constexpr std::array<std::size_t, LongueurMax + 2> Decalages = FaitDecalages();

bool LongueurValide(int N) { return N >= 1 && N <= LongueurMax; }

}  // namespace

std::optional<TChoixDico> ChoixDicoDeIndex(std::int32_t Index) {
    switch (Index) {
        case 0: return TChoixDico::Communs;
        case 1: return TChoixDico::Propres;
        case 2: return TChoixDico::Tous;
        default: return std::nullopt;
    }
}

TPlage PlageChoisie(const TVueDico& Vue, TChoixDico Choix) {
    TPlage Plage;
    Plage.NbreCommuns = std::clamp(Vue.NbreCommuns, std::int32_t{0}, Vue.Capacite);
    const std::int32_t Total = std::clamp(Vue.NbreTotal, std::int32_t{0}, Vue.Capacite);
    switch (Choix) {
        case TChoixDico::Communs: Plage.Dernier = Plage.NbreCommuns; break;
        case TChoixDico::Propres:
            Plage.Premier = Plage.NbreCommuns + 1;
            Plage.Dernier = Total;
            break;
        case TChoixDico::Tous: Plage.Dernier = std::max(Plage.NbreCommuns, Total); break;
    }
    return Plage;
}

void TLexique::TLibereBloc::operator()(char* Bloc) const { delete[] Bloc; }

TLexique::TLexique() : m_bloc(new char[Decalages[LongueurMax + 1]]) {}
TLexique::~TLexique() = default;
TLexique::TLexique(TLexique&&) noexcept = default;
TLexique& TLexique::operator=(TLexique&&) noexcept = default;

std::size_t TLexique::DecalageTable(int N) { return LongueurValide(N) ? Decalages[static_cast<std::size_t>(N)] : 0; }
std::size_t TLexique::TailleBloc() { return Decalages[LongueurMax + 1]; }

TVueDico TLexique::Table(int N) const {
    if (!LongueurValide(N) || !m_bloc) return {N, 0, nullptr, 0, 0};
    const auto I = static_cast<std::size_t>(N);
    return {N, Taille[I], m_bloc.get() + Decalages[I], m_nbreCommuns[I], m_nbreTotal[I]};
}

char* TLexique::LettresTable(int N) { return m_bloc.get() + DecalageTable(N); }
std::int32_t& TLexique::NbreCommuns(int N) { return m_nbreCommuns[static_cast<std::size_t>(std::clamp(N, 0, LongueurMax))]; }
std::int32_t& TLexique::NbreTotal(int N) { return m_nbreTotal[static_cast<std::size_t>(std::clamp(N, 0, LongueurMax))]; }

void TLexique::FixeMessages(std::vector<std::string> Messages, std::size_t NbreCommuns) {
    m_messages = std::move(Messages);
    m_nbreMessagesCommuns = std::min(NbreCommuns, m_messages.size());
}

void TLexique::Vide() {
    m_nbreCommuns.fill(0);
    m_nbreTotal.fill(0);
    m_messages.clear();
    m_nbreMessagesCommuns = 0;
}

bool TLexique::AjouteMot(std::string_view Mot, bool Commun) {
    const auto N = static_cast<int>(Mot.size());
    if (!LongueurValide(N) || !m_bloc) return false;
    const auto I = static_cast<std::size_t>(N);
    if (Commun && m_nbreTotal[I] < m_nbreCommuns[I]) m_nbreTotal[I] = m_nbreCommuns[I];
    std::int32_t& Rang = Commun ? m_nbreCommuns[I] : m_nbreTotal[I];
    if (!Commun && Rang < m_nbreCommuns[I]) Rang = m_nbreCommuns[I];
    if (Rang >= Taille[I]) return false;
    std::memcpy(LettresTable(N) + static_cast<std::size_t>(Rang) * I, Mot.data(), I);
    ++Rang;
    if (Commun) m_nbreTotal[I] = Rang;
    return true;
}

}  // namespace verbarium
