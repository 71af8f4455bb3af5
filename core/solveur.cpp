// SPDX-License-Identifier: MPL-2.0
// The solver's state and its propagation: domains, masks, the trail; its search is in
// core/solveurcherche.cpp.
//
// Calls in: the check's findings (core/explication), the fill (core/remplissage), "Autre mot
// ici" (core/autremot).
// Calls out: nothing but the index it is given and the standard library.
#include "core/solveur.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace verbarium {

namespace {

constexpr int NbLettres = 26;
constexpr std::uint32_t Alphabet = (std::uint32_t{1} << NbLettres) - 1;

std::uint32_t BitLettre(char C) { return std::uint32_t{1} << (C - 'A'); }
std::int32_t NbBits(std::uint32_t M) { return std::popcount(M); }

}  // namespace

TSolveur::TSolveur(const TGrille& Grille, const TIndexMots& Index, const std::vector<TFente>& Fentes,
                   std::vector<char> Exclues, std::uint8_t NoteMin)
    : m_index(Index), m_fentes(Fentes), m_exclues(std::move(Exclues)) {
    m_nCol = Grille.Colonnes();
    const auto NbCases = static_cast<std::size_t>(Grille.Lignes()) * static_cast<std::size_t>(m_nCol);
    m_masques.assign(NbCases, Alphabet);
    m_caseFentes.assign(NbCases, {-1, -1});
    m_casePos.assign(NbCases, {0, 0});
    for (std::int32_t I = 1; I <= Grille.Lignes(); ++I)
        for (std::int32_t J = 1; J <= m_nCol; ++J)
            if (const char L = Grille.Lettre(I, J); L != 0)
                m_masques[static_cast<std::size_t>((I - 1) * m_nCol + J - 1)] = BitLettre(L);

    const std::size_t N = m_fentes.size();
    m_etats.resize(N);
    m_debutCases.resize(N + 1, 0);
    m_debutDomaine.resize(N + 1, 0);
    for (std::size_t S = 0; S < N; ++S) {
        const TFente& Fe = m_fentes[S];
        m_debutCases[S + 1] = m_debutCases[S] + static_cast<std::size_t>(Fe.Long);
        const TListeLongueur& Liste = ListeDe(S);
        m_debutDomaine[S + 1] = m_debutDomaine[S] + static_cast<std::size_t>(Liste.NbBlocs);
        for (std::int32_t K = 0; K < Fe.Long; ++K) {
            const std::int32_t Sq =
                (Fe.Lig - 1 + (Fe.Horizontal ? 0 : K)) * m_nCol + Fe.Col - 1 + (Fe.Horizontal ? K : 0);
            m_cases.push_back(Sq);
            const std::size_t D = Fe.Horizontal ? 0 : 1;
            m_caseFentes[static_cast<std::size_t>(Sq)][D] = static_cast<std::int32_t>(S);
            m_casePos[static_cast<std::size_t>(Sq)][D] = K;
        }
        m_parLongueur[static_cast<std::size_t>(Fe.Long)].push_back(static_cast<std::int32_t>(S));
    }
    m_domaines.assign(m_debutDomaine[N], ~std::uint64_t{0});
    m_retire.assign(m_cases.size(), 0);
    m_enFile.assign(N, 0);
    m_change.assign(N, 0);
    m_fixes.assign(N, 0);
    m_poids.assign(N, 1.0);
    const std::size_t Seuil = std::clamp<std::size_t>(NoteMin, 1, NoteMax + 1);
    for (std::size_t S = 0; S < N; ++S) {
        const TListeLongueur& Liste = ListeDe(S);
        TEtat& E = m_etats[S];
        E.Lo = 0;
        E.Hi = Liste.NbBlocs;
        E.Compte = Liste.NbMots;
        if (Liste.NbMots % 64 != 0)
            m_domaines[m_debutDomaine[S + 1] - 1] = (std::uint64_t{1} << (Liste.NbMots % 64)) - 1;
        // A word noted below the minimum (0 always) is never placed; only a slot the maker
        // wrote in full may hold one. The index holds the best words first: those kept are a prefix.
        bool Pleine = true;
        for (std::size_t K = m_debutCases[S]; K < m_debutCases[S + 1] && Pleine; ++K)
            Pleine = NbBits(m_masques[static_cast<std::size_t>(m_cases[K])]) == 1;
        m_fixes[S] = Pleine ? 1 : 0;
        if (!Pleine && Liste.AuMoins[0] == Liste.NbMots && Liste.AuMoins[Seuil] < Liste.NbMots) {
            const std::int32_t Gardes = Liste.AuMoins[Seuil];
            std::uint64_t* D = m_domaines.data() + m_debutDomaine[S];
            for (std::int32_t Bl = 0; Bl < Liste.NbBlocs; ++Bl) {
                const std::int32_t Reste = Gardes - Bl * 64;
                D[Bl] = Reste >= 64 ? ~std::uint64_t{0} : Reste <= 0 ? 0 : (std::uint64_t{1} << Reste) - 1;
            }
            E.Compte = Gardes;
        } else if (!Pleine && Liste.NbPermis < Liste.NbMots &&
                   Liste.Permis.size() == static_cast<std::size_t>(Liste.NbBlocs)) {
            std::copy(Liste.Permis.begin(), Liste.Permis.end(),
                      m_domaines.begin() + static_cast<std::ptrdiff_t>(m_debutDomaine[S]));
            E.Compte = Liste.NbPermis;
        }
        // The given letters act as letters removed from a full alphabet.
        for (std::size_t K = m_debutCases[S]; K < m_debutCases[S + 1]; ++K)
            m_retire[K] = Alphabet & ~m_masques[static_cast<std::size_t>(m_cases[K])];
    }
}

