// SPDX-License-Identifier: MPL-2.0
// The "Définitions" window: the grid's title and author, then its slots French style
// (Horizontalement by row, I, II, …, then Verticalement by column, 1, 2, …), each with its word
// or pattern and an editable definition, then the definitions kept aside (their slot is gone),
// which can be deleted. Non-modal; it follows the document and the current slot. Every edit is
// one step on the document's undo stack.
#pragma once

#include <QWidget>

#include <optional>
#include <vector>

#include "core/grille.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace verbarium {

class DocumentGrille;

class FenetreDefinitions : public QWidget {
    Q_OBJECT
public:
    FenetreDefinitions(DocumentGrille& Document, QWidget* Parent);
    // Silences the fields first: the base class closes the window, and a field losing its focus
    // then would call back into a half-destroyed window and a document its owner has freed.
    ~FenetreDefinitions() override;

    QLineEdit* Titre = nullptr;
    QLineEdit* Auteur = nullptr;
    // Column 0 the slot (its number and its word, "?" for an empty square), column 1 its
    // definition; heading rows span both.
    QTableWidget* Table = nullptr;
    QPushButton* BoutonSupprimer = nullptr;

    // The row of the table that shows this slot (kept aside or not); -1 when none does.
    int LigneDe(const TFente& Fente) const;
    // The slot a row shows; nothing on a heading row.
    std::optional<TFente> FenteDe(int Ligne) const;
    // The current slot of the grid: its row becomes the table's current one.
    void SuitFente(const TFente& Fente);
    // The table and the fields from the document as it is now.
    void Actualise();

private:
    void DefinitionModifiee(QTableWidgetItem* Item);
    void SupprimeEcartee();
    void Rubrique(const QString& Texte);
    void AjouteFente(const TFente& Fente, const QString& Libelle, const std::string& Definition, bool Ecartee);

    DocumentGrille& m_document;
    struct TLigne {
        std::optional<TFente> Fente;
        bool Ecartee = false;
    };
    std::vector<TLigne> m_lignes;
    std::optional<TFente> m_suivie;
};

}  // namespace verbarium
