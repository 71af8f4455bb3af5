// SPDX-License-Identifier: MPL-2.0
// verbarium-cli exporte, fleches, definitions --importe and the reading of ipuz grids: handed over to
// verbarium-exporte, the program beside this one that draws and reads ipuz with Qt, so that
// verbarium-cli itself starts without loading Qt's libraries.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "cli/commandes.h"
#include "cli/lecturegrille.h"
#include "cli/sortie.h"
#include "core/fichiergrille.h"
#include "core/grillefleches.h"

namespace verbarium {

namespace {

constexpr const char* NomCompagnon = "verbarium-exporte";

// The folder of the running program, with its final '/'; empty when the system does not say.
std::string DossierDuProgramme() {
    std::array<char, 4096> Chemin{};
    const ssize_t Longueur = readlink("/proc/self/exe", Chemin.data(), Chemin.size() - 1);
    if (Longueur <= 0) return {};
    const std::string Texte(Chemin.data(), static_cast<std::size_t>(Longueur));
    const std::size_t Barre = Texte.rfind('/');
    return Barre == std::string::npos ? std::string() : Texte.substr(0, Barre + 1);
}

// The grid text verbarium-exporte writes for an ipuz file; nothing when it refused the file (it
// then said why) or could not be run (said here).
std::optional<std::string> TexteIpuz(std::string_view Commande, const std::string& Chemin) {
    const std::string Prefixe = "verbarium-cli " + std::string(Commande) + " : ";
    const std::string Dossier = DossierDuProgramme();
    const std::string Compagnon = Dossier + NomCompagnon;
    if (Dossier.empty() || access(Compagnon.c_str(), X_OK) != 0) {
        Signale(Prefixe + "le programme « " + Compagnon +
                " » est introuvable ; la lecture des fichiers .ipuz n'est pas installée à côté de verbarium-cli.");
        return std::nullopt;
    }
    std::array<int, 2> Tube{};
    if (pipe(Tube.data()) != 0) {
        Signale(Prefixe + "« " + Compagnon + " » n'a pas pu être lancé (" + std::strerror(errno) + ").");
        return std::nullopt;
    }
    const std::string Nom(Commande);
    const std::string Option(OptionGrilleIpuz);
    const pid_t Fils = fork();
    if (Fils == 0) {
        dup2(Tube[1], STDOUT_FILENO);
        close(Tube[0]);
        close(Tube[1]);
        std::array<char*, 5> Arguments{const_cast<char*>(Compagnon.c_str()), const_cast<char*>(Option.c_str()),
                                       const_cast<char*>(Nom.c_str()), const_cast<char*>(Chemin.c_str()), nullptr};
        execv(Compagnon.c_str(), Arguments.data());
        _exit(127);
    }
    close(Tube[1]);
    if (Fils < 0) {
        close(Tube[0]);
        Signale(Prefixe + "« " + Compagnon + " » n'a pas pu être lancé (" + std::strerror(errno) + ").");
        return std::nullopt;
    }
    // A grid's text is small (an arrow word's, with its definitions, at most
    // TailleMaxTexteFleches): anything larger is not one, and is cut for the validator.
    constexpr std::size_t OctetsMax = TailleMaxTexteFleches + 1;
    std::string Texte;
    std::array<char, 4096> Bloc{};
    for (;;) {
        const ssize_t Lus = read(Tube[0], Bloc.data(), Bloc.size());
        if (Lus < 0 && errno == EINTR) continue;
        if (Lus <= 0) break;
        if (Texte.size() < OctetsMax) Texte.append(Bloc.data(), static_cast<std::size_t>(Lus));
    }
    close(Tube[0]);
    int Etat = 0;
    while (waitpid(Fils, &Etat, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(Etat) || WEXITSTATUS(Etat) == 127) {
        Signale(Prefixe + "« " + Compagnon + " » n'a pas pu lire « " + Chemin + " ».");
        return std::nullopt;
    }
    if (WEXITSTATUS(Etat) != 0) return std::nullopt;
    return Texte;
}

// Whether a text is an arrow-word grid's saved text (after a byte-order mark, if any).
bool EstTexteFleches(std::string_view Texte) {
    if (Texte.substr(0, 3) == "\xEF\xBB\xBF") Texte.remove_prefix(3);
    return Texte.substr(0, 13) == "MOTS FLECHES ";
}

}  // namespace

bool EstIpuz(const std::string& Chemin) {
    if (Chemin.size() < 5) return false;
    std::string Fin = Chemin.substr(Chemin.size() - 5);
    for (char& C : Fin)
        if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
    return Fin == ".ipuz";
}

TGrilleCli LitGrilleOuFlechesCli(std::string_view Commande, const std::string& Chemin) {
    TGrilleCli R;
    const std::string Debut = "verbarium-cli " + std::string(Commande) + " : « " + Chemin + " » ";
    std::string Texte;
    if (EstIpuz(Chemin)) {
        std::optional<std::string> Lu = TexteIpuz(Commande, Chemin);
        if (!Lu) return R;
        Texte = std::move(*Lu);
    } else {
        bool Complet = true;
        if (!LitTexteFichier(Chemin, TailleMaxTexteFleches, Texte, Complet) || !Complet) {
            Signale(Debut + "n'a pas pu être lu.");
            return R;
        }
    }
    if (EstTexteFleches(Texte)) {
        TRefusFleches Refus;
        R.Fleches = TGrilleFleches::DepuisTexte(Texte, &Refus);
        if (!R.Fleches) Signale(Debut + "est refusé, " + MessageRefus(Refus));
        return R;
    }
    const TLectureGrille Lecture = GrilleDeTexte(Texte);
    if (!Lecture.Grille)
        Signale(Lecture.Motif.empty() ? Debut + "n'a pas pu être lu." : Debut + "est refusé, " + Lecture.Motif);
    R.Grille = Lecture.Grille;
    return R;
}

std::optional<TGrille> LitGrilleCli(std::string_view Commande, const std::string& Chemin) {
    TGrilleCli Lue = LitGrilleOuFlechesCli(Commande, Chemin);
    if (Lue.Fleches)
        Signale("verbarium-cli " + std::string(Commande) + " : « " + Chemin +
                " » est une grille de mots fléchés ; cette commande ne prend que des mots croisés.");
    return Lue.Grille;
}

bool EcritIpuzFlechesCli(std::string_view Commande, const TGrilleFleches& Grille, const std::string& Chemin) {
    const std::string Prefixe = "verbarium-cli " + std::string(Commande) + " : ";
    const std::string Dossier = DossierDuProgramme();
    const std::string Compagnon = Dossier + NomCompagnon;
    if (Dossier.empty() || access(Compagnon.c_str(), X_OK) != 0) {
        Signale(Prefixe + "le programme « " + Compagnon +
                " » est introuvable ; l'écriture des fichiers .ipuz n'est pas installée à côté de verbarium-cli.");
        return false;
    }
    std::array<int, 2> Tube{};
    if (pipe(Tube.data()) != 0) {
        Signale(Prefixe + "« " + Compagnon + " » n'a pas pu être lancé (" + std::strerror(errno) + ").");
        return false;
    }
    const std::string Nom(Commande);
    const std::string Option(OptionEcritIpuzFleches);
    const pid_t Fils = fork();
    if (Fils == 0) {
        dup2(Tube[0], STDIN_FILENO);
        close(Tube[0]);
        close(Tube[1]);
        std::array<char*, 5> Arguments{const_cast<char*>(Compagnon.c_str()), const_cast<char*>(Option.c_str()),
                                       const_cast<char*>(Nom.c_str()), const_cast<char*>(Chemin.c_str()), nullptr};
        execv(Compagnon.c_str(), Arguments.data());
        _exit(127);
    }
    close(Tube[0]);
    if (Fils < 0) {
        close(Tube[1]);
        Signale(Prefixe + "« " + Compagnon + " » n'a pas pu être lancé (" + std::strerror(errno) + ").");
        return false;
    }
    // A helper that stops reading must not stop this program: its status says what happened.
    const auto AncienSigpipe = signal(SIGPIPE, SIG_IGN);
    const std::string Texte = Grille.Texte();
    for (std::size_t Ecrits = 0; Ecrits < Texte.size();) {
        const ssize_t N = write(Tube[1], Texte.data() + Ecrits, Texte.size() - Ecrits);
        if (N < 0 && errno == EINTR) continue;
        if (N <= 0) break;
        Ecrits += static_cast<std::size_t>(N);
    }
    close(Tube[1]);
    signal(SIGPIPE, AncienSigpipe);
    int Etat = 0;
    while (waitpid(Fils, &Etat, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(Etat) || WEXITSTATUS(Etat) == 127) {
        Signale(Prefixe + "« " + Compagnon + " » n'a pas pu écrire « " + Chemin + " ».");
        return false;
    }
    return WEXITSTATUS(Etat) == 0;
}

int CommandeExporte(const std::vector<std::string>& Args) { return LanceCompagnon("exporte", Args); }

int CommandeFleches(const std::vector<std::string>& Args) {
    std::vector<std::string> Appel{std::string(OptionFleches)};
    Appel.insert(Appel.end(), Args.begin(), Args.end());
    return LanceCompagnon("fleches", Appel);
}

int LanceCompagnon(std::string_view Commande, const std::vector<std::string>& Args) {
    const std::string Dossier = DossierDuProgramme();
    const std::string Compagnon = Dossier + NomCompagnon;
    const std::string Prefixe = "verbarium-cli " + std::string(Commande) + " : ";
    if (Dossier.empty() || access(Compagnon.c_str(), X_OK) != 0) {
        Signale(Prefixe + "le programme « " + Compagnon +
                " » est introuvable ; l'export n'est pas installé à côté de verbarium-cli.");
        return SortieUsage;
    }
    std::vector<char*> Arguments;
    Arguments.push_back(const_cast<char*>(Compagnon.c_str()));
    for (const std::string& A : Args) Arguments.push_back(const_cast<char*>(A.c_str()));
    Arguments.push_back(nullptr);
    execv(Compagnon.c_str(), Arguments.data());
    // Only reached when the program could not be started.
    Signale(Prefixe + "« " + Compagnon + " » n'a pas pu être lancé (" + std::strerror(errno) + ").");
    return SortieUsage;
}

}  // namespace verbarium
