// SPDX-License-Identifier: MPL-2.0
// Small fixtures shared by the tests.
#include "common/fixtures.h"

#include "core/motscroises.h"
#include "dico/provisoire.h"

namespace verbarium {


TLexique LexiqueDe(const std::vector<std::string>& Communs, const std::vector<std::string>& Propres) {
    TLexique Lexique;
    for (const std::string& W : Communs) Lexique.AjouteMot(W, true);
    for (const std::string& W : Propres) Lexique.AjouteMot(W, false);
    return Lexique;
}

void Remplit(const std::vector<std::string>& Communs, const std::vector<std::string>& Propres) {
    PoseLexiqueProvisoire(LexiqueDe(Communs, Propres));
}

std::vector<std::string> Mots(const QStringList& Liste) {
    std::vector<std::string> R;
    for (const QString& Q : Liste) R.push_back(Q.toStdString());
    return R;
}

void PoseGrille(const QStringList& Rangees) {
    InitMotsCroises();
    NbLignes = static_cast<std::int32_t>(Rangees.size());
    NbColonnes = static_cast<std::int32_t>(Rangees.value(0).size());
    for (int I = 1; I <= Rangees.size(); ++I) {
        const QString& Rangee = Rangees[I - 1];
        for (int J = 1; J <= Rangee.size(); ++J) {
            const QChar C = Rangee[J - 1];
            if (C == '*')
                EstNoire[static_cast<std::size_t>(I)][static_cast<std::size_t>(J)] = true;
            else if (C != '-')
                FixeCellule(J, I, QString(C).toStdString());
        }
    }
}

QStringList Rangees() {
    QStringList R;
    for (int I = 1; I <= NbLignes; ++I) {
        QString Rangee;
        for (int J = 1; J <= NbColonnes; ++J) {
            const std::string& T = Cellule(J, I);
            if (EstNoire[static_cast<std::size_t>(I)][static_cast<std::size_t>(J)])
                Rangee += '*';
            else if (T.empty())
                Rangee += '-';
            else
                Rangee += T.size() == 1 ? QString::fromStdString(T) : QString("#");
        }
        R << Rangee;
    }
    return R;
}

}  // namespace verbarium
