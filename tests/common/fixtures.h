// SPDX-License-Identifier: MPL-2.0
// Small fixtures shared by the tests: lexicons filled by hand, crossword grids as rows of text.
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

// TEMPORARY, deleted at merge: LexiqueDe into dico/provisoire.h's lexicon, for the tests whose
// code under test still reads the old tables.
void Remplit(const std::vector<std::string>& Communs, const std::vector<std::string>& Propres = {});

// A fresh grid whose area is given as rows: "*" black, "-" empty, any other character the
// text of its cell (so "e" and "é" can stand in a cell as a user may type them).
void PoseGrille(const QStringList& Rangees);

// The area in use as rows, in the same notation; a cell with several bytes shows as "#".
QStringList Rangees();

}  // namespace verbarium
