#include "platform/gislib/OrdinaryKriging.h"

#include <algorithm>
#include <cmath>

namespace gislib {

namespace {
constexpr double kMinimumRcond = 1.0e-12;
}

double CoincidenceTolerance2(const SampleSet &samples) {
  double extent = 1.0;
  if (samples.size() > 0) {
    auto span = [](const std::vector<double> &c) {
      auto [lo, hi] = std::minmax_element(c.begin(), c.end());
      return std::max({*hi - *lo, std::fabs(*hi), std::fabs(*lo)});
    };
    extent = std::max({extent, span(samples.x), span(samples.y), span(samples.z)});
  }
  const double tol = 1.0e-12 * extent;
  return tol * tol;
}

bool OrdinaryKrigingSystem::Solve(const VariogramModel &model, const SampleSet &s,
                                  const std::vector<int> &ids, double x, double y, double z) {
  const auto m = static_cast<Eigen::Index>(ids.size());
  const double sill = model.Sill();
  if (m == 0 || !(sill > 0.0))
    return false;
  // Covariances are divided by the sill so that the unit Lagrange row and column are of
  // the same size as the rest and the singularity test does not depend on units.
  const double scale = 1.0 / sill;
  if (!factorised_ || model_ != &model || ids != ids_) {
    model_ = &model;
    ids_ = ids;
    matrix_.resize(m + 1, m + 1);
    for (Eigen::Index i = 0; i < m; ++i) {
      const auto a = static_cast<std::size_t>(ids[static_cast<std::size_t>(i)]);
      matrix_(i, i) = 1.0;
      for (Eigen::Index j = i + 1; j < m; ++j) {
        const auto b = static_cast<std::size_t>(ids[static_cast<std::size_t>(j)]);
        const double c = model.Covariance(s.x[a] - s.x[b], s.y[a] - s.y[b], s.z[a] - s.z[b]) * scale;
        matrix_(i, j) = c;
        matrix_(j, i) = c;
      }
      matrix_(i, m) = 1.0;
      matrix_(m, i) = 1.0;
    }
    matrix_(m, m) = 0.0;
    lu_.compute(matrix_);
    singular_ = !(lu_.rcond() >= kMinimumRcond);
    factorised_ = true;
  }
  if (singular_)
    return false;
  rhs_.resize(m + 1);
  for (Eigen::Index i = 0; i < m; ++i) {
    const auto a = static_cast<std::size_t>(ids[static_cast<std::size_t>(i)]);
    rhs_[i] = model.Covariance(s.x[a] - x, s.y[a] - y, s.z[a] - z) * scale;
  }
  rhs_[m] = 1.0;
  weights_ = lu_.solve(rhs_);
  if (!weights_.allFinite())
    return false;
  const double mu = weights_[m];
  double reduction = 0.0;
  for (Eigen::Index i = 0; i < m; ++i)
    reduction += weights_[i] * rhs_[i];
  variance_ = sill * (1.0 - reduction - mu);
  return true;
}

} // namespace gislib
