// SPDX-License-Identifier: MPL-2.0
// The lexicon's storage: one block for the letters of every table, two counters per table.
#include "dico/lexique.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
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

// Table N's notes and lemmas start at entry Entrees[N] of their blocks.
constexpr std::array<std::size_t, LongueurMax + 2> FaitEntrees() {
    std::array<std::size_t, LongueurMax + 2> E{};
    for (std::size_t N = 1; N <= LongueurMax; ++N) E[N + 1] = E[N] + static_cast<std::size_t>(Taille[N]);
    return E;
}
constexpr std::array<std::size_t, LongueurMax + 2> Entrees = FaitEntrees();

#ifndef VERBARIUM_ASAN
// The block is a mapping of its own, aligned on a large page; the tables about to be filled are
// advised to use large pages and mapped in one call (PrepareTables): a program that has just
// started pays more for faulting megabytes in small pages than for reading them from the cache
// image, while a query of one table would pay for 2 MB of zeros it never uses.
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
    return Debut;
#endif
}

bool LongueurValide(int N) { return N >= 1 && N <= LongueurMax; }

// Where table N's letters, and its notes and lemmas, start; a length outside 1..25 gives the start.
std::size_t DecalageTable(int N) { return LongueurValide(N) ? Decalages[static_cast<std::size_t>(N)] : 0; }
std::size_t DecalageEntrees(int N) { return LongueurValide(N) ? Entrees[static_cast<std::size_t>(N)] : 0; }

std::uint64_t Hache(std::string_view S) {
    std::uint64_t H = 0xCBF29CE484222325ULL;
    for (const char C : S) {
        H ^= static_cast<unsigned char>(C);
        H *= 0x100000001B3ULL;
    }
    return H ^ (H >> 29);
}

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

void TLexique::TLibereLemmes::operator()(TIdLemme* Lemmes) const { std::free(Lemmes); }
void TLexique::TLibereNotes::operator()(std::uint8_t* Notes) const { std::free(Notes); }

TLexique::TLexique()
    : m_lemmes(static_cast<TIdLemme*>(std::calloc(Entrees[LongueurMax + 1], sizeof(TIdLemme)))),
      m_bloc(AlloueBloc()),
      m_notes(static_cast<std::uint8_t*>(std::calloc(Entrees[LongueurMax + 1], 1))) {
    if (!m_lemmes || !m_notes) throw std::bad_alloc();
}
TLexique::~TLexique() = default;
TLexique::TLexique(TLexique&&) noexcept = default;
TLexique& TLexique::operator=(TLexique&&) noexcept = default;

void TLexique::PrepareTables(std::uint32_t Longueurs) {
#if defined(MADV_POPULATE_WRITE) && !defined(VERBARIUM_ASAN)
    if (!m_bloc) return;
    // One call for each run of adjacent tables; only speed depends on it: a refusal is ignored.
    for (int N = 1; N <= LongueurMax;) {
        if ((Longueurs >> N & 1U) == 0) {
            ++N;
            continue;
        }
        const std::size_t Debut = Decalages[static_cast<std::size_t>(N)];
        while (N <= LongueurMax && (Longueurs >> N & 1U) != 0) ++N;
        const std::size_t Fin = Decalages[static_cast<std::size_t>(N)];
        // madvise wants a page-aligned start. Large pages only where a run spans them: a few
        // tables then cost no 2 MB pages of zeros.
        const std::size_t Page = Debut & ~std::size_t{4095};
#ifdef MADV_HUGEPAGE
        madvise(m_bloc.get() + Page, Fin - Page, MADV_HUGEPAGE);
#endif
        madvise(m_bloc.get() + Page, Fin - Page, MADV_POPULATE_WRITE);
    }
#else
    (void)Longueurs;
#endif
}

TVueDico TLexique::Table(int N) const {
    if (!LongueurValide(N) || !m_bloc) return {N, 0, nullptr, 0, 0};
    const auto I = static_cast<std::size_t>(N);
    return {N,
            Taille[I],
            m_bloc.get() + Decalages[I],
            m_nbreCommuns[I],
            m_nbreTotal[I],
            m_notes.get() + Entrees[I],
            m_lemmes.get() + Entrees[I]};
}

std::uint8_t TLexique::Note(int N, std::int32_t I) const {
    if (!LongueurValide(N) || !m_notes || I < 1 || I > Taille[static_cast<std::size_t>(N)]) return NoteDefaut;
    // An entry past the words was never written.
    const auto K = static_cast<std::size_t>(N);
    if (I > std::max(m_nbreCommuns[K], m_nbreTotal[K])) return NoteDefaut;
    return m_notes.get()[Entrees[K] + static_cast<std::size_t>(I - 1)];
}

