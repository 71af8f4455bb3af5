// SPDX-License-Identifier: MPL-2.0
// A multi-line text control addressed by lines, as the window's memos are.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace verbarium {

// Read-only by default (the user can still select and copy), word-wrapped display,
// no scroll bar unless asked. A memo with no line and a memo with one empty line differ.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    TMemo(QWidget* Parent, const QString& Nom);
    void SetBounds(int Left, int Top, int Width, int Height);

    void Clear();
    // Adds one line at the end.
    void Append(const QString& Ligne);
    // Adds several lines at the end in one update.
    void AppendLines(const QStringList& Lignes);
    // Replaces every line in one update: tens of thousands of lines stay fast this way.
    void SetLines(const QStringList& Lignes);
    QStringList Lines() const;
    int LineCount() const;

    void SetReadOnly(bool LectureSeule);
    void SetVerticalScrollBar(bool Visible);
    // Makes the font smaller, down to Minimum pixels, until the longest line fits the memo's
    // width, so that fixed texts keep one line per line; wrapping stays the last resort.
    void AjustePoliceAuxLignes(int Minimum = 8);

private:
    bool m_sansLigne = true;
};

}  // namespace verbarium
