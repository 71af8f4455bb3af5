// SPDX-License-Identifier: MPL-2.0
// The French lines of the word search's result memo, each with the word it shows, and of found
// words.
#include "core/formatage.h"

#include <utility>

#include "core/points.h"
#include "core/recherche.h"

namespace verbarium {

std::string LigneMot(const TMot& Mot) {
    std::string Ligne;
    Ligne.reserve(4 + TailleStrMot);
    if (!Mot.Commun) Ligne.append(4, ' ');
    Ligne.append(Mot.Str.Texte());
    return Ligne;
}

void AjouteLignesFin(TEcritureLignes& Lignes, std::int32_t Compte, std::int32_t Max) {
    Lignes.Note("--- " + LongIntToString(Compte) + " mot(s) trouvé(s) ---");
    if (Compte >= Max) Lignes.Note("--- Le nombre maximal étant atteint, la recherche a été interrompue ---");
}

namespace {

std::string_view EnteteOrdre(TOrdre Ordre) {
    switch (Ordre) {
        case TOrdre::Longs:
            return "--- Mots classés du plus long au plus court ---";
        case TOrdre::Points:
            return "--- Mots classés par points ---";
        case TOrdre::Note:
            return "--- Mots classés par note ---";
        case TOrdre::Alpha:
            return "--- Mots classés par ordre alphabétique ---";
        case TOrdre::Plus1:
            return "--- Mots du tirage + 1 lettre, classés par lettre ajoutée ---";
        case TOrdre::Probabilite:
            return "--- Mots classés par probabilité de tirage ---";
        case TOrdre::Longueur:
            break;
    }
    return {};
}

std::string_view EntetePlace(char Place) {
    switch (static_cast<TPlace>(Place)) {
        case TPlace::Avant:
            return "--- avant ---";
        case TPlace::Apres:
            return "--- après ---";
        case TPlace::Autour:
            return "--- autour ---";
    }
    return {};
}

// A word line of the search: the blanks' letters in lower case and the value after a TAB when
// asked; Plateau is the board's letter the word takes, if any.
std::string LigneRecherche(const TResultatRecherche& R, const TMot& Mot, char Plateau = 0) {
    if (!R.MontreBlancs()) return LigneMot(Mot);
    const TJeu Jeu = JoueMot(R.Stock, Mot.Str.Texte(), Plateau);
    std::string Ligne;
    if (!Mot.Commun) Ligne.append(4, ' ');
    Ligne.append(Jeu.Texte);
    if (R.AvecPoints) Ligne.append("\t").append(std::to_string(Jeu.Points));
    return Ligne;
}

// The result memo's lines, with their words when AvecMots.
TLignesResultat EcritRecherche(const TResultatRecherche& R, bool AvecMots) {
    TEcritureLignes Lignes(AvecMots);
    if (!R.FiltreLegal) {
        Lignes.Note("La syntaxe du filtre de recherche est illégale.");
        Lignes.Note("Veuillez consulter la rubrique \"Aide\".");
        return Lignes.Fin();
    }
    Lignes.Reserve(R.Mots.size() + 6);
    if (R.AvecJoker) Lignes.Note("--- Mots ayant au moins " + std::to_string(R.AuMoins) + " lettre(s) ---");
    if (R.ToutesLettres)
        Lignes.Note("--- Toutes les lettres à disposition ---");
    else
        Lignes.Note("--- " + LongIntToString(R.NbreLettres) + " lettres à disposition ---");
    if (R.LectureMax == TLectureMax::Illegale) {
        Lignes.Note("--- Le \"Nombre maximal de mots trouvés\" est illégal;");
        Lignes.Note("      la valeur par défaut " + LongIntToString(R.Max) + " a été utilisée. ---");
    } else if (R.LectureMax == TLectureMax::TropGrande) {
        Lignes.Note("--- Le \"Nombre maximal de mots trouvés\" est trop grand;");
        Lignes.Note("      la valeur maximale " + LongIntToString(R.Max) + " a été utilisée. ---");
    }
    if (!R.Triee()) {
        for (const TMot& Mot : R.Mots) Lignes.Mot(LigneRecherche(R, Mot), Mot.Str.Texte());
        AjouteLignesFin(Lignes, R.NbreMots(), R.Max);
        return Lignes.Fin();
    }
    if (!R.Rallonges.empty())
        Lignes.Note("--- Rallonges de " + R.Rallonges + " ---");
    else
        Lignes.Note(std::string(EnteteOrdre(R.Ordre)));
    const bool Plus1 = R.Rallonges.empty() && R.Ordre == TOrdre::Plus1;
    for (std::size_t I = 0; I < R.Mots.size(); ++I) {
        const TMot& Mot = R.Mots[I];
        const char Groupe = I < R.Groupes.size() ? R.Groupes[I] : '\0';
        // A group's heading before its first word.
        if (Groupe != '\0' && (I == 0 || R.Groupes[I - 1] != Groupe)) {
            if (Plus1)
                Lignes.Note(std::string("--- + ") + Groupe + " ---");
            else
                Lignes.Note(std::string(EntetePlace(Groupe)));
        }
        Lignes.Mot(LigneRecherche(R, Mot, Plus1 ? Groupe : '\0'), Mot.Str.Texte());
    }
    std::string Compte = "--- " + LongIntToString(R.NbreTrouves) + " mot(s) trouvé(s)";
    if (R.NbreMots() < R.NbreTrouves) Compte += ", les " + LongIntToString(R.NbreMots()) + " premiers affichés";
    Lignes.Note(Compte + " ---");
    if (R.LimiteAtteinte)
        Lignes.Note("--- La limite de " + LongIntToString(NbreMaxMotsLimite) +
                    " mots étant atteinte, la recherche a été interrompue ---");
    return Lignes.Fin();
}

}  // namespace

std::vector<std::string> LignesRecherche(const TResultatRecherche& R) { return EcritRecherche(R, false).Lignes; }

TLignesResultat LignesEtMotsRecherche(const TResultatRecherche& R) { return EcritRecherche(R, true); }

std::optional<std::string> MotDeLigne(const TResultatRecherche& R, std::size_t Ligne) {
    TLignesResultat L = LignesEtMotsRecherche(R);
    if (Ligne >= L.Mots.size() || L.Mots[Ligne].empty()) return std::nullopt;
    return std::move(L.Mots[Ligne]);
}

}  // namespace verbarium
