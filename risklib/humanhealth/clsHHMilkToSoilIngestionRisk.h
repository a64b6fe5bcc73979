#pragma once
// Milk of dairy cattle that graze on contaminated soil or sediment: the soil-to-milk factor
// counts the pasture grown on the site with the soil carried on it and the soil the cattle
// swallow. The hazard side takes the age group of the milk model (0 comes back as 2).
#include "risklib/humanhealth/HHFoodChainModel.h"
#include "risklib/humanhealth/clsHHMilkIngestionRisk.h"

class clsHHMilkToSoilIngestionRisk : public HHFoodChainModel<clsHHMilkIngestionRisk> {
public:
  clsHHMilkToSoilIngestionRisk() : HHFoodChainModel("Milk Ingestion") {}

  double QuantityOfSoilIngestedByDairyCattle = 0;           // Qs, kg/day
  double PlantMassLoadingFactorForPasture = 0;              // MLF, unitless
  double SoilToPlantUptakeDryWeight = 0;                    // BvDry, kg/kg
  double FractionOfDairyCattleFeedThatComesFromTheSite = 0; // Fs, unitless
  double FractionOfTheYearDairyCattleIsOnSite = 0;          // Fp, unitless
  double QuantityOfPastureIngestedByDairyCattle = 0;        // Qp, kg/day
  double MilkTransferCoefficient = 0;                       // Fb, day/kg

  // Fb x (Qp x Fp x Fs x (BvDry + MLF) + Qs x Fp), for chemicals and radionuclides alike.
  double CarcinogenicDenominatorTerm() const override { return SoilToMilkFactor(); }
  double NonCarcinogenicDenominatorTerm() const override { return SoilToMilkFactor(); }

  void SetParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  void SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  std::string IntakeEquation() const override;

protected:
  double NoncarcinogenicTermForAge(long &age) const override {
    if (age == 0)
      age = 2;
    return HHFoodChainModel::NoncarcinogenicTermForAge(age);
  }

private:
  double SoilToMilkFactor() const;
};
