#pragma once
// Skin contact with water (showering, bathing), for chemicals: the absorbed dose follows the
// permeability constant Kp (cm/hr), the exposed skin area SA (m2) and the daily exposure
// time ET. The factor 10 joins m2 (10 000 cm2) and cm/hr to a concentration per litre
// (1000 cm3). A radionuclide has no dermal side here, so its denominators are 0 and every
// result is 0.
#include "risklib/humanhealth/HHPathwayModel.h"

class clsHHWaterDermalRisk : public HHPathwayModel, public HHNoncarcinogenicRisk {
public:
  clsHHWaterDermalRisk() : HHPathwayModel("Dermal Contact") {}

  double BodyWeight = 0;                    // BW, kg
  double LifeTime = 0;                      // LT, yr
  double DermalSlopeFactor = 0;             // SFad, (mg/kg-day)^-1
  double DermalReferenceDose = 0;           // RfDad, mg/kg-day
  double DermalSubchronicReferenceDose = 0; // SRfDad, mg/kg-day; 0: none
  double SurfaceArea = 0;                   // SA, m2
  double PermeabilityConstant = 0;          // Kp, cm/hr
  double ExposureTime = 0;                  // ET, hr/day
  double ExposureFrequency = 0;             // EF, day/yr
  double ExposureDuration = 0;              // ED, yr

  // SFad x SA x Kp x ET x EF x ED x 10; 0 for a radionuclide.
  double CarcinogenicDenominatorTerm() const override;
  // BW x LT x 365 / the denominator.
  double CarcinogenicTerm() const override;
  // (1 / RfDad) x SA x Kp x ET x EF x ED x 10, the subchronic dose below 6 years; 0 for a
  // radionuclide.
  double NonCarcinogenicDenominatorTerm() const;

  void SetParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  void SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  std::string IntakeEquation() const override;

protected:
  // BW x ED x 365 / the noncarcinogenic denominator.
  double NoncarcinogenicTermForAge(long &age) const override;
};
