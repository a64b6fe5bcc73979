/*
 * Turns a soil concentration into a vegetable concentration through one additive factor that
 * serves both the cancer and the hazard side, and adds the two inputs of that factor to the
 * attribute tables.
 */
#include "risklib/humanhealth/clsHHVegToSoilIngestionRisk.h"

#include "platform/vbrt/Checked.h"

using namespace hhmodel;

// The two shares can be added because both are per unit of soil concentration: MLF 0.25 and BvWet
// 0.05 give 0.3.
double clsHHVegToSoilIngestionRisk::SoilToVegetableFactor() const {
  return Guarded([&] { return vbrt::Add(PlantMassLoadingFactorForVegetables, SoilToPlantUptakeWetWeight); });
}

void clsHHVegToSoilIngestionRisk::SetParameterAttributes(HHAttributeTable &parameterAttributes) const {
  ExtendScenarioTable(parameterAttributes, {{"Plant Mass Loading Factor", "unitless", "MLF",
                                             PlantMassLoadingFactorForVegetables}});
}

void clsHHVegToSoilIngestionRisk::SetToxicologicalParameterAttributes(
    HHAttributeTable &parameterAttributes) const {
  ExtendToxicologicalTable(parameterAttributes, {{"Soil To Plant Uptake (Wet Weight)", "kg/kg", "BvWet",
                                                  SoilToPlantUptakeWetWeight}});
}

// The radionuclide flag changes only the picture here, not the factor.
std::string clsHHVegToSoilIngestionRisk::IntakeEquation() const {
  return RiskModelPicture(Radionuclide ? "soil_rad_ingestion_produce.jpg"
                                       : "soil_nonrad_ingestion_produce.jpg");
}
