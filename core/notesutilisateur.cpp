// SPDX-License-Identifier: MPL-2.0
// The user's own notes: reading "Mes mots.txt", noting a word in its text and in the file, the
// effective note.
//
// Calls in: the window (start-up, its memos' context menu), verbarium-cli (its loading, verifie,
// remplit and cherche --mes-mots), the word index (core/indexmots).
// Calls out: LitLigneNote and MsgNotesIgnorees (dico/notes), PlieAccents (core/declarations), the
// user files' reader and atomic replacement (core/fichierutilisateur).
#include "core/notesutilisateur.h"

#include <algorithm>
#include <utility>

#include "core/declarations.h"
#include "core/fichierutilisateur.h"
#include "dico/notes.h"

namespace verbarium {

namespace {

// A user file is a short list; a larger one is refused rather than read into memory.
constexpr std::size_t TailleMaxMesMots = std::size_t{64} << 20;

bool EstMot(std::string_view Mot) {
    return !Mot.empty() && Mot.size() <= static_cast<std::size_t>(LongueurMax) &&
           std::all_of(Mot.begin(), Mot.end(), [](char C) { return C >= 'A' && C <= 'Z'; });
}

// A line of the user's file, folded as the search folds what it is typed.
TDefautNote LitLigneUtilisateur(std::string_view Ligne, std::string& Plie, TLigneNote& Lue) {
    Plie = MajusculesAscii(PlieAccents(Ligne));
    return LitLigneNote(Plie, true, Lue);
}

struct TBornes {
    std::string_view Ligne;  // without its end
    std::string_view Fin;    // "\r\n", "\n", or for a last line without a line feed "\r" or ""
};

// The lines of Texte with their ends.
std::vector<TBornes> Decoupe(std::string_view Texte) {
    std::vector<TBornes> Lignes;
    std::size_t Debut = 0;
    while (Debut < Texte.size()) {
        const std::size_t Lf = Texte.find('\n', Debut);
        if (Lf == std::string_view::npos) {
            // A last line read as it would be once ended: one CR belongs to its end.
            const std::size_t Fin = Texte.back() == '\r' ? Texte.size() - 1 : Texte.size();
            Lignes.push_back({Texte.substr(Debut, Fin - Debut), Texte.substr(Fin)});
            break;
        }
        std::size_t FinLigne = Lf;
        if (FinLigne > Debut && Texte[FinLigne - 1] == '\r') --FinLigne;
        Lignes.push_back({Texte.substr(Debut, FinLigne - Debut), Texte.substr(FinLigne, Lf + 1 - FinLigne)});
        Debut = Lf + 1;
    }
    return Lignes;
}

}  // namespace

const TNoteUtilisateur* TNotesUtilisateur::Trouve(std::string_view Mot) const {
    const auto It = std::lower_bound(m_entrees.begin(), m_entrees.end(), Mot,
                                     [](const TNoteUtilisateur& E, std::string_view M) { return E.Mot < M; });
    return It != m_entrees.end() && It->Mot == Mot ? &*It : nullptr;
}

std::optional<std::uint8_t> TNotesUtilisateur::Note(std::string_view Mot) const {
    const TNoteUtilisateur* E = Trouve(Mot);
    if (E == nullptr) return std::nullopt;
    return E->Note;
}

bool TNotesUtilisateur::Fixe(std::string_view Mot, std::uint8_t Note, std::string_view Lemme) {
    if (!EstMot(Mot) || Note > NoteMax) return false;
    const auto It = std::lower_bound(m_entrees.begin(), m_entrees.end(), Mot,
                                     [](const TNoteUtilisateur& E, std::string_view M) { return E.Mot < M; });
    if (It != m_entrees.end() && It->Mot == Mot) {
        It->Note = Note;
        if (!Lemme.empty()) It->Lemme = std::string(Lemme);
    } else {
        m_entrees.insert(It, {std::string(Mot), Note, std::string(Lemme)});
    }
    return true;
}

std::uint64_t TNotesUtilisateur::Empreinte() const {
    std::uint64_t H = 0xCBF29CE484222325ULL;
    const auto Ajoute = [&H](std::string_view S) {
        for (const char C : S) {
            H ^= static_cast<unsigned char>(C);
            H *= 0x100000001B3ULL;
        }
        H ^= 0xFF;
        H *= 0x100000001B3ULL;
    };
    for (const TNoteUtilisateur& E : m_entrees) {
        Ajoute(E.Mot);
        Ajoute(std::string_view(reinterpret_cast<const char*>(&E.Note), 1));
        Ajoute(E.Lemme);
    }
    return H;
}

std::uint8_t NoteMot(const TLexique& Lexique, const TNotesUtilisateur& Notes, std::string_view Mot) {
    if (const auto Note = Notes.Note(Mot)) return *Note;
    const TVueDico Vue = Lexique.Table(static_cast<int>(Mot.size()));
    const TPlage Tous = PlageChoisie(Vue, TChoixDico::Tous);
    for (std::int32_t I = Tous.Premier; I <= Tous.Dernier; ++I)
        if (Vue.Mot(I) == Mot) return Vue.Note(I);
    return NoteDefaut;
}

TLectureNotesUtilisateur LitNotesUtilisateur(std::string_view Texte) {
    TLectureNotesUtilisateur Lecture;
    TDefautsNotes Defauts;
    struct TLue {
        TNoteUtilisateur Note;
        std::int64_t Ligne;
    };
    std::vector<TLue> Lues;
    std::string Plie;
    std::int64_t NumLigne = 0;
    for (const TBornes& B : Decoupe(Texte)) {
        ++NumLigne;
        if (LigneNoteInactive(B.Ligne)) continue;
        TLigneNote Lue;
        const TDefautNote Defaut = LitLigneUtilisateur(B.Ligne, Plie, Lue);
        if (Defaut != TDefautNote::Aucun) {
            if (Defauts.NbreIgnorees++ == 0) {
                Defauts.PremiereIgnoree = NumLigne;
                Defauts.Defaut = Defaut;
            }
            continue;
        }
        Lues.push_back({{std::string(Lue.Mot), Lue.Note, std::string(Lue.Lemme)}, NumLigne});
    }
    std::stable_sort(Lues.begin(), Lues.end(), [](const TLue& A, const TLue& B) { return A.Note.Mot < B.Note.Mot; });
    for (std::size_t K = 0; K < Lues.size(); ++K) {
        if (K > 0 && Lues[K].Note.Mot == Lues[K - 1].Note.Mot) {
            if (Defauts.NbreDoubles++ == 0 || Lues[K].Ligne < Defauts.PremierDouble)
                Defauts.PremierDouble = Lues[K].Ligne;
            continue;
        }
        Lecture.Notes.Fixe(Lues[K].Note.Mot, Lues[K].Note.Note, Lues[K].Note.Lemme);
    }
    if (std::string Message = MsgNotesIgnorees(NomFichierMesMots, Defauts); !Message.empty())
        Lecture.Messages.push_back(std::move(Message));
    return Lecture;
}

TLectureNotesUtilisateur LitFichierNotesUtilisateur(const std::string& Chemin) {
    std::string Texte;
    switch (LitFichierUtilisateur(Chemin, Texte, TailleMaxMesMots)) {
        case TLu::Absent:
            return {};
        case TLu::Illisible:
            return {{}, {"Le fichier \"" + Chemin + "\" n'a pas pu être lu : ses notes ne sont pas prises en compte."}};
        case TLu::Lu:
            break;
    }
    return LitNotesUtilisateur(Texte);
}

std::string TexteAvecNote(std::string_view Texte, std::string_view Mot, std::uint8_t Note) {
    const std::vector<TBornes> Lignes = Decoupe(Texte);
    std::string_view FinLigne = "\r\n";
    for (const TBornes& B : Lignes)
        if (B.Fin.ends_with('\n')) {
            FinLigne = B.Fin;
            break;
        }
    std::string Resultat;
    Resultat.reserve(Texte.size() + 40);
    bool Fait = false;
    std::string Plie;
    for (const TBornes& B : Lignes) {
        TLigneNote Lue;
        if (!Fait && !LigneNoteInactive(B.Ligne) && LitLigneUtilisateur(B.Ligne, Plie, Lue) == TDefautNote::Aucun &&
            Lue.Mot == Mot) {
            Resultat.append(Mot).append(";").append(std::to_string(Note));
            if (!Lue.Lemme.empty()) Resultat.append(";").append(Lue.Lemme);
            Fait = true;
        } else {
            Resultat.append(B.Ligne);
        }
        Resultat.append(B.Fin);
    }
    if (!Fait) {
        // The last line ended as it was read: a CR there was already part of its end.
        if (!Lignes.empty() && Lignes.back().Fin == "\r")
            Resultat.append("\n");
        else if (!Lignes.empty() && Lignes.back().Fin.empty())
            Resultat.append(FinLigne);
        Resultat.append(Mot).append(";").append(std::to_string(Note)).append(FinLigne);
    }
    return Resultat;
}

std::vector<TMotUtilisateur> MotsPourTables(const TNotesUtilisateur& Notes) {
    std::vector<TMotUtilisateur> Mots;
    Mots.reserve(Notes.Entrees().size());
    for (const TNoteUtilisateur& E : Notes.Entrees()) Mots.push_back({E.Mot, E.Note, E.Lemme});
    return Mots;
}

TIssueNoteFichier NoteDansFichier(const std::string& Chemin, std::string_view Mot, std::uint8_t Note) {
    if (!EstMot(Mot) || Note > NoteMax) return TIssueNoteFichier::MotRefuse;
    if (Chemin.empty()) return TIssueNoteFichier::SansFichier;
    // Every other line stays: the file is read whole first, and never replaced when it cannot be.
    switch (RemplaceFichierUtilisateur(Chemin, TailleMaxMesMots, [&](const std::string& Ancien) {
        return std::optional<std::string>(TexteAvecNote(Ancien, Mot, Note));
    })) {
        case TRemplacement::Ecrit:
        case TRemplacement::Inchange:
            return TIssueNoteFichier::Ecrite;
        case TRemplacement::Illisible:
            return TIssueNoteFichier::Illisible;
        case TRemplacement::NonEcrit:
            break;
    }
    return TIssueNoteFichier::NonEcrite;
}

std::string LigneNoteNonEnregistree(std::string_view Mot, std::string_view Chemin) {
    return "La note de " + std::string(Mot) + " n'a pas pu être enregistrée dans « " + std::string(Chemin) +
           " » : elle vaut jusqu'à la fermeture.";
}

std::string CheminMesMotsParDefaut() { return CheminDonneesParDefaut(NomFichierMesMots); }

}  // namespace verbarium
