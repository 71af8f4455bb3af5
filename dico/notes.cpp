// SPDX-License-Identifier: MPL-2.0
// Notes_mots.txt into the lexicon: each line's word is looked up in the tables of its length by
// a walk that follows the file's order (the file is sorted, and so is each list in its table),
// so a line costs a comparison or two and nothing is allocated per line.
#include "dico/notes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <numeric>
#include <utility>

#include "dico/dicofichier.h"

namespace verbarium {

namespace {

// An entry waiting for its line: replaced by NoteDefaut once the file is read.
constexpr std::uint8_t SansNote = 0xFF;
// Lines are read from blocks of this size; a longer line is malformed anyway.
constexpr std::size_t TailleBloc = std::size_t{1} << 18;

bool Lettres(std::string_view S) {
    unsigned Hors = 0;
    for (const char C : S) Hors |= static_cast<unsigned char>(static_cast<unsigned char>(C) - 'A') < 26 ? 0U : 1U;
    return Hors == 0;
}

std::string Raison(TDefautNote Defaut) {
    switch (Defaut) {
        case TDefautNote::ChampManquant:
            return "il manque un champ (MOT;NOTE;LEMME)";
        case TDefautNote::MotIllegal:
            return "le mot n'est pas fait de lettres de A à Z";
        case TDefautNote::MotTropLong:
            return "le mot a plus de 25 lettres";
        case TDefautNote::NoteIllegale:
            return "la note n'est pas un nombre de 0 à 100";
        case TDefautNote::LemmeIllegal:
            return "le lemme n'est pas fait de 1 à 25 lettres de A à Z";
        case TDefautNote::Aucun:
            break;
    }
    return {};
}

// One list of one table, visited in increasing word order: by entry number when the list is
// sorted (the generated lists are), else through a sorted copy of its entry numbers.
class TParcours {
public:
    TParcours(const TVueDico& Vue, std::int32_t Premier, std::int32_t Dernier)
        : m_lettres(Vue.Lettres),
          m_n(static_cast<std::size_t>(Vue.N)),
          m_premier(Premier),
          m_nombre(std::max(0, Dernier - Premier + 1)) {
        for (std::int32_t R = 1; R < m_nombre; ++R)
            if (std::memcmp(MotBrut(m_premier + R - 1), MotBrut(m_premier + R), m_n) > 0) {
                m_ordre.resize(static_cast<std::size_t>(m_nombre));
                std::iota(m_ordre.begin(), m_ordre.end(), m_premier);
                std::stable_sort(m_ordre.begin(), m_ordre.end(), [this](std::int32_t A, std::int32_t B) {
                    return std::memcmp(MotBrut(A), MotBrut(B), m_n) < 0;
                });
                break;
            }
    }

    std::int32_t Entree(std::int32_t Rang) const {
        return m_ordre.empty() ? m_premier + Rang : m_ordre[static_cast<std::size_t>(Rang)];
    }

    // The ranks [Debut, Fin) of the entries equal to Mot (of the table's length). From where the
    // last search ended, by doubling steps: in a sorted file the word is usually right there.
    // Mot must come after the previous word searched, unless Recommence was called since.
    std::pair<std::int32_t, std::int32_t> Cherche(const char* Mot) {
        std::int32_t Bas = m_curseur;  // every rank below is before Mot
        std::int32_t Haut = m_nombre;  // every rank from here on is not
        if (Bas < m_nombre) {
            const int C = Compare(Bas, Mot);
            if (C > 0) return {Bas, Bas};
            if (C == 0) {
                Haut = Bas;
            } else {
                ++Bas;
                for (std::int32_t Pas = 1;; Pas *= 2) {
                    const std::int32_t Essai = Bas + Pas - 1;
                    if (Essai >= m_nombre) break;
                    if (Compare(Essai, Mot) >= 0) {
                        Haut = Essai;
                        break;
                    }
                    Bas = Essai + 1;
                    if (Pas > m_nombre) break;
                }
            }
        }
        while (Bas < Haut) {
            const std::int32_t Milieu = Bas + (Haut - Bas) / 2;
            if (Compare(Milieu, Mot) < 0)
                Bas = Milieu + 1;
            else
                Haut = Milieu;
        }
        std::int32_t Fin = Bas;
        while (Fin < m_nombre && Compare(Fin, Mot) == 0) ++Fin;
        m_curseur = Fin;
        return {Bas, Fin};
    }
    void Recommence() { m_curseur = 0; }

private:
    const char* MotBrut(std::int32_t Entree) const { return m_lettres + static_cast<std::size_t>(Entree - 1) * m_n; }
    int Compare(std::int32_t Rang, const char* Mot) const { return std::memcmp(MotBrut(Entree(Rang)), Mot, m_n); }

