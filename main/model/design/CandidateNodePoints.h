#pragma once
// The new points a winning node of a ranked design gives, valued as the design kind asks
// (a copy of the ranked grid, the prior's indicator, a fresh estimate from the data, or
// nothing), for designs that keep their data outside a DesignEstimate.
#include <vector>

#include "main/model/design/RankedSearch.h"
#include "main/model/producers/PictureState.h"

class clsErrorReport;

namespace design {

struct CandidateRequest {
  long mode = 0;
  bool core = false;
  // The data a fresh estimate is made from is written for the run first.
  bool writeDataFile = false;
};

// False after a failure (then in the record).
[[nodiscard]] bool CandidateNodePoints(const producers::PictureInputs &inputs,
                                       const std::vector<double> &gridValues,
                                       const std::vector<bool> &blockIncluded,
                                       const estimation::SampleArrays &data, const CandidateRequest &request,
                                       long node, NewNodePoints &made, clsErrorReport &errors);

} // namespace design
