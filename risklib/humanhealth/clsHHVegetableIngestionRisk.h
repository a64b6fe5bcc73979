#pragma once
// Eating home-grown vegetables, on the concentration in the vegetables themselves: the one
// consumption model that every vegetables-from-soil and vegetables-from-water model holds
// inside. A radionuclide's concentration is per g of vegetables (the factor 1000), its term
// has no body weight, lifetime or 365, and it has no hazard side.
#include "risklib/humanhealth/HHPathwayModel.h"

class clsHHVegetableIngestionRisk : public HHPathwayModel, public HHNoncarcinogenicRisk {
public:
  clsHHVegetableIngestionRisk() : HHPathwayModel("Vegetable Ingestion") {}

  double BodyWeight = 0;                  // BW, kg
  double LifeTime = 0;                    // LT, yr
  double ExposureDuration = 0;            // ED, yr
  double ExposureFrequency = 0;           // EF, day/yr
  double VegetableIngestionRate = 0;      // IR, kg/day
  double FractionIngested = 0;            // FI, unitless
  double OralSlopeFactor = 0;             // SFo
  double SubChronicOralReferenceDose = 0; // SRfDo, mg/kg-day; 0: none
  double OralReferenceDose = 0;           // RfDo, mg/kg-day

  // SFo x IR x FI x EF x ED, for a radionuclide times 1000.
  double CarcinogenicDenominatorTerm() const override;
  // Chemical: BW x LT x 365 / the denominator; radionuclide: 1 / the denominator.
  double CarcinogenicTerm() const override;
  // Chemical: (1 / RfD) x IR x FI x EF x ED; radionuclide: 0.
  double NonCarcinogenicDenominatorTerm() const;

  void SetParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  void SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  std::string IntakeEquation() const override;

protected:
  // BW x ED x 365 / the noncarcinogenic denominator.
  double NoncarcinogenicTermForAge(long &age) const override;
};
