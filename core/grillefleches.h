// SPDX-License-Identifier: MPL-2.0
// The arrow-word grid (mots fléchés) as a value: letter squares and definition squares, each of
// the latter holding up to two definitions with their arrows. Its words follow from the arrows;
// it says what is wrong with its layout, writes its saved text and reads it back (one reader,
// one set of refusals). The solver, the proposals and the check take its words as the
// crossword's slots (TFente) over GrilleLettres(), where definition squares are black.
//
// The saved text, lines joined by CR LF (LF alone is read too), UTF-8:
//   MOTS FLECHES 1                      the header and the version of the form
//   TITRE <texte>                       optional, at most once, before GRILLE
//   AUTEUR <texte>                      likewise
//   GRILLE <lignes> <colonnes>          2..25 each
//   <one row per line>                  '#' a definition square, '-' an empty letter square,
//                                       'A'..'Z' a letter (accented letters fold: é gives E)
//   DEF <ligne> <colonne> <flèche> <mot> <texte>
//                                       one line per definition, in its square's order (the
//                                       first is drawn in the upper half); flèche is droite,
//                                       bas, bas-droite or droite-bas; mot is the word the
//                                       definition was written for (A..Z) or "-"; the text is
//                                       the rest of the line, possibly empty
// Written in that order: definitions by square in reading order, then by their rank.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/grille.h"

namespace verbarium {

constexpr std::int32_t NbMaxDefinitionsCase = 2;
// The largest saved text read, in bytes (25 x 25 squares, two definitions of 1000 bytes each).
constexpr std::size_t TailleMaxTexteFleches = 2u << 20;

// Where the word of a definition starts, seen from its square, and which way it runs:
// Droite starts to the right and runs across, Bas starts below and runs down, BasPuisDroite
// starts below and runs across, DroitePuisBas starts to the right and runs down.
enum class TFleche : std::uint8_t { Droite, Bas, BasPuisDroite, DroitePuisBas };

// The saved text's name of an arrow ("droite", "bas", "bas-droite", "droite-bas").
std::string_view NomFleche(TFleche Fleche);
// The arrow of a name as NomFleche writes it; nothing for any other text.
std::optional<TFleche> FlecheDeNom(std::string_view Nom);
// Whether the word starts to the right of the square (else below it), and whether it runs across.
bool CommenceADroite(TFleche Fleche);
bool CourtHorizontalement(TFleche Fleche);
// The arrow whose word starts to the right (or below) and runs across (or down).
TFleche FlecheDe(bool ADroite, bool Horizontal);

struct TDefinitionFleche {
    TFleche Fleche = TFleche::Droite;
    std::string Texte;  // cleaned as the crossword's (TexteNettoye, TailleMaxDefinition)
    std::string Mot;    // the word it was written for, A..Z, at most 25; empty when unknown
    bool operator==(const TDefinitionFleche&) const = default;
};

// A definition's place: its square (from 1) and its rank there (0 the first, 1 the second).
struct TRepereDefinition {
    std::int32_t Lig = 0;
    std::int32_t Col = 0;
    std::int32_t Rang = 0;
    bool operator==(const TRepereDefinition&) const = default;
};

// A word of the grid: its squares as a crossword slot (direction, first square, length; its
// squares are Fente.LigCase(K), Fente.ColCase(K)) and the definition it belongs to.
struct TFenteFleche {
    TFente Fente;
    TRepereDefinition Definition;
    bool operator==(const TFenteFleche&) const = default;
};

// What is wrong with a layout, one square (and definition) named.
enum class TGenreDefaut : std::uint8_t {
    FlecheSansLettre,  // the arrow points outside the grid or at a definition square
    MotEnDouble,       // two definitions for one word (Autre names the first)
    CaseSansMot,       // a letter square in no word
    MotsChevauches,    // a square in two words of one direction (Horizontal says which)
};
struct TDefautFleches {
    TGenreDefaut Genre = TGenreDefaut::CaseSansMot;
    TRepereDefinition Definition;  // the square (and the definition, for the first two kinds)
    TRepereDefinition Autre;       // MotEnDouble: the definition met first
    bool Horizontal = true;        // MotsChevauches
    bool operator==(const TDefautFleches&) const = default;
};
// The French sentence of a fault, lower case, with its final stop.
std::string MessageDefaut(const TDefautFleches& Defaut);

// Why a saved text was refused; Ligne is the line of the text, from 1 (0 when none is named).
enum class TGenreRefus : std::uint8_t {
    Aucun,
    TropGrand,          // more than TailleMaxTexteFleches bytes
    EnTete,             // the first line is not "MOTS FLECHES N"
    Version,            // N is not 1
    LigneTaille,        // no readable "GRILLE L C" line where it should be
    TailleHorsBornes,   // L or C outside 2..25
    RangeesManquantes,  // the text ends before the last row
    LongueurRangee,     // a row without C squares
    CaractereIllegal,   // a row with something else than '#', '-', a letter
    LigneInconnue,      // a line that is none of the above where it stands
    DefinitionIllisible,
    FlecheInconnue,
    MotIllegal,          // the word field is not "-" nor 1..25 letters
    HorsCaseDefinition,  // a definition outside the grid or on a letter square
    TropDeDefinitions,   // a third definition in a square
};
struct TRefusFleches {
    TGenreRefus Genre = TGenreRefus::Aucun;
    std::int32_t Ligne = 0;
    std::int32_t Lig = 0;  // the square, for the last two kinds and a row's number for rows
    std::int32_t Col = 0;
    std::string Extrait;  // what was found, at most 20 bytes (FlecheInconnue, EnTete, Version)
    bool operator==(const TRefusFleches&) const = default;
};
// The French sentence of a refusal, lower case, with its final stop; empty for Aucun.
std::string MessageRefus(const TRefusFleches& Refus);

class TGrilleFleches {
public:
    // 10 x 10 letter squares, empty.
    TGrilleFleches();
    // Letter squares, empty; sizes clamped to 2..25.
    TGrilleFleches(std::int32_t Lignes, std::int32_t Colonnes);

