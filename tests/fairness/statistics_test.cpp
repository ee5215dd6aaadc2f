#include "tools/statistics.h"

#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
}  // namespace quorvel::tools
