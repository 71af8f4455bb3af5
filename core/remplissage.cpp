// SPDX-License-Identifier: MPL-2.0
// Grid-wide check and fill.
//
// Calls in: verbarium-cli verifie and remplit, the benchmark, the fuzzer; the window's
// context menu later, on a worker thread over a copy of its grid.
// Calls out: TableDico (dicofichier) to build the index; EstNoire, Cellule, NbLignes,
// NbColonnes, Caractere (motscroises, declarations) for GrilleCourante only.
//
// A slot's candidates are a bitset over the words of its length (its domain); a square's
// allowed letters are a 26-bit mask. Propagation alternates: a square's mask filters the
// domains of its two slots, and a domain's letters at each position narrow the masks.
// Every change is recorded on a trail, so a failed branch is undone without copying.
#include "core/remplissage.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <mutex>
#include <random>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "core/declarations.h"
#include "core/motscroises.h"
#include "core/sauvegarde.h"

namespace verbarium {


namespace {

constexpr int NbLettres = 26;
using TMasque = std::uint32_t;
constexpr TMasque Alphabet = (TMasque{1} << NbLettres) - 1;

bool EstLettre(char C) { return C >= 'A' && C <= 'Z'; }
TMasque BitLettre(char C) { return TMasque{1} << (C - 'A'); }
std::int32_t NbBits(TMasque M) { return std::popcount(M); }

using THorloge = std::chrono::steady_clock;

THorloge::time_point Echeance(THorloge::time_point Debut, double Secondes) {
    if (!(Secondes > 0)) return Debut;  // NaN and negatives too
    // Past a year the limit means "none"; the cap keeps the conversion in range.
    const double Borne = std::min(Secondes, 365.0 * 24 * 3600);
    return Debut + std::chrono::duration_cast<THorloge::duration>(std::chrono::duration<double>(Borne));
}

double Ecoule(THorloge::time_point Debut) {
    return std::chrono::duration<double>(THorloge::now() - Debut).count();
}

// The entries of a table that a dictionary choice covers, counts clamped to its capacity.
struct TBornes {
    std::int32_t Premier = 1;
    std::int32_t Dernier = 0;
};

TBornes Bornes(const TVueTable& Vue, std::int32_t Choix) {
    const std::int32_t Communs = std::clamp(*Vue.NbreCommuns, std::int32_t{0}, Vue.Capacite);
    const std::int32_t Total = std::clamp(*Vue.NbreTotal, std::int32_t{0}, Vue.Capacite);
    TBornes B;
    if (Choix == 0) B.Dernier = Communs;
    if (Choix == 1) {
        B.Premier = Communs + 1;
        B.Dernier = Total;
    }
    if (Choix == 2) B.Dernier = std::max(Communs, Total);
    return B;
}

// Changes whenever a word of the choice changes: the cached index then gets rebuilt.
std::uint64_t Empreinte(std::int32_t Choix) {
    std::uint64_t H = 0x9E3779B97F4A7C15ULL ^ static_cast<std::uint64_t>(Choix);
    const auto Melange = [&H](std::uint64_t V) {
        H ^= V;
        H *= 0xFF51AFD7ED558CCDULL;
        H ^= H >> 29;
    };
    for (int L = 1; L <= LongueurMax; ++L) {
        const TVueTable Vue = TableDico(L);
        const TBornes B = Bornes(Vue, Choix);
        const std::int32_t Nombre = B.Dernier - B.Premier + 1;
        Melange(static_cast<std::uint64_t>(Nombre));
        if (B.Dernier < B.Premier) continue;
        const char* P = Vue.Lettres + static_cast<std::size_t>(B.Premier - 1) * static_cast<std::size_t>(L);
        const std::size_t Taille = static_cast<std::size_t>(B.Dernier - B.Premier + 1) * static_cast<std::size_t>(L);
        std::size_t I = 0;
        for (; I + 8 <= Taille; I += 8) {
            std::uint64_t V = 0;
            for (std::size_t K = 0; K < 8; ++K) V |= static_cast<std::uint64_t>(static_cast<unsigned char>(P[I + K])) << (8 * K);
            Melange(V);
        }
        for (; I < Taille; ++I) Melange(static_cast<unsigned char>(P[I]));
    }
    return H;
}

}  // namespace

std::string MotifGrilleRefusee(const TRangees& Grille) {
    if (Grille.size() < 2) return "le nombre de lignes est trop petit.";
    if (Grille.size() > static_cast<std::size_t>(TailleGrilleMax)) return "le nombre de lignes est trop grand.";
    const std::size_t NCol = Grille[0].size();
    if (NCol < 2 || NCol > static_cast<std::size_t>(TailleGrilleMax))
        return "la première ligne doit avoir de 2 à 25 caractères.";
    for (const std::string& Ligne : Grille)
        if (Ligne.size() != NCol) return "les lignes sont de longueurs inégales.";
    for (const std::string& Ligne : Grille)
        for (const char C : Ligne)
            if (C != CaseNoire && C != CaseBlanche && !EstLettre(C)) return "des caractères illégaux ont été rencontrés.";
    return {};
}

TRangees GrilleCourante() {
    const std::int32_t R = std::clamp(NbLignes, std::int32_t{2}, TailleGrilleMax);
    const std::int32_t C = std::clamp(NbColonnes, std::int32_t{2}, TailleGrilleMax);
    TRangees Grille(static_cast<std::size_t>(R), std::string(static_cast<std::size_t>(C), CaseBlanche));
    for (std::int32_t I = 1; I <= R; ++I)
        for (std::int32_t J = 1; J <= C; ++J) {
            char& Car = Grille[static_cast<std::size_t>(I - 1)][static_cast<std::size_t>(J - 1)];
            if (EstNoire[static_cast<std::size_t>(I)][static_cast<std::size_t>(J)])
                Car = CaseNoire;
            else if (const char L = Caractere(Cellule(J, I)); EstLettre(L))
                Car = L;
        }
    return Grille;
}

bool AppliqueGrille(const TRangees& Grille) {
    const TRangees Actuelle = GrilleCourante();
    if (!MotifGrilleRefusee(Grille).empty() || Grille.size() != Actuelle.size() || Grille[0].size() != Actuelle[0].size())
        return false;
    for (std::size_t I = 0; I < Grille.size(); ++I)
        for (std::size_t J = 0; J < Grille[I].size(); ++J)
            if ((Grille[I][J] == CaseNoire) != (Actuelle[I][J] == CaseNoire)) return false;
    for (std::size_t I = 0; I < Grille.size(); ++I)
        for (std::size_t J = 0; J < Grille[I].size(); ++J) {
            const char C = Grille[I][J];
            if (C == CaseNoire) continue;
            FixeCellule(static_cast<std::int32_t>(J + 1), static_cast<std::int32_t>(I + 1),
                        C == CaseBlanche ? std::string_view() : std::string_view(&C, 1));
        }
    return true;
}

std::string TexteGrille(const TRangees& Grille) {
    std::string Texte;
    for (std::size_t I = 0; I < Grille.size(); ++I) {
        if (I > 0) Texte += "\r\n";
        Texte += Grille[I];
    }
    return Texte;
}

std::vector<TFente> Fentes(const TRangees& Grille) {
    std::vector<TFente> R;
    if (!MotifGrilleRefusee(Grille).empty()) return R;
    const auto NLig = static_cast<std::int32_t>(Grille.size());
    const auto NCol = static_cast<std::int32_t>(Grille[0].size());
    const auto Blanche = [&Grille](std::int32_t I, std::int32_t J) {
        return Grille[static_cast<std::size_t>(I)][static_cast<std::size_t>(J)] != CaseNoire;
    };
    for (std::int32_t I = 0; I < NLig; ++I)
        for (std::int32_t J = 0; J < NCol;) {
            std::int32_t Fin = J;
            while (Fin < NCol && Blanche(I, Fin)) ++Fin;
            if (Fin - J >= 2) R.push_back({true, I + 1, J + 1, Fin - J});
            J = Fin + 1;
        }
    for (std::int32_t J = 0; J < NCol; ++J)
        for (std::int32_t I = 0; I < NLig;) {
            std::int32_t Fin = I;
            while (Fin < NLig && Blanche(Fin, J)) ++Fin;
            if (Fin - I >= 2) R.push_back({false, I + 1, J + 1, Fin - I});
            I = Fin + 1;
        }
    return R;
}

std::string NomFente(const TFente& Fente) {
    if (Fente.Horizontal)
        return "Ligne " + LongIntToString(Fente.Lig) + ", colonnes " + LongIntToString(Fente.Col) + " à " +
               LongIntToString(Fente.Col + Fente.Long - 1);
    return "Colonne " + LongIntToString(Fente.Col) + ", lignes " + LongIntToString(Fente.Lig) + " à " +
           LongIntToString(Fente.Lig + Fente.Long - 1);
}

std::string MotFente(const TRangees& Grille, const TFente& Fente) {
    std::string Mot;
    for (std::int32_t K = 0; K < Fente.Long; ++K) {
        const std::int32_t I = Fente.Lig - 1 + (Fente.Horizontal ? 0 : K);
        const std::int32_t J = Fente.Col - 1 + (Fente.Horizontal ? K : 0);
        Mot += Grille[static_cast<std::size_t>(I)][static_cast<std::size_t>(J)];
    }
    return Mot;
}

TIndexMots ConstruitIndexMots(std::int32_t Choix) {
    TIndexMots Index;
    Index.Choix = Choix;
    for (int L = 2; L <= LongueurMax; ++L) {
        const TVueTable Vue = TableDico(L);
        const TBornes B = Bornes(Vue, Choix);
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
                const char C = Liste.Lettres[static_cast<std::size_t>(W) * static_cast<std::size_t>(L) + static_cast<std::size_t>(P)];
                const std::size_t Ligne = static_cast<std::size_t>(P) * NbLettres + static_cast<std::size_t>(C - 'A');
                Liste.Bits[Ligne * NbBlocs + static_cast<std::size_t>(W / 64)] |= std::uint64_t{1} << (W % 64);
            }
    }
    return Index;
}

