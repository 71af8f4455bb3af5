// SPDX-License-Identifier: MPL-2.0
// TSolveur's search: which slot next, which word in it, when to restart, and one word tried in a
// slot (for "Autre mot ici"). The propagation it relies on is in core/solveur.cpp.
#include "core/solveur.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace verbarium {

namespace {

constexpr int NbLettres = 26;
// The best words' circle: candidates noted within this of the best one are drawn evenly.
constexpr int CercleProches = 10;
// The note from which a word counts as one in use: the notes give 60 and more to the forms a
// frequency list holds.
constexpr std::size_t NoteEnUsage = 60;

std::int32_t NbBits(std::uint32_t M) { return std::popcount(M); }

}  // namespace

TIssueRemplissage TSolveur::Cherche(const TOptionsRemplissage& Options, std::chrono::steady_clock::time_point Limite,
                                    std::int64_t& Noeuds) {
    std::mt19937 Hasard(Options.Graine);
    m_niveauCourant = ++m_dernierNiveau;
    const std::int64_t NiveauRacine = m_niveauCourant;
    const std::size_t MarqueRacine = m_trace.size();
    const std::int32_t PropresRacine = m_nbPropres;
    std::vector<TChoix> Pile;
    std::int64_t Echecs = 0;
    std::int32_t Relance = 1;
    std::int64_t Seuil = SeuilRelance(Relance);
    for (;;) {
        if (Options.Annulation != nullptr && Options.Annulation->load(std::memory_order_relaxed))
            return TIssueRemplissage::Annule;
        if (std::chrono::steady_clock::now() >= Limite) return TIssueRemplissage::DelaiDepasse;
        const std::int32_t S = ChoisitFente();
        if (S < 0) return TIssueRemplissage::Rempli;
        const std::int32_t W = ChoisitMot(S, Hasard, Options.Uniforme ? -1 : CercleProches);
        m_niveauCourant = ++m_dernierNiveau;
        Pile.push_back({m_trace.size(), m_niveauCourant, S, W, m_nbPropres});
        ++Noeuds;
        if (Options.Avancement != nullptr) {
            Options.Avancement->Placees.store(static_cast<std::int32_t>(Pile.size()), std::memory_order_relaxed);
            Options.Avancement->Noeuds.store(Noeuds, std::memory_order_relaxed);
        }
        if (Affecte(S, W)) continue;
        // The word failed: drop it from its slot one level up, and further up while that fails.
        for (;;) {
            if (Pile.empty()) return TIssueRemplissage::Impossible;
            const TChoix C = Pile.back();
            Pile.pop_back();
            Defait(C.Marque);
            m_nbPropres = C.Propres;
            m_niveauCourant = Pile.empty() ? NiveauRacine : Pile.back().Niveau;
            ++Echecs;
            if (Exclut(C.Fente, C.Mot)) break;
        }
        if (Echecs >= Seuil && !Pile.empty()) {
            // A heavy subtree early on is left for a fresh start with other choices.
            Defait(MarqueRacine);
            m_nbPropres = PropresRacine;
            Pile.clear();
            m_niveauCourant = NiveauRacine;
            Echecs = 0;
            Seuil = SeuilRelance(++Relance);
        }
    }
}

TIssueRemplissage TSolveur::EssaieMot(std::int32_t S, std::int32_t W, const TOptionsRemplissage& Options,
                                      std::chrono::steady_clock::time_point Limite, std::int64_t& Noeuds) {
    const std::size_t Marque = m_trace.size();
    const std::int64_t Niveau = m_niveauCourant;
    const std::int32_t Propres = m_nbPropres;
    m_niveauCourant = ++m_dernierNiveau;
    ++Noeuds;
    TIssueRemplissage Issue = TIssueRemplissage::Impossible;
    if (Affecte(S, W)) Issue = Cherche(Options, Limite, Noeuds);
    if (Issue != TIssueRemplissage::Rempli) {
        Defait(Marque);
        m_nbPropres = Propres;
        m_niveauCourant = Niveau;
    }
    return Issue;
}

// Luby's sequence times a base: short runs mostly, now and then a long one.
std::int64_t TSolveur::SeuilRelance(std::int32_t I) {
    std::int64_t Etendue = 1;
    std::int32_t Seq = 0;
    while (Etendue < I + 1) {
        ++Seq;
        Etendue = 2 * Etendue + 1;
    }
    std::int64_t X = I - 1;
    while (Etendue - 1 != X) {
        Etendue = (Etendue - 1) >> 1;
        --Seq;
        X %= Etendue;
    }
    return (std::int64_t{1} << Seq) * 200;
}

// The open slot with the fewest candidates for its weight (how often it or its crossings
// emptied: the knot of the grid is tied first, and a restart remembers it), the longest first
// among equals.
std::int32_t TSolveur::ChoisitFente() const {
    std::int32_t Meilleure = -1;
    double MeilleurRapport = 0;
    for (std::size_t S = 0; S < m_fentes.size(); ++S) {
        const TEtat& E = m_etats[S];
        if (E.Placee || m_exclues[S] != 0) continue;
        const double Rapport = static_cast<double>(E.Compte) / m_poids[S];
        if (Meilleure < 0 || Rapport < MeilleurRapport ||
            (Rapport == MeilleurRapport && m_fentes[S].Long > m_fentes[static_cast<std::size_t>(Meilleure)].Long)) {
            Meilleure = static_cast<std::int32_t>(S);
            MeilleurRapport = Rapport;
        }
    }
    return Meilleure;
}

