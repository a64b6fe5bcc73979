#include "platform/gislib/OrdinaryKriging.h"

#include <algorithm>
#include <cmath>

namespace gislib {

namespace {
constexpr double kMinimumPivot = 1.0e-12;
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
  // Covariances are divided by the sill, so that the singularity test does not depend
  // on the units of the values.
  const double scale = 1.0 / sill;
  if (!factorised_ || model_ != &model || ids != ids_) {
    const bool reuse = factorised_ && model_ == &model;
    if (reuse) {
      matrix_.swap(previous_);
      previousIds_.swap(ids_);
    }
    oldPosition_.assign(static_cast<std::size_t>(m), -1);
    if (reuse) {
      if (slotOf_.size() < s.size())
        slotOf_.assign(s.size(), -1);
      for (std::size_t j = 0; j < previousIds_.size(); ++j)
        slotOf_[static_cast<std::size_t>(previousIds_[j])] = static_cast<int>(j);
      for (std::size_t i = 0; i < ids.size(); ++i)
        oldPosition_[i] = slotOf_[static_cast<std::size_t>(ids[i])];
      for (int id : previousIds_)
        slotOf_[static_cast<std::size_t>(id)] = -1;
    }
    model_ = &model;
    ids_ = ids;
    matrix_.resize(m, m);
    for (Eigen::Index i = 0; i < m; ++i) {
      const auto a = static_cast<std::size_t>(ids[static_cast<std::size_t>(i)]);
      const int oi = oldPosition_[static_cast<std::size_t>(i)];
      matrix_(i, i) = 1.0;
      for (Eigen::Index j = i + 1; j < m; ++j) {
        const int oj = oldPosition_[static_cast<std::size_t>(j)];
        double c;
        if (oi >= 0 && oj >= 0) {
          c = previous_(oi, oj);
        } else {
          const auto b = static_cast<std::size_t>(ids[static_cast<std::size_t>(j)]);
          c = model.Covariance(s.x[a] - s.x[b], s.y[a] - s.y[b], s.z[a] - s.z[b]) * scale;
        }
        matrix_(i, j) = c;
        matrix_(j, i) = c;
      }
    }
    llt_.compute(matrix_);
    // The matrix has a unit diagonal, so a squared pivot of the factor below the
    // threshold means a (nearly) dependent sample, such as two samples at one place.
    singular_ = llt_.info() != Eigen::Success ||
                !(llt_.matrixLLT().diagonal().array().square().minCoeff() >= kMinimumPivot);
    if (!singular_) {
      ones_.setOnes(m);
      inverseOnes_ = llt_.solve(ones_);
      onesInverseOnes_ = inverseOnes_.sum();
      singular_ = !(onesInverseOnes_ > 0.0) || !inverseOnes_.allFinite();
    }
    factorised_ = true;
  }
  if (singular_)
    return false;
  rhs_.resize(m);
  for (Eigen::Index i = 0; i < m; ++i) {
    const auto a = static_cast<std::size_t>(ids[static_cast<std::size_t>(i)]);
    rhs_[i] = model.Covariance(s.x[a] - x, s.y[a] - y, s.z[a] - z) * scale;
  }
  // C·λ + μ·1 = c and 1'·λ = 1: with w = C⁻¹·c, μ = (1'·w − 1) / (1'·C⁻¹·1), λ = w − μ·C⁻¹·1.
  weights_ = llt_.solve(rhs_);
  const double mu = (weights_.sum() - 1.0) / onesInverseOnes_;
  weights_ -= mu * inverseOnes_;
  if (!weights_.allFinite())
    return false;
  variance_ = sill * (1.0 - weights_.dot(rhs_) - mu);
  return true;
}

} // namespace gislib
