#pragma once
// Drinking contaminated surface water or groundwater, for one receptor: concentrations per
// litre, no fraction ingested and no unit factor. A radionuclide's term has no body weight,
// lifetime or 365, and it has no hazard side.
#include "risklib/humanhealth/HHPathwayModel.h"

class clsHHWaterIngestionRisk : public HHPathwayModel, public HHNoncarcinogenicRisk {
public:
  clsHHWaterIngestionRisk() : HHPathwayModel("Ingestion") {}

  double BodyWeight = 0;                  // BW, kg
  double LifeTime = 0;                    // LT, yr
  double ExposureDuration = 0;            // ED, yr
  double ExposureFrequency = 0;           // EF, day/yr
  double WaterIngestionRate = 0;          // IR, L/day
  double OralSlopeFactor = 0;             // SFo
  double OralReferenceDose = 0;           // RfDo, mg/kg-day
  double SubChronicOralReferenceDose = 0; // SRfDo, mg/kg-day; 0: none

  // SFo x IR x EF x ED, for chemicals and radionuclides alike.
  double CarcinogenicDenominatorTerm() const override;
  // Chemical: BW x LT x 365 / the denominator; radionuclide: 1 / the denominator.
  double CarcinogenicTerm() const override;
  // Chemical: (1 / RfD) x IR x EF x ED; radionuclide: 0.
  double NonCarcinogenicDenominatorTerm() const;

  void SetParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  void SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  std::string IntakeEquation() const override;

protected:
  // BW x ED x 365 / the noncarcinogenic denominator.
  double NoncarcinogenicTermForAge(long &age) const override;
};
