// SPDX-License-Identifier: MPL-2.0
// The list generator's link to the program: enciphers the proper nouns with the program's own
// key and generator, and reads the lists back through the program's own loaders.
//
//   outil_listes chiffre < noms > Noms_propres.dat   one name A..Z (1..25) per line in, bytes out
//   outil_listes relis [--propres]                   loads the lists of the current folder
//
// relis prints "message <text>" for each loading message, then "longueur N communs propres"
// for N = 1..25, then with --propres "propre <name>" for every proper noun in table order.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "dico/chargement.h"
#include "dico/crypte.h"
#include "dico/dicofichier.h"
#include "dico/lexique.h"

using namespace verbarium;

namespace {

bool EstNom(const std::string& Nom) {
    if (Nom.empty() || Nom.size() > static_cast<std::size_t>(LongueurMax)) return false;
    for (const char C : Nom)
        if (C < 'A' || C > 'Z') return false;
    return true;
}

int Chiffre() {
    std::vector<std::string> Noms;
    std::string Ligne;
    while (std::getline(std::cin, Ligne)) {
        if (!Ligne.empty() && Ligne.back() == '\r') Ligne.pop_back();
        if (!EstNom(Ligne)) {
            std::cerr << "outil_listes: nom refusé: \"" << Ligne << "\"\n";
            return 2;
        }
        Noms.push_back(Ligne);
    }
    const std::string Contenu = ChiffreNoms(Noms);
    std::fwrite(Contenu.data(), 1, Contenu.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// Loads both lists as start-up does (each loader with its own error list).
int Relis(bool AvecPropres) {
    const TLexique Lexique = ChargeLexique();

    for (const std::string& M : Lexique.Messages()) std::cout << "message " << M << '\n';
    for (int N = 1; N <= LongueurMax; ++N) {
        const TVueDico T = Lexique.Table(N);
        std::cout << "longueur " << N << ' ' << T.NbreCommuns << ' ' << (T.NbreTotal - T.NbreCommuns) << '\n';
    }
    if (AvecPropres) {
        for (int N = 1; N <= LongueurMax; ++N) {
            const TVueDico T = Lexique.Table(N);
            for (std::int32_t I = T.NbreCommuns + 1; I <= T.NbreTotal; ++I) std::cout << "propre " << T.Mot(I) << '\n';
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> Args(argv + 1, argv + argc);
    if (Args.size() == 1 && Args[0] == "chiffre") return Chiffre();
    if (!Args.empty() && Args[0] == "relis" && Args.size() <= 2) {
        if (Args.size() == 1) return Relis(false);
        if (Args[1] == "--propres") return Relis(true);
    }
    std::cerr << "usage: outil_listes chiffre < noms > Noms_propres.dat\n"
                 "       outil_listes relis [--propres]\n";
    return 2;
}
