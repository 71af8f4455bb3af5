// SPDX-License-Identifier: MPL-2.0
// The crossword grid's model over the document, and its delegate.
#include "app/GrilleMotsCroises.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPen>
#include <QStyle>

#include <QBrush>
#include <QPainter>

#include <algorithm>
#include <utility>

#include "app/DocumentGrille.h"

namespace verbarium {

namespace {

const QColor CouleurFente(0xDC, 0xE8, 0xF8);  // light enough for a letter to stay readable
const QColor CouleurFautive(0xF8, 0xD4, 0xD4);

QString TexteLettre(char Lettre) { return Lettre != 0 ? QString(QLatin1Char(Lettre)) : QString(); }

}  // namespace

TModeleGrille::TModeleGrille(DocumentGrille& Document, QObject* Parent)
    : QAbstractTableModel(Parent), m_document(Document) {}

int TModeleGrille::rowCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : m_lignes + 1; }

int TModeleGrille::columnCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : m_colonnes + 1; }

QVariant TModeleGrille::data(const QModelIndex& Index, int Role) const {
    if (!Index.isValid()) return {};
    const int Lig = Index.row();
    const int Col = Index.column();
    if (Lig == 0 || Col == 0) {
        if (Role != Qt::DisplayRole || (Lig == 0 && Col == 0)) return {};
        return QString::number(Lig == 0 ? Col : Lig);
    }
    const TCase& C = CaseEn(Lig, Col);
    switch (Role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return TexteLettre(C.Lettre);
        case Qt::AccessibleTextRole: {
            // Where it is, then what it holds.
            QString Annonce = QStringLiteral("Ligne %1, colonne %2").arg(Lig).arg(Col);
            if (C.Noire)
                Annonce += QStringLiteral(", case noire");
            else if (C.Lettre != 0)
                Annonce += QStringLiteral(", ") + TexteLettre(C.Lettre);
            return Annonce;
        }
        case Qt::BackgroundRole:
            switch (C.Fond) {
                case TFond::Aucun:
                    return {};
                case TFond::Noir:
                    return QBrush(Qt::black);
                case TFond::Courante:
                    return QBrush(CouleurFente);
                case TFond::Fautive:
                    return QBrush(CouleurFautive);
            }
            return {};
        case TVueGrille::RoleIndice:
            return C.Indice != 0 ? QVariant(TexteLettre(C.Indice)) : QVariant();
        case RoleNoire:
            return C.Noire;
        default:
            return {};
    }
}

// What screen readers may read for a row or a column: the fixed cells' texts.
QVariant TModeleGrille::headerData(int Section, Qt::Orientation, int Role) const {
    if (Role != Qt::DisplayRole) return {};
    return Section == 0 ? QString() : QString::number(Section);
}

