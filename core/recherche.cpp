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
constexpr std::size_t IndexBlanc = 27;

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
    std::vector<std::pair<double, TMot>> Cles;
    Cles.reserve(Mots.size());
    for (const TMot& Mot : Mots) {
        double Cle = 0;
        if (Ordre == TOrdre::Points) Cle = JoueMot(Stock, Mot.Str.Texte()).Points;
        if (Ordre == TOrdre::Note) Cle = Mot.Note;
        if (Ordre == TOrdre::Probabilite) Cle = ProbabiliteTirage(Mot.Str.Texte());
        Cles.emplace_back(Cle, Mot);
    }
    const auto Avant = [Ordre](const std::pair<double, TMot>& A, const std::pair<double, TMot>& B) {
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
            case TOrdre::Probabilite:
                if (A.first != B.first) return A.first > B.first;
                return TA < TB;
            case TOrdre::Alpha:
                return TA < TB;
            case TOrdre::Plus1:
            case TOrdre::Longueur:
                break;
        }
        return false;
    };
    std::stable_sort(Cles.begin(), Cles.end(), Avant);
    for (std::size_t I = 0; I < Mots.size(); ++I) Mots[I] = Cles[I].second;
}

bool QueDesLettres(std::string_view S) {
    return std::all_of(S.begin(), S.end(), [](char C) { return C >= 'A' && C <= 'Z'; });
}

// The words of the chosen lists, of Longueur letters, that satisfy Motif and that the stock
// and one board letter spell with every tile: each with that letter, once per letter that fits.
void ChercheTiragePlus1(const TLexique& Lexique, TChoixDico Choix, const TContrainte& Motif, const TStock& Stock,
                        TResultatRecherche& R) {
    const TVueDico Dico = Lexique.Table(Motif.Nb);
    const TPlage Plage = PlageChoisie(Dico, Choix);
    TStock AvecBlanc = Stock;
    ++AvecBlanc[IndexBlanc];
    for (std::int32_t I = Plage.Premier; I <= Plage.Dernier; ++I) {
        const std::string_view W = Dico.Mot(I);
        // A word that the rack and one more blank cannot spell takes no board letter: one check
        // for almost every word, as the plain search with a blank makes.
        if (!Satisfait(W, Motif) || !EstEnStock(AvecBlanc, W)) continue;
        // Only a letter of the word can be the board's; each letter tried once.
        std::array<bool, 26> Vue{};
        for (const char C : W) Vue[static_cast<std::size_t>(C - 'A')] = true;
        for (std::size_t X = 0; X < Vue.size(); ++X) {
            if (!Vue[X]) continue;
            if (R.NbreMots() >= NbreMaxMotsLimite) return;
            TStock Avec = Stock;
            ++Avec[X + 1];
            if (!EstEnStock(Avec, W)) continue;
            R.Mots.push_back(TMot{TStrMot(W), I <= Plage.NbreCommuns, Dico.Note(I)});
            R.Groupes.push_back(static_cast<char>('A' + X));
        }
    }
}

// The extensions of R.Rallonges the stock spells, up to the limit, grouped by where the word
// lies in them, shortest first within a group.
void ChercheRallonges(const TLexique& Lexique, TChoixDico Choix, const TStock& Stock, TResultatRecherche& R) {
    const std::string_view M = R.Rallonges;
    const auto Plus = static_cast<std::size_t>(LongueurMax);
    const std::size_t Longest = R.ToutesLettres ? Plus : std::min(Plus, static_cast<std::size_t>(R.NbreLettres));
    std::vector<std::pair<TPlace, TMot>> Trouves;
    for (std::size_t N = M.size() + 1; N <= Longest; ++N) {
        const TVueDico Dico = Lexique.Table(static_cast<int>(N));
        const TPlage Plage = PlageChoisie(Dico, Choix);
        for (std::int32_t I = Plage.Premier; I <= Plage.Dernier; ++I) {
            if (static_cast<std::int32_t>(Trouves.size()) >= NbreMaxMotsLimite) break;
            const std::string_view W = Dico.Mot(I);
            const std::size_t Ou = W.find(M);
            if (Ou == std::string_view::npos || !EstEnStock(Stock, W)) continue;
            TPlace Place = TPlace::Autour;
            if (W.ends_with(M))
                Place = TPlace::Avant;
            else if (Ou == 0)
                Place = TPlace::Apres;
            Trouves.emplace_back(Place, TMot{TStrMot(W), I <= Plage.NbreCommuns, Dico.Note(I)});
        }
    }
    constexpr std::array<TPlace, 3> Ordre{TPlace::Avant, TPlace::Apres, TPlace::Autour};
    for (const TPlace Place : Ordre)
        for (const auto& [P, Mot] : Trouves)
            if (P == Place) {
                R.Mots.push_back(Mot);
                R.Groupes.push_back(static_cast<char>(P));
            }
}

// Keeps the first Max of the collected words (none for a negative maximum).
void Coupe(TResultatRecherche& R) {
    const std::size_t Garde = R.Max < 0 ? 0 : std::min(R.Mots.size(), static_cast<std::size_t>(R.Max));
    R.Mots.resize(Garde);
    if (R.Groupes.size() > Garde) R.Groupes.resize(Garde);
}

}  // namespace

