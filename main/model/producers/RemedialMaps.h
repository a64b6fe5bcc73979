#pragma once
// The remedial design maps: which blocks have to be cleaned so that the decision goal is
// met, with the number of blocks and the volume in the remedial design record. Content 10
// decides on the block estimates of measured data, on the summed risk of a pooled entry or
// on the posterior probability of a prior data set updated with its supporting samples;
// content 39 on the prior probability stored for each block of a prior data set.
#include <string>

#include "main/model/producers/AnalysisValues.h"
#include "main/model/producers/PictureState.h"

class clsErrorReport;
class clsRemedialDesign;

namespace dao {
class Database;
}
namespace model {
class ModellingCore;
}

namespace producers {
struct PooledRiskRequest;
}

namespace modGeneralModeling {

struct BayesianRequest;

struct RemedialRequest {
  long contaminantNumber = 0;
  long numberOfContaminants = 0;
  // The selected analysis (1 general, 2 human health, 3 ecological, 4 and 5 the MARSSIM
  // analyses, above 5 custom screens), which the values at the sample points follow.
  producers::AnalysisOfValues analysis;
  // The pooled run of a pooled entry; none for a single contaminant.
  const producers::PooledRiskRequest *pooled = nullptr;
  // The prior and its supporting samples, for Geobayesian data (medium 8).
  const BayesianRequest *bayesian = nullptr;
};

// Content 10: remediation flags (-1 clean, 0 leave, -1e20 no value) in the block values,
// the values decided on in the block estimates. The design record receives the goal, the
// number of blocks and the volume to clean. Geobayesian data are judged block by block on
// their posterior probabilities, with the supporting samples' indicators at the sample points.
void DevelopRemedialMap(const producers::PictureInputs &inputs, const RemedialRequest &request,
                        model::ModellingCore &core, clsRemedialDesign &design,
                        producers::PictureResults &results, clsErrorReport &errors);

// Content 39: the flags of the prior probabilities above the probability cleanup value.
void DevelopBayesianRemedialMap(dao::Database &db, const std::string &priorName, bool askForGoal,
                                const producers::PictureInputs &inputs, clsRemedialDesign &design,
                                producers::PictureResults &results, clsErrorReport &errors);

} // namespace modGeneralModeling
