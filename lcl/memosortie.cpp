// SPDX-License-Identifier: MPL-2.0
// The output memos as a list view over lines packed into one string.
#include "lcl/memosortie.h"

#include <QAbstractListModel>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace verbarium {

// All lines joined in one string, with the offset where each starts: a line costs its own
// characters and one offset, never a string object of its own.
class TModeleLignes : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& Parent = {}) const override {
        return Parent.isValid() ? 0 : static_cast<int>(NbLignes());
    }

    QVariant data(const QModelIndex& Index, int Role) const override {
        if (!Index.isValid() || Index.row() < 0 || static_cast<std::size_t>(Index.row()) >= NbLignes()) return {};
        if (Role == Qt::DisplayRole || Role == Qt::AccessibleTextRole) return Ligne(Index.row());
        // The same size for every row: the view then never measures the lines one by one.
        if (Role == Qt::SizeHintRole) return m_tailleLigne;
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& Index) const override {
        return Index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    }

    std::size_t NbLignes() const { return m_debuts.empty() ? 0 : m_debuts.size() - 1; }

    QString Ligne(int I) const {
        const auto Debut = m_debuts[static_cast<std::size_t>(I)];
        // Each line but the last is followed by its separator.
        const auto Fin = m_debuts[static_cast<std::size_t>(I) + 1] - 1;
        return QStringView(m_texte).mid(Debut, Fin - Debut).toString();
    }

    // Texte holds the lines each followed by '\n'; Debuts has one more entry than lines.
    void Remplace(QString Texte, std::vector<qsizetype> Debuts, const QFont& Police) {
        beginResetModel();
        m_texte = std::move(Texte);
        m_debuts = std::move(Debuts);
        m_debuts.shrink_to_fit();
        Mesure(Police);
        endResetModel();
    }

    // One row's size: the widest line (the font has a fixed pitch, so the longest line is
    // the widest) and the font's line spacing.
    void Mesure(const QFont& Police) {
        const QFontMetrics Metriques(Police);
        qsizetype Record = -1;
        int PlusLongue = -1;
        for (std::size_t I = 0; I + 1 < m_debuts.size(); ++I) {
            const qsizetype Longueur = m_debuts[I + 1] - m_debuts[I];
            if (Longueur > Record) {
                Record = Longueur;
                PlusLongue = static_cast<int>(I);
            }
        }
        const int Largeur = PlusLongue < 0 ? 0 : Metriques.horizontalAdvance(Ligne(PlusLongue));
        // The margins the item delegate draws the text within.
        m_tailleLigne = QSize(Largeur + 8, Metriques.lineSpacing());
    }

    const QString& Texte() const { return m_texte; }
    const std::vector<qsizetype>& Debuts() const { return m_debuts; }

private:
    QString m_texte;
    std::vector<qsizetype> m_debuts;
    QSize m_tailleLigne;
};

namespace {

void AjouteLignes(QString& Texte, std::vector<qsizetype>& Debuts, const QStringList& Lignes) {
    if (Debuts.empty()) Debuts.push_back(0);
    for (const QString& Ligne : Lignes) {
        Texte += Ligne;
        Texte += QLatin1Char('\n');
        Debuts.push_back(Texte.size());
    }
}

}  // namespace

TMemoSortie::TMemoSortie(QWidget* Parent, const QString& Nom) : QListView(Parent), m_modele(new TModeleLignes(this)) {
    setObjectName(Nom);
    setModel(m_modele);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    setTabKeyNavigation(false);
    // Long lines (the loading messages) stay readable by scrolling sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Pixel steps: the handle then stands for exactly the rows shown, whatever the viewport's
    // height (per-item steps left it off by the partial last row and the sideways bar).
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    SetVerticalScrollBar(false);
    connect(this, &QListView::doubleClicked, this, [this](const QModelIndex& Index) {
        if (Index.isValid()) emit OnLineChosen(Index.row());
    });
}

void TMemoSortie::SetBounds(int Left, int Top, int Width, int Height) { setGeometry(Left, Top, Width, Height); }

void TMemoSortie::Remplace(QString Texte, std::vector<qsizetype> Debuts) {
    m_modele->Remplace(std::move(Texte), std::move(Debuts), font());
}

void TMemoSortie::Clear() { Remplace({}, {}); }

void TMemoSortie::Append(const QString& Ligne) { AppendLines({Ligne}); }

void TMemoSortie::AppendLines(const QStringList& Lignes) {
    if (Lignes.isEmpty()) return;
    QString Texte = m_modele->Texte();
    std::vector<qsizetype> Debuts = m_modele->Debuts();
    AjouteLignes(Texte, Debuts, Lignes);
    Remplace(std::move(Texte), std::move(Debuts));
}

void TMemoSortie::SetLines(const QStringList& Lignes) {
    QString Texte;
    std::vector<qsizetype> Debuts;
    if (!Lignes.isEmpty()) {
        qsizetype Taille = 0;
        for (const QString& Ligne : Lignes) Taille += Ligne.size() + 1;
        Texte.reserve(Taille);
        Debuts.reserve(static_cast<std::size_t>(Lignes.size()) + 1);
        AjouteLignes(Texte, Debuts, Lignes);
    }
    Remplace(std::move(Texte), std::move(Debuts));
    // New lines are read from their first one, whatever the old ones' place.
    scrollToTop();
}

