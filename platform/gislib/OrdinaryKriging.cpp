#include "platform/gislib/OrdinaryKriging.h"

#include "platform/gislib/VectorClones.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
// Right-hand sides carried as extra columns of the matrix while it is factorised.
constexpr std::size_t kCarried = 2;
// Doubles a row of the factor of m samples: the carried right-hand sides after the last
// column, then room for whole vectors running past them.
inline std::size_t Stride(std::size_t m) {
  return m + kCarried + kLanes - 1;
}
// b[i] -= a[i] * x for i in [begin, end) and possibly up to kLanes - 1 entries beyond end.
[[gnu::always_inline]] inline void SubtractScaledPadded(double *b, const double *a, double x,
                                                        std::size_t begin, std::size_t end) {
  const Lanes xs = {x, x, x, x};
  for (std::size_t i = begin; i < end; i += kLanes)
    StoreLanes(b + i, LoadLanes(b + i) - LoadLanes(a + i) * xs);
}

// b[i] *= x for i in [begin, end) and possibly up to kLanes - 1 entries beyond end.
[[gnu::always_inline]] inline void ScalePadded(double *b, double x, std::size_t begin, std::size_t end) {
  const Lanes xs = {x, x, x, x};
  for (std::size_t i = begin; i < end; i += kLanes)
    StoreLanes(b + i, LoadLanes(b + i) * xs);
}

// b[i] = (((b[i] - a[0][i] * x[0]) - a[1][i] * x[1]) - a[2][i] * x[2]) - a[3][i] * x[3] for i in
// [begin, end) and possibly up to kLanes - 1 entries beyond end: four subtractions of
// SubtractScaledPadded in one pass, in that order.
[[gnu::always_inline]] inline void SubtractFourScaledPadded(double *b, const double *const a[4],
                                                            const double x[4], std::size_t begin,
                                                            std::size_t end) {
  const Lanes x0 = {x[0], x[0], x[0], x[0]}, x1 = {x[1], x[1], x[1], x[1]}, x2 = {x[2], x[2], x[2], x[2]},
              x3 = {x[3], x[3], x[3], x[3]};
  for (std::size_t i = begin; i < end; i += kLanes)
    StoreLanes(b + i, (((LoadLanes(b + i) - LoadLanes(a[0] + i) * x0) - LoadLanes(a[1] + i) * x1) -
                       LoadLanes(a[2] + i) * x2) -
                          LoadLanes(a[3] + i) * x3);
}

// b[i] = ((b[i] - a[0][i] * x[0]) - ...) - a[7][i] * x[7] for i in [begin, end) and possibly up
// to kLanes - 1 entries beyond end: eight subtractions of SubtractScaledPadded in one pass, in
// that order.
[[gnu::always_inline]] inline void SubtractEightScaledPadded(double *b, const double *const a[8],
                                                             const double x[8], std::size_t begin,
                                                             std::size_t end) {
  const auto all = [](double v) { return Lanes{v, v, v, v}; };
  const Lanes xs[8] = {all(x[0]), all(x[1]), all(x[2]), all(x[3]),
                       all(x[4]), all(x[5]), all(x[6]), all(x[7])};
  for (std::size_t i = begin; i < end; i += kLanes) {
    Lanes v = LoadLanes(b + i);
    for (int t = 0; t < 8; ++t)
      v = v - LoadLanes(a[t] + i) * xs[t];
    StoreLanes(b + i, v);
  }
}

// Takes the root of pivot k and scales row k of the upper triangle beyond it, up to column
// `end`, by its inverse.
// False at a pivot below the minimum.
[[gnu::always_inline]] inline bool ScaleRow(double *f, std::size_t end, std::size_t stride, std::size_t k,
                                            double *inverseDiagonal) {
  double *uk = f + k * stride;
  const double pivot = uk[k];
  if (!(pivot >= kMinimumPivot))
    return false;
  uk[k] = std::sqrt(pivot);
  const double inverse = 1.0 / uk[k];
  inverseDiagonal[k] = inverse;
  ScalePadded(uk, inverse, k + 1, end);
  return true;
}

