#pragma once
// The scenario parameter sets an engine object keeps for its whole life: soil, water, food
// ingestion, and the farming soil and water sets of the agricultural and of the residential
// farm. They are reloaded from the project's scenario tables before every computation and
// report, and the binders hand them to the pathway models.
#include "risklib/humanhealth/clsHHFarmingSoilParameters.h"
#include "risklib/humanhealth/clsHHFarmingWaterParameters.h"
#include "risklib/humanhealth/clsHHFoodIngestionParameters.h"
#include "risklib/humanhealth/clsHHSoilScenarioParameters.h"
#include "risklib/humanhealth/clsHHWaterScenarioParameters.h"

namespace dao {
class Database;
}

struct HHScenarioParameterSets {
  clsHHSoilScenarioParameters Soil;
  clsHHWaterScenarioParameters Water;
  clsHHFoodIngestionParameters Food;
  clsHHFarmingSoilParameters AgriculturalFarmingSoil, ResidentialFarmingSoil;
  clsHHFarmingWaterParameters AgriculturalFarmingWater, ResidentialFarmingWater;

  // Loads "Food Ingestion", then the medium's scenario tables ("Residential Soil" ...
  // "Excavation Soil" as scenarios 1 to 5, "Agricultural Farming Soil" as 3 and
  // "Residential Farming Soil" as 1 for medium 2; the sediment, surface water and
  // groundwater tables alike), the attribute texts from the residential and the two farming
  // tables of the medium. All or nothing: a missing table or
  // row, or a value that is no number, shows "An error (<description>) has occurred while
  // setting up the database information.  Setup terminating." and leaves every set as it
  // was. Gives whether the sets were loaded.
  bool LoadScenarioParameterSets(dao::Database &projectDatabase, long mediaId);
};
