// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace quorvel::tools {
namespace {

// Regularised lower incomplete gamma P(a, x) by its series, good for x < a + 1.
double lowerSeries(double a, double x) {
    // Sums x^n / (a(a+1)...(a+n)), each term the last one times x / (a + n), until a term drops
    // below 1e-15 of the sum; the prefactor e^-x x^a / Gamma(a) is formed in logs so large a and x
    // stay finite.
    double term = 1 / a;
    double sum = term;
    for (int n = 1; n < 100000; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * 1e-15) {
            break;
        }
    }
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

// Regularised upper incomplete gamma Q(a, x) by Lentz's continued fraction, x >= a + 1.
double upperFraction(double a, double x) {
    // Modified Lentz: c and d carry the fraction's ratios, and any that nears zero is set to tiny
    // so no division by zero occurs; it stops once a step changes h by less than 1e-15 relative.
    constexpr double tiny = 1e-300;
    double b = x + 1 - a;
    double c = 1 / tiny;
    double d = 1 / b;
    double h = d;
    for (int i = 1; i < 100000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        d = std::fabs(d) < tiny ? tiny : d;
        c = b + an / c;
        c = std::fabs(c) < tiny ? tiny : c;
        d = 1 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1) < 1e-15) {
            break;
        }
    }
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

}  // namespace

double chiSquareSurvival(double x, double df) {
    if (x <= 0) {
        return 1;
    }
    const double a = df / 2;
    const double half = x / 2;
    // The chi-square survival at x with df degrees of freedom is Q(df/2, x/2); the series serves
    // below a + 1 and the fraction above it. E.g. x = 2, df = 2 gives a = 1 and half = 1, so the
    // series runs and 1 - P(1, 1) = e^-1 ≈ 0.368.
    return half < a + 1 ? 1 - lowerSeries(a, half) : upperFraction(a, half);
}

double normalTwoSided(double z) {
    // erfc(|z| / sqrt 2) is the chance that |Z| >= |z| for a standard normal; z = 1.96 gives about
    // 0.05.
    return std::erfc(std::fabs(z) / std::sqrt(2.0));
}

double poissonAtLeast(long k, double lambda) {
    if (k <= 0) {
        return 1;
    }
    // 1 - P(N <= k - 1), summed in logs to stay finite for large means.
    double below = 0;
    for (long i = 0; i < k; ++i) {
        below += std::exp(-lambda + i * std::log(lambda) - std::lgamma(i + 1.0));
    }
    // Rounding can push the sum to 1 or past it, and the result is then clamped to 0.
    return below >= 1 ? 0 : 1 - below;
}

ChiSquare chiSquareTest(std::span<const long> observed, std::span<const double> expected) {
    if (observed.size() != expected.size()) {
        throw std::invalid_argument("chi-square: observed and expected differ in length");
    }
    double sum = 0;
    double cells = 0;
    for (std::size_t i = 0; i < observed.size(); ++i) {
        // Cells expecting nothing are skipped, so they neither divide by zero nor count toward df.
        if (expected[i] > 0) {
            const double d = static_cast<double>(observed[i]) - expected[i];
            sum += d * d / expected[i];
            ++cells;
        }
    }
    // With fewer than two usable cells there is no degree of freedom, and a default ChiSquare is
    // returned.
    if (cells < 2) {
        return {};
    }
    return {sum, cells - 1, chiSquareSurvival(sum, cells - 1)};
}

ChiSquare chiSquareUniform(std::span<const long> observed) {
    long total = 0;
    for (long count : observed) {
        total += count;
    }
    // An empty span gets 0 for each cell, which leaves chiSquareTest no usable cell.
    const double each =
        observed.empty() ? 0 : static_cast<double>(total) / static_cast<double>(observed.size());
    return chiSquareTest(observed, std::vector<double>(observed.size(), each));
}

}  // namespace quorvel::tools
