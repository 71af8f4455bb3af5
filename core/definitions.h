// SPDX-License-Identifier: MPL-2.0
// The texts of a crossword beside its grid: a definition per slot, the title and the author.
// A definition belongs to one slot, named by its direction, first square and length; when the
// grid no longer has that slot (a black square put in it, a smaller area) the definition is
// kept aside, and it is the slot's again as soon as the slot comes back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/grille.h"

namespace verbarium {

// Bounds of the texts, in bytes of UTF-8.
constexpr std::size_t TailleMaxDefinition = 1000;
constexpr std::size_t TailleMaxTitre = 200;

// French order of slots: across before down; across by row then column, down by column then
// row; then by length.
struct TOrdreFentes {
    bool operator()(const TFente& A, const TFente& B) const;
};

// Whether a slot of two or more squares lying inside a 25 x 25 area could name it.
bool FentePossible(const TFente& Fente);

// A text as the document keeps it: valid UTF-8 (a stray byte becomes '?'), every control
// character (line ends, tabs) a space, no byte-order mark (U+FEFF), blanks trimmed at both ends,
// at most Max bytes, cut between two characters.
std::string TexteNettoye(std::string_view Texte, std::size_t Max);

// 1 -> "I", 4 -> "IV", 25 -> "XXV"; empty outside 1..3999.
std::string ChiffresRomainsAscii(std::int32_t N);
// How the French number a slot: the row in Roman figures for an across one, the column in
// Arabic figures for a down one.
std::string NumeroFrancais(const TFente& Fente);

class TDefinitions {
public:
    using TTable = std::map<TFente, std::string, TOrdreFentes>;

    const std::string& Titre() const { return m_titre; }
    const std::string& Auteur() const { return m_auteur; }
    // Both cleaned (TexteNettoye, TailleMaxTitre).
    void FixeTitre(std::string_view Titre);
    void FixeAuteur(std::string_view Auteur);

    // The slot's definition; empty when it has none.
    std::string Definition(const TFente& Fente) const;
    // Cleaned (TexteNettoye, TailleMaxDefinition); an empty text removes it. A slot that no
    // grid could have is ignored.
    void FixeDefinition(const TFente& Fente, std::string_view Texte);
    // Every definition, the kept-aside ones included, in French order.
    const TTable& Toutes() const { return m_definitions; }
    // Those whose slot is not one of Grille's, in French order.
    std::vector<std::pair<TFente, std::string>> Ecartees(const TGrille& Grille) const;

    // No definition, no title, no author.
    bool Vide() const { return m_definitions.empty() && m_titre.empty() && m_auteur.empty(); }
    bool operator==(const TDefinitions&) const = default;

private:
    std::string m_titre;
    std::string m_auteur;
    TTable m_definitions;
};

// A crossword as a document: its grid and its texts.
struct TDocumentMotsCroises {
    TGrille Grille;
    TDefinitions Definitions;
    bool operator==(const TDocumentMotsCroises&) const = default;
};

// The definitions of one row (Horizontal) or column, in slot order, for the printed page:
// one entry per slot of two or more squares, empty when that slot has no definition.
std::vector<std::string> DefinitionsRangee(const TDocumentMotsCroises& Document, bool Horizontal, std::int32_t Rangee);

}  // namespace verbarium