std::shared_ptr<const TIndexMots> IndexMots(std::int32_t Choix) {
    struct TCache {
        std::uint64_t Empreinte = 0;
        std::shared_ptr<const TIndexMots> Index;
    };
    static std::mutex Verrou;
    static std::array<TCache, 4> Caches;  // choices 0..2, and one for any other value
    const std::size_t K = Choix >= 0 && Choix <= 2 ? static_cast<std::size_t>(Choix) : 3;
    const std::uint64_t E = Empreinte(Choix);
    const std::lock_guard<std::mutex> Garde(Verrou);
    TCache& Cache = Caches[K];
    if (!Cache.Index || Cache.Empreinte != E || Cache.Index->Choix != Choix) {
        Cache.Index = std::make_shared<const TIndexMots>(ConstruitIndexMots(Choix));
        Cache.Empreinte = E;
    }
    return Cache.Index;
}

namespace {

// The solver's state over one grid: slots, square masks, slot domains, the trail.
class TSolveur {
public:
    TSolveur(const TRangees& Grille, const TIndexMots& Index, const std::vector<TFente>& Fentes,
             std::vector<char> Exclues)
        : Index_(Index), F_(Fentes), Exclues_(std::move(Exclues)) {
        NCol_ = static_cast<std::int32_t>(Grille[0].size());
        const std::size_t NbCases = Grille.size() * Grille[0].size();
        Masque_.assign(NbCases, Alphabet);
        CaseFentes_.assign(NbCases, {-1, -1});
        CasePos_.assign(NbCases, {0, 0});
        for (std::size_t I = 0; I < Grille.size(); ++I)
            for (std::size_t J = 0; J < Grille[I].size(); ++J)
                if (EstLettre(Grille[I][J])) Masque_[I * Grille[I].size() + J] = BitLettre(Grille[I][J]);

        const std::size_t N = F_.size();
        Etat_.resize(N);
        DebutCases_.resize(N + 1, 0);
        DebutDomaine_.resize(N + 1, 0);
        for (std::size_t S = 0; S < N; ++S) {
            const TFente& Fe = F_[S];
            DebutCases_[S + 1] = DebutCases_[S] + static_cast<std::size_t>(Fe.Long);
            const TListeLongueur& Liste = ListeDe(S);
            DebutDomaine_[S + 1] = DebutDomaine_[S] + static_cast<std::size_t>(Liste.NbBlocs);
            for (std::int32_t K = 0; K < Fe.Long; ++K) {
                const std::int32_t Sq = (Fe.Lig - 1 + (Fe.Horizontal ? 0 : K)) * NCol_ + Fe.Col - 1 + (Fe.Horizontal ? K : 0);
                Cases_.push_back(Sq);
                const std::size_t D = Fe.Horizontal ? 0 : 1;
                CaseFentes_[static_cast<std::size_t>(Sq)][D] = static_cast<std::int32_t>(S);
                CasePos_[static_cast<std::size_t>(Sq)][D] = K;
            }
            ParLongueur_[static_cast<std::size_t>(Fe.Long)].push_back(static_cast<std::int32_t>(S));
        }
        Domaines_.assign(DebutDomaine_[N], ~std::uint64_t{0});
        Retire_.assign(Cases_.size(), 0);
        EnFile_.assign(N, 0);
        Change_.assign(N, 0);
        for (std::size_t S = 0; S < N; ++S) {
            const TListeLongueur& Liste = ListeDe(S);
            TEtat& E = Etat_[S];
            E.Lo = 0;
            E.Hi = Liste.NbBlocs;
            E.Compte = Liste.NbMots;
            if (Liste.NbMots % 64 != 0) Domaines_[DebutDomaine_[S + 1] - 1] = (std::uint64_t{1} << (Liste.NbMots % 64)) - 1;
            // The given letters act as letters removed from a full alphabet.
            for (std::size_t K = DebutCases_[S]; K < DebutCases_[S + 1]; ++K)
                Retire_[K] = Alphabet & ~Masque_[static_cast<std::size_t>(Cases_[K])];
        }
    }

