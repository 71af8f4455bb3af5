// SPDX-License-Identifier: MPL-2.0
// The word search behind "Cherche les mots": from the three field texts to the words found and
// what the result memo's heading lines say.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bd.h"
#include "core/declarations.h"
#include "core/lignesresultat.h"
#include "core/notesutilisateur.h"
#include "dico/lexique.h"

namespace verbarium {

constexpr std::int32_t NbreMaxMotsDefaut = 1000;  // the tag of the maximum field
constexpr std::int32_t NbreMaxMotsLimite = 40000;

// How the found words are listed: Longueur is the search's own order (shortest first, table
// order within a length, cut at the maximum as they are found); every other order collects all
// matches up to the limit, sorts them, then keeps the first Max. Plus1 lists the words that take
// every tile of a limited stock and one letter of the board, grouped by that letter (A to Z
// within a group); Probabilite puts first the words whose letters are likeliest drawn from the
// French bag, then A to Z.
enum class TOrdre { Longueur, Longs, Points, Note, Alpha, Plus1, Probabilite };

// "longueur", "longs", "points", "note", "alpha", "plus1", "probabilite"; nothing for any other
// text.
std::optional<TOrdre> OrdreDeNom(std::string_view Nom);
std::string_view NomOrdre(TOrdre Ordre);

// The three fields as typed (UTF-8 bytes; filter and letters are read with their accents folded
// by PlieAccents), the value used when the maximum cannot be read, and the lists to scan
// (nothing: no list chosen yet, nothing is scanned).
struct TRequeteRecherche {
    std::string Filtre;
    std::string Lettres;
    std::string Max;
    std::int32_t MaxDefaut = NbreMaxMotsDefaut;
    std::optional<TChoixDico> Choix = TChoixDico::Tous;
    TOrdre Ordre = TOrdre::Longueur;
    // Each word line ends with a TAB and the word's value.
    bool AvecPoints = false;
    // The user's own notes, which override the lists' for the order by note (none: the lists').
    const TNotesUtilisateur* Notes = nullptr;
    // Not empty: in place of the filter and the order, the words that hold this word (its
    // accents folded) with letters before it, after it or both, grouped so, shortest first.
    std::string Rallonges;
};

// The groups of the extensions, in the order they are listed: the word ends the extension,
// begins it, or lies inside it (an extension that both begins and ends with the word is listed
// once, in the first group it fits).
enum class TPlace : char { Avant = '<', Apres = '>', Autour = '=' };

// How the maximum field was read.
enum class TLectureMax { Lue, Illegale, TropGrande };

struct TResultatRecherche {
    // False: the filter is illegal, and nothing else was read.
    bool FiltreLegal = false;
    // With a '*' in the filter: words have at least AuMoins letters (the filter's other bytes).
    bool AvecJoker = false;
    std::int64_t AuMoins = 0;
    // The letters at disposal: all of them when a '*' is among them, else NbreLettres.
    TStock Stock{};
    bool ToutesLettres = false;
    std::int32_t NbreLettres = 0;
    // The maximum used, and whether it is the field's value, the default or the limit.
    TLectureMax LectureMax = TLectureMax::Lue;
    std::int32_t Max = 0;
    // The words found, each with its list, in the order asked; at most Max of them.
    std::vector<TMot> Mots;
    // Beside each word for Plus1, the board's letter it takes ('A'..'Z'); for the extensions,
    // its TPlace; empty otherwise.
    std::vector<char> Groupes;
    // The extended word, letters only (empty: no extension search).
    std::string Rallonges;
    TOrdre Ordre = TOrdre::Longueur;
    bool AvecPoints = false;
    // How many words matched before the cut at Max (the search's own order stops at Max), and
    // whether the collection stopped at NbreMaxMotsLimite.
    std::int32_t NbreTrouves = 0;
    bool LimiteAtteinte = false;

    // Whether the lines show what the blanks stand for (beyond the search's plain listing).
    bool MontreBlancs() const { return AvecPoints || Ordre != TOrdre::Longueur || !Rallonges.empty(); }

    // Whether every match was collected, then sorted and cut (the count line says so).
    bool Triee() const { return Ordre != TOrdre::Longueur || !Rallonges.empty(); }

    std::int32_t NbreMots() const { return static_cast<std::int32_t>(Mots.size()); }
};

// The search: every length the filter allows, shortest first, one shared maximum; then, for
// any order but Longueur, the sort and the cut. With Rallonges, the extensions instead; an
// extended word of anything but letters is refused as an illegal filter is.
TResultatRecherche ChercheMots(const TLexique& Lexique, const TRequeteRecherche& Requete);

// The tables ChercheMots reads for this request (bit N for the N-letter table): a one-shot query
// loads only those.
std::uint32_t LongueursLues(const TRequeteRecherche& Requete);

// The result memo's lines, byte for byte (core/formatage.cpp writes them): for an illegal filter
// the two lines saying so; otherwise the '*' heading, the letters at disposal, the maximum's
// two-line note when it was not the field's value, the order's heading (any order but
// Longueur), the words, the count and maximum lines.
std::vector<std::string> LignesRecherche(const TResultatRecherche& Resultat);

// The same lines, each with the word it shows (empty for a heading, a note or a count line).
TLignesResultat LignesEtMotsRecherche(const TResultatRecherche& Resultat);

// The word shown on line Ligne (from 0) of those lines, letters only; nothing for a heading,
// a note or a count line. It writes every line: for one click, not a loop.
std::optional<std::string> MotDeLigne(const TResultatRecherche& Resultat, std::size_t Ligne);

}  // namespace verbarium