Qt::ItemFlags TModeleGrille::flags(const QModelIndex& Index) const {
    if (!Index.isValid() || Index.row() == 0 || Index.column() == 0) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool TModeleGrille::setData(const QModelIndex& Index, const QVariant& Valeur, int Role) {
    if (Role != Qt::EditRole || !(flags(Index) & Qt::ItemIsEditable)) return false;
    m_document.TapeTexte(Index.row(), Index.column(), Valeur.toString().toStdString());
    return true;
}

void TModeleGrille::FixeMarques(std::vector<TFente> Fentes, std::vector<TLettreForcee> Forcees) {
    m_fentesSignalees = std::move(Fentes);
    m_lettresForcees = std::move(Forcees);
}

void TModeleGrille::EffaceMarques() {
    m_fentesSignalees.clear();
    m_lettresForcees.clear();
}

TModeleGrille::TCases TModeleGrille::Calcule() const {
    const TGrille& G = m_document.Grille();
    // The slot through the current square in the typing direction (none off a white square).
    const TFente Courante =
        G.FenteEn(m_document.LigCourante(), m_document.ColCourante(), m_document.SaisieHorizontale());
    TCases Cases{};
    for (std::int32_t Lig = 1; Lig <= G.Lignes(); ++Lig)
        for (std::int32_t Col = 1; Col <= G.Colonnes(); ++Col) {
            TCase& C = Cases[static_cast<std::size_t>(Lig - 1)][static_cast<std::size_t>(Col - 1)];
            C.Lettre = G.Lettre(Lig, Col);
            C.Noire = G.Noire(Lig, Col);
            if (!G.Blanche(Lig, Col))
                C.Fond = TFond::Noir;
            else if (Courante.Rang(Lig, Col) >= 0)
                C.Fond = TFond::Courante;
            else if (std::any_of(m_fentesSignalees.begin(), m_fentesSignalees.end(),
                                 [&](const TFente& F) { return F.Rang(Lig, Col) >= 0; }))
                C.Fond = TFond::Fautive;
        }
    // Drawn, never written: typing, saving and undo know nothing of them.
    for (const TLettreForcee& F : m_lettresForcees)
        if (G.DansZone(F.Lig, F.Col)) {
            TCase& C = Cases[static_cast<std::size_t>(F.Lig - 1)][static_cast<std::size_t>(F.Col - 1)];
            if (C.Indice == 0) C.Indice = F.Lettre;
        }
    return Cases;
}

void TModeleGrille::Rafraichit() {
    // The view reports its selection when a count changes, and its handler asks again: that
    // pass runs once this one is over.
    if (m_enCours) {
        m_encore = true;
        return;
    }
    m_enCours = true;
    do {
        m_encore = false;
        const TCases Avant = m_cases;
        const std::int32_t LignesAvant = m_lignes;
        const std::int32_t ColonnesAvant = m_colonnes;
        m_cases = Calcule();
        AjusteNombres(m_document.Grille().Lignes(), m_document.Grille().Colonnes());
        // Squares that were shown before and still are, and changed; new ones are read as they
        // come. One rectangle around them: the table view repaints a region of several rows'
        // rectangles with its grid lines out of place.
        std::int32_t Haut = m_lignes + 1, Bas = 0, Gauche = m_colonnes + 1, Droite = 0;
        for (std::int32_t Lig = 1; Lig <= std::min(LignesAvant, m_lignes); ++Lig)
            for (std::int32_t Col = 1; Col <= std::min(ColonnesAvant, m_colonnes); ++Col) {
                const std::size_t I = static_cast<std::size_t>(Lig - 1);
                const std::size_t J = static_cast<std::size_t>(Col - 1);
                if (Avant[I][J] == m_cases[I][J]) continue;
                Haut = std::min(Haut, Lig);
                Bas = std::max(Bas, Lig);
                Gauche = std::min(Gauche, Col);
                Droite = std::max(Droite, Col);
            }
        if (Bas > 0) emit dataChanged(index(Haut, Gauche), index(Bas, Droite));
    } while (m_encore);
    m_enCours = false;
}

// Columns first, then rows, each as one change that the view reports.
void TModeleGrille::AjusteNombres(std::int32_t Lignes, std::int32_t Colonnes) {
    if (Colonnes > m_colonnes) {
        beginInsertColumns({}, m_colonnes + 1, Colonnes);
        m_colonnes = Colonnes;
        endInsertColumns();
    } else if (Colonnes < m_colonnes) {
        beginRemoveColumns({}, Colonnes + 1, m_colonnes);
        m_colonnes = Colonnes;
        endRemoveColumns();
    }
    if (Lignes > m_lignes) {
        beginInsertRows({}, m_lignes + 1, Lignes);
        m_lignes = Lignes;
        endInsertRows();
    } else if (Lignes < m_lignes) {
        beginRemoveRows({}, Lignes + 1, m_lignes);
        m_lignes = Lignes;
        endRemoveRows();
    }
}

void TDelegueMotsCroises::paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const {
    TDelegueGrille::paint(Painter, Option, Index);
    if (!Index.data(TModeleGrille::RoleNoire).toBool()) return;
    const QRect Noir(Option.rect.topLeft(), QSize(m_cote, m_cote));
    Painter->fillRect(Noir, Qt::black);
    // A black square in a selection of several squares shows it by a frame in the selection's
    // colour, so that the region reads whole.
    if ((Option.state & QStyle::State_Selected) && Option.widget != nullptr) {
        const auto* Vue = qobject_cast<const QAbstractItemView*>(Option.widget);
        const QItemSelection Selection =
            Vue && Vue->selectionModel() ? Vue->selectionModel()->selection() : QItemSelection();
        if (Selection.size() > 1 ||
            (Selection.size() == 1 && Selection.first().width() * Selection.first().height() > 1)) {
            Painter->save();
            Painter->setPen(QPen(Option.palette.color(QPalette::Active, QPalette::Highlight), 2));
            Painter->drawRect(Noir.adjusted(1, 1, -1, -1));
            Painter->restore();
        }
    }
}

}  // namespace verbarium
