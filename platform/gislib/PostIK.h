#pragma once
#include <vector>

// The local distribution of one block after indicator kriging, as a piecewise-linear
// cumulative distribution through (zmin, 0), (z_k, F_k) and (zmax, 1), and the values
// the program asks of it.
namespace gislib {

class LocalDistribution {
public:
  // Thresholds must not decrease; zmin/zmax widen to the first and last threshold.
  LocalDistribution(const std::vector<double> &thresholds, const std::vector<double> &cdf, double zmin,
                    double zmax);

  double Mean() const;
  double Variance() const;
  double Cdf(double z) const;      // P(Z <= z)
  double Quantile(double p) const; // smallest z with F(z) = p
  double Exceedance(double z) const { return 1.0 - Cdf(z); }

private:
  std::vector<double> z_, f_;
};

// What the post-processing option asks of a distribution: 0 the variance, 1 the mean,
// 2 the probability of exceeding `parameter`, 3 the quantile at probability `parameter`.
double DistributionValue(const LocalDistribution &distribution, int option, double parameter);

} // namespace gislib
