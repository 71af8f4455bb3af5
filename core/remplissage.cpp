// SPDX-License-Identifier: MPL-2.0
// The whole-grid fill and a region's refill: the check first, then the search (away from a
// previous fill when asked), then what blocks and lower minimum notes, tried briefly.
//
// Calls in: verbarium-cli remplit, the window's grid menu (on a worker thread over a copy of its
// grid), the benchmarks, the fuzzer.
// Calls out: BilanFentes (core/explication); TSolveur::Cherche (core/solveur); BilanNotes
// (core/verification); TGrille::Fentes, MotFente and FixeLettre (core/grille); the lines of
// core/redaction.
#include "core/remplissage.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <utility>

#include "core/explication.h"
#include "core/redaction.h"
#include "core/solveur.h"
#include "core/verification.h"

namespace verbarium {

namespace {

using THorloge = std::chrono::steady_clock;

double Ecoule(THorloge::time_point Debut) { return std::chrono::duration<double>(THorloge::now() - Debut).count(); }

// The result of a fill that ends unfilled, with its one line.
void NoteEchec(TIssueRemplissage Issue, double DelaiSecondes, TRemplissage& R) {
    R.Issue = Issue;
    R.Lignes.push_back(LigneEchec(Issue, DelaiSecondes));
}

bool Pleine(const std::string& Mot) { return Mot.find(CaseBlanche) == std::string::npos; }

// Slots a previous fill gave a word: each with that word, when the slot is open here.
using TInterdits = std::vector<std::pair<std::size_t, std::string>>;

// What every search of one fill shares: the grid, its slots taking part, the words of the grid
// outside them, the index and the options.
struct TContexte {
    const TGrille& Grille;
    const std::vector<TFente>& F;
    const std::vector<std::string>& Dehors;
    const TIndexMots& Index;
    const TOptionsRemplissage& Options;
    // Whether F are the grid's own runs (else a slot list of one's own, an arrow word's).
    bool Runs = true;
};

bool EstNomPropre(const TIndexMots& Index, std::string_view Mot) {
    if (Mot.size() < 2 || Mot.size() > static_cast<std::size_t>(LongueurMax)) return false;
    const TListeLongueur& Liste = Index.Listes[Mot.size()];
    const std::int32_t W = Liste.Numero(Mot);
    const auto B = static_cast<std::size_t>(W / 64);
    return W >= 0 && B < Liste.Propres.size() && (Liste.Propres[B] >> (W % 64) & 1U) != 0;
}

// The proper nouns a fill of F may place: a share of the slots it chooses. A region's refill
// (words elsewhere in Dehors) keeps the share over the whole grid's entries, less the proper
// nouns already outside it. No cap when the index holds proper nouns only, or at 100 %.
std::int32_t PropresPermis(const TGrille& Grille, const std::vector<TFente>& F, const std::vector<std::string>& Dehors,
                           const TIndexMots& Index, std::int32_t Pourcentage) {
    if (Pourcentage >= 100 || Index.Choix == TChoixDico::Propres) return -1;
    const std::int32_t Part = std::max(Pourcentage, 0);
    if (!Dehors.empty()) {
        const auto Entrees = static_cast<std::int32_t>(F.size() + Dehors.size());
        std::int32_t Deja = 0;
        for (const std::string& Mot : Dehors) Deja += EstNomPropre(Index, Mot) ? 1 : 0;
        return std::max(Entrees * Part / 100 - Deja, 0);
    }
    std::int32_t Libres = 0;
    for (const TFente& Fe : F) Libres += Pleine(Grille.MotFente(Fe)) ? 0 : 1;
    return Libres * Part / 100;
}

// A solver over Grille's slots C.F at minimum NoteMin, propagated under every rule of the fill;
// null when a rule leaves a slot no word (no fill exists then).
std::unique_ptr<TSolveur> Prepare(const TContexte& C, const TGrille& Grille, std::uint8_t NoteMin,
                                  const TInterdits& Interdits) {
    auto Solveur = std::make_unique<TSolveur>(Grille, C.Index, C.F, std::vector<char>(C.F.size(), 0), NoteMin);
    (void)Solveur->FiltreLettres();
    if (!Solveur->PropageTout() || !Solveur->ExclutFormesDesMotsFixes()) return nullptr;
    for (const std::string& Mot : C.Dehors)
        if (!Solveur->ExclutFormes(Mot)) return nullptr;
    if (!Solveur->LimitePropres(PropresPermis(Grille, C.F, C.Dehors, C.Index, C.Options.PropresMax))) return nullptr;
    for (const auto& [S, Mot] : Interdits)
        if (!Solveur->Interdit(S, Mot)) return nullptr;
    return Solveur;
}

// One search until Fin; Solveur holds the fill when Rempli, and the searched solver otherwise
// (null when the rules alone ruled every fill out).
TIssueRemplissage Essaie(const TContexte& C, const TGrille& Grille, std::uint8_t NoteMin, const TInterdits& Interdits,
                         THorloge::time_point Fin, std::int64_t& Noeuds, std::unique_ptr<TSolveur>& Solveur) {
    Solveur = Prepare(C, Grille, NoteMin, Interdits);
    if (!Solveur) return TIssueRemplissage::Impossible;
    return Solveur->Cherche(C.Options, Fin, Noeuds);
}

// Whether every square of Fe is a white square of Avant (a previous fill of a slot list).
bool BlancheDansAvant(const TGrille& Avant, const TFente& Fe) {
    for (std::int32_t K = 0; K < Fe.Long; ++K)
        if (!Avant.Blanche(Fe.LigCase(K), Fe.ColCase(K))) return false;
    return true;
}

// A previous fill's words in the open slots of F, when its black squares make the same slots.
TInterdits MotsPrecedents(const TContexte& C, const std::optional<TGrille>& Precedent) {
    TInterdits R;
    if (!Precedent) return R;
    const TGrille& Avant = *Precedent;
    for (std::size_t S = 0; S < C.F.size(); ++S) {
        const TFente& Fe = C.F[S];
        if (Pleine(C.Grille.MotFente(Fe))) continue;
        if (C.Runs ? !(Avant.FenteEn(Fe.Lig, Fe.Col, Fe.Horizontal) == Fe) : !BlancheDansAvant(Avant, Fe)) continue;
        std::string Mot = Avant.MotFente(Fe);
        if (Pleine(Mot)) R.emplace_back(S, std::move(Mot));
    }
    return R;
}

// The search at the asked minimum. Away from a previous fill: every word of it barred first,
// then half of them (a few draws), then one (a few draws: a fill that differs somewhat beats the
// same one), then none, each in a share of the time left. With the fill before it too, these
// tries come first with every word of that one barred beside, then one of them (so that a third
// fill is not the first again), each in a smaller share.
TIssueRemplissage Cherche(const TContexte& C, THorloge::time_point Limite, std::int64_t& Noeuds,
                          std::unique_ptr<TSolveur>& Solveur) {
    const TInterdits Precedents = MotsPrecedents(C, C.Options.AEviter);
    if (!Precedents.empty()) {
        TInterdits Aussi;
        for (auto& P : MotsPrecedents(C, C.Options.AEviterAussi))
            if (std::find(Precedents.begin(), Precedents.end(), P) == Precedents.end()) Aussi.push_back(std::move(P));
        std::mt19937 Hasard(C.Options.Graine);
        std::vector<std::size_t> Ordre(Precedents.size());
        std::iota(Ordre.begin(), Ordre.end(), std::size_t{0});
        constexpr int NbMoities = 3;
        constexpr int NbSeuls = 3;
        for (int Passe = Aussi.empty() ? 1 : 0; Passe < 2; ++Passe) {
            for (int Essai = 0; Essai <= NbMoities + NbSeuls; ++Essai) {
                TInterdits Barres;
                if (Essai == 0) {
                    Barres = Precedents;
                } else {
                    std::shuffle(Ordre.begin(), Ordre.end(), Hasard);
                    const std::size_t Nb = Essai <= NbMoities ? (Precedents.size() + 1) / 2 : 1;
                    for (std::size_t K = 0; K < Nb; ++K) Barres.push_back(Precedents[Ordre[K]]);
                }
                if (Passe == 0 && Essai == 0) {
                    Barres.insert(Barres.end(), Aussi.begin(), Aussi.end());
                } else if (Passe == 0) {
                    std::uniform_int_distribution<std::size_t> Tirage(0, Aussi.size() - 1);
                    Barres.push_back(Aussi[Tirage(Hasard)]);
                }
                const auto Reste = Limite - THorloge::now();
                if (Reste <= THorloge::duration::zero()) return TIssueRemplissage::DelaiDepasse;
                const int Diviseur = (Essai == 0 ? 4 : 6) * (Passe == 0 ? 2 : 1);
                const auto Part = std::min<THorloge::duration>(Reste / Diviseur, std::chrono::seconds(5));
                const TIssueRemplissage Issue =
                    Essaie(C, C.Grille, C.Options.NoteMin, Barres, THorloge::now() + Part, Noeuds, Solveur);
                if (Issue == TIssueRemplissage::Rempli || Issue == TIssueRemplissage::Annule) return Issue;
                if (Precedents.size() == 1 && Passe == 1) break;
            }
        }
    }
    return Essaie(C, C.Grille, C.Options.NoteMin, {}, Limite, Noeuds, Solveur);
}

// Whether Grille fills under C's rules within a short time.
bool SeRemplit(const TContexte& C, const TGrille& Grille, THorloge::time_point Fin, std::int64_t& Noeuds) {
    std::unique_ptr<TSolveur> Solveur;
    return Essaie(C, Grille, C.Options.NoteMin, {}, Fin, Noeuds, Solveur) == TIssueRemplissage::Rempli;
}

// What makes a proven-impossible fill fail: the share of proper nouns when the grid fills
// without it; else each slot holding given letters whose freeing lets
// the grid fill (full slots first; the letters shared with another full slot stay), else the
// slots the failed search met most dead ends at, when they are a few of the grid's.
std::vector<TBlocage> Blocages(const TContexte& C, const TSolveur* Echoue, THorloge::time_point Limite,
                               std::int64_t& Noeuds) {
    std::vector<TBlocage> R;
    const TGrille& Grille = C.Grille;
    // A few seconds at most: this only explains.
    const auto Fin = std::min(Limite, THorloge::now() + std::chrono::seconds(3));
    constexpr auto ParEssai = std::chrono::milliseconds(500);
    if (PropresPermis(Grille, C.F, C.Dehors, C.Index, C.Options.PropresMax) >= 0) {
        TOptionsRemplissage SansPlafond = C.Options;
        SansPlafond.PropresMax = 100;
        SansPlafond.AEviter.reset();
        SansPlafond.AEviterAussi.reset();
        if (SeRemplit({Grille, C.F, C.Dehors, C.Index, SansPlafond, C.Runs}, Grille,
                      std::min(Fin, THorloge::now() + ParEssai), Noeuds)) {
            R.push_back({TCauseBlocage::Propres, {}, {}, C.Options.PropresMax});
            return R;
        }
    }
    std::vector<std::size_t> Candidates;
    for (std::size_t S = 0; S < C.F.size(); ++S) {
        const std::string Mot = Grille.MotFente(C.F[S]);
        if (std::any_of(Mot.begin(), Mot.end(), [](char L) { return L != CaseBlanche; })) Candidates.push_back(S);
    }
    std::stable_sort(Candidates.begin(), Candidates.end(), [&](std::size_t A, std::size_t B) {
        return Pleine(Grille.MotFente(C.F[A])) && !Pleine(Grille.MotFente(C.F[B]));
    });
    for (const std::size_t S : Candidates) {
        if (THorloge::now() >= Fin || (C.Options.Annulation != nullptr && C.Options.Annulation->load())) break;
        const TFente& Fe = C.F[S];
        TGrille Libre = Grille;
        bool Change = false;
        for (std::int32_t K = 0; K < Fe.Long; ++K) {
            const std::int32_t L = Fe.LigCase(K);
            const std::int32_t Co = Fe.ColCase(K);
            if (Grille.Lettre(L, Co) == 0) continue;
            const TFente Croisee =
                C.Runs ? Grille.FenteEn(L, Co, !Fe.Horizontal) : FenteDeListe(C.F, L, Co, !Fe.Horizontal);
            if (Croisee.Long >= 2 && Pleine(Grille.MotFente(Croisee))) continue;
            Libre.FixeLettre(L, Co, 0);
            Change = true;
        }
        if (!Change || !SeRemplit(C, Libre, std::min(Fin, THorloge::now() + ParEssai), Noeuds)) continue;
        const std::string Mot = Grille.MotFente(Fe);
        R.push_back({Pleine(Mot) ? TCauseBlocage::Mot : TCauseBlocage::Lettres, {Fe}, Mot, 0});
    }
    if (!R.empty() || Echoue == nullptr) return R;
    // The knot: the slots whose weight is at least half the heaviest, when the search met dead
    // ends and they are at most a third of the grid's slots.
    double Max = 1;
    for (std::size_t S = 0; S < C.F.size(); ++S) Max = std::max(Max, Echoue->Poids(S));
    if (Max < 3) return R;
    TBlocage Region;
    for (std::size_t S = 0; S < C.F.size(); ++S)
        if (Echoue->Poids(S) * 2 >= Max) Region.Fentes.push_back(C.F[S]);
    if (Region.Fentes.size() * 3 <= C.F.size()) R.push_back(std::move(Region));
    return R;
}

// The fill of the slots F of Grille (the words of Dehors are elsewhere in the grid).
// The notes are read from the slots Toutes (the whole grid's), when null from F.
TRemplissage Remplit(const TGrille& Grille, const std::vector<TFente>& F, const std::vector<std::string>& Dehors,
                     const TIndexMots& Index, const TOptionsRemplissage& Options, bool Runs,
                     const std::vector<TFente>* Toutes) {
    const auto Debut = THorloge::now();
    const THorloge::time_point Limite = EcheanceRemplissage(Debut, Options.DelaiSecondes);
    TRemplissage R;
    R.Grille = Grille;
    if (Options.Avancement != nullptr) {
        Options.Avancement->Total.store(static_cast<std::int32_t>(F.size()));
        Options.Avancement->Placees.store(0);
    }

    TBilanFentes B = BilanFentes(Grille, Index, F);
    if (!B.Lignes.empty()) {
        R.Issue = TIssueRemplissage::Impossible;
        R.Fautives = std::move(B.Fautives);
        R.Lignes = std::move(B.Lignes);
        R.Secondes = Ecoule(Debut);
        return R;
    }
    B.Solveur.reset();
    // Two full slots with one word: no search can mend that.
    for (std::size_t S = 0; S < F.size(); ++S) {
        const std::string Mot = Grille.MotFente(F[S]);
        if (!Pleine(Mot)) continue;
        for (std::size_t T = 0; T < S; ++T)
            if (Grille.MotFente(F[T]) == Mot) {
                R.Issue = TIssueRemplissage::Impossible;
                R.Fautives = {F[T], F[S]};
                R.Lignes.push_back(LigneRepetee(F[S], Mot, F[T]));
                R.Secondes = Ecoule(Debut);
                return R;
            }
    }

    const TContexte C{Grille, F, Dehors, Index, Options, Runs};
    std::unique_ptr<TSolveur> Solveur;
    const TIssueRemplissage Fin = Cherche(C, Limite, R.Noeuds, Solveur);
    if (Fin == TIssueRemplissage::Impossible) {
        // Proven: first what blocks, then whether a lower minimum would do.
        R.Blocages = Blocages(C, Solveur.get(), Limite, R.Noeuds);
        for (const TBlocage& Bl : R.Blocages) {
            R.Lignes.push_back(LigneBlocage(Bl));
            for (const TFente& Fe : Bl.Fentes)
                if (std::find(R.Fautives.begin(), R.Fautives.end(), Fe) == R.Fautives.end()) R.Fautives.push_back(Fe);
        }
        bool SansIssue = Options.NoteMin <= 1;
        if (Options.NoteMin > 1) {
            // A short search at each lower minimum tells the maker what would do; when even
            // every word noted above 0 fails for sure, the minimum was not the cause.
            constexpr auto EssaiCourt = std::chrono::seconds(1);
            TOptionsRemplissage Plus = Options;
            Plus.AEviter.reset();
            Plus.AEviterAussi.reset();
            const TContexte Bas{Grille, F, Dehors, Index, Plus, Runs};
            for (int Min = (Options.NoteMin - 1) / 10 * 10; Min >= 0 && R.NoteMinPossible == 0; Min -= 10) {
                const auto Note = static_cast<std::uint8_t>(std::max(Min, 1));
                if (Options.Annulation != nullptr && Options.Annulation->load()) break;
                std::unique_ptr<TSolveur> Court;
                const TIssueRemplissage Issue =
                    Essaie(Bas, Grille, Note, {}, std::min(Limite, THorloge::now() + EssaiCourt), R.Noeuds, Court);
                if (Issue == TIssueRemplissage::Rempli) R.NoteMinPossible = Note;
                SansIssue = Note == 1 && Issue == TIssueRemplissage::Impossible;
            }
        }
        if (SansIssue) {
            NoteEchec(TIssueRemplissage::Impossible, Options.DelaiSecondes, R);
        } else {
            R.Lignes.push_back(LigneEchecNoteMin(Options.NoteMin));
            R.Lignes.push_back(R.NoteMinPossible != 0 ? LigneNoteMinPossible(R.NoteMinPossible)
                                                      : std::string(LigneAucuneNoteMin));
        }
        R.Issue = TIssueRemplissage::Impossible;
        R.Secondes = Ecoule(Debut);
        return R;
    }
    if (Fin == TIssueRemplissage::Rempli) {
        R.Issue = TIssueRemplissage::Rempli;
        for (std::size_t S = 0; S < F.size(); ++S) {
            const std::string_view Mot = Solveur->Mot(S);
            for (std::int32_t K = 0; K < F[S].Long; ++K)
                R.Grille.FixeLettre(F[S].LigCase(K), F[S].ColCase(K), Mot[static_cast<std::size_t>(K)]);
        }
        R.Notes = BilanNotes(R.Grille, Toutes != nullptr ? *Toutes : F, Index);
    } else {
        NoteEchec(Fin, Options.DelaiSecondes, R);
    }
    R.Secondes = Ecoule(Debut);
    return R;
}

}  // namespace

THorloge::time_point EcheanceRemplissage(THorloge::time_point Debut, double Secondes) {
    if (!(Secondes > 0)) return Debut;  // NaN and negatives too
    // Past a year the limit means "none"; the cap keeps the conversion in range.
    const double Borne = std::min(Secondes, 365.0 * 24 * 3600);
    return Debut + std::chrono::duration_cast<THorloge::duration>(std::chrono::duration<double>(Borne));
}

TRemplissage RemplitGrille(const TGrille& Grille, const TIndexMots& Index, const TOptionsRemplissage& Options) {
    const std::vector<TFente> F = Grille.Fentes();
    return Remplit(Grille, F, {}, Index, Options, true, nullptr);
}

std::vector<TFente> FentesCherchees(const std::vector<TFente>& Fentes) {
    std::vector<TFente> R;
    for (const TFente& Fe : Fentes)
        if (Fe.Long >= 2) R.push_back(Fe);
    return R;
}

TFente FenteDeListe(const std::vector<TFente>& Fentes, std::int32_t Lig, std::int32_t Col, bool Horizontal) {
    for (const TFente& Fe : Fentes)
        if (Fe.Horizontal == Horizontal && Fe.Rang(Lig, Col) >= 0) return Fe;
    return {};
}

std::vector<std::pair<TFente, TFente>> Chevauchements(const std::vector<TFente>& Fentes) {
    std::vector<std::pair<TFente, TFente>> R;
    for (std::size_t S = 0; S < Fentes.size(); ++S)
        for (std::size_t T = 0; T < S; ++T) {
            const TFente& A = Fentes[S];
            const TFente& B = Fentes[T];
            if (A.Horizontal != B.Horizontal || A.Long < 1 || B.Long < 1) continue;
            // Same row (across) or column (down), and the runs overlap.
            const bool MemeLigne = A.Horizontal ? A.Lig == B.Lig : A.Col == B.Col;
            const std::int32_t DebA = A.Horizontal ? A.Col : A.Lig;
            const std::int32_t DebB = B.Horizontal ? B.Col : B.Lig;
            if (MemeLigne && DebA < DebB + B.Long && DebB < DebA + A.Long) {
                R.emplace_back(A, B);
                break;
            }
        }
    return R;
}

TRemplissage RemplitGrille(const TGrille& Grille, const std::vector<TFente>& Fentes, const TIndexMots& Index,
                           const TOptionsRemplissage& Options) {
    if (const auto Paires = Chevauchements(Fentes); !Paires.empty()) {
        TRemplissage R;
        R.Grille = Grille;
        for (const auto& [Fe, Premiere] : Paires) {
            R.Fautives.push_back(Fe);
            R.Lignes.push_back(LigneChevauchement(Fe, Premiere));
        }
        return R;
    }
    const std::vector<TFente> F = FentesCherchees(Fentes);
    return Remplit(Grille, F, {}, Index, Options, false, nullptr);
}

TRemplissage RemplitRegion(const TGrille& Grille, const std::vector<char>& Region, const TIndexMots& Index,
                           const TOptionsRemplissage& Options) {
    const auto DansRegion = [&](std::int32_t L, std::int32_t Co) {
        const auto K = static_cast<std::size_t>((L - 1) * Grille.Colonnes() + Co - 1);
        return K < Region.size() && Region[K] != 0;
    };
    TGrille Videe = Grille;
    for (std::int32_t L = 1; L <= Grille.Lignes(); ++L)
        for (std::int32_t Co = 1; Co <= Grille.Colonnes(); ++Co)
            if (DansRegion(L, Co)) Videe.FixeLettre(L, Co, 0);
    // The slots through the region take part, and in turn every slot through an empty square of
    // one that takes part: each slot the refill gives a letter holds a word.
    const std::vector<TFente> Toutes = Videe.Fentes();
    std::vector<char> Prend(Toutes.size(), 0);
    std::vector<char> CaseOuverte(static_cast<std::size_t>(Grille.Lignes() * Grille.Colonnes()), 0);
    const auto Indice = [&](std::int32_t L, std::int32_t Co) {
        return static_cast<std::size_t>((L - 1) * Grille.Colonnes() + Co - 1);
    };
    for (bool Encore = true; Encore;) {
        Encore = false;
        for (std::size_t S = 0; S < Toutes.size(); ++S) {
            if (Prend[S] != 0) continue;
            const TFente& Fe = Toutes[S];
            bool Touche = false;
            for (std::int32_t K = 0; K < Fe.Long && !Touche; ++K)
                Touche =
                    DansRegion(Fe.LigCase(K), Fe.ColCase(K)) || CaseOuverte[Indice(Fe.LigCase(K), Fe.ColCase(K))] != 0;
            if (!Touche) continue;
            Prend[S] = 1;
            Encore = true;
            for (std::int32_t K = 0; K < Fe.Long; ++K)
                if (Videe.Lettre(Fe.LigCase(K), Fe.ColCase(K)) == 0)
                    CaseOuverte[Indice(Fe.LigCase(K), Fe.ColCase(K))] = 1;
        }
    }
    std::vector<TFente> F;
    std::vector<std::string> Dehors;
    for (std::size_t S = 0; S < Toutes.size(); ++S) {
        if (Prend[S] != 0) {
            F.push_back(Toutes[S]);
        } else if (std::string Mot = Videe.MotFente(Toutes[S]); Pleine(Mot)) {
            Dehors.push_back(std::move(Mot));
        }
    }
    TRemplissage R = Remplit(Videe, F, Dehors, Index, Options, true, &Toutes);
    if (R.Issue != TIssueRemplissage::Rempli) R.Grille = Grille;
    return R;
}

}  // namespace verbarium
