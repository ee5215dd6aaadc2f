// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace quorvel::tools {
namespace {

TEST(ChiSquareSurvival, MatchesClosedFormsAndTables) {
    // One and two degrees of freedom have closed forms; small and large arguments
    // take the series and the continued fraction respectively.
    for (double x : {0.01, 0.5, 1.0, 3.841459, 6.634897, 20.0, 100.0}) {
        EXPECT_NEAR(chiSquareSurvival(x, 1), std::erfc(std::sqrt(x / 2)), 1e-12) << x;
        EXPECT_NEAR(chiSquareSurvival(x, 2), std::exp(-x / 2), 1e-12) << x;
    }
    EXPECT_NEAR(chiSquareSurvival(87.9678, 51), 0.001, 0.00001);
    EXPECT_DOUBLE_EQ(chiSquareSurvival(0, 10), 1.0);
    // Many degrees of freedom: the Wilson-Hilferty normal approximation is close there.
    const double df = 2703;
    for (double z : {-2.0, 0.0, 2.326348}) {
        const double a = 2 / (9 * df);
        const double x = df * std::pow(1 - a + z * std::sqrt(a), 3);
        EXPECT_NEAR(chiSquareSurvival(x, df), 0.5 * std::erfc(z / std::sqrt(2.0)), 0.0005) << z;
    }
}

TEST(NormalAndPoissonTails, MatchKnownValues) {
    EXPECT_NEAR(normalTwoSided(1.959964), 0.05, 1e-6);
    EXPECT_NEAR(normalTwoSided(-2.575829), 0.01, 1e-6);
    EXPECT_DOUBLE_EQ(poissonAtLeast(0, 3.8), 1.0);
    EXPECT_NEAR(poissonAtLeast(1, 1.0), 1 - std::exp(-1.0), 1e-12);
    EXPECT_NEAR(poissonAtLeast(3, 0.5), 1 - std::exp(-0.5) * (1 + 0.5 + 0.125), 1e-12);
}

TEST(ChiSquareTest, ComparesEachCellWithItsExpectation) {
    struct Row {
        const char* name;
        std::vector<long> observed;
        std::vector<double> expected;
        double statistic;
        double df;
    };
    const Row rows[] = {
        {"perfect fit", {7, 7, 7, 7}, {7, 7, 7, 7}, 0, 3},
        {"three cells", {10, 20, 30}, {20, 20, 20}, 10, 2},
        {"unequal expectations", {15, 45}, {20, 40}, 25.0 / 20 + 25.0 / 40, 1},
        // Cells that cannot hold anything are not compared, whatever they hold.
        {"an empty cell left out", {5, 0, 15}, {10, 0, 10}, 5, 1},
        {"a cell that should be empty", {5, 3, 15}, {10, 0, 10}, 5, 1},
    };
    for (const Row& row : rows) {
        const ChiSquare test = chiSquareTest(row.observed, row.expected);
        EXPECT_NEAR(test.statistic, row.statistic, 1e-12) << row.name;
        EXPECT_EQ(test.df, row.df) << row.name;
        EXPECT_DOUBLE_EQ(test.p, chiSquareSurvival(row.statistic, row.df)) << row.name;
    }
    EXPECT_NEAR(chiSquareTest(std::vector<long>{10, 20, 30}, std::vector<double>{20, 20, 20}).p,
                std::exp(-5.0), 1e-12);
}

TEST(ChiSquareTest, HasNothingToTestInFewerThanTwoCells) {
    for (const std::vector<long>& counts : {std::vector<long>{}, std::vector<long>{12}}) {
        const ChiSquare test = chiSquareTest(counts, std::vector<double>(counts.size(), 12));
        EXPECT_EQ(test.statistic, 0) << counts.size() << " cells";
        EXPECT_EQ(test.df, 0) << counts.size() << " cells";
        EXPECT_EQ(test.p, 1) << counts.size() << " cells";
    }
    EXPECT_EQ(chiSquareUniform(std::vector<long>{0, 0, 0}).p, 1) << "nothing counted";
}

TEST(ChiSquareTest, RefusesListsOfDifferentLengths) {
    EXPECT_THROW(chiSquareTest(std::vector<long>{1, 2, 3}, std::vector<double>{2, 2}),
                 std::invalid_argument);
}

TEST(ChiSquareUniform, ExpectsTheSameInEveryCell) {
    const ChiSquare even = chiSquareUniform(std::vector<long>{10, 20, 30});
    EXPECT_DOUBLE_EQ(even.statistic, 10);
    EXPECT_EQ(even.df, 2);
    // A die that shows six twice as often as the rest, over 7000 throws, is caught;
    // a fair one's small wobble is not.
    const ChiSquare loaded =
        chiSquareUniform(std::vector<long>{1000, 1000, 1000, 1000, 1000, 2000});
    EXPECT_LT(loaded.p, 1e-100);
    const ChiSquare fair = chiSquareUniform(std::vector<long>{1010, 990, 1003, 997, 1005, 995});
    EXPECT_GT(fair.p, 0.9);
}

}  // namespace
}  // namespace quorvel::tools
