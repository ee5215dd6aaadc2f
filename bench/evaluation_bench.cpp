// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Throughput of the hand evaluation over every five-card hand.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/handevaluator.h"
#include "engine/random.h"

namespace {

using quorvel::engine::CardCode;

// Times the hand classification over every five-card hand, then the card generator's next card,
// alone and after a reseed. The 2,598,960 hands are built once, on first use, into a
// function-local static, so no timed iteration pays for building them.
const std::vector<std::array<CardCode, 5>>& allHands() {
    static const std::vector<std::array<CardCode, 5>> hands = [] {
        std::vector<std::array<CardCode, 5>> all;
        all.reserve(2'598'960);
        // Each bound leaves room for the larger cards after it, so every hand appears once, in
        // ascending codes: the first is {1, 2, 3, 4, 5}, the last {48, 49, 50, 51, 52}.
        for (int a = 1; a <= 48; ++a)
            for (int b = a + 1; b <= 49; ++b)
                for (int c = b + 1; c <= 50; ++c)
                    for (int d = c + 1; d <= 51; ++d)
                        for (int e = d + 1; e <= 52; ++e)
                            all.push_back({static_cast<CardCode>(a), static_cast<CardCode>(b),
                                           static_cast<CardCode>(c), static_cast<CardCode>(d),
                                           static_cast<CardCode>(e)});
        return all;
    }();
    return hands;
}

void EvaluateAllHands(benchmark::State& state) {
    const auto& hands = allHands();
    long winners = 0;
    for (auto _ : state) {
        for (const auto& hand : hands) {
            // The count grows across iterations and is handed to DoNotOptimize, so the
            // classification cannot be left out as unused.
            winners += quorvel::engine::classifyHand(hand).has_value() ? 1 : 0;
        }
        benchmark::DoNotOptimize(winners);
    }
    // kIsRate divides the count by the elapsed time: hands classified per second over all
    // iterations.
    state.counters["hands/s"] = benchmark::Counter(
        static_cast<double>(hands.size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}
BENCHMARK(EvaluateAllHands)->Unit(benchmark::kMillisecond);

void GeneratorNextCard(benchmark::State& state) {
    quorvel::engine::Random random(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(random.nextCard());
    }
}
BENCHMARK(GeneratorNextCard);

// A reseed before every draw, so each iteration times one reseed plus one card.
void GeneratorReseedAndDraw(benchmark::State& state) {
    quorvel::engine::Random random(1);
    for (auto _ : state) {
        random.reseed();
        benchmark::DoNotOptimize(random.nextCard());
    }
}
BENCHMARK(GeneratorReseedAndDraw);

}  // namespace

BENCHMARK_MAIN();
