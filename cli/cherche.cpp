// SPDX-License-Identifier: MPL-2.0
// verbarium-cli cherche: the lines the result memo shows after "Cherche les mots".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/commandes.h"
#include "cli/sortie.h"
#include "core/recherche.h"

namespace verbarium {

namespace {

constexpr std::string_view LigneUsage =
    "usage : verbarium-cli cherche [--filtre TEXTE] [--lettres TEXTE] [--max TEXTE] "
    "[--dico communs|propres|tous] [--ordre longueur|longs|points|note|alpha] [--points] "
    "[--mes-mots FICHIER]";

}  // namespace

int CommandeCherche(const std::vector<std::string>& Args) {
    // The window's fields as they stand at start-up.
    TRequeteRecherche Requete;
    Requete.Lettres = "*";
    Requete.Max = "1000";
    std::int32_t Dico = 2;
    std::optional<std::string> MesMots;

    for (std::size_t I = 0; I < Args.size(); ++I) {
        std::string Nom = Args[I];
        std::string Valeur;
        if (const auto Egal = Nom.find('='); Nom.starts_with("--") && Egal != std::string::npos) {
            Valeur = Nom.substr(Egal + 1);
            Nom.resize(Egal);
        } else if (Nom == "--points") {
            Requete.AvecPoints = true;
            continue;
        } else if (Nom == "--help" || Nom == "-h") {
            return EcritResultat("cherche", std::string(LigneUsage) + '\n') ? SortieTrouve : SortieErreur;
        } else if (I + 1 < Args.size()) {
            // Any text is a value, even one that starts with '-' (a negative maximum).
            Valeur = Args[++I];
        } else {
            return Usage(LigneUsage);
        }
        if (Nom == "--filtre")
            Requete.Filtre = Valeur;
        else if (Nom == "--lettres")
            Requete.Lettres = Valeur;
        else if (Nom == "--max")
            Requete.Max = Valeur;
        else if (Nom == "--dico" && ChoixDico(Valeur) >= 0)
            Dico = ChoixDico(Valeur);
        else if (const auto Ordre = OrdreDeNom(Valeur); Nom == "--ordre" && Ordre)
            Requete.Ordre = *Ordre;
        else if (Nom == "--mes-mots" && !Valeur.empty())
            MesMots = Valeur;
        else
            return Usage(LigneUsage);
    }

    TListesAbsentes Absentes;
    const TLexique Lexique = ChargeListes(DossierExecutable(), Absentes);
    Requete.Choix = ChoixDicoDeIndex(Dico);
    // Only the order by note reads the user's notes.
    TNotesUtilisateur Notes;
    if (Requete.Ordre == TOrdre::Note) Notes = NotesUtilisateur("cherche", MesMots);
    Requete.Notes = &Notes;
    const TResultatRecherche Resultat = ChercheMots(Lexique, Requete);
    // The window's lines first, whatever the status: the twin stays line for line the window.
    if (!EcritLignes("cherche", LignesRecherche(Resultat))) return SortieErreur;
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
