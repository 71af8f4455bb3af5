// SPDX-License-Identifier: MPL-2.0
// The word index of the check and fill, and its cache.
//
// Calls in: whoever hands an index to the check, the fill, "Autre mot ici" or the grid's
// statistics: ConstruitIndexMots from verbarium-cli verifie and remplit (one index per run) and
// the fuzzer; IndexMots from the window and the fill-quality tool; both from the grid benchmark
// and the tests.
// Calls out: TLexique::Table and PlageChoisie (dico/lexique), the user's notes (core/notesutilisateur).
#include "core/indexmots.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace verbarium {

namespace {

constexpr int NbLettres = 26;

bool EstLettre(char C) { return C >= 'A' && C <= 'Z'; }

// Changes whenever a word the choice covers, or its note, or a user's note changes: the cached
// index is then not reused.
std::uint64_t Empreinte(const TLexique& Lexique, TChoixDico Choix, const TNotesUtilisateur& Notes) {
    std::uint64_t H = 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(static_cast<std::int32_t>(Choix));
    const auto Melange = [&H](std::uint64_t V) {
        H ^= V;
        H *= 0xFF51AFD7ED558CCDULL;
        H ^= H >> 29;
    };
    for (int L = 1; L <= LongueurMax; ++L) {
        const TVueDico Vue = Lexique.Table(L);
        const TPlage B = PlageChoisie(Vue, Choix);
        const std::int32_t Nombre = B.Dernier - B.Premier + 1;
        Melange(static_cast<std::uint64_t>(Nombre));
        if (B.Dernier < B.Premier) continue;
        const char* P = Vue.Lettres + static_cast<std::size_t>(B.Premier - 1) * static_cast<std::size_t>(L);
        const std::size_t Taille = static_cast<std::size_t>(B.Dernier - B.Premier + 1) * static_cast<std::size_t>(L);
        std::size_t I = 0;
        for (; I + 8 <= Taille; I += 8) {
            std::uint64_t V = 0;
            for (std::size_t K = 0; K < 8; ++K)
                V |= static_cast<std::uint64_t>(static_cast<unsigned char>(P[I + K])) << (8 * K);
            Melange(V);
        }
        for (; I < Taille; ++I) Melange(static_cast<unsigned char>(P[I]));
        const std::uint8_t* Q = Vue.Notes + (B.Premier - 1);
        const auto NbNotes = static_cast<std::size_t>(B.Dernier) - static_cast<std::size_t>(B.Premier) + 1;
        for (I = 0; I + 8 <= NbNotes; I += 8) {
            std::uint64_t V = 0;
            for (std::size_t K = 0; K < 8; ++K) V |= static_cast<std::uint64_t>(Q[I + K]) << (8 * K);
            Melange(V);
        }
        for (; I < NbNotes; ++I) Melange(Q[I]);
        if (Vue.Lemmes != nullptr)
            for (std::int32_t J = B.Premier; J <= B.Dernier; ++J) Melange(Vue.IdLemme(J));
    }
    Melange(Notes.Empreinte());
    return H;
}

// The indexes handed out lately, most recent first. A few are kept so that a process working
// with two lexicons, or several choices, does not rebuild at every call.
class TCacheIndex {
public:
    std::shared_ptr<const TIndexMots> Index(const TLexique& Lexique, TChoixDico Choix, const TNotesUtilisateur& Notes) {
        const std::uint64_t E = Empreinte(Lexique, Choix, Notes);
        // Building under the lock: two threads asking for one index build it once.
        const std::lock_guard<std::mutex> Garde(m_verrou);
        auto Trouvee = std::find_if(m_entrees.begin(), m_entrees.end(),
                                    [&](const TEntree& T) { return T.Empreinte == E && T.Index->Choix == Choix; });
        if (Trouvee == m_entrees.end()) {
            if (m_entrees.size() == NbEntrees) m_entrees.pop_back();
            m_entrees.insert(m_entrees.begin(),
                             {E, std::make_shared<const TIndexMots>(ConstruitIndexMots(Lexique, Choix, Notes))});
        } else {
            std::rotate(m_entrees.begin(), Trouvee, Trouvee + 1);
        }
        return m_entrees.front().Index;
    }

private:
    static constexpr std::size_t NbEntrees = 4;
    struct TEntree {
        std::uint64_t Empreinte = 0;
        std::shared_ptr<const TIndexMots> Index;
    };
    std::mutex m_verrou;
    std::vector<TEntree> m_entrees;
};

}  // namespace

