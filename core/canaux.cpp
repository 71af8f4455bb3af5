// SPDX-License-Identifier: MPL-2.0
// Output channels: the lines of the two result memos and the shared word counter.
#include "core/canaux.h"

#include <utility>

namespace verbarium {


std::int32_t CompteurSorties = 0;
std::int32_t NbreMaxMotsTrouves = 0;

namespace {

std::vector<std::string> LignesResultat;
std::vector<std::string> LignesMotsCroises;
std::vector<std::string> LignesNulle;

bool CanalValide(int Canal) { return Canal == CanalMemoResultat || Canal == CanalMemoMotsCroisesSortie; }

}  // namespace

std::vector<std::string>& LignesCanal(int Canal) {
    if (Canal == CanalMemoResultat) return LignesResultat;
    if (Canal == CanalMemoMotsCroisesSortie) return LignesMotsCroises;
    // Whatever a caller left in it last time is dropped: an unknown channel shows nothing.
    LignesNulle.clear();
    return LignesNulle;
}

void AjouteLigne(int Canal, std::string Ligne) {
    if (CanalValide(Canal)) LignesCanal(Canal).push_back(std::move(Ligne));
}

void Ouvre(int Canal) {
    CompteurSorties = 0;
    if (CanalValide(Canal)) LignesCanal(Canal).clear();
}

void Ecris(int Canal, const TMot& Mot) {
    ++CompteurSorties;
    if (!CanalValide(Canal)) return;
    std::string Ligne;
    Ligne.reserve(4 + TailleStrMot);
    if (!Mot.Commun) Ligne.append(4, ' ');
    Ligne.append(Mot.Str.Texte());
    LignesCanal(Canal).push_back(std::move(Ligne));
}

void Ferme(int Canal) {
    if (!CanalValide(Canal)) return;
    AjouteLigne(Canal, "--- " + LongIntToString(CompteurSorties) + " mot(s) trouvé(s) ---");
    if (CompteurSorties >= NbreMaxMotsTrouves)
        AjouteLigne(Canal, "--- Le nombre maximal étant atteint, la recherche a été interrompue ---");
}

}  // namespace verbarium
