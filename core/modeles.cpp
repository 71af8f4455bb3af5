// SPDX-License-Identifier: MPL-2.0
// The grid templates' reader.
//
// Calls in: the window's "Modèles…"; the tests.
// Calls out: TGrille::DepuisRangees and MaxNoires (core/grille), EstSymetrique (core/retouches),
// LitTexteFichier (core/fichiergrille), LongIntToString (core/declarations).
#include "core/modeles.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/declarations.h"
#include "core/fichiergrille.h"

namespace verbarium {

namespace {

constexpr std::string_view CleModele = "Modèle :";
constexpr std::string_view CleSymetrie = "Symétrie :";

std::string_view SansBlancs(std::string_view T) {
    while (!T.empty() && (T.front() == ' ' || T.front() == '\t')) T.remove_prefix(1);
    while (!T.empty() && (T.back() == ' ' || T.back() == '\t')) T.remove_suffix(1);
    return T;
}

// A template being read: from its "Modèle :" line to the blank line that ends it.
struct TEnCours {
    std::int32_t Ligne = 0;
    std::string Nom;
    std::optional<TSymetrie> Symetrie;
    std::string SymetrieInconnue;  // the text of an unknown symmetry, when one was given
    std::vector<std::string> Rangees;
};

}  // namespace

std::string CheminModeles(const std::string& DossierProgramme) {
    std::string Chemin = DossierProgramme;
    if (!Chemin.empty() && Chemin.back() != '/' && Chemin.back() != '\\') Chemin += '/';
    return Chemin + DossierModeles + '/' + NomFichierModeles;
}

TLectureModeles ModelesDeTexte(std::string_view Texte) {
    TLectureModeles R;
    R.Lu = true;
    std::optional<TEnCours> Modele;
    const auto Refuse = [&R](std::int32_t Ligne, const std::string& Pourquoi) {
        R.Refus.push_back("Modèles, ligne " + LongIntToString(Ligne) + " : " + Pourquoi);
    };
    const auto Termine = [&]() {
        if (!Modele) return;
        TEnCours M = std::move(*Modele);
        Modele.reset();
        const std::string Nomme = "le modèle « " + M.Nom + " »";
        if (M.Nom.empty()) return Refuse(M.Ligne, "le modèle n'a pas de nom.");
        if (std::any_of(R.Modeles.begin(), R.Modeles.end(), [&](const TModele& E) { return E.Nom == M.Nom; }))
            return Refuse(M.Ligne, Nomme + " existe déjà.");
        if (!M.SymetrieInconnue.empty())
            return Refuse(M.Ligne, Nomme + " a une symétrie inconnue, « " + M.SymetrieInconnue +
                                       " » (aucune, centrale, horizontale, verticale ou double).");
        if (!M.Symetrie) return Refuse(M.Ligne, Nomme + " n'a pas de symétrie.");
        std::string Motif;
        const std::optional<TGrille> Grille = TGrille::DepuisRangees(M.Rangees, &Motif);
        if (!Grille) return Refuse(M.Ligne, Nomme + " est refusé, " + Motif);
        for (const std::string& Rangee : M.Rangees)
            if (Rangee.find_first_not_of("*-") != std::string::npos)
                return Refuse(M.Ligne, Nomme + " porte des lettres ; un modèle n'a que des cases noires et blanches.");
        if (!EstSymetrique(*Grille, *M.Symetrie))
            return Refuse(M.Ligne, Nomme + " ne suit pas la symétrie " + std::string(NomSymetrie(*M.Symetrie)) + ".");
        if (Grille->NbNoires() > Grille->MaxNoires())
            return Refuse(M.Ligne, Nomme + " a plus de cases noires que les " + LongIntToString(Grille->MaxNoires()) +
                                       " permises.");
        R.Modeles.push_back({M.Nom, *M.Symetrie, *Grille});
    };
    std::int32_t Numero = 0;
    std::size_t Debut = 0;
    while (Debut <= Texte.size()) {
        std::size_t Fin = Texte.find('\n', Debut);
        if (Fin == std::string_view::npos) Fin = Texte.size();
        std::string_view Ligne = Texte.substr(Debut, Fin - Debut);
        Debut = Fin + 1;
        ++Numero;
        if (!Ligne.empty() && Ligne.back() == '\r') Ligne.remove_suffix(1);
        if (!Ligne.empty() && Ligne.front() == '#') continue;
        if (SansBlancs(Ligne).empty()) {
            Termine();
            continue;
        }
        if (Ligne.substr(0, CleModele.size()) == CleModele) {
            Termine();
            Modele = TEnCours{Numero, std::string(SansBlancs(Ligne.substr(CleModele.size()))), {}, {}, {}};
        } else if (!Modele) {
            Refuse(Numero, "« " + std::string(Ligne.substr(0, 40)) + " » n'appartient à aucun modèle.");
        } else if (Ligne.substr(0, CleSymetrie.size()) == CleSymetrie && Modele->Rangees.empty()) {
            const std::string_view Nom = SansBlancs(Ligne.substr(CleSymetrie.size()));
            Modele->Symetrie = SymetrieDeNom(Nom);
            if (!Modele->Symetrie) Modele->SymetrieInconnue = std::string(Nom);
        } else if (Modele->Rangees.size() <= static_cast<std::size_t>(TailleGrilleMax)) {
            Modele->Rangees.emplace_back(Ligne);
        }
    }
    Termine();
    return R;
}

TLectureModeles LitModeles(const std::string& Chemin) {
    // A dozen templates take a few kilobytes; a file far larger is not one.
    constexpr std::size_t OctetsMax = 1 << 20;
    std::string Texte;
    bool Complet = true;
    if (!LitTexteFichier(Chemin, OctetsMax, Texte, Complet)) return {};
    TLectureModeles R = ModelesDeTexte(Texte);
    if (!Complet || Texte.size() > OctetsMax)
        R.Refus.emplace_back("Modèles : le fichier n'a pas pu être lu jusqu'au bout.");
    return R;
}

}  // namespace verbarium
