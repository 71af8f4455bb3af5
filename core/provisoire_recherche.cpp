// SPDX-License-Identifier: MPL-2.0
// TEMPORARY bridge, deleted at merge: see provisoire_recherche.h.
#include "core/provisoire_recherche.h"

#include <algorithm>
#include <utility>

#include "core/formatage.h"

namespace verbarium {


std::int32_t CompteurSorties = 0;
std::int32_t NbreMaxMotsTrouves = 0;
std::int32_t DicoItemIndex = 0;

namespace {

std::vector<std::string> LignesResultat;
std::vector<std::string> LignesMotsCroises;
std::vector<std::string> LignesNulle;

bool CanalValide(int Canal) { return Canal == CanalMemoResultat || Canal == CanalMemoMotsCroisesSortie; }

}  // namespace

std::vector<std::string>& LignesCanal(int Canal) {
    if (Canal == CanalMemoResultat) return LignesResultat;
    if (Canal == CanalMemoMotsCroisesSortie) return LignesMotsCroises;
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
    if (CanalValide(Canal)) LignesCanal(Canal).push_back(LigneMot(Mot));
}

void Ferme(int Canal) {
    if (CanalValide(Canal)) AjouteLignesFin(LignesCanal(Canal), CompteurSorties, NbreMaxMotsTrouves);
}

TPlage PlageChoisie(const TVueTable& Vue) {
    const std::optional<TChoixDico> Choix = ChoixDicoDeIndex(DicoItemIndex);
    if (!Choix) {
        TPlage Vide;
        Vide.NbreCommuns = std::clamp(*Vue.NbreCommuns, std::int32_t{0}, Vue.Capacite);
        return Vide;
    }
    return PlageChoisie(Vue.Vue(), *Choix);
}

void BDQuest(const TContrainte& Contrainte, int Canal) {
    const std::optional<TChoixDico> Choix = ChoixDicoDeIndex(DicoItemIndex);
    if (!Choix) return;
    const std::int64_t Reste = std::int64_t{NbreMaxMotsTrouves} - CompteurSorties;
    if (Reste <= 0) return;
    std::vector<TMot> Mots;
    BDQuest(LexiqueProvisoire(), *Choix, Contrainte, InitStock(TStrMot("*")), static_cast<std::int32_t>(Reste), Mots);
    for (const TMot& Mot : Mots) Ecris(Canal, Mot);
}

bool ChercheMots(std::string_view Filtre, std::string_view TexteStock, std::string_view TexteMax,
                 std::int32_t MaxDefaut) {
    TRequeteRecherche Requete{std::string(Filtre), std::string(TexteStock), std::string(TexteMax), MaxDefaut,
                              ChoixDicoDeIndex(DicoItemIndex)};
    const TResultatRecherche R = ChercheMots(LexiqueProvisoire(), Requete);
    LignesCanal(CanalMemoResultat) = LignesRecherche(R);
    CompteurSorties = R.NbreMots();
    if (R.FiltreLegal) NbreMaxMotsTrouves = R.Max;
    return R.FiltreLegal;
}

TStatistiques Statistiques() { return Statistiques(LexiqueProvisoire()); }

}  // namespace verbarium
