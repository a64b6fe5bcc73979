#pragma once
// The pictures of the human-health and ecological analyses: the contoured risk or benchmark
// ratio (content 17), the risk or ratio at the sample points (18), the ecological daily
// dose at the sample points (32) and contoured (33). The risks, ratios and doses come from
// the risk services; the producers choose the concentrations (sample values or block
// estimates) and mark blocks without an estimate as missing.
#include <string>

#include "main/model/producers/PictureState.h"

class clsErrorReport;

namespace model {
class DecisionGoalSources;
}
namespace producers {
struct PooledRiskRequest;
}

namespace modGeneralModeling {

// A producer here that gives a bool gives true when its picture was made; otherwise the
// failure is in the error record.
struct RiskMapRequest {
  long contaminantNumber = 0;
  long numberOfContaminants = 0;
  std::string contaminantName;
  // 2 human health, 3 ecological.
  long selectedAnalysis = 2;
  // The pooled run of a pooled entry (content 17).
  const producers::PooledRiskRequest *pooled = nullptr;
};

[[nodiscard]] bool DevelopContouredRiskMap(const producers::PictureInputs &inputs,
                                           const RiskMapRequest &request,
                                           model::DecisionGoalSources &scenario,
                                           producers::PictureResults &results, clsErrorReport &errors);
[[nodiscard]] bool DevelopTotalPointRiskMap(const producers::PictureInputs &inputs,
                                            const RiskMapRequest &request,
                                            model::DecisionGoalSources &scenario,
                                            producers::PictureResults &results, clsErrorReport &errors);
[[nodiscard]] bool DevelopPointDoseMap(const producers::PictureInputs &inputs,
                                       const std::string &contaminantName, producers::PictureResults &results,
                                       clsErrorReport &errors);
[[nodiscard]] bool DevelopContouredEcologicalDoseMap(const producers::PictureInputs &inputs,
                                                     const std::string &contaminantName,
                                                     producers::PictureResults &results,
                                                     clsErrorReport &errors);

} // namespace modGeneralModeling
