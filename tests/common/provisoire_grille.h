// SPDX-License-Identifier: MPL-2.0
// Temporary: the lexicon fixture that tests/common/fixtures.h provides once the lexicon work is
// merged; deleted then.
#pragma once

#include <string>
#include <vector>

#include "dico/lexique.h"

namespace verbarium {

// A lexicon holding these words as the loaders would: common nouns first, proper nouns behind.
inline TLexique LexiqueDe(const std::vector<std::string>& Communs, const std::vector<std::string>& Propres = {}) {
    TLexique Lexique;
    for (const std::string& Mot : Communs) Lexique.AjouteMot(Mot, true);
    for (const std::string& Mot : Propres) Lexique.AjouteMot(Mot, false);
    return Lexique;
}

}  // namespace verbarium
