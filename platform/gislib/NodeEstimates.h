#pragma once
#include "platform/gislib/NeighbourSearch.h"
#include "platform/gislib/OrdinaryKriging.h"
#include "platform/gislib/VariogramModel.h"

#include <vector>

// The estimate at one node by ordinary kriging, indicator kriging and inverse distance.
// The work-file functions and the array functions both estimate through these, so that a
// block estimated from "temp.dat" and a point estimated from arrays get the same numbers.
namespace gislib {

// Overflow: the system was solved but the estimate or its variance is not a finite number
// (sample values or a sill too large to compute with); a call refuses such a result rather
// than write it or pass it off as a block it could not estimate.
enum class NodeOutcome { Estimated, TooFewData, Unsolvable, Overflow };

// Working state of one thread: the selected samples and the kriging system, whose
// factorisation is kept while consecutive nodes select the same samples.
struct KrigingWorker {
  std::vector<int> ids;
  OrdinaryKrigingSystem system;
};

// Ordinary kriging of the node (x, y, z) with the search's samples and the model.
NodeOutcome KrigeNode(const NeighbourSearch &search, const VariogramModel &model, double x, double y, double z,
                      KrigingWorker &worker, double &estimate, double &variance);

// Inverse distance of the node: the mean of the samples on it (within `coincident2`,
// squared) when there are any, otherwise Σ v/d^p / Σ 1/d^p by 3-D distance; power 0 is
// the plain mean of the neighbours.
NodeOutcome InverseDistanceNode(const NeighbourSearch &search, double power, double coincident2, double x,
                                double y, double z, std::vector<int> &ids, double &estimate);

// One cutoff of indicator kriging: the threshold, the fraction of the samples not above
// it (taken where the cutoff's system cannot be solved, as for a model without sill) and
// the model of its indicators.
struct IndicatorCutoff {
  double threshold = 0.0;
  double globalCdf = 0.0;
  VariogramModel model;
};

// Cutoffs (not decreasing) with, per cutoff, the first cutoff of the same model: such
// cutoffs share one kriging system, since the weights do not depend on the indicators.
class IndicatorCutoffs {
public:
  explicit IndicatorCutoffs(std::vector<IndicatorCutoff> cutoffs);
  std::size_t size() const { return cutoffs_.size(); }
  const IndicatorCutoff &operator[](std::size_t k) const { return cutoffs_[k]; }
  std::size_t SystemOf(std::size_t k) const { return systemOf_[k]; }

private:
  std::vector<IndicatorCutoff> cutoffs_;
  std::vector<std::size_t> systemOf_;
};

struct IndicatorKrigingWorker {
  std::vector<int> ids;
  std::vector<OrdinaryKrigingSystem> systems;
  std::vector<char> solved;
};

// The local distribution at the node (x, y, z): per cutoff the ordinary kriging of the
// indicators (value not above the threshold) of the search's samples, with the order
// relations corrected. `ccdf` is overwritten with one value per cutoff when estimated.
NodeOutcome IndicatorKrigeNode(const NeighbourSearch &search, const IndicatorCutoffs &cutoffs, double x,
                               double y, double z, IndicatorKrigingWorker &worker, std::vector<double> &ccdf);

} // namespace gislib
