#pragma once
// Skin contact with contaminated soil or sediment, for chemicals: the soil on the skin
// (adherence factor x surface area) and the fraction absorbed. A radionuclide has no dermal
// side here, so its denominators are 0 and every result is 0.
#include "risklib/humanhealth/HHPathwayModel.h"

class clsHHSoilDermalRisk : public HHPathwayModel, public HHNoncarcinogenicRisk {
public:
  clsHHSoilDermalRisk() : HHPathwayModel("Dermal Contact") {}

  double AbsorptionFactor = 0;              // ABS, unitless
  double ExposureDuration = 0;              // ED, yr
  double ExposureFrequency = 0;             // EF, day/yr
  double AdherenceFactor = 0;               // AF, mg/cm2
  double SurfaceArea = 0;                   // SA, m2
  double DermalSubchronicReferenceDose = 0; // SRfDad, mg/kg-day
  double DermalReferenceDose = 0;           // RfDad, mg/kg-day
  double DermalSlopeFactor = 0;             // SFad, (mg/kg-day)^-1
  double LifeTime = 0;                      // LT, yr
  double BodyWeight = 0;                    // BW, kg

  // SFad x 0.01 x SA x AF x ABS x EF x ED (0.01 turns mg/cm2 x m2 into kg of soil).
  double CarcinogenicDenominatorTerm() const override;
  // BW x LT x 365 / the denominator.
  double CarcinogenicTerm() const override;
  // (1 / RfD) x 0.01 x SA x AF x ABS x EF x ED, the subchronic dose below 6 years.
  double NonCarcinogenicDenominatorTerm() const;

  void SetParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  void SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  std::string IntakeEquation() const override;

protected:
  // BW x ED x 365 / the noncarcinogenic denominator.
  double NoncarcinogenicTermForAge(long &age) const override;
};
