// SPDX-License-Identifier: MPL-2.0
// Word notes: the lines "MOT;NOTE;LEMME" of Notes_mots.txt (and of the user's own notes file),
// and the loading of Notes_mots.txt into the lexicon's notes and lemmas.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dico/chargement.h"
#include "dico/lexique.h"

namespace verbarium {

constexpr const char* NomFichierNotes = "Notes_mots.txt";

// What is wrong with a line of a notes file.
enum class TDefautNote { Aucun, ChampManquant, MotIllegal, MotTropLong, NoteIllegale, LemmeIllegal };

// One line read: the word (1..25 letters A..Z), its note (0..100), its lemma (empty when the
// line gives none and none is required).
struct TLigneNote {
    std::string_view Mot;
    std::uint8_t Note = NoteDefaut;
    std::string_view Lemme;
};

// Reads "MOT;NOTE;LEMME" (";LEMME" may be left out when LemmeFacultatif); a trailing CR is
// dropped. Aucun when the line is well formed.
TDefautNote LitLigneNote(std::string_view Ligne, bool LemmeFacultatif, TLigneNote& Lue);

// Whether a line holds nothing to read: empty, blanks only, or a comment starting with '#'.
bool LigneNoteInactive(std::string_view Ligne);

// What a notes file's reading found wrong, for its one message.
struct TDefautsNotes {
    std::int64_t NbreIgnorees = 0;  // malformed lines, skipped
    std::int64_t PremiereIgnoree = 0;
    TDefautNote Defaut = TDefautNote::Aucun;  // what is wrong with the first one
    std::int64_t NbreDoubles = 0;             // words noted again after their first line
    std::int64_t PremierDouble = 0;
};

// The one line that names the first skipped line and counts them (and the words noted twice);
// empty when nothing was wrong. Fichier is the file's name as the user knows it.
std::string MsgNotesIgnorees(std::string_view Fichier, const TDefautsNotes& Defauts);

// What the notes loader did.
struct TBilanNotes {
    std::vector<std::string> Messages;  // at most one
    bool Present = false;               // the file was opened
    bool Complete = true;               // false when a read failed: not to be cached
};

// Gives every entry of the tables its note and lemma from Notes_mots.txt (looked for as the
// lists are, see CheminListe): entries it does not name keep NoteDefaut and are their own lemma;
// a missing file gives that to every entry, silently. Malformed lines are skipped, duplicates
// after the first ignored, words absent from the tables ignored; one message says so.
TBilanNotes ChargeNotes(TLexique& Lexique, const TOptionsChargement& Options = {});

}  // namespace verbarium
