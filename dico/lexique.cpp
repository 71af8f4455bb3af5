// SPDX-License-Identifier: MPL-2.0
// The lexicon's storage: one block for the letters of every table, two counters per table.
#include "dico/lexique.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

// Under AddressSanitizer each table is followed by a poisoned gap, so that a read past a table's
// end is caught as it was when every table had storage of its own.
#if defined(__SANITIZE_ADDRESS__)
#define VERBARIUM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VERBARIUM_ASAN 1
#endif
#endif
#ifdef VERBARIUM_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace verbarium {

namespace {

#ifdef VERBARIUM_ASAN
constexpr std::size_t Ecart = 32;
#else
constexpr std::size_t Ecart = 0;
#endif

// Table N's letters start at Decalages[N] (8-aligned under ASan, where the gap's shadow needs it).
constexpr std::array<std::size_t, LongueurMax + 2> FaitDecalages() {
    std::array<std::size_t, LongueurMax + 2> D{};
    for (std::size_t N = 1; N <= LongueurMax; ++N) {
        const std::size_t Fin = D[N] + static_cast<std::size_t>(Taille[N]) * N + Ecart;
        D[N + 1] = Ecart == 0 ? Fin : (Fin + 7) / 8 * 8;
    }
    return D;
}
constexpr std::array<std::size_t, LongueurMax + 2> Decalages = FaitDecalages();

#ifndef VERBARIUM_ASAN
// The block is a mapping of its own, aligned on a large page and advised to use large pages: a
// program that has just started pays more for faulting 2.7 MB in small pages than for reading
// them from the cache image (measured: about 11 ms of a 19 ms one-shot search). Mapping its pages
// in one call changes nothing with large pages, and saves about 7 ms when the system gives none.
constexpr std::size_t Grande = std::size_t{2} << 20;
constexpr std::size_t LongueurCarte = (Decalages[LongueurMax + 1] + Grande - 1) / Grande * Grande;
#endif

char* AlloueBloc() {
#ifdef VERBARIUM_ASAN
    char* const Bloc = new char[Decalages[LongueurMax + 1]];
    for (std::size_t N = 1; N <= LongueurMax; ++N) {
        const std::size_t Fin = Decalages[N] + static_cast<std::size_t>(Taille[N]) * N;
        ASAN_POISON_MEMORY_REGION(Bloc + Fin, Decalages[N + 1] - Fin);
    }
    return Bloc;
#else
    void* const Zone =
        mmap(nullptr, LongueurCarte + Grande, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (Zone == MAP_FAILED) throw std::bad_alloc();
    // Only the aligned span is kept.
    char* const Brut = static_cast<char*>(Zone);
    const std::size_t Avant = (Grande - (reinterpret_cast<std::uintptr_t>(Zone) & (Grande - 1))) & (Grande - 1);
    char* const Debut = Brut + Avant;
    if (Avant > 0) munmap(Brut, Avant);
    munmap(Debut + LongueurCarte, Grande - Avant);
#ifdef MADV_HUGEPAGE
    madvise(Debut, LongueurCarte, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
    // Only speed depends on it: a refusal is ignored.
    madvise(Debut, Decalages[LongueurMax + 1], MADV_POPULATE_WRITE);
#endif
    return Debut;
#endif
}

bool LongueurValide(int N) { return N >= 1 && N <= LongueurMax; }

}  // namespace

std::optional<TChoixDico> ChoixDicoDeIndex(std::int32_t Index) {
    switch (Index) {
        case 0:
            return TChoixDico::Communs;
        case 1:
            return TChoixDico::Propres;
        case 2:
            return TChoixDico::Tous;
        default:
            return std::nullopt;
    }
}

TPlage PlageChoisie(const TVueDico& Vue, TChoixDico Choix) {
    TPlage Plage;
    Plage.NbreCommuns = std::clamp(Vue.NbreCommuns, std::int32_t{0}, Vue.Capacite);
    const std::int32_t Total = std::clamp(Vue.NbreTotal, std::int32_t{0}, Vue.Capacite);
    switch (Choix) {
        case TChoixDico::Communs:
            Plage.Dernier = Plage.NbreCommuns;
            break;
        case TChoixDico::Propres:
            Plage.Premier = Plage.NbreCommuns + 1;
            Plage.Dernier = Total;
            break;
        case TChoixDico::Tous:
            Plage.Dernier = std::max(Plage.NbreCommuns, Total);
            break;
    }
    return Plage;
}

void TLexique::TLibereBloc::operator()(char* Bloc) const {
#ifdef VERBARIUM_ASAN
    ASAN_UNPOISON_MEMORY_REGION(Bloc, Decalages[LongueurMax + 1]);
    delete[] Bloc;
#else
    munmap(Bloc, LongueurCarte);
#endif
}

TLexique::TLexique() : m_bloc(AlloueBloc()) {}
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
std::int32_t& TLexique::NbreCommuns(int N) {
    return m_nbreCommuns[static_cast<std::size_t>(std::clamp(N, 0, LongueurMax))];
}
std::int32_t& TLexique::NbreTotal(int N) {
    return m_nbreTotal[static_cast<std::size_t>(std::clamp(N, 0, LongueurMax))];
}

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
