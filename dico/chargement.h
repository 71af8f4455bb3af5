// SPDX-License-Identifier: MPL-2.0
// The loading of both lists into a lexicon, in one place for the window, the command line, the
// list tool, the tests and the benchmarks.
#pragma once

#include <string>

#include "dico/lexique.h"

namespace verbarium {

struct TOptionsChargement {
    // The folder of the running program (UTF-8, no trailing separator), where the lists are
    // looked for when the current folder lacks them; empty: the current folder only.
    std::string DossierProgramme;
};

// How a loading went, for tests and benchmarks.
struct TBilanChargement {
    bool DuCache = false;  // tables and messages came from the cache image
};

// Start-up loading: the common nouns, then the proper nouns behind them, each loader with its
// own error list, then the words' notes and lemmas (Notes_mots.txt, dico/notes.h); Messages()
// holds the loaders' messages, common nouns first, the notes file's last. When the lists and the
// notes file are the very files of the image in the cache folder (dico/cache.h), tables, notes
// and messages come from that image instead, identical; otherwise the image is written after
// the loading.
TLexique ChargeLexique(const TOptionsChargement& Options = {});
TLexique ChargeLexique(const TOptionsChargement& Options, TBilanChargement& Bilan);
// The same loading into a lexicon the caller keeps (emptied first): a process that loads again
// and again reuses its tables' memory.
void ChargeDans(TLexique& Lexique, const TOptionsChargement& Options, TBilanChargement& Bilan);

}  // namespace verbarium
