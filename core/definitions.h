// SPDX-License-Identifier: MPL-2.0
// The texts of a crossword beside its grid: a definition per slot, the title, the author, the
// number, the date and the copyright. A definition belongs to one slot, named by its direction,
// first square and length; when the grid no longer has that slot (a black square put in it, a
// smaller area) the definition is kept aside, and it is the slot's again as soon as the slot
// comes back. It also keeps the letters of the word it was written for: when the slot's letters
// are no longer those, it is "à revoir" until it is edited or confirmed.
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

// Whether Mot can be the word of Fente's definition: Fente.Long squares in the saved notation,
// letters 'A'..'Z' or '-' for a square that was empty.
bool MotPourFente(const TFente& Fente, std::string_view Mot);

class TDefinitions {
public:
    using TTable = std::map<TFente, std::string, TOrdreFentes>;

    const std::string& Titre() const { return m_titre; }
    const std::string& Auteur() const { return m_auteur; }
    // The grid's number ("12", "A-3") and date ("18 décembre 2026"), as typed; the copyright
    // line of an opened ipuz file ("© 2026 Anne Onyme").
    const std::string& Numero() const { return m_numero; }
    const std::string& Date() const { return m_date; }
    const std::string& Copyright() const { return m_copyright; }
    // All cleaned (TexteNettoye, TailleMaxTitre).
    void FixeTitre(std::string_view Titre);
    void FixeAuteur(std::string_view Auteur);
    void FixeNumero(std::string_view Numero);
    void FixeDate(std::string_view Date);
    void FixeCopyright(std::string_view Copyright);

    // The slot's definition; empty when it has none.
    std::string Definition(const TFente& Fente) const;
    // Cleaned (TexteNettoye, TailleMaxDefinition); an empty text removes it, with its word. A
    // slot that no grid could have is ignored. Without Mot the word it had stays (none for a
    // new one); with one (MotPourFente, else ignored) it becomes the word it was written for,
    // so the mark "à revoir" goes.
    void FixeDefinition(const TFente& Fente, std::string_view Texte);
    void FixeDefinition(const TFente& Fente, std::string_view Texte, std::string_view Mot);
    // The letters of the word the slot's definition was written for (MotPourFente); empty when
    // not known (a file written before words were kept) or when it has no definition.
    std::string Mot(const TFente& Fente) const;
    // The definition stays, written now for Mot (MotPourFente, else nothing changes): what
    // "confirm" does. False when the slot has no definition.
    bool ConfirmeMot(const TFente& Fente, std::string_view Mot);
    // Every definition without a word whose slot is Grille's gets the slot's letters as its word.
    void AdopteMots(const TGrille& Grille);
    // Moves the definition of De, text and word, to Vers; the one Vers had, if any, goes to De.
    // False (nothing changes) when De has none, the two are one slot or have unequal lengths.
    bool Deplace(const TFente& De, const TFente& Vers);
    // Every definition, the kept-aside ones included, in French order.
    const TTable& Toutes() const { return m_definitions; }
    // Their words, for the definitions that have one.
    const TTable& Mots() const { return m_mots; }
    // Those whose slot is not one of Grille's, in French order.
    std::vector<std::pair<TFente, std::string>> Ecartees(const TGrille& Grille) const;
    // The slot is Grille's, its definition has a word and the slot's letters are not that word.
    bool ARevoir(const TFente& Fente, const TGrille& Grille) const;

    // No definition, no title, author, number, date or copyright.
    bool Vide() const {
        return m_definitions.empty() && m_titre.empty() && m_auteur.empty() && m_numero.empty() && m_date.empty() &&
               m_copyright.empty();
    }
    bool operator==(const TDefinitions&) const = default;

private:
    std::string m_titre;
    std::string m_auteur;
    std::string m_numero;
    std::string m_date;
    std::string m_copyright;
    TTable m_definitions;
    TTable m_mots;  // only slots of m_definitions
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

// A definition whose word is no longer where it was written: its slot holds other letters (à
// revoir) or is gone (kept aside). Offres: the other slots of the grid that now hold its word,
// whole, and have no definition or one that is itself à revoir; accepting one is Deplace.
struct TDefinitionARevoir {
    TFente Fente;
    std::string Texte;
    std::string Ecrite;  // the word it was written for (MotPourFente)
    std::string Actuel;  // the slot's letters now (TGrille::MotFente); empty when it is kept aside
    bool Ecartee = false;
    std::vector<TFente> Offres;  // in the grid's slot order
    bool operator==(const TDefinitionARevoir&) const = default;
};
// Every definition à revoir, then every kept-aside one whose word the grid holds elsewhere, in
// French order. A definition without a known word is never à revoir. Pure: the same definitions
// and grid give the same answer, whatever changed the grid (typing, a proposal, a fill, "Autre
// mot ici", an opened file).
std::vector<TDefinitionARevoir> DefinitionsARevoir(const TDefinitions& Definitions, const TGrille& Grille);

// What a page would print: every slot of two or more squares of the grid, how many have no
// definition and how many have one à revoir (those are counted once, as à revoir).
struct TBilanDefinitions {
    std::int32_t Fentes = 0;
    std::int32_t Manquantes = 0;
    std::int32_t ARevoir = 0;
    bool Complet() const { return Manquantes == 0 && ARevoir == 0; }
    bool operator==(const TBilanDefinitions&) const = default;
};
TBilanDefinitions BilanDefinitions(const TDocumentMotsCroises& Document);
// What to say before printing: "3 mots n'ont pas de définition et 1 définition est à revoir.";
// empty when the bilan is complete.
std::string LigneBilanDefinitions(const TBilanDefinitions& Bilan);
// One line of "Vérifier la grille" for a definition à revoir or kept aside with offers:
// "Ligne 9, colonnes 4 à 10 : définition à revoir, écrite pour USINAGE (le mot est maintenant
// USURIER) ; USINAGE est en Colonne 2, lignes 1 à 7".
std::string LigneDefinitionARevoir(const TDefinitionARevoir& Revue);

// A text cut on reading because it was longer than its bound: which one (a slot's definition,
// or the title, author, number, date or copyright) and how long it was, in bytes once cleaned.
struct TTexteCoupe {
    enum class TChamp { Definition, Titre, Auteur, Numero, Date, Copyright };
    TChamp Champ = TChamp::Definition;
    TFente Fente;  // for a definition
    std::size_t Longueur = 0;
    bool operator==(const TTexteCoupe&) const = default;
};
// The bytes left before Texte, once cleaned, reaches Max (0 at or past it): what a field shows
// when a text nears its limit.
std::size_t PlaceRestante(std::string_view Texte, std::size_t Max);
// Whether Texte, once cleaned, is longer than Max bytes (so TexteNettoye cuts it); its
// cleaned length in Longueur.
bool TexteTropLong(std::string_view Texte, std::size_t Max, std::size_t& Longueur);
// The one line an opened file's cut texts give: "La définition de Ligne 2, colonnes 1 à 5 a été
// coupée à 1000 octets (elle en avait 5012)." or, for several, "3 textes trop longs ont été
// coupés : ..." naming each; empty when none.
std::string LigneTextesCoupes(const std::vector<TTexteCoupe>& Coupes);

}  // namespace verbarium
