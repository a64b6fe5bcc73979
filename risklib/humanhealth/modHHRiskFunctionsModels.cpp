// The collection of pathway models of an engine object: one model for every media,
// scenario and pathway, and the three consumption models the food chains share.
#include "risklib/humanhealth/clsHHBeefToSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHBeefToWaterIngestionRisk.h"
#include "risklib/humanhealth/clsHHCombinedSoilRiskFunctions.h"
#include "risklib/humanhealth/clsHHCombinedWaterFunctions.h"
#include "risklib/humanhealth/clsHHFishIngestionRisk.h"
#include "risklib/humanhealth/clsHHMilkToSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHMilkToWaterIngestionRisk.h"
#include "risklib/humanhealth/clsHHSoilDermalRisk.h"
#include "risklib/humanhealth/clsHHSoilExternalRisk.h"
#include "risklib/humanhealth/clsHHSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHSoilInhalationRisk.h"
#include "risklib/humanhealth/clsHHVegToSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHVegToWaterIngestionRisk.h"
#include "risklib/humanhealth/clsHHWaterDermalRisk.h"
#include "risklib/humanhealth/clsHHWaterIngestionRisk.h"
#include "risklib/humanhealth/clsHHWaterInhalationRisk.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "risklib/humanhealth/modHHRiskFunctions.h"

namespace modHHRiskFunctions {

const NameTables &EngineNames() {
  static const NameTables names{
      {"", "Surfacewater", "Soil", "Groundwater", "Sediment"},
      {"", "Residential", "Industrial", "Agricultural", "Recreational", "Excavation"},
      {"", "Ingestion", "Inhalation", "Dermal", "External", "Fish", "Vegetables", "Milk", "Beef", "Total"}};
  return names;
}

namespace {

// The model of a pathway slot of a water or soil media, and whether it takes the built
// title (the slots no risk choice reaches keep their class titles).
std::shared_ptr<HHRiskFunction> WaterModel(long pathway, bool &titled) {
  titled = pathway != 4 && pathway != kTotalPathway;
  switch (pathway) {
  case 1:
    return std::make_shared<clsHHWaterIngestionRisk>();
  case 2:
    return std::make_shared<clsHHWaterInhalationRisk>();
  case 3:
    return std::make_shared<clsHHWaterDermalRisk>();
  case 4:
    return std::make_shared<clsHHSoilExternalRisk>();
  case 5:
    return std::make_shared<clsHHFishIngestionRisk>();
  case 6:
    return std::make_shared<clsHHVegToWaterIngestionRisk>();
  case 7:
    return std::make_shared<clsHHMilkToWaterIngestionRisk>();
  case 8:
    return std::make_shared<clsHHBeefToWaterIngestionRisk>();
  default:
    return std::make_shared<clsHHCombinedWaterFunctions>();
  }
}

std::shared_ptr<HHRiskFunction> SoilModel(long pathway, bool &titled) {
  titled = pathway != 5 && pathway != kTotalPathway;
  switch (pathway) {
  case 1:
    return std::make_shared<clsHHSoilIngestionRisk>();
  case 2:
    return std::make_shared<clsHHSoilInhalationRisk>();
  case 3:
    return std::make_shared<clsHHSoilDermalRisk>();
  case 4:
    return std::make_shared<clsHHSoilExternalRisk>();
  case 5:
    return std::make_shared<clsHHFishIngestionRisk>();
  case 6:
    return std::make_shared<clsHHVegToSoilIngestionRisk>();
  case 7:
    return std::make_shared<clsHHMilkToSoilIngestionRisk>();
  case 8:
    return std::make_shared<clsHHBeefToSoilIngestionRisk>();
  default:
    return std::make_shared<clsHHCombinedSoilRiskFunctions>();
  }
}

void File(colHHRiskFunctions &models, std::shared_ptr<HHRiskFunction> model, const std::string &key) {
  model->Key = key;
  models.Add(std::move(model), key);
}

} // namespace

void CreatePathwayModels(std::shared_ptr<colHHRiskFunctions> &models, const NameTables &names) {
  models = std::make_shared<colHHRiskFunctions>();
  File(*models, std::make_shared<clsHHVegetableIngestionRisk>(), "6");
  File(*models, std::make_shared<clsHHMilkIngestionRisk>(), "7");
  File(*models, std::make_shared<clsHHBeefIngestionRisk>(), "8");
  for (long media = 1; media <= 4; ++media)
    for (long scenario = 1; scenario <= 5; ++scenario)
      for (long pathway = 1; pathway <= kTotalPathway; ++pathway) {
        bool titled = false;
        auto model = IsSoilMedia(media) ? SoilModel(pathway, titled) : WaterModel(pathway, titled);
        if (titled)
          dynamic_cast<HHPathwayModel &>(*model).Title = names.media.at(static_cast<size_t>(media)) + " " +
                                                         names.scenarios.at(static_cast<size_t>(scenario)) +
                                                         " " +
                                                         names.pathways.at(static_cast<size_t>(pathway));
        File(*models, std::move(model), PathwayModelKey(media, scenario, pathway));
      }
}

} // namespace modHHRiskFunctions