    // Filters every slot by the letters in place alone; the slots left without a word.
    std::vector<std::int32_t> FiltreLettres() {
        std::vector<std::int32_t> Vides;
        for (std::size_t S = 0; S < F_.size(); ++S) {
            if (Exclues_[S] != 0) continue;
            Filtre(static_cast<std::int32_t>(S));
            if (Etat_[S].Compte == 0) Vides.push_back(static_cast<std::int32_t>(S));
        }
        return Vides;
    }

    // Arc consistency over every slot taking part; false when a domain empties (Videe()).
    bool PropageTout() {
        for (std::size_t S = 0; S < F_.size(); ++S) {
            if (Exclues_[S] != 0) continue;
            Change_[S] = 1;
            Enfile(static_cast<std::int32_t>(S));
        }
        return Propage();
    }

    std::int32_t Videe() const { return Videe_; }
    std::int32_t Compte(std::size_t S) const { return Etat_[S].Compte; }

    enum class TFin { Rempli, Impossible, Delai, Annule };

    // Depth-first search with restarts; on Rempli every slot holds its word.
    TFin Cherche(const TOptionsRemplissage& Options, THorloge::time_point Limite, std::int64_t& Noeuds) {
        std::mt19937 Hasard(Options.Graine);
        NiveauCourant_ = ++DernierNiveau_;
        const std::int64_t NiveauRacine = NiveauCourant_;
        const std::size_t MarqueRacine = Trace_.size();
        std::vector<TChoix> Pile;
        std::int64_t Echecs = 0;
        std::int32_t Relance = 1;
        std::int64_t Seuil = SeuilRelance(Relance);
        for (;;) {
            if (Options.Annulation != nullptr && Options.Annulation->load(std::memory_order_relaxed)) return TFin::Annule;
            if (THorloge::now() >= Limite) return TFin::Delai;
            const std::int32_t S = ChoisitFente();
            if (S < 0) return TFin::Rempli;
            const std::int32_t W = ChoisitMot(S, Hasard);
            NiveauCourant_ = ++DernierNiveau_;
            Pile.push_back({Trace_.size(), NiveauCourant_, S, W});
            ++Noeuds;
            if (Options.Avancement != nullptr) {
                Options.Avancement->Placees.store(static_cast<std::int32_t>(Pile.size()), std::memory_order_relaxed);
                Options.Avancement->Noeuds.store(Noeuds, std::memory_order_relaxed);
            }
            if (Affecte(S, W)) continue;
            // The word failed: drop it from its slot one level up, and further up while that fails.
            for (;;) {
                if (Pile.empty()) return TFin::Impossible;
                const TChoix C = Pile.back();
                Pile.pop_back();
                Defait(C.Marque);
                NiveauCourant_ = Pile.empty() ? NiveauRacine : Pile.back().Niveau;
                ++Echecs;
                if (Exclut(C.Fente, C.Mot)) break;
            }
            if (Echecs >= Seuil && !Pile.empty()) {
                // A heavy subtree early on is left for a fresh start with other choices.
                Defait(MarqueRacine);
                Pile.clear();
                NiveauCourant_ = NiveauRacine;
                Echecs = 0;
                Seuil = SeuilRelance(++Relance);
            }
        }
    }

