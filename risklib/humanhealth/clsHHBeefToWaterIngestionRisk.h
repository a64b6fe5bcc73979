#pragma once
// Beef from cattle that drink contaminated surface water or groundwater: the water-to-beef
// factor is the beef transfer coefficient times the water drunk (for a radionuclide's risk
// times 0.001, from pCi/L to pCi/g).
#include "risklib/humanhealth/HHFoodChainModel.h"
#include "risklib/humanhealth/clsHHBeefIngestionRisk.h"

class clsHHBeefToWaterIngestionRisk : public HHFoodChainModel<clsHHBeefIngestionRisk> {
public:
  clsHHBeefToWaterIngestionRisk() : HHFoodChainModel("Beef Ingestion") {}

  double QuantityOfWaterIngestedByBeefCattle = 0; // Qw (symbol "Qp" in the report), L/day
  double BeefTransferCoefficient = 0;             // Fb, day/kg

  // Fb x Qw, for a radionuclide Fb x Qw x 0.001.
  double CarcinogenicDenominatorTerm() const override {
    return hhmodel::WaterToFoodFactor(BeefTransferCoefficient, QuantityOfWaterIngestedByBeefCattle,
                                      Radionuclide);
  }
  // Fb x Qw for every contaminant.
  double NonCarcinogenicDenominatorTerm() const override {
    return hhmodel::WaterToFoodFactor(BeefTransferCoefficient, QuantityOfWaterIngestedByBeefCattle, false);
  }

  void SetParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  void SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  std::string IntakeEquation() const override;
};
