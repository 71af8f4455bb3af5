// SPDX-License-Identifier: MPL-2.0
// Small fixtures shared by the tests: word tables filled by hand, crossword grids as rows of text.
#pragma once

#include <QStringList>

#include <string>
#include <vector>

namespace verbarium {


// Fills the tables as the two loaders would: common nouns first, proper nouns behind them.
void Remplit(const std::vector<std::string>& Communs, const std::vector<std::string>& Propres = {});
// The words of a data row, as Remplit takes them.
std::vector<std::string> Mots(const QStringList& Liste);

// A fresh grid whose area is given as rows: "*" black, "-" empty, any other character the
// text of its cell (so "e" and "é" can stand in a cell as a user may type them).
void PoseGrille(const QStringList& Rangees);

// The area in use as rows, in the same notation; a cell with several bytes shows as "#".
QStringList Rangees();

}  // namespace verbarium
