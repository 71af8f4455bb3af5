// SPDX-License-Identifier: MPL-2.0
// What a fill places, best noted first against the even draw of any candidate, on grids laid
// as French newspapers lay them: time per fill, the share of entries noted 60 or more (words in
// use), the mean note, and the entries that look like a simple past or an imperfect subjunctive.
//
//     verbarium_qualite_remplissage [seeds [minimum note]]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "bench/preambule.h"
#include "core/remplissage.h"
#include "dico/chargement.h"

using namespace verbarium;

namespace {

TGrille G(const std::vector<std::string>& Rangees) { return TGrille::DepuisRangees(Rangees).value(); }

struct TCas {
    const char* Nom;
    TGrille Grille;
};

// Scattered black squares, a lone square here and there, two-letter entries allowed.
std::vector<TCas> Grilles() {
    return {
        {"10 x 10, 14 noires", G({"----*-----", "-----*----", "--*-----*-", "------*---", "*----*----", "----*----*",
                                  "---*------", "-*-----*--", "----*-----", "-----*----"})},
        {"13 x 13, 20 noires", G({"------*------", "-----*-------", "--*-----*----", "-------*-----", "*---*--------",
                                  "----*----*---", "---*----*----", "-------*-----", "-*----*------", "-----*-----*-",
                                  "---*----*----", "--------*----", "----*--------"})},
        {"15 x 15, 30 noires",
         G({"----*--------*-", "-*--------*----", "-----*--------*", "---*--*--------", "--------*---*--",
            "--*--------*---", "----*--------*-", "-*-----*-------", "*--------*-----", "-----*-----*---",
            "---*------*----", "------*-------*", "--------*---*--", "*--------*-----", "--*----*-------"})},
    };
}

// A form that reads as a simple past or an imperfect subjunctive of its lemma, accents gone:
// every person of an -er verb; of the other verbs (a lemma in -IR or -RE), the endings no other
// tense or participle has (DITES, ETEINTES and COURENT are not counted; a few are then missed).
bool TempsRare(std::string_view Mot, std::string_view Lemme) {
    if (Lemme == Mot || Lemme.size() < 3) return false;
    if (Lemme.ends_with("ER")) {
        const std::string_view Radical = Lemme.substr(0, Lemme.size() - 2);
        for (const std::string_view R : {std::string(Radical), std::string(Radical) + "E"}) {
            if (!Mot.starts_with(R)) continue;
            const std::string_view Fin = Mot.substr(R.size());
            for (const char* F :
                 {"A", "AS", "AI", "AMES", "ATES", "ERENT", "ASSE", "ASSES", "AT", "ASSIONS", "ASSIEZ", "ASSENT"})
                if (Fin == F) return true;
        }
        return false;
    }
    if (!Lemme.ends_with("IR") && !Lemme.ends_with("RE")) return false;
    for (const char* F : {"IMES", "IRENT", "UMES", "UTES", "INMES", "INRENT", "USSE", "USSES", "USSENT", "USSIONS",
                          "USSIEZ", "INSSE", "INSSENT"})
        if (Mot.ends_with(F) && !Lemme.ends_with(F)) return true;
    return false;
}

struct TMesure {
    std::vector<double> Secondes;
    std::int32_t Remplies = 0;
    std::int32_t Entrees = 0;
    std::int32_t EnUsage = 0;
    double SommeNotes = 0;
    std::int32_t Rares = 0;
    std::vector<std::string> ExemplesRares;
    std::int32_t Propres = 0;  // entries that are proper nouns only
    std::vector<std::string> ExemplesPropres;
    std::vector<std::pair<int, std::string>> Notes;  // (note, word) of every entry placed
    std::vector<double> PartsEnUsage;                // per fill, in %
};

double Mediane(std::vector<double> V) {
    if (V.empty()) return 0;
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<TLexique> Charge = ListesDeReference("verbarium_qualite_remplissage");
    if (!Charge) return 0;
    const TLexique& Lexique = *Charge;
    const int NbGraines = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const auto NoteMin = static_cast<std::uint8_t>(argc > 2 ? std::clamp(std::atoi(argv[2]), 0, 100) : NoteMinDefaut);
    const auto Index = IndexMots(Lexique, TChoixDico::Tous);
    // The words of the frequency lists, when a file of them is given (one word a line, capitals
    // without accents); otherwise a word in use is one noted 60 or more.
    std::unordered_set<std::string> Frequents;
    if (const char* Fichier = std::getenv("VERBARIUM_FREQUENCES"); Fichier != nullptr && *Fichier != '\0') {
        std::ifstream Flux(Fichier);
        for (std::string Ligne; std::getline(Flux, Ligne);)
            if (!Ligne.empty()) Frequents.insert(Ligne);
        std::printf("mots en usage : les %zu mots de %s\n", Frequents.size(), Fichier);
    }
    std::unordered_map<std::string_view, std::string_view> Lemmes;
    // A proper noun: a word of the tables that no common noun is written as.
    std::unordered_set<std::string_view> Communs;
    for (int L = 2; L <= LongueurMax; ++L) {
        const TVueDico Vue = Lexique.Table(L);
        for (std::int32_t I = 1; I <= Vue.NbreTotal; ++I) Lemmes.try_emplace(Vue.Mot(I), Lexique.Lemme(L, I));
        for (std::int32_t I = 1; I <= Vue.NbreCommuns; ++I) Communs.insert(Vue.Mot(I));
    }
    std::printf("%-20s %-22s %8s %8s %8s %9s %7s %8s %6s\n", "grille", "remplissage", "remplies", "median_s", "pire_s",
                "en_usage%", "note", "propres", "rares");
    for (const TCas& Cas : Grilles()) {
        for (const bool Uniforme : {false, true}) {
            TMesure M;
            for (int Graine = 1; Graine <= NbGraines; ++Graine) {
                TOptionsRemplissage Options;
                Options.Graine = static_cast<std::uint32_t>(Graine);
                Options.DelaiSecondes = 60;
                Options.NoteMin = NoteMin;
                if (Uniforme) {
                    Options.Uniforme = true;
                    Options.NoteMin = 1;
                }
                const TRemplissage R = RemplitGrille(Cas.Grille, *Index, Options);
                M.Secondes.push_back(R.Secondes);
                if (std::getenv("VERBARIUM_DETAIL") != nullptr)
                    std::fprintf(stderr, "  graine %d : %.3f s, %lld essais\n", Graine, R.Secondes,
                                 static_cast<long long>(R.Noeuds));
                if (R.Issue != TIssueRemplissage::Rempli) continue;
                ++M.Remplies;
                const std::int32_t EntreesAvant = M.Entrees;
                const std::int32_t EnUsageAvant = M.EnUsage;
                for (const TFente& F : R.Grille.Fentes()) {
                    const std::string Mot = R.Grille.MotFente(F);
                    const TListeLongueur& Liste = Index->Listes[static_cast<std::size_t>(F.Long)];
                    const std::int32_t W = Liste.Numero(Mot);
                    const int Note = W >= 0 ? Liste.Notes[static_cast<std::size_t>(W)] : 0;
                    ++M.Entrees;
                    M.SommeNotes += Note;
                    if (Communs.count(Mot) == 0) {
                        ++M.Propres;
                        if (M.ExemplesPropres.size() < 8) M.ExemplesPropres.push_back(Mot);
                    }
                    M.Notes.emplace_back(Note, Mot);
                    const bool EnUsage = Frequents.empty() ? Note >= 60 : Frequents.count(Mot) != 0;
                    M.EnUsage += EnUsage ? 1 : 0;
                    if (!EnUsage && std::getenv("VERBARIUM_DETAIL") != nullptr)
                        std::fprintf(stderr, "    hors usage : %s (%d)\n", Mot.c_str(), Note);
                    const auto It = Lemmes.find(Mot);
                    if (It != Lemmes.end() && TempsRare(Mot, It->second)) {
                        ++M.Rares;
                        if (M.ExemplesRares.size() < 6) M.ExemplesRares.push_back(Mot);
                    }
                }
                M.PartsEnUsage.push_back(100.0 * (M.EnUsage - EnUsageAvant) / std::max(M.Entrees - EntreesAvant, 1));
            }
            const double Part = Mediane(M.PartsEnUsage);
            const double Moyenne = M.Entrees > 0 ? M.SommeNotes / M.Entrees : 0;
            std::string Exemples;
            for (const std::string& E : M.ExemplesRares) Exemples += ' ' + E;
            // The weakest entries of all the fills, and some of the proper nouns placed.
            std::sort(M.Notes.begin(), M.Notes.end());
            Exemples += " | faibles:";
            for (std::size_t K = 0; K < M.Notes.size() && K < 4; ++K)
                Exemples += ' ' + M.Notes[K].second + '(' + std::to_string(M.Notes[K].first) + ')';
            Exemples += " | propres:";
            for (const std::string& E : M.ExemplesPropres) Exemples += ' ' + E;
            std::printf("%-20s %-22s %5d/%-2d %8.3f %8.3f %9.1f %7.1f %8.1f %6d%s\n", Cas.Nom,
                        Uniforme ? "uniforme (ancien)" : ("meilleurs d'abord, " + std::to_string(NoteMin)).c_str(),
                        M.Remplies, NbGraines, Mediane(M.Secondes),
                        *std::max_element(M.Secondes.begin(), M.Secondes.end()), Part, Moyenne,
                        M.Remplies > 0 ? static_cast<double>(M.Propres) / M.Remplies : 0.0, M.Rares, Exemples.c_str());
            std::fflush(stdout);
        }
    }
    return 0;
}
