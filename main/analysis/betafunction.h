#pragma once
// The beta probability density and the log-gamma functions it is computed with.
namespace betafunction {

// The density of the Beta(alpha, beta) distribution at x; 0 for an alpha or beta of 0 or
// below and for x outside the open interval (0, 1).
double BetaDensity(double alpha, double beta, double x);
// ln Gamma(a) for a > 0.
double LogGamma(double a);
// ln Gamma(1 + a) for -0.2 <= a <= 1.25, accurate also where 1 + a rounds.
double LogGammaOfOnePlus(double a);

} // namespace betafunction
