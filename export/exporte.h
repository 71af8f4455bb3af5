// SPDX-License-Identifier: MPL-2.0
// Export of the grid to a file whose extension names the format: PDF (one A4 page), SVG, PNG
// (at a chosen resolution) and ipuz (the open crossword interchange format, JSON). The file is
// replaced in one piece or not at all. Drawing needs a QGuiApplication (fonts).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

#include "export/dessin.h"

namespace verbarium {

enum class TFormatExport { Pdf, Svg, Png, Ipuz };

// From the file name's extension, in any case: .pdf, .svg, .png, .ipuz; nothing otherwise.
std::optional<TFormatExport> FormatDuNom(const QString& Chemin);
// The dialog's filters, one per format, in the order above.
QString FiltresExport();

constexpr int DpiParDefaut = 300;
constexpr int DpiMin = 50;
constexpr int DpiMax = 600;

struct TOptionsExport {
    bool Solution = false;   // letters in the white squares (the ipuz file holds them anyway)
    int Dpi = DpiParDefaut;  // PNG only; DpiMin..DpiMax
};

// ipuz: dimensions, puzzle ("#" black, 0 white), solution (letters, null empty, "#"), no clues.
QByteArray Ipuz(const TGrille& Grille);
// The drawing on a white image at Dpi dots per inch, which the image records.
QImage ImageGrille(const TGrille& Grille, bool Solution, int Dpi);
// The file's bytes in the given format.
QByteArray ContenuExport(const TGrille& Grille, TFormatExport Format, const TOptionsExport& Options);

// Writes the grid to Chemin in the format of its extension. Empty on success; otherwise a
// French sentence without capital or final stop saying why, and no file was written or changed.
QString ExporteGrille(const TGrille& Grille, const QString& Chemin, const TOptionsExport& Options);

}  // namespace verbarium