std::vector<std::int32_t> TSolveur::FiltreLettres() {
    std::vector<std::int32_t> Vides;
    for (std::size_t S = 0; S < m_fentes.size(); ++S) {
        if (m_exclues[S] != 0) continue;
        Filtre(static_cast<std::int32_t>(S));
        if (m_etats[S].Compte == 0) Vides.push_back(static_cast<std::int32_t>(S));
    }
    return Vides;
}

bool TSolveur::PropageTout() {
    for (std::size_t S = 0; S < m_fentes.size(); ++S) {
        if (m_exclues[S] != 0) continue;
        m_change[S] = 1;
        Enfile(static_cast<std::int32_t>(S));
    }
    return Propage();
}

std::vector<std::int32_t> TSolveur::Mots(std::size_t S) const {
    std::vector<std::int32_t> R;
    const TEtat& E = m_etats[S];
    const std::uint64_t* D = m_domaines.data() + m_debutDomaine[S];
    for (std::int32_t B = E.Lo; B < E.Hi; ++B)
        for (std::uint64_t V = D[B]; V != 0; V &= V - 1) R.push_back(B * 64 + std::countr_zero(V));
    return R;
}

std::string_view TSolveur::Mot(std::size_t S) const {
    const TEtat& E = m_etats[S];
    const std::uint64_t* D = m_domaines.data() + m_debutDomaine[S];
    for (std::int32_t B = E.Lo; B < E.Hi; ++B)
        if (D[B] != 0) return MotNumero(S, B * 64 + std::countr_zero(D[B]));
    return {};
}

const TListeLongueur& TSolveur::ListeDe(std::size_t S) const {
    return m_index.Listes[static_cast<std::size_t>(m_fentes[S].Long)];
}

std::string_view TSolveur::MotNumero(std::size_t S, std::int32_t W) const {
    const auto L = static_cast<std::size_t>(m_fentes[S].Long);
    return {ListeDe(S).Lettres.data() + static_cast<std::size_t>(W) * L, L};
}

const std::uint64_t* TSolveur::Bits(std::size_t S, std::int32_t Pos, int Lettre) const {
    const TListeLongueur& Liste = ListeDe(S);
    return Liste.Bits.data() + (static_cast<std::size_t>(Pos) * NbLettres + static_cast<std::size_t>(Lettre)) *
                                   static_cast<std::size_t>(Liste.NbBlocs);
}

void TSolveur::Sauve(std::int32_t S) {
    TEtat& E = m_etats[static_cast<std::size_t>(S)];
    if (E.Niveau == m_niveauCourant) return;
    m_trace.push_back({false, S, 0, E, m_sauvegardes.size()});
    const std::uint64_t* D = m_domaines.data() + m_debutDomaine[static_cast<std::size_t>(S)];
    m_sauvegardes.insert(m_sauvegardes.end(), D + E.Lo, D + E.Hi);
    E.Niveau = m_niveauCourant;
}

