// SPDX-License-Identifier: MPL-2.0
// What every fuzz target shares: a private working folder and a hard stop on a broken invariant.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "dico/cache.h"
#include "dico/chargement.h"
#include "dico/dicofichier.h"
#include "dico/esd.h"
#include "dico/lexique.h"
#include "dico/notes.h"

using namespace verbarium;

// Like assert, but kept in release builds: the fuzzer records the input.
#define EXIGE(cond)                                                                            \
    do {                                                                                       \
        if (!(cond)) {                                                                         \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (0)

// A smaller quarantine than the default 256 MB: freed blocks are still poisoned long after the
// input that freed them, and the allocator stops faulting fresh pages in on every input.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

// The loaders open their lists by bare name: work in a folder of our own, in memory when the
// system has a memory file system (on a disk, replacing a file by rename waits for its data to
// reach the disk, and the cache target does that on every input), removed at exit.
inline void DossierDeTravail() {
    static bool fait = false;
    if (fait) return;
    static std::string dossier;
    for (const char* racine : {"/dev/shm", "/tmp"}) {
        std::string modele = std::string(racine) + "/verbarium-fuzz-XXXXXX";
        if (mkdtemp(modele.data()) != nullptr) {
            dossier = modele;
            break;
        }
    }
    EXIGE(!dossier.empty());
    EXIGE(chdir(dossier.c_str()) == 0);
    std::atexit([] {
        std::error_code erreur;
        std::filesystem::remove_all(dossier, erreur);
    });
    // Each input is a new list: a copy of the tables kept from an earlier input must not
    // stand in for it (the cache's own target turns the cache back on).
    EXIGE(setenv(VariableSansCache, "1", 1) == 0);
    fait = true;
}

inline void EcritFichier(const char* nom, const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(nom, "wb");
    EXIGE(f != nullptr);
    EXIGE(size == 0 || std::fwrite(data, 1, size, f) == size);
    EXIGE(std::fclose(f) == 0);
}

// Counts within capacity, common before proper, only A..Z stored, at most 36 messages per loader.
inline void VerifieLexique(const TLexique& Lexique) {
    EXIGE(Lexique.NbreMessagesCommuns() <= static_cast<std::size_t>(NbreMaxMsgErr));
    EXIGE(Lexique.NbreMessagesCommuns() + Lexique.NbreMessagesNotes() <= Lexique.Messages().size());
    EXIGE(Lexique.NbreMessagesNotes() <= 1);
    EXIGE(Lexique.Messages().size() - Lexique.NbreMessagesCommuns() - Lexique.NbreMessagesNotes() <=
          static_cast<std::size_t>(NbreMaxMsgErr));
    for (int n = 1; n <= LongueurMax; ++n) {
        const TVueDico t = Lexique.Table(n);
        EXIGE(t.NbreCommuns >= 0);
        EXIGE(t.NbreCommuns <= t.NbreTotal || t.NbreTotal == 0);
        EXIGE(t.NbreTotal <= t.Capacite && t.NbreCommuns <= t.Capacite);
        const std::int32_t fin = t.NbreTotal > t.NbreCommuns ? t.NbreTotal : t.NbreCommuns;
        for (std::int32_t i = 1; i <= fin; ++i) {
            for (char c : t.Mot(i)) EXIGE(c >= 'A' && c <= 'Z');
            EXIGE(Lexique.Note(n, i) <= NoteMax);
            EXIGE(Lexique.IdLemme(n, i) <= Lexique.NbreLemmes());
        }
    }
}

// Everything the loaders leave behind: every counter, every stored word with its note and
// lemma, every message.
inline std::string EmpreinteLexique(const TLexique& Lexique) {
    std::string E;
    for (int n = 1; n <= LongueurMax; ++n) {
        const TVueDico t = Lexique.Table(n);
        E += std::to_string(t.NbreCommuns) + '/' + std::to_string(t.NbreTotal) + ':';
        const std::int32_t fin = t.NbreTotal > t.NbreCommuns ? t.NbreTotal : t.NbreCommuns;
        for (std::int32_t i = 1; i <= fin && i <= t.Capacite; ++i)
            E += std::string(t.Mot(i)) + '=' + std::to_string(Lexique.Note(n, i)) + '/' +
                 std::string(Lexique.Lemme(n, i)) + ' ';
        E += '\n';
    }
    E += std::to_string(Lexique.NbreMessagesCommuns()) + '\n';
    for (const std::string& m : Lexique.Messages()) E += m + '\n';
    return E;
}

// Frees what a loading left in a kept lexicon (messages, lemmas): an input then frees all it
// allocated, and libFuzzer does not run it again looking for a leak.
inline void OublieChargement(TLexique& Lexique) {
    Lexique.FixeMessages({}, 0, 0);
    Lexique.FixeLemmes({}, {0});
}

// Loads both lists with Nom's bytes served from memory, as the programs load them, into a
// lexicon kept for the process. One input in 64 (and any input replayed alone, being the first)
// is loaded again from a real file and must give the same lexicon; one in 1024 (and the first)
// is also loaded by ChargeLexique itself into a new lexicon, from memory.
// Autre, when given, is the other list's content, served from memory (the file path reads the
// copy the target keeps on disk).
inline TLexique& ChargeDepuisMemoire(const char* Nom, const std::uint8_t* data, std::size_t size,
                                     const char* NomAutre = nullptr, std::string_view Autre = {}) {
    static unsigned Compteur = 0;
    static TLexique Lexique;
    SourceMemoireEsd(Nom, {reinterpret_cast<const char*>(data), size});
    if (NomAutre != nullptr) SourceMemoireEsd(NomAutre, Autre);
    TBilanChargement Bilan;
    ChargeDans(Lexique, {}, Bilan);
    EXIGE(!Bilan.DuCache);
    const unsigned Rang = Compteur++;
    if (Rang % 64 != 0) {
        SourceMemoireEsd("", {});
        return Lexique;
    }
    const std::string Empreinte = EmpreinteLexique(Lexique);
    if (Rang % 1024 == 0) EXIGE(EmpreinteLexique(ChargeLexique()) == Empreinte);
    SourceMemoireEsd("", {});
    EcritFichier(Nom, data, size);
    ChargeDans(Lexique, {}, Bilan);
    std::remove(Nom);
    EXIGE(EmpreinteLexique(Lexique) == Empreinte);
    return Lexique;
}
