// SPDX-License-Identifier: MPL-2.0
// A multi-line text control addressed by lines.
#include "lcl/memo.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace verbarium {

TMemo::TMemo(QWidget* Parent, const QString& Nom) : QPlainTextEdit(Parent) {
    setObjectName(Nom);
    setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetVerticalScrollBar(false);
    SetReadOnly(true);
}

void TMemo::SetBounds(int Left, int Top, int Width, int Height) { setGeometry(Left, Top, Width, Height); }

void TMemo::Clear() {
    clear();
    m_sansLigne = true;
}

void TMemo::Append(const QString& Ligne) { AppendLines({Ligne}); }

void TMemo::AppendLines(const QStringList& Lignes) {
    if (Lignes.isEmpty()) return;
    const QString Texte = Lignes.join(QLatin1Char('\n'));
    if (m_sansLigne) {
        setPlainText(Texte);
    } else {
        // appendPlainText would fill an empty first line instead of adding one.
        QTextCursor Curseur(document());
        Curseur.movePosition(QTextCursor::End);
        Curseur.insertText(QLatin1Char('\n') + Texte);
    }
    m_sansLigne = false;
}

void TMemo::SetLines(const QStringList& Lignes) {
    setPlainText(Lignes.join(QLatin1Char('\n')));
    m_sansLigne = Lignes.isEmpty();
}

QStringList TMemo::Lines() const {
    if (m_sansLigne) return {};
    return toPlainText().split(QLatin1Char('\n'));
}

int TMemo::LineCount() const { return m_sansLigne ? 0 : blockCount(); }

void TMemo::SetReadOnly(bool LectureSeule) {
    setReadOnly(LectureSeule);
    if (LectureSeule) setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TMemo::SetVerticalScrollBar(bool Visible) {
    setVerticalScrollBarPolicy(Visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::AjustePoliceAuxLignes(int Minimum) {
    QFont Police = font();
    const QStringList Toutes = Lines();
    const bool Barre = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    const int Disponible = width() - 2 * frameWidth() - 2 * static_cast<int>(std::ceil(document()->documentMargin())) -
                           (Barre ? verticalScrollBar()->sizeHint().width() : 0) - cursorWidth();
    // The line with the most characters is nearly always the widest: measured first, it turns
    // down a size too large without measuring the others.
    const auto Plus = std::max_element(Toutes.begin(), Toutes.end(),
                                       [](const QString& A, const QString& B) { return A.size() < B.size(); });
    for (int Taille = QFontInfo(Police).pixelSize(); Taille >= Minimum; --Taille) {
        Police.setPixelSize(Taille);
        const QFontMetrics Mesure(Police);
        if (Plus != Toutes.end() && Mesure.horizontalAdvance(*Plus) > Disponible) continue;
        int Largeur = 0;
        for (const QString& Ligne : Toutes) Largeur = std::max(Largeur, Mesure.horizontalAdvance(Ligne));
        if (Largeur <= Disponible) break;
    }
    setFont(Police);
}

}  // namespace verbarium
