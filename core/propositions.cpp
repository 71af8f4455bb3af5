// SPDX-License-Identifier: MPL-2.0
// Proposals for a slot, the letters a crossing allows, and the memo's wording of both.
#include "core/propositions.h"

#include <algorithm>

#include "core/bd.h"
#include "core/formatage.h"

namespace verbarium {

namespace {

// An empty square reads as any letter in the notes and the constraints.
std::string MotAvecInconnues(const TGrille& Grille, const TFente& Fente) {
    std::string Mot = Grille.MotFente(Fente);
    std::replace(Mot.begin(), Mot.end(), CaseBlanche, '?');
    return Mot;
}

// "Ligne L" for a horizontal slot, "Colonne C" for a vertical one.
std::string NomRangee(const TFente& Fente) {
    return Fente.Horizontal ? "Ligne " + LongIntToString(Fente.Lig) : "Colonne " + LongIntToString(Fente.Col);
}

std::string LigneAbsente(const TFenteAbsente& Absente) {
    return NomRangee(Absente.Fente) + ", absent du dictionnaire: " + Absente.Mot;
}

// The memo line where the words start: after the absent crossings, and after the first
// search's count line when that search found nothing.
}  // namespace

// One scan over the table serves every length; nothing is allocated per word.
TEnsLettres EnsLettresPourContrainte(const TLexique& Lexique, TChoixDico Choix, TContrainte Contrainte,
                                     std::int32_t Pos) {
    TEnsLettres Ens;
    const int N = Contrainte.Nb;
    if (N < 1 || N > LongueurMax || Pos < 1 || Pos > N) return Ens;
    const TVueDico Vue = Lexique.Table(N);
    const TPlage Plage = PlageChoisie(Vue, Choix);
    for (std::int32_t I = Plage.Premier; I <= Plage.Dernier; ++I) {
        const std::string_view Mot = Vue.Mot(I);
        if (Satisfait(Mot, Contrainte)) Ens.Inclut(static_cast<unsigned char>(Mot[static_cast<std::size_t>(Pos - 1)]));
    }
    return Ens;
}

// "The slot" is the word asked for, "a crossing" the word through one of its squares.
TPropositions Propose(const TLexique& Lexique, const TGrille& Grille, std::int32_t Lig, std::int32_t Col,
                      bool Horizontal, std::int32_t Max) {
    TPropositions P;
    P.Fente = Grille.FenteEn(Lig, Col, Horizontal);
    if (!Grille.Blanche(Lig, Col)) {
        P.Orientation = "Sélectionner une case blanche";
        return P;
    }
    P.CaseBlanche = true;
    P.Max = Max;
    P.MotFente = MotAvecInconnues(Grille, P.Fente);
    P.Orientation = "Propositions de mots de " + LongIntToString(P.Fente.Long) + " lettre(s) pour " +
                    (Horizontal ? "la ligne " + LongIntToString(Lig) : "la colonne " + LongIntToString(Col));

    const TContrainte Initiale = StrMotToContrainte(TStrMot(P.MotFente));
    TContrainte Finale;
    Finale.Nb = Initiale.Nb;
    for (std::int32_t K = 0; K < Finale.Nb; ++K) {
        const std::int32_t L = P.Fente.LigCase(K);
        const std::int32_t C = P.Fente.ColCase(K);
        const TFente Croisement = Grille.FenteEn(L, C, !Horizontal);
        const std::string Mot = MotAvecInconnues(Grille, Croisement);
        TEnsLettres& Ens = Finale.El[static_cast<std::size_t>(K) + 1];
        Ens = EnsLettresPourContrainte(Lexique, TChoixDico::Tous, StrMotToContrainte(TStrMot(Mot)),
                                       Croisement.Rang(L, C) + 1);
        if (Ens.EstVide()) {
            P.CroisementsAbsents.push_back({Croisement, Mot});
            // A crossing that no word fits no longer restricts its square.
            Ens = TEnsLettres::Alphabet();
        }
    }

    const TStock SansLimite = InitStock(TStrMot("*"));
    BDQuest(Lexique, TChoixDico::Tous, Finale, SansLimite, P.Max, P.Mots);
    if (P.Mots.empty()) {
        P.SansCroisements = true;
        BDQuest(Lexique, TChoixDico::Tous, Initiale, SansLimite, P.Max, P.Mots);
    }
    P.NbMots = static_cast<std::int32_t>(P.Mots.size());
    return P;
}

namespace {

// The memo's lines, with their words when AvecMots.
TLignesResultat EcritPropositions(const TPropositions& P, bool AvecMots) {
    TEcritureLignes Lignes(AvecMots);
    if (!P.CaseBlanche) return Lignes.Fin();
    Lignes.Reserve(P.CroisementsAbsents.size() + P.Mots.size() + 5);
    for (const TFenteAbsente& Absente : P.CroisementsAbsents) Lignes.Note(LigneAbsente(Absente));
    if (P.SansCroisements) AjouteLignesFin(Lignes, 0, P.Max);
    for (const TMot& Mot : P.Mots) Lignes.Mot(LigneMot(Mot), Mot.Str.Texte());
    if (!P.SansCroisements) {
        AjouteLignesFin(Lignes, P.NbMots, P.Max);
    } else if (P.NbMots > 0) {
        AjouteLignesFin(Lignes, P.NbMots, P.Max);
        Lignes.Note(P.Fente.Horizontal ? "Les propositions supplémentaires ne tiennent pas compte des croisements avec "
                                         "les mots verticaux."
                                       : "Les propositions supplémentaires ne tiennent pas compte des croisements avec "
                                         "les mots horizontaux, car l'un de ceux-ci n'est pas dans le dictionnaire du "
                                         "programme.");
    } else {
        Lignes.Note(LigneAbsente({P.Fente, P.MotFente}));
    }
    return Lignes.Fin();
}

}  // namespace

std::vector<std::string> LignesPropositions(const TPropositions& P) { return EcritPropositions(P, false).Lignes; }

TLignesResultat LignesEtMotsPropositions(const TPropositions& P) { return EcritPropositions(P, true); }

std::optional<std::string> MotDeLigne(const TPropositions& P, std::size_t Ligne) {
    TLignesResultat L = LignesEtMotsPropositions(P);
    if (Ligne >= L.Mots.size() || L.Mots[Ligne].empty()) return std::nullopt;
    return std::move(L.Mots[Ligne]);
}

}  // namespace verbarium
