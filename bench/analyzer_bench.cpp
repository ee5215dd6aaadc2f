// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The strategy analyser against its targets: 32 hold values of one hand in under
// 5 microseconds, tables plus the full game in under a second, tables within 16 MB.
#include <benchmark/benchmark.h>

#include "engine/strategyanalyzer.h"

namespace {

using quorvel::engine::CardCode;
using quorvel::engine::StrategyAnalyzer;

// Times the strategy analyser with Google Benchmark in four ways: building its tables alone, with
// their size as a counter; the hold values of one hand; the full game for the arguments 1 and 2;
// and a fresh build followed by one full game. The per-hand and full-game runs share one analyser,
// built on first use by this function's static, so their timings leave the table building out.
const StrategyAnalyzer& shared() {
    static const StrategyAnalyzer analyzer;
    return analyzer;
}

void BuildTables(benchmark::State& state) {
    for (auto _ : state) {
        StrategyAnalyzer analyzer;
        benchmark::DoNotOptimize(analyzer.tableBytes());
        // Bytes over 1 << 20, so a table of 16,777,216 bytes reads 16.
        state.counters["table MB"] = static_cast<double>(analyzer.tableBytes()) / (1 << 20);
    }
}
BENCHMARK(BuildTables)->Unit(benchmark::kMillisecond);

void HoldValuesOfOneHand(benchmark::State& state) {
    const auto& analyzer = shared();
    const std::array<std::array<CardCode, 5>, 4> hands = {
        {{1, 2, 3, 4, 5}, {40, 41, 14, 27, 9}, {7, 20, 33, 46, 12}, {13, 26, 39, 52, 1}}};
    // The index runs 0, 1, 2, 3, 0, … so successive iterations never ask for the same hand twice
    // in a row.
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(analyzer.holdValues(hands[i++ % hands.size()], 5));
    }
}
BENCHMARK(HoldValuesOfOneHand)->Unit(benchmark::kMicrosecond);

void FullGame(benchmark::State& state) {
    const auto& analyzer = shared();
    for (auto _ : state) {
        const auto game = analyzer.fullGame(5, static_cast<int>(state.range(0)));
        state.counters["return %"] = game.returnRate * 100;
    }
}
// Measured in wall-clock time rather than the benchmark thread's CPU time.
BENCHMARK(FullGame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void TablesPlusFullGame(benchmark::State& state) {
    for (auto _ : state) {
        // Built inside the loop, so that each iteration pays for the tables and one full game
        // together.
        StrategyAnalyzer analyzer;
        benchmark::DoNotOptimize(analyzer.fullGame(5, 2));
    }
}
BENCHMARK(TablesPlusFullGame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
