// SPDX-License-Identifier: MPL-2.0
// A grid's statistics and their French lines.
//
// Calls in: verbarium-cli verifie --bilan, the window's grid menu.
// Calls out: TGrille::Fentes and MotFente (core/grille); BilanNotes and Repetitions
// (core/verification); the lines of core/redaction.
#include "core/bilangrille.h"

#include <cmath>

#include "core/declarations.h"
#include "core/redaction.h"
#include "core/verification.h"

namespace verbarium {

namespace {

// "12", "12,5": one decimal, by hand so that no locale changes it; none when it is 0.
std::string Decimal(double Valeur) {
    const auto Dixiemes = static_cast<std::int64_t>(std::llround(std::fmax(Valeur, 0.0) * 10));
    std::string Texte = std::to_string(Dixiemes / 10);
    if (Dixiemes % 10 != 0) Texte += ',' + std::to_string(Dixiemes % 10);
    return Texte;
}

}  // namespace

double TBilanGrille::PartNoires() const { return NbCases() > 0 ? 100.0 * NbNoires / NbCases() : 0; }

double TBilanGrille::LongueurMoyenne() const {
    std::int64_t Lettres = 0;
    for (std::size_t L = 0; L < ParLongueur.size(); ++L) Lettres += static_cast<std::int64_t>(L) * ParLongueur[L];
    return NbMots > 0 ? static_cast<double>(Lettres) / NbMots : 0;
}

TBilanGrille BilanGrille(const TGrille& Grille, const TIndexMots& Index) {
    TBilanGrille B;
    B.Lignes = Grille.Lignes();
    B.Colonnes = Grille.Colonnes();
    B.NbNoires = Grille.NbNoires();
    for (const TFente& Fe : Grille.Fentes()) {
        if (Fe.Long < 2 || Fe.Long > LongueurMax) continue;
        ++B.ParLongueur[static_cast<std::size_t>(Fe.Long)];
        ++B.NbMots;
        if (Grille.MotFente(Fe).find(CaseBlanche) == std::string::npos) ++B.NbPleins;
    }
    B.Notes = BilanNotes(Grille, Index);
    B.Repetitions = Repetitions(Grille, Index);
    std::array<bool, 26> Vues{};
    for (std::int32_t I = 1; I <= Grille.Lignes(); ++I)
        for (std::int32_t J = 1; J <= Grille.Colonnes(); ++J)
            if (const char L = Grille.Lettre(I, J); L >= 'A' && L <= 'Z')
                Vues[static_cast<std::size_t>(L - 'A')] = true;
    for (std::size_t K = 0; K < Vues.size(); ++K)
        if (!Vues[K]) B.LettresAbsentes += static_cast<char>('A' + K);
    return B;
}

std::vector<std::string> LignesBilanGrille(const TBilanGrille& Bilan) {
    std::vector<std::string> L;
    L.push_back("Grille de " + LongIntToString(Bilan.Lignes) + " lignes sur " + LongIntToString(Bilan.Colonnes) +
                " colonnes : " + LongIntToString(Bilan.NbCases()) + " cases");
    L.push_back("Cases noires : " + LongIntToString(Bilan.NbNoires) + " (" + Decimal(Bilan.PartNoires()) + " %)");
    if (Bilan.NbMots == 0) {
        L.emplace_back("Mots : aucun");
    } else {
        L.push_back("Mots : " + LongIntToString(Bilan.NbMots) + ", longueur moyenne " +
                    Decimal(Bilan.LongueurMoyenne()));
        std::string Longueurs = "Mots par longueur :";
        bool Premier = true;
        for (std::size_t N = 2; N < Bilan.ParLongueur.size(); ++N) {
            if (Bilan.ParLongueur[N] == 0) continue;
            Longueurs += std::string(Premier ? " " : ", ") + LongIntToString(Bilan.ParLongueur[N]) + " de " +
                         LongIntToString(static_cast<std::int32_t>(N)) + " lettres";
            Premier = false;
        }
        L.push_back(Longueurs);
    }
    L.push_back("Mots de deux lettres : " + LongIntToString(Bilan.ParLongueur[2]));
    L.push_back("Mots complets : " + LongIntToString(Bilan.NbPleins) + " sur " + LongIntToString(Bilan.NbMots));
    if (Bilan.Notes.NbMots == 0) {
        L.emplace_back("Note moyenne des mots : aucun mot complet des listes");
    } else {
        L.push_back(LigneNoteMoyenne(Bilan.Notes.Moyenne));
        L.push_back(LigneFaibles(Bilan.Notes.Faibles));
    }
    L.push_back("Mots répétés : " + (Bilan.Repetitions.empty()
                                         ? std::string("aucun")
                                         : LongIntToString(static_cast<std::int32_t>(Bilan.Repetitions.size()))));
    for (const TRepetition& R : Bilan.Repetitions) L.push_back(LigneRepetition(R));
    std::string Absentes = "Lettres jamais utilisées :";
    for (std::size_t K = 0; K < Bilan.LettresAbsentes.size(); ++K)
        Absentes += (K == 0 ? " " : ", ") + std::string(1, Bilan.LettresAbsentes[K]);
    if (Bilan.LettresAbsentes.empty()) Absentes += " aucune";
    L.push_back(Absentes);
    return L;
}

}  // namespace verbarium
