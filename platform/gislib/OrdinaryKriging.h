#pragma once
#include "platform/gislib/SampleData.h"
#include "platform/gislib/VariogramModel.h"

#include <Eigen/Dense>
#include <vector>

// The ordinary kriging system of one node: weights summing to one that minimise the
// estimation variance under the covariance model. The system is solved through the
// Cholesky factor of the data-to-data covariances (the unbiasedness condition is
// eliminated), which is kept while consecutive nodes select the same samples; when the
// selection changes, covariances of pairs selected before are reused.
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
      sum += weights_[static_cast<Eigen::Index>(i)] * values(ids_[i]);
    return sum;
  }
  double Variance() const { return variance_; }

private:
  const VariogramModel *model_ = nullptr;
  std::vector<int> ids_;
  bool factorised_ = false, singular_ = false;
  Eigen::MatrixXd matrix_, previous_;
  std::vector<int> previousIds_, oldPosition_;
  std::vector<int> slotOf_; // position of a sample in the previous selection, or -1
  Eigen::LLT<Eigen::MatrixXd> llt_;
  Eigen::VectorXd ones_, inverseOnes_; // C⁻¹·1
  double onesInverseOnes_ = 0.0;       // 1'·C⁻¹·1
  Eigen::VectorXd rhs_, weights_;
  double variance_ = 0.0;
};

// Squared separation below which a node and a sample count as one place: a tiny fraction
// of the data's extent, so that rounding of node coordinates does not matter.
double CoincidenceTolerance2(const SampleSet &samples);

} // namespace gislib
