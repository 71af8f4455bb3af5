// SPDX-License-Identifier: MPL-2.0
// A grid of cells addressed [column, row] with one fixed header row and column.
#include "lcl/stringgrid.h"

#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>

namespace verbarium {

void TDelegueGrille::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const {
    if (Index.row() != 0 && Index.column() != 0) {
        QStyledItemDelegate::paint(Painter, Option, Index);
        const QString Indice = Index.data(TVueGrille::RoleIndice).toString();
        if (Indice.isEmpty() || !Index.data(Qt::DisplayRole).toString().isEmpty()) return;
        Painter->save();
        Painter->setFont(Option.font);
        Painter->setPen(TVueGrille::HintColor());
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

QWidget* TDelegueGrille::createEditor(QWidget* Parent, const QStyleOptionViewItem& Option,
                                      const QModelIndex& Index) const {
    QWidget* Editeur = QStyledItemDelegate::createEditor(Parent, Option, Index);
    if (auto* Ligne = qobject_cast<QLineEdit*>(Editeur)) Ligne->setAlignment(Alignement);
    m_editeur = Editeur;
    m_index = Index;
    return Editeur;
}

void TDelegueGrille::initStyleOption(QStyleOptionViewItem* Option, const QModelIndex& Index) const {
    QStyledItemDelegate::initStyleOption(Option, Index);
    Option->displayAlignment = Alignement;
}

TVueGrille::TVueGrille(QWidget* Parent, const QString& Nom) : QTableView(Parent) {
    setObjectName(Nom);
    SetDelegue(new TDelegueGrille(this));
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
}

void TVueGrille::setModel(QAbstractItemModel* Modele) {
    // Connected before the view's own and its selection's, so that a selection Qt moves while
    // cells go is not reported as the user's.
    for (auto Debut : {&QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsAboutToBeRemoved,
                       &QAbstractItemModel::columnsAboutToBeInserted, &QAbstractItemModel::columnsAboutToBeRemoved})
        connect(Modele, Debut, this, &TVueGrille::DebutChangeTaille);
    ++m_silence;
    QTableView::setModel(Modele);
    RameneSelection();
    --m_silence;
    for (auto Fin : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                     &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        connect(Modele, Fin, this, &TVueGrille::FinChangeTaille);
}

void TVueGrille::SetDelegue(TDelegueGrille* Delegue) {
    Delegue->setParent(this);
    if (m_delegue) Delegue->Alignement = m_delegue->Alignement;
    setItemDelegate(Delegue);
    delete m_delegue;
    m_delegue = Delegue;
}

void TVueGrille::DebutChangeTaille() { ++m_silence; }

void TVueGrille::FinChangeTaille() {
    const bool AvecCase = RameneSelection();
    --m_silence;
    if (AvecCase && m_silence == 0) emit OnSelectCell(Col(), Row());
}

bool TVueGrille::RameneSelection() {
    const int Cols = ColCount();
    const int Rows = RowCount();
    if (Cols <= 1 || Rows <= 1) return false;
    const int C = qBound(1, Col(), Cols - 1);
    const int R = qBound(1, Row(), Rows - 1);
    if (C != Col() || R != Row()) setCurrentCell(R, C);
    return true;
}

void TVueGrille::SetBounds(int Left, int Top, int Width, int Height) { setGeometry(Left, Top, Width, Height); }

QString TVueGrille::Cells(int Col, int Row) const {
    return model() ? model()->index(Row, Col).data(Qt::DisplayRole).toString() : QString();
}

QString TVueGrille::CellHint(int Col, int Row) const {
    return model() ? model()->index(Row, Col).data(RoleIndice).toString() : QString();
}

QColor TVueGrille::HintColor() { return {0x88, 0x88, 0x88}; }

int TVueGrille::ColCount() const { return model() ? model()->columnCount() : 0; }

int TVueGrille::RowCount() const { return model() ? model()->rowCount() : 0; }

void TVueGrille::SelectCell(int Col, int Row) {
    if (Col < 0 || Row < 0 || Col >= ColCount() || Row >= RowCount() || EstFixe(Col, Row)) return;
    setCurrentCell(Row, Col);
}

void TVueGrille::setCurrentCell(int Row, int Col) {
    if (!model()) return;
    const QModelIndex Index = model()->index(Row, Col);
    if (Index.isValid()) setCurrentIndex(Index);
}

void TVueGrille::SetDefaultColWidth(int Largeur) { horizontalHeader()->setDefaultSectionSize(Largeur); }

void TVueGrille::SetDefaultRowHeight(int Hauteur) { verticalHeader()->setDefaultSectionSize(Hauteur); }

void TVueGrille::SetEditing(bool Permis) {
    setEditTriggers(Permis ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed
                           : QAbstractItemView::NoEditTriggers);
}

void TVueGrille::SetScrollBars(bool Visibles) {
    const Qt::ScrollBarPolicy Politique = Visibles ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(Politique);
    setVerticalScrollBarPolicy(Politique);
}

void TVueGrille::SetCellAlignment(Qt::Alignment Alignement) {
    m_delegue->Alignement = Alignement;
    viewport()->update();
}

bool TVueGrille::Editing() const { return state() == QAbstractItemView::EditingState && m_delegue->Editeur(); }

void TVueGrille::CommitEdit() {
    QWidget* Editeur = m_delegue->Editeur();
    if (!Editeur || state() != QAbstractItemView::EditingState) return;
    commitData(Editeur);
    closeEditor(Editeur, QAbstractItemDelegate::SubmitModelCache);
}

void TVueGrille::currentChanged(const QModelIndex& Current, const QModelIndex& Previous) {
    QTableView::currentChanged(Current, Previous);
    if (m_silence == 0 && Current.isValid() && !EstFixe(Current.column(), Current.row()))
        emit OnSelectCell(Current.column(), Current.row());
}

void TVueGrille::closeEditor(QWidget* Editeur, QAbstractItemDelegate::EndEditHint Indication) {
    // One edit, one report, however many ways Qt finds to close the same editor.
    const bool Ouvert = Editeur && Editeur == m_delegue->Editeur();
    if (Ouvert) {
        m_colEditee = m_delegue->ColEditee();
        m_rowEditee = m_delegue->RowEditee();
        m_delegue->OublieEditeur();
    }
    QTableView::closeEditor(Editeur, Indication);
    if (Ouvert) emit OnEditingDone();
}

// The cursor never lands on the fixed row or column.
QModelIndex TVueGrille::moveCursor(CursorAction Action, Qt::KeyboardModifiers Modificateurs) {
    const QModelIndex Cible = QTableView::moveCursor(Action, Modificateurs);
    if (Cible.isValid() && EstFixe(Cible.column(), Cible.row())) return currentIndex();
    return Cible;
}

void TVueGrille::keyPressEvent(QKeyEvent* Event) {
    int Key = Event->key();
    emit OnKeyDown(Key, Event->modifiers(), Event->text());
    if (Key == 0) {
        Event->accept();
        return;
    }
    QTableView::keyPressEvent(Event);
}

void TVueGrille::inputMethodEvent(QInputMethodEvent* Event) {
    if (state() != QAbstractItemView::EditingState && !Event->commitString().isEmpty()) {
        for (const QChar Caractere : Event->commitString()) {
            int Key = Qt::Key_unknown;
            emit OnKeyDown(Key, Qt::NoModifier, QString(Caractere));
        }
        Event->accept();
        return;
    }
    QTableView::inputMethodEvent(Event);
}

// Qt reports nothing when the user clicks the cell that is already selected; the grid's
// owner still hears of it, so a click always makes that cell the one reported last.
void TVueGrille::mousePressEvent(QMouseEvent* Event) {
    const QModelIndex Avant = currentIndex();
    QTableView::mousePressEvent(Event);
    const QModelIndex Clic = indexAt(Event->position().toPoint());
    if (Event->button() == Qt::LeftButton && m_silence == 0 && Clic.isValid() && Clic == Avant &&
        currentIndex() == Avant && !EstFixe(Clic.column(), Clic.row()))
        emit OnSelectCell(Clic.column(), Clic.row());
}

namespace {

// Texts by cell; the fixed row and column can be neither selected nor edited.
class TTextesGrille : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;

    Qt::ItemFlags flags(const QModelIndex& Index) const override {
        if (Index.isValid() && (Index.row() == 0 || Index.column() == 0)) return Qt::NoItemFlags;
        return QStandardItemModel::flags(Index);
    }
};

}  // namespace

TStringGrid::TStringGrid(QWidget* Parent, const QString& Nom, int ColCount, int RowCount)
    : TVueGrille(Parent, Nom), m_textes(new TTextesGrille(qMax(RowCount, 0), qMax(ColCount, 0), this)) {
    setModel(m_textes);
}

void TStringGrid::SetCells(int Col, int Row, const QString& Texte) {
    if (Col < 0 || Row < 0 || Col >= ColCount() || Row >= RowCount()) return;
    // The hidden headers are what screen readers may read for a row or a column: they carry
    // the fixed cells' texts, not Qt's own numbering.
    if (Col == 0) m_textes->setHeaderData(Row, Qt::Vertical, Texte);
    if (Row == 0) m_textes->setHeaderData(Col, Qt::Horizontal, Texte);
    // An empty text needs no item of its own.
    if (Texte.isEmpty() && !m_textes->item(Row, Col)) return;
    SetDonnee(Col, Row, Texte, Qt::DisplayRole);
}

void TStringGrid::SetDonnee(int Col, int Row, const QVariant& Valeur, int Role) {
    QStandardItem* Element = m_textes->item(Row, Col);
    if (!Element) {
        Element = new QStandardItem;
        m_textes->setItem(Row, Col, Element);
    }
    Element->setData(Valeur, Role);
}

void TStringGrid::SetColCount(int Nombre) { m_textes->setColumnCount(qMax(Nombre, 0)); }

void TStringGrid::SetRowCount(int Nombre) { m_textes->setRowCount(qMax(Nombre, 0)); }

void TStringGrid::SetCellAccessibleText(int Col, int Row, const QString& Texte) {
    if (Col < 0 || Row < 0 || Col >= ColCount() || Row >= RowCount()) return;
    SetDonnee(Col, Row, Texte, Qt::AccessibleTextRole);
}

void TStringGrid::SetCellColor(int Col, int Row, const QColor& Couleur) {
    if (Col < 0 || Row < 0 || Col >= ColCount() || Row >= RowCount()) return;
    const QStandardItem* Existant = m_textes->item(Row, Col);
    if (!Couleur.isValid() && (!Existant || !Existant->data(Qt::BackgroundRole).isValid())) return;
    SetDonnee(Col, Row, Couleur.isValid() ? QVariant(QBrush(Couleur)) : QVariant(), Qt::BackgroundRole);
}

void TStringGrid::SetCellHint(int Col, int Row, const QString& Texte) {
    if (Col < 0 || Row < 0 || Col >= ColCount() || Row >= RowCount()) return;
    if (Texte.isEmpty() && CellHint(Col, Row).isEmpty()) return;
    SetDonnee(Col, Row, Texte.isEmpty() ? QVariant() : QVariant(Texte), RoleIndice);
}

}  // namespace verbarium
