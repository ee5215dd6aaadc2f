// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/strategyanalyzer.h"

#include "engine/analyzercache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <new>
#include <numeric>

#include "engine/handevaluator.h"
#include "engine/handrank.h"

#include "cards.h"
#include "sharedanalyzer.h"

namespace quorvel::engine {
namespace {

using testing::analyzer;
using testing::hand;

// rankFiveCards takes 0-based card indices and classifyHand takes 1-based CardCodes, so every hand
// is passed to both in their own numbering.
TEST(RankFiveCards, AgreesWithTheMachinesEvaluationOnEveryHand) {
    long checked = 0;
    // Strictly increasing indices with upper bounds 48 to 52 list each five-card subset once, in
    // order.
    for (int a = 0; a < 48; ++a)
        for (int b = a + 1; b < 49; ++b)
            for (int c = b + 1; c < 50; ++c)
                for (int d = c + 1; d < 51; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        const std::array<CardCode, 5> codes = {
                            static_cast<CardCode>(a + 1), static_cast<CardCode>(b + 1),
                            static_cast<CardCode>(c + 1), static_cast<CardCode>(d + 1),
                            static_cast<CardCode>(e + 1)};
                        ASSERT_EQ(rankFiveCards({a, b, c, d, e}), classifyHand(codes))
                            << a << ' ' << b << ' ' << c << ' ' << d << ' ' << e;
                        ++checked;
                    }
    // 2,598,960 is C(52,5), so no hand was skipped or repeated.
    EXPECT_EQ(checked, 2'598'960);
}

TEST(SuitIsomorphicDeals, CoverEveryDealOnce) {
    const std::vector<DealClass> deals = suitIsomorphicDeals();
    // Deals that differ only by relabelled suits count as one class; each class's weight is its
    // number of real deals, so the weights must add back up to every deal.
    EXPECT_EQ(deals.size(), 134'459u);
    const long total = std::accumulate(deals.begin(), deals.end(), 0L,
                                       [](long sum, const DealClass& d) { return sum + d.weight; });
    EXPECT_EQ(total, 2'598'960);
}

// Every draw for every hold, counted one by one.
std::array<std::int64_t, 32> bruteForcePayouts(const std::array<CardCode, 5>& dealt, int bet) {
    // rest collects the 47 undealt cards as 0-based indices; dealt holds 1-based codes, hence the
    // card + 1 in the search.
    std::vector<int> rest;
    for (int card = 0; card < 52; ++card) {
        if (std::find(dealt.begin(), dealt.end(), card + 1) == dealt.end()) {
            rest.push_back(card);
        }
    }
    std::array<std::int64_t, 32> sums{};
    // Bit k of m set means the card at position k is held, so the 32 masks cover every hold.
    for (unsigned m = 0; m < 32; ++m) {
        std::array<int, 5> cards{};
        std::size_t held = 0;
        for (std::size_t k = 0; k < 5; ++k) {
            if (m & (1u << k)) {
                cards[held++] = dealt[k] - 1;
            }
        }
        // The lambda passes itself as self in order to recurse. It fills the slots after the held
        // cards with strictly increasing picks from rest, so each draw is counted once; holding
        // two cards gives C(47,3) = 16,215 draws.
        auto fill = [&](auto&& self, std::size_t slot, std::size_t from) -> void {
            if (slot == 5) {
                // A draw with no category pays nothing and adds nothing to the sum.
                if (const auto category = rankFiveCards(cards)) {
                    sums[m] += payout(*category, bet);
                }
                return;
            }
            for (std::size_t i = from; i < rest.size(); ++i) {
                cards[slot] = rest[i];
                self(self, slot + 1, i + 1);
            }
        };
        fill(fill, held, 0);
    }
    return sums;
}

TEST(HoldValues, AgreeWithCountingEveryDraw) {
    // A pat royal, four to a royal with a pair, a low pair and a hand with nothing, each checked
    // at the lowest and highest bet.
    for (const char* cards :
         {"AH KH QH JH TH", "AS KS QS JS JD", "4C 4D 9H 2S KH", "2C 7D 9H JS 4H"}) {
        for (int bet : {1, 5}) {
            const auto dealt = hand(cards);
            const auto values = analyzer().holdValues(dealt, bet);
            const auto expected = bruteForcePayouts(dealt, bet);
            for (unsigned m = 0; m < 32; ++m) {
                ASSERT_EQ(values[m].payoutSum, expected[m]) << cards << " hold " << m;
            }
        }
    }
}

TEST(HoldValues, BestHoldsOfKnownHands) {
    struct Row {
        const char* cards;
        unsigned best;
    };
    const Row rows[] = {
        {"AH KH QH JH TH", 0b11111},  // a pat royal
        {"AS KS QS JS JD", 0b01111},  // four to a royal beats the pair of jacks
        {"4C 4D 9H 2S KH", 0b00011},  // a low pair
    };
    for (const Row& row : rows) {
        EXPECT_EQ(StrategyAnalyzer::bestHold(analyzer().holdValues(hand(row.cards), 5)), row.best)
            << row.cards;
    }
}

TEST(HoldValues, FourToARoyalInClubsIsWorth918Over47PerCoin) {
    const auto values = analyzer().holdValues(hand("TC JC QC KC 3H"), 5);
    const HoldValue& hold = values[0b01111];
    EXPECT_EQ(hold.draws, 47);
    // Holding four leaves one card to draw from 47; at bet 5 the sum is 4590, about 97.66 credits
    // per draw on average.
    EXPECT_EQ(hold.payoutSum, 918 * 5);
}

TEST(HoldValues, DoNotDependOnOrderOrSuitNames) {
    const auto base = analyzer().holdValues(hand("AS KS QS JS JD"), 1);
    // Positions reversed: hold mask bits reverse with them.
    const auto reversed = analyzer().holdValues(hand("JD JS QS KS AS"), 1);
    // Spades -> hearts, diamonds -> clubs.
    const auto renamed = analyzer().holdValues(hand("AH KH QH JH JC"), 1);
    for (unsigned m = 0; m < 32; ++m) {
        unsigned mirrored = 0;
        // Bit k moves to bit 4 - k, so 0b01111 (the first four held) becomes 0b11110, the same
        // cards in the reversed hand.
        for (unsigned k = 0; k < 5; ++k) {
            mirrored |= ((m >> k) & 1u) << (4 - k);
        }
        EXPECT_EQ(base[m].payoutSum, reversed[mirrored].payoutSum) << m;
        // The renamed hand keeps its positions, so the same mask is compared directly.
        EXPECT_EQ(base[m].payoutSum, renamed[m].payoutSum) << m;
        EXPECT_EQ(base[m].hits, renamed[m].hits) << m;
    }
}

TEST(FullGame, PerfectPlayAtFiveCoinsReturnsThePublishedRate) {
    const GameReturn game = analyzer().fullGame(5);
    EXPECT_NEAR(game.returnRate * 100, 97.2984, 0.00005);
    // The chance of no paying hand, added to each category's chance, has to cover every outcome.
    double total = game.nothingProbability;
    for (double p : game.probabilities) {
        total += p;
    }
    EXPECT_NEAR(total, 1.0, 1e-12);
    EXPECT_GT(game.probabilities[static_cast<std::size_t>(Category::RoyalFlush)], 2.0e-5);
}

TEST(StrategyAnalyzer, TablesStayWithinSixteenMegabytes) {
    EXPECT_LE(analyzer().tableBytes(), 16u * 1024 * 1024);
}

}  // namespace
}  // namespace quorvel::engine

namespace quorvel::engine {
namespace {

TEST(AnalyzerCache, HandsOutTheTablesAndPerfectPlayOnceBuilt) {
    const AnalyzerCache cache;
    EXPECT_EQ(StrategyAnalyzer::bestHold(cache.analyzer().holdValues(hand("TC JC QC KC 3H"), 5)),
              0b01111u);
    EXPECT_NEAR(cache.perfectPlay(5).returnRate * 100, 97.2984, 0.00005);
    EXPECT_EQ(cache.perfectPlay(4).bet, 1);  // one to four coins share a table per coin
    EXPECT_EQ(cache.perfectPlayStatus(), AnalyzerCache::Status::Ready);
}

// Ways the tables can fail to be built; each build is counted, on whatever thread.
struct FailedBuildRow {
    const char* name;
    // Captureless lambdas convert to this plain function pointer.
    AnalyzerCache::Tables (*build)();
};

const FailedBuildRow kFailedBuilds[] = {
    {"Throws", []() -> AnalyzerCache::Tables { throw std::bad_alloc(); }},
    {"BuildsNothing", []() -> AnalyzerCache::Tables { return nullptr; }},
};

class FailedBuild : public ::testing::TestWithParam<FailedBuildRow> {};

TEST_P(FailedBuild, IsKeptAsTheAnswerAndNeverTriedAgain) {
    std::atomic<int> builds = 0;
    // The wrapper counts each call to build. The counter is atomic because the build may run on
    // another thread.
    const AnalyzerCache cache([&builds, build = GetParam().build] {
        ++builds;
        return build();
    });
    cache.prepare();
    EXPECT_ANY_THROW(cache.analyzer());
    EXPECT_ANY_THROW(cache.perfectPlay(5));
    EXPECT_EQ(cache.perfectPlayStatus(), AnalyzerCache::Status::Failed);
    // The second prepare and the repeated queries below must reuse the stored failure, which is
    // why builds stays at 1.
    cache.prepare();
    EXPECT_ANY_THROW(cache.analyzer());
    EXPECT_ANY_THROW(cache.perfectPlay(1));
    EXPECT_EQ(cache.perfectPlayStatus(), AnalyzerCache::Status::Failed);
    EXPECT_EQ(builds, 1);
}

INSTANTIATE_TEST_SUITE_P(AnalyzerCache, FailedBuild, ::testing::ValuesIn(kFailedBuilds),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace quorvel::engine
