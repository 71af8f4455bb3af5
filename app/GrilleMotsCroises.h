// SPDX-License-Identifier: MPL-2.0
// The crossword grid as the window shows it: a table model over the document (letters, black
// squares, the current slot's shading, the check's marks and forced letters) and the delegate
// that paints a black square whole, the selected one too.
#pragma once

#include <QAbstractTableModel>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/grille.h"
#include "core/typesremplissage.h"
#include "lcl/stringgrid.h"

namespace verbarium {

class DocumentGrille;

// Row 0 and column 0 are the headers (the numbers of the columns and rows); square (Lig, Col)
// is row Lig, column Col. The model shows the document as it was at the last Rafraichit: a
// change in the document is seen once Rafraichit is called, and only the squares whose look
// changed are reported (dataChanged), the counts by inserted or removed rows and columns.
class TModeleGrille : public QAbstractTableModel {
    Q_OBJECT
public:
    // True on a black square.
    static constexpr int RoleNoire = TVueGrille::RoleIndice + 1;

    explicit TModeleGrille(DocumentGrille& Document, QObject* Parent = nullptr);

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    // A text typed in a square's editor goes to the document as typing it would.
    bool setData(const QModelIndex& Index, const QVariant& Valeur, int Role = Qt::EditRole) override;

    // The check's marks: slots shaded and forced letters drawn in their empty squares, until
    // EffaceMarques (the grid changed). Seen at the next Rafraichit.
    void FixeMarques(std::vector<TFente> Fentes, std::vector<TLettreForcee> Forcees);
    // The slots alone, the forced letters kept.
    void FixeFentes(std::vector<TFente> Fentes) { m_fentesSignalees = std::move(Fentes); }
    void EffaceMarques();
    bool AMarques() const { return !m_fentesSignalees.empty() || !m_lettresForcees.empty(); }

    // The document as it is now; safe to call again from a handler of the counts' change.
    void Rafraichit();

private:
    enum class TFond : std::uint8_t { Aucun, Noir, Courante, Fautive };
    struct TCase {
        char Lettre = 0;
        char Indice = 0;
        TFond Fond = TFond::Aucun;
        bool Noire = false;
        bool operator==(const TCase&) const = default;
    };
    using TCases = std::array<std::array<TCase, TailleGrilleMax>, TailleGrilleMax>;

    const TCase& CaseEn(int Lig, int Col) const {
        return m_cases[static_cast<std::size_t>(Lig - 1)][static_cast<std::size_t>(Col - 1)];
    }
    TCases Calcule() const;
    void AjusteNombres(std::int32_t Lignes, std::int32_t Colonnes);

    DocumentGrille& m_document;
    std::vector<TFente> m_fentesSignalees;
    std::vector<TLettreForcee> m_lettresForcees;
    // The squares as shown, and how many: the grid starts at its largest, as the window's
    // layout does.
    TCases m_cases{};
    std::int32_t m_lignes = TailleGrilleMax;
    std::int32_t m_colonnes = TailleGrilleMax;
    bool m_enCours = false;
    bool m_encore = false;
};

// Paints a black square black over its first CoteNoir x CoteNoir pixels from its corner, whatever the
// selection or the focus draw there.
class TDelegueMotsCroises : public TDelegueGrille {
public:
    TDelegueMotsCroises(int CoteNoir, QObject* Parent) : TDelegueGrille(Parent), m_cote(CoteNoir) {}
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

private:
    int m_cote;
};

}  // namespace verbarium
