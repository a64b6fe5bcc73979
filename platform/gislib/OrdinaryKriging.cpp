#include "platform/gislib/OrdinaryKriging.h"

#include <algorithm>
#include <cmath>

namespace gislib {

namespace {
// Covariances are divided by the sill, so the matrix has a unit diagonal: a squared pivot
// below this means a (nearly) dependent sample, such as two samples at one place.
constexpr double kMinimumPivot = 1.0e-12;

// The factorisation and the solves are built a second time for processors with 256-bit
// vectors, chosen when the program starts. Only the width of the element-wise loops
// changes (no multiply-add fusion, no reordered sums), so both give the same results.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define GISLIB_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define GISLIB_WIDE_VECTORS
#endif

// Outer-product Cholesky of the m × m matrix whose lower triangle is in `f` (row-major):
// once column k is scaled, each later row i subtracts L(i, k) times the column from its own
// entries; both run along contiguous memory and the subtractions do not wait for one
// another. Leaves L below and L' above the diagonal. False at a pivot below the minimum.
GISLIB_WIDE_VECTORS bool CholeskyInPlace(double *f, std::size_t m, double *inverseDiagonal, double *column) {
  for (std::size_t k = 0; k < m; ++k) {
    double *lk = f + k * m;
    const double pivot = lk[k];
    if (!(pivot >= kMinimumPivot))
      return false;
    lk[k] = std::sqrt(pivot);
    const double inverse = 1.0 / lk[k];
    inverseDiagonal[k] = inverse;
    for (std::size_t i = k + 1; i < m; ++i)
      lk[i] = column[i] = f[i * m + k] *= inverse; // the column, also as row k of L'

    for (std::size_t i = k + 1; i < m; ++i) {
      const double lik = column[i];
      double *li = f + i * m;
      for (std::size_t j = k + 1; j <= i; ++j)
        li[j] -= lik * column[j];
    }
  }
  return true;
}

// Overwrites b with C⁻¹·b through the factor.
GISLIB_WIDE_VECTORS void SolveWithFactor(const double *f, const double *inverseDiagonal, std::size_t m,
                                         double *b) {
  for (std::size_t k = 0; k < m; ++k) { // L·y = b, by columns of L (rows of L' above the diagonal)
    b[k] *= inverseDiagonal[k];
    const double yk = b[k];
    const double *uk = f + k * m;
    for (std::size_t i = k + 1; i < m; ++i)
      b[i] -= uk[i] * yk;
  }
  for (std::size_t i = m; i-- > 0;) { // L'·x = y, by rows of L
    b[i] *= inverseDiagonal[i];
    const double xi = b[i];
    const double *li = f + i * m;
    for (std::size_t k = 0; k < i; ++k)
      b[k] -= li[k] * xi;
  }
}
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
  // Only the lower triangle is kept (row by row, so every store is contiguous); a pair
  // (i, j) with j < i sits at i·m + j.
  matrix_.resize(m * m);
  factor_.resize(m * m);
  // The pairs that the previous selection did not have, computed together.
  offsets_.Clear();
  for (std::size_t i = 0; i < m; ++i) {
    const auto a = static_cast<std::size_t>(ids[i]);
    const bool kept = oldPosition_[i] >= 0;
    for (std::size_t j = 0; j < i; ++j)
      if (!kept || oldPosition_[j] < 0) {
        const auto b = static_cast<std::size_t>(ids[j]);
        offsets_.Add(s.x[a] - s.x[b], s.y[a] - s.y[b], s.z[a] - s.z[b]);
      }
  }
  const double *fresh = offsets_.Covariances(model);
  for (std::size_t i = 0; i < m; ++i) {
    const int oi = oldPosition_[i];
    double *row = &matrix_[i * m], *factorRow = &factor_[i * m];
    for (std::size_t j = 0; j < i; ++j) {
      const int oj = oldPosition_[j];
      const double c =
          oi >= 0 && oj >= 0
              ? previous_[static_cast<std::size_t>(std::max(oi, oj)) * old + static_cast<std::size_t>(std::min(oi, oj))]
              : *fresh++ * scale;
      row[j] = c;
      factorRow[j] = c; // the factorisation works on its own copy
    }
    row[i] = 1.0;
    factorRow[i] = 1.0;
  }
}

bool OrdinaryKrigingSystem::Factorise() {
  inverseDiagonal_.resize(m_);
  column_.resize(m_);
  return CholeskyInPlace(factor_.data(), m_, inverseDiagonal_.data(), column_.data());
}

void OrdinaryKrigingSystem::SolveInPlace(std::vector<double> &b) const {
  SolveWithFactor(factor_.data(), inverseDiagonal_.data(), m_, b.data());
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
  offsets_.Clear();
  for (std::size_t i = 0; i < m; ++i) {
    const auto a = static_cast<std::size_t>(ids[i]);
    offsets_.Add(s.x[a] - x, s.y[a] - y, s.z[a] - z);
  }
  const double *c = offsets_.Covariances(model);
  for (std::size_t i = 0; i < m; ++i)
    rhs_[i] = c[i] * scale;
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