    const char* m_lettres;
    std::size_t m_n;
    std::int32_t m_premier;
    std::int32_t m_nombre;
    std::int32_t m_curseur = 0;
    std::vector<std::int32_t> m_ordre;
};

// Reads a regular file line by line (LF or CR LF), in large blocks; FIFOs and devices are
// refused without blocking.
class TLignesFichier {
public:
    ~TLignesFichier() {
        if (m_fd >= 0) ::close(m_fd);
    }
    bool Ouvre(const std::string& Chemin) {
        m_fd = ::open(Chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0) return false;
        struct stat Etat {};
        const int Drapeaux = ::fcntl(m_fd, F_GETFL);
        if (::fstat(m_fd, &Etat) != 0 || !S_ISREG(Etat.st_mode) || Drapeaux < 0 ||
            ::fcntl(m_fd, F_SETFL, Drapeaux & ~O_NONBLOCK) != 0) {
            ::close(m_fd);
            m_fd = -1;
            return false;
        }
        // A small file gets a buffer of its size: the block is for the full list. The buffer
        // grows should the file grow while it is read.
        const auto Taille = static_cast<std::size_t>(std::max<off_t>(Etat.st_size, 0));
        m_capacite = std::clamp<std::size_t>(Taille + 1, 4096, TailleBloc);
        m_tampon = std::make_unique_for_overwrite<char[]>(m_capacite);
        return true;
    }
    // The next line without its end; Longue when it did not fit a block (its bytes are lost).
    bool Lis(std::string_view& Ligne, bool& Longue) {
        Longue = false;
        for (;;) {
            const char* Debut = m_tampon.get() + m_debut;
            const auto* Lf = static_cast<const char*>(std::memchr(Debut, '\n', m_fin - m_debut));
            if (Lf != nullptr) {
                Ligne = {Debut, static_cast<std::size_t>(Lf - Debut)};
                m_debut += Ligne.size() + 1;
                if (m_saute) {
                    m_saute = false;
                    Longue = true;
                }
                return true;
            }
            if (m_finFichier) {
                if (m_debut == m_fin && !m_saute) return false;
                Ligne = {Debut, m_fin - m_debut};
                m_debut = m_fin;
                Longue = m_saute;
                m_saute = false;
                return true;
            }
            if (m_debut == 0 && m_fin == m_capacite && m_capacite < TailleBloc) {
                const std::size_t Capacite = std::min(m_capacite * 2, TailleBloc);
                auto Tampon = std::make_unique_for_overwrite<char[]>(Capacite);
                std::memcpy(Tampon.get(), m_tampon.get(), m_fin);
                m_tampon = std::move(Tampon);
                m_capacite = Capacite;
            } else if (m_debut == 0 && m_fin == TailleBloc) {
                m_saute = true;
                m_fin = 0;
            } else {
                std::memmove(m_tampon.get(), Debut, m_fin - m_debut);
                m_fin -= m_debut;
                m_debut = 0;
            }
            const ssize_t Lu = ::read(m_fd, m_tampon.get() + m_fin, m_capacite - m_fin);
            if (Lu < 0 && errno == EINTR) continue;
            if (Lu < 0) m_erreur = true;
            if (Lu <= 0)
                m_finFichier = true;
            else
                m_fin += static_cast<std::size_t>(Lu);
        }
    }
    bool Erreur() const { return m_erreur; }

private:
    int m_fd = -1;
    std::unique_ptr<char[]> m_tampon;
    std::size_t m_capacite = 0;
    std::size_t m_debut = 0;
    std::size_t m_fin = 0;
    bool m_finFichier = false;
    bool m_saute = false;
    bool m_erreur = false;
};

}  // namespace

bool LigneNoteInactive(std::string_view Ligne) {
    if (!Ligne.empty() && Ligne.front() == '#') return true;
    return std::all_of(Ligne.begin(), Ligne.end(), [](char C) { return C == ' ' || C == '\t' || C == '\r'; });
}

TDefautNote LitLigneNote(std::string_view Ligne, bool LemmeFacultatif, TLigneNote& Lue) {
    if (!Ligne.empty() && Ligne.back() == '\r') Ligne.remove_suffix(1);
    const std::size_t P1 = Ligne.find(';');
    if (P1 == std::string_view::npos) return TDefautNote::ChampManquant;
    const std::string_view Mot = Ligne.substr(0, P1);
    std::string_view Note = Ligne.substr(P1 + 1);
    std::string_view Lemme;
    const std::size_t P2 = Note.find(';');
    if (P2 != std::string_view::npos) {
        Lemme = Note.substr(P2 + 1);
        Note = Note.substr(0, P2);
        if (Lemme.empty()) return TDefautNote::ChampManquant;
    } else if (!LemmeFacultatif) {
        return TDefautNote::ChampManquant;
    }
    if (Mot.empty() || Note.empty()) return TDefautNote::ChampManquant;
    if (!Lettres(Mot)) return TDefautNote::MotIllegal;
    if (Mot.size() > static_cast<std::size_t>(LongueurMax)) return TDefautNote::MotTropLong;
    unsigned Valeur = 0;
    for (const char C : Note) {
        if (C < '0' || C > '9') return TDefautNote::NoteIllegale;
        Valeur = Valeur * 10 + static_cast<unsigned>(C - '0');
        if (Valeur > NoteMax) return TDefautNote::NoteIllegale;
    }
    if (!Lemme.empty() && (Lemme.size() > static_cast<std::size_t>(LongueurMax) || !Lettres(Lemme)))
        return TDefautNote::LemmeIllegal;
    Lue = {Mot, static_cast<std::uint8_t>(Valeur), Lemme};
    return TDefautNote::Aucun;
}

std::string MsgNotesIgnorees(std::string_view Fichier, const TDefautsNotes& D) {
    if (D.NbreIgnorees <= 0 && D.NbreDoubles <= 0) return {};
    std::string Texte = "Dans le fichier \"" + std::string(Fichier) + "\", ";
    if (D.NbreIgnorees == 1)
        Texte += "la ligne " + std::to_string(D.PremiereIgnoree) + " a été ignorée : " + Raison(D.Defaut);
    else if (D.NbreIgnorees > 1)
        Texte += std::to_string(D.NbreIgnorees) + " lignes ont été ignorées ; la première, ligne " +
                 std::to_string(D.PremiereIgnoree) + " : " + Raison(D.Defaut);
    if (D.NbreIgnorees > 0 && D.NbreDoubles > 0) Texte += " ; ";
    if (D.NbreDoubles == 1)
        Texte +=
            "la ligne " + std::to_string(D.PremierDouble) + " note un mot déjà noté, seule la première note compte";
    else if (D.NbreDoubles > 1)
        Texte += std::to_string(D.NbreDoubles) + " lignes notent un mot déjà noté (la première : ligne " +
                 std::to_string(D.PremierDouble) + "), seule la première note d'un mot compte";
    return Texte + ".";
}

TBilanNotes ChargeNotes(TLexique& Lexique, const TOptionsChargement& Options) {
    TBilanNotes Bilan;
    std::array<std::int32_t, LongueurMax + 1> Totaux{};
    Lexique.FixeLemmes({}, {0});
    for (int N = 1; N <= LongueurMax; ++N) {
        const TPlage Tous = PlageChoisie(Lexique.Table(N), TChoixDico::Tous);
        Totaux[static_cast<std::size_t>(N)] = Tous.Dernier;
        std::fill_n(Lexique.LemmesTable(N), Tous.Dernier, TIdLemme{0});
        std::fill_n(Lexique.NotesTable(N), Tous.Dernier, NoteDefaut);
    }
    TLignesFichier Fichier;
    if (!Fichier.Ouvre(CheminListe(NomFichierNotes, Options.DossierProgramme))) return Bilan;
    Bilan.Present = true;

    // Each list of each table, walked in the file's order; the lists are sorted apart.
    std::array<std::array<TParcours*, 2>, LongueurMax + 1> Parcours{};
    std::vector<std::unique_ptr<TParcours>> Tenus;
    std::array<std::uint8_t*, LongueurMax + 1> Notes{};
    std::array<TIdLemme*, LongueurMax + 1> Lemmes{};
    for (int N = 1; N <= LongueurMax; ++N) {
        const auto K = static_cast<std::size_t>(N);
        const TVueDico Vue = Lexique.Table(N);
        const TPlage Communs = PlageChoisie(Vue, TChoixDico::Communs);
        Tenus.push_back(std::make_unique<TParcours>(Vue, 1, Communs.Dernier));
        Parcours[K][0] = Tenus.back().get();
        Tenus.push_back(std::make_unique<TParcours>(Vue, Communs.Dernier + 1, Totaux[K]));
        Parcours[K][1] = Tenus.back().get();
        Notes[K] = Lexique.NotesTable(N);
        Lemmes[K] = Lexique.LemmesTable(N);
        std::fill_n(Notes[K], Totaux[K], SansNote);
    }

    TDefautsNotes Defauts;
    std::string_view Ligne;
    bool Longue = false;
    std::int64_t NumLigne = 0;
    TLigneNote Lue;
    // The previous word and lemma read: a word not after it sends the walks back to their start;
    // neighbouring forms often share their lemma.
    std::array<char, LongueurMax> Precedent{};
    std::size_t LongueurPrecedent = 0;
    std::array<char, LongueurMax> DernierLemme{};
    std::size_t LongueurDernierLemme = 0;
    TIdLemme IdDernierLemme = 0;
    while (Fichier.Lis(Ligne, Longue)) {
        ++NumLigne;
        if (!Longue && LigneNoteInactive(Ligne)) continue;
        const TDefautNote Defaut = Longue ? TDefautNote::MotIllegal : LitLigneNote(Ligne, false, Lue);
        if (Defaut != TDefautNote::Aucun) {
            if (Defauts.NbreIgnorees++ == 0) {
                Defauts.PremiereIgnoree = NumLigne;
                Defauts.Defaut = Defaut;
            }
            continue;
        }
        const auto K = Lue.Mot.size();
        // A word again (a duplicate) is looked for from the start too.
        const bool Recommence = Lue.Mot <= std::string_view(Precedent.data(), LongueurPrecedent);
        if (Recommence)
            for (std::array<TParcours*, 2>& Deux : Parcours)
                for (TParcours* P : Deux)
                    if (P != nullptr) P->Recommence();
        std::memcpy(Precedent.data(), Lue.Mot.data(), K);
        LongueurPrecedent = K;
        bool Vu = false;
        bool Nouveau = false;
        TIdLemme Lemme = 0;
        bool LemmeConnu = Lue.Lemme == Lue.Mot;
        for (TParcours* P : Parcours[K]) {
            const auto [Debut, Fin] = P->Cherche(Lue.Mot.data());
            for (std::int32_t R = Debut; R < Fin; ++R) {
                Vu = true;
                const auto E = static_cast<std::size_t>(P->Entree(R) - 1);
                if (Notes[K][E] != SansNote) continue;
                if (!LemmeConnu) {
                    if (Lue.Lemme != std::string_view(DernierLemme.data(), LongueurDernierLemme)) {
                        IdDernierLemme = Lexique.AjouteLemme(Lue.Lemme);
                        std::memcpy(DernierLemme.data(), Lue.Lemme.data(), Lue.Lemme.size());
                        LongueurDernierLemme = Lue.Lemme.size();
                    }
                    Lemme = IdDernierLemme;
                    LemmeConnu = true;
                }
                Notes[K][E] = Lue.Note;
                Lemmes[K][E] = Lemme;
                Nouveau = true;
            }
        }
        if (Vu && !Nouveau && Defauts.NbreDoubles++ == 0) Defauts.PremierDouble = NumLigne;
    }
    for (int N = 1; N <= LongueurMax; ++N) {
        const auto K = static_cast<std::size_t>(N);
        std::replace(Notes[K], Notes[K] + Totaux[K], SansNote, NoteDefaut);
    }
    Bilan.Complete = !Fichier.Erreur();
    if (std::string Message = MsgNotesIgnorees(NomFichierNotes, Defauts); !Message.empty())
        Bilan.Messages.push_back(std::move(Message));
    return Bilan;
}

}  // namespace verbarium
