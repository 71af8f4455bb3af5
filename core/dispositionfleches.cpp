// SPDX-License-Identifier: MPL-2.0
// The standard layout: the fixed frame of the first row and column, then a depth-first choice of
// the inner definition squares, square by square in reading order, on the run lengths alone.
#include "core/dispositionfleches.h"

#include <utility>
#include <vector>

#include "core/declarations.h"

namespace verbarium {

namespace {

// Each pattern tried gets this many squares before the next one is tried.
constexpr std::int64_t NoeudsParMotif = 20'000;

// A diagonal pattern of inner definition squares: (Lig, Col) is one when
// (Col + Pente * Lig + Decalage) mod Pas is 0, which puts one every Pas squares along each row
// and each column (Pente prime to Pas), never two side by side. The search starts from it and
// departs from it where the edges or the run lengths require.
struct TMotif {
    std::int32_t Pas;
    std::int32_t Pente;
    std::int32_t Decalage;
    bool Definition(std::int32_t Lig, std::int32_t Col) const { return (Col + Pente * Lig + Decalage) % Pas == 0; }
};

class TPlaceur {
public:
    // SansVide: spare the first row's and column's last definition squares their only word.
    TPlaceur(std::int32_t Lignes, std::int32_t Colonnes, TMotif Motif, bool SansVide)
        : m_lignes(Lignes),
          m_colonnes(Colonnes),
          m_motif(Motif),
          m_sansVide(SansVide),
          m_definition(static_cast<std::size_t>(Lignes) * static_cast<std::size_t>(Colonnes), false),
          m_colonne(static_cast<std::size_t>(Colonnes) + 1, 0) {}

    // True when every inner square got its kind; Definition() then says which.
    bool Place() {
        // Runs through the first row: a letter there starts its column's run.
        for (std::int32_t C = 2; C <= m_colonnes; ++C) m_colonne[static_cast<std::size_t>(C)] = C % 2 == 0 ? 1 : 0;
        return Case(2, 2, PremierDeRangee(2));
    }
    bool Definition(std::int32_t Lig, std::int32_t Col) const { return m_definition[Indice(Lig, Col)]; }

private:
    std::size_t Indice(std::int32_t Lig, std::int32_t Col) const {
        return static_cast<std::size_t>((Lig - 1) * m_colonnes + Col - 1);
    }
    // The row's run at its second square: its first square is a letter on even rows.
    static std::int32_t PremierDeRangee(std::int32_t Lig) { return Lig % 2 == 0 ? 1 : 0; }

    // Square (Lig, Col) with Rangee letters before it in its row's run.
    bool Case(std::int32_t Lig, std::int32_t Col, std::int32_t Rangee) {
        if (Col > m_colonnes) {
            ++Lig;
            Col = 2;
            Rangee = PremierDeRangee(Lig);
        }
        if (Lig > m_lignes) return true;
        if (++m_noeuds > NoeudsParMotif) return false;
        std::int32_t& Colonne = m_colonne[static_cast<std::size_t>(Col)];
        const std::int32_t Au = Colonne;
        // A letter left alone at the end of its row (or column) must be in the word of the other
        // direction: the square above it (or before it) is a letter too.
        const bool Lettre = Rangee < LongueurMaxDisposition && Colonne < LongueurMaxDisposition &&
                            !(Col == m_colonnes && Rangee == 0 && Colonne == 0) &&
                            !(Lig == m_lignes && Colonne == 0 && Rangee == 0);
        // A definition square ends runs of two letters or more, or stands against another
        // definition square (which then defines nothing that way); the corner would define nothing,
        // nor would, when the search is told to spare them, the first square of the last column (or
        // row) with one below (or beside) it.
        const auto Fin = [](std::int32_t Run) { return Run == 0 || Run >= LongueurMinDisposition; };
        const bool Def = Fin(Rangee) && Fin(Colonne) && !(Rangee == 0 && Colonne == 0) &&
                         !(Lig == m_lignes && Col == m_colonnes) &&
                         !(m_sansVide && Colonne == 0 && Lig == 2 && Col == m_colonnes) &&
                         !(m_sansVide && Rangee == 0 && Col == 2 && Lig == m_lignes);
        // The pattern's squares first, where they end a word in both directions; and a run about
        // to outgrow the longest word that cannot reach the edge in time is cut as soon as it may
        // be (left to a forced cut, it can meet a square where none is allowed).
        const bool Urgent =
            (Colonne >= LongueurMaxDisposition - 2 && Colonne + (m_lignes - Lig + 1) > LongueurMaxDisposition) ||
            (Rangee >= LongueurMaxDisposition - 2 && Rangee + (m_colonnes - Col + 1) > LongueurMaxDisposition);
        const bool DefDAbord = Def && (Urgent || (m_motif.Definition(Lig, Col) && Rangee >= LongueurMinDisposition &&
                                                  Colonne >= LongueurMinDisposition));
        for (const bool EstDef : {DefDAbord, !DefDAbord}) {
            if (EstDef ? !Def : !Lettre) continue;
            m_definition[Indice(Lig, Col)] = EstDef;
            Colonne = EstDef ? 0 : Au + 1;
            if (Case(Lig, Col + 1, EstDef ? 0 : Rangee + 1)) return true;
            Colonne = Au;
            m_definition[Indice(Lig, Col)] = false;
            if (m_noeuds > NoeudsParMotif) return false;
        }
        return false;
    }

