// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "cardcode.h"
#include "paytable.h"

namespace quorvel::engine {

// The value of one hold: which positions are kept, and the exact expected payout of
// the draw for it, as a fraction and in credits at the bet asked for.
struct HoldValue {
    unsigned mask = 0;                   // bit k set = position k held
    std::int64_t payoutSum = 0;          // total payout over every possible draw
    std::int64_t draws = 1;              // how many draws there are
    std::array<std::int64_t, 9> hits{};  // draws ending in each category
    double expected() const { return static_cast<double>(payoutSum) / static_cast<double>(draws); }
};

// The return of perfect play over every deal, and how often each hand ends the game.
struct GameReturn {
    int bet = 1;
    double returnRate = 0;                  // expected payout per coin bet
    std::array<double, 9> probabilities{};  // of each final category under perfect play
    double nothingProbability = 0;
};

// Exact strategy analysis under this machine's paytable and draw rule (a new card is
// never one of the five dealt). It counts instead of enumerating draws: tables of how
// many five-card hands of each category contain each set of up to four cards, and
// inclusion-exclusion over the dealt cards that are thrown away.
class StrategyAnalyzer {
public:
    StrategyAnalyzer();
    ~StrategyAnalyzer();
    StrategyAnalyzer(const StrategyAnalyzer&) = delete;
    StrategyAnalyzer& operator=(const StrategyAnalyzer&) = delete;

    // All 32 holds of a dealt hand of five distinct codes, indexed by mask.
    std::array<HoldValue, 32> holdValues(const std::array<CardCode, 5>& dealt, int bet) const;
    // The mask of the best hold; among holds of equal value, the lowest mask.
    static unsigned bestHold(const std::array<HoldValue, 32>& values);

    // Perfect play over all 2,598,960 deals, through the 134,459 deals that differ
    // by more than a renaming of suits. Uses up to `threads` threads.
    GameReturn fullGame(int bet, int threads = 2) const;

    // Bytes held by the count tables.
    std::size_t tableBytes() const;

private:
    struct Tables;
    std::unique_ptr<Tables> tables_;
};

// One deal for every class of deals equal up to a renaming of suits, with the number
// of deals in its class.
struct DealClass {
    std::array<int, 5> cards;  // 0..51
    int weight;
};
std::vector<DealClass> suitIsomorphicDeals();

}  // namespace quorvel::engine
