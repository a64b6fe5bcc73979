#pragma once
// The sample design engines as the new-sample picture reaches them: they live above the
// producers and are installed at start-up. Until then no design of theirs runs.
#include <optional>

#include "main/model/producers/PictureState.h"

class clsErrorReport;
class clsRemedialDesign;

namespace model {
class ModellingCore;
}
namespace modGeneralModeling {
struct AreaOfConcernRequest;
}

namespace producers {

struct PooledRiskRequest;

class SampleDesignEngines {
public:
  virtual ~SampleDesignEngines() = default;
  // Runs the engine of the design type code and gives true; false, doing nothing, when the
  // code has no engine here. `returned` receives the count the design reports as returned
  // when that is not the number of points placed. `pooled` is the pooled run of a pooled
  // entry under the estimate-ranking designs (none otherwise).
  virtual bool Run(long type, const PictureInputs &inputs, PictureResults &results,
                   std::optional<long> &returned, clsErrorReport &errors,
                   const PooledRiskRequest *pooled) = 0;
  // Runs the area-of-concern design on the request the picture assembled and gives true
  // (winningMetric receives the winner's number of blocks to clean); false, doing nothing,
  // when no engine is here.
  virtual bool OptimizeAreaOfConcern(const PictureInputs &inputs,
                                     const modGeneralModeling::AreaOfConcernRequest &request,
                                     model::ModellingCore &core, clsRemedialDesign &design,
                                     PictureResults &results, double &winningMetric,
                                     clsErrorReport &errors) = 0;
};

// The engines in use; never null.
SampleDesignEngines &CurrentSampleDesignEngines();
// Installs the engines (nullptr restores the default, which runs none); gives the previous ones.
SampleDesignEngines *SetSampleDesignEngines(SampleDesignEngines *engines);

} // namespace producers
