// SPDX-License-Identifier: MPL-2.0
// Arbitrary bytes as a saved crossword through the real reader: either a grid of 2..25 x 2..25
// with only black squares, empty squares and A..Z, which the writer gives back whole, or a reason.
#include "core/fichiergrille.h"
#include "fuzz/fuzz_commun.h"

using namespace verbarium;

namespace {

bool MemeLecture(const TLectureGrille& a, const TLectureGrille& b) {
    return a.Grille == b.Grille && a.Motif == b.Motif;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DossierDeTravail();
    static unsigned compteur = 0;
    // From memory; one input in 64 from a real file as well, which must read the same.
    SourceMemoireEsd("grille.txt", {reinterpret_cast<const char*>(data), size});
    const TLectureGrille lecture = LitMotsCroises("grille.txt");
    SourceMemoireEsd("", {});
    const bool aussiFichier = compteur++ % 64 == 0;
    if (aussiFichier) {
        EcritFichier("grille.txt", data, size);
        EXIGE(MemeLecture(LitMotsCroises("grille.txt"), lecture));
        std::remove("grille.txt");
    }
    // Bytes in memory always open: a grid or a reason, never both, never neither.
    EXIGE(lecture.Grille.has_value() == lecture.Motif.empty());
    if (!lecture.Grille) return 0;

    const TGrille& g = *lecture.Grille;
    EXIGE(g.Lignes() >= 2 && g.Lignes() <= TailleGrilleMax && g.Colonnes() >= 2 && g.Colonnes() <= TailleGrilleMax);
    for (std::int32_t i = 1; i <= TailleGrilleMax; ++i)
        for (std::int32_t j = 1; j <= TailleGrilleMax; ++j) {
            const char c = g.Case(i, j);
            EXIGE(c == CaseNoire || c == CaseBlanche || (c >= 'A' && c <= 'Z'));
            if (!g.DansZone(i, j)) EXIGE(!g.Noire(i, j) && g.Lettre(i, j) == 0);
        }
    EXIGE(TGrille::DepuisRangees(g.Rangees()) == g);
    EXIGE(g.NbNoires() >= 0 && g.NbNoires() <= g.Lignes() * g.Colonnes());
    for (const TFente& f : g.Fentes()) {
        EXIGE(f.Long >= 2 && g.FenteEn(f.Lig, f.Col, f.Horizontal) == f);
        EXIGE(g.MotFente(f).find(CaseNoire) == std::string::npos);
    }
    if (aussiFichier) {
        // What the writer writes reads back as the same grid.
        EXIGE(EcritMotsCroises("ecrite.txt", g));
        const TLectureGrille relue = LitMotsCroises("ecrite.txt");
        EXIGE(relue.Grille == g && relue.Motif.empty());
        std::remove("ecrite.txt");
    }
    return 0;
}
