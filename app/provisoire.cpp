// SPDX-License-Identifier: MPL-2.0
// TEMPORARY BRIDGE, deleted at merge (see provisoire.h): the new core API over today's globals.
// Each call copies its inputs (the lexicon, the grid) into the old globals under one lock, runs
// the old routine, and reads its result back out of the old channels and grid state.
#include "app/provisoire.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "core/bd.h"
#include "core/canaux.h"
#include "core/motscroises.h"
#include "dico/chargement.h"
#include "dico/dicofichier.h"
#include "export/exporte.h"

namespace verbarium {

namespace {

// The old globals are one state: one caller at a time (the fill's worker builds its index here).
std::mutex& VerrouAncien() {
    static std::mutex Verrou;
    return Verrou;
}

std::int32_t NombreMots(std::int32_t Communs, std::int32_t Total, std::int32_t Capacite) {
    return std::clamp(std::max(Communs, Total), std::int32_t{0}, Capacite);
}

// The old tables hold the lexicon's words and counters.
void VersTablesAnciennes(const TLexique& Lexique) {
    for (int N = 1; N <= LongueurMax; ++N) {
        const TVueDico Source = Lexique.Table(N);
        const TVueTable Cible = TableDico(N);
        const std::int32_t Nombre = NombreMots(Source.NbreCommuns, Source.NbreTotal, Cible.Capacite);
        if (Nombre > 0) std::memcpy(Cible.Lettres, Source.Lettres, static_cast<std::size_t>(Nombre) * static_cast<std::size_t>(N));
        *Cible.NbreCommuns = Source.NbreCommuns;
        *Cible.NbreTotal = Source.NbreTotal;
    }
}

// The old grid state holds the grid, redrawn.
void VersGrilleAncienne(const TGrille& Grille) {
    InitMotsCroises();
    NbLignes = Grille.Lignes();
    NbColonnes = Grille.Colonnes();
    for (std::int32_t I = 1; I <= Grille.Lignes(); ++I)
        for (std::int32_t J = 1; J <= Grille.Colonnes(); ++J) {
            if (Grille.Noire(I, J))
                EstNoire[static_cast<std::size_t>(I)][static_cast<std::size_t>(J)] = true;
            else if (const char L = Grille.Lettre(I, J); L != 0)
                FixeCellule(J, I, std::string(1, L));
        }
    AfficheMotsCroises();
}

TGrille DepuisGrilleAncienne() {
    TGrille Grille(NbLignes, NbColonnes);
    for (std::int32_t I = 1; I <= Grille.Lignes(); ++I)
        for (std::int32_t J = 1; J <= Grille.Colonnes(); ++J) {
            if (EstNoire[static_cast<std::size_t>(I)][static_cast<std::size_t>(J)])
                Grille.FixeNoire(I, J, true);
            else
                Grille.FixeLettre(I, J, Caractere(Cellule(J, I)));
        }
    return Grille;
}

}  // namespace

TLexique ChargeLexique(const TOptionsChargement& Options) {
    const std::lock_guard<std::mutex> Garde(VerrouAncien());
    DemarreDictionnaires();
    DossierProgramme = Options.DossierProgramme;
    std::vector<std::string> Messages = ChargeDictionnaires();
    TLexique Lexique;
    for (int N = 1; N <= LongueurMax; ++N) {
        const TVueTable Vue = TableDico(N);
        const std::int32_t Nombre = NombreMots(*Vue.NbreCommuns, *Vue.NbreTotal, Vue.Capacite);
        if (Nombre > 0)
            std::memcpy(Lexique.LettresTable(N), Vue.Lettres, static_cast<std::size_t>(Nombre) * static_cast<std::size_t>(N));
        Lexique.NbreCommuns(N) = *Vue.NbreCommuns;
        Lexique.NbreTotal(N) = *Vue.NbreTotal;
    }
    // The old loader does not tell how many messages were the common nouns'; nothing here reads it.
    Lexique.FixeMessages(std::move(Messages), 0);
    return Lexique;
}

TResultatRecherche ChercheMots(const TLexique& Lexique, const TRequeteRecherche& Requete) {
    const std::lock_guard<std::mutex> Garde(VerrouAncien());
    VersTablesAnciennes(Lexique);
    DicoItemIndex = Requete.Choix ? static_cast<std::int32_t>(*Requete.Choix) : -1;
    TResultatRecherche Resultat;
    Resultat.FiltreLegal = ChercheMots(Requete.Filtre, Requete.Lettres, Requete.Max, Requete.MaxDefaut);
    Resultat.Lignes = LignesCanal(CanalMemoResultat);
    return Resultat;
}

std::vector<std::string> LignesRecherche(const TResultatRecherche& Resultat) { return Resultat.Lignes; }

TStatistiques Statistiques(const TLexique& Lexique) {
    const std::lock_guard<std::mutex> Garde(VerrouAncien());
    VersTablesAnciennes(Lexique);
    return Statistiques();
}

TPropositions Propose(const TLexique& Lexique, const TGrille& Grille, std::int32_t Lig, std::int32_t Col,
                      bool Horizontal) {
    const std::lock_guard<std::mutex> Garde(VerrouAncien());
    VersTablesAnciennes(Lexique);
    VersGrilleAncienne(Grille);
    SelectionneCase(Col, Lig);
    DicoItemIndex = static_cast<std::int32_t>(TChoixDico::Tous);
    TPropositions P;
    P.Orientation = Horizontal ? ProposeMotHorizontal() : ProposeMotVertical();
    P.Lignes = LignesCanal(CanalMemoMotsCroisesSortie);
    P.CaseBlanche = Grille.Blanche(Lig, Col);
    P.Fente = Grille.FenteEn(Lig, Col, Horizontal);
    for (std::size_t I = 0; I < P.Lignes.size(); ++I) P.NbMots += MotDeLigne(P, I) ? 1 : 0;
    return P;
}

std::vector<std::string> LignesPropositions(const TPropositions& Propositions) { return Propositions.Lignes; }

std::optional<std::string> MotDeLigne(const TPropositions& Propositions, std::size_t Ligne) {
    if (Ligne >= Propositions.Lignes.size()) return std::nullopt;
    std::string Mot = Propositions.Lignes[Ligne];
    // A proper noun comes indented; headings and notes hold more than letters.
    if (Mot.rfind("    ", 0) == 0) Mot.erase(0, 4);
    if (Mot.empty() || !std::all_of(Mot.begin(), Mot.end(), [](char C) { return C >= 'A' && C <= 'Z'; }))
        return std::nullopt;
    return Mot;
}

TFichierMotsCroises::TFichierMotsCroises(std::string Chemin) : m_chemin(std::move(Chemin)) {}

TGrille TFichierMotsCroises::Charge(std::string* Raison) {
    const std::lock_guard<std::mutex> Garde(VerrouAncien());
    InitMotsCroises();
    if (!ChargeMotsCroises(m_chemin, Raison)) return TGrille();
    return DepuisGrilleAncienne();
}

void TFichierMotsCroises::Sauve(const TGrille& Grille) {
    const std::lock_guard<std::mutex> Garde(VerrouAncien());
    VersGrilleAncienne(Grille);
    SauveMotsCroises(m_chemin);
}

std::shared_ptr<const TIndexMots> IndexMots(const TLexique& Lexique, TChoixDico Choix) {
    const std::lock_guard<std::mutex> Garde(VerrouAncien());
    VersTablesAnciennes(Lexique);
    return IndexMots(static_cast<std::int32_t>(Choix));
}

TVerification VerifieGrille(const TGrille& Grille, const TIndexMots& Index) {
    return VerifieGrille(Grille.Rangees(), Index);
}

TRemplissageGrille RemplitGrille(const TGrille& Grille, const TIndexMots& Index, const TOptionsRemplissage& Options) {
    const TRemplissage R = RemplitGrille(Grille.Rangees(), Index, Options);
    TRemplissageGrille Resultat;
    Resultat.Issue = R.Issue;
    Resultat.Grille = TGrille::DepuisRangees(R.Grille).value_or(Grille);
    Resultat.Lignes = R.Lignes;
    Resultat.Fautives = R.Fautives;
    Resultat.Noeuds = R.Noeuds;
    Resultat.Secondes = R.Secondes;
    return Resultat;
}

QString ExporteGrille(const TGrille& Grille, const QString& Chemin, const TOptionsExport& Options) {
    TGrilleExport Export;
    Export.NbLignes = Grille.Lignes();
    Export.NbColonnes = Grille.Colonnes();
    Export.Rangees = Grille.Rangees();
    return ExporteGrille(Export, Chemin, Options);
}

}  // namespace verbarium
