#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

#include <cmath>
#include <sstream>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/Format.h"
#include "risklib/humanhealth/clsHHBeefToSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHBeefToWaterIngestionRisk.h"
#include "risklib/humanhealth/clsHHCombinedSoilRiskFunctions.h"
#include "risklib/humanhealth/clsHHCombinedWaterFunctions.h"
#include "risklib/humanhealth/clsHHFishIngestionRisk.h"
#include "risklib/humanhealth/clsHHMilkToSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHMilkToWaterIngestionRisk.h"
#include "risklib/humanhealth/clsHHSoilDermalRisk.h"
#include "risklib/humanhealth/clsHHSoilExternalRisk.h"
#include "risklib/humanhealth/clsHHSoilScenarioParameters.h"
#include "risklib/humanhealth/clsHHVegetableIngestionRisk.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "risklib/humanhealth/modHHRiskFunctions.h"
#include "tests/support/TestHome.h"

namespace hhtest {

std::shared_ptr<dao::Database> MakeProjectDatabase(const std::string &hint) {
  return dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder(hint) + "/project.kvd");
}

std::vector<std::optional<std::string>> NumberedValues(long count, double base) {
  std::vector<std::optional<std::string>> values;
  for (long n = 1; n <= count; ++n)
    values.emplace_back(vbrt::GeneralNumber(base + n));
  return values;
}

void SetResidentialSoilIngestion(clsHHSoilScenarioParameters &soil) {
  for (long kind = 1; kind <= 2; ++kind) {
    soil.SetChildBodyWeight(1, kind, 15);
    soil.SetChildExposureDuration(1, kind, 6);
    soil.SetChildIngestionRate(1, kind, 200);
    soil.SetAdultBodyWeight(1, kind, 80);
    soil.SetAdultExposureDuration(1, kind, 20);
    soil.SetAdultIngestionRate(1, kind, 100);
    soil.SetExposureFrequency(1, kind, 350);
    soil.SetFractionIngested(1, kind, 1);
    soil.SetLifeTime(1, kind, 70);
  }
}

std::shared_ptr<colHHRiskFunctions> MakePathwayModels() {
  std::shared_ptr<colHHRiskFunctions> models;
  modHHRiskFunctions::CreatePathwayModels(models, modHHRiskFunctions::EngineNames());
  return models;
}

std::shared_ptr<clsHHBeefIngestionRisk> WorkedBeefModel(bool radionuclide) {
  auto beef = std::make_shared<clsHHBeefIngestionRisk>();
  beef->OralSlopeFactor = 0.1;
  beef->BeefIngestionRate = 0.1;
  beef->FractionIngested = 1;
  beef->ExposureFrequency = 350;
  beef->ExposureDuration = 30;
  beef->BodyWeight = 70;
  beef->LifeTime = 70;
  beef->OralReferenceDose = 0.003;
  beef->Radionuclide = radionuclide;
  return beef;
}

std::shared_ptr<clsHHVegetableIngestionRisk> WorkedVegetableModel(bool radionuclide) {
  auto model = std::make_shared<clsHHVegetableIngestionRisk>();
  model->BodyWeight = 70;
  model->LifeTime = 70;
  model->OralSlopeFactor = 1;
  model->VegetableIngestionRate = 1;
  model->FractionIngested = 1;
  model->ExposureFrequency = 350;
  model->ExposureDuration = 30;
  model->OralReferenceDose = 0.1;
  model->Radionuclide = radionuclide;
  return model;
}

std::shared_ptr<clsHHMilkIngestionRisk> WorkedMilkModel(bool radionuclide) {
  auto milk = std::make_shared<clsHHMilkIngestionRisk>();
  milk->OralSlopeFactor = 0.1;
  milk->ExposureFrequency = 350;
  milk->FractionIngested = 1;
  milk->AdultIngestionRate = 0.3;
  milk->ChildIngestionRate = 0.5;
  milk->AdultExposureDuration = 24;
  milk->ChildExposureDuration = 6;
  milk->AdultBodyWeight = 70;
  milk->ChildBodyWeight = 15;
  milk->LifeTime = 70;
  milk->OralReferenceDose = 0.01;
  milk->Radionuclide = radionuclide;
  return milk;
}

::testing::AssertionResult Near12(double actual, double expected) {
  const double tolerance = 1e-12 * std::fabs(expected);
  if (std::fabs(actual - expected) <= tolerance)
    return ::testing::AssertionSuccess();
  std::ostringstream text;
  text.precision(17);
  text << actual << " differs from " << expected << " by more than 1e-12 relative";
  return ::testing::AssertionFailure() << text.str();
}

} // namespace hhtest
