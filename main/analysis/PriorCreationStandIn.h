#pragma once
// Default prior creation while priors are not built: no prior data set is made, and the
// analyst is told that creating one is not available yet.
#include "main/analysis/PriorCreation.h"

namespace analysis {

class PriorCreationStandIn : public PriorCreation {
public:
  void CreateANewPrior() override;
};

} // namespace analysis
