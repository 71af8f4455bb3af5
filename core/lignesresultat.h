// SPDX-License-Identifier: MPL-2.0
// A result memo's lines, each with the word it shows: what the word search and the proposals
// write, so that a line chosen in a memo gives its word without counting the lines around it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace verbarium {

struct TLignesResultat {
    std::vector<std::string> Lignes;
    // Per line, the word it shows, letters only (no indent, no blanks in lower case, no points);
    // empty for a heading, a note or a count line. Empty throughout when not asked for.
    std::vector<std::string> Mots;
};

// Writes a memo's lines, and the word each shows when AvecMots.
class TEcritureLignes {
public:
    explicit TEcritureLignes(bool AvecMots) : m_avecMots(AvecMots) {}
    void Reserve(std::size_t N) {
        m_r.Lignes.reserve(N);
        if (m_avecMots) m_r.Mots.reserve(N);
    }
    // A line that shows no word.
    void Note(std::string Ligne) {
        m_r.Lignes.push_back(std::move(Ligne));
        if (m_avecMots) m_r.Mots.emplace_back();
    }
    // A line that shows Mot.
    void Mot(std::string Ligne, std::string_view Mot) {
        m_r.Lignes.push_back(std::move(Ligne));
        if (m_avecMots) m_r.Mots.emplace_back(Mot);
    }
    TLignesResultat Fin() { return std::move(m_r); }

private:
    TLignesResultat m_r;
    bool m_avecMots;
};

}  // namespace verbarium
