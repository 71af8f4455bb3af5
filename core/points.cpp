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

// A..Z, as many as the French bag holds.
constexpr std::array<std::int32_t, 26> Sac{9, 2, 2, 3, 15, 2, 2, 2, 8, 1, 1, 5, 3,
                                           6, 6, 2, 1, 6,  6, 6, 6, 2, 1, 1, 1, 1};

bool EstLettre(char C) { return C >= 'A' && C <= 'Z'; }

// C(N, K) as a double: the counts stay below 103, far inside its exact integers.
double Combinaisons(std::int32_t N, std::int32_t K) {
    if (K < 0 || K > N) return 0;
    double R = 1;
    for (std::int32_t I = 1; I <= K; ++I) R = R * static_cast<double>(N - K + I) / static_cast<double>(I);
    return R;
}

}  // namespace

std::int32_t ValeurLettre(char C) { return EstLettre(C) ? Valeurs[static_cast<std::size_t>(C - 'A')] : 0; }

std::int32_t NbreDansSac(char C) { return EstLettre(C) ? Sac[static_cast<std::size_t>(C - 'A')] : 0; }

double ProbabiliteTirage(std::string_view Mot) {
    std::array<std::int32_t, 26> Compte{};
    std::int32_t N = 0;
    for (const char C : Mot)
        if (EstLettre(C)) {
            ++Compte[static_cast<std::size_t>(C - 'A')];
            ++N;
        }
    // Letters in A..Z order, so the same letters in any order give the very same double.
    double P = 1;
    for (std::size_t I = 0; I < Compte.size(); ++I) P *= Combinaisons(Sac[I], Compte[I]);
    return P / Combinaisons(NbreTuilesSac, N);
}

TJeu JoueMot(const TStock& Stock, std::string_view Mot, char Plateau) {
    TJeu Jeu;
    Jeu.Texte.assign(Mot);
    const bool Libre = Stock[IndexJoker] > 0;
    // Every occurrence of a letter is worth the same, so tiles first (leftmost) and blanks for
    // what the tiles cannot cover give the highest value the stock allows. The board's letter
    // is one more tile of its kind, and not one of the stock.
    TStock Reste = Stock;
    std::int32_t Tuiles = 0;
    if (EstLettre(Plateau)) {
        ++Reste[static_cast<std::size_t>(Plateau - 'A') + 1];
        --Tuiles;
    }
    for (char& C : Jeu.Texte) {
        if (!EstLettre(C)) continue;
        const auto I = static_cast<std::size_t>(C - 'A') + 1;
        if (Libre || Reste[I] > 0) {
            if (!Libre) --Reste[I];
            Jeu.Points += ValeurLettre(C);
            ++Tuiles;
        } else if (Reste[IndexBlanc] > 0) {
            --Reste[IndexBlanc];
            C = static_cast<char>(C - 'A' + 'a');
            ++Tuiles;
        } else {
            C = static_cast<char>(C - 'A' + 'a');
        }
    }
    Jeu.Prime = !Libre && Tuiles == TuilesChevalet;
    if (Jeu.Prime) Jeu.Points += PrimeSeptTuiles;
    return Jeu;
}

}  // namespace verbarium
