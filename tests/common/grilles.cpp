// SPDX-License-Identifier: MPL-2.0
// Crossword grids for the tests, from and to rows of text.
#include "common/grilles.h"

namespace verbarium {

TGrille GrilleDe(const QStringList& Rangees) {
    TGrille Grille(static_cast<std::int32_t>(Rangees.size()), static_cast<std::int32_t>(Rangees.value(0).size()));
    for (int I = 1; I <= Rangees.size(); ++I) {
        const QString& Rangee = Rangees[I - 1];
        for (int J = 1; J <= Rangee.size(); ++J) {
            const QChar C = Rangee[J - 1];
            if (C == QLatin1Char('*'))
                Grille.FixeNoire(I, J, true);
            else
                Grille.FixeLettre(I, J, TGrille::LettreDeTexte(QString(C).toStdString()));
        }
    }
    return Grille;
}

QStringList RangeesDe(const TGrille& Grille) {
    QStringList R;
    for (const std::string& Rangee : Grille.Rangees()) R << QString::fromStdString(Rangee);
    return R;
}

}  // namespace verbarium
