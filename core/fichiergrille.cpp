// SPDX-License-Identifier: MPL-2.0
// The saved crossword's file: its names, its reader and its writer.
#include "core/fichiergrille.h"

#include <vector>

#include "core/declarations.h"
#include "dico/esd.h"

namespace verbarium {

std::string CheminMotsCroises(const std::string& Dossier) {
    std::string Chemin = Dossier;
    if (!Chemin.empty() && Chemin.back() != '/' && Chemin.back() != '\\') Chemin += '/';
    return Chemin + NomFichierMotsCroises;
}

std::string NomFichierRefuse(const std::string& Chemin, int N) {
    const std::size_t DebutNom = Chemin.find_last_of("/\\") + 1;  // 0 when there is no folder
    std::size_t Point = Chemin.rfind('.');
    if (Point == std::string::npos || Point <= DebutNom) Point = Chemin.size();
    return Chemin.substr(0, Point) + " (refusé " + LongIntToString(N) + ")" + Chemin.substr(Point);
}

// One line past the largest grid is enough for the validator to say "trop grand"; a read
// failure counts only when the lines read so far hold no other fault.
TLectureGrille LitMotsCroises(const std::string& Chemin) {
    TLectureGrille Lecture;
    TLecteurLignes Lecteur;
    if (!Lecteur.Ouvre(Chemin)) return Lecture;
    std::vector<std::string> Rangees;
    std::string Ligne;
    while (Rangees.size() <= static_cast<std::size_t>(TailleGrilleMax) && Lecteur.LisStr(Ligne))
        Rangees.push_back(Ligne);
    const bool Complet = Lecteur.Ferme();
    Lecture.Grille = TGrille::DepuisRangees(Rangees, &Lecture.Motif);
    if (Lecture.Motif.empty() && !Complet) {
        Lecture.Grille.reset();
        Lecture.Motif = "le fichier n'a pas pu être lu jusqu'au bout.";
    }
    return Lecture;
}

bool EcritMotsCroises(const std::string& Chemin, const TGrille& Grille) {
    TEcrivainLignes Ecrivain;
    for (const std::string& Rangee : Grille.Rangees()) Ecrivain.Ecris1(Rangee);
    return Ecrivain.FermeEcrit1(Chemin);
}

}  // namespace verbarium
