// SPDX-License-Identifier: MPL-2.0
// Arbitrary grids and current squares through both proposal handlers: no out-of-bounds access,
// at most 4000 words listed.
#include "core/bd.h"
#include "core/canaux.h"
#include "fuzz/fuzz_commun.h"
#include "core/motscroises.h"

using namespace verbarium;

namespace {

// Every two-letter word, so that the 4000 cap can be reached on some slots.
void Fixture() {
    VideDicos();
    for (const char* m : {"A", "Y", "CHAT", "CHIEN", "ABACUS", "TABASSE", "ATHENES", "ET", "AS"}) Range(m, true);
    char mot[3] = "AA";
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b) {
            mot[0] = a;
            mot[1] = b;
            Range(mot, true);
        }
    for (const char* m : {"PARIS", "ATHENES", "LOIRE", "AI"}) Range(m, false);
}

}  // namespace

// Input: rows, columns, current row and column (raw bytes, any value), the choice, then one
// byte per square: black, empty, a letter or a stray text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool pret = false;
    if (!pret) {
        Fixture();
        pret = true;
    }
    if (size < 5) return 0;
    InitMotsCroises();
    NbLignes = 2 + data[0] % 24;
    NbColonnes = 2 + data[1] % 24;
    const auto lig = static_cast<std::int32_t>(static_cast<std::int8_t>(data[2]));
    const auto col = static_cast<std::int32_t>(static_cast<std::int8_t>(data[3]));
    DicoItemIndex = data[4] % 3;
    std::size_t k = 5;
    for (std::int32_t i = 1; i <= TailleGrilleMax && k < size; ++i)
        for (std::int32_t j = 1; j <= TailleGrilleMax && k < size; ++j, ++k) {
            const std::uint8_t b = data[k];
            if (b < 40) EstNoire[i][j] = true;
            else if (b >= 'A' && b <= 'Z') FixeCellule(j, i, std::string(1, static_cast<char>(b)));
            else if (b > 200) FixeCellule(j, i, "\xc3\xa9");
        }
    if (data[4] & 0x80) AfficheMotsCroises();
    SelectionneCase(col, lig);
    for (int sens = 0; sens < 2; ++sens) {
        const std::string orientation = sens == 0 ? ProposeMotHorizontal() : ProposeMotVertical();
        EXIGE(!orientation.empty());
        EXIGE(CompteurSorties >= 0 && CompteurSorties <= 4000);
        EXIGE(LignesCanal(CanalMemoMotsCroisesSortie).size() <= 4000 + 25 + 4);
    }
    return 0;
}
