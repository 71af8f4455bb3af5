// SPDX-License-Identifier: MPL-2.0
// Temporary bridges and the old grid mirror; see provisoire_grille.h. Deleted at merge.
#include "core/provisoire_grille.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "core/canaux.h"
#include "core/propositions.h"
#include "core/sauvegarde.h"
#include "dico/dicofichier.h"

namespace verbarium {

// ---- 1. Bridges ----

namespace {

constexpr std::size_t IndexJoker = 0;
constexpr std::size_t IndexBlanc = 27;

bool EstLettre(char C) { return C >= 'A' && C <= 'Z'; }
std::size_t IndexLettre(char C) { return static_cast<std::size_t>(C) - std::size_t{'A'} + 1; }

}  // namespace

TStock StockDe(const TStrMot& M) {
    TStock S{};
    for (const char Brut : M.Texte()) {
        const char C = (Brut >= 'a' && Brut <= 'z') ? static_cast<char>(Brut - 'a' + 'A') : Brut;
        if (C == '*')
            ++S[IndexJoker];
        else if (C == '?')
            ++S[IndexBlanc];
        else if (EstLettre(C))
            ++S[IndexLettre(C)];
    }
    return S;
}

bool EstEnStock(const TStock& Lettres, std::string_view S) {
    if (Lettres[IndexJoker] > 0) return true;
    TStock Reste = Lettres;
    for (const char C : S) {
        if (EstLettre(C) && Reste[IndexLettre(C)] > 0)
            --Reste[IndexLettre(C)];
        else if (EstLettre(C) && Reste[IndexBlanc] > 0)
            --Reste[IndexBlanc];
        else
            return false;
    }
    return true;
}

void BDQuest(const TLexique& Lexique, TChoixDico Choix, const TContrainte& Contrainte, const TStock& Lettres,
             std::int32_t Max, std::vector<TMot>& Mots) {
    const int N = Contrainte.Nb;
    if (N < 1 || N > LongueurMax) return;
    const TVueDico Vue = Lexique.Table(N);
    const TPlage Plage = PlageChoisie(Vue, Choix);
    for (std::int32_t I = Plage.Premier; I <= Plage.Dernier; ++I) {
        if (static_cast<std::int64_t>(Mots.size()) >= Max) return;
        const std::string_view W = Vue.Mot(I);
        if (!Satisfait(W, Contrainte) || !EstEnStock(Lettres, W)) continue;
        Mots.push_back(TMot{TStrMot(W), I <= Plage.NbreCommuns});
    }
}

std::string LigneMot(const TMot& Mot) {
    std::string Ligne;
    if (!Mot.Commun) Ligne.append(4, ' ');
    Ligne.append(Mot.Str.Texte());
    return Ligne;
}

void AjouteLignesFin(std::vector<std::string>& Lignes, std::int32_t Compte, std::int32_t Max) {
    Lignes.push_back("--- " + LongIntToString(Compte) + " mot(s) trouvé(s) ---");
    if (Compte >= Max) Lignes.emplace_back("--- Le nombre maximal étant atteint, la recherche a été interrompue ---");
}

TLexique LexiqueDesTables() {
    TLexique Lexique;
    for (int N = 1; N <= LongueurMax; ++N) {
        const TVueTable Vue = TableDico(N);
        const std::int32_t Fin =
            std::clamp(std::max(*Vue.NbreCommuns, *Vue.NbreTotal), std::int32_t{0}, Vue.Capacite);
        if (Fin > 0)
            std::memcpy(Lexique.LettresTable(N), Vue.Lettres,
                        static_cast<std::size_t>(Fin) * static_cast<std::size_t>(N));
        Lexique.NbreCommuns(N) = *Vue.NbreCommuns;
        Lexique.NbreTotal(N) = *Vue.NbreTotal;
    }
    return Lexique;
}

// ---- 2. The old grid mirror ----

std::array<std::array<bool, TailleGrilleMax + 1>, TailleGrilleMax + 1> EstNoire{};
std::int32_t NbLignes = 10;
std::int32_t NbColonnes = 10;
std::int32_t NbCasesNoires = 0;
std::int32_t LigCrt = 0;
std::int32_t ColCrt = 0;
std::array<TPanneauCaseNoire, NbMaxCasesNoires + 1> PanneauxCasesNoires{};

namespace {

constexpr std::int32_t TailleCellules = TailleGrilleMax + 1;

std::array<std::array<std::string, TailleCellules>, TailleCellules> Cells;  // [col][row]
std::int32_t ColCount = TailleCellules;
std::int32_t RowCount = TailleCellules;
const std::string TexteVide;
std::optional<TFichierMotsCroises> FichierCourant;

std::int32_t Lignes() { return std::clamp(NbLignes, std::int32_t{2}, TailleGrilleMax); }
std::int32_t Colonnes() { return std::clamp(NbColonnes, std::int32_t{2}, TailleGrilleMax); }

bool DansZone(std::int32_t Lig, std::int32_t Col) {
    return Lig >= 1 && Lig <= Lignes() && Col >= 1 && Col <= Colonnes();
}

bool Noire(std::int32_t Lig, std::int32_t Col) {
    return EstNoire[static_cast<std::size_t>(Lig)][static_cast<std::size_t>(Col)];
}

void FixeColCount(std::int32_t N) {
    N = std::clamp(N, std::int32_t{1}, TailleCellules);
    for (std::int32_t Col = N; Col < ColCount; ++Col)
        for (auto& Texte : Cells[static_cast<std::size_t>(Col)]) Texte.clear();
    ColCount = N;
}

void FixeRowCount(std::int32_t N) {
    N = std::clamp(N, std::int32_t{1}, TailleCellules);
    for (auto& Colonne : Cells)
        for (std::int32_t Lig = N; Lig < RowCount; ++Lig) Colonne[static_cast<std::size_t>(Lig)].clear();
    RowCount = N;
}

std::string& Cell(std::int32_t Col, std::int32_t Lig) {
    return Cells[static_cast<std::size_t>(Col)][static_cast<std::size_t>(Lig)];
}

void NormaliseCase(std::string& Texte) {
    const char C = TGrille::LettreDeTexte(Texte);
    Texte = C != 0 ? std::string(1, C) : std::string();
}

// The old slot reading, kept as it was for the window (even on a black square).
TStrMot FenteMiroir(std::int32_t Lig, std::int32_t Col, bool Horizontal) {
    if (!DansZone(Lig, Col)) return {};
    std::array<char, TailleStrMot> Car{};
    std::size_t Long = 0;
    if (Horizontal) {
        std::int32_t Fin = Col;
        while (Fin < Colonnes() && !Noire(Lig, Fin + 1)) ++Fin;
        for (std::int32_t K = ColGauche(Lig, Col); K <= Fin && Long < Car.size(); ++K)
            Car[Long++] = Caractere(Cellule(K, Lig));
    } else {
        std::int32_t Fin = Lig;
        while (Fin < Lignes() && !Noire(Fin + 1, Col)) ++Fin;
        for (std::int32_t K = LigHaut(Lig, Col); K <= Fin && Long < Car.size(); ++K)
            Car[Long++] = Caractere(Cellule(Col, K));
    }
    return TStrMot(std::string_view(Car.data(), Long));
}

std::string ProposeLesMots(bool Horizontal) {
    Ouvre(CanalMemoMotsCroisesSortie);
    const TGrille Grille = GrilleDuMiroir();
    if (!Grille.Blanche(LigCrt, ColCrt)) return Propose(TLexique(), Grille, LigCrt, ColCrt, Horizontal).Orientation;
    InitStock(TStrMot("*"));
    NbreMaxMotsTrouves = NbreMaxPropositions;
    const TPropositions P = Propose(LexiqueDesTables(), Grille, LigCrt, ColCrt, Horizontal);
    for (const std::string& Ligne : LignesPropositions(P)) AjouteLigne(CanalMemoMotsCroisesSortie, Ligne);
    CompteurSorties = P.NbMots;
    return P.Orientation;
}

}  // namespace

std::int32_t GrilleColCount() { return ColCount; }
std::int32_t GrilleRowCount() { return RowCount; }

const std::string& Cellule(std::int32_t Col, std::int32_t Lig) {
    if (Col < 0 || Col >= ColCount || Lig < 0 || Lig >= RowCount) return TexteVide;
    return Cell(Col, Lig);
}

void FixeCellule(std::int32_t Col, std::int32_t Lig, std::string_view Texte) {
    if (Col < 0 || Col >= ColCount || Lig < 0 || Lig >= RowCount) return;
    Cell(Col, Lig).assign(Texte);
}

void InitMotsCroises() {
    for (auto& Ligne : EstNoire) Ligne.fill(false);
    for (auto& Colonne : Cells)
        for (auto& Texte : Colonne) Texte.clear();
    ColCount = TailleCellules;
    RowCount = TailleCellules;
    NbLignes = TailleGrilleDefaut;
    NbColonnes = TailleGrilleDefaut;
    NbCasesNoires = 0;
    LigCrt = 0;
    ColCrt = 0;
    PanneauxCasesNoires.fill(TPanneauCaseNoire{});
}

std::int32_t ColGauche(std::int32_t Lig, std::int32_t Col) {
    if (Lig < 1 || Lig > TailleGrilleMax || Col < 1 || Col > TailleGrilleMax) return Col;
    while (Col > 1 && !Noire(Lig, Col - 1)) --Col;
    return Col;
}

std::int32_t LigHaut(std::int32_t Lig, std::int32_t Col) {
    if (Lig < 1 || Lig > TailleGrilleMax || Col < 1 || Col > TailleGrilleMax) return Lig;
    while (Lig > 1 && !Noire(Lig - 1, Col)) --Lig;
    return Lig;
}

TStrMot StrMotHorizontal(std::int32_t Lig, std::int32_t Col) { return FenteMiroir(Lig, Col, true); }
TStrMot StrMotVertical(std::int32_t Lig, std::int32_t Col) { return FenteMiroir(Lig, Col, false); }

bool AfficheMotsCroises() {
    const std::int32_t R = Lignes();
    const std::int32_t C = Colonnes();
    const bool TailleChangee = ColCount != C + 1 || RowCount != R + 1;
    FixeColCount(C + 1);
    FixeRowCount(R + 1);
    for (std::int32_t I = 1; I <= R; ++I) FixeCellule(0, I, LongIntToString(I));
    for (std::int32_t J = 1; J <= C; ++J) FixeCellule(J, 0, LongIntToString(J));

    NbCasesNoires = 0;
    for (std::int32_t I = 1; I <= R; ++I) {
        for (std::int32_t J = 1; J <= C; ++J) {
            if (Noire(I, J)) {
                ++NbCasesNoires;
                if (NbCasesNoires <= NbMaxCasesNoires)
                    PanneauxCasesNoires[static_cast<std::size_t>(NbCasesNoires)] = {true, I, J};
            } else {
                NormaliseCase(Cell(J, I));
            }
        }
    }
    for (std::int32_t K = NbCasesNoires + 1; K <= NbMaxCasesNoires; ++K)
        PanneauxCasesNoires[static_cast<std::size_t>(K)].Visible = false;
    return TailleChangee;
}

void SelectionneCase(std::int32_t aCol, std::int32_t aRow) {
    ColCrt = aCol;
    LigCrt = aRow;
}

bool CaseCouranteDansZone() { return DansZone(LigCrt, ColCrt); }

bool NoircitCaseCourante() {
    if (NbCasesNoires >= NbMaxCasesNoires) return true;
    if (!CaseCouranteDansZone()) return false;
    EstNoire[static_cast<std::size_t>(LigCrt)][static_cast<std::size_t>(ColCrt)] = true;
    AfficheMotsCroises();
    return false;
}

void BlanchitCaseCourante() {
    if (!CaseCouranteDansZone()) return;
    EstNoire[static_cast<std::size_t>(LigCrt)][static_cast<std::size_t>(ColCrt)] = false;
    FixeCellule(ColCrt, LigCrt, "");
    AfficheMotsCroises();
}

void ToutEffacer() {
    for (std::int32_t I = 1; I <= Lignes(); ++I) {
        for (std::int32_t J = 1; J <= Colonnes(); ++J) {
            FixeCellule(J, I, "");
            EstNoire[static_cast<std::size_t>(I)][static_cast<std::size_t>(J)] = false;
        }
    }
    AfficheMotsCroises();
}

TEtatGrille EtatGrille() {
    TEtatGrille Etat;
    Etat.Noires = EstNoire;
    Etat.Lignes = Lignes();
    Etat.Colonnes = Colonnes();
    for (std::int32_t I = 1; I <= Etat.Lignes; ++I)
        for (std::int32_t J = 1; J <= Etat.Colonnes; ++J)
            Etat.Lettres[static_cast<std::size_t>(I)][static_cast<std::size_t>(J)] = Cellule(J, I);
    return Etat;
}

void RetablitEtatGrille(const TEtatGrille& Etat) {
    EstNoire = Etat.Noires;
    NbLignes = std::clamp(Etat.Lignes, std::int32_t{2}, TailleGrilleMax);
    NbColonnes = std::clamp(Etat.Colonnes, std::int32_t{2}, TailleGrilleMax);
    FixeColCount(NbColonnes + 1);
    FixeRowCount(NbLignes + 1);
    for (std::int32_t I = 1; I <= NbLignes; ++I)
        for (std::int32_t J = 1; J <= NbColonnes; ++J)
            FixeCellule(J, I, Etat.Lettres[static_cast<std::size_t>(I)][static_cast<std::size_t>(J)]);
    AfficheMotsCroises();
}

TGrille GrilleDuMiroir() {
    // Built over all 25 x 25 squares first, so that black squares outside the area are kept.
    TGrille Grille(TailleGrilleMax, TailleGrilleMax);
    for (std::int32_t I = 1; I <= TailleGrilleMax; ++I)
        for (std::int32_t J = 1; J <= TailleGrilleMax; ++J) {
            if (Noire(I, J))
                Grille.FixeNoire(I, J, true);
            else if (DansZone(I, J))
                Grille.FixeLettre(I, J, Caractere(Cellule(J, I)));
        }
    Grille.Redimensionne(NbLignes, NbColonnes);
    return Grille;
}

void MiroirDeGrille(const TGrille& Grille) {
    for (auto& Ligne : EstNoire) Ligne.fill(false);
    for (std::int32_t I = 1; I <= TailleGrilleMax; ++I)
        for (std::int32_t J = 1; J <= TailleGrilleMax; ++J) FixeCellule(J, I, "");
    NbLignes = Grille.Lignes();
    NbColonnes = Grille.Colonnes();
    for (std::int32_t I = 1; I <= NbLignes; ++I)
        for (std::int32_t J = 1; J <= NbColonnes; ++J) {
            EstNoire[static_cast<std::size_t>(I)][static_cast<std::size_t>(J)] = Grille.Noire(I, J);
            if (const char L = Grille.Lettre(I, J); L != 0) FixeCellule(J, I, std::string(1, L));
        }
}

TGrille GrilleEnCours() { return GrilleDuMiroir(); }

std::string ProposeMotHorizontal() { return ProposeLesMots(true); }
std::string ProposeMotVertical() { return ProposeLesMots(false); }

bool ChargeMotsCroises(const std::string& Chemin, std::string* Raison) {
    FichierCourant.emplace(Chemin);
    const TLectureGrille Lecture = FichierCourant->Lit();
    MiroirDeGrille(Lecture.Grille ? *Lecture.Grille : TGrille());
    if (Raison != nullptr) *Raison = Lecture.Motif;
    return Lecture.Grille.has_value();
}

void SauveMotsCroises(const std::string& Chemin) {
    const TGrille Grille = GrilleDuMiroir();
    if (FichierCourant && FichierCourant->Chemin() == Chemin)
        FichierCourant->Sauve(Grille);
    else
        (void)EcritMotsCroises(Chemin, Grille);
}

}  // namespace verbarium
