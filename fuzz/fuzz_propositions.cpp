// SPDX-License-Identifier: MPL-2.0
// Arbitrary grids and squares through the proposals in both directions: no out-of-bounds access,
// at most 4000 words listed, and each memo line's word is the word the line shows.
#include <optional>

#include "core/propositions.h"
#include "fuzz/fuzz_commun.h"

using namespace verbarium;

namespace {

// Every two-letter word, so that the 4000 cap can be reached on some slots.
TLexique Fixture() {
    TLexique lexique;
    for (const char* m : {"A", "Y", "CHAT", "CHIEN", "ABACUS", "TABASSE", "ATHENES", "ET", "AS"})
        lexique.AjouteMot(m, true);
    char mot[3] = "AA";
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b) {
            mot[0] = a;
            mot[1] = b;
            lexique.AjouteMot(mot, true);
        }
    for (const char* m : {"PARIS", "ATHENES", "LOIRE", "AI"}) lexique.AjouteMot(m, false);
    return lexique;
}

// The word a memo line shows: its letters once a proper noun's four blanks are gone.
std::optional<std::string> MotAffiche(const std::string& ligne) {
    const std::string mot = ligne.starts_with("    ") ? ligne.substr(4) : ligne;
    if (mot.empty()) return std::nullopt;
    for (const char c : mot)
        if (c < 'A' || c > 'Z') return std::nullopt;
    return mot;
}

}  // namespace

// Input: rows, columns, row and column of the square (raw bytes, any value), the list choice,
// then one byte per square of the 25 x 25 room: black, empty, a letter or an accented letter.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TLexique lexique = Fixture();
    if (size < 5) return 0;
    const auto lig = static_cast<std::int32_t>(static_cast<std::int8_t>(data[2]));
    const auto col = static_cast<std::int32_t>(static_cast<std::int8_t>(data[3]));
    const auto choix = static_cast<TChoixDico>(data[4] % 3);
    // Drawn over the whole room first, so that black squares outside the area are kept.
    TGrille g(TailleGrilleMax, TailleGrilleMax);
    std::size_t k = 5;
    for (std::int32_t i = 1; i <= TailleGrilleMax && k < size; ++i)
        for (std::int32_t j = 1; j <= TailleGrilleMax && k < size; ++j, ++k) {
            const std::uint8_t b = data[k];
            if (b < 40)
                g.FixeNoire(i, j, true);
            else if (b >= 'A' && b <= 'Z')
                g.FixeLettre(i, j, static_cast<char>(b));
            else if (b > 200)
                g.FixeLettre(i, j, TGrille::LettreDeTexte("\xc3\xa9"));
        }
    g.Redimensionne(2 + data[0] % 24, 2 + data[1] % 24);

    for (const bool horizontal : {true, false}) {
        const TPropositions p = Propose(lexique, g, lig, col, horizontal);
        EXIGE(!p.Orientation.empty());
        EXIGE(p.CaseBlanche == g.Blanche(lig, col));
        EXIGE(p.NbMots >= 0 && p.NbMots <= NbreMaxPropositions && p.NbMots == static_cast<std::int32_t>(p.Mots.size()));
        const std::vector<std::string> lignes = LignesPropositions(p);
        EXIGE(lignes.size() <= static_cast<std::size_t>(NbreMaxPropositions) + 25 + 4);
        if (!p.CaseBlanche)
            EXIGE(lignes.empty() && p.NbMots == 0);
        else
            EXIGE(p.Fente == g.FenteEn(lig, col, horizontal) && p.Fente.Long >= 1);
        const TLignesResultat avecMots = LignesEtMotsPropositions(p);
        EXIGE(avecMots.Lignes == lignes && avecMots.Mots.size() == lignes.size());
        std::int32_t mots = 0;
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            const std::optional<std::string> mot =
                avecMots.Mots[i].empty() ? std::nullopt : std::optional<std::string>(avecMots.Mots[i]);
            EXIGE(mot == MotAffiche(lignes[i]));
            if (!mot) continue;
            ++mots;
            EXIGE(static_cast<std::int32_t>(mot->size()) == p.Fente.Long);
        }
        EXIGE(mots == p.NbMots);
        // One click's reading gives the same, and nothing past the last line.
        if (!lignes.empty()) EXIGE(MotDeLigne(p, lignes.size() - 1) == MotAffiche(lignes.back()));
        EXIGE(MotDeLigne(p, lignes.size()) == std::nullopt);
        // The crossing's allowed letters, for a square of the slot and the list chosen.
        if (p.CaseBlanche) {
            const TFente croisement = g.FenteEn(lig, col, !horizontal);
            const std::string motif = g.MotFente(croisement);
            const TEnsLettres ens = EnsLettresPourContrainte(lexique, choix, StrMotToContrainte(TStrMot(motif)),
                                                             croisement.Rang(lig, col) + 1);
            for (int c = 0; c < 256; ++c)
                if (ens.Contient(static_cast<unsigned char>(c))) EXIGE(c >= 'A' && c <= 'Z');
        }
    }
    return 0;
}
