// SPDX-License-Identifier: MPL-2.0
// The word search of "Cherche les mots".
#include "core/recherche.h"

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

TResultatRecherche ChercheMots(const TLexique& Lexique, const TRequeteRecherche& Requete) {
    TResultatRecherche R;
    const std::string D = MajusculesAscii(PlieAccents(Requete.Filtre));
    // Lengths are in bytes; a pasted text may be far longer than any word.
    const auto L = static_cast<std::int64_t>(D.size());
    std::size_t P = std::string_view::npos;
    if (!FiltreLegal(D, P)) return R;
    R.FiltreLegal = true;
    R.AvecJoker = P != std::string_view::npos;
    if (R.AvecJoker) R.AuMoins = L - 1;

    R.Stock = InitStock(TStrMot(PlieAccents(Requete.Lettres)));
    R.ToutesLettres = R.Stock[IndexJoker] > 0;
    if (!R.ToutesLettres)
        for (std::size_t I = 1; I <= 27; ++I) R.NbreLettres += R.Stock[I];

    std::int32_t Max = 0;
    if (!LitLongint(Requete.Max, Max)) {
        R.LectureMax = TLectureMax::Illegale;
        R.Max = Requete.MaxDefaut;
    } else if (Max > NbreMaxMotsLimite) {
        R.LectureMax = TLectureMax::TropGrande;
        R.Max = NbreMaxMotsLimite;
    } else {
        R.Max = Max;
    }

    // Extra letters the '*' may stand for; negative means no length fits.
    std::int64_t X = 0;
    if (R.AvecJoker) X = R.ToutesLettres ? 26 - L : R.NbreLettres + 1 - L;

    // X >= 0 with a '*' implies L <= 26, so every pattern below stays short.
    for (std::int64_t K = 0; K <= X && Requete.Choix; ++K) {
        TStrMot Motif;
        if (R.AvecJoker) {
            std::string Texte(D, 0, P);
            Texte.append(static_cast<std::size_t>(K), '?');
            Texte.append(D, P + 1);
            Motif = TStrMot(Texte);
        } else {
            Motif = TStrMot(D);
        }
        BDQuest(Lexique, *Requete.Choix, StrMotToContrainte(Motif), R.Stock, R.Max, R.Mots);
    }
    return R;
}

}  // namespace verbarium
