// SPDX-License-Identifier: MPL-2.0
// TEMPORARY BRIDGE, deleted at merge: the core API the window is written against, declared
// here with the signatures the dico, grille and solveur work provides, and implemented in
// provisoire.cpp over today's globals until that work lands. Nothing else in app/ touches the
// old globals. At merge, delete provisoire.h/.cpp, drop them from app/CMakeLists.txt and include
// instead, where "app/provisoire.h" is included: dico/chargement.h, core/recherche.h,
// core/statistiques.h, core/propositions.h, core/grille.h, core/sauvegarde.h, core/indexmots.h,
// core/remplissage.h (and export/exporte.h, already included where the export is called).
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/declarations.h"
#include "core/grille.h"
#include "core/recherche.h"
#include "core/remplissage.h"
#include "core/sauvegarde.h"
#include "core/statistiques.h"
#include "dico/lexique.h"

namespace verbarium {

struct TOptionsExport;

// --- dico/chargement.h
struct TOptionsChargement {
    std::string DossierProgramme;
};
TLexique ChargeLexique(const TOptionsChargement& Options = {});

// --- core/recherche.h
struct TRequeteRecherche {
    std::string Filtre, Lettres, Max;
    std::int32_t MaxDefaut = NbreMaxMotsDefaut;
    std::optional<TChoixDico> Choix = TChoixDico::Tous;
};
struct TResultatRecherche {
    bool FiltreLegal = true;
    std::vector<TMot> Mots;            // left empty by the bridge
    std::vector<std::string> Lignes;   // bridge only: the lines as the old channel held them
};
TResultatRecherche ChercheMots(const TLexique& Lexique, const TRequeteRecherche& Requete);
std::vector<std::string> LignesRecherche(const TResultatRecherche& Resultat);

// --- core/statistiques.h
TStatistiques Statistiques(const TLexique& Lexique);

// --- core/propositions.h
struct TPropositions {
    bool CaseBlanche = false;
    std::string Orientation;
    TFente Fente;
    std::int32_t NbMots = 0;
    std::vector<std::string> Lignes;  // bridge only: the lines as the old channel held them
};
TPropositions Propose(const TLexique& Lexique, const TGrille& Grille, std::int32_t Lig, std::int32_t Col,
                      bool Horizontal);
std::vector<std::string> LignesPropositions(const TPropositions& Propositions);
std::optional<std::string> MotDeLigne(const TPropositions& Propositions, std::size_t Ligne);

// --- core/grille.h (today in core/motscroises.h, same declaration)
std::string MessageMaxCasesNoires();

// --- core/sauvegarde.h
class TFichierMotsCroises {
public:
    explicit TFichierMotsCroises(std::string Chemin);
    TGrille Charge(std::string* Raison = nullptr);
    void Sauve(const TGrille& Grille);
    const std::string& Chemin() const { return m_chemin; }

private:
    std::string m_chemin;
};

// --- core/indexmots.h
std::shared_ptr<const TIndexMots> IndexMots(const TLexique& Lexique, TChoixDico Choix);

// --- core/remplissage.h (the real result type is TRemplissage, whose Grille is a TGrille;
// callers here only use it through auto)
TVerification VerifieGrille(const TGrille& Grille, const TIndexMots& Index);
struct TRemplissageGrille {
    TIssueRemplissage Issue = TIssueRemplissage::Refuse;
    TGrille Grille;
    std::vector<std::string> Lignes;
    std::vector<TFente> Fautives;
    std::int64_t Noeuds = 0;
    double Secondes = 0;
};
TRemplissageGrille RemplitGrille(const TGrille& Grille, const TIndexMots& Index, const TOptionsRemplissage& Options);

// --- export/exporte.h
QString ExporteGrille(const TGrille& Grille, const QString& Chemin, const TOptionsExport& Options);

}  // namespace verbarium
