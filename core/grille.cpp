// SPDX-License-Identifier: MPL-2.0
// The grid value: its area, squares, saved notation and slots.
#include "core/grille.h"

#include <algorithm>

#include "core/declarations.h"

namespace verbarium {

namespace {

bool EstMajuscule(char C) { return C >= 'A' && C <= 'Z'; }
bool CaractereLegal(char C) { return C == CaseNoire || C == CaseBlanche || EstMajuscule(C); }
std::int32_t Borne(std::int32_t N) { return std::clamp(N, TailleGrilleMin, TailleGrilleMax); }

}  // namespace

std::int32_t MaxCasesNoires(std::int32_t Lignes, std::int32_t Colonnes) {
    return std::max(NbMaxCasesNoires, Lignes * Colonnes / 4);
}

std::string MessageMaxCasesNoires() { return MessageMaxCasesNoires(NbMaxCasesNoires); }

std::string MessageMaxCasesNoires(std::int32_t Max) {
    return "le nombre maximal de cases noires " + LongIntToString(Max) + " est dépassé.";
}

std::int32_t TFente::Rang(std::int32_t L, std::int32_t C) const {
    const std::int32_t K = Horizontal ? C - Col : L - Lig;
    const bool MemeRangee = Horizontal ? L == Lig : C == Col;
    return MemeRangee && K >= 0 && K < Long ? K : -1;
}

TGrille::TGrille() = default;

TGrille::TGrille(std::int32_t Lignes, std::int32_t Colonnes) : m_lignes(Borne(Lignes)), m_colonnes(Borne(Colonnes)) {}

std::string TGrille::MotifRefus(const std::vector<std::string>& Rangees) {
    // Row by row as the file is read: the first fault met is the one reported.
    const std::size_t NCol = Rangees.empty() ? 0 : Rangees[0].size();
    for (std::size_t I = 0; I < Rangees.size(); ++I) {
        if (I == static_cast<std::size_t>(TailleGrilleMax)) return "le nombre de lignes est trop grand.";
        // Tested per row, not per character: an empty row after the first is refused too.
        if (Rangees[I].size() != NCol) return "les lignes sont de longueurs inégales.";
        if (!std::all_of(Rangees[I].begin(), Rangees[I].end(), CaractereLegal))
            return "des caractères caractères illégaux ont été rencontrés.";
    }
    if (Rangees.size() < 2) return "le nombre de lignes est trop petit.";
    if (NCol < 2 || NCol > static_cast<std::size_t>(TailleGrilleMax))
        return "la première ligne doit avoir de 2 à 25 caractères.";
    return {};
}

std::optional<TGrille> TGrille::DepuisRangees(const std::vector<std::string>& Rangees, std::string* Motif) {
    std::string Refus = MotifRefus(Rangees);
    if (Motif != nullptr) *Motif = Refus;
    if (!Refus.empty()) return std::nullopt;
    TGrille Grille(static_cast<std::int32_t>(Rangees.size()), static_cast<std::int32_t>(Rangees[0].size()));
    for (std::int32_t I = 1; I <= Grille.m_lignes; ++I)
        for (std::int32_t J = 1; J <= Grille.m_colonnes; ++J) {
            const char C = Rangees[static_cast<std::size_t>(I - 1)][static_cast<std::size_t>(J - 1)];
            if (C == CaseNoire)
                Grille.FixeNoire(I, J, true);
            else
                Grille.FixeLettre(I, J, C);
        }
    return Grille;
}

std::vector<std::string> TGrille::Rangees() const {
    std::vector<std::string> R(static_cast<std::size_t>(m_lignes),
                               std::string(static_cast<std::size_t>(m_colonnes), CaseBlanche));
    for (std::int32_t I = 1; I <= m_lignes; ++I)
        for (std::int32_t J = 1; J <= m_colonnes; ++J)
            R[static_cast<std::size_t>(I - 1)][static_cast<std::size_t>(J - 1)] = Case(I, J);
    return R;
}

std::string TGrille::Texte() const {
    std::string T;
    for (const std::string& Rangee : Rangees()) {
        if (!T.empty()) T += "\r\n";
        T += Rangee;
    }
    return T;
}

void TGrille::Redimensionne(std::int32_t Lignes, std::int32_t Colonnes) {
    m_lignes = Borne(Lignes);
    m_colonnes = Borne(Colonnes);
    for (std::int32_t I = 1; I <= TailleGrilleMax; ++I)
        for (std::int32_t J = 1; J <= TailleGrilleMax; ++J)
            if (!DansZone(I, J)) m_lettres[static_cast<std::size_t>(I - 1)][static_cast<std::size_t>(J - 1)] = 0;
}

char TGrille::Case(std::int32_t Lig, std::int32_t Col) const {
    if (Noire(Lig, Col)) return CaseNoire;
    const char L = Lettre(Lig, Col);
    return L != 0 ? L : CaseBlanche;
}

void TGrille::FixeNoire(std::int32_t Lig, std::int32_t Col, bool Noire) {
    if (!DansZone(Lig, Col)) return;
    m_noires[static_cast<std::size_t>(Lig - 1)][static_cast<std::size_t>(Col - 1)] = Noire;
    m_lettres[static_cast<std::size_t>(Lig - 1)][static_cast<std::size_t>(Col - 1)] = 0;
}

void TGrille::FixeLettre(std::int32_t Lig, std::int32_t Col, char Lettre) {
    if (!Blanche(Lig, Col)) return;
    if (Lettre >= 'a' && Lettre <= 'z') Lettre = static_cast<char>(Lettre - 'a' + 'A');
    m_lettres[static_cast<std::size_t>(Lig - 1)][static_cast<std::size_t>(Col - 1)] = EstMajuscule(Lettre) ? Lettre : 0;
}

void TGrille::Efface() {
    for (std::int32_t I = 1; I <= m_lignes; ++I)
        for (std::int32_t J = 1; J <= m_colonnes; ++J) FixeNoire(I, J, false);
}

std::int32_t TGrille::NbNoires() const {
    std::int32_t N = 0;
    for (std::int32_t I = 1; I <= m_lignes; ++I)
        for (std::int32_t J = 1; J <= m_colonnes; ++J) N += Noire(I, J) ? 1 : 0;
    return N;
}

char TGrille::LettreDeTexte(std::string_view Texte) {
    std::string Plie = Texte.size() > 1 ? PlieAccents(Texte) : std::string(Texte);
    if (Plie.size() != 1) return 0;
    char C = Plie[0];
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
    return EstMajuscule(C) ? C : 0;
}

TFente TGrille::FenteEn(std::int32_t Lig, std::int32_t Col, bool Horizontal) const {
    if (!Blanche(Lig, Col)) return {Horizontal, Lig, Col, 0};
    const std::int32_t DL = Horizontal ? 0 : 1;
    const std::int32_t DC = Horizontal ? 1 : 0;
    std::int32_t L = Lig;
    std::int32_t C = Col;
    while (Blanche(L - DL, C - DC)) {
        L -= DL;
        C -= DC;
    }
    TFente F{Horizontal, L, C, 0};
    while (Blanche(L, C)) {
        ++F.Long;
        L += DL;
        C += DC;
    }
    return F;
}

std::vector<TFente> TGrille::Fentes() const {
    std::vector<TFente> R;
    for (const bool Horizontal : {true, false}) {
        const std::int32_t NbRangees = Horizontal ? m_lignes : m_colonnes;
        const std::int32_t Longueur = Horizontal ? m_colonnes : m_lignes;
        for (std::int32_t Rangee = 1; Rangee <= NbRangees; ++Rangee)
            for (std::int32_t K = 1; K <= Longueur;) {
                const TFente F = Horizontal ? FenteEn(Rangee, K, true) : FenteEn(K, Rangee, false);
                if (F.Long >= 2) R.push_back(F);
                K += std::max(F.Long, std::int32_t{1});
            }
    }
    return R;
}

std::string TGrille::MotFente(const TFente& Fente) const {
    std::string Mot;
    Mot.reserve(static_cast<std::size_t>(std::max(Fente.Long, std::int32_t{0})));
    for (std::int32_t K = 0; K < Fente.Long; ++K) Mot += Case(Fente.LigCase(K), Fente.ColCase(K));
    return Mot;
}

}  // namespace verbarium
