// SPDX-License-Identifier: MPL-2.0
// The four formats and the atomic write.
#include "export/exporte.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

#include "core/grille.h"

namespace verbarium {

namespace {

constexpr double MmParPouce = 25.4;
// PDF user space at 1200 dots per inch; SVG at 10 units per millimetre.
constexpr int ResolutionPdf = 1200;
constexpr int ResolutionSvg = 254;

QString Titre(bool Solution) {
    return Solution ? QStringLiteral("Grille de mots croisés (solution)") : QStringLiteral("Grille de mots croisés");
}

QByteArray Pdf(const TGrille& Grille, bool Solution) {
    QByteArray Octets;
    QBuffer Tampon(&Octets);
    Tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter Pdf(&Tampon);
        Pdf.setCreator(QStringLiteral("Verbarium"));
        Pdf.setTitle(Titre(Solution));
        Pdf.setResolution(ResolutionPdf);
        Pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter Peintre(&Pdf);
        const double K = ResolutionPdf / MmParPouce;
        // Centred across the page, from the top.
        const double Largeur = TailleDessinMm(Grille.Lignes(), Grille.Colonnes()).width() * K;
        Peintre.translate((Pdf.width() - Largeur) / 2, 0);
        DessineGrille(Peintre, Grille, Solution, K);
    }
    return Octets;
}

QByteArray Svg(const TGrille& Grille, bool Solution) {
    QByteArray Octets;
    QBuffer Tampon(&Octets);
    Tampon.open(QIODevice::WriteOnly);
    const double K = ResolutionSvg / MmParPouce;
    const QSizeF Mm = TailleDessinMm(Grille.Lignes(), Grille.Colonnes());
    const QSize Taille(static_cast<int>(std::lround(Mm.width() * K)), static_cast<int>(std::lround(Mm.height() * K)));
    QSvgGenerator Svg;
    Svg.setOutputDevice(&Tampon);
    Svg.setResolution(ResolutionSvg);
    Svg.setSize(Taille);
    Svg.setViewBox(QRect(QPoint(0, 0), Taille));
    Svg.setTitle(Titre(Solution));
    Svg.setDescription(QStringLiteral("Dessinée par Verbarium"));
    QPainter Peintre(&Svg);
    DessineGrille(Peintre, Grille, Solution, K);
    Peintre.end();
    return Octets;
}

QByteArray Png(const TGrille& Grille, bool Solution, int Dpi) {
    QByteArray Octets;
    QBuffer Tampon(&Octets);
    Tampon.open(QIODevice::WriteOnly);
    ImageGrille(Grille, Solution, Dpi).save(&Tampon, "PNG");
    return Octets;
}

}  // namespace

std::optional<TFormatExport> FormatDuNom(const QString& Chemin) {
    const QString Extension = QFileInfo(Chemin).suffix().toLower();
    if (Extension == QLatin1String("pdf")) return TFormatExport::Pdf;
    if (Extension == QLatin1String("svg")) return TFormatExport::Svg;
    if (Extension == QLatin1String("png")) return TFormatExport::Png;
    if (Extension == QLatin1String("ipuz")) return TFormatExport::Ipuz;
    return std::nullopt;
}

QString FiltresExport() { return QStringLiteral("PDF (*.pdf);;SVG (*.svg);;PNG (*.png);;ipuz (*.ipuz)"); }

