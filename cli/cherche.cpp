// verbarium-cli cherche: the lines the result memo shows after "Cherche les mots".
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "bd.h"
#include "canaux.h"
#include "commandes.h"
#include "recherche.h"

namespace {

constexpr int SortieUsage = 2;

constexpr const char* LigneUsage =
    "usage : verbarium-cli cherche [--filtre TEXTE] [--lettres TEXTE] [--max TEXTE] "
    "[--dico communs|propres|tous]\n";

int Usage() {
    std::fputs(LigneUsage, stderr);
    return SortieUsage;
}

// The list's item index for a --dico value, or -1.
std::int32_t ChoixDico(std::string_view V) {
    if (V == "communs" || V == "0") return 0;
    if (V == "propres" || V == "1") return 1;
    if (V == "tous" || V == "2") return 2;
    return -1;
}

// All lines in one write: 40000 lines must not cost 40000 system calls.
bool EcritLignes(const std::vector<std::string>& Lignes) {
    std::string Texte;
    std::size_t Taille = 0;
    for (const std::string& L : Lignes) Taille += L.size() + 1;
    Texte.reserve(Taille);
    for (const std::string& L : Lignes) {
        Texte += L;
        Texte += '\n';
    }
    const bool Ecrit = std::fwrite(Texte.data(), 1, Texte.size(), stdout) == Texte.size();
    return std::fflush(stdout) == 0 && Ecrit;
}

}  // namespace

int CommandeCherche(const std::vector<std::string>& Args) {
    // The window's fields as they stand at start-up.
    std::string Filtre;
    std::string Lettres = "*";
    std::string Max = "1000";
    std::int32_t Dico = 2;

    for (std::size_t I = 0; I < Args.size(); ++I) {
        std::string Nom = Args[I];
        std::string Valeur;
        if (const auto Egal = Nom.find('='); Nom.starts_with("--") && Egal != std::string::npos) {
            Valeur = Nom.substr(Egal + 1);
            Nom.resize(Egal);
        } else if (Nom == "--help" || Nom == "-h") {
            std::fputs(LigneUsage, stdout);
            return 0;
        } else if (I + 1 < Args.size()) {
            // Any text is a value, even one that starts with '-' (a negative maximum).
            Valeur = Args[++I];
        } else {
            return Usage();
        }
        if (Nom == "--filtre")
            Filtre = Valeur;
        else if (Nom == "--lettres")
            Lettres = Valeur;
        else if (Nom == "--max")
            Max = Valeur;
        else if (Nom == "--dico" && ChoixDico(Valeur) >= 0)
            Dico = ChoixDico(Valeur);
        else
            return Usage();
    }

    for (const std::string& Message : ChargeDictionnaires()) std::fprintf(stderr, "%s\n", Message.c_str());
    DicoItemIndex = Dico;
    ChercheMots(Filtre, Lettres, Max);
    if (!EcritLignes(LignesCanal(CanalMemoResultat))) {
        std::fputs("verbarium-cli cherche : impossible d'écrire le résultat.\n", stderr);
        return 1;
    }
    return 0;
}
