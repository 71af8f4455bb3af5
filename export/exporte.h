// SPDX-License-Identifier: MPL-2.0
// Export of a crossword to a file whose extension names the format: PDF (A4 pages, export/page.h),
// SVG and PNG (the page as one sheet; a grid without texts as the bare grid drawing), ipuz (the
// open crossword interchange format, JSON, export/ipuz.h) and the saved-crossword text (the grid
// alone). The file is replaced in one piece or not at all. Drawing needs a QGuiApplication.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>

#include "core/definitions.h"
#include "export/dessin.h"
#include "export/ipuz.h"

class QPagedPaintDevice;
class QPainter;

namespace verbarium {

enum class TFormatExport { Pdf, Svg, Png, Ipuz, Texte };

// From the file name's extension, in any case: .pdf, .svg, .png, .ipuz, .txt; nothing otherwise.
std::optional<TFormatExport> FormatDuNom(const QString& Chemin);
// The export dialog's filters: the four drawing and sharing formats, in the order above.
QString FiltresExport();

constexpr int DpiParDefaut = 300;
constexpr int DpiMin = 50;
constexpr int DpiMax = 600;

struct TOptionsExport {
    bool Solution = false;   // the solution too (the ipuz and text files hold the letters anyway)
    int Dpi = DpiParDefaut;  // PNG only; DpiMin..DpiMax
};

// The ipuz of a grid without texts (EcritIpuz).
QByteArray Ipuz(const TGrille& Grille);
// The drawing on a white image at Dpi dots per inch, which the image records.
QImage ImageGrille(const TGrille& Grille, bool Solution, int Dpi);
// The file's bytes in the given format.
QByteArray ContenuExport(const TDocumentMotsCroises& Document, TFormatExport Format, const TOptionsExport& Options);
QByteArray ContenuExport(const TGrille& Grille, TFormatExport Format, const TOptionsExport& Options);

// A drawing as the drawing formats take it: its title, its pages on a paged device (PDF; false
// when nothing could be drawn), and its one sheet for SVG and PNG, drawn at PixelsParMm.
struct TDessinExport {
    QString Titre;
    std::function<bool(QPagedPaintDevice&)> Imprime;
    QSizeF FeuilleMm;
    std::function<void(QPainter&, double PixelsParMm)> DessineFeuille;
};
// Its PDF (A4 pages), SVG or PNG (at Dpi) bytes; empty for the other formats.
QByteArray ContenuDessin(const TDessinExport& Dessin, TFormatExport Format, int Dpi);

// Writes to Chemin what Contenu gives for the format of its extension, replacing the file in one
// piece: ExporteDocument's checks and sentences, whatever is exported.
QString EcritExport(const QString& Chemin, const TOptionsExport& Options,
                    const std::function<QByteArray(TFormatExport)>& Contenu);

// Writes the crossword to Chemin in the format of its extension. Empty on success; otherwise a
// French sentence without capital or final stop saying why, and no file was written or changed.
QString ExporteDocument(const TDocumentMotsCroises& Document, const QString& Chemin, const TOptionsExport& Options);
// A grid without texts.
QString ExporteGrille(const TGrille& Grille, const QString& Chemin, const TOptionsExport& Options);

// A crossword file as "Ouvrir…" reads it: an .ipuz file (LitIpuz), or else a saved crossword
// with the definitions' file beside it when there is one (a refused definitions' file refuses
// the whole). Erreur says why, naming the file, without capital or final stop.
TLectureIpuz LitDocument(const QString& Chemin);

}  // namespace verbarium
