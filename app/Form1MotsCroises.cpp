// The crossword page's handlers: grid selection and editing, size lists, black and white
// squares, clearing, proposals, and the saved crossword. Filled in with the crossword work.
#include "Form1.h"

void TForm1::StringGridMotsCroisesSelectCell(int aCol, int aRow) {
    // The selected cell becomes the current square and the two read-only fields show it.
    Q_UNUSED(aCol);
    Q_UNUSED(aRow);
}

void TForm1::StringGridMotsCroisesEditingDone() {
    // Every ended edit is followed by a redraw.
}

void TForm1::ComboNbColonnesChange() {
    // Redraw at the new size.
}

void TForm1::ComboNbLignesChange() {
    // Redraw at the new size.
}

void TForm1::ButtonCaseNoireClick() {
    // Blacken the current square, or the message box once 65 are black.
}

void TForm1::ButtonCaseBlancheClick() {
    // Whiten and empty the current square, then redraw.
}

void TForm1::ButtonToutEffacerClick() {
    // Every square of the area white and empty, then redraw.
}

void TForm1::ButtonChercheMotsHorizontalClick() {
    // Proposals for the horizontal slot through the current square.
}

void TForm1::ButtonchecheMotsVerticalClick() {
    // Proposals for the vertical slot through the current square.
}

void TForm1::AfficheMotsCroises() {
    // Size the grid, write the headers, normalise the letters, place the black panels.
}

void TForm1::ChargeMotsCroises() {
    // Restore the crossword saved in DossierAppData (nothing when it is empty).
}

void TForm1::SauveMotsCroises() {
    // Save the crossword into DossierAppData (nothing when it is empty).
}
