// SPDX-License-Identifier: MPL-2.0
// Drawing of the grid for print and sharing.
#include "export/dessin.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <algorithm>

#include "core/definitions.h"

namespace verbarium {

namespace {

// Line widths in millimetres, multiplied by the pixels per millimetre when each pen is made.
constexpr double TraitFinMm = 0.25;
constexpr double CadreMm = 0.7;
// 72 points per inch over 25.4 mm per inch gives about 2.835 points per millimetre.
constexpr double PointsParMm = 72.0 / 25.4;
// Em sizes of the two texts, in squares; the numbers at most NumeroMaxMm.
constexpr double TailleLettre = 0.62;
constexpr double TailleNumeroCote = 0.4;
// TailleNumero is min(0.4 × Cote, 3.2): with the default 7 mm square that is 2.8 mm, and a 10 mm
// square is capped at 3.2 mm.
constexpr double NumeroMaxMm = 3.2;

// The em size is given in millimetres and converted to points, so 2.8 mm becomes about 7.94 pt on
// any device.
QFont Police(double EmMm) {
    // DejaVu Sans ships with Debian (fonts-dejavu-core); PDF and SVG keep the text as text.
    QFont F(QStringLiteral("DejaVu Sans"));
    F.setStyleHint(QFont::SansSerif);
    F.setPointSizeF(EmMm * PointsParMm);
    return F;
}

// Scales the position and the size alike by K.
QRectF EnPixels(const QRectF& Mm, double K) { return {Mm.x() * K, Mm.y() * K, Mm.width() * K, Mm.height() * K}; }

}  // namespace

double TGeometrieGrille::TailleNumero() const { return std::min(TailleNumeroCote * Cote, NumeroMaxMm); }

// Room for "XXIV" and a gap before the frame; the default square gives the historical 1.4 squares.
double TGeometrieGrille::LargeurNumeros() const { return 3.0 * TailleNumero() + 0.2 * Cote; }

// With the default square this is 2.25 × 2.8 = 6.3 mm, the same as HauteurNumerosColonnesMm (0.9 ×
// 7).
double TGeometrieGrille::HauteurNumeros() const { return 2.25 * TailleNumero(); }

QSizeF TGeometrieGrille::Taille(std::int32_t Lignes, std::int32_t Colonnes) const {
    return {2 * Marge + LargeurNumeros() + Colonnes * Cote, 2 * Marge + HauteurNumeros() + Lignes * Cote};
}

// Square (1, 1) starts after the margin and the numbers' band, and each further row or column
// moves by one side.
QRectF TGeometrieGrille::RectCase(std::int32_t Lig, std::int32_t Col) const {
    return {Marge + LargeurNumeros() + (Col - 1) * Cote, Marge + HauteurNumeros() + (Lig - 1) * Cote, Cote, Cote};
}

QSizeF TailleDessinMm(std::int32_t Lignes, std::int32_t Colonnes) {
    return TGeometrieGrille{}.Taille(Lignes, Colonnes);
}

QRectF RectCaseMm(std::int32_t Lig, std::int32_t Col) { return TGeometrieGrille{}.RectCase(Lig, Col); }

QString ChiffresRomains(std::int32_t N) { return QString::fromLatin1(ChiffresRomainsAscii(N)); }

void DessineGrille(QPainter& Peintre, const TGrille& Grille, bool Solution, double PixelsParMm) {
    DessineGrille(Peintre, Grille, Solution, PixelsParMm, TGeometrieGrille{});
}

void DessineGrille(QPainter& Peintre, const TGrille& Grille, bool Solution, double PixelsParMm,
                   const TGeometrieGrille& G) {
    const double K = PixelsParMm;
    // The same 0.2 × Cote gap that LargeurNumeros leaves, so the row numerals end that far before
    // the grid.
    const double EcartNumeros = 0.2 * G.Cote;
    const std::int32_t R = Grille.Lignes();
    const std::int32_t C = Grille.Colonnes();
    // Saved here and restored at the end so that the pens, brush, font and hints set below do not
    // leak to the caller.
    Peintre.save();
    Peintre.setRenderHint(QPainter::Antialiasing);
    Peintre.setRenderHint(QPainter::TextAntialiasing);

    const QSizeF Taille = G.Taille(R, C);
    // Fills the whole drawing, margins included, so transparent devices such as SVG show a white
    // page.
    Peintre.fillRect(QRectF(0, 0, Taille.width() * K, Taille.height() * K), Qt::white);

    // The union of the first and last squares is the grid's whole area, which the lines and the
    // frame span.
    const QRectF Zone = EnPixels(G.RectCase(1, 1).united(G.RectCase(R, C)), K);
    for (std::int32_t Lig = 1; Lig <= R; ++Lig)
        for (std::int32_t Col = 1; Col <= C; ++Col)
            if (Grille.Case(Lig, Col) == CaseNoire) Peintre.fillRect(EnPixels(G.RectCase(Lig, Col), K), Qt::black);

    // Thin lines between squares, then the frame over their ends.
    Peintre.setPen(QPen(Qt::black, TraitFinMm * K, Qt::SolidLine, Qt::FlatCap));
    // Starts at 2 because the left and top edges are drawn by the frame.
    for (std::int32_t Col = 2; Col <= C; ++Col) {
        const double X = G.RectCase(1, Col).left() * K;
        Peintre.drawLine(QPointF(X, Zone.top()), QPointF(X, Zone.bottom()));
    }
    for (std::int32_t Lig = 2; Lig <= R; ++Lig) {
        const double Y = G.RectCase(Lig, 1).top() * K;
        Peintre.drawLine(QPointF(Zone.left(), Y), QPointF(Zone.right(), Y));
    }
    // The square cap and mitre join close the frame's corners.
    Peintre.setPen(QPen(Qt::black, CadreMm * K, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    Peintre.setBrush(Qt::NoBrush);
    Peintre.drawRect(Zone);

    Peintre.setFont(Police(G.TailleNumero()));
    for (std::int32_t Col = 1; Col <= C; ++Col) {
        const QRectF Case = G.RectCase(1, Col);
        const QRectF Place(Case.left(), G.Marge, Case.width(), G.HauteurNumeros());
        Peintre.drawText(EnPixels(Place, K), Qt::AlignHCenter | Qt::AlignVCenter, QString::number(Col));
    }
    for (std::int32_t Lig = 1; Lig <= R; ++Lig) {
        const QRectF Case = G.RectCase(Lig, 1);
        // Right-aligned in the band left of the grid, less the gap.
        const QRectF Place(G.Marge, Case.top(), G.LargeurNumeros() - EcartNumeros, Case.height());
        Peintre.drawText(EnPixels(Place, K), Qt::AlignRight | Qt::AlignVCenter, ChiffresRomains(Lig));
    }

    if (Solution) {
        Peintre.setFont(Police(TailleLettre * G.Cote));
        for (std::int32_t Lig = 1; Lig <= R; ++Lig)
            for (std::int32_t Col = 1; Col <= C; ++Col) {
                const char L = Grille.Case(Lig, Col);
                // Only the letters A to Z are drawn; black squares and any other cell value stay
                // blank.
                if (L >= 'A' && L <= 'Z')
                    Peintre.drawText(EnPixels(G.RectCase(Lig, Col), K), Qt::AlignCenter, QString(QLatin1Char(L)));
            }
    }
    Peintre.restore();
}

}  // namespace verbarium
