// SPDX-License-Identifier: MPL-2.0
// Output helpers shared by the sub-commands.
#include "cli/sortie.h"

#include <cstdio>

#include "dico/chargement.h"

bool EcritResultat(std::string_view Commande, std::string_view Texte) {
    const bool Ecrit = std::fwrite(Texte.data(), 1, Texte.size(), stdout) == Texte.size();
    if (std::fflush(stdout) == 0 && Ecrit) return true;
    Signale("verbarium-cli " + std::string(Commande) + " : impossible d'écrire le résultat.");
    return false;
}

bool EcritLignes(std::string_view Commande, const std::vector<std::string>& Lignes) {
    std::string Texte;
    std::size_t Taille = 0;
    for (const std::string& L : Lignes) Taille += L.size() + 1;
    Texte.reserve(Taille);
    for (const std::string& L : Lignes) {
        Texte += L;
        Texte += '\n';
    }
    return EcritResultat(Commande, Texte);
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

void ChargeListes() {
    for (const std::string& Message : ChargeDictionnaires()) Signale(Message);
}
