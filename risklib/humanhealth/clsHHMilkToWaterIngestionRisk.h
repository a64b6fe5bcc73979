#pragma once
// Milk of dairy cattle that drink contaminated surface water or groundwater: the water-to-milk
// factor is the milk transfer coefficient times the water drunk (for a radionuclide's risk
// times 0.001). The hazard side takes the age group of the milk model (0 comes back as 2).
#include "risklib/humanhealth/HHFoodChainModel.h"
#include "risklib/humanhealth/clsHHMilkIngestionRisk.h"

class clsHHMilkToWaterIngestionRisk : public HHFoodChainModel<clsHHMilkIngestionRisk> {
public:
  clsHHMilkToWaterIngestionRisk() : HHFoodChainModel("Milk Ingestion") {}

  double MilkTransferCoefficient = 0;              // Fb, day/kg
  double QuantityOfWaterIngestedByDairyCattle = 0; // Qw (symbol "Qp" in the report), L/day

  // Fb x Qw, for a radionuclide Fb x Qw x 0.001.
  double CarcinogenicDenominatorTerm() const override {
    return hhmodel::WaterToFoodFactor(MilkTransferCoefficient, QuantityOfWaterIngestedByDairyCattle,
                                      Radionuclide);
  }
  // Fb x Qw for every contaminant.
  double NonCarcinogenicDenominatorTerm() const override {
    return hhmodel::WaterToFoodFactor(MilkTransferCoefficient, QuantityOfWaterIngestedByDairyCattle, false);
  }

  void SetParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  void SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  std::string IntakeEquation() const override;

protected:
  double NoncarcinogenicTermForAge(long &age) const override {
    if (age == 0)
      age = 2;
    return HHFoodChainModel::NoncarcinogenicTermForAge(age);
  }
};
