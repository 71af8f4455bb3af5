// SPDX-License-Identifier: MPL-2.0
// Crossword grid state, slots, allowed letters, proposals and the redraw.
//
// Calls in: the window's grid handlers (selection, end of edit, count lists, "Case noire",
// "Case blanche", "Tout effacer", "Mot horizontal", "Mot vertical"), the saved crossword
// (sauvegarde.cpp) and verbarium-cli croise.
// Calls out: Caractere, StrMotToContrainte, Satisfait, LongIntToString (declarations),
// Ouvre/Ecris/Ferme/AjouteLigne on channel 2 (canaux), InitStock/BDQuest/DicoItemIndex (bd),
// TableDico (dicofichier).
#include "core/propositions.h"

#include <algorithm>

#include "core/bd.h"
#include "core/canaux.h"
#include "dico/dicofichier.h"

namespace verbarium {


std::array<std::array<bool, TailleGrilleMax + 1>, TailleGrilleMax + 1> EstNoire{};
std::int32_t NbLignes = 10;
std::int32_t NbColonnes = 10;
std::int32_t NbCasesNoires = 0;
std::int32_t LigCrt = 0;
std::int32_t ColCrt = 0;
std::array<TPanneauCaseNoire, NbMaxCasesNoires + 1> PanneauxCasesNoires{};

namespace {

constexpr std::int32_t TailleCellules = TailleGrilleMax + 1;
constexpr std::int32_t NbreMaxPropositions = 4000;

std::array<std::array<std::string, TailleCellules>, TailleCellules> Cells;  // [col][row]
std::int32_t ColCount = TailleCellules;
std::int32_t RowCount = TailleCellules;
const std::string TexteVide;

std::int32_t Lignes() { return std::clamp(NbLignes, std::int32_t{2}, TailleGrilleMax); }
std::int32_t Colonnes() { return std::clamp(NbColonnes, std::int32_t{2}, TailleGrilleMax); }

bool DansZone(std::int32_t Lig, std::int32_t Col) {
    return Lig >= 1 && Lig <= Lignes() && Col >= 1 && Col <= Colonnes();
}

bool Noire(std::int32_t Lig, std::int32_t Col) { return EstNoire[Lig][Col]; }

char CarCase(std::int32_t Lig, std::int32_t Col) { return Caractere(Cellule(Col, Lig)); }

// Lowering a count drops the cells beyond it, as the control does.
void FixeColCount(std::int32_t N) {
    N = std::clamp(N, std::int32_t{1}, TailleCellules);
    for (std::int32_t Col = N; Col < ColCount; ++Col)
        for (auto& Texte : Cells[Col]) Texte.clear();
    ColCount = N;
}

void FixeRowCount(std::int32_t N) {
    N = std::clamp(N, std::int32_t{1}, TailleCellules);
    for (auto& Colonne : Cells)
        for (std::int32_t Lig = N; Lig < RowCount; ++Lig) Colonne[Lig].clear();
    RowCount = N;
}

// One capital letter or nothing, judged on the UTF-8 bytes once accents are folded
// (so "é" gives E, and "œ", folding to two letters, nothing).
void NormaliseCase(std::string& Texte) {
    if (Texte.size() > 1) Texte = PlieAccents(Texte);
    if (Texte.size() != 1) {
        Texte.clear();
        return;
    }
    const char C = Texte[0];
    if (C >= 'A' && C <= 'Z') return;
    if (C >= 'a' && C <= 'z')
        Texte[0] = static_cast<char>(C - ('a' - 'A'));
    else
        Texte.clear();
}

// The slot through (Lig, Col) along one direction, as the characters of its squares.
TStrMot Fente(std::int32_t Lig, std::int32_t Col, bool Horizontal) {
    if (!DansZone(Lig, Col)) return {};
    std::array<char, TailleStrMot> Car{};
    std::size_t Long = 0;
    if (Horizontal) {
        std::int32_t Fin = Col;
        while (Fin < Colonnes() && !Noire(Lig, Fin + 1)) ++Fin;
        for (std::int32_t K = ColGauche(Lig, Col); K <= Fin && Long < Car.size(); ++K)
            Car[Long++] = CarCase(Lig, K);
    } else {
        std::int32_t Fin = Lig;
        while (Fin < Lignes() && !Noire(Fin + 1, Col)) ++Fin;
        for (std::int32_t K = LigHaut(Lig, Col); K <= Fin && Long < Car.size(); ++K)
            Car[Long++] = CarCase(K, Col);
    }
    return TStrMot(std::string_view(Car.data(), Long));
}

// "Ligne N" for a horizontal slot, "Colonne N" for a vertical one.
std::string NomRangee(bool Horizontal, std::int32_t Numero) {
    return (Horizontal ? "Ligne " : "Colonne ") + LongIntToString(Numero);
}

// The proposal handlers differ only by the direction of the slot; "the slot" is the
// word asked for, "the crossing" the word through each of its squares.
std::string Propose(bool Horizontal) {
    Ouvre(CanalMemoMotsCroisesSortie);
    if (!CaseCouranteDansZone() || Noire(LigCrt, ColCrt)) return "Sélectionner une case blanche";

    const TContrainte Initiale = Horizontal ? ContrainteMotsHorizontaux(LigCrt, ColCrt)
                                            : ContrainteMotsVerticaux(LigCrt, ColCrt);
    const std::int32_t N = Initiale.Nb;
    const std::int32_t Debut = Horizontal ? ColGauche(LigCrt, ColCrt) : LigHaut(LigCrt, ColCrt);
    TContrainte Finale;
    Finale.Nb = Initiale.Nb;

    std::string Orientation = "Propositions de mots de " + LongIntToString(N) +
                                    " lettre(s) pour " +
                                    (Horizontal ? "la ligne " + LongIntToString(LigCrt)
                                                : "la colonne " + LongIntToString(ColCrt));

    for (std::int32_t K = 1; K <= N; ++K) {
        const std::int32_t Place = Debut + K - 1;  // column (horizontal) or row (vertical)
        const std::int32_t Lig = Horizontal ? LigCrt : Place;
        const std::int32_t Col = Horizontal ? Place : ColCrt;
        const TStrMot Croisement = Fente(Lig, Col, !Horizontal);
        const std::int32_t Pos = Horizontal ? Lig - LigHaut(Lig, Col) + 1 : Col - ColGauche(Lig, Col) + 1;
        TEnsLettres& Ens = Finale.El[K];
        Ens = EnsLettresPourContrainte(StrMotToContrainte(Croisement), Pos);
        if (Ens.EstVide()) {
            AjouteLigne(CanalMemoMotsCroisesSortie,
                        NomRangee(!Horizontal, Place) + ", absent du dictionnaire: " + std::string(Croisement.Texte()));
            // A crossing that no word fits no longer restricts its square.
            Ens = TEnsLettres::Alphabet();
        }
    }

    InitStock(TStrMot("*"));
    NbreMaxMotsTrouves = NbreMaxPropositions;
    BDQuest(Finale, CanalMemoMotsCroisesSortie);
    Ferme(CanalMemoMotsCroisesSortie);
    if (CompteurSorties != 0) return Orientation;

    BDQuest(Initiale, CanalMemoMotsCroisesSortie);
    if (CompteurSorties != 0) {
        Ferme(CanalMemoMotsCroisesSortie);
        AjouteLigne(CanalMemoMotsCroisesSortie,
                    Horizontal ? "Les propositions supplémentaires ne tiennent pas compte des "
                                 "croisements avec les mots verticaux."
                               : "Les propositions supplémentaires ne tiennent pas compte des "
                                 "croisements avec les mots horizontaux, car l'un de ceux-ci "
                                 "n'est pas dans le dictionnaire du programme.");
    } else {
        AjouteLigne(CanalMemoMotsCroisesSortie,
                    NomRangee(Horizontal, Horizontal ? LigCrt : ColCrt) + ", absent du dictionnaire: " +
                        std::string(Fente(LigCrt, ColCrt, Horizontal).Texte()));
    }
    return Orientation;
}

}  // namespace

std::int32_t GrilleColCount() { return ColCount; }
std::int32_t GrilleRowCount() { return RowCount; }

const std::string& Cellule(std::int32_t Col, std::int32_t Lig) {
    if (Col < 0 || Col >= ColCount || Lig < 0 || Lig >= RowCount) return TexteVide;
    return Cells[Col][Lig];
}

void FixeCellule(std::int32_t Col, std::int32_t Lig, std::string_view Texte) {
    if (Col < 0 || Col >= ColCount || Lig < 0 || Lig >= RowCount) return;
    Cells[Col][Lig].assign(Texte);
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

TStrMot StrMotHorizontal(std::int32_t Lig, std::int32_t Col) { return Fente(Lig, Col, true); }
TStrMot StrMotVertical(std::int32_t Lig, std::int32_t Col) { return Fente(Lig, Col, false); }

TContrainte ContrainteMotsHorizontaux(std::int32_t Lig, std::int32_t Col) {
    return StrMotToContrainte(StrMotHorizontal(Lig, Col));
}

TContrainte ContrainteMotsVerticaux(std::int32_t Lig, std::int32_t Col) {
    return StrMotToContrainte(StrMotVertical(Lig, Col));
}

// One scan over the table view serves every length; nothing is allocated per word.
TEnsLettres EnsLettresPourContrainte(TContrainte Contrainte, std::int32_t Pos) {
    TEnsLettres Ens;
    const int N = Contrainte.Nb;
    if (N < 1 || N > LongueurMax || Pos < 1 || Pos > N) return Ens;
    const TVueTable Vue = TableDico(N);
    const TPlage Plage = PlageChoisie(Vue);
    for (std::int32_t I = Plage.Premier; I <= Plage.Dernier; ++I) {
        const std::string_view Mot = Vue.Mot(I);
        if (Satisfait(Mot, Contrainte)) Ens.Inclut(static_cast<unsigned char>(Mot[Pos - 1]));
    }
    return Ens;
}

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
                // Squares past the 65th are counted but get no panel.
                if (NbCasesNoires <= NbMaxCasesNoires)
                    PanneauxCasesNoires[NbCasesNoires] = {true, I, J};
            } else {
                NormaliseCase(Cells[J][I]);
            }
        }
    }
    for (std::int32_t K = NbCasesNoires + 1; K <= NbMaxCasesNoires; ++K)
        PanneauxCasesNoires[K].Visible = false;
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
    EstNoire[LigCrt][ColCrt] = true;  // its text stays, hidden under the panel
    AfficheMotsCroises();
    return false;
}

