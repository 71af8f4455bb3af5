// SPDX-License-Identifier: MPL-2.0
// verbarium-cli cherche: the lines the result memo shows after "Cherche les mots".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/commandes.h"
#include "cli/sortie.h"
#include "core/recherche.h"

namespace verbarium {

namespace {

constexpr std::string_view LigneUsage =
    "usage : verbarium-cli cherche [--filtre TEXTE] [--lettres TEXTE] [--max TEXTE] "
    "[--dico communs|propres|tous] [--ordre longueur|longs|points|note|alpha|plus1|probabilite] "
    "[--points] [--mes-mots FICHIER] [--rallonges MOT]";

}  // namespace

int CommandeCherche(const std::vector<std::string>& Args) {
    // The window's fields as they stand at start-up.
    TRequeteRecherche Requete;
    Requete.Lettres = "*";
    Requete.Max = "1000";
    std::int32_t Dico = 2;
    std::optional<std::string> MesMots;
    bool FiltreDonne = false;
    bool OrdreDonne = false;

    // Every argument is an option; any text is a value, even one that starts with '-' (a negative
    // maximum).
    TLecteurArguments Lecteur(Args, {.Prefixe = "", .Drapeaux = {"--points"}, .Aide = true});
    for (TArgument A = Lecteur.Suivant(); A.Sorte != TSorteArgument::Fin; A = Lecteur.Suivant()) {
        if (A.Sorte == TSorteArgument::Aide)
            return EcritResultat("cherche", std::string(LigneUsage) + '\n') ? SortieTrouve : SortieErreur;
        if (A.Sorte == TSorteArgument::Drapeau) {
            Requete.AvecPoints = true;
            continue;
        }
        if (A.Sorte != TSorteArgument::Option) return Usage(LigneUsage);
        const std::string& Nom = A.Texte;
        const std::string& Valeur = A.Valeur;
        if (Nom == "--filtre") {
            Requete.Filtre = Valeur;
            FiltreDonne = true;
        } else if (Nom == "--rallonges" && !Valeur.empty())
            Requete.Rallonges = Valeur;
        else if (Nom == "--lettres")
            Requete.Lettres = Valeur;
        else if (Nom == "--max")
            Requete.Max = Valeur;
        else if (Nom == "--dico" && ChoixDico(Valeur) >= 0)
            Dico = ChoixDico(Valeur);
        else if (const auto Ordre = OrdreDeNom(Valeur); Nom == "--ordre" && Ordre) {
            Requete.Ordre = *Ordre;
            OrdreDonne = true;
        } else if (Nom == "--mes-mots" && !Valeur.empty())
            MesMots = Valeur;
        else
            return Usage(LigneUsage);
    }

    // The extensions stand in for the filter and have their own grouping.
    if (!Requete.Rallonges.empty() && (FiltreDonne || OrdreDonne)) return Usage(LigneUsage);

    Requete.Choix = ChoixDicoDeIndex(Dico);
    // Only the tables the search reads, without lemmas: it reads none.
    TListesAbsentes Absentes;
    const TLexique Lexique = ChargeListes(DossierExecutable(), Absentes, LongueursLues(Requete), false);
    // Only the order by note reads the user's notes.
    TNotesUtilisateur Notes;
    if (Requete.Ordre == TOrdre::Note) Notes = NotesUtilisateur("cherche", MesMots);
    Requete.Notes = &Notes;
    const TResultatRecherche Resultat = ChercheMots(Lexique, Requete);
    // The window's lines first, whatever the status: the twin stays line for line the window.
    if (!EcritLignes("cherche", LignesRecherche(Resultat))) return SortieErreur;
    if (!Resultat.FiltreLegal && !Requete.Rallonges.empty()) {
        Signale("verbarium-cli cherche : le mot « " + Requete.Rallonges +
                " » ne peut être rallongé : des lettres seulement, 25 au plus.");
        return SortieErreur;
    }
    if (!Resultat.FiltreLegal) {
        Signale("verbarium-cli cherche : le filtre « " + Requete.Filtre +
                " » est illégal : des lettres, des ? et au plus un *, sans autre caractère.");
        return SortieErreur;
    }
    const bool ListeManquante = ((Dico == 0 || Dico == 2) && Absentes.Communs) || (Dico >= 1 && Absentes.Propres);
    if (ListeManquante) return SortieErreur;
    return Resultat.NbreMots() > 0 ? SortieTrouve : SortieRien;
}

}  // namespace verbarium
