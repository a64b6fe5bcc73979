#pragma once
#include "platform/gislib/NeighbourSearch.h"
#include "platform/gislib/OrdinaryKriging.h"
#include "platform/gislib/VariogramModel.h"

#include <vector>

// The estimate at one node by ordinary kriging and by inverse distance. The work-file
// functions and the array functions both estimate through these, so that a block
// estimated from "temp.dat" and a point estimated from arrays get the same numbers.
namespace gislib {

enum class NodeOutcome { Estimated, TooFewData, Unsolvable };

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

} // namespace gislib
