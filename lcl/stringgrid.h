// SPDX-License-Identifier: MPL-2.0
// A grid of text cells addressed [column, row] with one fixed header row and column.
#pragma once

#include <QPointer>
#include <QTableWidget>

namespace verbarium {

class TDelegueGrille;

// Cells are DefaultColWidth × DefaultRowHeight; row 0 and column 0 are fixed: drawn as
// headers, never selected nor edited. The selected cell of a new grid is (1, 1).
//
// OnSelectCell(col, row) reports the selected cell when the user selects one (click, arrow
// keys; a click on the cell already selected reports it again) and after every change of
// ColCount or RowCount, once the selection has been moved back into the remaining cells.
// OnEditingDone follows the end of every in-cell edit (Enter, Escape, moving to another
// cell, leaving the grid); EditCol/EditRow then name the cell that was edited.
class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    TStringGrid(QWidget* Parent, const QString& Nom, int ColCount, int RowCount);
    void SetBounds(int Left, int Top, int Width, int Height);

    // A cell never written, or outside the grid, reads as empty.
    QString Cells(int Col, int Row) const;
    // Writing outside the grid does nothing.
    void SetCells(int Col, int Row, const QString& Texte);

    int ColCount() const { return columnCount(); }
    int RowCount() const { return rowCount(); }
    // Lowering a count discards the texts of the removed cells.
    void SetColCount(int Nombre);
    void SetRowCount(int Nombre);
    // The selected cell; -1 when there is none.
    int Col() const { return currentColumn(); }
    int Row() const { return currentRow(); }

    void SetDefaultColWidth(int Largeur);
    void SetDefaultRowHeight(int Hauteur);
    void SetEditing(bool Permis);
    void SetScrollBars(bool Visibles);
    void SetCellAlignment(Qt::Alignment Alignement);

    bool Editing() const;
    // Ends an open edit as Enter would, keeping what was typed (then OnEditingDone).
    void CommitEdit();
    // The cell of the last edit ended; -1 before the first one, or when its cell was removed.
    int EditCol() const { return m_colEditee; }
    int EditRow() const { return m_rowEditee; }

    // What a screen reader says for a cell instead of its bare text. Outside the grid: nothing.
    void SetCellAccessibleText(int Col, int Row, const QString& Texte);
    // A cell's background; an invalid colour gives back the grid's own. Outside the grid: nothing.
    void SetCellColor(int Col, int Row, const QColor& Couleur);
    // A text drawn in HintColor in a cell whose own text is empty, without being its text
    // (Cells reads it empty, an edit starts empty); empty removes it. Outside the grid: nothing.
    void SetCellHint(int Col, int Row, const QString& Texte);
    QString CellHint(int Col, int Row) const;
    static QColor HintColor();
    // Selects a cell as the arrow keys would (then OnSelectCell); fixed cells and cells
    // outside the grid are refused.
    void SelectCell(int Col, int Row);

signals:
    void OnSelectCell(int Col, int Row);
    void OnEditingDone();
    // Every key pressed in the grid (outside an open editor), with the text it types, before
    // the grid acts on it; a handler that sets Key to 0 has used the key up. Text that an
    // input method composes arrives the same way, with Key Qt::Key_unknown.
    void OnKeyDown(int& Key, Qt::KeyboardModifiers Shift, const QString& Texte);

protected:
    void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;
    void closeEditor(QWidget* Editeur, QAbstractItemDelegate::EndEditHint Indication) override;
    QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modificateurs) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void inputMethodEvent(QInputMethodEvent* Event) override;

private:
    static bool EstFixe(int Col, int Row) { return Col == 0 || Row == 0; }
    void ChangeTaille(int Cols, int Rows);
    void VerrouilleEnTetes();
    QTableWidgetItem* Element(int Col, int Row);

    TDelegueGrille* m_delegue;
    int m_silence = 0;
    int m_colEditee = -1;
    int m_rowEditee = -1;
};

}  // namespace verbarium
