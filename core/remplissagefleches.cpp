// SPDX-License-Identifier: MPL-2.0
// The arrow-word grid's fill and check, on the crossword's.
//
// Calls in: verbarium-cli verifie and remplit on an arrow-word file.
// Calls out: RemplitGrille and VerifieGrille over a slot list (core/remplissage,
// core/verification); TGrilleFleches's words, faults and letters (core/grillefleches).
#include "core/remplissagefleches.h"

#include <string>

namespace verbarium {

namespace {

// A fault's sentence as a line: capital first, as the check's lines are.
std::string LigneDefaut(const TDefautFleches& D) {
    std::string L = MessageDefaut(D);
    if (!L.empty() && L[0] >= 'a' && L[0] <= 'z') L[0] = static_cast<char>(L[0] - 'a' + 'A');
    return L;
}

}  // namespace

std::vector<TRepereDefinition> DefinitionsDe(const TGrilleFleches& Grille, const std::vector<TFente>& Fentes) {
    const std::vector<TFenteFleche> Mots = Grille.FentesFleches();
    std::vector<TRepereDefinition> R;
    for (const TFente& Fe : Fentes)
        for (const TFenteFleche& M : Mots)
            if (M.Fente == Fe) {
                R.push_back(M.Definition);
                break;
            }
    return R;
}

TRemplissageFleches RemplitFleches(const TGrilleFleches& Grille, const TIndexMots& Index,
                                   const TOptionsRemplissage& Options) {
    TRemplissageFleches R;
    R.Grille = Grille;
    R.Remplissage.Grille = Grille.GrilleLettres();
    if (const std::vector<TDefautFleches> Defauts = Grille.Defauts(); !Defauts.empty()) {
        R.Remplissage.Issue = TIssueRemplissage::Impossible;
        for (const TDefautFleches& D : Defauts) {
            R.Remplissage.Lignes.push_back(LigneDefaut(D));
            R.Fautives.push_back(D.Definition);
        }
        return R;
    }
    R.Remplissage = RemplitGrille(R.Remplissage.Grille, Grille.Fentes(), Index, Options);
    R.Fautives = DefinitionsDe(Grille, R.Remplissage.Fautives);
    if (R.Remplissage.Issue == TIssueRemplissage::Rempli) (void)R.Grille.PrendLettres(R.Remplissage.Grille);
    return R;
}

TVerificationFleches VerifieFleches(const TGrilleFleches& Grille, const TIndexMots& Index) {
    TVerificationFleches R;
    if (const std::vector<TDefautFleches> Defauts = Grille.Defauts(); !Defauts.empty()) {
        for (const TDefautFleches& D : Defauts) {
            R.Verification.Lignes.push_back(LigneDefaut(D));
            R.Fautives.push_back(D.Definition);
        }
        return R;
    }
    R.Verification = VerifieGrille(Grille.GrilleLettres(), Grille.Fentes(), Index);
    R.Fautives = DefinitionsDe(Grille, R.Verification.Fautives);
    return R;
}

}  // namespace verbarium
