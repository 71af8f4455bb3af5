// SPDX-License-Identifier: MPL-2.0
// The user's own notes ("Mes mots.txt" in the per-user data folder): a note for a listed word
// overrides the lists' one; a word the lists lack joins the tables at loading (MotsPourTables),
// so the search, the proposals, the check and the fill all find it. A value that callers own
// and pass.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dico/chargement.h"
#include "dico/lexique.h"

namespace verbarium {

constexpr const char* NomFichierMesMots = "Mes mots.txt";

// One word the user noted: 1..25 letters A..Z, a note 0..100, a lemma (empty when not given).
struct TNoteUtilisateur {
    std::string Mot;
    std::uint8_t Note = NoteDefaut;
    std::string Lemme;
    bool operator==(const TNoteUtilisateur&) const = default;
};

class TNotesUtilisateur {
public:
    // The user's note for Mot, if any.
    std::optional<std::uint8_t> Note(std::string_view Mot) const;
    const TNoteUtilisateur* Trouve(std::string_view Mot) const;
    // Every noted word, sorted by word, each once.
    const std::vector<TNoteUtilisateur>& Entrees() const { return m_entrees; }
    bool Vide() const { return m_entrees.empty(); }
    // Notes Mot (1..25 letters A..Z, else nothing happens); a word noted already keeps its lemma.
    // False when Mot is not a word.
    bool Fixe(std::string_view Mot, std::uint8_t Note, std::string_view Lemme = {});
    // Changes whenever a word, note or lemma changes.
    std::uint64_t Empreinte() const;
    bool operator==(const TNotesUtilisateur&) const = default;

private:
    std::vector<TNoteUtilisateur> m_entrees;
};

// The effective note of a word: the user's, else that of its first entry in the tables, else
// NoteDefaut (a word neither list holds). A scan of one table: for a user's click, not a loop.
std::uint8_t NoteMot(const TLexique& Lexique, const TNotesUtilisateur& Notes, std::string_view Mot);

// A reading of the user's notes file: lines "MOT;NOTE" or "MOT;NOTE;LEMME", accents and lower
// case folded as the search folds them; '#' lines and blank lines are comments. A missing file
// gives no note and no message; malformed lines (a word of more than 25 letters among them) are
// refused, the rest kept, and one French line says so; for a word noted twice the first note
// counts.
struct TLectureNotesUtilisateur {
    TNotesUtilisateur Notes;
    std::vector<std::string> Messages;  // at most one
};
TLectureNotesUtilisateur LitNotesUtilisateur(std::string_view Texte);
// The same from a file; a file that cannot be read (other than a missing one) is said.
TLectureNotesUtilisateur LitFichierNotesUtilisateur(const std::string& Chemin);

// The file's text with Mot noted Note: its first valid line for Mot gets the new note (its
// lemma kept), or a line "MOT;NOTE" is added at the end; every other line stays as it was,
// comments included, with the file's own line ends (CR LF for a new file).
std::string TexteAvecNote(std::string_view Texte, std::string_view Mot, std::uint8_t Note);

// Every noted word, for the loading to put in the tables those that neither list holds.
std::vector<TMotUtilisateur> MotsPourTables(const TNotesUtilisateur& Notes);

// What noting a word in the user's notes file did. Whatever the outcome but Ecrite, the file is
// as it was.
enum class TIssueNoteFichier {
    Ecrite,       // the file holds the note now (made when it was missing)
    MotRefuse,    // not a word of 1..25 letters A..Z, or a note above NoteMax
    SansFichier,  // no path: there is no per-user folder
    Illisible,    // something is there that cannot be read whole (not a file, too large, an error)
    NonEcrite,    // the new text could not replace it (read-only, no folder, a failed write)
};
// Notes Mot in the notes file Chemin: reads it whole, notes the word as TexteAvecNote does (every
// other byte kept), and replaces the file in one step. A symbolic link is followed: its target
// is replaced and the link stays.
TIssueNoteFichier NoteDansFichier(const std::string& Chemin, std::string_view Mot, std::uint8_t Note);
// "La note de CHAT n'a pas pu être enregistrée dans « CHEMIN » : elle vaut jusqu'à la fermeture."
std::string LigneNoteNonEnregistree(std::string_view Mot, std::string_view Chemin);

// Where "Mes mots.txt" lives for the command line: the window's per-user data folder,
// $XDG_DATA_HOME/Verbarium/ when that variable holds an absolute path, else
// $HOME/.local/share/Verbarium/; empty when neither is usable.
std::string CheminMesMotsParDefaut();

}  // namespace verbarium
