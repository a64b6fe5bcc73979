#include "platform/gislib/OrdinaryKriging.h"

#include "platform/gislib/VectorClones.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gislib {

namespace {
// Covariances are divided by the sill, so the matrix has a unit diagonal: a squared pivot
// below this means a (nearly) dependent sample, such as two samples at one place.
constexpr double kMinimumPivot = 1.0e-12;

// The vector helpers below are always inlined: no vector is passed across a call, so the
// calling convention of vector arguments does not matter.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif
// Four doubles handled as one by the element-wise loops: each lane is rounded as the same
// scalar operation would be.
using Lanes = double __attribute__((vector_size(4 * sizeof(double))));
constexpr std::size_t kLanes = 4;
[[gnu::always_inline]] inline Lanes LoadLanes(const double *p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
[[gnu::always_inline]] inline void StoreLanes(double *p, Lanes v) {
  std::memcpy(p, &v, sizeof v);
}
// Doubles a row of the factor of m samples: room for whole vectors running past the last
// column.
inline std::size_t Stride(std::size_t m) {
  return m + kLanes - 1;
}
// b[i] -= a[i] * x for i in [begin, end) and possibly up to kLanes - 1 entries beyond end.
[[gnu::always_inline]] inline void SubtractScaledPadded(double *b, const double *a, double x,
                                                        std::size_t begin, std::size_t end) {
  const Lanes xs = {x, x, x, x};
  for (std::size_t i = begin; i < end; i += kLanes)
    StoreLanes(b + i, LoadLanes(b + i) - LoadLanes(a + i) * xs);
}

// b[i] = (b[i] - a[i] * x) - c[i] * y for i in [begin, end) and possibly up to kLanes - 1
// entries beyond end: the two subtractions of SubtractScaledPadded in one pass.
[[gnu::always_inline]] inline void SubtractTwoScaledPadded(double *b, const double *a, double x,
                                                           const double *c, double y, std::size_t begin,
                                                           std::size_t end) {
  const Lanes xs = {x, x, x, x}, ys = {y, y, y, y};
  for (std::size_t i = begin; i < end; i += kLanes)
    StoreLanes(b + i, (LoadLanes(b + i) - LoadLanes(a + i) * xs) - LoadLanes(c + i) * ys);
}

// Takes the root of pivot k and scales column k below it by its inverse, keeping the
// column also as row k of L' and in `column`. False at a pivot below the minimum.
[[gnu::always_inline]] inline bool ScaleColumn(double *f, std::size_t m, std::size_t stride, std::size_t k,
                                               double *inverseDiagonal, double *column) {
  double *lk = f + k * stride;
  const double pivot = lk[k];
  if (!(pivot >= kMinimumPivot))
    return false;
  lk[k] = std::sqrt(pivot);
  const double inverse = 1.0 / lk[k];
  inverseDiagonal[k] = inverse;
  for (std::size_t i = k + 1; i < m; ++i)
    lk[i] = column[i] = f[i * stride + k] *= inverse;
  return true;
}

// Outer-product Cholesky of the m × m matrix whose lower triangle is in `f` (row-major,
// `stride` doubles a row): once column k is scaled, each later row i subtracts L(i, k)
// times the column from its own entries. Columns go in pairs: column k + 1 takes column
// k's terms and is scaled, then every later row subtracts both columns' terms in one pass,
// each entry still in the order k, k + 1. The rows run along contiguous memory in whole
// vectors, whose lanes past the diagonal land in the row's upper part (rewritten when its
// own column is scaled) or in its padding. Leaves L below and L' above the diagonal.
// False at a pivot below the minimum. `columns` holds 2 × stride doubles, 0 past the
// first m of each half.
GISLIB_WIDE_VECTORS bool CholeskyInPlace(double *f, std::size_t m, std::size_t stride,
                                         double *inverseDiagonal, double *columns) {
  double *c0 = columns, *c1 = columns + stride;
  std::size_t k = 0;
  for (; k + 1 < m; k += 2) {
    if (!ScaleColumn(f, m, stride, k, inverseDiagonal, c0))
      return false;
    for (std::size_t i = k + 1; i < m; ++i)
      f[i * stride + k + 1] -= c0[i] * c0[k + 1];
    if (!ScaleColumn(f, m, stride, k + 1, inverseDiagonal, c1))
      return false;
    for (std::size_t i = k + 2; i < m; ++i)
      SubtractTwoScaledPadded(f + i * stride, c0, c0[i], c1, c1[i], k + 2, i + 1);
  }
  return k == m || ScaleColumn(f, m, stride, k, inverseDiagonal, c0);
}

// Overwrites b (m + kLanes - 1 doubles, the last ones scratch) with C⁻¹·b through the factor.
GISLIB_WIDE_VECTORS void SolveWithFactor(const double *f, std::size_t stride, const double *inverseDiagonal,
                                         std::size_t m, double *b) {
  for (std::size_t k = 0; k < m; ++k) { // L·y = b, by columns of L (rows of L' above the diagonal)
    b[k] *= inverseDiagonal[k];
    SubtractScaledPadded(b, f + k * stride, b[k], k + 1, m);
  }
  for (std::size_t i = m; i-- > 0;) { // L'·x = y, by rows of L
    b[i] *= inverseDiagonal[i];
    const double xi = b[i];
    const double *li = f + i * stride;
    const std::size_t whole = i - i % kLanes;
    SubtractScaledPadded(b, li, xi, 0, whole);
    for (std::size_t k = whole; k < i; ++k)
      b[k] -= li[k] * xi;
  }
}
// Overwrites b and c (each m + kLanes - 1 doubles, the last ones scratch) with C⁻¹·b and C⁻¹·c
// through the factor in one pass over it, each as SolveWithFactor computes it.
GISLIB_WIDE_VECTORS void SolveTwoWithFactor(const double *f, std::size_t stride,
                                            const double *inverseDiagonal, std::size_t m, double *b,
                                            double *c) {
  for (std::size_t k = 0; k < m; ++k) {
    b[k] *= inverseDiagonal[k];
    c[k] *= inverseDiagonal[k];
    const double *lk = f + k * stride;
    const Lanes bs = {b[k], b[k], b[k], b[k]}, cs = {c[k], c[k], c[k], c[k]};
    for (std::size_t i = k + 1; i < m; i += kLanes) {
      const Lanes l = LoadLanes(lk + i);
      StoreLanes(b + i, LoadLanes(b + i) - l * bs);
      StoreLanes(c + i, LoadLanes(c + i) - l * cs);
    }
  }
  for (std::size_t i = m; i-- > 0;) {
    b[i] *= inverseDiagonal[i];
    c[i] *= inverseDiagonal[i];
    const double xb = b[i], xc = c[i];
    const double *li = f + i * stride;
    const std::size_t whole = i - i % kLanes;
    const Lanes bs = {xb, xb, xb, xb}, cs = {xc, xc, xc, xc};
    for (std::size_t k = 0; k < whole; k += kLanes) {
      const Lanes l = LoadLanes(li + k);
      StoreLanes(b + k, LoadLanes(b + k) - l * bs);
      StoreLanes(c + k, LoadLanes(c + k) - l * cs);
    }
    for (std::size_t k = whole; k < i; ++k) {
      b[k] -= li[k] * xb;
      c[k] -= li[k] * xc;
    }
  }
}
// Row i of the lower triangle (i = 0..m-1, `stride` doubles a row) takes the covariances
// of the samples in slots slot[i] and slot[j], j < i, from the slots' full matrix; the
// diagonal is 1.
GISLIB_WIDE_VECTORS void GatherLowerTriangle(double *f, std::size_t stride, const double *covariances,
                                             std::size_t slots, const int *slot, std::size_t m) {
  for (std::size_t i = 0; i < m; ++i) {
    const double *of = covariances + static_cast<std::size_t>(slot[i]) * slots;
    double *row = f + i * stride;
    for (std::size_t j = 0; j < i; ++j)
      row[j] = of[slot[j]];
    row[i] = 1.0;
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

void OrdinaryKrigingSystem::AssignSlots(const std::vector<int> &ids, std::size_t sampleCount, bool reuse) {
  const std::size_t m = ids.size();
  if (!reuse || slotOf_.size() < sampleCount) {
    slotOf_.assign(sampleCount, -1);
    sampleInSlot_.assign(slots_, -1);
  }
  if (m > slots_) { // more room, keeping the slots' covariances
    std::vector<double> wider(m * m);
    for (std::size_t a = 0; a < slots_; ++a)
      std::copy_n(&slotCovariances_[a * slots_], slots_, &wider[a * m]);
    slotCovariances_.swap(wider);
    slots_ = m;
    sampleInSlot_.resize(m, -1);
  }
  // Slots of samples that are no longer selected become free.
  slotKept_.assign(slots_, 0);
  for (int id : ids) {
    const int slot = slotOf_[static_cast<std::size_t>(id)];
    if (slot >= 0)
      slotKept_[static_cast<std::size_t>(slot)] = 1;
  }
  for (std::size_t a = 0; a < slots_; ++a)
    if (!slotKept_[a] && sampleInSlot_[a] >= 0) {
      slotOf_[static_cast<std::size_t>(sampleInSlot_[a])] = -1;
      sampleInSlot_[a] = -1;
    }
  selectionSlots_.resize(m);
  freshPositions_.clear();
  std::size_t free = 0;
  for (std::size_t i = 0; i < m; ++i) {
    int &slot = slotOf_[static_cast<std::size_t>(ids[i])];
    if (slot < 0) {
      while (sampleInSlot_[free] >= 0)
        ++free;
      slot = static_cast<int>(free);
      sampleInSlot_[free] = ids[i];
      freshPositions_.push_back(static_cast<int>(i));
    }
    selectionSlots_[i] = slot;
  }
}

void OrdinaryKrigingSystem::FillMatrix(const VariogramModel &model, const SampleSet &s,
                                       const std::vector<int> &ids, double scale, bool reuse) {
  const std::size_t m = ids.size();
  AssignSlots(ids, s.size(), reuse);
  // The selected samples' places side by side, read once a node.
  selected_.resize(m);
  for (std::size_t i = 0; i < m; ++i) {
    const auto a = static_cast<std::size_t>(ids[i]);
    selected_[i] = {s.x[a], s.y[a], s.z[a]};
  }
  // The pairs with a newly selected sample, each pair once as (later, earlier) position:
  // their offsets are gathered first and their covariances computed together.
  auto forEachFreshPair = [&](auto &&visit) {
    for (std::size_t n = 0; n < freshPositions_.size(); ++n) {
      const auto i = static_cast<std::size_t>(freshPositions_[n]);
      for (std::size_t j = 0; j < i; ++j)
        visit(i, j);
      for (std::size_t k = n + 1, j = i + 1; j < m; ++j) {
        if (k < freshPositions_.size() && static_cast<std::size_t>(freshPositions_[k]) == j)
          ++k; // a later new sample takes this pair
        else
          visit(j, i);
      }
    }
  };
  offsets_.Clear();
  forEachFreshPair([&](std::size_t i, std::size_t j) {
    const auto &a = selected_[i], &b = selected_[j];
    offsets_.Add(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
  });
  const double *fresh = offsets_.Covariances(model);
  forEachFreshPair([&](std::size_t i, std::size_t j) {
    const auto a = static_cast<std::size_t>(selectionSlots_[i]),
               b = static_cast<std::size_t>(selectionSlots_[j]);
    slotCovariances_[a * slots_ + b] = slotCovariances_[b * slots_ + a] = *fresh++ * scale;
  });
  factor_.resize(m * Stride(m));
  GatherLowerTriangle(factor_.data(), Stride(m), slotCovariances_.data(), slots_, selectionSlots_.data(), m);
}

bool OrdinaryKrigingSystem::Factorise() {
  inverseDiagonal_.resize(m_);
  column_.assign(2 * Stride(m_), 0.0);
  return CholeskyInPlace(factor_.data(), m_, Stride(m_), inverseDiagonal_.data(), column_.data());
}

void OrdinaryKrigingSystem::RightHandSide(const VariogramModel &model, double x, double y, double z,
                                          double scale) {
  const std::size_t m = selected_.size();
  offsets_.Clear();
  for (const auto &a : selected_)
    offsets_.Add(a[0] - x, a[1] - y, a[2] - z);
  const double *c = offsets_.Covariances(model);
  rhs_.resize(m);
  for (std::size_t i = 0; i < m; ++i)
    rhs_[i] = c[i] * scale;
  weights_.resize(m + kLanes - 1);
  std::copy(rhs_.begin(), rhs_.end(), weights_.begin());
}

bool OrdinaryKrigingSystem::Solve(const VariogramModel &model, const SampleSet &s,
                                  const std::vector<int> &ids, double x, double y, double z) {
  const std::size_t m = ids.size();
  const double sill = model.Sill();
  if (m == 0 || !(sill > 0.0))
    return false;
  // Covariances are divided by the sill, so that the singularity test does not depend
  // on the units of the values.
  const double scale = 1.0 / sill;
  if (!factorised_ || model_ != &model || samples_ != &s || ids != ids_) {
    const bool reuse = factorised_ && model_ == &model && samples_ == &s;
    FillMatrix(model, s, ids, scale, reuse);
    model_ = &model;
    samples_ = &s;
    ids_ = ids;
    m_ = m;
    factorised_ = true;
    singular_ = !Factorise();
    if (singular_)
      return false;
    // C⁻¹·1 and C⁻¹·c in one pass over the factor.
    RightHandSide(model, x, y, z, scale);
    inverseOnes_.assign(m + kLanes - 1, 1.0);
    SolveTwoWithFactor(factor_.data(), Stride(m_), inverseDiagonal_.data(), m_, inverseOnes_.data(),
                       weights_.data());
    onesInverseOnes_ = 0.0;
    bool finite = true;
    for (std::size_t i = 0; i < m; ++i) {
      onesInverseOnes_ += inverseOnes_[i];
      finite = finite && std::isfinite(inverseOnes_[i]);
    }
    singular_ = !(onesInverseOnes_ > 0.0) || !finite;
    if (singular_)
      return false;
  } else {
    if (singular_)
      return false;
    RightHandSide(model, x, y, z, scale);
    SolveWithFactor(factor_.data(), Stride(m_), inverseDiagonal_.data(), m_, weights_.data());
  }
  // C·λ + μ·1 = c and 1'·λ = 1: with w = C⁻¹·c, μ = (1'·w − 1) / (1'·C⁻¹·1), λ = w − μ·C⁻¹·1.
  double sumW = 0.0;
  for (std::size_t i = 0; i < m; ++i)
    sumW += weights_[i];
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
