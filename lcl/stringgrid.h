// SPDX-License-Identifier: MPL-2.0
// A grid of cells addressed [column, row] with one fixed header row and column: the view over
// any table model (TVueGrille), and the string grid that holds its own texts (TStringGrid).
#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

class QStandardItemModel;

namespace verbarium {

// Draws the fixed row and column as headers, a cell's hint (RoleIndice) in HintColor when its
// text is empty, and keeps track of the open editor. A view's own delegate may draw more.
class TDelegueGrille : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    Qt::Alignment Alignement = Qt::AlignLeft | Qt::AlignVCenter;

    QWidget* Editeur() const { return m_editeur; }
    // The cell of the last editor created.
    int ColEditee() const { return m_index.column(); }
    int RowEditee() const { return m_index.row(); }
    void OublieEditeur() { m_editeur = nullptr; }

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;
    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override;

private:
    mutable QPointer<QWidget> m_editeur;
    mutable QPersistentModelIndex m_index;
};

// The view. Cells are DefaultColWidth × DefaultRowHeight; row 0 and column 0 are fixed: drawn
// as headers, never selected nor edited. The selected cell of a new grid is (1, 1).
//
// OnSelectCell(col, row) reports the selected cell when the user selects one (click, arrow
// keys; a click on the cell already selected reports it again) and after every change of the
// model's column or row count, once the selection has been moved back into the remaining cells.
// OnEditingDone follows the end of every in-cell edit (Enter, Escape, moving to another
// cell, leaving the grid); EditCol/EditRow then name the cell that was edited.
class TVueGrille : public QTableView {
    Q_OBJECT
public:
    // The role of a cell's hint text.
    static constexpr int RoleIndice = Qt::UserRole + 1;

    TVueGrille(QWidget* Parent, const QString& Nom);
    void SetBounds(int Left, int Top, int Width, int Height);
    // The model whose rows and columns are the grid's (row 0 and column 0 fixed).
    void setModel(QAbstractItemModel* Modele) override;
    // A delegate of the view's own kind, which the view then owns.
    void SetDelegue(TDelegueGrille* Delegue);

    // A cell's text, or its hint; outside the grid: empty.
    QString Cells(int Col, int Row) const;
    QString CellHint(int Col, int Row) const;
    static QColor HintColor();

    int ColCount() const;
    int RowCount() const;
    // The selected cell; -1 when there is none.
    int Col() const { return currentIndex().isValid() ? currentIndex().column() : -1; }
    int Row() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
    // Selects a cell as the arrow keys would (then OnSelectCell); fixed cells and cells
    // outside the grid are refused.
    void SelectCell(int Col, int Row);
    // The table's own way, [row, column], as a click would select it.
    void setCurrentCell(int Row, int Col);

    void SetDefaultColWidth(int Largeur);
    void SetDefaultRowHeight(int Hauteur);
    void SetEditing(bool Permis);
    void SetScrollBars(bool Visibles);
    void SetCellAlignment(Qt::Alignment Alignement);

    bool Editing() const;
    // Ends an open edit as Enter would, keeping what was typed (then OnEditingDone).
    void CommitEdit();
    // The cell of the last edit ended; -1 before the first one.
    int EditCol() const { return m_colEditee; }
    int EditRow() const { return m_rowEditee; }

signals:
    void OnSelectCell(int Col, int Row);
    void OnEditingDone();
    // Every key pressed in the grid (outside an open editor), with the text it types, before
    // the grid acts on it; a handler that sets Key to 0 has used the key up. Text that an
    // input method composes arrives the same way, with Key Qt::Key_unknown.
    void OnKeyDown(int& Key, Qt::KeyboardModifiers Shift, const QString& Texte);

protected:
    static bool EstFixe(int Col, int Row) { return Col == 0 || Row == 0; }
    void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;
    void closeEditor(QWidget* Editeur, QAbstractItemDelegate::EndEditHint Indication) override;
    QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modificateurs) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void inputMethodEvent(QInputMethodEvent* Event) override;

private:
    // Around a change of the model's counts: the selection moves silently, then is reported.
    void DebutChangeTaille();
    void FinChangeTaille();
    // The selection back inside the cells, (1, 1) when there was none.
    bool RameneSelection();

    TDelegueGrille* m_delegue = nullptr;
    int m_silence = 0;
    int m_colEditee = -1;
    int m_rowEditee = -1;
};

// The string grid: a view over texts it holds itself.
class TStringGrid : public TVueGrille {
    Q_OBJECT
public:
    TStringGrid(QWidget* Parent, const QString& Nom, int ColCount, int RowCount);

    // Writing outside the grid does nothing.
    void SetCells(int Col, int Row, const QString& Texte);
    // Lowering a count discards the texts of the removed cells.
    void SetColCount(int Nombre);
    void SetRowCount(int Nombre);

    // What a screen reader says for a cell instead of its bare text. Outside the grid: nothing.
    void SetCellAccessibleText(int Col, int Row, const QString& Texte);
    // A cell's background; an invalid colour gives back the grid's own. Outside the grid: nothing.
    void SetCellColor(int Col, int Row, const QColor& Couleur);
    // A text drawn in HintColor in a cell whose own text is empty, without being its text
    // (Cells reads it empty, an edit starts empty); empty removes it. Outside the grid: nothing.
    void SetCellHint(int Col, int Row, const QString& Texte);

private:
    void SetDonnee(int Col, int Row, const QVariant& Valeur, int Role);

    QStandardItemModel* m_textes;
};

}  // namespace verbarium
