// Word search and start-up loading over the real lists of data/.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "bd.h"
#include "canaux.h"
#include "dicofichier.h"
#include "recherche.h"

namespace {

std::int32_t NbreMots() {
    std::int32_t N = 0;
    for (int L = 1; L <= LongueurMax; ++L) N += *TableDico(L).NbreTotal;
    return N;
}

void Cherche(benchmark::State& State, const char* Filtre, const char* Lettres, const char* Max) {
    DicoItemIndex = 2;
    for (auto _ : State) {
        ChercheMots(Filtre, Lettres, Max);
        benchmark::DoNotOptimize(LignesCanal(CanalMemoResultat).data());
    }
    State.counters["mots"] = CompteurSorties;
}

// Every word of every length, up to the largest maximum.
void BM_RechercheLourde(benchmark::State& State) { Cherche(State, "*", "*", "40000"); }
// Seven-letter words spelled with the letters of ATHENES.
void BM_Anagramme(benchmark::State& State) { Cherche(State, "???????", "ATHENES", "1000"); }
void BM_Motif(benchmark::State& State) { Cherche(State, "?AB??S", "*", "1000"); }

void BM_ChargementListes(benchmark::State& State) {
    for (auto _ : State) benchmark::DoNotOptimize(ChargeDictionnaires());
    State.counters["mots"] = NbreMots();
}

}  // namespace

BENCHMARK(BM_RechercheLourde)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Anagramme)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Motif)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChargementListes)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    const char* Env = std::getenv("VERBARIUM_DATA");
    const std::string Dossier = (Env != nullptr && *Env != '\0') ? Env : VERBARIUM_DATA_DIR;
    std::error_code Erreur;
    std::filesystem::current_path(Dossier, Erreur);
    if (Erreur) {
        std::fprintf(stderr, "verbarium_bench: skipped, cannot enter %s\n", Dossier.c_str());
        return 0;
    }
    // Measuring searches over missing or broken lists would mean nothing.
    const std::vector<std::string> Messages = ChargeDictionnaires();
    if (!Messages.empty() || NbreMots() == 0) {
        std::fprintf(stderr, "verbarium_bench: skipped, the lists in %s did not load cleanly:\n", Dossier.c_str());
        for (const std::string& M : Messages) std::fprintf(stderr, "  %s\n", M.c_str());
        return 0;
    }
    std::fprintf(stderr, "verbarium_bench: %d words loaded from %s\n", static_cast<int>(NbreMots()), Dossier.c_str());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