QByteArray Ipuz(const TGrille& Grille) {
    QJsonArray Puzzle;
    QJsonArray Solution;
    for (std::int32_t Lig = 1; Lig <= Grille.Lignes(); ++Lig) {
        QJsonArray RangeePuzzle;
        QJsonArray RangeeSolution;
        for (std::int32_t Col = 1; Col <= Grille.Colonnes(); ++Col) {
            const char C = Grille.Case(Lig, Col);
            if (C == CaseNoire) {
                RangeePuzzle.append(QStringLiteral("#"));
                RangeeSolution.append(QStringLiteral("#"));
                continue;
            }
            RangeePuzzle.append(0);
            RangeeSolution.append(C == CaseBlanche ? QJsonValue(QJsonValue::Null)
                                                   : QJsonValue(QString(QLatin1Char(C))));
        }
        Puzzle.append(RangeePuzzle);
        Solution.append(RangeeSolution);
    }
    const QJsonObject Racine{
        {QStringLiteral("version"), QStringLiteral("http://ipuz.org/v2")},
        {QStringLiteral("kind"), QJsonArray{QStringLiteral("http://ipuz.org/crossword#1")}},
        {QStringLiteral("dimensions"),
         QJsonObject{{QStringLiteral("width"), Grille.Colonnes()}, {QStringLiteral("height"), Grille.Lignes()}}},
        {QStringLiteral("puzzle"), Puzzle},
        {QStringLiteral("solution"), Solution},
        {QStringLiteral("clues"),
         QJsonObject{{QStringLiteral("Across"), QJsonArray()}, {QStringLiteral("Down"), QJsonArray()}}},
    };
    return QJsonDocument(Racine).toJson(QJsonDocument::Indented);
}

QImage ImageGrille(const TGrille& Grille, bool Solution, int Dpi) {
    const double K = Dpi / MmParPouce;
    const QSizeF Mm = TailleDessinMm(Grille.Lignes(), Grille.Colonnes());
    QImage Image(static_cast<int>(std::lround(Mm.width() * K)), static_cast<int>(std::lround(Mm.height() * K)),
                 QImage::Format_RGB32);
    const int PointsParMetre = static_cast<int>(std::lround(Dpi / MmParPouce * 1000.0));
    Image.setDotsPerMeterX(PointsParMetre);
    Image.setDotsPerMeterY(PointsParMetre);
    Image.fill(Qt::white);
    QPainter Peintre(&Image);
    DessineGrille(Peintre, Grille, Solution, K);
    return Image;
}

QByteArray ContenuExport(const TGrille& Grille, TFormatExport Format, const TOptionsExport& Options) {
    switch (Format) {
        case TFormatExport::Pdf:
            return Pdf(Grille, Options.Solution);
        case TFormatExport::Svg:
            return Svg(Grille, Options.Solution);
        case TFormatExport::Png:
            return Png(Grille, Options.Solution, Options.Dpi);
        case TFormatExport::Ipuz:
            return Ipuz(Grille);
    }
    return {};
}

QString ExporteGrille(const TGrille& Grille, const QString& Chemin, const TOptionsExport& Options) {
    const std::optional<TFormatExport> Format = FormatDuNom(Chemin);
    if (!Format) return QStringLiteral("le nom « %1 » ne finit pas par .pdf, .svg, .png ou .ipuz").arg(Chemin);
    if (Options.Dpi < DpiMin || Options.Dpi > DpiMax)
        return QStringLiteral("la résolution doit être de %1 à %2 points par pouce").arg(DpiMin).arg(DpiMax);
    const QFileInfo Cible(Chemin);
    if (!Cible.absoluteDir().exists())
        return QStringLiteral("le dossier « %1 » n'existe pas ; aucun fichier écrit").arg(Cible.absolutePath());
    if (Cible.isDir()) return QStringLiteral("« %1 » est un dossier ; aucun fichier écrit").arg(Chemin);

    const QByteArray Octets = ContenuExport(Grille, *Format, Options);
    if (Octets.isEmpty()) return QStringLiteral("la grille n'a pas pu être dessinée ; aucun fichier écrit");
    // A temporary file beside the target, renamed over it only once complete.
    QSaveFile Fichier(Chemin);
    if (!Fichier.open(QIODevice::WriteOnly))
        return QStringLiteral(
                   "« %1 » ne peut pas être écrit (dossier ou fichier en lecture seule) ; aucun fichier écrit")
            .arg(Chemin);
    if (Fichier.write(Octets) != Octets.size() || !Fichier.commit())
        return QStringLiteral("l'écriture de « %1 » a échoué (disque plein ?) ; aucun fichier écrit").arg(Chemin);
    return {};
}

}  // namespace verbarium
