// SPDX-License-Identifier: MPL-2.0
// The word index of the check and fill, and its cache.
//
// Calls in: whoever hands an index to VerifieGrille and RemplitGrille: ConstruitIndexMots from
// verbarium-cli verifie and remplit (one index per run) and the fuzzer; IndexMots from the
// window and the benchmark; both from the tests.
// Calls out: TLexique::Table and PlageChoisie (dico/lexique) only.
#include "core/indexmots.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace verbarium {

namespace {

constexpr int NbLettres = 26;

bool EstLettre(char C) { return C >= 'A' && C <= 'Z'; }

// Changes whenever a word the choice covers changes: the cached index is then not reused.
std::uint64_t Empreinte(const TLexique& Lexique, TChoixDico Choix) {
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
    }
    return H;
}

// The indexes handed out lately, most recent first. A few are kept so that a process working
// with two lexicons, or several choices, does not rebuild at every call.
class TCacheIndex {
public:
    std::shared_ptr<const TIndexMots> Index(const TLexique& Lexique, TChoixDico Choix) {
        const std::uint64_t E = Empreinte(Lexique, Choix);
        // Building under the lock: two threads asking for one index build it once.
        const std::lock_guard<std::mutex> Garde(m_verrou);
        auto Trouvee = std::find_if(m_entrees.begin(), m_entrees.end(),
                                    [&](const TEntree& T) { return T.Empreinte == E && T.Index->Choix == Choix; });
        if (Trouvee == m_entrees.end()) {
            if (m_entrees.size() == NbEntrees) m_entrees.pop_back();
            m_entrees.insert(m_entrees.begin(),
                             {E, std::make_shared<const TIndexMots>(ConstruitIndexMots(Lexique, Choix))});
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

TIndexMots ConstruitIndexMots(const TLexique& Lexique, TChoixDico Choix) {
    TIndexMots Index;
    Index.Choix = Choix;
    for (int L = 2; L <= LongueurMax; ++L) {
        const TVueDico Vue = Lexique.Table(L);
        const TPlage B = PlageChoisie(Vue, Choix);
        TListeLongueur& Liste = Index.Listes[static_cast<std::size_t>(L)];
        // A word in both lists counts once: it may still appear only once in a grid.
        std::unordered_set<std::string_view> Vus;
        for (std::int32_t I = B.Premier; I <= B.Dernier; ++I) {
            const std::string_view Mot = Vue.Mot(I);
            if (!std::all_of(Mot.begin(), Mot.end(), EstLettre) || !Vus.insert(Mot).second) continue;
            Liste.Lettres.insert(Liste.Lettres.end(), Mot.begin(), Mot.end());
            ++Liste.NbMots;
        }
        Liste.NbBlocs = (Liste.NbMots + 63) / 64;
        const auto NbBlocs = static_cast<std::size_t>(Liste.NbBlocs);
        Liste.Bits.assign(static_cast<std::size_t>(L) * NbLettres * NbBlocs, 0);
        for (std::int32_t W = 0; W < Liste.NbMots; ++W)
            for (int P = 0; P < L; ++P) {
                const char C = Liste.Lettres[static_cast<std::size_t>(W) * static_cast<std::size_t>(L) +
                                             static_cast<std::size_t>(P)];
                const std::size_t Ligne = static_cast<std::size_t>(P) * NbLettres + static_cast<std::size_t>(C - 'A');
                Liste.Bits[Ligne * NbBlocs + static_cast<std::size_t>(W / 64)] |= std::uint64_t{1} << (W % 64);
            }
    }
    return Index;
}

std::shared_ptr<const TIndexMots> IndexMots(const TLexique& Lexique, TChoixDico Choix) {
    // The one cache of the process (documented exception to "no global state").
    static TCacheIndex Cache;
    return Cache.Index(Lexique, Choix);
}

}  // namespace verbarium
