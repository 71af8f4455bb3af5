// SPDX-License-Identifier: MPL-2.0
// Grid templates: standard layouts of black squares shipped beside the program (modeles/
// Modeles.txt), each with its name and the symmetry it follows, and their reader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/grille.h"
#include "core/retouches.h"

namespace verbarium {

// The templates' file, in the folder "modeles" beside the program.
inline constexpr const char* DossierModeles = "modeles";
inline constexpr const char* NomFichierModeles = "Modeles.txt";
// DossierProgramme + a separator unless it ends with one + "modeles/Modeles.txt".
std::string CheminModeles(const std::string& DossierProgramme);

struct TModele {
    std::string Nom;
    TSymetrie Symetrie = TSymetrie::Aucune;
    TGrille Grille;  // black and white squares only
};

// The templates a text describes, in its order: "Modèle : NOM", "Symétrie : NOM", the rows
// ('*' black, '-' white), a blank line or the end; '#' lines are comments; LF or CR LF. A
// template that is refused (no name, a name already given, an unknown or missing symmetry, rows
// the grid reader refuses, letters, black squares its symmetry does not mirror, more than the
// cap) is left out, and Refus says why in French, naming its line; the others are kept.
// Lu is false when the file could not be opened.
struct TLectureModeles {
    std::vector<TModele> Modeles;
    std::vector<std::string> Refus;
    bool Lu = false;
};
TLectureModeles ModelesDeTexte(std::string_view Texte);
TLectureModeles LitModeles(const std::string& Chemin);

}  // namespace verbarium
