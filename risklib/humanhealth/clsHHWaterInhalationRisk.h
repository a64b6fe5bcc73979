#pragma once
// Breathing in a contaminant that volatilises from water (showering, household use): the
// water-to-air factor K is 0.5 L/m3. A chemical counts only when it is volatile; its
// inhalation unit risk is per mg/m3. A radionuclide's intake is its slope factor times the
// exposure factor per 24 hours times the inhalation rate, whatever its volatility.
#include "risklib/humanhealth/HHPathwayModel.h"

class clsHHWaterInhalationRisk : public HHPathwayModel, public HHNoncarcinogenicRisk {
public:
  static constexpr double kWaterToAir = 0.5;

  clsHHWaterInhalationRisk() : HHPathwayModel("Inhalation") {}

  double RadionuclideInhalationExposureFactor = 0; // RIEF, read over 24 hours
  double LifeTime = 0;                             // LT, yr
  double InhalationSlopeFactor = 0;                // IUR, (mg/m3)^-1, or SFi, risk/pCi
  double InhalationReferenceDose = 0;              // RfC, mg/m3
  double InhalationSubChronicReferenceDose = 0;    // SRfC, mg/m3; 0: none
  double ExposureFrequency = 0;                    // EF, day/yr
  double ExposureDuration = 0;                     // ED, yr
  double InhalationRate = 0;                       // IR, m3/day
  bool Volatile = false;

  // Volatile chemical: K x IUR x EF x ED; other chemical: 0; radionuclide:
  // SFi x EF x ED x RIEF / 24 x IR.
  double CarcinogenicDenominatorTerm() const override;
  // Chemical: LT x 365 / the denominator; radionuclide: 1 / the denominator.
  double CarcinogenicTerm() const override;
  // Volatile chemical: K x EF x ED / RfC (the subchronic one below 6 years); else 0.
  double NonCarcinogenicDenominatorTerm() const;

  void SetParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  void SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  std::string IntakeEquation() const override;

protected:
  // ED x 365 / the noncarcinogenic denominator.
  double NoncarcinogenicTermForAge(long &age) const override;
};
