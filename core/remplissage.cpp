// SPDX-License-Identifier: MPL-2.0
// Whole-grid check and fill: which slots are faulty, and the fill's outcome, over the solver.
//
// Calls in: verbarium-cli verifie and remplit, the window's context menu (the fill on a worker
// thread over a copy of its grid), the benchmark, the fuzzer.
// Calls out: TSolveur (core/solveur) for propagation and search; TGrille::Fentes, MotFente
// and FixeLettre (core/grille); the lines of core/redaction.
#include "core/remplissage.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "core/redaction.h"
#include "core/solveur.h"

namespace verbarium {

namespace {

using THorloge = std::chrono::steady_clock;

double Ecoule(THorloge::time_point Debut) { return std::chrono::duration<double>(THorloge::now() - Debut).count(); }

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
        Raison[static_cast<std::size_t>(S)] = RaisonAucunMot;
        R.Exclues[static_cast<std::size_t>(S)] = 1;
    }
    for (std::size_t S = 0; S < F.size(); ++S)
        if (R.Exclues[S] != 0) {
            R.Fautives.push_back(F[S]);
            R.Lignes.push_back(LigneFente(F[S], Raison[S]));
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
    for (const TFente& Fe : F) {
        if (Fe.Long < 2 || Fe.Long > LongueurMax) continue;
        const TListeLongueur& Liste = Index.Listes[static_cast<std::size_t>(Fe.Long)];
        if (Liste.NbPermis == Liste.NbMots) continue;
        const std::string Mot = Grille.MotFente(Fe);
        if (Mot.find(CaseBlanche) != std::string::npos) continue;
        const std::int32_t W = Liste.Numero(Mot);
        if (W >= 0 && Liste.Notes[static_cast<std::size_t>(W)] == 0) {
            V.Evitees.push_back(Fe);
            V.Lignes.push_back(LigneEvitee(Fe, Mot));
        }
    }
    // A word twice, or two forms of one lemma, among the full slots.
    struct TPlein {
        const TFente* Fente;
        std::string Mot;
        std::uint32_t Lemme;  // the index's lemma number; none for an unlisted word
        bool Liste;
    };
    std::vector<TPlein> Pleins;
    for (const TFente& Fe : F) {
        if (Fe.Long < 2 || Fe.Long > LongueurMax) continue;
        std::string Mot = Grille.MotFente(Fe);
        if (Mot.find(CaseBlanche) != std::string::npos) continue;
        const TListeLongueur& Liste = Index.Listes[static_cast<std::size_t>(Fe.Long)];
        const std::int32_t W = Liste.Numero(Mot);
        const bool Listee = W >= 0 && static_cast<std::size_t>(W) < Liste.Lemmes.size();
        const std::uint32_t Lemme = Listee ? Liste.Lemmes[static_cast<std::size_t>(W)] : 0;
        for (const TPlein& P : Pleins) {
            if (P.Mot == Mot) {
                V.Repetees.push_back(Fe);
                V.Lignes.push_back(LigneRepetee(Fe, Mot, *P.Fente));
                break;
            }
            if (Listee && P.Liste && P.Lemme == Lemme) {
                V.Repetees.push_back(Fe);
                V.Lignes.push_back(LigneLemmeRepete(Fe, Mot, P.Mot, *P.Fente));
                break;
            }
        }
        Pleins.push_back({&Fe, std::move(Mot), Lemme, Listee});
    }
    return V;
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

TBilanNotes BilanNotes(const TGrille& Grille, const TIndexMots& Index, std::size_t NbFaibles) {
    TBilanNotes B;
    std::vector<TMotNote> Tous;
    double Somme = 0;
    for (const TFente& Fe : Grille.Fentes()) {
        if (Fe.Long < 2 || Fe.Long > LongueurMax) continue;
        std::string Mot = Grille.MotFente(Fe);
        if (Mot.find(CaseBlanche) != std::string::npos) continue;
        const TListeLongueur& Liste = Index.Listes[static_cast<std::size_t>(Fe.Long)];
        const std::int32_t W = Liste.Numero(Mot);
        if (W < 0) continue;
        const std::uint8_t Note = Liste.Notes[static_cast<std::size_t>(W)];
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
