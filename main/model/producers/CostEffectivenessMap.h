#pragma once
// The cost-effectiveness picture of measured data (content 12 for every medium but the
// Geobayesian one): what remediation would cost against the decision level. The curve is
// built on concentrations and, for a single contaminant, re-expressed in the selected
// analysis's terms: risks under a human-health analysis, benchmark ratios or doses under an
// ecological one.
#include <string>

#include "main/model/producers/modCostFunctions.h"

class clsErrorReport;
class clsRemedialDesign;

namespace model {
class ModellingCore;
}

namespace modGeneralModeling {

// A producer here that gives a bool gives true when its picture was made; otherwise the
// failure is in the error record.
struct CostEffectivenessRequest {
  // The contaminant, the cost per unit volume, the number of points and the pooled run.
  modCostFunctions::CostBenefitRequest costs;
  std::string contaminantName;
  // 1 general, 2 human health, 3 ecological, above 3 the other analyses.
  long selectedAnalysis = 1;
  // Of an ecological analysis: 1 benchmark ratios, 2 daily doses.
  long ecologicalDecisionBasis = 0;
};

// Content 12: the cost curve, and the sample and block include flags into the results.
// Nothing changes unless it succeeds.
[[nodiscard]] bool DevelopCostEffectivenessMap(const producers::PictureInputs &inputs,
                                               const CostEffectivenessRequest &request,
                                               model::ModellingCore &core, const clsRemedialDesign &design,
                                               producers::PictureResults &results, CostCurve &curve,
                                               clsErrorReport &errors);

} // namespace modGeneralModeling