std::string MessageMaxCasesNoires() {
    return "le nombre maximal de cases noires " + LongIntToString(NbMaxCasesNoires) +
           " est dépassé.";
}

void BlanchitCaseCourante() {
    if (!CaseCouranteDansZone()) return;
    EstNoire[LigCrt][ColCrt] = false;
    FixeCellule(ColCrt, LigCrt, "");
    AfficheMotsCroises();
}

void ToutEffacer() {
    for (std::int32_t I = 1; I <= Lignes(); ++I) {
        for (std::int32_t J = 1; J <= Colonnes(); ++J) {
            FixeCellule(J, I, "");
            EstNoire[I][J] = false;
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
        for (std::int32_t J = 1; J <= Etat.Colonnes; ++J) Etat.Lettres[I][J] = Cellule(J, I);
    return Etat;
}

void RetablitEtatGrille(const TEtatGrille& Etat) {
    EstNoire = Etat.Noires;
    NbLignes = std::clamp(Etat.Lignes, std::int32_t{2}, TailleGrilleMax);
    NbColonnes = std::clamp(Etat.Colonnes, std::int32_t{2}, TailleGrilleMax);
    // The grid's cells first take the size of the restored area, so that every letter fits.
    FixeColCount(NbColonnes + 1);
    FixeRowCount(NbLignes + 1);
    for (std::int32_t I = 1; I <= NbLignes; ++I)
        for (std::int32_t J = 1; J <= NbColonnes; ++J) FixeCellule(J, I, Etat.Lettres[I][J]);
    AfficheMotsCroises();
}

std::string ProposeMotHorizontal() { return Propose(true); }
std::string ProposeMotVertical() { return Propose(false); }

}  // namespace verbarium
