#pragma once
// Beef from cattle that graze on contaminated soil or sediment: the soil-to-beef factor counts
// the pasture grown on the site with the soil carried on it and the soil the cattle swallow.
#include "risklib/humanhealth/HHFoodChainModel.h"
#include "risklib/humanhealth/clsHHBeefIngestionRisk.h"

class clsHHBeefToSoilIngestionRisk : public HHFoodChainModel<clsHHBeefIngestionRisk> {
public:
  clsHHBeefToSoilIngestionRisk() : HHFoodChainModel("Beef Ingestion") {}

  double QuantityOfSoilIngestedByBeefCattle = 0;           // Qs, kg/day
  double PlantMassLoadingFactorForPasture = 0;             // MLF, unitless
  double SoilToPlantUptakeDryWeight = 0;                   // BvDry, kg/kg
  double FractionOfBeefCattleFeedThatComesFromTheSite = 0; // Fs, unitless
  double FractionOfTheYearBeefCattleIsOnSite = 0;          // Fp, unitless
  double QuantityOfPastureIngestedByBeefCattle = 0;        // Qp, kg/day
  double BeefTransferCoefficient = 0;                      // Fb, day/kg

  // ((Qp x Fp x Fs) x (BvDry + MLF) + Qs x Fp) x Fb, for chemicals and radionuclides alike.
  double CarcinogenicDenominatorTerm() const override { return SoilToBeefFactor(); }
  double NonCarcinogenicDenominatorTerm() const override { return SoilToBeefFactor(); }

  void SetParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  void SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  std::string IntakeEquation() const override;

private:
  double SoilToBeefFactor() const;
};
