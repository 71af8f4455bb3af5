// SPDX-License-Identifier: MPL-2.0
// "Autre mot ici": another word in one slot, freeing wider and wider sets of the fill's letters.
//
// Calls in: the window's grid menu; an arrow-word grid's words through the slot-list form.
// Calls out: TSolveur (core/solveur): the letters alone, the propagation, EssaieMot; TGrille
// (core/grille); EcheanceRemplissage, FentesCherchees and Chevauchements (core/remplissage); the
// lines of core/redaction.
#include "core/autremot.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "core/redaction.h"
#include "core/remplissage.h"
#include "core/solveur.h"

namespace verbarium {

namespace {

using THorloge = std::chrono::steady_clock;

// Over the slots F: the grid's own runs (Runs) or a slot list of one's own, of two letters or more.
TAutreMot Autre(const TGrille& Grille, const std::vector<TFente>& F, bool Runs, const TFente& Fente,
                const std::vector<char>& Libres, const TIndexMots& Index, const TOptionsRemplissage& Options) {
    const auto Debut = THorloge::now();
    const THorloge::time_point Limite = EcheanceRemplissage(Debut, Options.DelaiSecondes);
    TAutreMot R;
    R.Grille = Grille;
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
                const TFente Croise =
                    Runs ? Grille.FenteEn(Lig, Col, !Fente.Horizontal) : FenteDeListe(F, Lig, Col, !Fente.Horizontal);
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

}  // namespace

TAutreMot AutreMot(const TGrille& Grille, const TFente& Fente, const std::vector<char>& Libres, const TIndexMots& Index,
                   const TOptionsRemplissage& Options) {
    return Autre(Grille, Grille.Fentes(), true, Fente, Libres, Index, Options);
}

TAutreMot AutreMot(const TGrille& Grille, const std::vector<TFente>& Fentes, const TFente& Fente,
                   const std::vector<char>& Libres, const TIndexMots& Index, const TOptionsRemplissage& Options) {
    if (const auto Paires = Chevauchements(Fentes); !Paires.empty()) {
        TAutreMot R;
        R.Grille = Grille;
        for (const auto& [Fe, Premiere] : Paires) R.Lignes.push_back(LigneChevauchement(Fe, Premiere));
        return R;
    }
    return Autre(Grille, FentesCherchees(Fentes), false, Fente, Libres, Index, Options);
}

}  // namespace verbarium
