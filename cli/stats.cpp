// verbarium-cli stats: the statistics page, one row per line, cells separated by a tab.
#include <cstdio>
#include <string>

#include "commandes.h"
#include "recherche.h"
#include "statistiques.h"

int CommandeStats(const std::vector<std::string>& Args) {
    if (!Args.empty()) {
        std::fputs("usage : verbarium-cli stats\n", stderr);
        return 2;
    }
    for (const std::string& Message : ChargeDictionnaires()) std::fprintf(stderr, "%s\n", Message.c_str());
    std::string Texte;
    for (const auto& Ligne : Statistiques()) {
        for (std::size_t C = 0; C < Ligne.size(); ++C) {
            if (C > 0) Texte += '\t';
            Texte += Ligne[C];
        }
        Texte += '\n';
    }
    const bool Ecrit = std::fwrite(Texte.data(), 1, Texte.size(), stdout) == Texte.size();
    if (std::fflush(stdout) != 0 || !Ecrit) {
        std::fputs("verbarium-cli stats : impossible d'écrire le résultat.\n", stderr);
        return 1;
    }
    return 0;
}
