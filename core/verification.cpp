// SPDX-License-Identifier: MPL-2.0
// The whole-grid check: its findings after the faulty slots, and the notes of a grid's words.
//
// Calls in: verbarium-cli verifie, the window's grid menu, the fill (BilanNotes), the grid's
// statistics (core/bilangrille).
// Calls out: BilanFentes (core/explication); TGrille::Fentes and MotFente (core/grille); the
// lines of core/redaction.
#include "core/verification.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "core/explication.h"
#include "core/redaction.h"
#include "core/remplissage.h"

namespace verbarium {

namespace {

// The grid's full slots (2 to 25 squares, no empty square), in reading order, each with its
// word and its number in the index (-1 when not listed): what the check's marks, the repeats and
// the notes are read from.
struct TEntreePleine {
    TFente Fente;
    std::string Mot;
    std::int32_t Numero;
};
std::vector<TEntreePleine> EntreesPleines(const TGrille& Grille, const std::vector<TFente>& F,
                                          const TIndexMots& Index) {
    std::vector<TEntreePleine> R;
    for (const TFente& Fe : F) {
        if (Fe.Long < 2 || Fe.Long > LongueurMax) continue;
        std::string Mot = Grille.MotFente(Fe);
        if (Mot.find(CaseBlanche) != std::string::npos) continue;
        const std::int32_t W = Index.Listes[static_cast<std::size_t>(Fe.Long)].Numero(Mot);
        R.push_back({Fe, std::move(Mot), W});
    }
    return R;
}

std::vector<TRepetition> RepetitionsDe(const TGrille& Grille, const std::vector<TFente>& F, const TIndexMots& Index);

TVerification Verifie(const TGrille& Grille, const std::vector<TFente>& F, const TIndexMots& Index) {
    TVerification V;
    TBilanFentes B = BilanFentes(Grille, Index, F);
    V.Fautives = std::move(B.Fautives);
    V.Lignes = std::move(B.Lignes);
    if (V.Lignes.empty()) V.Lignes.emplace_back(LigneAucunProbleme);
    for (const TEntreePleine& E : EntreesPleines(Grille, F, Index)) {
        const TListeLongueur& Liste = Index.Listes[static_cast<std::size_t>(E.Fente.Long)];
        if (E.Numero >= 0 && Liste.Notes[static_cast<std::size_t>(E.Numero)] == 0) {
            V.Evitees.push_back(E.Fente);
            V.Lignes.push_back(LigneEvitee(E.Fente, E.Mot));
        }
    }
    for (TRepetition& Rep : RepetitionsDe(Grille, F, Index)) {
        V.Repetees.push_back(Rep.Fente);
        V.Lignes.push_back(LigneRepetition(Rep));
    }
    // The squares the propagation leaves one letter, from the fixpoint without the dead slots.
    if (B.Solveur)
        for (std::int32_t I = 1; I <= Grille.Lignes(); ++I)
            for (std::int32_t J = 1; J <= Grille.Colonnes(); ++J) {
                if (!Grille.Blanche(I, J) || Grille.Lettre(I, J) != 0) continue;
                const std::uint32_t M =
                    B.Solveur->Masque(static_cast<std::size_t>((I - 1) * Grille.Colonnes() + J - 1));
                if (std::popcount(M) != 1) continue;
                V.Forcees.push_back({I, J, static_cast<char>('A' + std::countr_zero(M))});
                V.Lignes.push_back(LigneLettreForcee(V.Forcees.back()));
            }
    return V;
}

std::vector<TRepetition> RepetitionsDe(const TGrille& Grille, const std::vector<TFente>& F, const TIndexMots& Index) {
    // A word twice, or two forms of one lemma, among the full slots.
    struct TPlein {
        TFente Fente;
        std::string Mot;
        std::uint32_t Lemme;  // the index's lemma number; none for an unlisted word
        bool Liste;
    };
    std::vector<TRepetition> R;
    std::vector<TPlein> Pleins;
    for (TEntreePleine& E : EntreesPleines(Grille, F, Index)) {
        const TFente& Fe = E.Fente;
        std::string& Mot = E.Mot;
        const TListeLongueur& Liste = Index.Listes[static_cast<std::size_t>(Fe.Long)];
        const std::int32_t W = E.Numero;
        const bool Listee = W >= 0 && static_cast<std::size_t>(W) < Liste.Lemmes.size();
        const std::uint32_t Lemme = Listee ? Liste.Lemmes[static_cast<std::size_t>(W)] : 0;
        for (const TPlein& P : Pleins) {
            if (P.Mot == Mot) {
                R.push_back({Fe, Mot, P.Fente, {}});
                break;
            }
            if (Listee && P.Liste && P.Lemme == Lemme) {
                R.push_back({Fe, Mot, P.Fente, P.Mot});
                break;
            }
        }
        Pleins.push_back({Fe, std::move(Mot), Lemme, Listee});
    }
    return R;
}

}  // namespace

TVerification VerifieGrille(const TGrille& Grille, const TIndexMots& Index) {
    return Verifie(Grille, Grille.Fentes(), Index);
}

TVerification VerifieGrille(const TGrille& Grille, const std::vector<TFente>& Fentes, const TIndexMots& Index) {
    if (const auto Paires = Chevauchements(Fentes); !Paires.empty()) {
        TVerification V;
        for (const auto& [Fe, Premiere] : Paires) {
            V.Fautives.push_back(Fe);
            V.Lignes.push_back(LigneChevauchement(Fe, Premiere));
        }
        return V;
    }
    return Verifie(Grille, FentesCherchees(Fentes), Index);
}

std::vector<TRepetition> Repetitions(const TGrille& Grille, const TIndexMots& Index) {
    return RepetitionsDe(Grille, Grille.Fentes(), Index);
}

TNotesGrille BilanNotes(const TGrille& Grille, const TIndexMots& Index, std::size_t NbFaibles) {
    return BilanNotes(Grille, Grille.Fentes(), Index, NbFaibles);
}

TNotesGrille BilanNotes(const TGrille& Grille, const std::vector<TFente>& Fentes, const TIndexMots& Index,
                        std::size_t NbFaibles) {
    TNotesGrille B;
    std::vector<TMotNote> Tous;
    double Somme = 0;
    for (TEntreePleine& E : EntreesPleines(Grille, Fentes, Index)) {
        if (E.Numero < 0) continue;
        const TFente& Fe = E.Fente;
        std::string& Mot = E.Mot;
        const std::uint8_t Note =
            Index.Listes[static_cast<std::size_t>(Fe.Long)].Notes[static_cast<std::size_t>(E.Numero)];
        Somme += Note;
        Tous.push_back({Fe, std::move(Mot), Note});
    }
    B.NbMots = static_cast<std::int32_t>(Tous.size());
    if (!Tous.empty()) B.Moyenne = Somme / static_cast<double>(Tous.size());
    std::stable_sort(Tous.begin(), Tous.end(), [](const TMotNote& A, const TMotNote& C) { return A.Note < C.Note; });
    if (Tous.size() > NbFaibles) Tous.resize(NbFaibles);
    B.Faibles = std::move(Tous);
    return B;
}

}  // namespace verbarium
