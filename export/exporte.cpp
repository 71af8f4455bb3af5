// SPDX-License-Identifier: MPL-2.0
// The formats and the atomic write.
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

#include "core/fichierdefinitions.h"
#include "core/fichiergrille.h"
#include "core/grille.h"
#include "export/ipuz.h"
#include "export/ipuzjson.h"
#include "export/page.h"

namespace verbarium {

namespace {

constexpr double MmParPouce = 25.4;
// PDF user space at 1200 dots per inch; SVG at 10 units per millimetre.
constexpr int ResolutionPdf = 1200;
constexpr int ResolutionSvg = 254;

QString Titre(const TDocumentMotsCroises& Document, bool Solution) {
    if (!Document.Definitions.Titre().empty()) return QString::fromStdString(Document.Definitions.Titre());
    return Solution ? QStringLiteral("Grille de mots croisés (solution)") : QStringLiteral("Grille de mots croisés");
}

QByteArray Pdf(const TDessinExport& Dessin) {
    QByteArray Octets;
    QBuffer Tampon(&Octets);
    Tampon.open(QIODevice::WriteOnly);
    {
        QPdfWriter Pdf(&Tampon);
        Pdf.setCreator(QStringLiteral("Verbarium"));
        Pdf.setTitle(Dessin.Titre);
        Pdf.setResolution(ResolutionPdf);
        Pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        if (!Dessin.Imprime(Pdf)) return {};
    }
    return Octets;
}

// A grid without texts is drawn bare, as before; with texts, as the page on one sheet.
QSizeF TailleFeuille(const TDocumentMotsCroises& Document, bool Solution) {
    if (Document.Definitions.Vide()) return TailleDessinMm(Document.Grille.Lignes(), Document.Grille.Colonnes());
    return {LargeurA4Mm, HauteurFeuilleMm(Document, Solution)};
}

void DessineFeuille(QPainter& Peintre, const TDocumentMotsCroises& Document, bool Solution, double K) {
    if (Document.Definitions.Vide()) {
        DessineGrille(Peintre, Document.Grille, Solution, K);
        return;
    }
    const QSizeF Taille = TailleFeuille(Document, Solution);
    Peintre.fillRect(QRectF(0, 0, Taille.width() * K, Taille.height() * K), Qt::white);
    DessinePage(Peintre, MetEnPage(Document, Solution, QSizeF(LargeurA4Mm, HauteurA4Mm), false).front(),
                Document.Grille, K);
}

// The crossword as the drawing formats take it; Document must outlive the result.
TDessinExport DessinDocument(const TDocumentMotsCroises& Document, bool Solution) {
    return {
        Titre(Document, Solution),
        [&Document, Solution](QPagedPaintDevice& Appareil) { return ImprimeDocument(Appareil, Document, Solution); },
        TailleFeuille(Document, Solution),
        [&Document, Solution](QPainter& Peintre, double K) { DessineFeuille(Peintre, Document, Solution, K); }};
}

QByteArray Svg(const TDessinExport& Dessin) {
    QByteArray Octets;
    QBuffer Tampon(&Octets);
    Tampon.open(QIODevice::WriteOnly);
    const double K = ResolutionSvg / MmParPouce;
    const QSizeF Mm = Dessin.FeuilleMm;
    const QSize Taille(static_cast<int>(std::lround(Mm.width() * K)), static_cast<int>(std::lround(Mm.height() * K)));
    QSvgGenerator Svg;
    Svg.setOutputDevice(&Tampon);
    Svg.setResolution(ResolutionSvg);
    Svg.setSize(Taille);
    Svg.setViewBox(QRect(QPoint(0, 0), Taille));
    Svg.setTitle(Dessin.Titre);
    Svg.setDescription(QStringLiteral("Dessinée par Verbarium"));
    QPainter Peintre(&Svg);
    Dessin.DessineFeuille(Peintre, K);
    Peintre.end();
    return Octets;
}

QImage Image(const TDessinExport& Dessin, int Dpi) {
    const double K = Dpi / MmParPouce;
    const QSizeF Mm = Dessin.FeuilleMm;
    QImage Image(static_cast<int>(std::lround(Mm.width() * K)), static_cast<int>(std::lround(Mm.height() * K)),
                 QImage::Format_RGB32);
    const int PointsParMetre = static_cast<int>(std::lround(Dpi / MmParPouce * 1000.0));
    Image.setDotsPerMeterX(PointsParMetre);
    Image.setDotsPerMeterY(PointsParMetre);
    Image.fill(Qt::white);
    QPainter Peintre(&Image);
    Dessin.DessineFeuille(Peintre, K);
    return Image;
}

QByteArray Png(const TDessinExport& Dessin, int Dpi) {
    QByteArray Octets;
    QBuffer Tampon(&Octets);
    Tampon.open(QIODevice::WriteOnly);
    Image(Dessin, Dpi).save(&Tampon, "PNG");
    return Octets;
}

}  // namespace

std::optional<TFormatExport> FormatDuNom(const QString& Chemin) {
    const QString Extension = QFileInfo(Chemin).suffix().toLower();
    if (Extension == QLatin1String("pdf")) return TFormatExport::Pdf;
    if (Extension == QLatin1String("svg")) return TFormatExport::Svg;
    if (Extension == QLatin1String("png")) return TFormatExport::Png;
    if (Extension == QLatin1String("ipuz")) return TFormatExport::Ipuz;
    if (Extension == QLatin1String("txt")) return TFormatExport::Texte;
    return std::nullopt;
}

QString FiltresExport() { return QStringLiteral("PDF (*.pdf);;SVG (*.svg);;PNG (*.png);;ipuz (*.ipuz)"); }

QByteArray Ipuz(const TGrille& Grille) { return EcritIpuz({Grille, {}}); }

QImage ImageGrille(const TGrille& Grille, bool Solution, int Dpi) {
    const TDocumentMotsCroises Document{Grille, {}};
    return Image(DessinDocument(Document, Solution), Dpi);
}

QByteArray ContenuDessin(const TDessinExport& Dessin, TFormatExport Format, int Dpi) {
    switch (Format) {
        case TFormatExport::Pdf:
            return Pdf(Dessin);
        case TFormatExport::Svg:
            return Svg(Dessin);
        case TFormatExport::Png:
            return Png(Dessin, Dpi);
        case TFormatExport::Ipuz:
        case TFormatExport::Texte:
            break;
    }
    return {};
}

QByteArray ContenuExport(const TDocumentMotsCroises& Document, TFormatExport Format, const TOptionsExport& Options) {
    switch (Format) {
        case TFormatExport::Pdf:
        case TFormatExport::Svg:
        case TFormatExport::Png:
            return ContenuDessin(DessinDocument(Document, Options.Solution), Format, Options.Dpi);
        case TFormatExport::Ipuz:
            return EcritIpuz(Document);
        case TFormatExport::Texte:
            return QByteArray::fromStdString(Document.Grille.Texte());
    }
    return {};
}

QByteArray ContenuExport(const TGrille& Grille, TFormatExport Format, const TOptionsExport& Options) {
    return ContenuExport({Grille, {}}, Format, Options);
}

QString ExporteGrille(const TGrille& Grille, const QString& Chemin, const TOptionsExport& Options) {
    return ExporteDocument({Grille, {}}, Chemin, Options);
}

QString ExporteDocument(const TDocumentMotsCroises& Document, const QString& Chemin, const TOptionsExport& Options) {
    return EcritExport(Chemin, Options, [&Document, &Options](TFormatExport Format) {
        return ContenuExport(Document, Format, Options);
    });
}

QString EcritExport(const QString& Chemin, const TOptionsExport& Options,
                    const std::function<QByteArray(TFormatExport)>& Contenu) {
    const std::optional<TFormatExport> Format = FormatDuNom(Chemin);
    if (!Format) return QStringLiteral("le nom « %1 » ne finit pas par .pdf, .svg, .png, .ipuz ou .txt").arg(Chemin);
    if (Options.Dpi < DpiMin || Options.Dpi > DpiMax)
        return QStringLiteral("la résolution doit être de %1 à %2 points par pouce").arg(DpiMin).arg(DpiMax);
    const QFileInfo Cible(Chemin);
    if (!Cible.absoluteDir().exists())
        return QStringLiteral("le dossier « %1 » n'existe pas ; aucun fichier écrit").arg(Cible.absolutePath());
    if (Cible.isDir()) return QStringLiteral("« %1 » est un dossier ; aucun fichier écrit").arg(Chemin);

    const QByteArray Octets = Contenu(*Format);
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

namespace {

QString SansPoint(const std::string& Phrase) {
    QString T = QString::fromStdString(Phrase);
    if (T.endsWith(QLatin1Char('.'))) T.chop(1);
    return T;
}

}  // namespace

TLectureIpuz LitDocument(const QString& Chemin) {
    TLectureIpuz R;
    const QFileInfo Info(Chemin);
    if (Info.suffix().compare(QLatin1String("ipuz"), Qt::CaseInsensitive) == 0) {
        const std::optional<QByteArray> Octets = LitOctetsIpuz(Chemin, R.Erreur);
        if (!Octets) return R;
        R = LitIpuz(*Octets);
        if (!R.Document) R.Erreur = QStringLiteral("« %1 » est refusé : %2").arg(Chemin, R.Erreur);
        return R;
    }
    const std::string CheminStd = QFile::encodeName(Chemin).toStdString();
    // A grid text from anywhere: LF line ends and a final line end are read too.
    const TLectureDocument Lecture =
        AccordeDocument(LitGrilleTexte(CheminStd), LitCompagnon(CheminDefinitions(CheminStd)));
    if (!Lecture.Motif.empty()) {
        R.Erreur = QStringLiteral("la grille « %1 » est refusée, %2").arg(Chemin, SansPoint(Lecture.Motif));
    } else if (!Lecture.Lue) {
        R.Erreur = QStringLiteral("la grille « %1 » n'a pas pu être lue").arg(Chemin);
    } else if (!Lecture.MotifDefinitions.empty()) {
        R.Erreur = QStringLiteral("les définitions « %1 » sont refusées, %2")
                       .arg(QFile::decodeName(QByteArray::fromStdString(CheminDefinitions(CheminStd))),
                            SansPoint(Lecture.MotifDefinitions));
    } else {
        R.Document = Lecture.Document;
        R.Coupes = Lecture.Coupes;
    }
    return R;
}

}  // namespace verbarium
