/*
 * Computes the soil-to-milk transfer factor from what dairy cattle eat on the site, and describes
 * its inputs for the reports. SoilToMilkFactor serves as both the carcinogenic and the
 * noncarcinogenic denominator, so a change to it moves risk and hazard together.
 */
#include "risklib/humanhealth/clsHHMilkToSoilIngestionRisk.h"

#include "platform/vbrt/Checked.h"

using namespace hhmodel;

double clsHHMilkToSoilIngestionRisk::SoilToMilkFactor() const {
  return Guarded([&] {
    // Uptake and mass loading are both ratios to the pasture's mass, so they are added before
    // scaling: 10 kg/day x 1 x 0.5 x (0.1 + 0.3) = 2.
    const double fromPasture =
        Product({QuantityOfPastureIngestedByDairyCattle, FractionOfTheYearDairyCattleIsOnSite,
                 FractionOfDairyCattleFeedThatComesFromTheSite,
                 vbrt::Add(SoilToPlantUptakeDryWeight, PlantMassLoadingFactorForPasture)});
    // The feed fraction is left out here, since soil is swallowed on the site whatever the feed's
    // origin: 0.5 kg/day x 1 = 0.5.
    const double fromSoil =
        Product({QuantityOfSoilIngestedByDairyCattle, FractionOfTheYearDairyCattleIsOnSite});
    // The day/kg of the coefficient cancels the kg/day of the intake: 0.01 x (2 + 0.5) = 0.025.
    return Product({MilkTransferCoefficient, vbrt::Add(fromPasture, fromSoil)});
  });
}

void clsHHMilkToSoilIngestionRisk::SetParameterAttributes(HHAttributeTable &parameterAttributes) const {
  ExtendScenarioTable(
      parameterAttributes,
      {{"Quantity of Pasture Ingested", "kg/day", "Qp", QuantityOfPastureIngestedByDairyCattle},
       {"Fraction of Year Cattle is on Site", "unitless", "Fp", FractionOfTheYearDairyCattleIsOnSite},
       {"Fraction of Cattle Feed From Site", "unitless", "Fs", FractionOfDairyCattleFeedThatComesFromTheSite},
       {"Plant Mass Loading Factor", "unitless", "MLF", PlantMassLoadingFactorForPasture},
       {"Quantity of Soil Ingested", "kg/day", "Qs", QuantityOfSoilIngestedByDairyCattle}});
}

void clsHHMilkToSoilIngestionRisk::SetToxicologicalParameterAttributes(
    HHAttributeTable &parameterAttributes) const {
  ExtendToxicologicalTable(
      parameterAttributes,
      {{"Milk Transfer Coefficient", "day/kg", "Fb", MilkTransferCoefficient},
       {"Soil To Plant Uptake (Dry Weight)", "kg/kg", "BvDry", SoilToPlantUptakeDryWeight}});
}

std::string clsHHMilkToSoilIngestionRisk::IntakeEquation() const {
  return RiskModelPicture(Radionuclide ? "soil_rad_ingestion_milk.jpg" : "soil_nonrad_ingestion_milk.jpg");
}
