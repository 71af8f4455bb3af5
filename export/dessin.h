// SPDX-License-Identifier: MPL-2.0
// The grid as it is printed, French style: rows numbered I, II, … down the left, columns 1, 2, …
// along the top, black squares filled, thin lines between squares, a thicker frame. One routine
// draws it on any paint device; sizes are in millimetres so that every format prints alike.
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>

#include "core/grille.h"

class QPainter;

namespace verbarium {

// Sizes chosen so that a 25 x 25 grid with its numbers fits an A4 page (210 x 297 mm).
constexpr double CoteCaseMm = 7.0;
constexpr double MargeMm = 10.0;
constexpr double LargeurNumerosLignesMm = 1.4 * CoteCaseMm;
constexpr double HauteurNumerosColonnesMm = 0.9 * CoteCaseMm;

// The grid's measures for one side of square: the numbers' room and size follow it (the numbers
// no larger than about 9 points), around a free margin.
struct TGeometrieGrille {
    double Cote = CoteCaseMm;
    double Marge = MargeMm;
    double LargeurNumeros() const;
    double HauteurNumeros() const;
    double TailleNumero() const;  // em, in millimetres
    // The whole drawing, margins included.
    QSizeF Taille(std::int32_t Lignes, std::int32_t Colonnes) const;
    // Square (Lig, Col), both from 1, inside the drawing.
    QRectF RectCase(std::int32_t Lig, std::int32_t Col) const;
};

// The whole drawing, margins included, at the file formats' size.
QSizeF TailleDessinMm(std::int32_t Lignes, std::int32_t Colonnes);
// Square (Lig, Col), both from 1, inside that drawing.
QRectF RectCaseMm(std::int32_t Lig, std::int32_t Col);

// 1 -> "I", 4 -> "IV", 25 -> "XXV"; empty outside 1..3999.
QString ChiffresRomains(std::int32_t N);

// Draws the grid with its top-left corner at the painter's origin, at PixelsParMm device
// pixels per millimetre (the device's logical resolution divided by 25.4). With Solution the
// white squares show their letters.
void DessineGrille(QPainter& Peintre, const TGrille& Grille, bool Solution, double PixelsParMm);
// The same at another size.
void DessineGrille(QPainter& Peintre, const TGrille& Grille, bool Solution, double PixelsParMm,
                   const TGeometrieGrille& Geometrie);

}  // namespace verbarium
