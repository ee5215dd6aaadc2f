// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/random.h"

#include <gtest/gtest.h>

#include <array>
#include <unordered_set>

namespace quorvel::engine {
namespace {

// A clock that never advances, so every reseed in these tests falls within the same tick and any
// difference between reseeds has to come from Random itself.
constexpr std::uint64_t fixedClock() {
    return 1'700'000'000'000'000'000ULL;
}

// Pearson's statistic of observed counts against equal expectation.
template <std::size_t N>
double chiSquare(const std::array<long, N>& counts, double expected) {
    // Each code adds (count - expected)² / expected; with 20000 expected, a count of 19900 or
    // 20100 adds 100² / 20000 = 0.5.
    double sum = 0;
    for (long count : counts) {
        const double d = static_cast<double>(count) - expected;
        sum += d * d / expected;
    }
    return sum;
}

// 51 degrees of freedom: P(chi2 > 87.97) = 0.001. The seeds are fixed, so the
// result is the same on every run.
constexpr double kChiSquareLimit51 = 87.97;

TEST(Random, CardCodesAreEquallyLikely) {
    Random random(20261213, fixedClock);
    std::array<long, 52> counts{};
    constexpr long kPerCode = 20000;
    // 52 × 20000 = 1,040,000 draws, so each code is expected exactly kPerCode times.
    for (long i = 0; i < 52 * kPerCode; ++i) {
        const int code = random.nextCard();
        ASSERT_GE(code, 1);
        ASSERT_LE(code, 52);
        // Codes run from 1 to 52, so they are shifted down to index the 0-based array.
        ++counts[static_cast<std::size_t>(code - 1)];
    }
    EXPECT_LT(chiSquare(counts, kPerCode), kChiSquareLimit51);
}

TEST(Random, FirstCardsAfterReseedsWithinOneClockTickAreEquallyLikely) {
    // The draw after a reseed is what the gamble and the draw rely on most.
    Random random(7, fixedClock);
    std::array<long, 52> counts{};
    constexpr long kPerCode = 5000;
    for (long i = 0; i < 52 * kPerCode; ++i) {
        // The reseed comes before every draw, so only first draws after a reseed are counted.
        random.reseed();
        ++counts[static_cast<std::size_t>(random.nextCard() - 1)];
    }
    EXPECT_LT(chiSquare(counts, kPerCode), kChiSquareLimit51);
}

TEST(Random, ReseedsWithinOneClockTickNeverRepeatTheFirstDraw) {
    Random random(99, fixedClock);
    std::unordered_set<std::uint64_t> seen;
    for (int i = 0; i < 1'000'000; ++i) {
        random.reseed();
        // insert reports false on a duplicate, so the first repeat among the million fails and
        // names its reseed.
        ASSERT_TRUE(seen.insert(random.nextRaw()).second) << "repeat after reseed " << i;
    }
}

TEST(Random, SameSeedAndClockGiveTheSameStream) {
    Random a(42, fixedClock);
    Random b(42, fixedClock);
    for (int i = 0; i < 1000; ++i) {
        // Both streams reseed at the same draws, so reseeding must also depend only on the seed
        // and the clock.
        if (i % 7 == 0) {
            a.reseed();
            b.reseed();
        }
        ASSERT_EQ(a.nextRaw(), b.nextRaw());
    }
    Random c(43, fixedClock);
    // A fresh Random is used because a has already drawn; this compares the first values of seeds
    // 42 and 43.
    EXPECT_NE(Random(42, fixedClock).nextRaw(), c.nextRaw());
}

TEST(Random, ValuesStayInsideTheUnitInterval) {
    Random random(5, fixedClock);
    // The bounds start inverted so the first value replaces both.
    double lo = 1;
    double hi = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const double r = random.next();
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    EXPECT_GE(lo, 0.0);
    EXPECT_LT(hi, 1.0);
    // After a million draws, the extremes should lie within 1e-5 of both ends, which catches a
    // range that has been narrowed.
    EXPECT_LT(lo, 1e-5);
    EXPECT_GT(hi, 1 - 1e-5);
}

TEST(Random, NextIntCoversOneToN) {
    Random random(11, fixedClock);
    for (int n : {1, 2, 3, 52}) {
        // Size n + 1 lets k index directly; slot 0 stays unused.
        std::vector<int> seen(static_cast<std::size_t>(n) + 1, 0);
        for (int i = 0; i < 100 * n; ++i) {
            const int k = random.nextInt(n);
            ASSERT_GE(k, 1);
            ASSERT_LE(k, n);
            ++seen[static_cast<std::size_t>(k)];
        }
        for (int k = 1; k <= n; ++k) {
            EXPECT_GT(seen[static_cast<std::size_t>(k)], 0) << k << " of " << n;
        }
    }
}

}  // namespace
}  // namespace quorvel::engine
