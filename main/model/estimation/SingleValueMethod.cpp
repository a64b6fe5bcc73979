#include "main/model/estimation/SingleValueMethod.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/model/estimation/EstimationChecks.h"
#include "main/model/estimation/LayerRunFrame.h"
#include "main/model/estimation/TemporaryDataFile.h"
#include "main/model/modGeneralModeling.h"
#include "platform/vbrt/RtError.h"

namespace estimation {

void RunSingleValueMethod(const EstimationContext &c, const std::string &locationName,
                          std::vector<double> &estimate, const std::function<void(const SuperBlock &)> &step,
                          bool usesSearchRadius) {
  {
    ErrorLocationScope scope(c.errors, locationName);
    if (!CheckSamplesPresent(c.samples, c.errors))
      return;
  }
  MethodSteps steps;
  steps.locationName = locationName;
  steps.prepare = [&] {
    if (c.writeDataFile)
      modGeneralModeling::SetupTheTemporaryDataFile(c.samples.values, c.samples.eastings, c.samples.northings,
                                                    c.samples.depths, false, c.threeDimensional, c.settings,
                                                    c.errors, c.folder);
    estimate.assign(std::size_t(modGeneralModeling::NumberOfBlocks(c.settings)) + 1, 0.0);
  };
  steps.estimate = step;
  steps.usesSearchRadius = usesSearchRadius;
  steps.finish = [] {};
  steps.finalEstimate = [&]() -> const std::vector<double> & { return estimate; };
  RunLayerFrame(c, steps);
}

void TrapStepErrors(clsErrorReport &errors, const std::string &before, const std::string &after,
                    const std::function<void()> &step) {
  try {
    step();
  } catch (const vbrt::RtError &error) {
    errors.setErrorDescription(before + error.Description() + after);
    errors.setErrorID(error.Number());
  }
}

} // namespace estimation
