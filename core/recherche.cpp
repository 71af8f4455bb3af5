// SPDX-License-Identifier: MPL-2.0
// The word search of "Cherche les mots", and the start-up loading of both lists.
#include "core/recherche.h"

#include "core/bd.h"
#include "core/canaux.h"
#include "core/declarations.h"

namespace verbarium {


namespace {

constexpr std::size_t IndexJoker = 0;

// A capital letter, '?' or at most one '*'; Position is the index of the '*' or npos.
bool FiltreLegal(std::string_view D, std::size_t& Position) {
    Position = std::string_view::npos;
    for (std::size_t I = 0; I < D.size(); ++I) {
        const char C = D[I];
        if ((C >= 'A' && C <= 'Z') || C == '?') continue;
        if (C != '*' || Position != std::string_view::npos) return false;
        Position = I;
    }
    return true;
}

}  // namespace

bool ChercheMots(std::string_view Filtre, std::string_view TexteStock, std::string_view TexteMax,
                 std::int32_t MaxDefaut) {
    Ouvre(CanalMemoResultat);

    const std::string D = MajusculesAscii(PlieAccents(Filtre));
    // Lengths are in bytes; a pasted text may be far longer than any word.
    const auto L = static_cast<std::int64_t>(D.size());
    std::size_t P = std::string_view::npos;
    if (!FiltreLegal(D, P)) {
        AjouteLigne(CanalMemoResultat, "La syntaxe du filtre de recherche est illégale.");
        AjouteLigne(CanalMemoResultat, "Veuillez consulter la rubrique \"Aide\".");
        return false;
    }
    const bool AvecJoker = P != std::string_view::npos;
    if (AvecJoker)
        AjouteLigne(CanalMemoResultat, "--- Mots ayant au moins " + std::to_string(L - 1) + " lettre(s) ---");

    InitStock(TStrMot(PlieAccents(TexteStock)));
    std::int32_t A = 0;
    if (Stock[IndexJoker] > 0) {
        AjouteLigne(CanalMemoResultat, "--- Toutes les lettres à disposition ---");
    } else {
        for (std::size_t I = 1; I <= 27; ++I) A += Stock[I];
        AjouteLigne(CanalMemoResultat, "--- " + LongIntToString(A) + " lettres à disposition ---");
    }

    std::int32_t Max = 0;
    if (!LitLongint(TexteMax, Max)) {
        NbreMaxMotsTrouves = MaxDefaut;
        AjouteLigne(CanalMemoResultat, "--- Le \"Nombre maximal de mots trouvés\" est illégal;");
        AjouteLigne(CanalMemoResultat,
                    "      la valeur par défaut " + LongIntToString(NbreMaxMotsTrouves) + " a été utilisée. ---");
    } else if (Max > NbreMaxMotsLimite) {
        NbreMaxMotsTrouves = NbreMaxMotsLimite;
        AjouteLigne(CanalMemoResultat, "--- Le \"Nombre maximal de mots trouvés\" est trop grand;");
        AjouteLigne(CanalMemoResultat,
                    "      la valeur maximale " + LongIntToString(NbreMaxMotsLimite) + " a été utilisée. ---");
    } else {
        NbreMaxMotsTrouves = Max;
    }

    // Extra letters the '*' may stand for; negative means no length fits.
    std::int64_t X = 0;
    if (AvecJoker) X = (Stock[IndexJoker] > 0) ? 26 - L : A + 1 - L;

    CompteurSorties = 0;
    // X >= 0 with a '*' implies L <= 26, so every pattern below stays short.
    for (std::int64_t K = 0; K <= X; ++K) {
        TStrMot Motif;
        if (AvecJoker) {
            std::string Texte(D, 0, P);
            Texte.append(static_cast<std::size_t>(K), '?');
            Texte.append(D, P + 1);
            Motif = TStrMot(Texte);
        } else {
            Motif = TStrMot(D);
        }
        BDQuest(StrMotToContrainte(Motif), CanalMemoResultat);
    }

    Ferme(CanalMemoResultat);
    return true;
}

}  // namespace verbarium