    std::int32_t Lignes() const { return m_lignes; }
    std::int32_t Colonnes() const { return m_colonnes; }
    bool DansZone(std::int32_t Lig, std::int32_t Col) const {
        return Lig >= 1 && Lig <= m_lignes && Col >= 1 && Col <= m_colonnes;
    }
    // False outside the grid.
    bool EstDefinition(std::int32_t Lig, std::int32_t Col) const;
    bool EstLettre(std::int32_t Lig, std::int32_t Col) const;
    // 'A'..'Z', or 0 for an empty letter square, a definition square or outside.
    char Lettre(std::int32_t Lig, std::int32_t Col) const;
    // 'A'..'Z' (or 'a'..'z', upper-cased) fills a letter square; any other byte empties it.
    // Definition squares and squares outside do not change. Typed text goes through
    // TGrille::LettreDeTexte first (é gives E).
    void FixeLettre(std::int32_t Lig, std::int32_t Col, char Lettre);
    // Turns a square into an empty definition square (no definition yet) or back into an empty
    // letter square (its definitions gone). Outside the grid nothing changes.
    void FixeCaseDefinition(std::int32_t Lig, std::int32_t Col, bool Definition);

    // The definitions of a square, first one first; empty for a letter square or outside.
    const std::vector<TDefinitionFleche>& Definitions(std::int32_t Lig, std::int32_t Col) const;
    // Adds a definition (its text and word cleaned) to a definition square holding fewer than
    // two; false, and nothing changes, otherwise.
    bool AjouteDefinition(std::int32_t Lig, std::int32_t Col, const TDefinitionFleche& Definition);
    // Replaces an existing definition (cleaned); false when there is none at Repere.
    bool FixeDefinition(const TRepereDefinition& Repere, const TDefinitionFleche& Definition);
    // Removes one; the other of its square, if any, becomes the first. False when there is none.
    bool RetireDefinition(const TRepereDefinition& Repere);

    const std::string& Titre() const { return m_titre; }
    const std::string& Auteur() const { return m_auteur; }
    // Both cleaned (TexteNettoye, TailleMaxTitre).
    void FixeTitre(std::string_view Titre);
    void FixeAuteur(std::string_view Auteur);

    // The word of a definition: from the square its arrow points at, along its direction, up to
    // the next definition square or the edge. Long 0 when the arrow points outside or at a
    // definition square, or when there is no such definition.
    TFente FenteDe(const TRepereDefinition& Repere) const;
    // Every word, one per definition whose arrow points at a letter square, by definition square
    // in reading order, then by rank. A word of one letter is a word.
    std::vector<TFenteFleche> FentesFleches() const;
    // The same words' slots, in the same order: what the solver takes with GrilleLettres().
    std::vector<TFente> Fentes() const;
    // The slot's squares in the saved notation ('-' for an empty one).
    std::string MotFente(const TFente& Fente) const;
    // The letters as a crossword grid of the same size, definition squares black: the grid the
    // solver, the proposals and the check work on. Its own slots (maximal runs) may differ from
    // Fentes(); give it Fentes().
    TGrille GrilleLettres() const;
    // The letters of Grille (same size) put into this grid's letter squares; false, and nothing
    // changes, when the sizes differ.
    bool PrendLettres(const TGrille& Grille);

    // Every fault of the layout: arrows and doubled words by definition, then letter squares in
    // no word, then squares in two words of one direction, each in reading order. Empty when the
    // layout is valid.
    std::vector<TDefautFleches> Defauts() const;

    // The saved text (see the top of this file).
    std::string Texte() const;
    // The grid a saved text describes, or nothing (and why in Motif, when given). A layout with
    // faults is read as it is: Defauts() says what is wrong, nothing typed is lost.
    static std::optional<TGrilleFleches> DepuisTexte(std::string_view Texte, TRefusFleches* Motif = nullptr);

    bool operator==(const TGrilleFleches&) const = default;

private:
    struct TCase {
        bool Definition = false;
        char Lettre = 0;
        std::vector<TDefinitionFleche> Definitions;
        bool operator==(const TCase&) const = default;
    };
    const TCase* CaseEn(std::int32_t Lig, std::int32_t Col) const;
    TCase* CaseEn(std::int32_t Lig, std::int32_t Col);

    std::int32_t m_lignes = TailleGrilleDefaut;
    std::int32_t m_colonnes = TailleGrilleDefaut;
    std::vector<TCase> m_cases;  // row by row, [(Lig - 1) * m_colonnes + Col - 1]
    std::string m_titre;
    std::string m_auteur;
};

}  // namespace verbarium
