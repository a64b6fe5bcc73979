#pragma once
#include "platform/gislib/SampleData.h"
#include "platform/gislib/VariogramModel.h"

#include <array>
#include <vector>

// The ordinary kriging system of one node: weights summing to one that minimise the
// estimation variance under the covariance model. The system is solved through the
// Cholesky factor of the data-to-data covariances (the unbiasedness condition is
// eliminated), which is kept while consecutive nodes select the same samples; when the
// selection changes, covariances of pairs selected before are reused. The systems are
// small (at most a few dozen data as a rule), so the factor is computed with plain loops
// over row-major storage rather than a general blocked routine.
namespace gislib {

class OrdinaryKrigingSystem {
public:
  // False when there are no data or the system is (numerically) singular.
  bool Solve(const VariogramModel &model, const SampleSet &samples, const std::vector<int> &ids, double x,
             double y, double z);

  // Weighted sum of `values` over the selected samples (after a successful Solve).
  template <class Values> double Combine(const Values &values) const {
    double sum = 0.0;
    for (std::size_t i = 0; i < ids_.size(); ++i)
      sum += weights_[i] * values(ids_[i]);
    return sum;
  }
  double Variance() const { return variance_; }

private:
  // Offsets whose covariances are computed in one pass.
  class Offsets {
  public:
    // Room for n offsets, each to be set before the covariances are computed.
    void Resize(std::size_t n) {
      if (dx_.size() < n)
        for (auto *v : {&dx_, &dy_, &dz_, &out_})
          v->resize(n);
      n_ = n;
    }
    // Offsets at..at+n-1: those of the places (px, py, pz)[j] from (x, y, z).
    void SetFrom(std::size_t at, double x, double y, double z, const double *px, const double *py,
                 const double *pz, std::size_t n) {
      double *dx = dx_.data() + at, *dy = dy_.data() + at, *dz = dz_.data() + at;
      for (std::size_t j = 0; j < n; ++j)
        dx[j] = px[j] - x, dy[j] = py[j] - y, dz[j] = pz[j] - z;
    }
    const double *Covariances(const VariogramModel &model) {
      model.Covariances(dx_.data(), dy_.data(), dz_.data(), n_, out_.data());
      return out_.data();
    }

  private:
    std::vector<double> dx_, dy_, dz_, out_;
    std::size_t n_ = 0;
  };

  // Gives every selected sample a slot (kept while consecutive nodes select it) and computes
  // the covariances of every newly selected sample with each selected one (a covariance does
  // not depend on the sign of the offset, so a pair of new samples gets the same number from
  // either).
  void FillMatrix(const VariogramModel &model, const SampleSet &s, const std::vector<int> &ids, double scale,
                  bool reuse);
  void AssignSlots(const std::vector<int> &ids, bool reuse);
  // The selection's covariances into the factor's upper triangle, with 1 and the right-hand
  // side as the carried columns.
  void GatherSystem();
  bool Factorise();
  // The covariances of the selected samples with the node (divided by the sill) into rhs_,
  // and a copy into weights_ (with room for whole vectors) to be solved.
  void RightHandSide(const VariogramModel &model, double x, double y, double z, double scale);

  const VariogramModel *model_ = nullptr;
  const SampleSet *samples_ = nullptr;
  std::size_t m_ = 0;
  std::vector<int> ids_;
  bool factorised_ = false, singular_ = false;
  // Cholesky factor L below and L' above the diagonal, row-major, then L⁻¹·1 and L⁻¹·c
  std::vector<double> factor_;
  std::vector<double> inverseDiagonal_; // 1 / factor diagonal
  // Covariances (divided by the sill) of the selected samples by slot, both triangles of a
  // slots_ × slots_ matrix; a sample keeps its slot while it stays selected.
  std::vector<double> slotCovariances_;
  std::size_t slots_ = 0;
  std::vector<std::array<int, 2>> slotTable_; // scratch: (sample, slot) of the slots' samples by hash
  std::vector<std::size_t> tableUsed_;        // scratch: the table's places taken
  std::vector<int> sampleInSlot_;             // sample of a slot, -1 when free
  std::vector<char> slotKept_;                // scratch: slots whose sample stays selected
  std::vector<int> selectionSlots_;           // slot of each selected sample, in selection order
  std::vector<int> freshPositions_;           // positions of the newly selected samples, ascending
  std::vector<double> px_, py_, pz_;          // places of the selected samples
  std::vector<double> inverseOnes_;           // C⁻¹·1 (scratch after the first m_)
  double onesInverseOnes_ = 0.0;              // 1'·C⁻¹·1
  std::vector<double> rhs_, weights_;
  Offsets offsets_;
  double variance_ = 0.0;
};

// Squared separation below which a node and a sample count as one place: a tiny fraction
// of the data's extent, so that rounding of node coordinates does not matter.
double CoincidenceTolerance2(const SampleSet &samples);

} // namespace gislib
