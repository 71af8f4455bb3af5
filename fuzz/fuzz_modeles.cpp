// SPDX-License-Identifier: MPL-2.0
// Arbitrary bytes as the grid templates' file and as a grid text from anywhere: every template
// kept is black and white squares only, follows its symmetry and stays within the cap, each under
// a name of its own; a grid text gives a grid or a reason, and every grid the working file's
// stricter reader takes from the same bytes.
#include <set>
#include <string>
#include <string_view>

#include "core/fichiergrille.h"
#include "core/modeles.h"
#include "fuzz/fuzz_commun.h"

using namespace verbarium;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view Texte(reinterpret_cast<const char*>(data), size);

    const TLectureModeles Modeles = ModelesDeTexte(Texte);
    std::set<std::string> Noms;
    for (const TModele& M : Modeles.Modeles) {
        EXIGE(!M.Nom.empty() && Noms.insert(M.Nom).second);
        EXIGE(EstSymetrique(M.Grille, M.Symetrie));
        EXIGE(M.Grille.NbNoires() <= M.Grille.MaxNoires());
        for (const std::string& R : M.Grille.Rangees()) EXIGE(R.find_first_not_of("*-") == std::string::npos);
    }

    const TLectureGrille Lecture = GrilleDeTexte(Texte);
    EXIGE(Lecture.Grille.has_value() == Lecture.Motif.empty());
    if (Lecture.Grille) EXIGE(GrilleDeTexte(Lecture.Grille->Texte()).Grille == Lecture.Grille);

    // Where both readers cut lines alike (every CR before an LF, every LF after a CR, no byte
    // 26), a grid the strict reader takes is the one the lenient reader takes.
    bool Comparable = true;
    for (std::size_t K = 0; K < size && Comparable; ++K) {
        if (data[K] == 13) Comparable = K + 1 < size && data[K + 1] == 10;
        if (data[K] == 10) Comparable = K > 0 && data[K - 1] == 13;
        if (data[K] == 26) Comparable = false;
    }
    if (!Comparable) return 0;
    DossierDeTravail();
    SourceMemoireEsd("grille.txt", Texte);
    const TLectureGrille Stricte = LitMotsCroises("grille.txt");
    SourceMemoireEsd("", {});
    if (Stricte.Grille) EXIGE(Lecture.Grille == Stricte.Grille);
    return 0;
}
