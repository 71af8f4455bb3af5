// SPDX-License-Identifier: MPL-2.0
// Word search and start-up loading over the real lists of data/.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "bench/preambule.h"
#include "core/analyses.h"
#include "core/cacheanalyses.h"
#include "core/recherche.h"
#include "dico/cache.h"
#include "dico/chargement.h"
#include "dico/dicofichier.h"
#include "dico/esd.h"
#include "dico/lexique.h"
#include "core/propositions.h"

using namespace verbarium;

namespace {

double TailleFichier(const char* Nom) {
    std::error_code Erreur;
    const auto Taille = std::filesystem::file_size(Nom, Erreur);
    return Erreur ? 0.0 : static_cast<double>(Taille);
}

// The lists of data/, loaded once by main.
const TLexique* Reference = nullptr;

// The search and its lines, as the window shows them; the extensions in place of the filter
// when Rallonges is not empty.
void Cherche(benchmark::State& State, const char* Filtre, const char* Lettres, const char* Max,
             TOrdre Ordre = TOrdre::Longueur, const char* Rallonges = "") {
    TRequeteRecherche Requete;
    Requete.Filtre = Filtre;
    Requete.Lettres = Lettres;
    Requete.Max = Max;
    Requete.Ordre = Ordre;
    Requete.Rallonges = Rallonges;
    std::int32_t Mots = 0;
    for (auto _ : State) {
        const TResultatRecherche R = ChercheMots(*Reference, Requete);
        benchmark::DoNotOptimize(LignesRecherche(R).data());
        Mots = R.NbreMots();
    }
    State.counters["mots"] = Mots;
}

// Every word of every length, up to the largest maximum.
void BM_RechercheLourde(benchmark::State& State) { Cherche(State, "*", "*", "40000"); }
// Seven-letter words spelled with the letters of ATHENES.
void BM_Anagramme(benchmark::State& State) { Cherche(State, "???????", "ATHENES", "1000"); }
void BM_Motif(benchmark::State& State) { Cherche(State, "?AB??S", "*", "1000"); }

// "Tirage + 1" over a seven-letter rack, beside its yardstick: the same eight-letter words as
// one plain search with a blank for the board letter (which cannot group them by that letter).
void BM_TiragePlus1(benchmark::State& State) { Cherche(State, "", "ESARINT", "1000", TOrdre::Plus1); }
void BM_TirageEtUnBlanc(benchmark::State& State) { Cherche(State, "????????", "ESARINT?", "1000"); }
void BM_Rallonges(benchmark::State& State) { Cherche(State, "", "*", "1000", TOrdre::Longueur, "CHANTER"); }

// The readings file: read and indexed once (what the first "Analyse du mot" costs), then one
// form's readings and one verb's table from the loaded index (every later one).
const TAnalyses* Analyses = nullptr;
void BM_ChargeAnalyses(benchmark::State& State) {
    std::string Message;
    // The lists' folder is the current one.
    for (auto _ : State) {
        const auto A = ChargeAnalyses({}, Message);
        benchmark::DoNotOptimize(A ? A->NbreFormes() : 0);
    }
}
// The same through the image in the cache folder (written by the first run).
void BM_ChargeAnalysesCache(benchmark::State& State) {
    std::string Message;
    for (auto _ : State) {
        const auto A = ChargeAnalysesEnCache({}, Message);
        benchmark::DoNotOptimize(A ? A->NbreFormes() : 0);
    }
}
void BM_Analyse(benchmark::State& State) {
    for (auto _ : State) benchmark::DoNotOptimize(LignesAnalyse(*Analyses, "CHATTES").data());
}
void BM_Conjugue(benchmark::State& State) {
    for (auto _ : State) benchmark::DoNotOptimize(LignesConjugaison(*Analyses, "ACQUERIR").data());
}

// The heaviest search's lines written alone, then with the word of each line (what a memo that
// maps a chosen line to its word is given): the second beside the first is the words' cost.
void Lignes(benchmark::State& State, bool AvecMots) {
    TRequeteRecherche Requete;
    Requete.Filtre = "*";
    Requete.Lettres = "*";
    Requete.Max = "40000";
    const TResultatRecherche R = ChercheMots(*Reference, Requete);
    for (auto _ : State) {
        if (AvecMots)
            benchmark::DoNotOptimize(LignesEtMotsRecherche(R).Mots.data());
        else
            benchmark::DoNotOptimize(LignesRecherche(R).data());
    }
    State.counters["lignes"] = static_cast<double>(LignesRecherche(R).size());
}
void BM_LignesLourdes(benchmark::State& State) { Lignes(State, false); }
void BM_LignesEtMotsLourdes(benchmark::State& State) { Lignes(State, true); }

// Both lists parsed into a new lexicon, as without a cache image: each lexicon's block is new
// memory, as in a program that has just started.
void BM_ChargementListes(benchmark::State& State) {
    setenv(VariableSansCache, "1", 1);
    std::int32_t Mots = 0;
    for (auto _ : State) {
        const TLexique Lexique = ChargeLexique();
        Mots = NbreMots(Lexique);
    }
    unsetenv(VariableSansCache);
    State.counters["mots"] = Mots;
}

// The same tables and messages from the image in the cache folder (written by main's loading).
void BM_ChargementCache(benchmark::State& State) {
    std::int32_t Mots = 0;
    for (auto _ : State) {
        TBilanChargement Bilan;
        const TLexique Lexique = ChargeLexique({}, Bilan);
        if (!Bilan.DuCache) State.SkipWithError("no cache image");
        Mots = NbreMots(Lexique);
    }
    State.counters["mots"] = Mots;
}

// Each loader on its own, as start-up runs it, into a lexicon already in memory.
void BM_ChargeCommuns(benchmark::State& State) {
    TLexique Lexique;
    for (auto _ : State) benchmark::DoNotOptimize(ChargeCommuns(Lexique));
    State.counters["octets/s"] = benchmark::Counter(static_cast<double>(TailleFichier(NomFichierCommuns)),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ChargePropres(benchmark::State& State) {
    TLexique Lexique;
    ChargeCommuns(Lexique);
    for (auto _ : State) benchmark::DoNotOptimize(ChargePropres(Lexique));
}

// The line reader alone over the common nouns.
void BM_LectureLignes(benchmark::State& State) {
    std::int64_t Lignes = 0;
    for (auto _ : State) {
        Lignes = 0;
        TLecteurLignes Lecteur;
        if (!Lecteur.Ouvre(NomFichierCommuns)) State.SkipWithError("Noms_communs.txt");
        std::string_view S;
        while (Lecteur.LisLigne(S)) ++Lignes;
        Lecteur.Ferme();
    }
    State.counters["lignes"] = static_cast<double>(Lignes);
}

// The proposals for the square (Lig, Col) of a grid given as rows ('*' black, '-' empty, a letter).
void Propose(benchmark::State& State, const std::vector<std::string>& Rangees, std::int32_t Lig, std::int32_t Col,
             bool Horizontal) {
    const TGrille Grille = *TGrille::DepuisRangees(Rangees);
    std::int32_t NbMots = 0;
    for (auto _ : State) {
        const TPropositions P = verbarium::Propose(*Reference, Grille, Lig, Col, Horizontal);
        NbMots = P.NbMots;
        benchmark::DoNotOptimize(P.Mots.data());
    }
    State.counters["mots"] = NbMots;
}

// Row 1 of an empty 25 x 25 grid: 25 crossings of 25 squares each, then the 25-letter query.
void BM_PropositionGrilleVide25(benchmark::State& State) {
    Propose(State, std::vector<std::string>(25, std::string(25, '-')), 1, 1, true);
}

// A 13 x 13 grid being filled: the slot of MAISON, and the column through its M.
const std::vector<std::string> Grille13{"MAISON*CHAT-*", "-----*-------", "-*----*---*--", "R-----------*",
                                        "--*-----*----", "*------------", "---*----*----", "------------*",
                                        "--*-----*----", "-----*-------", "-*----*---*--", "------*------",
                                        "-----*-------"};

void BM_PropositionGrille13Horizontal(benchmark::State& State) { Propose(State, Grille13, 1, 2, true); }
void BM_PropositionGrille13Vertical(benchmark::State& State) { Propose(State, Grille13, 2, 1, false); }

}  // namespace

BENCHMARK(BM_PropositionGrilleVide25)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PropositionGrille13Horizontal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PropositionGrille13Vertical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RechercheLourde)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Anagramme)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Motif)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TiragePlus1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TirageEtUnBlanc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rallonges)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChargeAnalyses)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChargeAnalysesCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Analyse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Conjugue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LignesLourdes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LignesEtMotsLourdes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChargementListes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChargementCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChargeCommuns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChargePropres)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LectureLignes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // A cache folder of its own, so that the image is the one made from these lists.
    char Cache[] = "/tmp/verbarium-bench-XXXXXX";
    if (mkdtemp(Cache) != nullptr) setenv("XDG_CACHE_HOME", Cache, 1);
    std::error_code Erreur;
    const std::optional<TLexique> Lexique = ListesDeReference("verbarium_bench");
    if (!Lexique) {
        std::filesystem::remove_all(Cache, Erreur);
        return 0;
    }
    Reference = &*Lexique;
    std::string Message;
    const std::optional<TAnalyses> Lues = ChargeAnalyses({}, Message);
    if (!Lues) {
        std::fprintf(stderr, "verbarium_bench : %s\n", Message.c_str());
        std::filesystem::remove_all(Cache, Erreur);
        return 1;
    }
    Analyses = &*Lues;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(Cache, Erreur);
    return 0;
}
