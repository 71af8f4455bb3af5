// SPDX-License-Identifier: MPL-2.0
// Text measured on a 1200 dpi image.
#include "export/mesuretexte.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace verbarium {

namespace {

constexpr int DpiMesure = 1200;
constexpr double PixelsParMm = DpiMesure / 25.4;

}  // namespace

QFont PoliceImprimee(const QString& Famille, double Points, bool Gras, bool Italique) {
    QFont F(Famille);
    F.setStyleHint(QFont::SansSerif);
    F.setPointSizeF(Points);
    F.setBold(Gras);
    F.setItalic(Italique);
    F.setHintingPreference(QFont::PreferNoHinting);
    return F;
}

TMesureTexte::TMesureTexte() : m_image(1, 1, QImage::Format_RGB32) {
    const int PointsParMetre = static_cast<int>(std::lround(DpiMesure / 0.0254));
    m_image.setDotsPerMeterX(PointsParMetre);
    m_image.setDotsPerMeterY(PointsParMetre);
}

double TMesureTexte::Largeur(const QFont& F, const QString& Texte) const {
    return QFontMetricsF(F, &m_image).horizontalAdvance(Texte) / PixelsParMm;
}

double TMesureTexte::Interligne(const QFont& F) const { return QFontMetricsF(F, &m_image).lineSpacing() / PixelsParMm; }

double TMesureTexte::Hauteur(const QFont& F) const { return QFontMetricsF(F, &m_image).height() / PixelsParMm; }

double TMesureTexte::Ascendante(const QFont& F) const { return QFontMetricsF(F, &m_image).ascent() / PixelsParMm; }

std::vector<QString> TMesureTexte::Lignes(const QFont& F, const QString& Texte, double LargeurMm, bool* Coupe) const {
    std::vector<QString> R;
    if (Coupe != nullptr) *Coupe = false;
    QString Ligne;
    for (const QString& Mot : Texte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString Essai = Ligne.isEmpty() ? Mot : Ligne + QLatin1Char(' ') + Mot;
        if (Largeur(F, Essai) <= LargeurMm) {
            Ligne = Essai;
            continue;
        }
        if (!Ligne.isEmpty()) R.push_back(Ligne);
        Ligne = Mot;
        while (Ligne.size() > 1 && Largeur(F, Ligne) > LargeurMm) {
            // Grown from one letter, so a long word costs what its lines hold, not its square.
            qsizetype N = 1;
            while (N + 1 < Ligne.size() && Largeur(F, Ligne.left(N + 1) + QLatin1Char('-')) <= LargeurMm) ++N;
            // Never fewer than three letters left alone on the next line ("domest-ique").
            constexpr qsizetype Reste = 3;
            if (Ligne.size() - N < Reste && N > Reste) N = std::max(Reste, Ligne.size() - Reste);
            R.push_back(Ligne.left(N) + QLatin1Char('-'));
            Ligne = Ligne.mid(N);
            if (Coupe != nullptr) *Coupe = true;
        }
    }
    if (!Ligne.isEmpty()) R.push_back(Ligne);
    return R;
}

}  // namespace verbarium
