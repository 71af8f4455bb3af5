// SPDX-License-Identifier: MPL-2.0
// Arbitrary bytes as the user's "Mes mots.txt" through the reader the programs use: words of
// 1..25 letters A..Z, sorted and each once, notes 0..100, at most one message. Noting a word in
// the text (as the memos' menu does) and reading it again changes that word's note and nothing
// else, message included.
#include "core/notesutilisateur.h"
#include "fuzz/fuzz_commun.h"

using namespace verbarium;

namespace {

bool EstMot(std::string_view Mot) {
    if (Mot.empty() || Mot.size() > static_cast<std::size_t>(LongueurMax)) return false;
    for (const char C : Mot)
        if (C < 'A' || C > 'Z') return false;
    return true;
}

void Verifie(const TLectureNotesUtilisateur& Lecture) {
    EXIGE(Lecture.Messages.size() <= 1);
    const std::vector<TNoteUtilisateur>& E = Lecture.Notes.Entrees();
    for (std::size_t K = 0; K < E.size(); ++K) {
        EXIGE(EstMot(E[K].Mot));
        EXIGE(E[K].Note <= NoteMax);
        EXIGE(E[K].Lemme.empty() || EstMot(E[K].Lemme));
        EXIGE(K == 0 || E[K - 1].Mot < E[K].Mot);
        EXIGE(Lecture.Notes.Trouve(E[K].Mot) == &E[K]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DossierDeTravail();
    static unsigned Compteur = 0;
    const std::string_view Texte(reinterpret_cast<const char*>(data), size);
    const TLectureNotesUtilisateur Lecture = LitNotesUtilisateur(Texte);
    Verifie(Lecture);
    // One input in 64 through a real file as well, which must read the same.
    if (Compteur++ % 64 == 0) {
        EcritFichier(NomFichierMesMots, data, size);
        const TLectureNotesUtilisateur DuFichier = LitFichierNotesUtilisateur(NomFichierMesMots);
        std::remove(NomFichierMesMots);
        EXIGE(DuFichier.Notes == Lecture.Notes && DuFichier.Messages == Lecture.Messages);
    }

    // A word the text notes already (the last byte chooses which), or a new one.
    const std::vector<TNoteUtilisateur>& E = Lecture.Notes.Entrees();
    const std::uint8_t Choix = size > 0 ? data[size - 1] : 0;
    const std::string Mot = E.empty() || Choix % 4 == 0 ? std::string("ZZFUZZ") : E[Choix % E.size()].Mot;
    const auto Note = static_cast<std::uint8_t>(Choix % (NoteMax + 1));
    const TLectureNotesUtilisateur Relue = LitNotesUtilisateur(TexteAvecNote(Texte, Mot, Note));
    Verifie(Relue);
    TNotesUtilisateur Attendues = Lecture.Notes;
    EXIGE(Attendues.Fixe(Mot, Note));
    EXIGE(Relue.Notes == Attendues);
    EXIGE(Relue.Messages == Lecture.Messages);
    return 0;
}
