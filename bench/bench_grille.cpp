// SPDX-License-Identifier: MPL-2.0
// Whole-grid check and fill over the real lists of data/, beside plain backtracking on the
// same grids. Each iteration uses the next seed, so a figure is a mean over several fills.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "bench/naif/naif.h"
#include "bench/preambule.h"
#include "core/remplissage.h"
#include "core/verification.h"
#include "dico/chargement.h"

using namespace verbarium;

namespace {

TGrille G(const std::vector<std::string>& Rangees) { return TGrille::DepuisRangees(Rangees).value(); }

// A small grid where plain backtracking still finishes, for a figure on both sides.
const TGrille Grille7 = G({
    "---*---",
    "----*--",
    "-*-----",
    "---*---",
    "-----*-",
    "--*----",
    "---*---",
});  // 7 black squares

// Laid as French grids are: scattered black squares, no symmetry, a lone square here and there.
const TGrille Grille10 = G({
    "----*-----",
    "-----*----",
    "--*-----*-",
    "------*---",
    "*----*----",
    "----*----*",
    "---*------",
    "-*-----*--",
    "----*-----",
    "-----*----",
});  // 14 black squares

const TGrille Grille13 = G({
    "------*------",
    "-----*-------",
    "--*-----*----",
    "-------*-----",
    "*---*--------",
    "----*----*---",
    "---*----*----",
    "-------*-----",
    "-*----*------",
    "-----*-----*-",
    "---*----*----",
    "--------*----",
    "----*--------",
});  // 20 black squares

// The shipped 15 x 15 template with central symmetry (modeles/Modeles.txt).
const TGrille Grille15 = G({
    "---------*-*---",
    "------*-------*",
    "-------*---*---",
    "---*--*--*-----",
    "-----*---------",
    "----*-------*--",
    "*-----*------*-",
    "-----*---*-----",
    "-*------*-----*",
    "--*-------*----",
    "---------*-----",
    "-----*--*--*---",
    "---*---*-------",
    "*-------*------",
    "---*-*---------",
});  // 28 black squares

// The 10 x 10 grid with a start no four-letter word has: row 1, columns 1 to 4.
const TGrille GrilleImpasse = G({
    "XQ--*-----",
    "-----*----",
    "--*-----*-",
    "------*---",
    "*----*----",
    "----*----*",
    "---*------",
    "-*-----*--",
    "----*-----",
    "-----*----",
});

const TIndexMots* Index = nullptr;
const TLexique* Lexique = nullptr;

using TRemplisseur = TRemplissage (*)(const TGrille&, const TIndexMots&, const TOptionsRemplissage&);

void Remplit(benchmark::State& State, TRemplisseur Remplisseur, const TGrille& Grille, double Delai) {
    TOptionsRemplissage Options;
    Options.DelaiSecondes = Delai;
    std::int64_t Remplies = 0;
    std::int64_t Impossibles = 0;
    std::int64_t Delais = 0;
    std::int64_t Noeuds = 0;
    double Pire = 0;
    for (auto _ : State) {
        const TRemplissage R = Remplisseur(Grille, *Index, Options);
        benchmark::DoNotOptimize(&R.Grille);
        Remplies += R.Issue == TIssueRemplissage::Rempli ? 1 : 0;
        Impossibles += R.Issue == TIssueRemplissage::Impossible ? 1 : 0;
        Delais += R.Issue == TIssueRemplissage::DelaiDepasse ? 1 : 0;
        Noeuds += R.Noeuds;
        Pire = std::max(Pire, R.Secondes);
        ++Options.Graine;
    }
    State.counters["remplies"] = static_cast<double>(Remplies);
    State.counters["impossibles"] = static_cast<double>(Impossibles);
    State.counters["delais"] = static_cast<double>(Delais);
    State.counters["pire_s"] = Pire;  // the slowest seed, wall time
    State.counters["mots_essayes"] =
        benchmark::Counter(static_cast<double>(Noeuds), benchmark::Counter::kAvgIterations);
}

// Plain backtracking gets this long per grid before it is stopped.
constexpr double DelaiNaif = 20;

void BM_Remplit7(benchmark::State& S) { Remplit(S, RemplitGrille, Grille7, 60); }
void BM_Naif7(benchmark::State& S) { Remplit(S, RemplitNaif, Grille7, DelaiNaif); }
void BM_Remplit10(benchmark::State& S) { Remplit(S, RemplitGrille, Grille10, 60); }
void BM_Remplit13(benchmark::State& S) { Remplit(S, RemplitGrille, Grille13, 60); }
void BM_RemplitImpasse(benchmark::State& S) { Remplit(S, RemplitGrille, GrilleImpasse, 60); }
void BM_Naif10(benchmark::State& S) { Remplit(S, RemplitNaif, Grille10, DelaiNaif); }
void BM_Naif13(benchmark::State& S) { Remplit(S, RemplitNaif, Grille13, DelaiNaif); }
void BM_NaifImpasse(benchmark::State& S) { Remplit(S, RemplitNaif, GrilleImpasse, DelaiNaif); }

void BM_Remplit15(benchmark::State& S) { Remplit(S, RemplitGrille, Grille15, 60); }

// A 5 x 5 corner of a filled 15 x 15 refilled, each time away from the last refill, as
// "Remplir la sélection" then "Autre remplissage" do; default options.
void BM_RemplitRegion15(benchmark::State& State) {
    TOptionsRemplissage Options;
    const TRemplissage Plein = RemplitGrille(Grille15, *Index, Options);
    if (Plein.Issue != TIssueRemplissage::Rempli) {
        State.SkipWithError("the 15 x 15 did not fill");
        return;
    }
    std::vector<char> Region(static_cast<std::size_t>(15 * 15), 0);
    for (int L = 0; L < 5; ++L)
        for (int C = 0; C < 5; ++C) Region[static_cast<std::size_t>(L * 15 + C)] = 1;
    TGrille Avant = Plein.Grille;
    std::int64_t Remplies = 0;
    double Pire = 0;
    for (auto _ : State) {
        Options.AEviter = Avant;
        const TRemplissage R = RemplitRegion(Avant, Region, *Index, Options);
        benchmark::DoNotOptimize(&R.Grille);
        if (R.Issue == TIssueRemplissage::Rempli) {
            ++Remplies;
            Avant = R.Grille;
        }
        Pire = std::max(Pire, R.Secondes);
        ++Options.Graine;
    }
    State.counters["remplies"] = static_cast<double>(Remplies);
    State.counters["pire_s"] = Pire;
}

void BM_Verifie13(benchmark::State& State) {
    for (auto _ : State) benchmark::DoNotOptimize(VerifieGrille(Grille13, *Index).Lignes.data());
}

void BM_ConstruitIndex(benchmark::State& State) {
    for (auto _ : State) benchmark::DoNotOptimize(ConstruitIndexMots(*Lexique, TChoixDico::Tous).Listes.data());
}

// What a second call with the same lexicon costs: the content fingerprint, no build.
void BM_IndexEnCache(benchmark::State& State) {
    for (auto _ : State) benchmark::DoNotOptimize(IndexMots(*Lexique, TChoixDico::Tous).get());
}

}  // namespace

BENCHMARK(BM_ConstruitIndex)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IndexEnCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Verifie13)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Remplit7)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Remplit10)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Remplit13)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Remplit15)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RemplitRegion15)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RemplitImpasse)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Naif7)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Naif10)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Naif13)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_NaifImpasse)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    const std::optional<TLexique> Charge = ListesDeReference("verbarium_bench_grille");
    if (!Charge) return 0;
    // Built once after loading, as the window and the command line do.
    Lexique = &*Charge;
    const auto Partage = IndexMots(*Charge, TChoixDico::Tous);
    Index = Partage.get();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
