// SPDX-License-Identifier: MPL-2.0
// A crossword laid out as a newspaper prints it: the title, then the author, number and date at
// the top, the grid at a size that reads, then "HORIZONTALEMENT" and "VERTICALEMENT" with the
// definitions of every row (I. …) and column (1. …) that has a word, those of one row separated
// by " – " ("…" for a word without one), and, when asked, the solution (naming its grid) as a
// smaller grid at the foot of the last page (or on a page of its own); the copyright, when
// there is one, at the foot of every page. Laid out
// once in millimetres, then drawn on any device: pages for PDF and the printer, one sheet of
// the page's width for SVG and PNG.
#pragma once

#include <QFont>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <string>
#include <vector>

#include "core/definitions.h"
#include "export/dessin.h"

class QPagedPaintDevice;
class QPainter;

namespace verbarium {

constexpr double LargeurA4Mm = 210.0;
constexpr double HauteurA4Mm = 297.0;
constexpr double MargePageMm = 15.0;

// What the page prints under the title: the author, the number and the date, joined by " – "
// ("Anne Onyme – n° 12 – 18 décembre 2026"); empty when none is given.
std::string LigneSousTitre(const TDefinitions& Definitions);
// The solution's heading, naming its grid: "Solution de la grille n° 12 « Les bêtes »",
// "Solution de « Les bêtes »", "Solution de la grille n° 12", or "Solution".
std::string TitreSolution(const TDefinitions& Definitions);

// The side of a square of the printed grid: 13.6 mm up to 10 columns (the squares take about
// 65 % of an A4 width), a narrower share beyond (about 57 % for 25 columns), and no grid taller
// than 150 mm.
double CotePageMm(std::int32_t Lignes, std::int32_t Colonnes);

// One thing placed on a page, in millimetres from the page's top-left corner.
struct TElementPage {
    enum class TGenre { Texte, Grille };
    TGenre Genre = TGenre::Texte;
    QPointF OrigineMm;  // a text's baseline start; a grid's top-left corner
    QString Texte;
    QFont Police;
    bool Solution = false;
    TGeometrieGrille Geometrie;
};

struct TPage {
    std::vector<TElementPage> Elements;
};

// The pages of the document on paper of the given size; with Paginee false, one sheet as tall
// as its content. Never empty.
std::vector<TPage> MetEnPage(const TDocumentMotsCroises& Document, bool Solution, QSizeF PapierMm, bool Paginee);
// The height of the one sheet MetEnPage gives without pages.
double HauteurFeuilleMm(const TDocumentMotsCroises& Document, bool Solution);

// Draws one laid-out page at PixelsParMm device pixels per millimetre, on white.
void DessinePage(QPainter& Peintre, const TPage& Page, const TGrille& Grille, double PixelsParMm);

// Every page on a paged device (a PDF writer, a printer) whose painter starts at the paper's
// corner, a new page between two; false when nothing could be drawn.
bool ImprimeDocument(QPagedPaintDevice& Appareil, const TDocumentMotsCroises& Document, bool Solution);

}  // namespace verbarium
