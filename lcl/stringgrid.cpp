// SPDX-License-Identifier: MPL-2.0
// A grid of text cells addressed [column, row] with one fixed header row and column.
#include "lcl/stringgrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace verbarium {

namespace {

constexpr int RoleIndice = Qt::UserRole + 1;

}  // namespace

// Draws the fixed row and column as headers and keeps track of the open editor.
class TDelegueGrille : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    Qt::Alignment Alignement = Qt::AlignLeft | Qt::AlignVCenter;

    QWidget* Editeur() const { return m_editeur; }
    // The cell of the last editor created.
    int ColEditee() const { return m_index.column(); }
    int RowEditee() const { return m_index.row(); }
    void OublieEditeur() { m_editeur = nullptr; }

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
        if (Index.row() != 0 && Index.column() != 0) {
            QStyledItemDelegate::paint(Painter, Option, Index);
            const QString Indice = Index.data(RoleIndice).toString();
            if (Indice.isEmpty() || !Index.data(Qt::DisplayRole).toString().isEmpty()) return;
            Painter->save();
            Painter->setFont(Option.font);
            Painter->setPen(TStringGrid::HintColor());
            Painter->drawText(Option.rect.adjusted(2, 0, -2, 0), static_cast<int>(Alignement), Indice);
            Painter->restore();
            return;
        }
        // Fixed cells are disabled items, so that nothing can select them; they still read as headers.
        Painter->save();
        Painter->fillRect(Option.rect, Option.palette.brush(QPalette::Active, QPalette::Button));
        Painter->setPen(Option.palette.color(QPalette::Active, QPalette::ButtonText));
        Painter->drawText(Option.rect.adjusted(2, 0, -2, 0), static_cast<int>(Alignement),
                          Index.data(Qt::DisplayRole).toString());
        Painter->restore();
    }

    QWidget* createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                          const QModelIndex& Index) const override {
        QWidget* Editeur = QStyledItemDelegate::createEditor(Parent, Option, Index);
        if (auto* Ligne = qobject_cast<QLineEdit*>(Editeur)) Ligne->setAlignment(Alignement);
        m_editeur = Editeur;
        m_index = Index;
        return Editeur;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const override {
        QStyledItemDelegate::initStyleOption(Option, Index);
        Option->displayAlignment = Alignement;
    }

private:
    mutable QPointer<QWidget> m_editeur;
    mutable QPersistentModelIndex m_index;
};

TStringGrid::TStringGrid(QWidget* Parent, const QString& Nom, int ColCount, int RowCount)
    : QTableWidget(Parent), m_delegue(new TDelegueGrille(this)) {
    setObjectName(Nom);
    setItemDelegate(m_delegue);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    for (QHeaderView* Entete : {horizontalHeader(), verticalHeader()}) {
        Entete->setMinimumSectionSize(0);
        Entete->setSectionResizeMode(QHeaderView::Fixed);
    }
    SetDefaultColWidth(64);
    SetDefaultRowHeight(24);
    // A 2-pixel frame, so that a grid of n cells of side s is n × s + 4 pixels.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTabKeyNavigation(false);
    setWordWrap(false);
    SetEditing(false);
    ++m_silence;
    ChangeTaille(ColCount, RowCount);
    --m_silence;
}

void TStringGrid::SetBounds(int Left, int Top, int Width, int Height) { setGeometry(Left, Top, Width, Height); }

QString TStringGrid::Cells(int Col, int Row) const {
    const QTableWidgetItem* Element = item(Row, Col);
    return Element ? Element->text() : QString();
}

namespace {

template <typename TPose>
void SetEnteteTexte(QTableWidgetItem* Entete, const QString& Texte, TPose Pose) {
    if (Entete) {
        Entete->setText(Texte);
        return;
    }
    Pose(new QTableWidgetItem(Texte));
}

}  // namespace