// A candidate for slot S. For the even draw (negative Proches): the first open word at or after a
// random place. Otherwise among the words noted within Proches of the best one still open (the
// index holds them first), the one that leaves its crossings the most room, words in use
// counting most: a word whose letters starve a crossing is a dead end met later, and a crossing
// left only rare words is a poor entry. A little of the seed's noise picks among near-equals.
std::int32_t TSolveur::ChoisitMot(std::int32_t S, std::mt19937& Hasard, int Proches) const {
    const auto Su = static_cast<std::size_t>(S);
    const TEtat& E = m_etats[Su];
    const std::uint64_t* D = m_domaines.data() + m_debutDomaine[Su];
    // The first word of [Debut, Fin) still open, -1 when none is.
    const auto Premier = [D](std::int32_t Debut, std::int32_t Fin) -> std::int32_t {
        for (std::int32_t B = Debut / 64; B * 64 < Fin; ++B) {
            std::uint64_t V = D[B];
            if (B == Debut / 64) V &= ~std::uint64_t{0} << (Debut % 64);
            if (V == 0) continue;
            const std::int32_t W = B * 64 + std::countr_zero(V);
            return W < Fin ? W : -1;
        }
        return -1;
    };
    std::int32_t Debut = E.Lo * 64;
    std::int32_t Fin = E.Hi * 64;
    const TListeLongueur& Liste = ListeDe(Su);
    const auto Tire = [&Hasard](std::int32_t De, std::int32_t A) {
        return De + static_cast<std::int32_t>(
                        (static_cast<std::uint64_t>(Hasard()) * static_cast<std::uint64_t>(A - De)) >> 32);
    };
    if (Proches < 0 || Liste.AuMoins[0] != Liste.NbMots) {
        const std::int32_t Tirage = Tire(Debut, Fin);
        const std::int32_t W = Premier(Tirage, Fin);
        return W >= 0 ? W : Premier(Debut, Tirage);
    }
    Debut = Premier(Debut, Fin);
    if (Debut < 0) return -1;  // not reached: an open slot's domain is never empty
    const int Meilleure = Liste.Notes[static_cast<std::size_t>(Debut)];
    // Blocks outside [Lo, Hi) may hold stale bits: never read past Hi.
    // A word in use is never passed over for one that is not.
    const int Plancher = Meilleure >= static_cast<int>(NoteEnUsage) ? static_cast<int>(NoteEnUsage) : 0;
    Fin = std::min(Fin, Liste.AuMoins[static_cast<std::size_t>(std::max(Meilleure - Proches, Plancher))]);

    // Room each letter leaves the crossing at each position (log2 of its words, those in use
    // counting eight times the others); 0 where the square is settled or has no open crossing.
    const auto L = static_cast<std::size_t>(m_fentes[Su].Long);
    std::array<std::array<float, NbLettres>, LongueurMax> Place{};
    for (std::size_t P = 0; P < L; ++P) {
        const auto Sq = static_cast<std::size_t>(m_cases[m_debutCases[Su] + P]);
        const TMasque M = m_masques[Sq];
        const std::size_t Dir = m_fentes[Su].Horizontal ? 1 : 0;
        const std::int32_t T = m_caseFentes[Sq][Dir];
        if (NbBits(M) <= 1 || T < 0) continue;
        const auto Tu = static_cast<std::size_t>(T);
        const TEtat& Et = m_etats[Tu];
        if (Et.Placee || m_exclues[Tu] != 0) continue;
        const TListeLongueur& LT = ListeDe(Tu);
        const std::uint64_t* DT = m_domaines.data() + m_debutDomaine[Tu];
        const std::int32_t EnUsage = LT.AuMoins[NoteEnUsage];
        for (TMasque Reste = M; Reste != 0; Reste &= Reste - 1) {
            const int C = std::countr_zero(Reste);
            const std::uint64_t* Ligne = Bits(Tu, m_casePos[Sq][Dir], C);
            std::int32_t Bons = 0;
            std::int32_t Autres = 0;
            for (std::int32_t B = Et.Lo; B < Et.Hi; ++B) {
                const std::uint64_t V = DT[B] & Ligne[B];
                if (V == 0) continue;
                const std::int32_t Limite = EnUsage - B * 64;
                const std::uint64_t Haut = Limite >= 64  ? ~std::uint64_t{0}
                                           : Limite <= 0 ? 0
                                                         : (std::uint64_t{1} << Limite) - 1;
                Bons += std::popcount(V & Haut);
                Autres += std::popcount(V & ~Haut);
            }
            Place[P][static_cast<std::size_t>(C)] =
                std::log2(static_cast<float>(Bons) + static_cast<float>(Autres) / 8.0F + 1.0F / 64.0F);
        }
    }

    // Every open word of the circle when it is small, else a sample from a random place.
    constexpr std::int32_t NbExamines = 256;
    std::uniform_real_distribution<float> Bruit(0.0F, 1.0F);
    std::int32_t Choisi = -1;
    float MeilleurScore = -std::numeric_limits<float>::infinity();
    const std::int32_t Depart = Tire(Debut, Fin);
    std::int32_t Examines = 0;
    for (int Tour = 0; Tour < 2 && Examines < NbExamines; ++Tour) {
        const std::int32_t De = Tour == 0 ? Depart : Debut;
        const std::int32_t A = Tour == 0 ? Fin : Depart;
        for (std::int32_t W = Premier(De, A); W >= 0 && Examines < NbExamines; W = W + 1 < A ? Premier(W + 1, A) : -1) {
            ++Examines;
            const std::string_view Lettres = MotNumero(Su, W);
            float Score = Bruit(Hasard);
            for (std::size_t P = 0; P < L; ++P) Score += Place[P][static_cast<std::size_t>(Lettres[P] - 'A')];
            if (Score > MeilleurScore) {
                MeilleurScore = Score;
                Choisi = W;
            }
        }
    }
    return Choisi;
}

}  // namespace verbarium
