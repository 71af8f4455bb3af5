// SPDX-License-Identifier: MPL-2.0
// The French lines of the word search's result memo and of found words.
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

void AjouteLignesFin(std::vector<std::string>& Lignes, std::int32_t Compte, std::int32_t Max) {
    Lignes.push_back("--- " + LongIntToString(Compte) + " mot(s) trouvé(s) ---");
    if (Compte >= Max) Lignes.emplace_back("--- Le nombre maximal étant atteint, la recherche a été interrompue ---");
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
        case TOrdre::Longueur:
            break;
    }
    return {};
}

// A word line of the search: the blanks' letters in lower case and the value after a TAB when
// asked.
std::string LigneRecherche(const TResultatRecherche& R, const TMot& Mot) {
    if (!R.MontreBlancs()) return LigneMot(Mot);
    const TJeu Jeu = JoueMot(R.Stock, Mot.Str.Texte());
    std::string Ligne;
    if (!Mot.Commun) Ligne.append(4, ' ');
    Ligne.append(Jeu.Texte);
    if (R.AvecPoints) Ligne.append("\t").append(std::to_string(Jeu.Points));
    return Ligne;
}

}  // namespace

std::vector<std::string> LignesRecherche(const TResultatRecherche& R) {
    if (!R.FiltreLegal)
        return {"La syntaxe du filtre de recherche est illégale.", "Veuillez consulter la rubrique \"Aide\"."};
    std::vector<std::string> Lignes;
    Lignes.reserve(R.Mots.size() + 6);
    if (R.AvecJoker) Lignes.push_back("--- Mots ayant au moins " + std::to_string(R.AuMoins) + " lettre(s) ---");
    if (R.ToutesLettres)
        Lignes.emplace_back("--- Toutes les lettres à disposition ---");
    else
        Lignes.push_back("--- " + LongIntToString(R.NbreLettres) + " lettres à disposition ---");
    if (R.LectureMax == TLectureMax::Illegale) {
        Lignes.emplace_back("--- Le \"Nombre maximal de mots trouvés\" est illégal;");
        Lignes.push_back("      la valeur par défaut " + LongIntToString(R.Max) + " a été utilisée. ---");
    } else if (R.LectureMax == TLectureMax::TropGrande) {
        Lignes.emplace_back("--- Le \"Nombre maximal de mots trouvés\" est trop grand;");
        Lignes.push_back("      la valeur maximale " + LongIntToString(R.Max) + " a été utilisée. ---");
    }
    if (R.Ordre == TOrdre::Longueur) {
        for (const TMot& Mot : R.Mots) Lignes.push_back(LigneRecherche(R, Mot));
        AjouteLignesFin(Lignes, R.NbreMots(), R.Max);
        return Lignes;
    }
    Lignes.emplace_back(EnteteOrdre(R.Ordre));
    for (const TMot& Mot : R.Mots) Lignes.push_back(LigneRecherche(R, Mot));
    std::string Compte = "--- " + LongIntToString(R.NbreTrouves) + " mot(s) trouvé(s)";
    if (R.NbreMots() < R.NbreTrouves) Compte += ", les " + LongIntToString(R.NbreMots()) + " premiers affichés";
    Lignes.push_back(Compte + " ---");
    if (R.LimiteAtteinte)
        Lignes.push_back("--- La limite de " + LongIntToString(NbreMaxMotsLimite) +
                         " mots étant atteinte, la recherche a été interrompue ---");
    return Lignes;
}

std::optional<std::string> MotDeLigne(const TResultatRecherche& R, std::size_t Ligne) {
    if (!R.FiltreLegal) return std::nullopt;
    // The heading lines LignesRecherche writes before the words.
    const std::size_t Premiere = (R.AvecJoker ? 1U : 0U) + 1U + (R.LectureMax == TLectureMax::Lue ? 0U : 2U) +
                                 (R.Ordre == TOrdre::Longueur ? 0U : 1U);
    if (Ligne < Premiere || Ligne - Premiere >= R.Mots.size()) return std::nullopt;
    return std::string(R.Mots[Ligne - Premiere].Str.Texte());
}

}  // namespace verbarium
