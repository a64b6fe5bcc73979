#pragma once
// What the new-sample picture hands the area-of-concern design: the contaminant, the number
// of new samples and simulations of the sample design step, and the analysis and prior the
// values at the sample points follow. The design itself is one of the sample design engines.
#include "main/model/producers/AnalysisValues.h"

namespace modGeneralModeling {

struct BayesianRequest;

struct AreaOfConcernRequest {
  long contaminantNumber = 0;
  long numberOfContaminants = 0;
  // M, the new samples of one simulated design.
  long requiredSamples = 0;
  bool minimise = true;
  long simulations = 10;
  bool coreSamples = false;
  bool useSeparation = false;
  double separation = 0;
  // The analysis the values at the sample points follow.
  producers::AnalysisOfValues analysis;
  // The prior and its supporting samples (none: the prior alone), for Geobayesian data.
  const BayesianRequest *bayesian = nullptr;
};

} // namespace modGeneralModeling
