// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Tail probabilities and Pearson's chi-square test for the fairness battery and the
// engine's fairness test.

#include <span>

namespace quorvel::tools {

// P(X >= x) for X chi-square distributed with df degrees of freedom.
double chiSquareSurvival(double x, double df);
// P(|Z| >= |z|) for a standard normal Z.
double normalTwoSided(double z);
// P(N >= k) for N Poisson distributed with mean lambda.
double poissonAtLeast(long k, double lambda);

struct ChiSquare {
    double statistic = 0;
    double df = 0;  // the cells compared, less one
    double p = 1;   // the chance of a statistic at least this large from a fair source
};

// Pearson's test of observed counts against expected ones, cell by cell. Cells
// expected to hold nothing are left out (the pair of a card with itself); with fewer
// than two cells left there is nothing to test, and p is 1. Both lists must be
// equally long (std::invalid_argument otherwise).
ChiSquare chiSquareTest(std::span<const long> observed, std::span<const double> expected);
// The same against equal expectation in every cell.
ChiSquare chiSquareUniform(std::span<const long> observed);

}  // namespace quorvel::tools
