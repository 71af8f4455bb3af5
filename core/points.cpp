// SPDX-License-Identifier: MPL-2.0
// Tile values and blanks of a played word.
#include "core/points.h"

#include <array>

namespace verbarium {

namespace {

constexpr std::size_t IndexJoker = 0;
constexpr std::size_t IndexBlanc = 27;

// A..Z, as the French tile set values them.
constexpr std::array<std::int32_t, 26> Valeurs{1, 3, 3, 2, 1, 4, 2, 4, 1, 8,  10, 1,  2,
                                               1, 1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10};

bool EstLettre(char C) { return C >= 'A' && C <= 'Z'; }

}  // namespace

std::int32_t ValeurLettre(char C) { return EstLettre(C) ? Valeurs[static_cast<std::size_t>(C - 'A')] : 0; }

TJeu JoueMot(const TStock& Stock, std::string_view Mot) {
    TJeu Jeu;
    Jeu.Texte.assign(Mot);
    const bool Libre = Stock[IndexJoker] > 0;
    // Every occurrence of a letter is worth the same, so tiles first (leftmost) and blanks for
    // what the tiles cannot cover give the highest value the stock allows.
    TStock Reste = Stock;
    for (char& C : Jeu.Texte) {
        if (!EstLettre(C)) continue;
        const auto I = static_cast<std::size_t>(C - 'A') + 1;
        if (Libre || Reste[I] > 0) {
            if (!Libre) --Reste[I];
            Jeu.Points += ValeurLettre(C);
        } else {
            if (Reste[IndexBlanc] > 0) --Reste[IndexBlanc];
            C = static_cast<char>(C - 'A' + 'a');
        }
    }
    return Jeu;
}

}  // namespace verbarium