void TSolveur::Defait(std::size_t Marque) {
    while (m_trace.size() > Marque) {
        const TTrace& T = m_trace.back();
        if (T.EstCase) {
            m_masques[static_cast<std::size_t>(T.Indice)] = T.AncienMasque;
        } else {
            const auto S = static_cast<std::size_t>(T.Indice);
            std::copy(m_sauvegardes.begin() + static_cast<std::ptrdiff_t>(T.Decalage), m_sauvegardes.end(),
                      m_domaines.begin() + static_cast<std::ptrdiff_t>(m_debutDomaine[S]) + T.AncienEtat.Lo);
            m_sauvegardes.resize(T.Decalage);
            m_etats[S] = T.AncienEtat;
        }
        m_trace.pop_back();
    }
}

void TSolveur::Enfile(std::int32_t S) {
    if (m_enFile[static_cast<std::size_t>(S)] != 0) return;
    m_enFile[static_cast<std::size_t>(S)] = 1;
    m_file.push_back(S);
}

void TSolveur::VideFile() {
    for (std::size_t K = m_tete; K < m_file.size(); ++K) {
        const auto S = static_cast<std::size_t>(m_file[K]);
        m_enFile[S] = 0;
        m_change[S] = 0;
        std::fill(m_retire.begin() + static_cast<std::ptrdiff_t>(m_debutCases[S]),
                  m_retire.begin() + static_cast<std::ptrdiff_t>(m_debutCases[S + 1]), 0);
    }
    m_file.clear();
    m_tete = 0;
}

bool TSolveur::Propage() {
    while (m_tete < m_file.size()) {
        const std::int32_t S = m_file[m_tete++];
        m_enFile[static_cast<std::size_t>(S)] = 0;
        if (!TraiteFente(S)) {
            VideFile();
            return false;
        }
    }
    m_file.clear();
    m_tete = 0;
    return true;
}

// Narrows square Sq to Nouveau and tells its other slot which letters went.
bool TSolveur::ReduitCase(std::int32_t Sq, TMasque Nouveau, std::int32_t Source) {
    TMasque& M = m_masques[static_cast<std::size_t>(Sq)];
    if (Nouveau == M) return true;
    const TMasque Partis = M & ~Nouveau;
    m_trace.push_back({true, Sq, M, {}, 0});
    M = Nouveau;
    if (M == 0) {
        Vide(Source);  // not expected: domains agree with their squares' letters
        return false;
    }
    for (std::size_t D = 0; D < 2; ++D) {
        const std::int32_t T = m_caseFentes[static_cast<std::size_t>(Sq)][D];
        if (T < 0 || T == Source || m_exclues[static_cast<std::size_t>(T)] != 0 ||
            m_etats[static_cast<std::size_t>(T)].Placee)
            continue;
        m_retire[m_debutCases[static_cast<std::size_t>(T)] +
                 static_cast<std::size_t>(m_casePos[static_cast<std::size_t>(Sq)][D])] |= Partis;
        Enfile(T);
    }
    return true;
}

// Applies the letters removed from the slot's squares to its domain; true when it changed.
bool TSolveur::Filtre(std::int32_t S) {
    const auto Su = static_cast<std::size_t>(S);
    struct TFiltre {
        const std::uint64_t* Lignes[NbLettres];
        int Nb;
        bool Inverse;  // keep the words that have none of these letters
    };
    std::array<TFiltre, LongueurMax> Filtres;
    int NbFiltres = 0;
    for (std::size_t K = m_debutCases[Su]; K < m_debutCases[Su + 1]; ++K) {
        const TMasque Partis = m_retire[K];
        if (Partis == 0) continue;
        m_retire[K] = 0;
        const TMasque Gardes = m_masques[static_cast<std::size_t>(m_cases[K])];
        const auto Pos = static_cast<std::int32_t>(K - m_debutCases[Su]);
        TFiltre& Fi = Filtres[static_cast<std::size_t>(NbFiltres++)];
        Fi.Inverse = NbBits(Partis) < NbBits(Gardes);
        TMasque Lettres = Fi.Inverse ? Partis : Gardes;
        Fi.Nb = 0;
        while (Lettres != 0) {
            Fi.Lignes[Fi.Nb++] = Bits(Su, Pos, std::countr_zero(Lettres));
            Lettres &= Lettres - 1;
        }
    }
    if (NbFiltres == 0) return false;
    Sauve(S);
    TEtat& E = m_etats[Su];
    std::uint64_t* D = m_domaines.data() + m_debutDomaine[Su];
    std::int32_t Compte = 0;
    for (std::int32_t B = E.Lo; B < E.Hi; ++B) {
        std::uint64_t V = D[B];
        for (int F = 0; F < NbFiltres && V != 0; ++F) {
            const TFiltre& Fi = Filtres[static_cast<std::size_t>(F)];
            std::uint64_t Acc = 0;
            for (int C = 0; C < Fi.Nb; ++C) Acc |= Fi.Lignes[C][B];
            V &= Fi.Inverse ? ~Acc : Acc;
        }
        D[B] = V;
        Compte += std::popcount(V);
    }
    const bool Change = Compte != E.Compte;
    E.Compte = Compte;
    while (E.Lo < E.Hi && D[E.Lo] == 0) ++E.Lo;
    while (E.Hi > E.Lo && D[E.Hi - 1] == 0) --E.Hi;
    return Change;
}