    // The word of a slot whose domain holds one word.
    std::string_view Mot(std::size_t S) const {
        const TEtat& E = Etat_[S];
        const std::uint64_t* D = Domaines_.data() + DebutDomaine_[S];
        for (std::int32_t B = E.Lo; B < E.Hi; ++B)
            if (D[B] != 0) return MotNumero(S, B * 64 + std::countr_zero(D[B]));
        return {};
    }

private:
    struct TEtat {
        std::int32_t Lo = 0;  // blocks outside [Lo, Hi) are empty
        std::int32_t Hi = 0;
        std::int32_t Compte = 0;
        bool Placee = false;
        std::int64_t Niveau = -1;  // the level whose trail holds this slot's saved domain
    };
    struct TTrace {
        bool EstCase = false;
        std::int32_t Indice = 0;
        TMasque AncienMasque = 0;
        TEtat AncienEtat;
        std::size_t Decalage = 0;
    };
    struct TChoix {
        std::size_t Marque;
        std::int64_t Niveau;
        std::int32_t Fente;
        std::int32_t Mot;
    };

    const TListeLongueur& ListeDe(std::size_t S) const {
        return Index_.Listes[static_cast<std::size_t>(F_[S].Long)];
    }
    std::string_view MotNumero(std::size_t S, std::int32_t W) const {
        const auto L = static_cast<std::size_t>(F_[S].Long);
        return {ListeDe(S).Lettres.data() + static_cast<std::size_t>(W) * L, L};
    }
    const std::uint64_t* Bits(std::size_t S, std::int32_t Pos, int Lettre) const {
        const TListeLongueur& Liste = ListeDe(S);
        return Liste.Bits.data() +
               (static_cast<std::size_t>(Pos) * NbLettres + static_cast<std::size_t>(Lettre)) * static_cast<std::size_t>(Liste.NbBlocs);
    }

    // Luby's sequence times a base: short runs mostly, now and then a long one.
    static std::int64_t SeuilRelance(std::int32_t I) {
        std::int64_t Taille = 1;
        std::int32_t Seq = 0;
        while (Taille < I + 1) {
            ++Seq;
            Taille = 2 * Taille + 1;
        }
        std::int64_t X = I - 1;
        while (Taille - 1 != X) {
            Taille = (Taille - 1) >> 1;
            --Seq;
            X %= Taille;
        }
        return (std::int64_t{1} << Seq) * 200;
    }

    void Sauve(std::int32_t S) {
        TEtat& E = Etat_[static_cast<std::size_t>(S)];
        if (E.Niveau == NiveauCourant_) return;
        Trace_.push_back({false, S, 0, E, Sauvegardes_.size()});
        const std::uint64_t* D = Domaines_.data() + DebutDomaine_[static_cast<std::size_t>(S)];
        Sauvegardes_.insert(Sauvegardes_.end(), D + E.Lo, D + E.Hi);
        E.Niveau = NiveauCourant_;
    }

    void Defait(std::size_t Marque) {
        while (Trace_.size() > Marque) {
            const TTrace& T = Trace_.back();
            if (T.EstCase) {
                Masque_[static_cast<std::size_t>(T.Indice)] = T.AncienMasque;
            } else {
                const auto S = static_cast<std::size_t>(T.Indice);
                std::copy(Sauvegardes_.begin() + static_cast<std::ptrdiff_t>(T.Decalage), Sauvegardes_.end(),
                          Domaines_.begin() + static_cast<std::ptrdiff_t>(DebutDomaine_[S]) + T.AncienEtat.Lo);
                Sauvegardes_.resize(T.Decalage);
                Etat_[S] = T.AncienEtat;
            }
            Trace_.pop_back();
        }
    }

    void Enfile(std::int32_t S) {
        if (EnFile_[static_cast<std::size_t>(S)] != 0) return;
        EnFile_[static_cast<std::size_t>(S)] = 1;
        File_.push_back(S);
    }

    void VideFile() {
        for (std::size_t K = Tete_; K < File_.size(); ++K) {
            const auto S = static_cast<std::size_t>(File_[K]);
            EnFile_[S] = 0;
            Change_[S] = 0;
            std::fill(Retire_.begin() + static_cast<std::ptrdiff_t>(DebutCases_[S]),
                      Retire_.begin() + static_cast<std::ptrdiff_t>(DebutCases_[S + 1]), 0);
        }
        File_.clear();
        Tete_ = 0;
    }

    bool Propage() {
        while (Tete_ < File_.size()) {
            const std::int32_t S = File_[Tete_++];
            EnFile_[static_cast<std::size_t>(S)] = 0;
            if (!TraiteFente(S)) {
                VideFile();
                return false;
            }
        }
        File_.clear();
        Tete_ = 0;
        return true;
    }

