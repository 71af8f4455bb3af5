// SPDX-License-Identifier: MPL-2.0
// verbarium-cli verifie and remplit: the whole-grid check and fill of a saved crossword or of an
// arrow-word grid.
//
// Calls in: main.cpp's table of sub-commands.
// Calls out: LitGrilleCli (cli/lecturegrille), EcritMotsCroises (core/fichiergrille); the argument reader
// (cli/arguments); ChargeListes and the output helpers and the user's notes (cli/sortie);
// ConstruitIndexMots (core/indexmots), VerifieGrille (core/verification), RemplitGrille
// (core/remplissage); BilanGrille and its lines (core/bilangrille).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/arguments.h"
#include "cli/commandes.h"
#include "cli/lecturegrille.h"
#include "cli/sortie.h"
#include "core/bilangrille.h"
#include "core/declarations.h"
#include "core/indexmots.h"
#include "core/notesutilisateur.h"
#include "core/redaction.h"
#include "core/remplissage.h"
#include "core/fichiergrille.h"
#include "core/fichierfleches.h"
#include "core/remplissagefleches.h"
#include "core/verification.h"

namespace verbarium {

namespace {

constexpr std::string_view UsageVerifie = "usage : verbarium-cli verifie GRILLE [--bilan] [--mes-mots FICHIER]";
constexpr std::string_view UsageRemplit =
    "usage : verbarium-cli remplit GRILLE [--graine N] [--delai SECONDES] [--note-min N] "
    "[--dico communs|propres|tous] [--propres-max N] [--sortie FICHIER] [--mes-mots FICHIER]";

// Seconds as "30", "2.5" or "2,5": more than 0, at most a day.
bool LitSecondes(std::string_view Texte, double& Secondes) {
    double Valeur = 0;
    double Echelle = 0;  // 0 before the decimal separator, then 0.1, 0.01...
    bool Chiffre = false;
    for (const char C : Texte) {
        if (C >= '0' && C <= '9') {
            Chiffre = true;
            if (Echelle == 0) {
                Valeur = Valeur * 10 + (C - '0');
                if (Valeur > 86400) return false;
            } else {
                Valeur += (C - '0') * Echelle;
                Echelle /= 10;
            }
        } else if ((C == '.' || C == ',') && Echelle == 0) {
            Echelle = 0.1;
        } else {
            return false;
        }
    }
    if (!Chiffre || Valeur <= 0 || Valeur > 86400) return false;
    Secondes = Valeur;
    return true;
}

}  // namespace

int CommandeVerifie(const std::vector<std::string>& Args) {
    std::string Chemin;
    std::optional<std::string> MesMots;
    bool AvecBilan = false;
    TLecteurArguments Lecteur(Args, {.Prefixe = "-", .Drapeaux = {"--bilan"}});
    for (TArgument A = Lecteur.Suivant(); A.Sorte != TSorteArgument::Fin; A = Lecteur.Suivant()) {
        if (A.Sorte == TSorteArgument::Nom) {
            if (!Chemin.empty()) return Usage(UsageVerifie);
            Chemin = A.Texte;
        } else if (A.Sorte == TSorteArgument::Drapeau) {
            AvecBilan = true;
        } else if (A.Sorte == TSorteArgument::Option && A.Texte == "--mes-mots" && !A.Valeur.empty()) {
            MesMots = A.Valeur;
        } else {
            return Usage(UsageVerifie);
        }
    }
    if (Chemin.empty()) return Usage(UsageVerifie);
    const TGrilleCli Lue = LitGrilleOuFlechesCli("verifie", Chemin);
    if (!Lue.Grille && !Lue.Fleches) return SortieErreur;
    // An arrow word's statistics would count the crossword's runs, not its words.
    if (Lue.Fleches && AvecBilan) return Usage("verbarium-cli verifie : --bilan ne vaut que pour les mots croisés.");
    TListesAbsentes Absentes;
    const TLexique Lexique = ChargeListes(DossierExecutable(), Absentes);
    const TNotesUtilisateur Notes = NotesUtilisateur("verifie", MesMots);
    // Both lists, as on the crossword page.
    const TIndexMots Index = ConstruitIndexMots(Lexique, TChoixDico::Tous, Notes);
    if (Lue.Fleches) {
        const TVerificationFleches V = VerifieFleches(*Lue.Fleches, Index);
        if (!EcritLignes("verifie", V.Verification.Lignes)) return SortieErreur;
        return V.Verification.Fautives.empty() && V.Fautives.empty() ? 0 : 1;
    }
    const TGrille& Grille = *Lue.Grille;
    const TVerification V = VerifieGrille(Grille, Index);
    std::vector<std::string> Lignes = V.Lignes;
    // The statistics follow the check, so that its lines come first whatever the options.
    if (AvecBilan) {
        const std::vector<std::string> Bilan = LignesBilanGrille(BilanGrille(Grille, Index));
        Lignes.insert(Lignes.end(), Bilan.begin(), Bilan.end());
    }
    if (!EcritLignes("verifie", Lignes)) return SortieErreur;
    return V.Fautives.empty() ? 0 : 1;
}

int CommandeRemplit(const std::vector<std::string>& Args) {
    std::string Chemin;
    std::string Sortie;
    std::optional<std::string> MesMots;
    TOptionsRemplissage Options;
    TChoixDico Choix = TChoixDico::Tous;
    TLecteurArguments Lecteur(Args, {});
    for (TArgument A = Lecteur.Suivant(); A.Sorte != TSorteArgument::Fin; A = Lecteur.Suivant()) {
        if (A.Sorte == TSorteArgument::Nom) {
            if (!Chemin.empty()) return Usage(UsageRemplit);
            Chemin = A.Texte;
            continue;
        }
        if (A.Sorte != TSorteArgument::Option) return Usage(UsageRemplit);
        const std::string& Nom = A.Texte;
        const std::string& Valeur = A.Valeur;
        std::int32_t Entier = 0;
        if (Nom == "--graine" && LitLongint(Valeur, Entier) && Entier >= 0)
            Options.Graine = static_cast<std::uint32_t>(Entier);
        else if (Nom == "--delai" && LitSecondes(Valeur, Options.DelaiSecondes))
            continue;
        else if (Nom == "--note-min" && LitLongint(Valeur, Entier) && Entier >= 0 && Entier <= NoteMax)
            Options.NoteMin = static_cast<std::uint8_t>(Entier);
        else if (Nom == "--propres-max" && LitLongint(Valeur, Entier) && Entier >= 0 && Entier <= 100)
            Options.PropresMax = Entier;
        else if (Nom == "--dico" && ChoixDicoDeIndex(ChoixDico(Valeur)))
            Choix = *ChoixDicoDeIndex(ChoixDico(Valeur));
        else if (Nom == "--sortie" && !Valeur.empty())
            Sortie = Valeur;
        else if (Nom == "--mes-mots" && !Valeur.empty())
            MesMots = Valeur;
        else
            return Usage(UsageRemplit);
    }
    if (Chemin.empty()) return Usage(UsageRemplit);

    const TGrilleCli Lue = LitGrilleOuFlechesCli("remplit", Chemin);
    if (!Lue.Grille && !Lue.Fleches) return SortieErreur;
    TListesAbsentes Absentes;
    const TLexique Lexique = ChargeListes(DossierExecutable(), Absentes);
    const TNotesUtilisateur Notes = NotesUtilisateur("remplit", MesMots);
    // One index per run: the cache would only add its fingerprint.
    const TIndexMots Index = ConstruitIndexMots(Lexique, Choix, Notes);
    std::optional<TRemplissageFleches> Fleches;
    if (Lue.Fleches) Fleches = RemplitFleches(*Lue.Fleches, Index, Options);
    const TRemplissage R = Fleches ? Fleches->Remplissage : RemplitGrille(*Lue.Grille, Index, Options);
    if (R.Issue != TIssueRemplissage::Rempli) {
        // What blocks comes first, then whether a lower minimum would do.
        for (const std::string& Ligne : R.Lignes) Signale(Ligne);
        return 1;
    }
    if (Fleches) {
        // An arrow word is written as ipuz to a .ipuz name, as its saved text otherwise.
        if (Sortie.empty()) {
            if (!EcritResultat("remplit", Fleches->Grille.Texte())) return SortieErreur;
        } else if (EstIpuz(Sortie)) {
            if (!EcritIpuzFlechesCli("remplit", Fleches->Grille, Sortie)) return SortieErreur;
        } else if (!EcritMotsFleches(Sortie, Fleches->Grille)) {
            Signale("verbarium-cli remplit : impossible d'écrire « " + Sortie + " ».");
            return SortieErreur;
        }
    } else if (Sortie.empty()) {
        if (!EcritResultat("remplit", R.Grille.Texte())) return SortieErreur;
    } else if (!EcritMotsCroises(Sortie, R.Grille)) {
        // The saved-crossword writer replaces the file in one step: a failure leaves the old one.
        Signale("verbarium-cli remplit : impossible d'écrire « " + Sortie + " ».");
        return SortieErreur;
    }
    // What was made, beside the grid: standard output stays the grid alone.
    Signale(LigneNoteMoyenne(R.Notes.Moyenne));
    if (!R.Notes.Faibles.empty()) Signale(LigneFaibles(R.Notes.Faibles));
    return 0;
}

}  // namespace verbarium
