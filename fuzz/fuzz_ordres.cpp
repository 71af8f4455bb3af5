// SPDX-License-Identifier: MPL-2.0
// Random filter, letters, order and maximum through the word search over a small lexicon: the
// words listed are the first Max of every match (found in the search's own order, with no cut)
// sorted by the order's key as the orders are documented: points, then longer, then A..Z;
// longer, then A..Z; note (the user's when noted), then A..Z; A..Z; ties in the search's order.
//
// Input: order, list choice, maximum, flags, then the filter and the letters (split at the first
// 0 byte), each byte read as one character of a small alphabet of letters, '?' and '*'.
#include <algorithm>
#include <string>
#include <vector>

#include "core/notesutilisateur.h"
#include "core/points.h"
#include "core/recherche.h"
#include "fuzz/fuzz_commun.h"

using namespace verbarium;

namespace {

constexpr char Alphabet[] = "AEISTNRULOCZKW?*";

// Some 1,600 words of 1 to 7 letters over Alphabet's letters, a few in both lists, notes spread
// over 0..100 so that equal notes are common.
TLexique Fixture() {
    TLexique Lexique;
    std::uint32_t X = 7;
    std::vector<std::string> Propres;
    for (int N = 1; N <= 7; ++N)
        for (int K = 0; K < 240; ++K) {
            std::string Mot;
            for (int J = 0; J < N; ++J) {
                X = X * 1664525U + 1013904223U;
                Mot += Alphabet[(X >> 16) % 14];
            }
            X = X * 1664525U + 1013904223U;
            const bool Commun = (X >> 20) % 4 != 0;
            if (Commun || (X >> 24) % 3 == 0) Lexique.AjouteMot(Mot, true);
            if (!Commun) Propres.push_back(Mot);
        }
    for (const std::string& Mot : Propres) Lexique.AjouteMot(Mot, false);
    for (int N = 1; N <= 7; ++N) {
        std::uint8_t* Notes = Lexique.NotesTable(N);
        for (std::int32_t I = 0; I < Lexique.Table(N).NbreTotal; ++I) {
            X = X * 1664525U + 1013904223U;
            Notes[I] = static_cast<std::uint8_t>((X >> 16) % 11 * 10);
        }
    }
    return Lexique;
}

TNotesUtilisateur NotesUtilisateur() {
    TNotesUtilisateur Notes;
    for (const char* Mot : {"A", "E", "SI", "TA", "NE", "ZUT", "CIEL"}) Notes.Fixe(Mot, 70);
    return Notes;
}

// The stock's value of a word, counted apart from the code: each letter's tiles, up to the
// number the stock holds; every letter with a '*'; the bonus of a seven-tile play.
std::int32_t Points(const TStock& Stock, std::string_view Mot) {
    std::int32_t Total = 0;
    for (char C = 'A'; C <= 'Z'; ++C) {
        const auto Fois = static_cast<std::int32_t>(std::count(Mot.begin(), Mot.end(), C));
        const std::int32_t Tuiles = Stock[0] > 0 ? Fois : std::min<std::int32_t>(Fois, Stock[C - 'A' + 1]);
        Total += Tuiles * ValeurLettre(C);
    }
    // Seven tiles played from a limited stock (the word is one it spells) earn the bonus.
    if (Stock[0] == 0 && Mot.size() == 7) Total += 50;
    return Total;
}

std::string Champ(std::string_view Octets) {
    std::string S;
    for (const char C : Octets) S += Alphabet[static_cast<unsigned char>(C) % (sizeof Alphabet - 1)];
    return S;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TLexique Lexique = Fixture();
    static const TNotesUtilisateur Notes = NotesUtilisateur();
    if (size < 4) return 0;
    TRequeteRecherche Requete;
    Requete.Ordre = static_cast<TOrdre>(data[0] % 5);
    Requete.Choix = ChoixDicoDeIndex(static_cast<std::int32_t>(data[1] % 3));
    const std::uint8_t M = data[2];
    Requete.Max = M < 200 ? std::to_string(M % 40 - 2) : M < 220 ? "" : M < 240 ? "50000" : "x";
    Requete.Notes = (data[3] & 1) != 0 ? &Notes : nullptr;
    Requete.AvecPoints = (data[3] & 2) != 0;
    const std::string_view Reste(reinterpret_cast<const char*>(data + 4), size - 4);
    const std::size_t Zero = Reste.find('\0');
    Requete.Filtre = Champ(Reste.substr(0, Zero));
    Requete.Lettres = Zero == std::string_view::npos ? std::string() : Champ(Reste.substr(Zero + 1));
    const TResultatRecherche R = ChercheMots(Lexique, Requete);

    // Every match, in the search's own order.
    TRequeteRecherche Tout = Requete;
    Tout.Ordre = TOrdre::Longueur;
    Tout.Max = std::to_string(NbreMaxMotsLimite);
    const TResultatRecherche Base = ChercheMots(Lexique, Tout);
    EXIGE(R.FiltreLegal == Base.FiltreLegal);
    if (!R.FiltreLegal) {
        EXIGE(R.Mots.empty());
        return 0;
    }
    EXIGE(!Base.LimiteAtteinte && Base.NbreTrouves == Base.NbreMots());
    if (Requete.Ordre == TOrdre::Longueur) {
        // Cut as found: the first Max of the same matches.
        const std::size_t Garde = std::min<std::size_t>(Base.Mots.size(), static_cast<std::size_t>(std::max(R.Max, 0)));
        EXIGE(R.Mots.size() == Garde);
        for (std::size_t I = 0; I < Garde; ++I) EXIGE(R.Mots[I].Str.Texte() == Base.Mots[I].Str.Texte());
        return 0;
    }
    EXIGE(R.NbreTrouves == Base.NbreMots());

    struct TCle {
        std::int32_t Valeur;
        std::string Mot;
        bool Commun;
    };
    std::vector<TCle> Attendus;
    for (const TMot& Mot : Base.Mots) {
        const std::string Texte(Mot.Str.Texte());
        std::int32_t Valeur = 0;
        if (Requete.Ordre == TOrdre::Points) Valeur = Points(R.Stock, Texte);
        if (Requete.Ordre == TOrdre::Note) {
            const std::optional<std::uint8_t> DeLUtilisateur = Requete.Notes ? Notes.Note(Texte) : std::nullopt;
            Valeur = DeLUtilisateur ? *DeLUtilisateur : Mot.Note;
        }
        Attendus.push_back({Valeur, Texte, Mot.Commun});
    }
    const TOrdre Ordre = Requete.Ordre;
    std::stable_sort(Attendus.begin(), Attendus.end(), [Ordre](const TCle& A, const TCle& B) {
        if ((Ordre == TOrdre::Points || Ordre == TOrdre::Note) && A.Valeur != B.Valeur) return A.Valeur > B.Valeur;
        if ((Ordre == TOrdre::Points || Ordre == TOrdre::Longs) && A.Mot.size() != B.Mot.size())
            return A.Mot.size() > B.Mot.size();
        return A.Mot < B.Mot;
    });
    const std::size_t Garde = R.Max < 0 ? 0 : std::min<std::size_t>(Attendus.size(), static_cast<std::size_t>(R.Max));
    EXIGE(R.Mots.size() == Garde);
    for (std::size_t I = 0; I < Garde; ++I) {
        EXIGE(R.Mots[I].Str.Texte() == Attendus[I].Mot);
        EXIGE(R.Mots[I].Commun == Attendus[I].Commun);
        if (Ordre == TOrdre::Points) EXIGE(JoueMot(R.Stock, Attendus[I].Mot).Points == Attendus[I].Valeur);
    }
    // Each word line shows its word, in the same order, and the lines are the memo's.
    const TLignesResultat Lignes = LignesEtMotsRecherche(R);
    EXIGE(Lignes.Lignes == LignesRecherche(R) && Lignes.Mots.size() == Lignes.Lignes.size());
    std::size_t Suivant = 0;
    for (const std::string& Mot : Lignes.Mots)
        if (!Mot.empty()) {
            EXIGE(Suivant < Garde && Mot == Attendus[Suivant].Mot);
            ++Suivant;
        }
    EXIGE(Suivant == Garde);
    return 0;
}
