#include "platform/gislib/OrdinaryKriging.h"

#include <algorithm>
#include <cmath>

namespace gislib {

namespace {
// Covariances are divided by the sill, so the matrix has a unit diagonal: a squared pivot
// below this means a (nearly) dependent sample, such as two samples at one place.
constexpr double kMinimumPivot = 1.0e-12;
} // namespace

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

void OrdinaryKrigingSystem::FillMatrix(const VariogramModel &model, const SampleSet &s,
                                       const std::vector<int> &ids, double scale, bool reuse) {
  const std::size_t m = ids.size(), old = previousIds_.size();
  oldPosition_.assign(m, -1);
  if (reuse) {
    if (slotOf_.size() < s.size())
      slotOf_.assign(s.size(), -1);
    for (std::size_t j = 0; j < old; ++j)
      slotOf_[static_cast<std::size_t>(previousIds_[j])] = static_cast<int>(j);
    for (std::size_t i = 0; i < m; ++i)
      oldPosition_[i] = slotOf_[static_cast<std::size_t>(ids[i])];
    for (int id : previousIds_)
      slotOf_[static_cast<std::size_t>(id)] = -1;
  }
  matrix_.resize(m * m);
  for (std::size_t i = 0; i < m; ++i) {
    const auto a = static_cast<std::size_t>(ids[i]);
    const int oi = oldPosition_[i];
    matrix_[i * m + i] = 1.0;
    for (std::size_t j = i + 1; j < m; ++j) {
      const int oj = oldPosition_[j];
      double c;
      if (oi >= 0 && oj >= 0) {
        c = previous_[static_cast<std::size_t>(oi) * old + static_cast<std::size_t>(oj)];
      } else {
        const auto b = static_cast<std::size_t>(ids[j]);
        c = model.Covariance(s.x[a] - s.x[b], s.y[a] - s.y[b], s.z[a] - s.z[b]) * scale;
      }
      matrix_[i * m + j] = c;
      matrix_[j * m + i] = c;
    }
  }
}

// Outer-product Cholesky on the lower triangle: once column k is scaled, each later row i
// subtracts L(i, k) times the column from its own entries; both run along contiguous
// memory and the subtractions do not wait for one another.
bool OrdinaryKrigingSystem::Factorise() {
  const std::size_t m = m_;
  factor_ = matrix_;
  inverseDiagonal_.resize(m);
  column_.resize(m);
  for (std::size_t k = 0; k < m; ++k) {
    double *lk = &factor_[k * m];
    const double pivot = lk[k];
    if (!(pivot >= kMinimumPivot))
      return false;
    lk[k] = std::sqrt(pivot);
    const double inverse = 1.0 / lk[k];
    inverseDiagonal_[k] = inverse;
    for (std::size_t i = k + 1; i < m; ++i)
      lk[i] = column_[i] = factor_[i * m + k] *= inverse; // the column, also as row k of L'

    for (std::size_t i = k + 1; i < m; ++i) {
      const double lik = column_[i];
      double *li = &factor_[i * m];
      for (std::size_t j = k + 1; j <= i; ++j)
        li[j] -= lik * column_[j];
    }
  }
  return true;
}

void OrdinaryKrigingSystem::SolveInPlace(std::vector<double> &b) const {
  const std::size_t m = m_;
  for (std::size_t k = 0; k < m; ++k) { // L·y = b, by columns of L (rows of L' above the diagonal)
    b[k] *= inverseDiagonal_[k];
    const double yk = b[k];
    const double *uk = &factor_[k * m];
    for (std::size_t i = k + 1; i < m; ++i)
      b[i] -= uk[i] * yk;
  }
  for (std::size_t i = m; i-- > 0;) { // L'·x = y, by rows of L
    b[i] *= inverseDiagonal_[i];
    const double xi = b[i];
    const double *li = &factor_[i * m];
    for (std::size_t k = 0; k < i; ++k)
      b[k] -= li[k] * xi;
  }
}

bool OrdinaryKrigingSystem::Solve(const VariogramModel &model, const SampleSet &s, const std::vector<int> &ids,
                                  double x, double y, double z) {
  const std::size_t m = ids.size();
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
    } else {
      previousIds_.clear();
    }
    FillMatrix(model, s, ids, scale, reuse);
    model_ = &model;
    ids_ = ids;
    m_ = m;
    singular_ = !Factorise();
    if (!singular_) {
      inverseOnes_.assign(m, 1.0);
      SolveInPlace(inverseOnes_);
      onesInverseOnes_ = 0.0;
      bool finite = true;
      for (double v : inverseOnes_) {
        onesInverseOnes_ += v;
        finite = finite && std::isfinite(v);
      }
      singular_ = !(onesInverseOnes_ > 0.0) || !finite;
    }
    factorised_ = true;
  }
  if (singular_)
    return false;
  rhs_.resize(m);
  for (std::size_t i = 0; i < m; ++i) {
    const auto a = static_cast<std::size_t>(ids[i]);
    rhs_[i] = model.Covariance(s.x[a] - x, s.y[a] - y, s.z[a] - z) * scale;
  }
  // C·λ + μ·1 = c and 1'·λ = 1: with w = C⁻¹·c, μ = (1'·w − 1) / (1'·C⁻¹·1), λ = w − μ·C⁻¹·1.
  weights_ = rhs_;
  SolveInPlace(weights_);
  double sumW = 0.0;
  for (double w : weights_)
    sumW += w;
  const double mu = (sumW - 1.0) / onesInverseOnes_;
  double dot = 0.0;
  bool finite = true;
  for (std::size_t i = 0; i < m; ++i) {
    weights_[i] -= mu * inverseOnes_[i];
    dot += weights_[i] * rhs_[i];
    finite = finite && std::isfinite(weights_[i]);
  }
  if (!finite)
    return false;
  variance_ = sill * (1.0 - dot - mu);
  return true;
}

} // namespace gislib
