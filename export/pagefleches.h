// SPDX-License-Identifier: MPL-2.0
// An arrow-word grid laid out as a newspaper prints it: the title and the author at the top, then
// the grid at a newspaper's size (squares of at most 12 mm), each definition inside its square in
// a small narrow type wrapped to at most four lines, two definitions of one square split by a
// line (the first above), each arrow drawn at the side of the square its word is reached from,
// the letter squares empty; with the solution, the letters in a smaller grid below it (or on a
// page of its own). Laid out once in millimetres, drawn on any device: pages for PDF and the
// printer, one sheet of the page's width for SVG and PNG.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "core/grillefleches.h"
#include "export/exporte.h"
#include "export/page.h"

class QPagedPaintDevice;
class QPainter;

namespace verbarium {

constexpr double CoteFlechesMaxMm = 12.0;
constexpr std::int32_t NbMaxLignesDefinition = 4;

// The side of a square of the printed grid on paper of the given size: 12 mm while the grid fits
// the page between its margins, less beyond.
double CoteFlechesMm(std::int32_t Lignes, std::int32_t Colonnes, QSizeF PapierMm);

// One definition laid out in its square.
struct TTexteDefinition {
    TRepereDefinition Repere;
    QRectF ZoneMm;  // the room its text may take: its square, or its half, less a margin
    QFont Police;
    std::vector<QString> Lignes;      // as drawn, each centred in the zone
    std::vector<QRectF> RectsMm;      // each line's box: its advance by the type's height
    std::vector<QPointF> OriginesMm;  // each line's baseline start
    // It did not fit at the smallest type: the lines that fit are drawn, the last ending with "…".
    bool TropLongue = false;
    std::int32_t LignesNecessaires = 0;  // at the smallest type, its words wrapped to the zone's width
    std::int32_t LignesPossibles = 0;    // what the zone holds at the smallest type (at most four)
};

// One arrow: its shaft from the side of the definition square into the first square of its word,
// then its head, a filled triangle pointing the way the word runs.
struct TFlechePlacee {
    TRepereDefinition Repere;
    TFleche Fleche = TFleche::Droite;
    QPolygonF TraitMm;
    QPolygonF PointeMm;
};

// A grid placed on a page.
struct TGrilleFlechesPlacee {
    QPointF OrigineMm;  // the top-left corner of square (1, 1)
    double Cote = CoteFlechesMaxMm;
    std::int32_t Lignes = 0;
    std::int32_t Colonnes = 0;
    bool Solution = false;
    std::vector<TTexteDefinition> Definitions;  // in the grid's order; none in the solution
    std::vector<TFlechePlacee> Fleches;         // one per definition whose word has squares
    std::vector<QLineF> Separations;            // across each square holding two definitions

    // Square (Lig, Col), both from 1.
    QRectF RectCase(std::int32_t Lig, std::int32_t Col) const;
    QRectF RectGrille() const;
};

// One grid laid out with its top-left corner at OrigineMm and squares of CoteMm (the page's
// grids are laid out so): what a window drawing the grid at its own size takes.
TGrilleFlechesPlacee PlaceGrilleFleches(const TGrilleFleches& Grille, QPointF OrigineMm, double CoteMm, bool Solution);
// Draws it at PixelsParMm device pixels per millimetre: the squares, the definitions' lines, the
// split lines, the arrows, the solution's letters.
void DessineGrilleFleches(QPainter& Peintre, const TGrilleFlechesPlacee& Placee, const TGrilleFleches& Grille,
                          double PixelsParMm);

struct TPageFleches {
    TPage Textes;  // title, author, the solution's heading
    std::vector<TGrilleFlechesPlacee> Grilles;
};

// The pages on paper of the given size; with Paginee false, one sheet as tall as its content.
// Never empty; the puzzle is on the first page.
std::vector<TPageFleches> MetEnPageFleches(const TGrilleFleches& Grille, bool Solution, QSizeF PapierMm, bool Paginee);
// The height of the one sheet MetEnPageFleches gives without pages, on A4's width.
double HauteurFeuilleFlechesMm(const TGrilleFleches& Grille, bool Solution);

// Draws one laid-out page at PixelsParMm device pixels per millimetre.
void DessinePageFleches(QPainter& Peintre, const TPageFleches& Page, const TGrilleFleches& Grille, double PixelsParMm);
// Every page on a paged device whose painter starts at the paper's corner; false when nothing
// could be drawn.
bool ImprimeFleches(QPagedPaintDevice& Appareil, const TGrilleFleches& Grille, bool Solution);

// A definition too long for its square on the printed A4 page, as the check and the window list it.
struct TDefinitionTropLongue {
    TRepereDefinition Repere;
    std::int32_t LignesNecessaires = 0;
    std::int32_t LignesPossibles = 0;
    bool operator==(const TDefinitionTropLongue&) const = default;
};
// In the grid's order; empty when every definition fits.
std::vector<TDefinitionTropLongue> DefinitionsTropLongues(const TGrilleFleches& Grille);
// "la définition de la case ligne 2, colonne 3 est trop longue pour sa case (6 lignes pour 2)."
// ("la deuxième définition" for a square's second.)
std::string MessageTropLongue(const TDefinitionTropLongue& Trop);

// The file's bytes: PDF, SVG, PNG as the page; ipuz (EcritIpuzFleches); .txt the saved text.
QByteArray ContenuExportFleches(const TGrilleFleches& Grille, TFormatExport Format, const TOptionsExport& Options);
// Writes the grid to Chemin in the format of its extension, as ExporteDocument does (same
// checks, same sentences; nothing written on failure).
QString ExporteFleches(const TGrilleFleches& Grille, const QString& Chemin, const TOptionsExport& Options);

}  // namespace verbarium
