// SPDX-License-Identifier: MPL-2.0
// Arbitrary bytes as Notes_mots.txt through the notes loader, over a small lexicon with a word in
// both lists, a word twice in one list and an unsorted list. Every entry must get exactly what a
// plain line-by-line reading gives it: the note and lemma of the first well-formed line naming
// it, else NoteDefaut and its own lemma; and the one message must count the same lines.
#include <map>
#include <string>
#include <vector>

#include "dico/notes.h"
#include "fuzz/fuzz_commun.h"

using namespace verbarium;

namespace {

TLexique Fixture() {
    TLexique Lexique;
    for (const char* Mot : {"A", "AS", "ET", "ABRI", "CHAT", "CHAT", "LOUP", "CHIEN", "ZEBRE", "ABACUS"})
        Lexique.AjouteMot(Mot, true);
    // Out of order on purpose: the loader then walks a sorted copy of the entries.
    for (const char* Mot : {"PARIS", "LYON", "CHAT", "ARLES", "AS"}) Lexique.AjouteMot(Mot, false);
    return Lexique;
}

struct TAttendu {
    std::uint8_t Note = NoteDefaut;
    std::string Lemme;
    bool Lu = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DossierDeTravail();
    // ChargeNotes sets every note and lemma of the tables again: one lexicon serves every input.
    static TLexique Lexique = Fixture();
    EcritFichier(NomFichierNotes, data, size);
    const TBilanNotes Bilan = ChargeNotes(Lexique);
    std::remove(NomFichierNotes);
    EXIGE(Bilan.Present && Bilan.Complete);
    EXIGE(Bilan.Messages.size() <= 1);
    // A line longer than the loader's read block is refused whole; inputs stay far below.
    if (size >= std::size_t{1} << 18) return 0;

    // The plain reading: lines end at LF, a last line without one counts unless empty.
    std::map<std::string, TAttendu> Attendus;
    TDefautsNotes Defauts;
    const std::string_view Texte(reinterpret_cast<const char*>(data), size);
    std::int64_t NumLigne = 0;
    for (std::size_t Debut = 0; Debut < Texte.size();) {
        const std::size_t Lf = Texte.find('\n', Debut);
        const std::size_t Fin = Lf == std::string_view::npos ? Texte.size() : Lf;
        const std::string_view Ligne = Texte.substr(Debut, Fin - Debut);
        Debut = Fin + 1;
        ++NumLigne;
        if (LigneNoteInactive(Ligne)) continue;
        TLigneNote Lue;
        const TDefautNote Defaut = LitLigneNote(Ligne, false, Lue);
        if (Defaut != TDefautNote::Aucun) {
            if (Defauts.NbreIgnorees++ == 0) {
                Defauts.PremiereIgnoree = NumLigne;
                Defauts.Defaut = Defaut;
            }
            continue;
        }
        EXIGE(Lue.Note <= NoteMax && !Lue.Mot.empty() && !Lue.Lemme.empty());
        const TVueDico Vue = Lexique.Table(static_cast<int>(Lue.Mot.size()));
        bool Vu = false;
        for (std::int32_t I = 1; I <= Vue.NbreTotal; ++I)
            if (Vue.Mot(I) == Lue.Mot) Vu = true;
        if (!Vu) continue;
        TAttendu& A = Attendus[std::string(Lue.Mot)];
        if (A.Lu) {
            if (Defauts.NbreDoubles++ == 0) Defauts.PremierDouble = NumLigne;
            continue;
        }
        A = {Lue.Note, std::string(Lue.Lemme), true};
    }

    for (int N = 1; N <= LongueurMax; ++N) {
        const TVueDico Vue = Lexique.Table(N);
        for (std::int32_t I = 1; I <= Vue.NbreTotal; ++I) {
            const std::string Mot(Vue.Mot(I));
            const auto It = Attendus.find(Mot);
            const bool Notee = It != Attendus.end();
            EXIGE(Lexique.Note(N, I) <= NoteMax);
            EXIGE(Lexique.Note(N, I) == (Notee ? It->second.Note : NoteDefaut));
            EXIGE(Lexique.Lemme(N, I) == (Notee ? It->second.Lemme : Mot));
            EXIGE(Lexique.IdLemme(N, I) <= Lexique.NbreLemmes());
        }
    }
    const std::string Message = MsgNotesIgnorees(NomFichierNotes, Defauts);
    EXIGE(Bilan.Messages == (Message.empty() ? std::vector<std::string>{} : std::vector<std::string>{Message}));
    return 0;
}
