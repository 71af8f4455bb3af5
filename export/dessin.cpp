// SPDX-License-Identifier: MPL-2.0
// Drawing of the grid for print and sharing.
#include "export/dessin.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include <array>

namespace verbarium {

namespace {

constexpr double TraitFinMm = 0.25;
constexpr double CadreMm = 0.7;
constexpr double PointsParMm = 72.0 / 25.4;
// Em sizes of the two texts, in squares.
constexpr double TailleLettre = 0.62;
constexpr double TailleNumero = 0.4;
// Room between the row numbers and the frame.
constexpr double EcartNumerosMm = 0.2 * CoteCaseMm;

QFont Police(double EmMm) {
    // DejaVu Sans ships with Debian (fonts-dejavu-core); PDF and SVG keep the text as text.
    QFont F(QStringLiteral("DejaVu Sans"));
    F.setStyleHint(QFont::SansSerif);
    F.setPointSizeF(EmMm * PointsParMm);
    return F;
}

QRectF EnPixels(const QRectF& Mm, double K) { return {Mm.x() * K, Mm.y() * K, Mm.width() * K, Mm.height() * K}; }

}  // namespace

QSizeF TailleDessinMm(std::int32_t Lignes, std::int32_t Colonnes) {
    return {2 * MargeMm + LargeurNumerosLignesMm + Colonnes * CoteCaseMm,
            2 * MargeMm + HauteurNumerosColonnesMm + Lignes * CoteCaseMm};
}

QRectF RectCaseMm(std::int32_t Lig, std::int32_t Col) {
    return {MargeMm + LargeurNumerosLignesMm + (Col - 1) * CoteCaseMm,
            MargeMm + HauteurNumerosColonnesMm + (Lig - 1) * CoteCaseMm, CoteCaseMm, CoteCaseMm};
}

QString ChiffresRomains(std::int32_t N) {
    if (N < 1 || N > 3999) return {};
    struct TChiffre {
        std::int32_t Valeur;
        const char* Texte;
    };
    static constexpr std::array<TChiffre, 13> Chiffres{{{1000, "M"},
                                                        {900, "CM"},
                                                        {500, "D"},
                                                        {400, "CD"},
                                                        {100, "C"},
                                                        {90, "XC"},
                                                        {50, "L"},
                                                        {40, "XL"},
                                                        {10, "X"},
                                                        {9, "IX"},
                                                        {5, "V"},
                                                        {4, "IV"},
                                                        {1, "I"}}};
    QString Texte;
    for (const TChiffre& C : Chiffres)
        for (; N >= C.Valeur; N -= C.Valeur) Texte += QLatin1String(C.Texte);
    return Texte;
}

void DessineGrille(QPainter& Peintre, const TGrille& Grille, bool Solution, double PixelsParMm) {
    const double K = PixelsParMm;
    const std::int32_t R = Grille.Lignes();
    const std::int32_t C = Grille.Colonnes();
    Peintre.save();
    Peintre.setRenderHint(QPainter::Antialiasing);
    Peintre.setRenderHint(QPainter::TextAntialiasing);

    const QSizeF Taille = TailleDessinMm(R, C);
    Peintre.fillRect(QRectF(0, 0, Taille.width() * K, Taille.height() * K), Qt::white);

    const QRectF Zone = EnPixels(RectCaseMm(1, 1).united(RectCaseMm(R, C)), K);
    for (std::int32_t Lig = 1; Lig <= R; ++Lig)
        for (std::int32_t Col = 1; Col <= C; ++Col)
            if (Grille.Case(Lig, Col) == CaseNoire) Peintre.fillRect(EnPixels(RectCaseMm(Lig, Col), K), Qt::black);

    // Thin lines between squares, then the frame over their ends.
    Peintre.setPen(QPen(Qt::black, TraitFinMm * K, Qt::SolidLine, Qt::FlatCap));
    for (std::int32_t Col = 2; Col <= C; ++Col) {
        const double X = RectCaseMm(1, Col).left() * K;
        Peintre.drawLine(QPointF(X, Zone.top()), QPointF(X, Zone.bottom()));
    }
    for (std::int32_t Lig = 2; Lig <= R; ++Lig) {
        const double Y = RectCaseMm(Lig, 1).top() * K;
        Peintre.drawLine(QPointF(Zone.left(), Y), QPointF(Zone.right(), Y));
    }
    Peintre.setPen(QPen(Qt::black, CadreMm * K, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    Peintre.setBrush(Qt::NoBrush);
    Peintre.drawRect(Zone);

    Peintre.setFont(Police(TailleNumero * CoteCaseMm));
    for (std::int32_t Col = 1; Col <= C; ++Col) {
        const QRectF Case = RectCaseMm(1, Col);
        const QRectF Place(Case.left(), MargeMm, Case.width(), HauteurNumerosColonnesMm);
        Peintre.drawText(EnPixels(Place, K), Qt::AlignHCenter | Qt::AlignVCenter, QString::number(Col));
    }
    for (std::int32_t Lig = 1; Lig <= R; ++Lig) {
        const QRectF Case = RectCaseMm(Lig, 1);
        const QRectF Place(MargeMm, Case.top(), LargeurNumerosLignesMm - EcartNumerosMm, Case.height());
        Peintre.drawText(EnPixels(Place, K), Qt::AlignRight | Qt::AlignVCenter, ChiffresRomains(Lig));
    }

    if (Solution) {
        Peintre.setFont(Police(TailleLettre * CoteCaseMm));
        for (std::int32_t Lig = 1; Lig <= R; ++Lig)
            for (std::int32_t Col = 1; Col <= C; ++Col) {
                const char L = Grille.Case(Lig, Col);
                if (L >= 'A' && L <= 'Z')
                    Peintre.drawText(EnPixels(RectCaseMm(Lig, Col), K), Qt::AlignCenter, QString(QLatin1Char(L)));
            }
    }
    Peintre.restore();
}

}  // namespace verbarium
