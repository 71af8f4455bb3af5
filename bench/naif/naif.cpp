// SPDX-License-Identifier: MPL-2.0
// Plain backtracking, the fill's yardstick.
//
// Calls in: bench/bench_grille.cpp, fuzz/fuzz_remplit.cpp, tests/core/tst_grille.cpp.
// Calls out: TGrille (core/grille), EcheanceRemplissage (core/remplissage), LigneEchec
// (core/redaction).
#include "bench/naif/naif.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/redaction.h"

namespace verbarium {

namespace {

using THorloge = std::chrono::steady_clock;

// A fixed order of slots, candidates by scanning, no look-ahead.
class TNaif {
public:
    TNaif(const TGrille& Grille, const TIndexMots& Index, const TOptionsRemplissage& Options,
          THorloge::time_point Limite)
        : m_grille(Grille), m_index(Index), m_options(Options), m_limite(Limite), m_hasard(Options.Graine) {
        const std::vector<TFente> F = Grille.Fentes();
        // Longest first, then always the slot crossing most of those already ordered.
        std::vector<char> Pris(F.size(), 0);
        std::vector<std::vector<std::int32_t>> Cases(F.size());
        for (std::size_t S = 0; S < F.size(); ++S)
            for (std::int32_t K = 0; K < F[S].Long; ++K)
                Cases[S].push_back((F[S].LigCase(K) - 1) * 100 + F[S].ColCase(K) - 1);
        std::vector<char> Couverte(10000, 0);
        for (std::size_t N = 0; N < F.size(); ++N) {
            std::int64_t Meilleur = -1;
            std::size_t Choisie = 0;
            for (std::size_t S = 0; S < F.size(); ++S) {
                if (Pris[S] != 0) continue;
                std::int64_t Croisements = 0;
                for (const std::int32_t C : Cases[S]) Croisements += Couverte[static_cast<std::size_t>(C)];
                const std::int64_t Note = Croisements * 100 + F[S].Long;
                if (Note > Meilleur) {
                    Meilleur = Note;
                    Choisie = S;
                }
            }
            Pris[Choisie] = 1;
            for (const std::int32_t C : Cases[Choisie]) Couverte[static_cast<std::size_t>(C)] = 1;
            m_ordre.push_back(F[Choisie]);
        }
        for (int L = 0; L <= LongueurMax; ++L)
            m_utilises[static_cast<std::size_t>(L)].assign(
                static_cast<std::size_t>(Index.Listes[static_cast<std::size_t>(L)].NbMots), 0);
    }

    TIssueRemplissage Cherche() { return Place(0) ? TIssueRemplissage::Rempli : m_arret; }
    const TGrille& Grille() const { return m_grille; }
    std::int64_t Noeuds() const { return m_noeuds; }

private:
    // True once cancelled or out of time; m_arret then says which.
    bool Arrete() {
        if (m_arret != TIssueRemplissage::Impossible) return true;
        if (m_options.Annulation != nullptr && m_options.Annulation->load(std::memory_order_relaxed))
            m_arret = TIssueRemplissage::Annule;
        else if (THorloge::now() >= m_limite)
            m_arret = TIssueRemplissage::DelaiDepasse;
        return m_arret != TIssueRemplissage::Impossible;
    }

    bool Place(std::size_t N) {
        if (N == m_ordre.size()) return true;
        const TFente& Fe = m_ordre[N];
        const auto L = static_cast<std::size_t>(Fe.Long);
        const TListeLongueur& Liste = m_index.Listes[L];
        std::vector<char>& Utilises = m_utilises[L];
        const std::string Avant = m_grille.MotFente(Fe);
        if (Liste.NbMots == 0) return false;
        const auto Depart = static_cast<std::int32_t>(
            (static_cast<std::uint64_t>(m_hasard()) * static_cast<std::uint64_t>(Liste.NbMots)) >> 32);
        for (std::int32_t K = 0; K < Liste.NbMots; ++K) {
            if ((K & 1023) == 0 && Arrete()) return false;
            std::int32_t W = Depart + K;
            if (W >= Liste.NbMots) W -= Liste.NbMots;
            if (Utilises[static_cast<std::size_t>(W)] != 0) continue;
            const char* Mot = Liste.Lettres.data() + static_cast<std::size_t>(W) * L;
            bool Convient = true;
            for (std::size_t P = 0; P < L && Convient; ++P) Convient = Avant[P] == CaseBlanche || Avant[P] == Mot[P];
            if (!Convient) continue;
            ++m_noeuds;
            Ecrit(Fe, Mot);
            Utilises[static_cast<std::size_t>(W)] = 1;
            if (Place(N + 1)) return true;
            Utilises[static_cast<std::size_t>(W)] = 0;
            Ecrit(Fe, Avant.data());  // '-' empties a square again
            if (Arrete()) return false;
        }
        return false;
    }

    void Ecrit(const TFente& Fe, const char* Lettres) {
        for (std::int32_t K = 0; K < Fe.Long; ++K) m_grille.FixeLettre(Fe.LigCase(K), Fe.ColCase(K), Lettres[K]);
    }

    TGrille m_grille;
    const TIndexMots& m_index;
    const TOptionsRemplissage& m_options;
    THorloge::time_point m_limite;
    std::mt19937 m_hasard;
    std::vector<TFente> m_ordre;
    std::array<std::vector<char>, LongueurMax + 1> m_utilises;
    std::int64_t m_noeuds = 0;
    TIssueRemplissage m_arret = TIssueRemplissage::Impossible;  // DelaiDepasse or Annule once stopped
};

}  // namespace

TRemplissage RemplitNaif(const TGrille& Grille, const TIndexMots& Index, const TOptionsRemplissage& Options) {
    const auto Debut = THorloge::now();
    TNaif Naif(Grille, Index, Options, EcheanceRemplissage(Debut, Options.DelaiSecondes));
    TRemplissage R;
    R.Grille = Grille;
    R.Issue = Naif.Cherche();
    if (R.Issue == TIssueRemplissage::Rempli)
        R.Grille = Naif.Grille();
    else
        R.Lignes.push_back(LigneEchec(R.Issue, Options.DelaiSecondes));
    R.Noeuds = Naif.Noeuds();
    R.Secondes = std::chrono::duration<double>(THorloge::now() - Debut).count();
    return R;
}

}  // namespace verbarium
