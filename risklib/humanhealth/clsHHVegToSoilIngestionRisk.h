#pragma once
// Vegetables grown in contaminated soil or sediment: the vegetable concentration is the soil
// concentration times the soil resting on the plants (mass loading) plus the root uptake on
// a wet-weight basis, MLF + BvWet, for chemicals and radionuclides alike.
#include "risklib/humanhealth/HHFoodChainModel.h"
#include "risklib/humanhealth/clsHHVegetableIngestionRisk.h"

class clsHHVegToSoilIngestionRisk : public HHFoodChainModel<clsHHVegetableIngestionRisk> {
public:
  clsHHVegToSoilIngestionRisk() : HHFoodChainModel("Vegetable Ingestion") {}

  double PlantMassLoadingFactorForVegetables = 0; // MLF, unitless
  double SoilToPlantUptakeWetWeight = 0;          // BvWet, kg/kg

  // MLF + BvWet for both sides.
  double CarcinogenicDenominatorTerm() const override { return SoilToVegetableFactor(); }
  double NonCarcinogenicDenominatorTerm() const override { return SoilToVegetableFactor(); }

  void SetParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  void SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  std::string IntakeEquation() const override;

private:
  double SoilToVegetableFactor() const;
};