bool TSolveur::TraiteFente(std::int32_t S) {
    const auto Su = static_cast<std::size_t>(S);
    if (m_exclues[Su] != 0 || m_etats[Su].Placee) {
        // Letters left pending here would filter wrongly once the slot is open again.
        m_change[Su] = 0;
        std::fill(m_retire.begin() + static_cast<std::ptrdiff_t>(m_debutCases[Su]),
                  m_retire.begin() + static_cast<std::ptrdiff_t>(m_debutCases[Su + 1]), 0);
        return true;
    }
    const bool Filtree = Filtre(S);
    TEtat& E = m_etats[Su];
    if (E.Compte == 0) {
        Vide(S);
        m_change[Su] = 0;
        return false;
    }
    if (!Filtree && m_change[Su] == 0) return true;
    m_change[Su] = 0;

    // The letters the remaining words have at each position.
    const auto L = static_cast<std::size_t>(m_fentes[Su].Long);
    const std::size_t Debut = m_debutCases[Su];
    std::array<TMasque, LongueurMax> Appui{};
    std::int64_t Ouvertes = 0;
    for (std::size_t P = 0; P < L; ++P) {
        const TMasque M = m_masques[static_cast<std::size_t>(m_cases[Debut + P])];
        if (NbBits(M) > 1) Ouvertes += NbBits(M);
    }
    if (Ouvertes == 0) return true;
    const std::uint64_t* D = m_domaines.data() + m_debutDomaine[Su];
    if (static_cast<std::int64_t>(E.Compte) * static_cast<std::int64_t>(L) <= Ouvertes * (E.Hi - E.Lo)) {
        for (std::int32_t B = E.Lo; B < E.Hi; ++B)
            for (std::uint64_t V = D[B]; V != 0; V &= V - 1) {
                const std::string_view W = MotNumero(Su, B * 64 + std::countr_zero(V));
                for (std::size_t P = 0; P < L; ++P) Appui[P] |= BitLettre(W[P]);
            }
    } else {
        for (std::size_t P = 0; P < L; ++P) {
            const TMasque M = m_masques[static_cast<std::size_t>(m_cases[Debut + P])];
            if (NbBits(M) <= 1) {
                Appui[P] = M;
                continue;
            }
            for (TMasque Reste = M; Reste != 0; Reste &= Reste - 1) {
                const int C = std::countr_zero(Reste);
                const std::uint64_t* Ligne = Bits(Su, static_cast<std::int32_t>(P), C);
                for (std::int32_t B = E.Lo; B < E.Hi; ++B)
                    if ((D[B] & Ligne[B]) != 0) {
                        Appui[P] |= TMasque{1} << C;
                        break;
                    }
            }
        }
    }
    for (std::size_t P = 0; P < L; ++P) {
        const std::int32_t Sq = m_cases[Debut + P];
        if (!ReduitCase(Sq, m_masques[static_cast<std::size_t>(Sq)] & Appui[P], S)) return false;
    }
    return true;
}

// Slot S emptied: it and the slots crossing it weigh more in the choice of the next slot.
void TSolveur::Vide(std::int32_t S) {
    m_videe = S;
    if (S < 0) return;
    const auto Su = static_cast<std::size_t>(S);
    m_poids[Su] += 1;
    for (std::size_t K = m_debutCases[Su]; K < m_debutCases[Su + 1]; ++K)
        for (const std::int32_t T : m_caseFentes[static_cast<std::size_t>(m_cases[K])])
            if (T >= 0 && T != S) m_poids[static_cast<std::size_t>(T)] += 0.5;
}

