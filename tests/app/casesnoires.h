// SPDX-License-Identifier: MPL-2.0
// The squares a crossword grid paints black, read off its pixels as the user sees them.
#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QTableView>

namespace verbarium {

// The squares (row, column), in reading order, whose first CoteNoir x CoteNoir pixels from
// their corner are all black.
inline QList<QPair<int, int>> CasesPeintesNoires(QTableView* Grille, int CoteNoir) {
    const QImage Image = Grille->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QAbstractItemModel* Modele = Grille->model();
    QList<QPair<int, int>> Noires;
    for (int Lig = 1; Lig < Modele->rowCount(); ++Lig)
        for (int Col = 1; Col < Modele->columnCount(); ++Col) {
            const QRect Cellule = Grille->visualRect(Modele->index(Lig, Col));
            bool Noire = Cellule.right() < Image.width() && Cellule.bottom() < Image.height();
            for (int Y = 0; Noire && Y < CoteNoir; ++Y)
                for (int X = 0; Noire && X < CoteNoir; ++X)
                    Noire = Image.pixel(Cellule.x() + X, Cellule.y() + Y) == qRgb(0, 0, 0);
            if (Noire) Noires << qMakePair(Lig, Col);
        }
    return Noires;
}

}  // namespace verbarium
