// SPDX-License-Identifier: MPL-2.0
// The crossword's fill over standard arrow-word layouts (definition squares as its black
// squares), on the real lists of data/, at the default options; each iteration uses the next
// seed. The yardstick is the time a constructor is promised for the size: 2 s for 11 x 15, 5 s
// for 13 x 17 (the counter part_du_budget is the slowest seed's share of it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>

#include "bench/preambule.h"
#include "core/dispositionfleches.h"
#include "core/remplissage.h"

using namespace verbarium;

namespace {

const TIndexMots* Index = nullptr;

void Remplit(benchmark::State& State, std::int32_t Lignes, std::int32_t Colonnes, double Budget) {
    const TGrille Grille = DispositionStandard(Lignes, Colonnes)->GrilleLettres();
    TOptionsRemplissage Options;
    std::int64_t Remplies = 0;
    double Pire = 0;
    for (auto _ : State) {
        const TRemplissage R = RemplitGrille(Grille, *Index, Options);
        benchmark::DoNotOptimize(&R.Grille);
        Remplies += R.Issue == TIssueRemplissage::Rempli ? 1 : 0;
        Pire = std::max(Pire, R.Secondes);
        ++Options.Graine;
    }
    State.counters["remplies"] = static_cast<double>(Remplies);
    State.counters["pire_s"] = Pire;
    State.counters["part_du_budget"] = Pire / Budget;
}

void BM_RemplitFleches11x15(benchmark::State& S) { Remplit(S, 11, 15, 2); }
void BM_RemplitFleches13x17(benchmark::State& S) { Remplit(S, 13, 17, 5); }
// The layout itself, for every size a new grid can have.
void BM_DispositionsStandard(benchmark::State& State) {
    for (auto _ : State)
        for (std::int32_t L = TailleGrilleMin; L <= TailleGrilleMax; ++L)
            for (std::int32_t C = TailleGrilleMin; C <= TailleGrilleMax; ++C)
                benchmark::DoNotOptimize(DispositionStandard(L, C));
}

}  // namespace

BENCHMARK(BM_RemplitFleches11x15)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RemplitFleches13x17)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_DispositionsStandard)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    const std::optional<TLexique> Charge = ListesDeReference("verbarium_bench_fleches");
    if (!Charge) return 0;
    const auto Partage = IndexMots(*Charge, TChoixDico::Tous);
    Index = Partage.get();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
