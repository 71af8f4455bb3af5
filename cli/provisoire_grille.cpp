// SPDX-License-Identifier: MPL-2.0
// PROVISOIRE — the saved-crossword reader and writer over the old grid state and line writer;
// deleted at merge.
//
// Calls in: cli/grille.cpp.
// Calls out: InitMotsCroises, ChargeMotsCroises (core/motscroises, core/sauvegarde),
// GrilleCourante (core/provisoire_solveur); InitEsd, Ecris1, FermeEcrit1 (dico/esd).
#include "cli/provisoire_grille.h"

#include "core/motscroises.h"
#include "core/provisoire_solveur.h"
#include "core/sauvegarde.h"
#include "dico/esd.h"

namespace verbarium {

TLectureGrille LitMotsCroises(const std::string& Chemin) {
    TLectureGrille Lecture;
    InitMotsCroises();
    if (ChargeMotsCroises(Chemin, &Lecture.Motif)) Lecture.Grille = GrilleCourante();
    return Lecture;
}

bool EcritMotsCroises(const std::string& Chemin, const TGrille& Grille) {
    InitEsd();
    for (const std::string& Rangee : Grille.Rangees()) Ecris1(Rangee);
    if (FermeEcrit1(Chemin)) return true;
    InitEsd();
    return false;
}

}  // namespace verbarium
