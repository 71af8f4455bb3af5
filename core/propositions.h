// SPDX-License-Identifier: MPL-2.0
// The crossword grid state, its slot words, the letters a crossing allows, the proposals
// for a slot, and the grid's redraw and editing operations. No widgets: the window shows
// this state and reports the user's edits into it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/declarations.h"
#include "core/grille.h"

namespace verbarium {



// [row][column], both 1..25; index 0 unused. Squares outside the area in use keep their value.
extern std::array<std::array<bool, TailleGrilleMax + 1>, TailleGrilleMax + 1> EstNoire;

// Rows and columns of the area in use, 2..25 (the two lists' selected index + 2); start 10.
// Every reader clamps them to 2..25.
extern std::int32_t NbLignes;
extern std::int32_t NbColonnes;

// Black squares of the area in use, as counted by the last redraw.
extern std::int32_t NbCasesNoires;
// The current square, as last reported by the grid's selection; 0 before any report.
extern std::int32_t LigCrt;
extern std::int32_t ColCrt;

// The grid control's cells, addressed [column][row] as the control does; row 0 and
// column 0 are the headers. The grid holds ColCount x RowCount cells (26 x 26 at start).
std::int32_t GrilleColCount();
std::int32_t GrilleRowCount();
// Empty text for a cell outside the grid's size.
const std::string& Cellule(std::int32_t Col, std::int32_t Lig);
// Ignored outside the grid's size, as the control ignores it.
void FixeCellule(std::int32_t Col, std::int32_t Lig, std::string_view Texte);

// Where the redraw put black panel k (1..65): shown or not, and the square it covers.
// The window places it over that square's cell.
struct TPanneauCaseNoire {
    bool Visible = false;
    std::int32_t Lig = 0;
    std::int32_t Col = 0;
};
extern std::array<TPanneauCaseNoire, NbMaxCasesNoires + 1> PanneauxCasesNoires;  // [0] unused

// Back to the state of a fresh window: all white and empty, 26 x 26 cells, area 10 x 10,
// no current square, panels hidden.
void InitMotsCroises();

// Slot routines. (Lig, Col) should be a white square of the area in use; for a square
// outside it the word strings are empty and ColGauche/LigHaut return Col/Lig unchanged.
std::int32_t ColGauche(std::int32_t Lig, std::int32_t Col);
std::int32_t LigHaut(std::int32_t Lig, std::int32_t Col);
// Letters A..Z and '?' for undetermined squares, one per square of the slot.
TStrMot StrMotHorizontal(std::int32_t Lig, std::int32_t Col);
TStrMot StrMotVertical(std::int32_t Lig, std::int32_t Col);
TContrainte ContrainteMotsHorizontaux(std::int32_t Lig, std::int32_t Col);
TContrainte ContrainteMotsVerticaux(std::int32_t Lig, std::int32_t Col);

// The letters found at position Pos in the words of the chosen lists (DicoItemIndex) that
// satisfy Contrainte; empty for a length outside 1..25 or a position outside 1..Nb.
TEnsLettres EnsLettresPourContrainte(TContrainte Contrainte, std::int32_t Pos);

// The redraw: sizes the grid to the area (discarding the cells it drops), writes the headers,
// normalises white squares to one capital or nothing, recounts NbCasesNoires and assigns the
// panels in reading order. True when the grid's column or row count changed: the grid then
// reports its selected cell again (SelectionneCase).
bool AfficheMotsCroises();

// The grid's selection event: the cell becomes the current square.
void SelectionneCase(std::int32_t aCol, std::int32_t aRow);

// Whether the current square lies in the area in use.
bool CaseCouranteDansZone();

// "Case noire": blackens the current square and redraws. Returns true when refused because
// the last redraw counted 65 black squares already; nothing changes then. Without a current
// square in the area nothing changes either.
bool NoircitCaseCourante();
// The text of the message box shown when NoircitCaseCourante refuses.
std::string MessageMaxCasesNoires();
// "Case blanche": the current square becomes white and empty, then the redraw.
void BlanchitCaseCourante();
// "Tout effacer": every square of the area white and empty, then the redraw; squares
// outside the area keep their colour.
void ToutEffacer();

// Everything an edit of the grid can change: the black squares, the letters and the size of
// the area (letters outside the area are gone from the grid, so they are not kept either).
struct TEtatGrille {
    std::array<std::array<bool, TailleGrilleMax + 1>, TailleGrilleMax + 1> Noires{};
    std::array<std::array<std::string, TailleGrilleMax + 1>, TailleGrilleMax + 1> Lettres;  // [row][column]
    std::int32_t Lignes = 10;
    std::int32_t Colonnes = 10;
    bool operator==(const TEtatGrille&) const = default;
};
TEtatGrille EtatGrille();
// Puts the grid back as it was, then the redraw; the current square does not move.
void RetablitEtatGrille(const TEtatGrille& Etat);

// "Mot horizontal" / "Mot vertical": fill channel 2 with the proposals for the slot through
// the current square and return the text of the orientation field.
std::string ProposeMotHorizontal();
std::string ProposeMotVertical();

}  // namespace verbarium