    std::int32_t m_lignes;
    std::int32_t m_colonnes;
    TMotif m_motif;
    bool m_sansVide;
    std::vector<bool> m_definition;
    std::vector<std::int32_t> m_colonne;  // per column, the letters of its current run
    std::int64_t m_noeuds = 0;
};

// The patterns in the order tried: words of 6 letters first, then 5, 7 and 4.
std::vector<TMotif> Motifs() {
    std::vector<TMotif> R;
    for (const std::int32_t Pas : {7, 6, 8, 5})
        for (std::int32_t Pente = 2; Pente < Pas - 1; ++Pente) {
            std::int32_t A = Pas;
            std::int32_t B = Pente;
            while (B != 0) A = std::exchange(B, A % B);
            if (A != 1) continue;
            for (std::int32_t Decalage = 0; Decalage < Pas; ++Decalage) R.push_back({Pas, Pente, Decalage});
        }
    return R;
}

// Gives the square the definitions of the words its arrows would start, those of two letters
// or more, in the order given.
void Definit(TGrilleFleches& G, std::int32_t Lig, std::int32_t Col, std::initializer_list<TFleche> Fleches) {
    for (const TFleche F : Fleches) {
        const auto Rang = static_cast<std::int32_t>(G.Definitions(Lig, Col).size());
        G.AjouteDefinition(Lig, Col, {F, {}, {}});
        if (G.FenteDe({Lig, Col, Rang}).Long < LongueurMinDisposition) G.RetireDefinition({Lig, Col, Rang});
    }
}

// The grid of a placement: the frame, the inner squares, their definitions; nothing when a word
// is longer than the layout allows or the layout has a fault.
std::optional<TGrilleFleches> Disposition(const TPlaceur& Placeur, std::int32_t Lignes, std::int32_t Colonnes) {
    TGrilleFleches G(Lignes, Colonnes);

    for (std::int32_t C = 1; C <= Colonnes; C += 2) G.FixeCaseDefinition(1, C, true);
    for (std::int32_t L = 3; L <= Lignes; L += 2) G.FixeCaseDefinition(L, 1, true);
    for (std::int32_t L = 2; L <= Lignes; ++L)
        for (std::int32_t C = 2; C <= Colonnes; ++C)
            if (Placeur.Definition(L, C)) G.FixeCaseDefinition(L, C, true);
    Definit(G, 1, 1, {TFleche::DroitePuisBas, TFleche::BasPuisDroite});
    for (std::int32_t C = 3; C <= Colonnes; C += 2) Definit(G, 1, C, {TFleche::Bas, TFleche::DroitePuisBas});
    for (std::int32_t L = 3; L <= Lignes; L += 2) Definit(G, L, 1, {TFleche::Droite, TFleche::BasPuisDroite});
    for (std::int32_t L = 2; L <= Lignes; ++L)
        for (std::int32_t C = 2; C <= Colonnes; ++C)
            if (Placeur.Definition(L, C)) Definit(G, L, C, {TFleche::Droite, TFleche::Bas});
    // The frame's own runs (a row or column edge to edge) are not cut by the search's rules
    // alone when the grid is narrow: refuse rather than give a word past 9 letters.
    for (const TFente& F : G.Fentes())
        if (F.Long > LongueurMaxDisposition) return std::nullopt;
    if (!G.Defauts().empty()) return std::nullopt;
    return G;
}

bool DefinitionVide(const TGrilleFleches& G) {
    for (std::int32_t L = 1; L <= G.Lignes(); ++L)
        for (std::int32_t C = 1; C <= G.Colonnes(); ++C)
            if (G.EstDefinition(L, C) && G.Definitions(L, C).empty()) return true;
    return false;
}

}  // namespace

std::optional<TGrilleFleches> DispositionStandard(std::int32_t Lignes, std::int32_t Colonnes) {
    if (Lignes < TailleGrilleMin || Lignes > TailleGrilleMax || Colonnes < TailleGrilleMin ||
        Colonnes > TailleGrilleMax)
        return std::nullopt;
    // A definition square that defines nothing is a waste of the page: a layout without one
    // first, from any pattern, then one with.
    for (const bool SansVide : {true, false})
        for (const TMotif& Motif : Motifs()) {
            TPlaceur Placeur(Lignes, Colonnes, Motif, SansVide);
            if (!Placeur.Place()) continue;
            std::optional<TGrilleFleches> G = Disposition(Placeur, Lignes, Colonnes);
            if (G && (!SansVide || !DefinitionVide(*G))) return G;
        }
    return std::nullopt;
}

std::string MessageSansDisposition(std::int32_t Lignes, std::int32_t Colonnes) {
    return "aucune disposition standard de " + LongIntToString(Lignes) + " × " + LongIntToString(Colonnes) +
           " ne donne des mots de 2 à 9 lettres.";
}

}  // namespace verbarium