void TMemoSortie::SetLines(const std::vector<std::string>& Lignes) {
    QByteArray Octets;
    std::vector<qsizetype> Debuts;
    if (!Lignes.empty()) {
        qsizetype Taille = 0;
        for (const std::string& Ligne : Lignes) Taille += static_cast<qsizetype>(Ligne.size()) + 1;
        Octets.reserve(Taille);
        for (const std::string& Ligne : Lignes) {
            Octets.append(Ligne.data(), static_cast<qsizetype>(Ligne.size()));
            Octets.append('\n');
        }
    }
    QString Texte = QString::fromUtf8(Octets);
    // Offsets found after decoding: UTF-8 and UTF-16 lengths differ.
    if (!Lignes.empty()) {
        Debuts.reserve(Lignes.size() + 1);
        Debuts.push_back(0);
        for (qsizetype I = 0; I < Texte.size(); ++I)
            if (Texte.at(I) == QLatin1Char('\n')) Debuts.push_back(I + 1);
    }
    Remplace(std::move(Texte), std::move(Debuts));
    scrollToTop();
}

QStringList TMemoSortie::Lines() const {
    QStringList Lignes;
    Lignes.reserve(static_cast<qsizetype>(m_modele->NbLignes()));
    for (std::size_t I = 0; I < m_modele->NbLignes(); ++I) Lignes << m_modele->Ligne(static_cast<int>(I));
    return Lignes;
}

int TMemoSortie::LineCount() const { return static_cast<int>(m_modele->NbLignes()); }

void TMemoSortie::SetVerticalScrollBar(bool Visible) {
    setVerticalScrollBarPolicy(Visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

QString TMemoSortie::TexteSelectionne() const {
    QModelIndexList Choisies = selectionModel()->selectedRows();
    std::sort(Choisies.begin(), Choisies.end(),
              [](const QModelIndex& A, const QModelIndex& B) { return A.row() < B.row(); });
    QStringList Lignes;
    Lignes.reserve(Choisies.size());
    for (const QModelIndex& Index : Choisies) Lignes << m_modele->Ligne(Index.row());
    return Lignes.join(QLatin1Char('\n'));
}

QMenu* TMemoSortie::CreeMenu(int Ligne, QWidget* Parent) {
    auto* Menu = new QMenu(Parent);
    Menu->setObjectName(objectName() + QStringLiteral("Menu"));
    QAction* Copier = Menu->addAction(QStringLiteral("Copier"), this,
                                      [this] { QGuiApplication::clipboard()->setText(TexteSelectionne()); });
    Copier->setShortcut(QKeySequence::Copy);
    Copier->setEnabled(selectionModel()->hasSelection());
    if (CompleteMenu) {
        Menu->addSeparator();
        CompleteMenu(Menu, Ligne);
    }
    return Menu;
}

bool TMemoSortie::viewportEvent(QEvent* Evenement) {
    // A line wider than the memo shows whole in a tooltip; a short one needs none.
    if (Evenement->type() == QEvent::ToolTip) {
        const auto* Aide = static_cast<QHelpEvent*>(Evenement);
        const QModelIndex Index = indexAt(Aide->pos());
        const QString Ligne = Index.isValid() ? m_modele->Ligne(Index.row()) : QString();
        if (!Ligne.isEmpty() && fontMetrics().horizontalAdvance(Ligne) + 8 > viewport()->width())
            QToolTip::showText(Aide->globalPos(), Ligne, viewport(), visualRect(Index));
        else
            QToolTip::hideText();
        return true;
    }
    return QListView::viewportEvent(Evenement);
}

void TMemoSortie::contextMenuEvent(QContextMenuEvent* Evenement) {
    const QModelIndex Index = indexAt(viewport()->mapFrom(this, Evenement->pos()));
    // The line under the pointer becomes the current one, as a left click would make it.
    if (Index.isValid() && !selectionModel()->isSelected(Index))
        selectionModel()->setCurrentIndex(Index, QItemSelectionModel::ClearAndSelect);
    QMenu* Menu = CreeMenu(Index.isValid() ? Index.row() : -1, this);
    Menu->setAttribute(Qt::WA_DeleteOnClose);
    Menu->popup(Evenement->globalPos());
    Evenement->accept();
}

void TMemoSortie::keyPressEvent(QKeyEvent* Evenement) {
    // The view alone would copy the current line only.
    if (Evenement == QKeySequence::Copy) {
        QGuiApplication::clipboard()->setText(TexteSelectionne());
        Evenement->accept();
        return;
    }
    if ((Evenement->key() == Qt::Key_Return || Evenement->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        emit OnLineChosen(currentIndex().row());
        Evenement->accept();
        return;
    }
    QListView::keyPressEvent(Evenement);
}

void TMemoSortie::changeEvent(QEvent* Evenement) {
    if (Evenement->type() == QEvent::FontChange) {
        Remplace(m_modele->Texte(), m_modele->Debuts());
    }
    QListView::changeEvent(Evenement);
}

}  // namespace verbarium
