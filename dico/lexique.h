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

#include "dico/capacites.h"

namespace verbarium {

constexpr int LongueurMax = 25;

static_assert(Taille.size() == LongueurMax + 1);

// A word's note (0..100): how good a grid word it is; 0 means never placed by the fill. A word
// the notes file does not name gets NoteDefaut.
constexpr std::uint8_t NoteDefaut = 50;
constexpr std::uint8_t NoteMax = 100;

// A lemma: an index into the lexicon's table of lemmas, from 1; 0 means that the word is its
// own lemma (so is every word when the notes file is missing).
using TIdLemme = std::uint32_t;

// Which list a query scans: the dictionary list's items, in their order.
enum class TChoixDico : std::int32_t { Communs = 0, Propres = 1, Tous = 2 };

// The choice whose value is Index; nothing for any other value: such a choice scans nothing.
std::optional<TChoixDico> ChoixDicoDeIndex(std::int32_t Index);

// One table seen through its length: what every scan uses, whatever N. Entries 1..NbreCommuns
// are common nouns, NbreCommuns+1..NbreTotal proper nouns; words packed N bytes each.
struct TVueDico {
    int N = 0;
    std::int32_t Capacite = 0;
    const char* Lettres = nullptr;
    std::int32_t NbreCommuns = 0;
    std::int32_t NbreTotal = 0;
    // One note and one lemma per entry, entry I at [I - 1].
    const std::uint8_t* Notes = nullptr;
    const TIdLemme* Lemmes = nullptr;

    // Entry I, numbered from 1.
    std::string_view Mot(std::int32_t I) const {
        return {Lettres + static_cast<std::size_t>(I - 1) * static_cast<std::size_t>(N), static_cast<std::size_t>(N)};
    }
    std::uint8_t Note(std::int32_t I) const { return Notes[I - 1]; }
    TIdLemme IdLemme(std::int32_t I) const { return Lemmes[I - 1]; }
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

    // The note of entry I (from 1) of the N-letter table; NoteDefaut outside the table.
    std::uint8_t Note(int N, std::int32_t I) const;
    // Its lemma: the entry itself when it is its own lemma (or outside the table, empty then).
    std::string_view Lemme(int N, std::int32_t I) const;
    TIdLemme IdLemme(int N, std::int32_t I) const;
    // The text of lemma Id (1..NbreLemmes()); empty for 0 or an unknown id.
    std::string_view TexteLemme(TIdLemme Id) const;
    std::size_t NbreLemmes() const { return m_debutsLemmes.empty() ? 0 : m_debutsLemmes.size() - 1; }

    // What both loaders said, common nouns first; NbreMessagesCommuns of them came from the
    // common-noun loader. The notes file's one message, if any, comes last.
    const std::vector<std::string>& Messages() const { return m_messages; }
    std::size_t NbreMessagesCommuns() const { return m_nbreMessagesCommuns; }
    std::size_t NbreMessagesNotes() const { return m_nbreMessagesNotes; }

    // For whoever fills the lexicon (loaders, cache, fixtures). N in 1..25.
    // Maps the letters' pages of the tables of Longueurs (bit N for table N) at once, before
    // they are filled: fewer faults than one at a time. Speed only; the others map as written.
    void PrepareTables(std::uint32_t Longueurs);
    char* LettresTable(int N);
    std::int32_t& NbreCommuns(int N);
    std::int32_t& NbreTotal(int N);
    // NbreNotes of the messages, at the end, came from the notes file.
    void FixeMessages(std::vector<std::string> Messages, std::size_t NbreCommuns, std::size_t NbreNotes = 0);
    // Table N's notes and lemmas, entry I at [I - 1] (capacity Taille[N] each).
    std::uint8_t* NotesTable(int N);
    TIdLemme* LemmesTable(int N);
    // The id of a lemma of 1..25 letters A..Z, added to the table when new.
    TIdLemme AjouteLemme(std::string_view Lemme);
    // The lemma table as one text (lemma Id is Textes[Debuts[Id - 1], Debuts[Id])): for the cache.
    const std::string& TextesLemmes() const { return m_textesLemmes; }
    const std::vector<std::uint32_t>& DebutsLemmes() const { return m_debutsLemmes; }
    // Debuts starts with 0, ends with Textes.size() and never decreases (the cache checks it).
    void FixeLemmes(std::string Textes, std::vector<std::uint32_t> Debuts);
    // Every counter to 0, messages and lemmas dropped.
    void Vide();
    // Stores a word of A..Z as the loaders would: a common noun behind the common nouns (before
    // any proper noun is added), a proper noun behind every word of its table, noted NoteDefaut,
    // its own lemma. False when its table is full or its length is outside 1..25.
    bool AjouteMot(std::string_view Mot, bool Commun);

private:
    struct TLibereBloc {
        void operator()(char* Bloc) const;
    };
    struct TLibereLemmes {
        void operator()(TIdLemme* Lemmes) const;
    };
    struct TLibereNotes {
        void operator()(std::uint8_t* Notes) const;
    };
    // Pages of zeros until written: most entries are their own lemma. Notes too, so that a
    // query that fills a few tables touches only their pages: whoever adds an entry writes its
    // note (the loaders through ChargeNotes).
    std::unique_ptr<TIdLemme, TLibereLemmes> m_lemmes;
    std::unique_ptr<char, TLibereBloc> m_bloc;
    std::unique_ptr<std::uint8_t, TLibereNotes> m_notes;
    std::string m_textesLemmes;
    std::vector<std::uint32_t> m_debutsLemmes{0};
    // Lemma ids by hash (0: free slot), open addressing; its size a power of two.
    std::vector<TIdLemme> m_hachageLemmes;
    std::array<std::int32_t, LongueurMax + 1> m_nbreCommuns{};
    std::array<std::int32_t, LongueurMax + 1> m_nbreTotal{};
    std::vector<std::string> m_messages;
    std::size_t m_nbreMessagesCommuns = 0;
    std::size_t m_nbreMessagesNotes = 0;
};

}  // namespace verbarium
