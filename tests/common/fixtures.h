// SPDX-License-Identifier: MPL-2.0
// Small fixtures shared by the tests: lexicons filled by hand, lists of words.
#pragma once

#include <QStringList>

#include <string>
#include <vector>

#include "dico/lexique.h"

namespace verbarium {

// A lexicon holding these words as the two loaders would store them: common nouns first, proper
// nouns behind them, each in its table in the order given; no message.
TLexique LexiqueDe(const std::vector<std::string>& Communs, const std::vector<std::string>& Propres = {});
// The words of a data row, as LexiqueDe takes them.
std::vector<std::string> Mots(const QStringList& Liste);

}  // namespace verbarium
