// SPDX-License-Identifier: MPL-2.0
// Text measured for print: in millimetres, on one reference device fine enough for every device
// (PDF, SVG, PNG, the printer) to break lines alike, and the printed pages' type.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>

#include <vector>

namespace verbarium {

// Family at Points, unhinted so that its measures do not depend on the device.
QFont PoliceImprimee(const QString& Famille, double Points, bool Gras = false, bool Italique = false);

class TMesureTexte {
public:
    TMesureTexte();
    double Largeur(const QFont& F, const QString& Texte) const;
    double Interligne(const QFont& F) const;
    double Hauteur(const QFont& F) const;  // ascent and descent
    double Ascendante(const QFont& F) const;

    // Lines broken at blanks, none for a text without a word; a word wider than the line is cut,
    // each part but the last ending with a hyphen and the last of three letters or more, and
    // Coupe, when given, says whether any was.
    std::vector<QString> Lignes(const QFont& F, const QString& Texte, double LargeurMm, bool* Coupe = nullptr) const;

private:
    QImage m_image;
};

}  // namespace verbarium