// Copies the upper triangle of the m × m matrix in `f` (row-major, `stride` doubles a row) to
// its lower triangle, for the backward solves: four by four rows and columns at a time away from
// the diagonal, where whole four-by-four tiles of the upper triangle turn into tiles of the lower
// one. The rows past m up to the next multiple of four are scratch.
GISLIB_WIDE_VECTORS void LowerFromUpper(double *f, std::size_t m, std::size_t stride) {
  for (std::size_t i0 = 0; i0 < m; i0 += kLanes) {
    for (std::size_t k0 = 0; k0 < i0; k0 += kLanes) {
      const double *from = f + k0 * stride + i0;
      const Lanes r0 = LoadLanes(from), r1 = LoadLanes(from + stride), r2 = LoadLanes(from + 2 * stride),
                  r3 = LoadLanes(from + 3 * stride);
      const Lanes t0 = __builtin_shufflevector(r0, r1, 0, 4, 2, 6),
                  t1 = __builtin_shufflevector(r0, r1, 1, 5, 3, 7),
                  t2 = __builtin_shufflevector(r2, r3, 0, 4, 2, 6),
                  t3 = __builtin_shufflevector(r2, r3, 1, 5, 3, 7);
      double *to = f + i0 * stride + k0;
      StoreLanes(to, __builtin_shufflevector(t0, t2, 0, 1, 4, 5));
      StoreLanes(to + stride, __builtin_shufflevector(t1, t3, 0, 1, 4, 5));
      StoreLanes(to + 2 * stride, __builtin_shufflevector(t0, t2, 2, 3, 6, 7));
      StoreLanes(to + 3 * stride, __builtin_shufflevector(t1, t3, 2, 3, 6, 7));
    }
    for (std::size_t i = i0 + 1; i < std::min(m, i0 + kLanes); ++i)
      for (std::size_t k = i0; k < i; ++k)
        f[i * stride + k] = f[k * stride + i];
  }
}