    // Narrows square Sq to Nouveau and tells its other slot which letters went.
    bool ReduitCase(std::int32_t Sq, TMasque Nouveau, std::int32_t Source) {
        TMasque& M = Masque_[static_cast<std::size_t>(Sq)];
        if (Nouveau == M) return true;
        const TMasque Partis = M & ~Nouveau;
        Trace_.push_back({true, Sq, M, {}, 0});
        M = Nouveau;
        if (M == 0) {
            Videe_ = Source;  // not expected: domains agree with their squares' letters
            return false;
        }
        for (std::size_t D = 0; D < 2; ++D) {
            const std::int32_t T = CaseFentes_[static_cast<std::size_t>(Sq)][D];
            if (T < 0 || T == Source || Exclues_[static_cast<std::size_t>(T)] != 0 || Etat_[static_cast<std::size_t>(T)].Placee) continue;
            Retire_[DebutCases_[static_cast<std::size_t>(T)] + static_cast<std::size_t>(CasePos_[static_cast<std::size_t>(Sq)][D])] |= Partis;
            Enfile(T);
        }
        return true;
    }

    // Applies the letters removed from the slot's squares to its domain; true when it changed.
    bool Filtre(std::int32_t S) {
        const auto Su = static_cast<std::size_t>(S);
        struct TFiltre {
            const std::uint64_t* Lignes[NbLettres];
            int Nb;
            bool Inverse;  // keep the words that have none of these letters
        };
        std::array<TFiltre, LongueurMax> Filtres;
        int NbFiltres = 0;
        for (std::size_t K = DebutCases_[Su]; K < DebutCases_[Su + 1]; ++K) {
            const TMasque Partis = Retire_[K];
            if (Partis == 0) continue;
            Retire_[K] = 0;
            const TMasque Gardes = Masque_[static_cast<std::size_t>(Cases_[K])];
            const auto Pos = static_cast<std::int32_t>(K - DebutCases_[Su]);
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
        TEtat& E = Etat_[Su];
        std::uint64_t* D = Domaines_.data() + DebutDomaine_[Su];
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

    bool TraiteFente(std::int32_t S) {
        const auto Su = static_cast<std::size_t>(S);
        if (Exclues_[Su] != 0 || Etat_[Su].Placee) {
            // Letters left pending here would filter wrongly once the slot is open again.
            Change_[Su] = 0;
            std::fill(Retire_.begin() + static_cast<std::ptrdiff_t>(DebutCases_[Su]),
                      Retire_.begin() + static_cast<std::ptrdiff_t>(DebutCases_[Su + 1]), 0);
            return true;
        }
        const bool Filtree = Filtre(S);
        TEtat& E = Etat_[Su];
        if (E.Compte == 0) {
            Videe_ = S;
            Change_[Su] = 0;
            return false;
        }
        if (!Filtree && Change_[Su] == 0) return true;
        Change_[Su] = 0;

        // The letters the remaining words have at each position.
        const auto L = static_cast<std::size_t>(F_[Su].Long);
        const std::size_t Debut = DebutCases_[Su];
        std::array<TMasque, LongueurMax> Appui{};
        std::int64_t Ouvertes = 0;
        for (std::size_t P = 0; P < L; ++P) {
            const TMasque M = Masque_[static_cast<std::size_t>(Cases_[Debut + P])];
            if (NbBits(M) > 1) Ouvertes += NbBits(M);
        }
        if (Ouvertes == 0) return true;
        const std::uint64_t* D = Domaines_.data() + DebutDomaine_[Su];
        if (static_cast<std::int64_t>(E.Compte) * static_cast<std::int64_t>(L) <= Ouvertes * (E.Hi - E.Lo)) {
            for (std::int32_t B = E.Lo; B < E.Hi; ++B)
                for (std::uint64_t V = D[B]; V != 0; V &= V - 1) {
                    const std::string_view W = MotNumero(Su, B * 64 + std::countr_zero(V));
                    for (std::size_t P = 0; P < L; ++P) Appui[P] |= BitLettre(W[P]);
                }
        } else {
            for (std::size_t P = 0; P < L; ++P) {
                const TMasque M = Masque_[static_cast<std::size_t>(Cases_[Debut + P])];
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
            const std::int32_t Sq = Cases_[Debut + P];
            if (!ReduitCase(Sq, Masque_[static_cast<std::size_t>(Sq)] & Appui[P], S)) return false;
        }
        return true;
    }

    // The open slot with the fewest candidates, the longest first among equals.
    std::int32_t ChoisitFente() const {
        std::int32_t Meilleure = -1;
        for (std::size_t S = 0; S < F_.size(); ++S) {
            const TEtat& E = Etat_[S];
            if (E.Placee || Exclues_[S] != 0) continue;
            if (Meilleure < 0) {
                Meilleure = static_cast<std::int32_t>(S);
                continue;
            }
            const TEtat& M = Etat_[static_cast<std::size_t>(Meilleure)];
            if (E.Compte < M.Compte || (E.Compte == M.Compte && F_[S].Long > F_[static_cast<std::size_t>(Meilleure)].Long))
                Meilleure = static_cast<std::int32_t>(S);
        }
        return Meilleure;
    }

    // A candidate drawn from the seed's sequence: the first word at or after a random place.
    std::int32_t ChoisitMot(std::int32_t S, std::mt19937& Hasard) const {
        const TEtat& E = Etat_[static_cast<std::size_t>(S)];
        const std::uint64_t* D = Domaines_.data() + DebutDomaine_[static_cast<std::size_t>(S)];
        const auto Etendue = static_cast<std::uint64_t>(E.Hi - E.Lo) * 64;
        const std::uint64_t Tirage = (static_cast<std::uint64_t>(Hasard()) * Etendue) >> 32;
        const std::int32_t Depart = E.Lo + static_cast<std::int32_t>(Tirage / 64);
        const std::uint64_t Haut = D[Depart] & (~std::uint64_t{0} << (Tirage % 64));
        if (Haut != 0) return Depart * 64 + std::countr_zero(Haut);
        for (std::int32_t K = 1; K <= E.Hi - E.Lo; ++K) {
            std::int32_t B = Depart + K;
            if (B >= E.Hi) B -= E.Hi - E.Lo;
            if (D[B] != 0) return B * 64 + std::countr_zero(D[B]);
        }
        return -1;  // not reached: an open slot's domain is never empty
    }

    // Places word W in slot S: no other slot may take it, its letters fill the squares.
    bool Affecte(std::int32_t S, std::int32_t W) {
        const auto Su = static_cast<std::size_t>(S);
        Sauve(S);
        TEtat& E = Etat_[Su];
        E.Placee = true;
        E.Lo = W / 64;
        E.Hi = E.Lo + 1;
        E.Compte = 1;
        Domaines_[DebutDomaine_[Su] + static_cast<std::size_t>(E.Lo)] = std::uint64_t{1} << (W % 64);
        for (const std::int32_t T : ParLongueur_[static_cast<std::size_t>(F_[Su].Long)]) {
            const auto Tu = static_cast<std::size_t>(T);
            TEtat& Et = Etat_[Tu];
            if (T == S || Et.Placee || Exclues_[Tu] != 0 || W / 64 < Et.Lo || W / 64 >= Et.Hi) continue;
            const std::uint64_t Bit = std::uint64_t{1} << (W % 64);
            if ((Domaines_[DebutDomaine_[Tu] + static_cast<std::size_t>(W / 64)] & Bit) == 0) continue;
            Sauve(T);
            Domaines_[DebutDomaine_[Tu] + static_cast<std::size_t>(W / 64)] &= ~Bit;
            if (--Etat_[Tu].Compte == 0) {
                Videe_ = T;
                VideFile();
                return false;
            }
            Change_[Tu] = 1;
            Enfile(T);
        }
        const std::string_view Lettres = MotNumero(Su, W);
        for (std::size_t P = 0; P < Lettres.size(); ++P)
            if (!ReduitCase(Cases_[DebutCases_[Su] + P], BitLettre(Lettres[P]), S)) {
                VideFile();
                return false;
            }
        return Propage();
    }

    // Drops word W from slot S's candidates.
    bool Exclut(std::int32_t S, std::int32_t W) {
        const auto Su = static_cast<std::size_t>(S);
        Sauve(S);
        Domaines_[DebutDomaine_[Su] + static_cast<std::size_t>(W / 64)] &= ~(std::uint64_t{1} << (W % 64));
        if (--Etat_[Su].Compte == 0) {
            Videe_ = S;
            return false;
        }
        Change_[Su] = 1;
        Enfile(S);
        return Propage();
    }

    const TIndexMots& Index_;
    const std::vector<TFente>& F_;
    std::vector<char> Exclues_;  // slots that take no part (found dead by the check)
    std::int32_t NCol_ = 0;

    std::vector<TMasque> Masque_;                         // per square
    std::vector<std::array<std::int32_t, 2>> CaseFentes_;  // per square: its row slot, its column slot
    std::vector<std::array<std::int32_t, 2>> CasePos_;     // its position in each
    std::vector<std::int32_t> Cases_;                      // the squares of every slot, slot after slot
    std::vector<std::size_t> DebutCases_;
    std::vector<std::size_t> DebutDomaine_;
    std::vector<std::uint64_t> Domaines_;
    std::vector<TEtat> Etat_;
    std::array<std::vector<std::int32_t>, LongueurMax + 1> ParLongueur_;
    std::vector<TMasque> Retire_;  // per slot square: letters removed, not yet applied to its domain
    std::vector<char> EnFile_;
    std::vector<char> Change_;     // domain changed, its letters not yet recomputed
    std::vector<std::int32_t> File_;
    std::size_t Tete_ = 0;
    std::int32_t Videe_ = -1;

    std::vector<TTrace> Trace_;
    std::vector<std::uint64_t> Sauvegardes_;
    std::int64_t NiveauCourant_ = 0;
    std::int64_t DernierNiveau_ = 0;
};

// The check's findings, and the solver left at the fixpoint when nothing was wrong.
struct TBilan {
    std::vector<TFente> Fautives;
    std::vector<std::string> Lignes;
    std::vector<char> Exclues;
    std::unique_ptr<TSolveur> Solveur;
};

TBilan Bilan(const TRangees& Grille, const TIndexMots& Index, const std::vector<TFente>& F) {
    TBilan R;
    R.Exclues.assign(F.size(), 0);
    std::vector<std::string> Raison(F.size());
    {
        TSolveur Lettres(Grille, Index, F, R.Exclues);
        for (const std::int32_t S : Lettres.FiltreLettres()) {
            const auto Su = static_cast<std::size_t>(S);
            const std::string Mot = MotFente(Grille, F[Su]);
            const bool Pleine = Mot.find(CaseBlanche) == std::string::npos;
            Raison[Su] = Pleine ? Mot + " absent du dictionnaire" : "aucun mot possible";
            R.Exclues[Su] = 1;
        }
    }
    // A dead slot takes no part, so its crossings are judged on their own; each round names
    // the first slot the propagation empties, until a round empties none.
    for (;;) {
        auto Solveur = std::make_unique<TSolveur>(Grille, Index, F, R.Exclues);
        (void)Solveur->FiltreLettres();
        if (Solveur->PropageTout()) {
            R.Solveur = std::move(Solveur);
            break;
        }
        const std::int32_t S = Solveur->Videe();
        if (S < 0 || R.Exclues[static_cast<std::size_t>(S)] != 0) break;  // not expected: stop rather than loop
        Raison[static_cast<std::size_t>(S)] = "aucun mot possible";
        R.Exclues[static_cast<std::size_t>(S)] = 1;
    }
    for (std::size_t S = 0; S < F.size(); ++S)
        if (R.Exclues[S] != 0) {
            R.Fautives.push_back(F[S]);
            R.Lignes.push_back(NomFente(F[S]) + " : " + Raison[S]);
        }
    return R;
}

TRemplissage Refus(const TRangees& Grille, const std::string& Motif) {
    TRemplissage R;
    R.Issue = TIssueRemplissage::Refuse;
    R.Grille = Grille;
    R.Lignes.push_back("Grille refusée : " + Motif);
    return R;
}

// "2,5 s": French decimals to the millisecond, written by hand so no locale can change them.
std::string LigneDelai(double Secondes) {
    const auto Ms = static_cast<std::int64_t>(std::llround(std::clamp(Secondes, 0.0, 1e12) * 1000));
    std::string Texte = std::to_string(Ms / 1000);
    if (Ms % 1000 != 0) {
        std::string Fraction = std::to_string(1000 + Ms % 1000).substr(1);
        while (Fraction.back() == '0') Fraction.pop_back();
        Texte += ',' + Fraction;
    }
    return "Délai de " + Texte + " s dépassé : la grille n'a pas été remplie.";
}

const char* const LigneAnnule = "Remplissage interrompu.";
const char* const LigneImpossible = "Aucun remplissage possible avec ces listes de mots.";

// How a search that filled nothing ended, in the result and its line.
void NoteEchec(TSolveur::TFin Fin, double DelaiSecondes, TRemplissage& R) {
    switch (Fin) {
        case TSolveur::TFin::Impossible:
            R.Issue = TIssueRemplissage::Impossible;
            R.Lignes.emplace_back(LigneImpossible);
            break;
        case TSolveur::TFin::Delai:
            R.Issue = TIssueRemplissage::DelaiDepasse;
            R.Lignes.push_back(LigneDelai(DelaiSecondes));
            break;
        case TSolveur::TFin::Annule:
            R.Issue = TIssueRemplissage::Annule;
            R.Lignes.emplace_back(LigneAnnule);
            break;
        case TSolveur::TFin::Rempli:
            break;
    }
}

}  // namespace

TVerification VerifieGrille(const TRangees& Grille, const TIndexMots& Index) {
    TVerification V;
    if (const std::string Motif = MotifGrilleRefusee(Grille); !Motif.empty()) {
        V.Refusee = true;
        V.Lignes.push_back("Grille refusée : " + Motif);
        return V;
    }
    const std::vector<TFente> F = Fentes(Grille);
    TBilan B = Bilan(Grille, Index, F);
    V.Fautives = std::move(B.Fautives);
    V.Lignes = std::move(B.Lignes);
    if (V.Lignes.empty()) V.Lignes.emplace_back("Aucun problème");
    return V;
}

TRemplissage RemplitGrille(const TRangees& Grille, const TIndexMots& Index, const TOptionsRemplissage& Options) {
    const auto Debut = THorloge::now();
    if (const std::string Motif = MotifGrilleRefusee(Grille); !Motif.empty()) return Refus(Grille, Motif);
    const THorloge::time_point Limite = Echeance(Debut, Options.DelaiSecondes);
    TRemplissage R;
    R.Grille = Grille;
    const std::vector<TFente> F = Fentes(Grille);
    if (Options.Avancement != nullptr) {
        Options.Avancement->Total.store(static_cast<std::int32_t>(F.size()));
        Options.Avancement->Placees.store(0);
    }

    TBilan B = Bilan(Grille, Index, F);
    if (!B.Lignes.empty()) {
        R.Issue = TIssueRemplissage::Impossible;
        R.Fautives = std::move(B.Fautives);
        R.Lignes = std::move(B.Lignes);
        R.Secondes = Ecoule(Debut);
        return R;
    }
    // Two full slots with one word: no search can mend that.
    for (std::size_t S = 0; S < F.size(); ++S) {
        const std::string Mot = MotFente(Grille, F[S]);
        if (Mot.find(CaseBlanche) != std::string::npos) continue;
        for (std::size_t T = 0; T < S; ++T)
            if (MotFente(Grille, F[T]) == Mot) {
                R.Issue = TIssueRemplissage::Impossible;
                R.Fautives = {F[T], F[S]};
                R.Lignes.push_back(NomFente(F[S]) + " : " + Mot + " figure déjà en " + NomFente(F[T]));
                R.Secondes = Ecoule(Debut);
                return R;
            }
    }

    if (!B.Solveur) {
        R.Issue = TIssueRemplissage::Impossible;
        R.Lignes.emplace_back(LigneImpossible);
        R.Secondes = Ecoule(Debut);
        return R;
    }
    TSolveur& Solveur = *B.Solveur;
    const TSolveur::TFin Fin = Solveur.Cherche(Options, Limite, R.Noeuds);
    switch (Fin) {
        case TSolveur::TFin::Rempli:
            R.Issue = TIssueRemplissage::Rempli;
            for (std::size_t S = 0; S < F.size(); ++S) {
                const std::string_view Mot = Solveur.Mot(S);
                for (std::int32_t K = 0; K < F[S].Long; ++K) {
                    const std::int32_t I = F[S].Lig - 1 + (F[S].Horizontal ? 0 : K);
                    const std::int32_t J = F[S].Col - 1 + (F[S].Horizontal ? K : 0);
                    R.Grille[static_cast<std::size_t>(I)][static_cast<std::size_t>(J)] = Mot[static_cast<std::size_t>(K)];
                }
            }
            break;
        case TSolveur::TFin::Impossible:
        case TSolveur::TFin::Delai:
        case TSolveur::TFin::Annule:
            NoteEchec(Fin, Options.DelaiSecondes, R);
            break;
    }
    R.Secondes = Ecoule(Debut);
    return R;
}

namespace {

// Plain backtracking: a fixed order of slots, candidates by scanning, no look-ahead.
class TNaif {
public:
    TNaif(const TRangees& Grille, const TIndexMots& Index, const TOptionsRemplissage& Options, THorloge::time_point Limite)
        : Grille_(Grille), Index_(Index), Options_(Options), Limite_(Limite), Hasard_(Options.Graine) {
        const std::vector<TFente> F = Fentes(Grille);
        // Longest first, then always the slot crossing most of those already ordered.
        std::vector<char> Pris(F.size(), 0);
        std::vector<std::vector<std::int32_t>> Cases(F.size());
        for (std::size_t S = 0; S < F.size(); ++S)
            for (std::int32_t K = 0; K < F[S].Long; ++K)
                Cases[S].push_back((F[S].Lig - 1 + (F[S].Horizontal ? 0 : K)) * 100 + F[S].Col - 1 + (F[S].Horizontal ? K : 0));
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
            Ordre_.push_back(F[Choisie]);
        }
        for (int L = 0; L <= LongueurMax; ++L)
            Utilises_[static_cast<std::size_t>(L)].assign(static_cast<std::size_t>(Index.Listes[static_cast<std::size_t>(L)].NbMots), 0);
    }

    TSolveur::TFin Cherche() { return Place(0) ? TSolveur::TFin::Rempli : Arret_; }
    const TRangees& Grille() const { return Grille_; }
    std::int64_t Noeuds() const { return Noeuds_; }

private:
    char& Case(const TFente& Fe, std::int32_t K) {
        const std::int32_t I = Fe.Lig - 1 + (Fe.Horizontal ? 0 : K);
        const std::int32_t J = Fe.Col - 1 + (Fe.Horizontal ? K : 0);
        return Grille_[static_cast<std::size_t>(I)][static_cast<std::size_t>(J)];
    }

    bool Arrete() {
        if (Arret_ != TSolveur::TFin::Impossible) return true;
        if (Options_.Annulation != nullptr && Options_.Annulation->load(std::memory_order_relaxed))
            Arret_ = TSolveur::TFin::Annule;
        else if (THorloge::now() >= Limite_)
            Arret_ = TSolveur::TFin::Delai;
        return Arret_ != TSolveur::TFin::Impossible;
    }

    bool Place(std::size_t N) {
        if (N == Ordre_.size()) return true;
        const TFente& Fe = Ordre_[N];
        const auto L = static_cast<std::size_t>(Fe.Long);
        const TListeLongueur& Liste = Index_.Listes[L];
        std::vector<char>& Utilises = Utilises_[L];
        const std::string Avant = MotFente(Grille_, Fe);
        if (Liste.NbMots == 0) return false;
        const auto Depart = static_cast<std::int32_t>((static_cast<std::uint64_t>(Hasard_()) * static_cast<std::uint64_t>(Liste.NbMots)) >> 32);
        for (std::int32_t K = 0; K < Liste.NbMots; ++K) {
            if ((K & 1023) == 0 && Arrete()) return false;
            std::int32_t W = Depart + K;
            if (W >= Liste.NbMots) W -= Liste.NbMots;
            if (Utilises[static_cast<std::size_t>(W)] != 0) continue;
            const char* Mot = Liste.Lettres.data() + static_cast<std::size_t>(W) * L;
            bool Convient = true;
            for (std::size_t P = 0; P < L && Convient; ++P) Convient = Avant[P] == CaseBlanche || Avant[P] == Mot[P];
            if (!Convient) continue;
            ++Noeuds_;
            for (std::size_t P = 0; P < L; ++P) Case(Fe, static_cast<std::int32_t>(P)) = Mot[P];
            Utilises[static_cast<std::size_t>(W)] = 1;
            if (Place(N + 1)) return true;
            Utilises[static_cast<std::size_t>(W)] = 0;
            for (std::size_t P = 0; P < L; ++P) Case(Fe, static_cast<std::int32_t>(P)) = Avant[P];
            if (Arrete()) return false;
        }
        return false;
    }

    TRangees Grille_;
    const TIndexMots& Index_;
    const TOptionsRemplissage& Options_;
    THorloge::time_point Limite_;
    std::mt19937 Hasard_;
    std::vector<TFente> Ordre_;
    std::array<std::vector<char>, LongueurMax + 1> Utilises_;
    std::int64_t Noeuds_ = 0;
    TSolveur::TFin Arret_ = TSolveur::TFin::Impossible;  // Delai or Annule once stopped
};

}  // namespace

TRemplissage RemplitNaif(const TRangees& Grille, const TIndexMots& Index, const TOptionsRemplissage& Options) {
    const auto Debut = THorloge::now();
    if (const std::string Motif = MotifGrilleRefusee(Grille); !Motif.empty()) return Refus(Grille, Motif);
    TNaif Naif(Grille, Index, Options, Echeance(Debut, Options.DelaiSecondes));
    TRemplissage R;
    R.Grille = Grille;
    const TSolveur::TFin Fin = Naif.Cherche();
    switch (Fin) {
        case TSolveur::TFin::Rempli:
            R.Issue = TIssueRemplissage::Rempli;
            R.Grille = Naif.Grille();
            break;
        case TSolveur::TFin::Impossible:
        case TSolveur::TFin::Delai:
        case TSolveur::TFin::Annule:
            NoteEchec(Fin, Options.DelaiSecondes, R);
            break;
    }
    R.Noeuds = Naif.Noeuds();
    R.Secondes = Ecoule(Debut);
    return R;
}

}  // namespace verbarium