namespace {
constexpr std::array<std::pair<std::string_view, TOrdre>, 7> NomsOrdres{{{"longueur", TOrdre::Longueur},
                                                                         {"longs", TOrdre::Longs},
                                                                         {"points", TOrdre::Points},
                                                                         {"note", TOrdre::Note},
                                                                         {"alpha", TOrdre::Alpha},
                                                                         {"plus1", TOrdre::Plus1},
                                                                         {"probabilite", TOrdre::Probabilite}}};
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

std::uint32_t LongueursLues(const TRequeteRecherche& Requete) {
    if (!Requete.Choix) return 0;
    // The extensions and "tirage + 1" choose their own lengths: every table.
    if (!Requete.Rallonges.empty() || Requete.Ordre == TOrdre::Plus1) {
        std::uint32_t Toutes = 0;
        for (int N = 1; N <= TailleStrMot; ++N) Toutes |= std::uint32_t{1} << N;
        return Toutes;
    }
    const std::string D = MajusculesAscii(PlieAccents(Requete.Filtre));
    std::size_t P = std::string_view::npos;
    if (!Requete.Choix || !FiltreLegal(D, P)) return 0;
    const auto L = static_cast<std::int64_t>(D.size());
    // As ChercheMots: one length without a '*', else L - 1 up to what the letters allow; a
    // pattern is cut to TailleStrMot letters.
    std::int64_t Premier = L;
    std::int64_t Dernier = L;
    if (P != std::string_view::npos) {
        const TStock Stock = InitStock(TStrMot(PlieAccents(Requete.Lettres)));
        std::int64_t NbreLettres = 0;
        for (std::size_t I = 1; I <= 27; ++I) NbreLettres += Stock[I];
        Premier = L - 1;
        Dernier = Stock[IndexJoker] > 0 ? 25 : NbreLettres;
    }
    std::uint32_t Longueurs = 0;
    for (std::int64_t N = std::max<std::int64_t>(Premier, 1); N <= std::min<std::int64_t>(Dernier, TailleStrMot); ++N)
        Longueurs |= std::uint32_t{1} << N;
    if (Premier <= Dernier && Dernier > TailleStrMot) Longueurs |= std::uint32_t{1} << TailleStrMot;
    return Longueurs;
}

TResultatRecherche ChercheMots(const TLexique& Lexique, const TRequeteRecherche& Requete) {
    TResultatRecherche R;
    R.Ordre = Requete.Ordre;
    R.AvecPoints = Requete.AvecPoints;
    if (!Requete.Rallonges.empty()) {
        // The extensions have their own grouping in place of an order.
        R.Ordre = TOrdre::Longueur;
        R.Rallonges = MajusculesAscii(PlieAccents(Requete.Rallonges));
        if (!QueDesLettres(R.Rallonges) || R.Rallonges.size() > static_cast<std::size_t>(LongueurMax)) {
            R.Rallonges.clear();
            return R;
        }
    }
    const std::string D = R.Rallonges.empty() ? MajusculesAscii(PlieAccents(Requete.Filtre)) : std::string();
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

    // The search's own order stops at the maximum; any other collects everything first.
    const bool Trier = R.Triee();
    const std::int32_t Collecte = Trier ? NbreMaxMotsLimite : R.Max;

    if (!R.Rallonges.empty()) {
        if (Requete.Choix) ChercheRallonges(Lexique, *Requete.Choix, R.Stock, R);
    } else if (R.Ordre == TOrdre::Plus1) {
        // Every tile and one letter of the board: one length only, and none without a limit.
        const std::int64_t N = R.NbreLettres + 1;
        std::string Texte;
        // An empty filter asks for any word of that length.
        if (!R.AvecJoker && L == 0) Texte.assign(static_cast<std::size_t>(N), '?');
        if (!R.AvecJoker && L == N) Texte = D;
        if (R.AvecJoker && L - 1 <= N) {
            Texte.assign(D, 0, P);
            Texte.append(static_cast<std::size_t>(N - (L - 1)), '?');
            Texte.append(D, P + 1);
        }
        if (!R.ToutesLettres && N <= LongueurMax && !Texte.empty() && Requete.Choix)
            ChercheTiragePlus1(Lexique, *Requete.Choix, StrMotToContrainte(TStrMot(Texte)), R.Stock, R);
    } else {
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
            BDQuest(Lexique, *Requete.Choix, StrMotToContrainte(Motif), R.Stock, Collecte, R.Mots);
        }
    }
    R.NbreTrouves = R.NbreMots();
    R.LimiteAtteinte = Trier && R.NbreTrouves >= NbreMaxMotsLimite;
    if (Trier) {
        if (R.Ordre == TOrdre::Note && Requete.Notes && !Requete.Notes->Vide())
            for (TMot& Mot : R.Mots)
                if (const auto Note = Requete.Notes->Note(Mot.Str.Texte())) Mot.Note = *Note;
        if (R.Ordre == TOrdre::Plus1) {
            // By the board's letter, then A to Z; ties keep the common list first.
            std::vector<std::size_t> Rang(R.Mots.size());
            for (std::size_t I = 0; I < Rang.size(); ++I) Rang[I] = I;
            std::stable_sort(Rang.begin(), Rang.end(), [&R](std::size_t A, std::size_t B) {
                if (R.Groupes[A] != R.Groupes[B]) return R.Groupes[A] < R.Groupes[B];
                return R.Mots[A].Str.Texte() < R.Mots[B].Str.Texte();
            });
            std::vector<TMot> Mots;
            std::vector<char> Groupes;
            Mots.reserve(Rang.size());
            Groupes.reserve(Rang.size());
            for (const std::size_t I : Rang) {
                Mots.push_back(R.Mots[I]);
                Groupes.push_back(R.Groupes[I]);
            }
            R.Mots = std::move(Mots);
            R.Groupes = std::move(Groupes);
        } else if (R.Rallonges.empty()) {
            Trie(R.Mots, R.Ordre, R.Stock);
        }
        Coupe(R);
    }
    return R;
}

}  // namespace verbarium