// Outer-product Cholesky C = L·L' of the m × m matrix whose upper triangle is in `f`
// (row-major, `stride` doubles a row), with two right-hand sides b and c as columns m and m + 1
// and 0 in the padding after them: once row k of L' (column k of L) is scaled, each later row j
// subtracts L(j, k) times it from its own entries, along contiguous memory in whole vectors
// whose lanes past the last column land in the padding. The carried columns so take the forward
// substitution L·y = b as SolveWithFactor computes it, term by term. Rows go in panels of eight:
// the panel's rows are scaled and take each other's terms first, then every later row subtracts
// the eight rows' terms in one pass, each entry still in the order k, k + 1, ..., k + 7, so
// that every entry is the same sum, in the same order, as in a factorisation one column at a
// time. Leaves L' above the diagonal, L below it and L⁻¹·b, L⁻¹·c in the carried columns. False
// at a pivot below the minimum.
GISLIB_WIDE_VECTORS bool CholeskyInPlace(double *f, std::size_t m, std::size_t stride,
                                         double *inverseDiagonal) {
  const std::size_t end = m + kCarried;
  const auto row = [&](std::size_t k) { return f + k * stride; };
  for (std::size_t k0 = 0; k0 < m; k0 += 2 * kLanes) {
    const std::size_t k1 = std::min(m, k0 + 2 * kLanes);
    // The panel: four rows at a time, each four taking each other's terms and then giving
    // theirs to the rest of the panel.
    for (std::size_t h0 = k0; h0 < k1; h0 += kLanes) {
      const std::size_t h1 = std::min(k1, h0 + kLanes);
      for (std::size_t k = h0; k < h1; ++k) {
        if (!ScaleRow(f, end, stride, k, inverseDiagonal))
          return false;
        const double *uk = row(k);
        for (std::size_t j = k + 1; j < h1; ++j)
          SubtractScaledPadded(row(j), uk, uk[j], j, end);
      }
      if (h1 - h0 < kLanes)
        break; // the last rows: none after them
      const double *const four[4] = {row(h0), row(h0 + 1), row(h0 + 2), row(h0 + 3)};
      for (std::size_t j = h1; j < k1; ++j) {
        const double x[4] = {four[0][j], four[1][j], four[2][j], four[3][j]};
        SubtractFourScaledPadded(row(j), four, x, j, end);
      }
    }
    if (k1 - k0 < 2 * kLanes)
      break; // the last panel: no later rows
    const double *const panel[8] = {row(k0),     row(k0 + 1), row(k0 + 2), row(k0 + 3),
                                    row(k0 + 4), row(k0 + 5), row(k0 + 6), row(k0 + 7)};
    for (std::size_t j = k1; j < m; ++j) {
      double x[8];
      for (int t = 0; t < 8; ++t)
        x[t] = panel[t][j];
      SubtractEightScaledPadded(row(j), panel, x, j, end);
    }
  }
  LowerFromUpper(f, m, stride);
  return true;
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
// Overwrites y and z (each m + kLanes - 1 doubles, the last ones scratch) with L'⁻¹·y and
// L'⁻¹·z through the factor in one pass over it, each as SolveWithFactor computes its
// backward substitution.
GISLIB_WIDE_VECTORS void BackwardTwoWithFactor(const double *f, std::size_t stride,
                                               const double *inverseDiagonal, std::size_t m, double *y,
                                               double *z) {
  for (std::size_t i = m; i-- > 0;) {
    y[i] *= inverseDiagonal[i];
    z[i] *= inverseDiagonal[i];
    const double xy = y[i], xz = z[i];
    const double *li = f + i * stride;
    const std::size_t whole = i - i % kLanes;
    const Lanes ys = {xy, xy, xy, xy}, zs = {xz, xz, xz, xz};
    for (std::size_t k = 0; k < whole; k += kLanes) {
      const Lanes l = LoadLanes(li + k);
      StoreLanes(y + k, LoadLanes(y + k) - l * ys);
      StoreLanes(z + k, LoadLanes(z + k) - l * zs);
    }
    for (std::size_t k = whole; k < i; ++k) {
      y[k] -= li[k] * xy;
      z[k] -= li[k] * xz;
    }
  }
}
// Row i of the upper triangle (i = 0..m-1, `stride` doubles a row) takes the covariances of
// the samples in slots slot[i] and slot[j], j > i, from the slots' full matrix; the diagonal
// is 1, the carried columns take 1 and rhs[i], and the padding after them is 0.
GISLIB_WIDE_VECTORS void GatherUpperTriangle(double *f, std::size_t stride, const double *covariances,
                                             std::size_t slots, const int *slot, std::size_t m,
                                             const double *rhs) {
  for (std::size_t i = 0; i < m; ++i) {
    const double *of = covariances + static_cast<std::size_t>(slot[i]) * slots;
    double *row = f + i * stride;
    row[i] = 1.0;
#pragma GCC unroll 4
    for (std::size_t j = i + 1; j < m; ++j)
      row[j] = of[slot[j]];
    row[m] = 1.0;
    row[m + 1] = rhs[i];
    for (std::size_t j = m + kCarried; j < m + kCarried + kLanes - 1; ++j) // the padding
      row[j] = 0.0;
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

void OrdinaryKrigingSystem::AssignSlots(const std::vector<int> &ids, bool reuse) {
  const std::size_t m = ids.size();
  if (!reuse)
    sampleInSlot_.assign(slots_, -1);
  if (m > slots_) { // more room, keeping the slots' covariances
    std::vector<double> wider(m * m);
    for (std::size_t a = 0; a < slots_; ++a)
      std::copy_n(&slotCovariances_[a * slots_], slots_, &wider[a * m]);
    slotCovariances_.swap(wider);
    slots_ = m;
    sampleInSlot_.resize(m, -1);
  }
  // The slot of each selected sample that was selected before, from a small open-addressing
  // table of the slots' samples, mostly empty so that a sample is found at its first place (a
  // table over every sample would cost each thread memory and time in proportion to the data).
  std::size_t bits = 4;
  while ((std::size_t{1} << bits) < 8 * slots_)
    ++bits;
  const std::size_t mask = (std::size_t{1} << bits) - 1;
  if (slotTable_.size() != mask + 1)
    slotTable_.assign(mask + 1, {-1, -1});
  const auto home = [bits](int id) {
    return static_cast<std::size_t>((static_cast<std::uint32_t>(id) * 2654435769u) >> (32 - bits));
  };
  tableUsed_.clear();
  for (std::size_t a = 0; a < slots_; ++a)
    if (const int id = sampleInSlot_[a]; id >= 0) {
      std::size_t at = home(id);
      while (slotTable_[at][0] >= 0)
        at = (at + 1) & mask;
      slotTable_[at] = {id, static_cast<int>(a)};
      tableUsed_.push_back(at);
    }
  selectionSlots_.resize(m);
  slotKept_.assign(slots_, 0);
  for (std::size_t i = 0; i < m; ++i) {
    std::size_t at = home(ids[i]);
    while (slotTable_[at][0] >= 0 && slotTable_[at][0] != ids[i])
      at = (at + 1) & mask;
    const int slot = slotTable_[at][1];
    selectionSlots_[i] = slot;
    if (slot >= 0)
      slotKept_[static_cast<std::size_t>(slot)] = 1;
  }
  for (std::size_t at : tableUsed_)
    slotTable_[at] = {-1, -1};
  // Slots of samples that are no longer selected become free, and take the new samples.
  for (std::size_t a = 0; a < slots_; ++a)
    if (!slotKept_[a])
      sampleInSlot_[a] = -1;
  freshPositions_.clear();
  std::size_t free = 0;
  for (std::size_t i = 0; i < m; ++i)
    if (selectionSlots_[i] < 0) {
      while (sampleInSlot_[free] >= 0)
        ++free;
      sampleInSlot_[free] = ids[i];
      selectionSlots_[i] = static_cast<int>(free);
      freshPositions_.push_back(static_cast<int>(i));
    }
}

void OrdinaryKrigingSystem::FillMatrix(const VariogramModel &model, const SampleSet &s,
                                       const std::vector<int> &ids, double scale, bool reuse) {
  const std::size_t m = ids.size();
  AssignSlots(ids, reuse);
  // The selected samples' places side by side, read once a node.
  for (auto *p : {&px_, &py_, &pz_})
    p->resize(m);
  for (std::size_t i = 0; i < m; ++i) {
    const auto a = static_cast<std::size_t>(ids[i]);
    px_[i] = s.x[a], py_[i] = s.y[a], pz_[i] = s.z[a];
  }
  // The offsets of every selected sample from each new one, their covariances computed
  // together (for a few new samples at a time, which bounds the scratch of a selection that is
  // new throughout), into the new sample's row and column of the slots' matrix.
  constexpr std::size_t kFreshPerPass = 8;
  for (std::size_t first = 0; first < freshPositions_.size(); first += kFreshPerPass) {
    const std::size_t fresh = std::min(kFreshPerPass, freshPositions_.size() - first);
    const int *positions = freshPositions_.data() + first;
    offsets_.Resize(fresh * m);
    for (std::size_t n = 0; n < fresh; ++n) {
      const auto i = static_cast<std::size_t>(positions[n]);
      offsets_.SetFrom(n * m, px_[i], py_[i], pz_[i], px_.data(), py_.data(), pz_.data(), m);
    }
    const double *covariances = offsets_.Covariances(model);
    for (std::size_t n = 0; n < fresh; ++n) {
      const auto si = static_cast<std::size_t>(selectionSlots_[static_cast<std::size_t>(positions[n])]);
      double *row = slotCovariances_.data() + si * slots_;
      const double *c = covariances + n * m;
      for (std::size_t j = 0; j < m; ++j) {
        const auto sj = static_cast<std::size_t>(selectionSlots_[j]);
        row[sj] = slotCovariances_[sj * slots_ + si] = c[j] * scale;
      }
    }
  }
}

void OrdinaryKrigingSystem::GatherSystem() {
  const std::size_t m = px_.size();
  factor_.resize((m + kLanes - 1) / kLanes * kLanes * Stride(m));
  GatherUpperTriangle(factor_.data(), Stride(m), slotCovariances_.data(), slots_, selectionSlots_.data(), m,
                      rhs_.data());
}

bool OrdinaryKrigingSystem::Factorise() {
  inverseDiagonal_.resize(m_);
  return CholeskyInPlace(factor_.data(), m_, Stride(m_), inverseDiagonal_.data());
}

void OrdinaryKrigingSystem::RightHandSide(const VariogramModel &model, double x, double y, double z,
                                          double scale) {
  const std::size_t m = px_.size();
  offsets_.Resize(m);
  offsets_.SetFrom(0, x, y, z, px_.data(), py_.data(), pz_.data(), m);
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
    // C⁻¹·1 and C⁻¹·c: the forward substitutions ride along with the factorisation, the
    // backward ones go in one pass over the factor.
    RightHandSide(model, x, y, z, scale);
    GatherSystem();
    singular_ = !Factorise();
    if (singular_)
      return false;
    const std::size_t stride = Stride(m);
    inverseOnes_.resize(m + kLanes - 1);
    for (std::size_t i = 0; i < m; ++i) {
      inverseOnes_[i] = factor_[i * stride + m];
      weights_[i] = factor_[i * stride + m + 1];
    }
    BackwardTwoWithFactor(factor_.data(), stride, inverseDiagonal_.data(), m_, inverseOnes_.data(),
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
