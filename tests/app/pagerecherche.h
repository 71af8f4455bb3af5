// SPDX-License-Identifier: MPL-2.0
// The controls of the page "Recherche de mots", found by their objectNames: they belong to the
// page's part, not to the window's interface.
#pragma once

#include <QString>

#include <stdexcept>
#include <string>

#include "app/Form1.h"
#include "lcl/controles.h"

namespace verbarium {

template <class T>
T* ControleRecherche(const TForm1& Form, const char* Nom) {
    T* Controle = Form.findChild<T*>(QString::fromLatin1(Nom));
    if (Controle == nullptr) throw std::logic_error(std::string("no control ") + Nom);
    return Controle;
}

inline TLabeledEdit* LabeledEdit1(const TForm1& F) { return ControleRecherche<TLabeledEdit>(F, "LabeledEdit1"); }
inline TLabeledEdit* LabeledEditStock(const TForm1& F) {
    return ControleRecherche<TLabeledEdit>(F, "LabeledEditStock");
}
inline TLabeledEdit* LabeledEditNbreMaxMotsTrouves(const TForm1& F) {
    return ControleRecherche<TLabeledEdit>(F, "LabeledEditNbreMaxMotsTrouves");
}
inline TLabel* LabelDicoActif(const TForm1& F) { return ControleRecherche<TLabel>(F, "LabelDicoActif"); }
inline TComboBox* ComboBoxDictionnaires(const TForm1& F) {
    return ControleRecherche<TComboBox>(F, "ComboBoxDictionnaires");
}
inline TButton* ButtonChercheMots(const TForm1& F) { return ControleRecherche<TButton>(F, "ButtonChercheMots"); }

}  // namespace verbarium
