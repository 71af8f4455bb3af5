// SPDX-License-Identifier: MPL-2.0
// A tabbed notebook whose pages are read and selected by caption.
#pragma once

#include <QSize>
#include <QTabWidget>

namespace verbarium {

// OnPageChanged fires when the user turns a page, never when the program adds or selects one.
class TOnglets;

class TNotebook : public QTabWidget {
    Q_OBJECT
public:
    TNotebook(QWidget* Parent, const QString& Nom);

    // Adds a page at the end; controls placed on it are relative to its client area.
    QWidget* AddPage(const QString& Nom, const QString& Caption);
    // The caption of the active page (empty when there is none).
    QString ActivePage() const;
    // Selects the first page whose caption equals Caption; false when there is none.
    bool SetActivePage(const QString& Caption);

    // Places the notebook so that each page's client area has the given size, whatever
    // room the style takes for tabs and frame, and shrinks the tabs' font until they all
    // fit that width. Call after the pages are added.
    void SetBoundsClient(int Left, int Top, QSize TaillePage);

signals:
    void OnPageChanged();

private:
    TOnglets* m_onglets;
    int m_parProgramme = 0;
};

}  // namespace verbarium
