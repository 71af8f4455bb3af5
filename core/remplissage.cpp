// SPDX-License-Identifier: MPL-2.0
// Whole-grid check and fill: which slots are faulty, and the fill's outcome, over the solver.
//
// Calls in: verbarium-cli verifie and remplit, the window's context menu (the fill on a worker
// thread over a copy of its grid), the benchmark, the fuzzer.
// Calls out: TSolveur (core/solveur) for propagation and search; TGrille::Fentes, MotFente
// and FixeLettre (core/grille); the lines of core/redaction.
#include "core/remplissage.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>
#include <utility>

#include "core/redaction.h"
#include "core/solveur.h"

namespace verbarium {

namespace {

using THorloge = std::chrono::steady_clock;

double Ecoule(THorloge::time_point Debut) { return std::chrono::duration<double>(THorloge::now() - Debut).count(); }

constexpr int NbLettres = 26;

// A slot's words under the letters in place, as the solver starts it: a bitset over the words
// of its length, those noted 0 only when the slot is full.
std::vector<std::uint64_t> MotsSousLettres(const TGrille& Grille, const TIndexMots& Index, const TFente& Fe) {
    const TListeLongueur& Liste = Index.Listes[static_cast<std::size_t>(Fe.Long)];
    const auto NbBlocs = static_cast<std::size_t>(Liste.NbBlocs);
    const std::string Mot = Grille.MotFente(Fe);
    const bool Pleine = Mot.find(CaseBlanche) == std::string::npos;
    std::vector<std::uint64_t> D(NbBlocs, ~std::uint64_t{0});
    if (!Pleine && Liste.NbPermis < Liste.NbMots && Liste.Permis.size() == NbBlocs)
        D = Liste.Permis;
    else if (Liste.NbMots % 64 != 0 && !D.empty())
        D.back() = (std::uint64_t{1} << (Liste.NbMots % 64)) - 1;
    for (std::size_t P = 0; P < Mot.size(); ++P) {
        if (Mot[P] < 'A' || Mot[P] > 'Z') continue;
        const std::size_t Ligne = (P * NbLettres + static_cast<std::size_t>(Mot[P] - 'A')) * NbBlocs;
        for (std::size_t B = 0; B < NbBlocs; ++B) D[B] &= Liste.Bits[Ligne + B];
    }
    return D;
}

// The letters the words of D have at position Pos, bit K for 'A' + K.
std::uint32_t LettresEn(const TListeLongueur& Liste, const std::vector<std::uint64_t>& D, std::size_t Pos) {
    const auto NbBlocs = static_cast<std::size_t>(Liste.NbBlocs);
    std::uint32_t Lettres = 0;
    for (std::size_t C = 0; C < NbLettres; ++C) {
        const std::uint64_t* Ligne = Liste.Bits.data() + (Pos * NbLettres + C) * NbBlocs;
        for (std::size_t B = 0; B < NbBlocs; ++B)
            if ((D[B] & Ligne[B]) != 0) {
                Lettres |= std::uint32_t{1} << C;
                break;
            }
    }
    return Lettres;
}

// A crossing of a slot: the other slot through its square K, at position PosCroisee there.
struct TCroisement {
    std::size_t Croisee;
    std::int32_t K;
    std::int32_t PosCroisee;
};

// Why the propagation emptied slot S, which has words under its own letters; the slots marked
// in Exclues took no part. Each crossing alone first, with its words under its own letters;
// then at the fixpoint the other slots reach without S; else the crossings together.
std::string RaisonVidee(const TGrille& Grille, const TIndexMots& Index, const std::vector<TFente>& F, std::size_t S,
                        const std::vector<char>& Exclues) {
    const TFente& Fe = F[S];
    const TListeLongueur& Liste = Index.Listes[static_cast<std::size_t>(Fe.Long)];
    const std::vector<std::uint64_t> Mots = MotsSousLettres(Grille, Index, Fe);
    std::vector<TCroisement> Croisements;
    for (std::int32_t K = 0; K < Fe.Long; ++K)
        for (std::size_t T = 0; T < F.size(); ++T) {
            const std::int32_t Pos = F[T].Rang(Fe.LigCase(K), Fe.ColCase(K));
            if (T != S && F[T].Horizontal != Fe.Horizontal && Pos >= 0 && Exclues[T] == 0)
                Croisements.push_back({T, K, Pos});
        }
    // The letters S's words have at square K, and whether Permises leave it any word.
    const auto Propres = [&](std::int32_t K) { return LettresEn(Liste, Mots, static_cast<std::size_t>(K)); };
    const auto Vide = [&](std::int32_t K, std::uint32_t Permises) { return (Propres(K) & Permises) == 0; };
    const auto Raison = [&](const TCroisement& C, bool Propagee) {
        return RaisonCroisement(F[C.Croisee], Fe.LigCase(C.K), Fe.ColCase(C.K), Propagee);
    };
    for (const TCroisement& C : Croisements) {
        const TListeLongueur& Autre = Index.Listes[static_cast<std::size_t>(F[C.Croisee].Long)];
        const std::uint32_t Appui =
            LettresEn(Autre, MotsSousLettres(Grille, Index, F[C.Croisee]), static_cast<std::size_t>(C.PosCroisee));
        if (Vide(C.K, Appui)) return Raison(C, false);
    }
    if (Croisements.empty()) return std::string(RaisonAucunMot);
    std::vector<char> SansElle = Exclues;
    SansElle[S] = 1;
    TSolveur Autres(Grille, Index, F, SansElle);
    const bool Point = Autres.FiltreLettres().empty() && Autres.PropageTout();
    std::vector<TFente> Nommes;
    if (Point) {
        // The crossings that narrow S's letters at their square, with what they leave there.
        std::vector<std::pair<const TCroisement*, std::uint32_t>> Etroits;
        for (const TCroisement& C : Croisements) {
            const auto Case = static_cast<std::size_t>((Fe.LigCase(C.K) - 1) * Grille.Colonnes() + Fe.ColCase(C.K) - 1);
            const std::uint32_t Permises = Autres.Masque(Case);
            if (Vide(C.K, Permises)) return Raison(C, true);
            if ((Propres(C.K) & ~Permises) != 0) Etroits.emplace_back(&C, Permises);
        }
        // Whether S keeps a word under the crossings of Etroits but the one skipped.
        const auto Garde = [&](std::size_t Saute) {
            std::vector<std::uint64_t> Ensemble = Mots;
            for (std::size_t E = 0; E < Etroits.size(); ++E) {
                if (E == Saute) continue;
                const auto K = static_cast<std::size_t>(Etroits[E].first->K);
                std::vector<std::uint64_t> Gardes(Ensemble.size(), 0);
                for (std::uint32_t M = Etroits[E].second; M != 0; M &= M - 1) {
                    const auto Lettre = static_cast<std::size_t>(std::countr_zero(M));
                    const std::uint64_t* Ligne = Liste.Bits.data() + (K * NbLettres + Lettre) * Ensemble.size();
                    for (std::size_t B = 0; B < Ensemble.size(); ++B) Gardes[B] |= Ensemble[B] & Ligne[B];
                }
                Ensemble = std::move(Gardes);
            }
            return std::any_of(Ensemble.begin(), Ensemble.end(), [](std::uint64_t B) { return B != 0; });
        };
        if (!Garde(Etroits.size())) {
            // Only the crossings without which S would keep a word are named (the earliest dropped first).
            for (std::size_t E = 0; E < Etroits.size();)
                if (Etroits.size() > 2 && !Garde(E))
                    Etroits.erase(Etroits.begin() + static_cast<std::ptrdiff_t>(E));
                else
                    ++E;
            for (const auto& Etroit : Etroits) Nommes.push_back(F[Etroit.first->Croisee]);
            return RaisonCroisements(Nommes);
        }
    }
    // The words S keeps narrow its crossings in turn, which narrow it further: all of them have
    // their part.
    if (Croisements.size() == 1) return Raison(Croisements.front(), true);
    for (const TCroisement& C : Croisements) Nommes.push_back(F[C.Croisee]);
    return RaisonCroisements(Nommes);
}

// The check's findings, and the solver left at the fixpoint when nothing was wrong.
struct TBilan {
    std::vector<TFente> Fautives;
    std::vector<std::string> Lignes;
    std::vector<char> Exclues;
    std::unique_ptr<TSolveur> Solveur;
};

TBilan Bilan(const TGrille& Grille, const TIndexMots& Index, const std::vector<TFente>& F) {
    TBilan R;
    R.Exclues.assign(F.size(), 0);
    std::vector<std::string> Raison(F.size());
    {
        TSolveur Lettres(Grille, Index, F, R.Exclues);
        for (const std::int32_t S : Lettres.FiltreLettres()) {
            const auto Su = static_cast<std::size_t>(S);
            const std::string Mot = Grille.MotFente(F[Su]);
            const bool Pleine = Mot.find(CaseBlanche) == std::string::npos;
            Raison[Su] = Pleine ? RaisonAbsent(Mot) : std::string(RaisonAucunMot);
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
        Raison[static_cast<std::size_t>(S)] = RaisonVidee(Grille, Index, F, static_cast<std::size_t>(S), R.Exclues);
        R.Exclues[static_cast<std::size_t>(S)] = 1;
    }
    for (std::size_t S = 0; S < F.size(); ++S)
        if (R.Exclues[S] != 0) {
            R.Fautives.push_back(F[S]);
            R.Lignes.push_back(LigneFente(F[S], Raison[S]));
        }
    return R;
}

// The grid's full slots (2 to 25 squares, no empty square), in reading order, each with its
// word and its number in the index (-1 when not listed): what the check's marks, the repeats and
// the notes are read from.
struct TEntreePleine {
    TFente Fente;
    std::string Mot;
    std::int32_t Numero;
};
std::vector<TEntreePleine> EntreesPleines(const TGrille& Grille, const TIndexMots& Index) {
    std::vector<TEntreePleine> R;
    for (const TFente& Fe : Grille.Fentes()) {
        if (Fe.Long < 2 || Fe.Long > LongueurMax) continue;
        std::string Mot = Grille.MotFente(Fe);
        if (Mot.find(CaseBlanche) != std::string::npos) continue;
        const std::int32_t W = Index.Listes[static_cast<std::size_t>(Fe.Long)].Numero(Mot);
        R.push_back({Fe, std::move(Mot), W});
    }
    return R;
}

// The result of a fill that ends unfilled, with its one line.
void NoteEchec(TIssueRemplissage Issue, double DelaiSecondes, TRemplissage& R) {
    R.Issue = Issue;
    R.Lignes.push_back(LigneEchec(Issue, DelaiSecondes));
}

}  // namespace

THorloge::time_point EcheanceRemplissage(THorloge::time_point Debut, double Secondes) {
    if (!(Secondes > 0)) return Debut;  // NaN and negatives too
    // Past a year the limit means "none"; the cap keeps the conversion in range.
    const double Borne = std::min(Secondes, 365.0 * 24 * 3600);
    return Debut + std::chrono::duration_cast<THorloge::duration>(std::chrono::duration<double>(Borne));
}

TVerification VerifieGrille(const TGrille& Grille, const TIndexMots& Index) {
    TVerification V;
    const std::vector<TFente> F = Grille.Fentes();
    TBilan B = Bilan(Grille, Index, F);
    V.Fautives = std::move(B.Fautives);
    V.Lignes = std::move(B.Lignes);
    if (V.Lignes.empty()) V.Lignes.emplace_back(LigneAucunProbleme);
    for (const TEntreePleine& E : EntreesPleines(Grille, Index)) {
        const TListeLongueur& Liste = Index.Listes[static_cast<std::size_t>(E.Fente.Long)];
        if (E.Numero >= 0 && Liste.Notes[static_cast<std::size_t>(E.Numero)] == 0) {
            V.Evitees.push_back(E.Fente);
            V.Lignes.push_back(LigneEvitee(E.Fente, E.Mot));
        }
    }
    for (TRepetition& Rep : Repetitions(Grille, Index)) {
        V.Repetees.push_back(Rep.Fente);
        V.Lignes.push_back(LigneRepetition(Rep));
    }
    // The squares the propagation leaves one letter, from the fixpoint without the dead slots.
    if (B.Solveur)
        for (std::int32_t I = 1; I <= Grille.Lignes(); ++I)
            for (std::int32_t J = 1; J <= Grille.Colonnes(); ++J) {
                if (!Grille.Blanche(I, J) || Grille.Lettre(I, J) != 0) continue;
                const std::uint32_t M =
                    B.Solveur->Masque(static_cast<std::size_t>((I - 1) * Grille.Colonnes() + J - 1));
                if (std::popcount(M) != 1) continue;
                V.Forcees.push_back({I, J, static_cast<char>('A' + std::countr_zero(M))});
                V.Lignes.push_back(LigneLettreForcee(V.Forcees.back()));
            }
    return V;
}

std::vector<TRepetition> Repetitions(const TGrille& Grille, const TIndexMots& Index) {
    // A word twice, or two forms of one lemma, among the full slots.
    struct TPlein {
        TFente Fente;
        std::string Mot;
        std::uint32_t Lemme;  // the index's lemma number; none for an unlisted word
        bool Liste;
    };
    std::vector<TRepetition> R;
    std::vector<TPlein> Pleins;
    for (TEntreePleine& E : EntreesPleines(Grille, Index)) {
        const TFente& Fe = E.Fente;
        std::string& Mot = E.Mot;
        const TListeLongueur& Liste = Index.Listes[static_cast<std::size_t>(Fe.Long)];
        const std::int32_t W = E.Numero;
        const bool Listee = W >= 0 && static_cast<std::size_t>(W) < Liste.Lemmes.size();
        const std::uint32_t Lemme = Listee ? Liste.Lemmes[static_cast<std::size_t>(W)] : 0;
        for (const TPlein& P : Pleins) {
            if (P.Mot == Mot) {
                R.push_back({Fe, Mot, P.Fente, {}});
                break;
            }
            if (Listee && P.Liste && P.Lemme == Lemme) {
                R.push_back({Fe, Mot, P.Fente, P.Mot});
                break;
            }
        }
        Pleins.push_back({Fe, std::move(Mot), Lemme, Listee});
    }
    return R;
}

TRemplissage RemplitGrille(const TGrille& Grille, const TIndexMots& Index, const TOptionsRemplissage& Options) {
    const auto Debut = THorloge::now();
    const THorloge::time_point Limite = EcheanceRemplissage(Debut, Options.DelaiSecondes);
    TRemplissage R;
    R.Grille = Grille;
    const std::vector<TFente> F = Grille.Fentes();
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
        const std::string Mot = Grille.MotFente(F[S]);
        if (Mot.find(CaseBlanche) != std::string::npos) continue;
        for (std::size_t T = 0; T < S; ++T)
            if (Grille.MotFente(F[T]) == Mot) {
                R.Issue = TIssueRemplissage::Impossible;
                R.Fautives = {F[T], F[S]};
                R.Lignes.push_back(LigneRepetee(F[S], Mot, F[T]));
                R.Secondes = Ecoule(Debut);
                return R;
            }
    }

