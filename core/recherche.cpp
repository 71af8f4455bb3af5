// SPDX-License-Identifier: MPL-2.0
// The word search of "Cherche les mots".
#include "core/recherche.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/points.h"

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

// Sorts Mots by Ordre; ties keep the search's order (shorter first, the common list before the
// proper nouns), so the result does not depend on the sort's implementation.
void Trie(std::vector<TMot>& Mots, TOrdre Ordre, const TStock& Stock) {
    std::vector<std::pair<std::int32_t, TMot>> Cles;
    Cles.reserve(Mots.size());
    for (const TMot& Mot : Mots) {
        std::int32_t Cle = 0;
        if (Ordre == TOrdre::Points) Cle = JoueMot(Stock, Mot.Str.Texte()).Points;
        if (Ordre == TOrdre::Note) Cle = Mot.Note;
        Cles.emplace_back(Cle, Mot);
    }
    const auto Avant = [Ordre](const std::pair<std::int32_t, TMot>& A, const std::pair<std::int32_t, TMot>& B) {
        const std::string_view TA = A.second.Str.Texte();
        const std::string_view TB = B.second.Str.Texte();
        switch (Ordre) {
            case TOrdre::Points:
                if (A.first != B.first) return A.first > B.first;
                [[fallthrough]];
            case TOrdre::Longs:
                if (TA.size() != TB.size()) return TA.size() > TB.size();
                return TA < TB;
            case TOrdre::Note:
                if (A.first != B.first) return A.first > B.first;
                return TA < TB;
            case TOrdre::Alpha:
                return TA < TB;
            case TOrdre::Longueur:
                break;
        }
        return false;
    };
    std::stable_sort(Cles.begin(), Cles.end(), Avant);
    for (std::size_t I = 0; I < Mots.size(); ++I) Mots[I] = Cles[I].second;
}

}  // namespace

namespace {
constexpr std::array<std::pair<std::string_view, TOrdre>, 5> NomsOrdres{{{"longueur", TOrdre::Longueur},
                                                                         {"longs", TOrdre::Longs},
                                                                         {"points", TOrdre::Points},
                                                                         {"note", TOrdre::Note},
                                                                         {"alpha", TOrdre::Alpha}}};
}  // namespace

std::optional<TOrdre> OrdreDeNom(std::string_view Nom) {
    for (const auto& [Texte, Ordre] : NomsOrdres)
        if (Texte == Nom) return Ordre;
    return std::nullopt;
}

std::string_view NomOrdre(TOrdre Ordre) {
    for (const auto& [Texte, O] : NomsOrdres)
        if (O == Ordre) return Texte;
    return {};
}

TResultatRecherche ChercheMots(const TLexique& Lexique, const TRequeteRecherche& Requete) {
    TResultatRecherche R;
    R.Ordre = Requete.Ordre;
    R.AvecPoints = Requete.AvecPoints;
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

    // The search's own order stops at the maximum; any other collects everything first.
    const bool Trier = R.Ordre != TOrdre::Longueur;
    const std::int32_t Collecte = Trier ? NbreMaxMotsLimite : R.Max;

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
        BDQuest(Lexique, *Requete.Choix, StrMotToContrainte(Motif), R.Stock, Collecte, R.Mots);
    }
    R.NbreTrouves = R.NbreMots();
    R.LimiteAtteinte = Trier && R.NbreTrouves >= NbreMaxMotsLimite;
    if (Trier) {
        if (R.Ordre == TOrdre::Note && Requete.Notes && !Requete.Notes->Vide())
            for (TMot& Mot : R.Mots)
                if (const auto Note = Requete.Notes->Note(Mot.Str.Texte())) Mot.Note = *Note;
        Trie(R.Mots, R.Ordre, R.Stock);
        if (R.Max >= 0 && R.NbreMots() > R.Max) R.Mots.resize(static_cast<std::size_t>(R.Max));
        if (R.Max < 0) R.Mots.clear();
    }
    return R;
}

}  // namespace verbarium
