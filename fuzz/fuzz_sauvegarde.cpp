// SPDX-License-Identifier: MPL-2.0
// Arbitrary bytes as a saved crossword through the real reader: either a grid of 2..25 x 2..25
// with only black squares, empty squares and A..Z, or the empty 10 x 10 fallback.
#include "fuzz/fuzz_commun.h"
#include "core/motscroises.h"
#include "core/sauvegarde.h"

using namespace verbarium;

namespace {

// Size, refusal reason and every square of the room.
std::string EmpreinteGrille(const std::string& raison) {
    std::string e = std::to_string(NbLignes) + 'x' + std::to_string(NbColonnes) + raison + '\n';
    for (std::int32_t i = 1; i <= TailleGrilleMax; ++i)
        for (std::int32_t j = 1; j <= TailleGrilleMax; ++j) e += (EstNoire[i][j] ? "*" : "") + Cellule(j, i) + ',';
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DossierDeTravail();
    static unsigned compteur = 0;
    InitMotsCroises();
    // From memory; one input in 64 from a real file as well, which must read the same.
    SourceMemoireEsd("grille.txt", {reinterpret_cast<const char*>(data), size});
    std::string raison;
    const bool accepte = ChargeMotsCroises("grille.txt", &raison);
    SourceMemoireEsd("", {});
    if (compteur++ % 64 == 0) {
        const std::string memoire = EmpreinteGrille(raison);
        EcritFichier("grille.txt", data, size);
        std::string raisonFichier;
        EXIGE(ChargeMotsCroises("grille.txt", &raisonFichier) == accepte);
        EXIGE(EmpreinteGrille(raisonFichier) == memoire);
        std::remove("grille.txt");
    }
    EXIGE(NbLignes >= 2 && NbLignes <= TailleGrilleMax && NbColonnes >= 2 && NbColonnes <= TailleGrilleMax);
    if (!accepte) EXIGE(NbLignes == 10 && NbColonnes == 10);
    for (std::int32_t i = 1; i <= TailleGrilleMax; ++i)
        for (std::int32_t j = 1; j <= TailleGrilleMax; ++j) {
            const std::string& t = Cellule(j, i);
            EXIGE(t.empty() || (t.size() == 1 && t[0] >= 'A' && t[0] <= 'Z'));
            if (!accepte || i > NbLignes || j > NbColonnes) EXIGE(!EstNoire[i][j] && t.empty());
            if (EstNoire[i][j]) EXIGE(t.empty());
        }
    AfficheMotsCroises();
    EXIGE(NbCasesNoires >= 0 && NbCasesNoires <= NbLignes * NbColonnes);
    return 0;
}
