#pragma once
// Eating beef, on the concentration in the beef itself: the one consumption model that every
// beef-from-soil and beef-from-water model holds as its inner model and divides by its own
// transfer factor. The food ingestion values are the same for every medium and scenario.
#include "risklib/humanhealth/HHPathwayModel.h"

class clsHHBeefIngestionRisk : public HHPathwayModel, public HHNoncarcinogenicRisk {
public:
  clsHHBeefIngestionRisk() : HHPathwayModel("Beef Ingestion") {}

  double FractionIngested = 0;            // FI, unitless
  double SubChronicOralReferenceDose = 0; // SRfDo, mg/kg-day
  double OralReferenceDose = 0;           // RfDo, mg/kg-day
  double ExposureDuration = 0;            // ED, yr
  double ExposureFrequency = 0;           // EF, day/yr
  double BeefIngestionRate = 0;           // IR, kg/day
  double OralSlopeFactor = 0;             // SFo
  double LifeTime = 0;                    // LT, yr
  double BodyWeight = 0;                  // BW, kg

  // Chemical: SFo x IR x FI x EF x ED; radionuclide: the same x 1000 (g per kg).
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
