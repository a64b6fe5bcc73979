#pragma once
// External gamma radiation from radionuclides in soil or sediment: a carcinogenic,
// radionuclide side only. It has no hazard side at all, a chemical gives 0 for every result,
// and its PRG is never limited.
#include "risklib/humanhealth/HHPathwayModel.h"

class clsHHSoilExternalRisk : public HHPathwayModel {
public:
  clsHHSoilExternalRisk() : HHPathwayModel("External Exposure") {}

  double ExposureFrequency = 0;    // EF, day/yr
  double GammaExposureFactor = 0;  // Te, hr/hr (fraction of time exposed)
  double GammaShieldingFactor = 0; // Se, unitless (fraction shielded)
  double ExposureDuration = 0;     // ED, yr
  double ExternalSlopeFactor = 0;  // SFX, (risk/yr)/(pCi/g)

  // For a radionuclide SFX x ED x EF / 365 x (1 - Se) x Te, from left to right; 0 for a chemical.
  double CarcinogenicDenominatorTerm() const override;
  // 1 / the denominator: the soil activity (pCi/g) at which the risk is 1.
  double CarcinogenicTerm() const override;

  void SetParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  void SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  std::string IntakeEquation() const override;

protected:
  double BoundCarcinogenicPRG(double prg) const override { return prg; }
};
