// SPDX-License-Identifier: MPL-2.0
// Output helpers shared by the sub-commands.
#include "cli/sortie.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "dico/chargement.h"
#include "dico/dicofichier.h"

namespace verbarium {

bool EcritResultat(std::string_view Commande, std::string_view Texte) {
    const bool Ecrit = std::fwrite(Texte.data(), 1, Texte.size(), stdout) == Texte.size();
    if (std::fflush(stdout) == 0 && Ecrit) return true;
    Signale("verbarium-cli " + std::string(Commande) + " : impossible d'écrire le résultat.");
    return false;
}

bool EcritLignes(std::string_view Commande, const std::vector<std::string>& Lignes) {
    std::string Texte;
    std::size_t Octets = 0;
    for (const std::string& L : Lignes) Octets += L.size() + 1;
    Texte.reserve(Octets);
    for (const std::string& L : Lignes) {
        Texte += L;
        Texte += '\n';
    }
    return EcritResultat(Commande, Texte);
}

std::int32_t ChoixDico(std::string_view Valeur) {
    if (Valeur == "communs" || Valeur == "0") return 0;
    if (Valeur == "propres" || Valeur == "1") return 1;
    if (Valeur == "tous" || Valeur == "2") return 2;
    return -1;
}

void Signale(std::string_view Ligne) {
    std::string Texte(Ligne);
    Texte += '\n';
    std::fputs(Texte.c_str(), stderr);
}

int Usage(std::string_view Ligne) {
    Signale(Ligne);
    return SortieUsage;
}

namespace {

std::string Absente(const char* Nom, const std::string& Dossier) {
    std::error_code Erreur;
    const std::filesystem::path Courant = std::filesystem::current_path(Erreur);
    std::string Ligne =
        "verbarium-cli : " + std::string(Nom) + " n'a été trouvé ni dans le dossier courant (" + Courant.string() + ")";
    if (!Dossier.empty()) Ligne += " ni dans celui du programme (" + Dossier + ")";
    return Ligne + ".";
}

}  // namespace

std::string DossierExecutable() {
    std::error_code Erreur;
    const std::filesystem::path Programme = std::filesystem::read_symlink("/proc/self/exe", Erreur);
    return Erreur ? std::string() : Programme.parent_path().string();
}

TLexique ChargeListes(const std::string& Dossier, TListesAbsentes& Absentes, std::uint32_t Longueurs, bool Lemmes) {
    Absentes = {};
    TOptionsChargement Options{Dossier, {}};
    Options.Longueurs = Longueurs;
    Options.Lemmes = Lemmes;
    // The user's words join the tables, as in the window; what is wrong with the file is said
    // by the commands that take its notes.
    if (const std::string MesMots = CheminMesMotsParDefaut(); !MesMots.empty())
        Options.MotsUtilisateur = MotsPourTables(LitFichierNotesUtilisateur(MesMots).Notes);
    TBilanChargement Bilan;
    TLexique Lexique = ChargeLexique(Options, Bilan);
    Absentes.Communs = Bilan.CommunsAbsents;
    Absentes.Propres = Bilan.PropresAbsents;
    const std::vector<std::string>& Messages = Lexique.Messages();
    const std::size_t FinCommuns = Lexique.NbreMessagesCommuns();
    const std::size_t FinPropres = Messages.size() - Lexique.NbreMessagesNotes();
    for (std::size_t I = 0; I < Messages.size(); ++I) {
        // A missing list's two lines (the second points to the window's "Installation" page)
        // become one that names the folders looked in.
        if (I < FinCommuns && Absentes.Communs) {
            if (I == 0) Signale(Absente(NomFichierCommuns, Dossier));
        } else if (I >= FinCommuns && I < FinPropres && Absentes.Propres) {
            if (I == FinCommuns) Signale(Absente(NomFichierPropres, Dossier));
        } else {
            Signale(Messages[I]);
        }
    }
    return Lexique;
}

TNotesUtilisateur NotesUtilisateur(std::string_view Commande, const std::optional<std::string>& Chemin) {
    const std::string Fichier = Chemin ? *Chemin : CheminMesMotsParDefaut();
    if (Fichier.empty()) return {};
    if (Chemin && ::access(Fichier.c_str(), F_OK) != 0) {
        Signale("verbarium-cli " + std::string(Commande) + " : « " + Fichier +
                " » n'a pas été trouvé ; aucune note personnelle n'est prise en compte.");
        return {};
    }
    TLectureNotesUtilisateur Lecture = LitFichierNotesUtilisateur(Fichier);
    for (const std::string& Message : Lecture.Messages) Signale(Message);
    return std::move(Lecture.Notes);
}

}  // namespace verbarium
