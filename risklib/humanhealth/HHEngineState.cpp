#include "risklib/humanhealth/HHEngineState.h"

#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "risklib/humanhealth/colHHToxicologicalProfiles.h"
#include "risklib/humanhealth/modHHRiskFunctions.h"

namespace hhengine {

EngineState::EngineState() {
  modHHRiskFunctions::CreatePathwayModels(models, modHHRiskFunctions::EngineNames());
}

bool EngineState::LoadScenarioParameters() {
  parametersLoaded = false;
  if (!scenarioDatabase) {
    plova::Inform("An error (" + vbrt::StandardDescription(91) +
                  ") has occurred while setting up the database information.  Setup terminating.");
    return false;
  }
  parametersLoaded = sets.LoadScenarioParameterSets(*scenarioDatabase, mediaId);
  return parametersLoaded;
}

void EngineState::LoadProfiles(dao::Recordset &records) {
  modHHRiskFunctions::LoadToxicologicalProfiles(profiles, records);
}

std::shared_ptr<clsHHToxicologicalProfile> EngineState::ProfileOf(long analyteId) const {
  const std::string key = std::to_string(analyteId);
  return profiles && profiles->Contains(key) ? profiles->Item(key) : nullptr;
}

} // namespace hhengine
