// SPDX-License-Identifier: MPL-2.0
// verbarium-cli exporte and fleches: handed over to verbarium-exporte, the program beside this one
// that draws and writes ipuz with Qt, so that verbarium-cli itself starts without loading Qt's
// libraries. The companion's first argument names the command.
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "cli/commandes.h"
#include "cli/sortie.h"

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

// Runs the companion for Commande; returns only when it could not be started.
int LanceCompagnon(const std::string& Commande, const std::vector<std::string>& Args) {
    const std::string Dossier = DossierDuProgramme();
    const std::string Compagnon = Dossier + NomCompagnon;
    const std::string Prefixe = "verbarium-cli " + Commande + " : ";
    if (Dossier.empty() || access(Compagnon.c_str(), X_OK) != 0) {
        Signale(Prefixe + "le programme « " + Compagnon +
                " » est introuvable ; l'export n'est pas installé à côté de " + "verbarium-cli.");
        return SortieUsage;
    }
    std::vector<char*> Arguments;
    Arguments.push_back(const_cast<char*>(Compagnon.c_str()));
    Arguments.push_back(const_cast<char*>(Commande.c_str()));
    for (const std::string& A : Args) Arguments.push_back(const_cast<char*>(A.c_str()));
    Arguments.push_back(nullptr);
    execv(Compagnon.c_str(), Arguments.data());
    Signale(Prefixe + "« " + Compagnon + " » n'a pas pu être lancé (" + std::strerror(errno) + ").");
    return SortieUsage;
}

}  // namespace

int CommandeExporte(const std::vector<std::string>& Args) { return LanceCompagnon("exporte", Args); }

int CommandeFleches(const std::vector<std::string>& Args) { return LanceCompagnon("fleches", Args); }

}  // namespace verbarium
