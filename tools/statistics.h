#pragma once

// Tail probabilities for the fairness battery.

namespace quorvel::tools {

// P(X >= x) for X chi-square distributed with df degrees of freedom.
double chiSquareSurvival(double x, double df);
// P(|Z| >= |z|) for a standard normal Z.
double normalTwoSided(double z);
// P(N >= k) for N Poisson distributed with mean lambda.
double poissonAtLeast(long k, double lambda);

}  // namespace quorvel::tools