    if (!B.Solveur) {
        NoteEchec(TIssueRemplissage::Impossible, Options.DelaiSecondes, R);
        R.Secondes = Ecoule(Debut);
        return R;
    }
    // One search at minimum NoteMin until Fin; the solver holds the fill when Rempli.
    std::unique_ptr<TSolveur> Solveur;
    const auto Essaie = [&](std::uint8_t NoteMin, THorloge::time_point Fin) {
        if (NoteMin <= 1) {
            Solveur = std::move(B.Solveur);
        } else {
            Solveur = std::make_unique<TSolveur>(Grille, Index, F, std::vector<char>(F.size(), 0), NoteMin);
            (void)Solveur->FiltreLettres();
            if (!Solveur->PropageTout()) return TIssueRemplissage::Impossible;
        }
        return Solveur->Cherche(Options, Fin, R.Noeuds);
    };
    TIssueRemplissage Fin = Essaie(Options.NoteMin, Limite);
    if (Fin == TIssueRemplissage::Impossible && Options.NoteMin > 1) {
        // A short search at each lower minimum tells the maker what would do; when even every
        // word noted above 0 fails for sure, the minimum was not the cause.
        constexpr auto EssaiCourt = std::chrono::seconds(1);
        bool SansIssue = false;
        for (int Min = (Options.NoteMin - 1) / 10 * 10; Min >= 0 && R.NoteMinPossible == 0; Min -= 10) {
            const auto Note = static_cast<std::uint8_t>(std::max(Min, 1));
            if (Options.Annulation != nullptr && Options.Annulation->load()) break;
            const TIssueRemplissage Issue = Essaie(Note, std::min(Limite, THorloge::now() + EssaiCourt));
            if (Issue == TIssueRemplissage::Rempli) R.NoteMinPossible = Note;
            SansIssue = Note == 1 && Issue == TIssueRemplissage::Impossible;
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
        R.Notes = BilanNotes(R.Grille, Index);
    } else {
        NoteEchec(Fin, Options.DelaiSecondes, R);
    }
    R.Secondes = Ecoule(Debut);
    return R;
}

TAutreMot AutreMot(const TGrille& Grille, const TFente& Fente, const std::vector<char>& Libres, const TIndexMots& Index,
                   const TOptionsRemplissage& Options) {
    const auto Debut = THorloge::now();
    const THorloge::time_point Limite = EcheanceRemplissage(Debut, Options.DelaiSecondes);
    TAutreMot R;
    R.Grille = Grille;
    const std::vector<TFente> F = Grille.Fentes();
    const auto Trouvee = std::find(F.begin(), F.end(), Fente);
    if (Trouvee == F.end() || Fente.Long > LongueurMax) {
        R.Lignes.emplace_back(LignePasDeMot);
        return R;
    }
    const auto S = static_cast<std::size_t>(Trouvee - F.begin());
    R.Ancien = Grille.MotFente(Fente);
    const auto Libre = [&](std::int32_t Lig, std::int32_t Col) {
        const auto K = static_cast<std::size_t>((Lig - 1) * Grille.Colonnes() + Col - 1);
        return Grille.Lettre(Lig, Col) != 0 && K < Libres.size() && Libres[K] != 0;
    };
    bool Changeable = false;
    for (std::int32_t K = 0; K < Fente.Long && !Changeable; ++K)
        Changeable =
            Grille.Lettre(Fente.LigCase(K), Fente.ColCase(K)) == 0 || Libre(Fente.LigCase(K), Fente.ColCase(K));
    if (!Changeable) {
        R.Lignes.push_back(LigneFente(Fente, RaisonLettresDuCruciverbiste));
        return R;
    }
    // The word there now and its lemma: neither comes back.
    const TListeLongueur& Liste = Index.Listes[static_cast<std::size_t>(Fente.Long)];
    const std::int32_t Actuel = R.Ancien.find(CaseBlanche) == std::string::npos ? Liste.Numero(R.Ancien) : -1;
    const std::uint32_t LemmeActuel = Actuel >= 0 && static_cast<std::size_t>(Actuel) < Liste.Lemmes.size()
                                          ? Liste.Lemmes[static_cast<std::size_t>(Actuel)]
                                          : std::numeric_limits<std::uint32_t>::max();

    // Wider and wider: the slot's own letters, then its crossings', then every letter a fill placed.
    TGrille Travail = Grille;
    std::int32_t Effacees = -1;
    for (int Etendue = 0; Etendue < 3; ++Etendue) {
        std::int32_t Nombre = 0;
        const auto Efface = [&](std::int32_t Lig, std::int32_t Col) {
            if (Libre(Lig, Col)) {
                Travail.FixeLettre(Lig, Col, 0);
                ++Nombre;
            }
        };
        for (std::int32_t K = 0; K < Fente.Long; ++K) {
            const std::int32_t Lig = Fente.LigCase(K);
            const std::int32_t Col = Fente.ColCase(K);
            Efface(Lig, Col);
            if (Etendue >= 1) {
                const TFente Croise = Grille.FenteEn(Lig, Col, !Fente.Horizontal);
                for (std::int32_t J = 0; J < Croise.Long; ++J) Efface(Croise.LigCase(J), Croise.ColCase(J));
            }
        }
        if (Etendue >= 2)
            for (std::int32_t Lig = 1; Lig <= Grille.Lignes(); ++Lig)
                for (std::int32_t Col = 1; Col <= Grille.Colonnes(); ++Col) Efface(Lig, Col);
        if (Nombre == Effacees) continue;  // nothing more to free at this width
        Effacees = Nombre;
        // A full slot whose word is not listed (the maker's) takes no part.
        std::vector<char> Exclues(F.size(), 0);
        {
            TSolveur Lettres(Travail, Index, F, Exclues, Options.NoteMin);
            for (const std::int32_t T : Lettres.FiltreLettres())
                if (static_cast<std::size_t>(T) != S &&
                    Travail.MotFente(F[static_cast<std::size_t>(T)]).find(CaseBlanche) == std::string::npos)
                    Exclues[static_cast<std::size_t>(T)] = 1;
        }
        TSolveur Solveur(Travail, Index, F, Exclues, Options.NoteMin);
        if (!Solveur.FiltreLettres().empty() || !Solveur.PropageTout()) continue;
        for (const std::int32_t W : Solveur.Mots(S)) {
            if (W == Actuel || (static_cast<std::size_t>(W) < Liste.Lemmes.size() &&
                                Liste.Lemmes[static_cast<std::size_t>(W)] == LemmeActuel))
                continue;
            if (Options.Annulation != nullptr && Options.Annulation->load()) return R;
            if (THorloge::now() >= Limite) {
                R.Lignes.push_back(LigneEchec(TIssueRemplissage::DelaiDepasse, Options.DelaiSecondes));
                return R;
            }
            // A word that needs a long search here is left for the next one.
            constexpr auto EssaiParMot = std::chrono::milliseconds(250);
            std::int64_t Noeuds = 0;
            const TIssueRemplissage Issue = Solveur.EssaieMot(static_cast<std::int32_t>(S), W, Options,
                                                              std::min(Limite, THorloge::now() + EssaiParMot), Noeuds);
            if (Issue != TIssueRemplissage::Rempli) continue;
            for (std::size_t T = 0; T < F.size(); ++T) {
                if (Exclues[T] != 0) continue;
                const std::string_view Mot = Solveur.Mot(T);
                for (std::int32_t K = 0; K < F[T].Long; ++K)
                    R.Grille.FixeLettre(F[T].LigCase(K), F[T].ColCase(K), Mot[static_cast<std::size_t>(K)]);
            }
            for (std::size_t T = 0; T < F.size(); ++T)
                if (T != S && R.Grille.MotFente(F[T]) != Grille.MotFente(F[T])) ++R.NbCroisementsRefaits;
            R.Trouve = true;
            R.Nouveau = R.Grille.MotFente(Fente);
            R.Lignes.push_back(LigneAutreMot(Fente, R.Ancien, R.Nouveau));
            if (R.NbCroisementsRefaits > 0) R.Lignes.push_back(LigneCroisementsRefaits(R.NbCroisementsRefaits));
            return R;
        }
    }
    R.Lignes.push_back(LigneFente(Fente, RaisonAucunAutreMot));
    return R;
}

TNotesGrille BilanNotes(const TGrille& Grille, const TIndexMots& Index, std::size_t NbFaibles) {
    TNotesGrille B;
    std::vector<TMotNote> Tous;
    double Somme = 0;
    for (TEntreePleine& E : EntreesPleines(Grille, Index)) {
        if (E.Numero < 0) continue;
        const TFente& Fe = E.Fente;
        std::string& Mot = E.Mot;
        const std::uint8_t Note =
            Index.Listes[static_cast<std::size_t>(Fe.Long)].Notes[static_cast<std::size_t>(E.Numero)];
        Somme += Note;
        Tous.push_back({Fe, std::move(Mot), Note});
    }
    B.NbMots = static_cast<std::int32_t>(Tous.size());
    if (!Tous.empty()) B.Moyenne = Somme / static_cast<double>(Tous.size());
    std::stable_sort(Tous.begin(), Tous.end(), [](const TMotNote& A, const TMotNote& C) { return A.Note < C.Note; });
    if (Tous.size() > NbFaibles) Tous.resize(NbFaibles);
    B.Faibles = std::move(Tous);
    return B;
}

}  // namespace verbarium
