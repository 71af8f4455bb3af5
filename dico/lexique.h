// SPDX-License-Identifier: MPL-2.0
// The lexicon: the 25 per-length word tables of both lists and the messages of their loading,
// as one value that the window, the command line, tests and benchmarks own and pass by const
// reference. Filled by the loaders (or the tables' cache, or a test fixture); read by everyone.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verbarium {

constexpr int LongueurMax = 25;

// Capacity of the table of each word length (index 0 unused); 283 966 entries in all.
constexpr std::array<std::int32_t, LongueurMax + 1> Taille = {
    0,     28,    192,  812,  3114, 8521, 17148, 27313, 36820, 42304, 41948, 36344, 27621,
    18414, 11011, 6037, 3078, 1554, 782,  452,   201,   126,   71,    34,    25,    16};

// Which list a query scans: the dictionary list's items, in their order.
enum class TChoixDico : std::int32_t { Communs = 0, Propres = 1, Tous = 2 };

// The choice an item index stands for; nothing for any other index (a list not filled yet
// gives -1): such a choice scans nothing.
std::optional<TChoixDico> ChoixDicoDeIndex(std::int32_t Index);

// One table seen through its length: what every scan uses, whatever N. Entries 1..NbreCommuns
// are common nouns, NbreCommuns+1..NbreTotal proper nouns; words packed N bytes each.
struct TVueDico {
    int N = 0;
    std::int32_t Capacite = 0;
    const char* Lettres = nullptr;
    std::int32_t NbreCommuns = 0;
    std::int32_t NbreTotal = 0;

    // Entry I, numbered from 1.
    std::string_view Mot(std::int32_t I) const {
        return {Lettres + static_cast<std::size_t>(I - 1) * static_cast<std::size_t>(N), static_cast<std::size_t>(N)};
    }
};

// The entries Premier..Dernier of a table that a choice covers, with its common nouns ending at
// NbreCommuns; counts are clamped to the table's capacity. Both lists end at whichever count is
// further (a table holding common nouns only still shows them).
struct TPlage {
    std::int32_t Premier = 1;
    std::int32_t Dernier = 0;
    std::int32_t NbreCommuns = 0;
};
TPlage PlageChoisie(const TVueDico& Vue, TChoixDico Choix);

class TLexique {
public:
    // Every table empty, no message.
    TLexique();
    ~TLexique();
    TLexique(TLexique&&) noexcept;
    TLexique& operator=(TLexique&&) noexcept;
    TLexique(const TLexique&) = delete;
    TLexique& operator=(const TLexique&) = delete;

    // The table of N-letter words; a length outside 1..25 gives an empty table of capacity 0.
    TVueDico Table(int N) const;

    // What both loaders said, common nouns first; NbreMessagesCommuns of them came from the
    // common-noun loader.
    const std::vector<std::string>& Messages() const { return m_messages; }
    std::size_t NbreMessagesCommuns() const { return m_nbreMessagesCommuns; }

    // For whoever fills the lexicon (loaders, cache, fixtures). N in 1..25.
    char* LettresTable(int N);
    std::int32_t& NbreCommuns(int N);
    std::int32_t& NbreTotal(int N);
    void FixeMessages(std::vector<std::string> Messages, std::size_t NbreCommuns);
    // Every counter to 0, messages dropped.
    void Vide();
    // Stores a word of A..Z as the loaders would: a common noun behind the common nouns (before
    // any proper noun is added), a proper noun behind every word of its table. False when its
    // table is full or its length is outside 1..25.
    bool AjouteMot(std::string_view Mot, bool Commun);

    // All letters of every table, table N at DecalageTable(N): one block for the cache to read
    // and write in one go.
    char* Bloc() { return m_bloc.get(); }
    const char* Bloc() const { return m_bloc.get(); }
    static std::size_t DecalageTable(int N);
    static std::size_t TailleBloc();

private:
    struct TLibereBloc {
        void operator()(char* Bloc) const;
    };
    std::unique_ptr<char, TLibereBloc> m_bloc;
    std::array<std::int32_t, LongueurMax + 1> m_nbreCommuns{};
    std::array<std::int32_t, LongueurMax + 1> m_nbreTotal{};
    std::vector<std::string> m_messages;
    std::size_t m_nbreMessagesCommuns = 0;
};

}  // namespace verbarium
