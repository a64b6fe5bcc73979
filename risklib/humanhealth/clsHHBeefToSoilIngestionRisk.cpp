/*
 * Computes the share of a soil concentration that reaches beef and lists the inputs of that
 * calculation for the report. Both denominator terms of the class return SoilToBeefFactor, so the
 * cancer and hazard results rest on one factor. The methods read public fields that start at 0, so
 * these must be filled first.
 */
#include "risklib/humanhealth/clsHHBeefToSoilIngestionRisk.h"

#include "platform/vbrt/Checked.h"

using namespace hhmodel;

double clsHHBeefToSoilIngestionRisk::SoilToBeefFactor() const {
  return Guarded([&] {
    const double pasture =
        Product({QuantityOfPastureIngestedByBeefCattle, FractionOfTheYearBeefCattleIsOnSite,
                 FractionOfBeefCattleFeedThatComesFromTheSite});
    const double fromPasture =
        Product({pasture, vbrt::Add(SoilToPlantUptakeDryWeight, PlantMassLoadingFactorForPasture)});
    // The feed fraction Fs is left out here: swallowed soil is scaled by the time on site alone.
    const double fromSoil =
        Product({QuantityOfSoilIngestedByBeefCattle, FractionOfTheYearBeefCattleIsOnSite});
    // With Qp 10, Fp 0.5, Fs 0.8, BvDry 0.2, MLF 0.25, Qs 0.4 and Fb 0.01: pasture is 4,
    // fromPasture 1.8, fromSoil 0.2 and the factor 0.02.
    return Product({vbrt::Add(fromPasture, fromSoil), BeefTransferCoefficient});
  });
}

void clsHHBeefToSoilIngestionRisk::SetParameterAttributes(HHAttributeTable &parameterAttributes) const {
  ExtendScenarioTable(
      parameterAttributes,
      {{"Quantity of Pasture Ingested", "kg/day", "Qp", QuantityOfPastureIngestedByBeefCattle},
       {"Fraction of Year Cattle is on Site", "unitless", "Fp", FractionOfTheYearBeefCattleIsOnSite},
       {"Fraction of Cattle Feed From Site", "unitless", "Fs", FractionOfBeefCattleFeedThatComesFromTheSite},
       {"Plant Mass Loading Factor", "unitless", "MLF", PlantMassLoadingFactorForPasture},
       {"Quantity of Soil Ingested", "kg/day", "Qs", QuantityOfSoilIngestedByBeefCattle}});
}

void clsHHBeefToSoilIngestionRisk::SetToxicologicalParameterAttributes(
    HHAttributeTable &parameterAttributes) const {
  ExtendToxicologicalTable(
      parameterAttributes,
      {{"Beef Transfer Coefficient", "day/kg", "Fb", BeefTransferCoefficient},
       {"Soil To Plant Uptake (Dry Weight)", "kg/kg", "BvDry", SoilToPlantUptakeDryWeight}});
}

std::string clsHHBeefToSoilIngestionRisk::IntakeEquation() const {
  return RiskModelPicture(Radionuclide ? "soil_rad_ingestion_beef.jpg" : "soil_nonrad_ingestion_beef.jpg");
}