std::int32_t TListeLongueur::Numero(std::string_view Mot) const {
    if (Mot.empty() || NbMots == 0 || Lettres.size() % Mot.size() != 0 ||
        Lettres.size() / Mot.size() != static_cast<std::size_t>(NbMots))
        return -1;
    for (std::int32_t W = 0; W < NbMots; ++W)
        if (std::string_view(Lettres.data() + static_cast<std::size_t>(W) * Mot.size(), Mot.size()) == Mot) return W;
    return -1;
}

TIndexMots ConstruitIndexMots(const TLexique& Lexique, TChoixDico Choix, const TNotesUtilisateur& Notes) {
    TIndexMots Index;
    Index.Choix = Choix;
    // The user's words by length, in their order.
    std::array<std::vector<const TNoteUtilisateur*>, LongueurMax + 1> ParLongueur;
    for (const TNoteUtilisateur& E : Notes.Entrees()) ParLongueur[E.Mot.size()].push_back(&E);
    // Lemma texts to their numbers, and each lemma's forms, in the order met.
    std::unordered_map<std::string_view, std::uint32_t> NumerosLemmes;
    std::vector<std::vector<std::uint32_t>> FormesLemmes;
    for (int L = 2; L <= LongueurMax; ++L) {
        const TVueDico Vue = Lexique.Table(L);
        const TPlage B = PlageChoisie(Vue, Choix);
        TListeLongueur& Liste = Index.Listes[static_cast<std::size_t>(L)];
        const std::vector<const TNoteUtilisateur*>& DuUtilisateur = ParLongueur[static_cast<std::size_t>(L)];
        const auto NoteUtilisateur = [&DuUtilisateur](std::string_view Mot) -> const TNoteUtilisateur* {
            const auto It = std::lower_bound(DuUtilisateur.begin(), DuUtilisateur.end(), Mot,
                                             [](const TNoteUtilisateur* E, std::string_view M) { return E->Mot < M; });
            return It != DuUtilisateur.end() && (*It)->Mot == Mot ? *It : nullptr;
        };
        struct TCandidat {
            std::string_view Mot;
            std::uint8_t Note;
            std::string_view Lemme;
            bool Propre = false;
        };
        std::vector<TCandidat> Candidats;
        // A word in both lists counts once: it may still appear only once in a grid.
        std::unordered_set<std::string_view> Vus;
        for (std::int32_t I = B.Premier; I <= B.Dernier; ++I) {
            const std::string_view Mot = Vue.Mot(I);
            if (!std::all_of(Mot.begin(), Mot.end(), EstLettre) || !Vus.insert(Mot).second) continue;
            const TNoteUtilisateur* DeLui = DuUtilisateur.empty() ? nullptr : NoteUtilisateur(Mot);
            const TIdLemme Id = Vue.Lemmes != nullptr ? Vue.IdLemme(I) : 0;
            std::string_view Lemme = Id != 0 ? Lexique.TexteLemme(Id) : Mot;
            if (DeLui != nullptr && !DeLui->Lemme.empty()) Lemme = DeLui->Lemme;
            Candidats.push_back(
                {Mot, DeLui != nullptr ? DeLui->Note : Vue.Note(I), Lemme.empty() ? Mot : Lemme, I > Vue.NbreCommuns});
        }
        // The user's words that neither list holds (a listed word the choice leaves out stays out).
        if (!DuUtilisateur.empty()) {
            std::unordered_set<std::string_view> Listes;
            const TPlage Tous = PlageChoisie(Vue, TChoixDico::Tous);
            for (std::int32_t I = Tous.Premier; I <= Tous.Dernier; ++I) Listes.insert(Vue.Mot(I));
            for (const TNoteUtilisateur* E : DuUtilisateur)
                if (Listes.count(E->Mot) == 0)
                    Candidats.push_back(
                        {E->Mot, E->Note, E->Lemme.empty() ? std::string_view(E->Mot) : E->Lemme, false});
        }
        // Best noted first, so the fill meets the best words first.
        std::stable_sort(Candidats.begin(), Candidats.end(),
                         [](const TCandidat& A, const TCandidat& C) { return A.Note > C.Note; });
        for (const TCandidat& C : Candidats) {
            Liste.Lettres.insert(Liste.Lettres.end(), C.Mot.begin(), C.Mot.end());
            Liste.Notes.push_back(C.Note);
            const auto [Entree, Nouveau] =
                NumerosLemmes.try_emplace(C.Lemme, static_cast<std::uint32_t>(FormesLemmes.size()));
            if (Nouveau) FormesLemmes.emplace_back();
            FormesLemmes[Entree->second].push_back(static_cast<std::uint32_t>(L) * FormeParLongueur +
                                                   static_cast<std::uint32_t>(Liste.NbMots));
            Liste.Lemmes.push_back(Entree->second);
            ++Liste.NbMots;
        }
        for (std::size_t N = 0; N < Liste.AuMoins.size(); ++N)
            Liste.AuMoins[N] =
                static_cast<std::int32_t>(std::partition_point(Liste.Notes.begin(), Liste.Notes.end(),
                                                               [N](std::uint8_t Note) { return Note >= N; }) -
                                          Liste.Notes.begin());
        Liste.NbBlocs = (Liste.NbMots + 63) / 64;
        const auto NbBlocs = static_cast<std::size_t>(Liste.NbBlocs);
        Liste.Bits.assign(static_cast<std::size_t>(L) * NbLettres * NbBlocs, 0);
        Liste.Permis.assign(NbBlocs, 0);
        Liste.Propres.assign(NbBlocs, 0);
        for (std::int32_t W = 0; W < Liste.NbMots; ++W) {
            if (Candidats[static_cast<std::size_t>(W)].Propre) {
                Liste.Propres[static_cast<std::size_t>(W / 64)] |= std::uint64_t{1} << (W % 64);
                ++Liste.NbPropres;
            }
            for (int P = 0; P < L; ++P) {
                const char C = Liste.Lettres[static_cast<std::size_t>(W) * static_cast<std::size_t>(L) +
                                             static_cast<std::size_t>(P)];
                const std::size_t Ligne = static_cast<std::size_t>(P) * NbLettres + static_cast<std::size_t>(C - 'A');
                Liste.Bits[Ligne * NbBlocs + static_cast<std::size_t>(W / 64)] |= std::uint64_t{1} << (W % 64);
            }
            if (Liste.Notes[static_cast<std::size_t>(W)] > 0) {
                Liste.Permis[static_cast<std::size_t>(W / 64)] |= std::uint64_t{1} << (W % 64);
                ++Liste.NbPermis;
            }
        }
    }
    for (const std::vector<std::uint32_t>& F : FormesLemmes) {
        Index.Formes.insert(Index.Formes.end(), F.begin(), F.end());
        Index.DebutFormes.push_back(static_cast<std::uint32_t>(Index.Formes.size()));
    }
    return Index;
}

std::shared_ptr<const TIndexMots> IndexMots(const TLexique& Lexique, TChoixDico Choix, const TNotesUtilisateur& Notes) {
    // The one cache of the process (documented exception to "no global state").
    static TCacheIndex Cache;
    return Cache.Index(Lexique, Choix, Notes);
}

}  // namespace verbarium