// Drops word W from open slot T's candidates, when it is one; false when T is left with none.
bool TSolveur::RetireMot(std::int32_t T, std::int32_t W) {
    const auto Tu = static_cast<std::size_t>(T);
    TEtat& Et = m_etats[Tu];
    if (W / 64 < Et.Lo || W / 64 >= Et.Hi) return true;
    const std::uint64_t Bit = std::uint64_t{1} << (W % 64);
    if ((m_domaines[m_debutDomaine[Tu] + static_cast<std::size_t>(W / 64)] & Bit) == 0) return true;
    Sauve(T);
    m_domaines[m_debutDomaine[Tu] + static_cast<std::size_t>(W / 64)] &= ~Bit;
    if (--m_etats[Tu].Compte == 0) {
        Vide(T);
        return false;
    }
    m_change[Tu] = 1;
    Enfile(T);
    return true;
}

// Places word W in slot S: no other slot may take it, its letters fill the squares.
bool TSolveur::Affecte(std::int32_t S, std::int32_t W) {
    const auto Su = static_cast<std::size_t>(S);
    Sauve(S);
    TEtat& E = m_etats[Su];
    E.Placee = true;
    E.Lo = W / 64;
    E.Hi = E.Lo + 1;
    E.Compte = 1;
    m_domaines[m_debutDomaine[Su] + static_cast<std::size_t>(E.Lo)] = std::uint64_t{1} << (W % 64);
    const auto Long = static_cast<std::uint32_t>(m_fentes[Su].Long);
    for (const std::int32_t T : m_parLongueur[Long]) {
        const auto Tu = static_cast<std::size_t>(T);
        if (T == S || m_etats[Tu].Placee || m_exclues[Tu] != 0) continue;
        if (!RetireMot(T, W)) {
            VideFile();
            return false;
        }
    }
    // No other form of its lemma either, in any slot but those the maker wrote in full.
    if (!RetireFormes(Long, W, S)) return false;
    // The proper noun that reaches the cap leaves none to the other open slots.
    if (m_propresMax >= 0 && m_fixes[Su] == 0 && EstPropre(Su, W) && ++m_nbPropres >= m_propresMax && !RetirePropres())
        return false;
    const std::string_view Lettres = MotNumero(Su, W);
    for (std::size_t P = 0; P < Lettres.size(); ++P)
        if (!ReduitCase(m_cases[m_debutCases[Su] + P], BitLettre(Lettres[P]), S)) {
            VideFile();
            return false;
        }
    return Propage();
}

// Drops word W of length Longueur and the other forms of its lemma from every open slot but Sauf
// and those the maker wrote in full; the word itself stays wherever it is alone (a slot that holds
// it). False, with the queue emptied, when a slot is left none.
bool TSolveur::RetireFormes(std::size_t Longueur, std::int32_t W, std::int32_t Sauf) {
    const TListeLongueur& Liste = m_index.Listes[Longueur];
    const std::uint32_t Lemme = static_cast<std::size_t>(W) < Liste.Lemmes.size()
                                    ? Liste.Lemmes[static_cast<std::size_t>(W)]
                                    : std::numeric_limits<std::uint32_t>::max();
    if (Lemme >= m_index.DebutFormes.size() - 1) return true;
    for (std::uint32_t K = m_index.DebutFormes[Lemme]; K < m_index.DebutFormes[Lemme + 1]; ++K) {
        const std::uint32_t L2 = m_index.Formes[K] / FormeParLongueur;
        const auto W2 = static_cast<std::int32_t>(m_index.Formes[K] % FormeParLongueur);
        if ((L2 == Longueur && W2 == W) || L2 > LongueurMax) continue;
        for (const std::int32_t T : m_parLongueur[L2]) {
            const auto Tu = static_cast<std::size_t>(T);
            if (T == Sauf || m_etats[Tu].Placee || m_exclues[Tu] != 0 || m_fixes[Tu] != 0) continue;
            if (!RetireMot(T, W2)) {
                VideFile();
                return false;
            }
        }
    }
    return true;
}

