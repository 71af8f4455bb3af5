// SPDX-License-Identifier: MPL-2.0
// Temporary, deleted when the parts of this refactoring are merged.
//
// 1. Bridges to APIs other parts provide (the search on a lexicon, the shared count lines, the
//    stock as a value), written here on the old code so that the proposals build today.
// 2. The window's old grid mirror (cells, black squares, counts, current square, panels) and the
//    old entry points over it, still used by the window, the check/fill code and their tests;
//    they now go through TGrille, Propose and TFichierMotsCroises.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/bd.h"
#include "core/declarations.h"
#include "core/grille.h"
#include "dico/lexique.h"

namespace verbarium {

// ---- 1. Bridges (replaced by core/bd.h, core/formatage.h and dico/chargement.h) ----

// Stands for InitStock(M) returning the stock as a value.
TStock StockDe(const TStrMot& M);
bool EstEnStock(const TStock& Lettres, std::string_view S);
// Appends to Mots the words of length Contrainte.Nb of the chosen list that satisfy Contrainte
// and the stock, in table order, until Mots holds Max words.
void BDQuest(const TLexique& Lexique, TChoixDico Choix, const TContrainte& Contrainte, const TStock& Lettres,
             std::int32_t Max, std::vector<TMot>& Mots);
// A word as a memo shows it: a proper noun behind four blanks.
std::string LigneMot(const TMot& Mot);
// The count line, then the maximum line when Compte >= Max.
void AjouteLignesFin(std::vector<std::string>& Lignes, std::int32_t Compte, std::int32_t Max);
// The word tables loaded by the old loaders, as a lexicon.
TLexique LexiqueDesTables();

// ---- 2. The old grid mirror ----

extern std::array<std::array<bool, TailleGrilleMax + 1>, TailleGrilleMax + 1> EstNoire;
extern std::int32_t NbLignes;
extern std::int32_t NbColonnes;
extern std::int32_t NbCasesNoires;
extern std::int32_t LigCrt;
extern std::int32_t ColCrt;

std::int32_t GrilleColCount();
std::int32_t GrilleRowCount();
const std::string& Cellule(std::int32_t Col, std::int32_t Lig);
void FixeCellule(std::int32_t Col, std::int32_t Lig, std::string_view Texte);

struct TPanneauCaseNoire {
    bool Visible = false;
    std::int32_t Lig = 0;
    std::int32_t Col = 0;
};
extern std::array<TPanneauCaseNoire, NbMaxCasesNoires + 1> PanneauxCasesNoires;  // [0] unused

void InitMotsCroises();
std::int32_t ColGauche(std::int32_t Lig, std::int32_t Col);
std::int32_t LigHaut(std::int32_t Lig, std::int32_t Col);
TStrMot StrMotHorizontal(std::int32_t Lig, std::int32_t Col);
TStrMot StrMotVertical(std::int32_t Lig, std::int32_t Col);
bool AfficheMotsCroises();
void SelectionneCase(std::int32_t aCol, std::int32_t aRow);
bool CaseCouranteDansZone();
bool NoircitCaseCourante();
void BlanchitCaseCourante();
void ToutEffacer();

struct TEtatGrille {
    std::array<std::array<bool, TailleGrilleMax + 1>, TailleGrilleMax + 1> Noires{};
    std::array<std::array<std::string, TailleGrilleMax + 1>, TailleGrilleMax + 1> Lettres;  // [row][column]
    std::int32_t Lignes = 10;
    std::int32_t Colonnes = 10;
    bool operator==(const TEtatGrille&) const = default;
};
TEtatGrille EtatGrille();
void RetablitEtatGrille(const TEtatGrille& Etat);

// The mirror as a grid value (a cell that is not one capital reads as empty), and back.
TGrille GrilleDuMiroir();
void MiroirDeGrille(const TGrille& Grille);
// The old name of the export's grid.
TGrille GrilleEnCours();

// Propose on the mirror and the loaded tables; the lines go to channel 2.
std::string ProposeMotHorizontal();
std::string ProposeMotVertical();

// TFichierMotsCroises over the mirror: the last file loaded is the one whose refusal is kept.
bool ChargeMotsCroises(const std::string& Chemin, std::string* Raison = nullptr);
void SauveMotsCroises(const std::string& Chemin);

}  // namespace verbarium
