// SPDX-License-Identifier: MPL-2.0
// The crossword's texts: slot keys, cleaning, kept-aside definitions, French numbering.
#include "core/definitions.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace verbarium {

namespace {

// Length of the valid UTF-8 character at S[I] (1..4), or 0 when the bytes there are not one.
std::size_t LongueurCaractere(std::string_view S, std::size_t I, std::uint32_t& Point) {
    const auto Octet = [&S](std::size_t K) { return static_cast<unsigned char>(S[K]); };
    const unsigned char B = Octet(I);
    std::size_t N = 0;
    std::uint32_t Min = 0;
    if (B < 0x80) {
        Point = B;
        return 1;
    }
    if ((B & 0xE0U) == 0xC0U) {
        N = 2;
        Point = B & 0x1FU;
        Min = 0x80;
    } else if ((B & 0xF0U) == 0xE0U) {
        N = 3;
        Point = B & 0x0FU;
        Min = 0x800;
    } else if ((B & 0xF8U) == 0xF0U) {
        N = 4;
        Point = B & 0x07U;
        Min = 0x10000;
    } else {
        return 0;
    }
    if (I + N > S.size()) return 0;
    for (std::size_t K = 1; K < N; ++K) {
        const unsigned char C = Octet(I + K);
        if ((C & 0xC0U) != 0x80U) return 0;
        Point = (Point << 6U) | (C & 0x3FU);
    }
    if (Point < Min || Point > 0x10FFFF || (Point >= 0xD800 && Point <= 0xDFFF)) return 0;
    return N;
}

bool EstControle(std::uint32_t Point) {
    return Point < 0x20 || (Point >= 0x7F && Point <= 0x9F) || Point == 0x2028 || Point == 0x2029;
}

}  // namespace

bool TOrdreFentes::operator()(const TFente& A, const TFente& B) const {
    // Across first (true before false), then the French reading order of each direction.
    const auto Cle = [](const TFente& F) {
        return std::make_tuple(!F.Horizontal, F.Horizontal ? F.Lig : F.Col, F.Horizontal ? F.Col : F.Lig, F.Long);
    };
    return Cle(A) < Cle(B);
}

bool FentePossible(const TFente& Fente) {
    if (Fente.Long < 2 || Fente.Long > TailleGrilleMax) return false;
    if (Fente.Lig < 1 || Fente.Col < 1 || Fente.Lig > TailleGrilleMax || Fente.Col > TailleGrilleMax) return false;
    const std::int32_t Fin = (Fente.Horizontal ? Fente.Col : Fente.Lig) + Fente.Long - 1;
    return Fin <= TailleGrilleMax;
}

std::string TexteNettoye(std::string_view Texte, std::size_t Max) {
    std::string R;
    R.reserve(std::min(Texte.size(), Max + 4));
    for (std::size_t I = 0; I < Texte.size();) {
        std::uint32_t Point = 0;
        const std::size_t N = LongueurCaractere(Texte, I, Point);
        if (N == 0) {
            R += '?';
            ++I;
        } else if (EstControle(Point)) {
            R += ' ';
            I += N;
        } else if (Point == 0xFEFF) {
            I += N;  // a byte-order mark, invisible: JSON readers drop one that starts a text
        } else {
            R.append(Texte.substr(I, N));
            I += N;
        }
    }
    const std::size_t Debut = R.find_first_not_of(' ');
    if (Debut == std::string::npos) return {};
    R.erase(0, Debut);
    R.erase(R.find_last_not_of(' ') + 1);
    if (R.size() > Max) {
        // Back to the first byte of the character the bound falls in.
        std::size_t Coupe = Max;
        while (Coupe > 0 && (static_cast<unsigned char>(R[Coupe]) & 0xC0U) == 0x80U) --Coupe;
        R.resize(Coupe);
        R.erase(R.find_last_not_of(' ') + 1);
    }
    return R;
}

std::string ChiffresRomainsAscii(std::int32_t N) {
    if (N < 1 || N > 3999) return {};
    struct TChiffre {
        std::int32_t Valeur;
        const char* Texte;
    };
    static constexpr std::array<TChiffre, 13> Chiffres{{{1000, "M"},
                                                        {900, "CM"},
                                                        {500, "D"},
                                                        {400, "CD"},
                                                        {100, "C"},
                                                        {90, "XC"},
                                                        {50, "L"},
                                                        {40, "XL"},
                                                        {10, "X"},
                                                        {9, "IX"},
                                                        {5, "V"},
                                                        {4, "IV"},
                                                        {1, "I"}}};
    std::string Texte;
    for (const TChiffre& C : Chiffres)
        for (; N >= C.Valeur; N -= C.Valeur) Texte += C.Texte;
    return Texte;
}

std::string NumeroFrancais(const TFente& Fente) {
    return Fente.Horizontal ? ChiffresRomainsAscii(Fente.Lig) : std::to_string(Fente.Col);
}

void TDefinitions::FixeTitre(std::string_view Titre) { m_titre = TexteNettoye(Titre, TailleMaxTitre); }

void TDefinitions::FixeAuteur(std::string_view Auteur) { m_auteur = TexteNettoye(Auteur, TailleMaxTitre); }

std::string TDefinitions::Definition(const TFente& Fente) const {
    const auto Trouve = m_definitions.find(Fente);
    return Trouve == m_definitions.end() ? std::string() : Trouve->second;
}

void TDefinitions::FixeDefinition(const TFente& Fente, std::string_view Texte) {
    if (!FentePossible(Fente)) return;
    std::string Propre = TexteNettoye(Texte, TailleMaxDefinition);
    if (Propre.empty())
        m_definitions.erase(Fente);
    else
        m_definitions[Fente] = std::move(Propre);
}

std::vector<std::pair<TFente, std::string>> TDefinitions::Ecartees(const TGrille& Grille) const {
    std::vector<std::pair<TFente, std::string>> R;
    for (const auto& [Fente, Texte] : m_definitions) {
        const TFente Actuelle = Grille.FenteEn(Fente.Lig, Fente.Col, Fente.Horizontal);
        if (!(Actuelle == Fente)) R.emplace_back(Fente, Texte);
    }
    return R;
}

std::vector<std::string> DefinitionsRangee(const TDocumentMotsCroises& Document, bool Horizontal, std::int32_t Rangee) {
    std::vector<std::string> R;
    const TGrille& G = Document.Grille;
    const std::int32_t Longueur = Horizontal ? G.Colonnes() : G.Lignes();
    if (Rangee < 1 || Rangee > (Horizontal ? G.Lignes() : G.Colonnes())) return R;
    for (std::int32_t K = 1; K <= Longueur;) {
        const TFente F = Horizontal ? G.FenteEn(Rangee, K, true) : G.FenteEn(K, Rangee, false);
        if (F.Long >= 2) R.push_back(Document.Definitions.Definition(F));
        K += std::max(F.Long, std::int32_t{1});
    }
    return R;
}

}  // namespace verbarium