bool TSolveur::ExclutFormesDesMotsFixes() {
    for (std::size_t S = 0; S < m_fentes.size(); ++S) {
        if (m_fixes[S] == 0 || m_exclues[S] != 0 || m_etats[S].Compte != 1) continue;
        const std::vector<std::int32_t> Seul = Mots(S);
        if (Seul.size() != 1) continue;
        const auto Long = static_cast<std::size_t>(m_fentes[S].Long);
        // The word itself: another slot may not repeat it either.
        for (const std::int32_t T : m_parLongueur[Long]) {
            const auto Tu = static_cast<std::size_t>(T);
            if (Tu == S || m_etats[Tu].Placee || m_exclues[Tu] != 0 || m_fixes[Tu] != 0) continue;
            if (!RetireMot(T, Seul[0])) {
                VideFile();
                return false;
            }
        }
        if (!RetireFormes(Long, Seul[0], static_cast<std::int32_t>(S))) return false;
    }
    return Propage();
}

bool TSolveur::ExclutFormes(std::string_view Mot) {
    if (Mot.size() < 2 || Mot.size() > static_cast<std::size_t>(LongueurMax)) return true;
    const std::int32_t W = m_index.Listes[Mot.size()].Numero(Mot);
    if (W < 0) return true;
    for (const std::int32_t T : m_parLongueur[Mot.size()]) {
        const auto Tu = static_cast<std::size_t>(T);
        if (m_etats[Tu].Placee || m_exclues[Tu] != 0 || m_fixes[Tu] != 0) continue;
        if (!RetireMot(T, W)) {
            VideFile();
            return false;
        }
    }
    return RetireFormes(Mot.size(), W, -1) && Propage();
}

bool TSolveur::Interdit(std::size_t S, std::string_view Mot) {
    if (S >= m_fentes.size() || m_fixes[S] != 0 || m_exclues[S] != 0 || m_etats[S].Placee ||
        Mot.size() != static_cast<std::size_t>(m_fentes[S].Long))
        return true;
    const std::int32_t W = ListeDe(S).Numero(Mot);
    if (W < 0) return true;
    if (!RetireMot(static_cast<std::int32_t>(S), W)) {
        VideFile();
        return false;
    }
    return Propage();
}

bool TSolveur::LimitePropres(std::int32_t Max) {
    m_propresMax = Max;
    m_nbPropres = 0;
    if (Max != 0) return true;
    return RetirePropres() && Propage();
}

bool TSolveur::EstPropre(std::size_t S, std::int32_t W) const {
    const TListeLongueur& Liste = ListeDe(S);
    const auto B = static_cast<std::size_t>(W / 64);
    return B < Liste.Propres.size() && (Liste.Propres[B] >> (W % 64) & 1U) != 0;
}

// Every open slot the maker did not write in full loses its proper nouns; queued for propagation.
bool TSolveur::RetirePropres() {
    for (std::size_t T = 0; T < m_fentes.size(); ++T) {
        TEtat& E = m_etats[T];
        if (E.Placee || m_exclues[T] != 0 || m_fixes[T] != 0) continue;
        const TListeLongueur& Liste = ListeDe(T);
        if (Liste.NbPropres == 0 || Liste.Propres.size() != static_cast<std::size_t>(Liste.NbBlocs)) continue;
        std::uint64_t* D = m_domaines.data() + m_debutDomaine[T];
        bool Touche = false;
        for (std::int32_t B = E.Lo; B < E.Hi && !Touche; ++B)
            Touche = (D[B] & Liste.Propres[static_cast<std::size_t>(B)]) != 0;
        if (!Touche) continue;
        Sauve(static_cast<std::int32_t>(T));
        std::int32_t Compte = 0;
        for (std::int32_t B = E.Lo; B < E.Hi; ++B) {
            D[B] &= ~Liste.Propres[static_cast<std::size_t>(B)];
            Compte += std::popcount(D[B]);
        }
        E.Compte = Compte;
        while (E.Lo < E.Hi && D[E.Lo] == 0) ++E.Lo;
        while (E.Hi > E.Lo && D[E.Hi - 1] == 0) --E.Hi;
        if (Compte == 0) {
            Vide(static_cast<std::int32_t>(T));
            VideFile();
            return false;
        }
        m_change[T] = 1;
        Enfile(static_cast<std::int32_t>(T));
    }
    return true;
}

// Drops word W from slot S's candidates.
bool TSolveur::Exclut(std::int32_t S, std::int32_t W) {
    const auto Su = static_cast<std::size_t>(S);
    Sauve(S);
    m_domaines[m_debutDomaine[Su] + static_cast<std::size_t>(W / 64)] &= ~(std::uint64_t{1} << (W % 64));
    if (--m_etats[Su].Compte == 0) {
        Vide(S);
        return false;
    }
    m_change[Su] = 1;
    Enfile(S);
    return Propage();
}
}  // namespace verbarium
