// SPDX-License-Identifier: MPL-2.0
// The crossword grid as a value: the area in use (2..25 rows and columns), its black squares and
// its letters. It parses and validates the saved-crossword rows (one validator, one set of
// messages), writes them back, and knows its slots. Everything that works on a grid (proposals,
// check, fill, save, export, the window's document, the command line) takes this value.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verbarium {

constexpr std::int32_t TailleGrilleMax = 25;  // rows and columns of the area, at most
constexpr std::int32_t TailleGrilleMin = 2;
constexpr std::int32_t TailleGrilleDefaut = 10;
// The fewest black squares the cap allows, whatever the size.
constexpr std::int32_t NbMaxCasesNoires = 65;

// The most black squares a grid of this size may hold: a quarter of its squares, at least 65.
std::int32_t MaxCasesNoires(std::int32_t Lignes, std::int32_t Colonnes);

// What the window says when one more black square than Max is asked for: "le nombre maximal de
// cases noires 65 est dépassé." (65 when not given).
std::string MessageMaxCasesNoires();
std::string MessageMaxCasesNoires(std::int32_t Max);

// The saved crossword's notation for a square.
constexpr char CaseNoire = '*';
constexpr char CaseBlanche = '-';

// A slot: a maximal run of white squares along a row (Horizontal) or a column; (Lig, Col), from
// 1, is its first square.
struct TFente {
    bool Horizontal = true;
    std::int32_t Lig = 0;
    std::int32_t Col = 0;
    std::int32_t Long = 0;
    bool operator==(const TFente&) const = default;

    // Square K of the slot, K from 0.
    std::int32_t LigCase(std::int32_t K) const { return Horizontal ? Lig : Lig + K; }
    std::int32_t ColCase(std::int32_t K) const { return Horizontal ? Col + K : Col; }
    // Where (L, C) lies in the slot, from 0; -1 when it is not one of its squares.
    std::int32_t Rang(std::int32_t L, std::int32_t C) const;
};

class TGrille {
public:
    // The area of a fresh window: 10 x 10, all white and empty.
    TGrille();
    // All white and empty; sizes clamped to 2..25.
    TGrille(std::int32_t Lignes, std::int32_t Colonnes);

    // The grid these rows describe, in the saved notation ('*' black, '-' empty, 'A'..'Z');
    // nothing when they are refused, and why in Motif, when given, in the saved-crossword
    // reader's words and order (the first fault met row by row).
    static std::optional<TGrille> DepuisRangees(const std::vector<std::string>& Rangees, std::string* Motif = nullptr);
    // The area in the saved notation, top row first.
    std::vector<std::string> Rangees() const;
    // The saved-crossword text: rows joined by CR LF, none after the last.
    std::string Texte() const;

    std::int32_t Lignes() const { return m_lignes; }
    std::int32_t Colonnes() const { return m_colonnes; }
    // A new area, clamped to 2..25: letters of the squares it drops are gone; black squares are
    // kept and come back with the area.
    void Redimensionne(std::int32_t Lignes, std::int32_t Colonnes);

    bool DansZone(std::int32_t Lig, std::int32_t Col) const {
        return Lig >= 1 && Lig <= m_lignes && Col >= 1 && Col <= m_colonnes;
    }
    // False outside the area.
    bool Noire(std::int32_t Lig, std::int32_t Col) const { return DansZone(Lig, Col) && Noires(Lig, Col); }
    bool Blanche(std::int32_t Lig, std::int32_t Col) const { return DansZone(Lig, Col) && !Noires(Lig, Col); }
    // 'A'..'Z', or 0 for an empty, black or outside square.
    char Lettre(std::int32_t Lig, std::int32_t Col) const { return Blanche(Lig, Col) ? Lettres(Lig, Col) : 0; }
    // The saved notation of a square of the area: '*', '-' or its letter.
    char Case(std::int32_t Lig, std::int32_t Col) const;

    // A square made black or white is empty. Outside the area nothing changes.
    void FixeNoire(std::int32_t Lig, std::int32_t Col, bool Noire);
    // 'A'..'Z' (or 'a'..'z', upper-cased) fills a white square; any other byte empties it. Black
    // and outside squares do not change.
    void FixeLettre(std::int32_t Lig, std::int32_t Col, char Lettre);
    // Every square of the area white and empty; squares outside keep their colour.
    void Efface();
    std::int32_t NbNoires() const;
    // MaxCasesNoires for the area in use.
    std::int32_t MaxNoires() const { return MaxCasesNoires(m_lignes, m_colonnes); }

    // What a typed or pasted text puts in a square: one capital once accents are folded (é gives
    // E), else 0 (œ folds to two letters: nothing).
    static char LettreDeTexte(std::string_view Texte);

    // The run of white squares through (Lig, Col) along one direction, even a single square;
    // Long 0 on a black square or outside the area.
    TFente FenteEn(std::int32_t Lig, std::int32_t Col, bool Horizontal) const;
    // Every slot of two or more squares: rows top to bottom, each left to right, then columns
    // left to right, each top to bottom. Lone white squares belong to none.
    std::vector<TFente> Fentes() const;
    // The slot's squares in the saved notation ('-' for an empty one).
    std::string MotFente(const TFente& Fente) const;

    bool operator==(const TGrille&) const = default;

private:
    static std::string MotifRefus(const std::vector<std::string>& Rangees);
    bool Noires(std::int32_t Lig, std::int32_t Col) const {
        return m_noires[static_cast<std::size_t>(Lig - 1)][static_cast<std::size_t>(Col - 1)];
    }
    char Lettres(std::int32_t Lig, std::int32_t Col) const {
        return m_lettres[static_cast<std::size_t>(Lig - 1)][static_cast<std::size_t>(Col - 1)];
    }

    std::int32_t m_lignes = TailleGrilleDefaut;
    std::int32_t m_colonnes = TailleGrilleDefaut;
    // Over all 25 x 25 squares, [row - 1][column - 1]: a black square outside the area stays.
    std::array<std::array<bool, TailleGrilleMax>, TailleGrilleMax> m_noires{};
    std::array<std::array<char, TailleGrilleMax>, TailleGrilleMax> m_lettres{};  // 0 empty
};

}  // namespace verbarium
