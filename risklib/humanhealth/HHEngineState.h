#pragma once
// What every computing public object of the human-health engine keeps for its life: its own
// collection of the 183 pathway models, its seven scenario parameter sets (reloaded from the
// project's scenario tables before every computation), the toxicological profiles last handed
// to it and the project database. Lists that callers write by index (1-based, element 0
// unused) grow on demand.
#include <memory>
#include <vector>

#include "risklib/humanhealth/HHScenarioParameterSets.h"

namespace dao {
class Database;
class Recordset;
} // namespace dao

class colHHRiskFunctions;
class colHHToxicologicalProfiles;
class clsHHToxicologicalProfile;

namespace hhengine {

// The entries 1 .. n of a 1-based list, as a plain list.
template <class T> std::vector<T> Entries(const std::vector<T> &list) {
  return list.size() > 1 ? std::vector<T>(list.begin() + 1, list.end()) : std::vector<T>{};
}
// The upper bound n of a 1-based list (0 when it holds nothing).
template <class T> long UpperBound(const std::vector<T> &list) {
  return list.empty() ? 0 : static_cast<long>(list.size()) - 1;
}

class EngineState {
public:
  EngineState();

  dao::Database *scenarioDatabase = nullptr;
  // The media whose scenario tables the next load reads.
  long mediaId = 0;
  HHScenarioParameterSets sets;
  std::shared_ptr<colHHRiskFunctions> models;
  // None until profiles are handed over.
  std::shared_ptr<colHHToxicologicalProfiles> profiles;
  // Whether the last load read every table.
  bool parametersLoaded = false;

  // Loads the scenario parameter sets of the media from the project database; a failure
  // (no database, a missing or damaged table) says so once and gives false.
  bool LoadScenarioParameters();
  // Replaces the profiles by those of the records.
  void LoadProfiles(dao::Recordset &records);
  // The profile of an analyte id, or none.
  std::shared_ptr<clsHHToxicologicalProfile> ProfileOf(long analyteId) const;
};

} // namespace hhengine
