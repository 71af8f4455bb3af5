// SPDX-License-Identifier: MPL-2.0
// The constructor's archive of definitions, "Mes définitions.txt" in the per-user data folder:
// every definition written once, with its word, its lemma, the grid's title and the date, to
// be found again by word, by another form of the same lemma, or by text. UTF-8, one line per
// definition, CR LF:
//
//   # Verbarium : mes définitions
//   ETE<TAB>ETE<TAB>Saison chaude<TAB>Grille du lundi<TAB>2026-12-18
//
// Five fields separated by a TAB: the word (1..25 letters A..Z), its lemma (the same, or empty
// when it is its own), the definition, the grid's title (may be empty), the date (AAAA-MM-JJ).
// In a field a backslash is written "\\", a TAB "\t", a line feed "\n", a carriage return
// "\r", so any text survives. '#' lines and blank lines are comments. Later lines are newer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/definitions.h"
#include "dico/lexique.h"

namespace verbarium {

constexpr const char* NomFichierMesDefinitions = "Mes définitions.txt";

struct TDefinitionArchivee {
    std::string Mot;
    std::string Lemme;  // empty: the word is its own lemma
    std::string Texte;
    std::string Titre;
    std::string Date;  // AAAA-MM-JJ
    bool operator==(const TDefinitionArchivee&) const = default;
    // The lemma it belongs to: Lemme, or the word itself.
    const std::string& LemmeEffectif() const { return Lemme.empty() ? Mot : Lemme; }
};

// The line of an entry, its fields escaped.
std::string LigneArchive(const TDefinitionArchivee& Entree);
// The entry a line gives; nothing for a comment, a blank line or a malformed line (Malformee
// tells the last apart).
std::optional<TDefinitionArchivee> EntreeDeLigne(std::string_view Ligne, bool& Malformee);

// A reading of the archive: its entries in file order (oldest first), and at most one French
// line naming the malformed lines skipped (every other line is read).
struct TLectureArchive {
    std::vector<TDefinitionArchivee> Entrees;
    std::vector<std::string> Messages;
};
// Nom names the file in the message.
TLectureArchive LitArchive(std::string_view Texte, std::string_view Nom);
// The same from a file: a missing file is an empty archive, silently; one that cannot be read
// is said.
TLectureArchive LitFichierArchive(const std::string& Chemin);

// The archive's text with the new entries at its end: those already there (same word and same
// text) or given twice are left out; every other byte stays as it was, comments and malformed
// lines included, with the file's own line ends (CR LF for a new file, which gets a heading
// comment). Ajoutees: how many were added. Remplacee, when given, is a draft the new entries
// supersede: its last line is taken out (no other), so a typo fixed leaves one entry.
std::string TexteAvecDefinitions(std::string_view Texte, const std::vector<TDefinitionArchivee>& Nouvelles,
                                 std::size_t& Ajoutees, const TDefinitionArchivee* Remplacee = nullptr);

// What adding to the archive file did. Whatever the outcome but Ecrite, the file is as it was.
enum class TIssueArchive {
    Ecrite,       // the file holds them now (made when it was missing)
    Inchangee,    // each was there already: nothing written
    SansFichier,  // no path: there is no per-user folder
    Illisible,    // something is there that cannot be read whole
    NonEcrite,    // the new text could not replace it (read-only, no folder, a failed write)
};
// Adds the entries to the archive Chemin as TexteAvecDefinitions does, replacing it in one
// step (a symbolic link is followed). Ajoutees, when given, says how many were added; Remplacee
// is taken out in the same rewrite (Ecrite then even when nothing was added).
TIssueArchive ArchiveDansFichier(const std::string& Chemin, const std::vector<TDefinitionArchivee>& Nouvelles,
                                 std::size_t* Ajoutees = nullptr, const TDefinitionArchivee* Remplacee = nullptr);
// "Les définitions n'ont pas pu être gardées dans « CHEMIN » : …" for every outcome but Ecrite
// and Inchangee; empty for those.
std::string LigneArchiveNonEcrite(TIssueArchive Issue, std::string_view Chemin);

// Where the archive lives: the window's per-user data folder (as CheminMesMotsParDefaut).
std::string CheminMesDefinitionsParDefaut();

// The lemma of a word as the lexicon gives it (its first entry in the tables); the word itself
// when it is its own or the lists lack it. A scan of one table.
std::string LemmeDe(const TLexique& Lexique, std::string_view Mot);

// The entry for a definition written for Mot (the slot's letters) in a grid titled Titre, on
// Date; nothing when Mot is not a whole word (an empty square) or the text is empty once
// cleaned.
std::optional<TDefinitionArchivee> EntreeArchive(const TLexique& Lexique, std::string_view Mot, std::string_view Texte,
                                                 std::string_view Titre, std::string_view Date);
// The entries of every definition of a document whose slot holds a whole word.
std::vector<TDefinitionArchivee> EntreesDuDocument(const TLexique& Lexique, const TDocumentMotsCroises& Document,
                                                   std::string_view Date);

// The archived definitions of Mot, newest first, then those of the other forms of Lemme (the
// word's lemma, LemmeDe), newest first; each text once (its newest entry).
std::vector<TDefinitionArchivee> DefinitionsDuMot(const std::vector<TDefinitionArchivee>& Archive, std::string_view Mot,
                                                  std::string_view Lemme);
// The entries whose word or text holds Texte, accents and case folded (été finds ETE and
// "Saison d'été"), newest first; every entry for an empty text.
std::vector<TDefinitionArchivee> ChercheDansArchive(const std::vector<TDefinitionArchivee>& Archive,
                                                    std::string_view Texte);

// Today's local date, AAAA-MM-JJ.
std::string DateDuJour();

}  // namespace verbarium
