// SPDX-License-Identifier: MPL-2.0
// The "Définitions" window: the grid's title, author, number and date, then its slots French
// style (Horizontalement by row, I, II, …, then Verticalement by column, 1, 2, …), each with its
// word or pattern and an editable definition ("à revoir" when the slot no longer holds the word
// it was written for, which the row names), then the definitions kept aside (their slot is
// gone), which can be deleted. Under the table, for the current slot: the definitions written
// for the word it holds now in another slot, then the constructor's past definitions of the word
// and of its other forms (Mes définitions.txt), newest first, or what the search field finds;
// one is taken with a click or a key. Every definition written here is archived at once. Texts
// near their bound say how much room is left, and the excess is refused with a message.
// Non-modal; it follows the document and the current slot. Every edit is one step on the
// document's undo stack.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "core/archivedefinitions.h"
#include "core/grille.h"

class QLabel;
class QLineEdit;
class QListWidget;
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
    QLineEdit* Numero = nullptr;
    QLineEdit* Date = nullptr;
    // Column 0 the slot (its number and its word, "?" for an empty square), column 1 its
    // definition; heading rows span both.
    QTableWidget* Table = nullptr;
    QPushButton* BoutonSupprimer = nullptr;
    // The current slot's definition, à revoir, kept for the letters it holds now.
    QPushButton* BoutonConfirmer = nullptr;
    // What a text near its bound leaves, or why its excess was refused; hidden otherwise.
    QLabel* Limite = nullptr;
    // The search in the archive; empty: the current slot's offers.
    QLineEdit* Recherche = nullptr;
    // One item per offer, the first current; Enter, a double click, Ctrl+Entrée anywhere in the
    // window or BoutonPrendre takes the current one for the current slot.
    QListWidget* Propositions = nullptr;
    QPushButton* BoutonPrendre = nullptr;
    // Why the archive could not be written, when it could not; hidden otherwise.
    QLabel* Etat = nullptr;

    // The archive the window reads and adds to (read now; an empty path: none), and the lists
    // that give a word's lemma.
    void FixeArchive(const std::string& Chemin, const TLexique* Lexique);
    const std::vector<TDefinitionArchivee>& Archive() const { return m_archive; }

    // The row of the table that shows this slot (kept aside or not); -1 when none does.
    int LigneDe(const TFente& Fente) const;
    // The slot a row shows; nothing on a heading row.
    std::optional<TFente> FenteDe(int Ligne) const;
    // The current slot of the grid: its row becomes the table's current one.
    void SuitFente(const TFente& Fente);
    // The table and the fields from the document as it is now.
    void Actualise();
    // Takes the current offer for the current slot; false when there is none.
    bool PrendProposition();
    // Selects the row of Fente and puts the focus on its definition.
    void MontreFente(const TFente& Fente);

signals:
    // The window was shown or hidden (closed).
    void visibiliteChangee(bool Visible);

protected:
    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    struct TProposition {
        std::optional<TFente> De;  // a definition of this grid, moved from there
        std::string Texte;         // else an archived text
    };
    void DefinitionModifiee(QTableWidgetItem* Item);
    void Garde(const TFente& Fente, const std::string& Texte);
    void ActualisePropositions();
    std::optional<TFente> FenteCourante() const;
    void ConfirmeCourante();
    // Champ's edits held to TailleMaxTitre, and its text given to Fixe once finished.
    void RelieChamp(QLineEdit* Champ, std::function<void(std::string_view)> Fixe, const QString& Quoi);
    // Cuts Champ's text at Max bytes, saying so, or says the room left when it nears Max.
    void Borne(QLineEdit* Champ, std::size_t Max, const QString& Quoi);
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
    std::vector<TProposition> m_propositions;
    std::string m_cheminArchive;
    const TLexique* m_lexique = nullptr;
    std::vector<TDefinitionArchivee> m_archive;
    // The entries this window added for the grid it shows (its Remplacements count), one per
    // slot and word: a later text of the same slot replaces its entry, so drafts are not kept.
    struct TBrouillon {
        TFente Fente;
        TDefinitionArchivee Entree;
    };
    std::vector<TBrouillon> m_brouillons;
    std::uint64_t m_grilleBrouillons = 0;
    // The lemmas looked up so far: LemmeDe scans a whole table, and the offers are worked out again
    // at every change of the document.
    std::map<std::string, std::string> m_lemmes;
};

}  // namespace verbarium
