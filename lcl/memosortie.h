// SPDX-License-Identifier: MPL-2.0
// The window's output memos: a list view that lays out only the lines on screen, so tens of
// thousands of result lines appear within one frame.
#pragma once

#include <QListView>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QMenu;

namespace verbarium {

class TModeleLignes;

// Read-only lines, selectable with the mouse and the keyboard (Ctrl+A selects all), copied
// with Ctrl+C one per line. A memo with no line and a memo with one empty line differ.
class TMemoSortie : public QListView {
    Q_OBJECT
public:
    TMemoSortie(QWidget* Parent, const QString& Nom);
    void SetBounds(int Left, int Top, int Width, int Height);

    void Clear();
    void Append(const QString& Ligne);
    void AppendLines(const QStringList& Lignes);
    // Replaces every line in one update.
    void SetLines(const QStringList& Lignes);
    // The same from UTF-8 lines, without building one string per line.
    void SetLines(const std::vector<std::string>& Lignes);
    QStringList Lines() const;
    int LineCount() const;

    void SetVerticalScrollBar(bool Visible);
    // The selected lines in their order, joined by line feeds.
    QString TexteSelectionne() const;

    // The context menu of line Ligne (from 0; -1 off the lines): "Copier" for the selection,
    // then what CompleteMenu adds. The caller owns it. A right click shows it.
    QMenu* CreeMenu(int Ligne, QWidget* Parent);
    std::function<void(QMenu* Menu, int Ligne)> CompleteMenu;

signals:
    // A line chosen by a double-click, or by Enter on the current line (numbered from 0).
    void OnLineChosen(int Ligne);

protected:
    void keyPressEvent(QKeyEvent* Evenement) override;
    void changeEvent(QEvent* Evenement) override;
    void contextMenuEvent(QContextMenuEvent* Evenement) override;
    bool viewportEvent(QEvent* Evenement) override;

private:
    void Remplace(QString Texte, std::vector<qsizetype> Debuts);
    TModeleLignes* m_modele;
};

}  // namespace verbarium
