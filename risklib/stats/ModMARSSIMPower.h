#pragma once
// The numbers behind every sample size, critical value and power curve of the MARSSIM sign
// test and Wilcoxon rank sum (WRS) test: the module's own normal distribution routines (an
// upper-tail quantile approximation, Cody's error function, Donnelly's bivariate normal),
// the binomial distribution, the sample sizes, the critical values and the 60-point power
// curves, and their drawings on a picture. Results depend on the routines' published
// constants, so no platform distribution is used here. Nothing keeps state between calls.
#include <string>
#include <vector>

namespace forms {
class Canvas;
}

namespace ModMARSSIMPower {

// ---------------------------------------------------------------- normal distribution

// z with an upper-tail area of about p (Abramowitz and Stegun 26.2.22, error below
// 3e-3): 0.05 gives 1.64449, not 1.64485. No reflection above 0.5; p <= 0 gives -2.30753.
double UpperNormalQuantile(double p);
// erf(x) by W. J. Cody's rational Chebyshev approximations; +-1 exactly from 9.269 on.
double ErrorFunction(double x);
// The standard normal distribution function, (1 + erf(x / sqrt 2)) / 2.
double NormalCDF(double x);
// The chance that two standard normal variables of correlation r exceed ah and ak
// (Donnelly, ACM algorithm 462, 15 digits). |r| > 1 says "Error in BIVNOR, R = <r>" and
// gives 0.
double BIVNOR(double ah, double ak, double r);
// BIVNOR(-x / sqrt 2, -x / sqrt 2, 0.5): both of two variables of correlation 0.5 stay
// below x / sqrt 2.
double BivariatePairProbability(double x);
// The chance of at most k successes in n trials of chance p.
double BinomialCDF(long n, long k, double p);

// ---------------------------------------------------------------- sign test

// The survey unit's sample size for the relative shift (criterion - LBGR) / sigma, 20 %
// added. False, n unchanged, when the shift is not positive or the size would not fit a
// 32-bit integer.
bool SignTestSampleSize(double alpha, double beta, double shift, long &n);
// The largest count of values above the criterion that still passes, for n values:
// exact binomial below 50, the normal form from 50 on.
long SignTestCriticalValue(double alpha, long n);

// A power curve: 60 true concentrations, DCGL/40 apart up to 1.5 DCGL (the 40th is the
// DCGL), and the chance that the survey unit passes at each.
struct PowerCurve {
  std::vector<double> concentration, power;
};

// The sign test's curve with the sample size and critical value it used. A shift that is
// not positive, or a sample size beyond 32 bits, gives n = k = 0, no curve and false. A
// sigma of 0 or less gives the flat curve of f = 0 between the cut-offs.
bool SignTestPowerCurve(double dcgl, double alpha, double beta, double sigma, double shift, PowerCurve &curve,
                        long &n, long &k);
// The curve of a survey that took n values (a retrospective curve: its size is the one
// measured, not the one a design would ask for). False, no curve, below one value or for
// a sigma that is not positive.
bool SignTestPowerCurveForSize(double dcgl, double alpha, double sigma, long n, PowerCurve &curve, long &k);

// ---------------------------------------------------------------- WRS test

// The sample size of each of the survey unit and the reference area, 20 % added. False,
// n unchanged, as for the sign test.
bool WRSTestSampleSize(double alpha, double beta, double shift, long &n);
// The critical rank sum of m values ranked together with n others: exact (AS 62, single
// precision) up to 20 each, the normal form above; -1111 when a size is below 1.
double WRSCriticalRankSum(long m, long n, double alpha);
// floor(WRSCriticalRankSum(m, n, alpha)).
long WRSTestCriticalValue(long m, long n, double alpha);
// The critical rank sum of a two-sided test at alpha: m (m + 1) / 2 plus the smallest u
// with P(U <= u) >= 1 - alpha / 2, exact in whole numbers up to 20 values each (alpha
// taken to seven decimals); above, floor(WRSCriticalRankSum(m, n, alpha / 2)).
long WRSTwoSidedCriticalValue(long m, long n, double alpha);
// The WRS test's curve with the sizes and critical value it used. A shift that is not
// positive or a size beyond 32 bits gives sizes 0, critical value -1111, no curve and
// false; so does a sigma of 0 or less, which has no curve.
bool WRSTestPowerCurve(double dcgl, double alpha, double beta, double sigma, double shift, PowerCurve &curve,
                       long &surveyUnitSize, long &referenceAreaSize, long &criticalValue);
// The curve of a survey of the given sizes, its critical value that of the reference
// area's rank sum (m reference values ranked with n survey values). False, no curve,
// for an empty set or a sigma that is not positive.
bool WRSTestPowerCurveForSizes(double dcgl, double alpha, double sigma, long surveyUnitSize,
                               long referenceAreaSize, PowerCurve &curve, long &criticalValue);

// ---------------------------------------------------------------- drawings

// One curve in blue over the axes (0 to 150 % of the DCGL, 0.0 to 1.0) with the gray
// region between LBGR and DCGL. Positions are in the picture's default scale (twips).
void DrawPowerCurve(forms::Canvas &picture, double dcgl, double lbgr, const PowerCurve &curve);
// Two curves in their colours, with a legend of their sizes and standard deviations, the
// axis titles and the title "Retrospective Power Curve for <name>".
struct RetrospectiveCurve {
  const PowerCurve *curve = nullptr;
  long n = 0;
  double sd = 0;
  long color = 0;
};
void DrawRetrospectivePowerCurve(forms::Canvas &picture, const std::string &name, double dcgl, double lbgr,
                                 const RetrospectiveCurve &first, const RetrospectiveCurve &second);

} // namespace ModMARSSIMPower