TIdLemme TLexique::IdLemme(int N, std::int32_t I) const {
    if (!LongueurValide(N) || !m_lemmes || I < 1 || I > Taille[static_cast<std::size_t>(N)]) return 0;
    return m_lemmes.get()[Entrees[static_cast<std::size_t>(N)] + static_cast<std::size_t>(I - 1)];
}

std::string_view TLexique::Lemme(int N, std::int32_t I) const {
    const TIdLemme Id = IdLemme(N, I);
    if (Id != 0) return TexteLemme(Id);
    if (!LongueurValide(N) || !m_bloc || I < 1 || I > Taille[static_cast<std::size_t>(N)]) return {};
    return Table(N).Mot(I);
}

std::string_view TLexique::TexteLemme(TIdLemme Id) const {
    if (Id == 0 || Id >= m_debutsLemmes.size()) return {};
    const std::uint32_t Debut = m_debutsLemmes[Id - 1];
    return std::string_view(m_textesLemmes).substr(Debut, m_debutsLemmes[Id] - Debut);
}

std::uint8_t* TLexique::NotesTable(int N) { return m_notes.get() + DecalageEntrees(N); }
TIdLemme* TLexique::LemmesTable(int N) { return m_lemmes.get() + DecalageEntrees(N); }

TIdLemme TLexique::AjouteLemme(std::string_view Lemme) {
    // Kept at most half full, so that a probe ends soon.
    if (m_hachageLemmes.size() < 2 * (NbreLemmes() + 1)) {
        std::vector<TIdLemme> Nouveau(std::bit_ceil(std::max<std::size_t>(1024, 4 * (NbreLemmes() + 1))));
        const std::size_t Masque = Nouveau.size() - 1;
        for (TIdLemme Id = 1; Id <= NbreLemmes(); ++Id) {
            std::size_t P = Hache(TexteLemme(Id)) & Masque;
            while (Nouveau[P] != 0) P = (P + 1) & Masque;
            Nouveau[P] = Id;
        }
        m_hachageLemmes = std::move(Nouveau);
    }
    const std::size_t Masque = m_hachageLemmes.size() - 1;
    std::size_t P = Hache(Lemme) & Masque;
    for (; m_hachageLemmes[P] != 0; P = (P + 1) & Masque)
        if (TexteLemme(m_hachageLemmes[P]) == Lemme) return m_hachageLemmes[P];
    m_textesLemmes.append(Lemme);
    m_debutsLemmes.push_back(static_cast<std::uint32_t>(m_textesLemmes.size()));
    const auto Id = static_cast<TIdLemme>(NbreLemmes());
    m_hachageLemmes[P] = Id;
    return Id;
}

void TLexique::FixeLemmes(std::string Textes, std::vector<std::uint32_t> Debuts) {
    m_textesLemmes = std::move(Textes);
    m_debutsLemmes = std::move(Debuts);
    if (m_debutsLemmes.empty()) m_debutsLemmes.push_back(0);
    m_hachageLemmes = {};  // rebuilt at the next AjouteLemme; its memory goes with the lemmas
}

char* TLexique::LettresTable(int N) { return m_bloc.get() + DecalageTable(N); }
std::int32_t& TLexique::NbreCommuns(int N) {
    return m_nbreCommuns[static_cast<std::size_t>(std::clamp(N, 0, LongueurMax))];
}
std::int32_t& TLexique::NbreTotal(int N) {
    return m_nbreTotal[static_cast<std::size_t>(std::clamp(N, 0, LongueurMax))];
}

void TLexique::FixeMessages(std::vector<std::string> Messages, std::size_t NbreCommuns, std::size_t NbreNotes) {
    m_messages = std::move(Messages);
    m_nbreMessagesCommuns = std::min(NbreCommuns, m_messages.size());
    m_nbreMessagesNotes = std::min(NbreNotes, m_messages.size() - m_nbreMessagesCommuns);
}

void TLexique::Vide() {
    m_nbreCommuns.fill(0);
    m_nbreTotal.fill(0);
    m_messages.clear();
    m_nbreMessagesCommuns = 0;
    m_nbreMessagesNotes = 0;
    FixeLemmes({}, {0});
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
    NotesTable(N)[Rang] = NoteDefaut;
    LemmesTable(N)[Rang] = 0;
    ++Rang;
    if (Commun) m_nbreTotal[I] = Rang;
    return true;
}

}  // namespace verbarium