void TStringGrid::SetCells(int Col, int Row, const QString& Texte) {
    if (Col < 0 || Row < 0 || Col >= columnCount() || Row >= rowCount()) return;
    // The hidden headers are what screen readers may read for a row or a column: they carry
    // the fixed cells' texts, not Qt's own numbering.
    if (Col == 0)
        SetEnteteTexte(verticalHeaderItem(Row), Texte, [&](QTableWidgetItem* I) { setVerticalHeaderItem(Row, I); });
    if (Row == 0)
        SetEnteteTexte(horizontalHeaderItem(Col), Texte, [&](QTableWidgetItem* I) { setHorizontalHeaderItem(Col, I); });
    // An empty text needs no item of its own.
    if (Texte.isEmpty() && !item(Row, Col)) return;
    Element(Col, Row)->setText(Texte);
}

void TStringGrid::SetCellAccessibleText(int Col, int Row, const QString& Texte) {
    if (Col < 0 || Row < 0 || Col >= columnCount() || Row >= rowCount()) return;
    Element(Col, Row)->setData(Qt::AccessibleTextRole, Texte);
}

void TStringGrid::SetCellColor(int Col, int Row, const QColor& Couleur) {
    if (Col < 0 || Row < 0 || Col >= columnCount() || Row >= rowCount()) return;
    QTableWidgetItem* Existant = item(Row, Col);
    if (!Couleur.isValid() && (!Existant || !Existant->data(Qt::BackgroundRole).isValid())) return;
    Element(Col, Row)->setData(Qt::BackgroundRole, Couleur.isValid() ? QVariant(QBrush(Couleur)) : QVariant());
}

void TStringGrid::SetCellHint(int Col, int Row, const QString& Texte) {
    if (Col < 0 || Row < 0 || Col >= columnCount() || Row >= rowCount()) return;
    if (Texte.isEmpty() && CellHint(Col, Row).isEmpty()) return;
    Element(Col, Row)->setData(RoleIndice, Texte.isEmpty() ? QVariant() : QVariant(Texte));
}

QString TStringGrid::CellHint(int Col, int Row) const {
    const QTableWidgetItem* Element = item(Row, Col);
    return Element ? Element->data(RoleIndice).toString() : QString();
}

QColor TStringGrid::HintColor() { return {0x88, 0x88, 0x88}; }

void TStringGrid::SelectCell(int Col, int Row) {
    if (Col < 0 || Row < 0 || Col >= columnCount() || Row >= rowCount() || EstFixe(Col, Row)) return;
    setCurrentCell(Row, Col);
}

// The cell's item, made on first use; a fixed cell's item can be neither selected nor edited.
QTableWidgetItem* TStringGrid::Element(int Col, int Row) {
    if (QTableWidgetItem* Existant = item(Row, Col)) return Existant;
    auto* Nouveau = new QTableWidgetItem;
    if (EstFixe(Col, Row)) Nouveau->setFlags(Qt::NoItemFlags);
    setItem(Row, Col, Nouveau);
    return Nouveau;
}

void TStringGrid::SetColCount(int Nombre) { ChangeTaille(Nombre, rowCount()); }

void TStringGrid::SetRowCount(int Nombre) { ChangeTaille(columnCount(), Nombre); }

void TStringGrid::ChangeTaille(int Cols, int Rows) {
    Cols = qMax(Cols, 0);
    Rows = qMax(Rows, 0);
    if (Cols == columnCount() && Rows == rowCount()) return;
    ++m_silence;
    setColumnCount(Cols);
    setRowCount(Rows);
    VerrouilleEnTetes();
    const bool AvecCase = Cols > 1 && Rows > 1;
    if (AvecCase) {
        const int Col = qBound(1, currentColumn(), Cols - 1);
        const int Row = qBound(1, currentRow(), Rows - 1);
        if (Col != currentColumn() || Row != currentRow()) setCurrentCell(Row, Col);
    }
    --m_silence;
    if (AvecCase && m_silence == 0) emit OnSelectCell(currentColumn(), currentRow());
}

// Every fixed cell holds an item without flags: a missing item would be selectable and editable.
void TStringGrid::VerrouilleEnTetes() {
    auto Verrouille = [this](int Row, int Col) { Element(Col, Row)->setFlags(Qt::NoItemFlags); };
    if (rowCount() > 0)
        for (int Col = 0; Col < columnCount(); ++Col) Verrouille(0, Col);
    if (columnCount() > 0)
        for (int Row = 1; Row < rowCount(); ++Row) Verrouille(Row, 0);
}

