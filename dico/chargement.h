// SPDX-License-Identifier: MPL-2.0
// The loading of both lists into a lexicon, in one place for the window, the command line, the
// list tool, the tests and the benchmarks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dico/lexique.h"

namespace verbarium {

// A word of the user's own list ("Mes mots.txt") for the tables.
struct TMotUtilisateur {
    std::string Mot;  // 1..25 letters A..Z; anything else is skipped
    std::uint8_t Note = NoteDefaut;
    std::string Lemme;  // empty: the word is its own lemma
    bool operator==(const TMotUtilisateur&) const = default;
};

// Every table 1..25 in TOptionsChargement::Longueurs.
inline constexpr std::uint32_t ToutesLongueurs = ((std::uint32_t{1} << (LongueurMax + 1)) - 1) & ~std::uint32_t{1};

struct TOptionsChargement {
    TOptionsChargement() = default;
    // {Dossier}: the lists of the current folder, else of Dossier, without user's words.
    TOptionsChargement(std::string Dossier, std::vector<TMotUtilisateur> Mots = {})
        : DossierProgramme(std::move(Dossier)), MotsUtilisateur(std::move(Mots)) {}

    // The folder of the running program (UTF-8, no trailing separator), where the lists are
    // looked for when the current folder lacks them; empty: the current folder only.
    std::string DossierProgramme;
    // Each of these words that neither list holds joins the table of its length as a common
    // noun with its note, behind the list's common nouns (the proper nouns move behind it), in
    // this order, while the table has room; the rest is left to the fill's own index.
    std::vector<TMotUtilisateur> MotsUtilisateur;
    // The tables a one-shot query reads (bit N for the N-letter table) and whether it reads the
    // lemmas: from the cache image only these are restored, the other tables stay empty and,
    // without the lemmas, every entry is its own. A plain loading fills everything.
    std::uint32_t Longueurs = ToutesLongueurs;
    bool Lemmes = true;
};

// How a loading went: for the callers that say it their own way, tests and benchmarks.
struct TBilanChargement {
    bool DuCache = false;                    // tables and messages came from the cache image
    bool CommunsAbsents = false;             // Noms_communs.txt could not be opened
    bool PropresAbsents = false;             // Noms_propres.dat could not be opened
    std::size_t MotsUtilisateurAjoutes = 0;  // words of MotsUtilisateur put in the tables (0 from the image)
};

// Start-up loading: the common nouns, then the proper nouns behind them, each loader with its
// own error list, then the words' notes and lemmas (Notes_mots.txt, dico/notes.h); Messages()
// holds the loaders' messages, common nouns first, the notes file's last. When the lists and the
// notes file are the very files of the image in the cache folder (dico/cache.h), tables, notes
// and messages come from that image instead, identical; otherwise the image is written after
// the loading. The image's key includes MotsUtilisateur.
TLexique ChargeLexique(const TOptionsChargement& Options = {});
TLexique ChargeLexique(const TOptionsChargement& Options, TBilanChargement& Bilan);
// The same loading into a lexicon the caller keeps (emptied first): a process that loads again
// and again reuses its tables' memory.
void ChargeDans(TLexique& Lexique, const TOptionsChargement& Options, TBilanChargement& Bilan);

}  // namespace verbarium
