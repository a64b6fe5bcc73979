/*
 * Fills the parameter sets for one medium from the project's tables. The media code picks the end
 * of the table names and either the soil or the water sets; the scenario number picks the start of
 * the name and is also handed to the set. All reading goes into a copy, which replaces the live
 * sets once the last table has loaded.
 */
#include "risklib/humanhealth/HHScenarioParameterSets.h"

#include <array>
#include <memory>

#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/LibraryMessage.h"

namespace {

const std::array<const char *, 5> kScenarioNames{"Residential", "Industrial", "Agricultural", "Recreational",
                                                 "Excavation"};

struct Medium {
  const char *name;
  // Tells apart the two media that share a type of set: Soil 1 and Sediment 2, Surfacewater 1 and
  // Groundwater 2.
  long kind;
  bool soil;
};

// Media codes 1 Surfacewater, 2 Soil, 3 Groundwater, 4 Sediment.
const Medium *MediumOf(long mediaId) {
  static const std::array<Medium, 4> media{Medium{"Surfacewater", 1, false}, Medium{"Soil", 1, true},
                                           Medium{"Groundwater", 2, false}, Medium{"Sediment", 2, true}};
  return mediaId >= 1 && mediaId <= 4 ? &media[static_cast<size_t>(mediaId - 1)] : nullptr;
}

std::shared_ptr<dao::Recordset> OpenTable(dao::Database &db, const std::string &name) {
  return db.OpenRecordset(name, dao::dbOpenTable);
}

template <class Set> void LoadScenarios(dao::Database &db, const Medium &medium, Set &set, long scenarios) {
  // Scenario numbers start at 1 but the names at index 0, so s = 3 with Soil opens "Agricultural
  // Soil". The water media stop at 4, so no "Excavation" table is opened for them.
  for (long s = 1; s <= scenarios; ++s) {
    const auto table =
        OpenTable(db, std::string(kScenarioNames[static_cast<size_t>(s - 1)]) + " " + medium.name);
    set.LoadAllParametersFromRecordset(s, medium.kind, *table);
    if (s == 1)
      set.LoadAllParametersAttributesFromRecordset(*table);
  }
}

template <class Set> void LoadFarm(dao::Database &db, const Medium &medium, Set &set, long scenarioId) {
  const auto table = OpenTable(db, std::string(kScenarioNames[static_cast<size_t>(scenarioId - 1)]) +
                                       " Farming " + medium.name);
  set.LoadAllParametersFromRecordset(scenarioId, medium.kind, *table);
  set.LoadAllParametersAttributesFromRecordset(*table);
}

} // namespace

bool HHScenarioParameterSets::LoadScenarioParameterSets(dao::Database &projectDatabase, long mediaId) {
  HHScenarioParameterSets loaded = *this;
  try {
    loaded.Food.LoadAllParametersFromRecordset(*OpenTable(projectDatabase, "Food Ingestion"));
    // A media code outside 1 to 4 gives no medium: the food set alone is then reloaded and the
    // call still returns true.
    if (const Medium *medium = MediumOf(mediaId)) {
      if (medium->soil) {
        LoadScenarios(projectDatabase, *medium, loaded.Soil, 5);
        LoadFarm(projectDatabase, *medium, loaded.AgriculturalFarmingSoil, 3);
        LoadFarm(projectDatabase, *medium, loaded.ResidentialFarmingSoil, 1);
      } else {
        LoadScenarios(projectDatabase, *medium, loaded.Water, 4);
        LoadFarm(projectDatabase, *medium, loaded.AgriculturalFarmingWater, 3);
        LoadFarm(projectDatabase, *medium, loaded.ResidentialFarmingWater, 1);
      }
    }
  } catch (const vbrt::RtError &error) {
    plova::Inform("An error (" + error.Description() +
                  ") has occurred while setting up the database information.  Setup terminating.");
    return false;
  }
  *this = std::move(loaded);
  return true;
}