void TStringGrid::SetDefaultColWidth(int Largeur) { horizontalHeader()->setDefaultSectionSize(Largeur); }

void TStringGrid::SetDefaultRowHeight(int Hauteur) { verticalHeader()->setDefaultSectionSize(Hauteur); }

void TStringGrid::SetEditing(bool Permis) {
    setEditTriggers(Permis ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed
                           : QAbstractItemView::NoEditTriggers);
}

void TStringGrid::SetScrollBars(bool Visibles) {
    const Qt::ScrollBarPolicy Politique = Visibles ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(Politique);
    setVerticalScrollBarPolicy(Politique);
}

void TStringGrid::SetCellAlignment(Qt::Alignment Alignement) {
    m_delegue->Alignement = Alignement;
    viewport()->update();
}

bool TStringGrid::Editing() const { return state() == QAbstractItemView::EditingState && m_delegue->Editeur(); }

void TStringGrid::CommitEdit() {
    QWidget* Editeur = m_delegue->Editeur();
    if (!Editeur || state() != QAbstractItemView::EditingState) return;
    commitData(Editeur);
    closeEditor(Editeur, QAbstractItemDelegate::SubmitModelCache);
}

void TStringGrid::currentChanged(const QModelIndex& Current, const QModelIndex& Previous) {
    QTableWidget::currentChanged(Current, Previous);
    if (m_silence == 0 && Current.isValid() && !EstFixe(Current.column(), Current.row()))
        emit OnSelectCell(Current.column(), Current.row());
}

void TStringGrid::closeEditor(QWidget* Editeur, QAbstractItemDelegate::EndEditHint Indication) {
    // One edit, one report, however many ways Qt finds to close the same editor.
    const bool Ouvert = Editeur && Editeur == m_delegue->Editeur();
    if (Ouvert) {
        m_colEditee = m_delegue->ColEditee();
        m_rowEditee = m_delegue->RowEditee();
        m_delegue->OublieEditeur();
    }
    QTableWidget::closeEditor(Editeur, Indication);
    if (Ouvert) emit OnEditingDone();
}

// The cursor never lands on the fixed row or column.
QModelIndex TStringGrid::moveCursor(CursorAction Action, Qt::KeyboardModifiers Modificateurs) {
    const QModelIndex Cible = QTableWidget::moveCursor(Action, Modificateurs);
    if (Cible.isValid() && EstFixe(Cible.column(), Cible.row())) return currentIndex();
    return Cible;
}

void TStringGrid::keyPressEvent(QKeyEvent* Event) {
    int Key = Event->key();
    emit OnKeyDown(Key, Event->modifiers(), Event->text());
    if (Key == 0) {
        Event->accept();
        return;
    }
    QTableWidget::keyPressEvent(Event);
}

void TStringGrid::inputMethodEvent(QInputMethodEvent* Event) {
    if (state() != QAbstractItemView::EditingState && !Event->commitString().isEmpty()) {
        for (const QChar Caractere : Event->commitString()) {
            int Key = Qt::Key_unknown;
            emit OnKeyDown(Key, Qt::NoModifier, QString(Caractere));
        }
        Event->accept();
        return;
    }
    QTableWidget::inputMethodEvent(Event);
}

// Qt reports nothing when the user clicks the cell that is already selected; the grid's
// owner still hears of it, so a click always makes that cell the one reported last.
void TStringGrid::mousePressEvent(QMouseEvent* Event) {
    const QModelIndex Avant = currentIndex();
    QTableWidget::mousePressEvent(Event);
    const QModelIndex Clic = indexAt(Event->position().toPoint());
    if (Event->button() == Qt::LeftButton && m_silence == 0 && Clic.isValid() && Clic == Avant &&
        currentIndex() == Avant && !EstFixe(Clic.column(), Clic.row()))
        emit OnSelectCell(Clic.column(), Clic.row());
}

}  // namespace verbarium
