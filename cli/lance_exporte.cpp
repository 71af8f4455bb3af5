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

// verbarium-exporte started on one file, with one end of a pipe to it kept here.
struct TCompagnonLance {
    std::string Compagnon;
    pid_t Fils = -1;
    int Bout = -1;
};

// Starts verbarium-exporte with Option, the command's name and Chemin; the pipe is its standard input
// when VersLui, else its standard output. Nothing when it is not installed (Manque says what is then
// missing) or could not start: both said here.
std::optional<TCompagnonLance> LanceSurTube(std::string_view Commande, std::string_view Option,
                                            const std::string& Chemin, bool VersLui, std::string_view Manque) {
    const std::string Prefixe = "verbarium-cli " + std::string(Commande) + " : ";
    const std::string Dossier = DossierDuProgramme();
    const std::string Compagnon = Dossier + NomCompagnon;
    if (Dossier.empty() || access(Compagnon.c_str(), X_OK) != 0) {
        Signale(Prefixe + "le programme « " + Compagnon + " » est introuvable ; " + std::string(Manque) +
                " n'est pas installée à côté de verbarium-cli.");
        return std::nullopt;
    }
    std::array<int, 2> Tube{};
    if (pipe(Tube.data()) != 0) {
        Signale(Prefixe + "« " + Compagnon + " » n'a pas pu être lancé (" + std::strerror(errno) + ").");
        return std::nullopt;
    }
    const int SonBout = VersLui ? Tube[0] : Tube[1];
    const int NotreBout = VersLui ? Tube[1] : Tube[0];
    const std::string Nom(Commande);
    const std::string Opt(Option);
    const pid_t Fils = fork();
    if (Fils == 0) {
        dup2(SonBout, VersLui ? STDIN_FILENO : STDOUT_FILENO);
        close(Tube[0]);
        close(Tube[1]);
        std::array<char*, 5> Arguments{const_cast<char*>(Compagnon.c_str()), const_cast<char*>(Opt.c_str()),
                                       const_cast<char*>(Nom.c_str()), const_cast<char*>(Chemin.c_str()), nullptr};
        execv(Compagnon.c_str(), Arguments.data());
        _exit(127);
    }
    close(SonBout);
    if (Fils < 0) {
        close(NotreBout);
        Signale(Prefixe + "« " + Compagnon + " » n'a pas pu être lancé (" + std::strerror(errno) + ").");
        return std::nullopt;
    }
    return TCompagnonLance{Compagnon, Fils, NotreBout};
}

// The exit status of verbarium-exporte once it has ended; nothing when it did not run to its end or
// could not be started (said here, Echec naming what it failed to do with Chemin).
std::optional<int> AttendCompagnon(std::string_view Commande, const TCompagnonLance& Lance, std::string_view Echec,
                                   const std::string& Chemin) {
    int Etat = 0;
    while (waitpid(Lance.Fils, &Etat, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(Etat) || WEXITSTATUS(Etat) == 127) {
        Signale("verbarium-cli " + std::string(Commande) + " : « " + Lance.Compagnon + " » n'a pas pu " +
                std::string(Echec) + " « " + Chemin + " ».");
        return std::nullopt;
    }
    return WEXITSTATUS(Etat);
}

// The grid text verbarium-exporte writes for an ipuz file; nothing when it refused the file (it
// then said why) or could not be run (said here).
std::optional<std::string> TexteIpuz(std::string_view Commande, const std::string& Chemin) {
    const std::optional<TCompagnonLance> Lance =
        LanceSurTube(Commande, OptionGrilleIpuz, Chemin, false, "la lecture des fichiers .ipuz");
    if (!Lance) return std::nullopt;
    // A grid's text is small (an arrow word's, with its definitions, at most
    // TailleMaxTexteFleches): anything larger is not one, and is cut for the validator.
    constexpr std::size_t OctetsMax = TailleMaxTexteFleches + 1;
    std::string Texte;
    std::array<char, 4096> Bloc{};
    for (;;) {
        const ssize_t Lus = read(Lance->Bout, Bloc.data(), Bloc.size());
        if (Lus < 0 && errno == EINTR) continue;
        if (Lus <= 0) break;
        if (Texte.size() < OctetsMax) Texte.append(Bloc.data(), static_cast<std::size_t>(Lus));
    }
    close(Lance->Bout);
    const std::optional<int> Sortie = AttendCompagnon(Commande, *Lance, "lire", Chemin);
    if (!Sortie || *Sortie != 0) return std::nullopt;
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
    const std::optional<TCompagnonLance> Lance =
        LanceSurTube(Commande, OptionEcritIpuzFleches, Chemin, true, "l'écriture des fichiers .ipuz");
    if (!Lance) return false;
    // A helper that stops reading must not stop this program: its status says what happened.
    const auto AncienSigpipe = signal(SIGPIPE, SIG_IGN);
    const std::string Texte = Grille.Texte();
    for (std::size_t Ecrits = 0; Ecrits < Texte.size();) {
        const ssize_t N = write(Lance->Bout, Texte.data() + Ecrits, Texte.size() - Ecrits);
        if (N < 0 && errno == EINTR) continue;
        if (N <= 0) break;
        Ecrits += static_cast<std::size_t>(N);
    }
    close(Lance->Bout);
    signal(SIGPIPE, AncienSigpipe);
    const std::optional<int> Sortie = AttendCompagnon(Commande, *Lance, "écrire", Chemin);
    return Sortie && *Sortie == 0;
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
