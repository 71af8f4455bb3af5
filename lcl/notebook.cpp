// SPDX-License-Identifier: MPL-2.0
// A tabbed notebook whose pages are read and selected by caption.
#include "lcl/notebook.h"

#include <QStylePainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace verbarium {

// Tabs as wide as their caption plus a small margin, in an Arial-metric font, so that the
// eight captions of a 544-pixel notebook fit without scroll arrows. Their height is fixed: it
// would follow the font the captions needed and the fonts installed, and two notebooks of the
// same page height would no longer line up.
class TOnglets : public QTabBar {
public:
    static constexpr int Marge = 6;
    static constexpr int Hauteur = 24;

    explicit TOnglets(QWidget* Parent) : QTabBar(Parent) {
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideNone);
        setExpanding(false);
        AjustePolice(0);
    }

    // The largest font from 11 pixels down to 8 with which every tab fits in Largeur
    // (no limit when Largeur is 0).
    void AjustePolice(int Largeur) {
        QFont Police(QStringLiteral("Arial"));
        Police.setStyleHint(QFont::SansSerif);
        for (int Taille = 11; Taille >= 8; --Taille) {
            Police.setPixelSize(Taille);
            setFont(Police);
            int Total = 0;
            for (int Index = 0; Index < count(); ++Index) Total += tabSizeHint(Index).width();
            if (Largeur <= 0 || Total <= Largeur) return;
        }
    }

protected:
    QSize tabSizeHint(int Index) const override {
        return {fontMetrics().horizontalAdvance(tabText(Index)) + 2 * Marge, Hauteur};
    }
    QSize minimumTabSizeHint(int Index) const override { return tabSizeHint(Index); }

    // The style's own label would keep wider margins than these tabs have.
    void paintEvent(QPaintEvent*) override {
        QStylePainter Peintre(this);
        auto Dessine = [&](int Index) {
            QStyleOptionTab Option;
            initStyleOption(&Option, Index);
            Peintre.drawControl(QStyle::CE_TabBarTabShape, Option);
            Peintre.drawItemText(Option.rect, Qt::AlignCenter, Option.palette, isTabEnabled(Index), tabText(Index),
                                 QPalette::WindowText);
            if (hasFocus() && Index == currentIndex()) {
                QStyleOptionFocusRect Focus;
                Focus.initFrom(this);
                Focus.rect = Option.rect.adjusted(3, 3, -3, -3);
                Peintre.drawPrimitive(QStyle::PE_FrameFocusRect, Focus);
            }
        };
        for (int Index = 0; Index < count(); ++Index)
            if (Index != currentIndex()) Dessine(Index);
        if (currentIndex() >= 0) Dessine(currentIndex());
    }
};

TNotebook::TNotebook(QWidget* Parent, const QString& Nom) : QTabWidget(Parent), m_onglets(new TOnglets(this)) {
    setObjectName(Nom);
    setTabBar(m_onglets);
    // currentChanged also fires on the first addTab and on setCurrentIndex: only the
    // user's page turns get through.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (m_parProgramme == 0) emit OnPageChanged();
    });
}

QWidget* TNotebook::AddPage(const QString& Nom, const QString& Caption) {
    auto* Page = new QWidget;
    Page->setObjectName(Nom);
    ++m_parProgramme;
    addTab(Page, Caption);
    --m_parProgramme;
    return Page;
}

QString TNotebook::ActivePage() const {
    const int Index = currentIndex();
    return Index < 0 ? QString() : tabText(Index);
}

bool TNotebook::SetActivePage(const QString& Caption) {
    for (int Index = 0; Index < count(); ++Index) {
        if (tabText(Index) == Caption) {
            ++m_parProgramme;
            setCurrentIndex(Index);
            --m_parProgramme;
            return true;
        }
    }
    return false;
}

void TNotebook::SetBoundsClient(int Left, int Top, QSize TaillePage) {
    m_onglets->AjustePolice(TaillePage.width());
    // The style's margins are measured at about the final size.
    resize(TaillePage + QSize(8, 28));
    QStyleOptionTabWidgetFrame Option;
    initStyleOption(&Option);
    const QRect Contenu = style()->subElementRect(QStyle::SE_TabWidgetTabContents, &Option, this);
    setGeometry(Left, Top, TaillePage.width() + width() - Contenu.width(),
                TaillePage.height() + height() - Contenu.height());
}

}  // namespace verbarium
