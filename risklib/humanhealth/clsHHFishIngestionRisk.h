#pragma once
// Eating fish caught in contaminated surface water or groundwater: the fish concentration is
// the water concentration times the bioaccumulation factor, so the terms are water
// concentrations. A radionuclide's term has no body weight, lifetime or 365, and it has no
// hazard side.
#include "risklib/humanhealth/HHPathwayModel.h"

class clsHHFishIngestionRisk : public HHPathwayModel, public HHNoncarcinogenicRisk {
public:
  clsHHFishIngestionRisk() : HHPathwayModel("Fish Ingestion") {}

  double FishExposureFrequency = 0;       // EF, day/yr
  double FishIngestionRate = 0;           // IR, kg/day
  double BioaccumulationFactor = 0;       // BF, L/kg
  double FractionIngested = 0;            // FI, unitless
  double SubChronicOralReferenceDose = 0; // SRfDo, mg/kg-day
  double OralReferenceDose = 0;           // RfDo, mg/kg-day
  double ExposureDuration = 0;            // ED, yr
  double OralSlopeFactor = 0;             // SFo
  double LifeTime = 0;                    // LT, yr
  double BodyWeight = 0;                  // BW, kg

  // SFo x BF x EF x ED x FI x IR, for chemicals and radionuclides alike.
  double CarcinogenicDenominatorTerm() const override;
  // Chemical: BW x LT x 365 / the denominator; radionuclide: 1 / the denominator.
  double CarcinogenicTerm() const override;
  // Chemical: (1 / RfD) x BF x EF x ED x FI x IR; radionuclide: 0.
  double NonCarcinogenicDenominatorTerm() const;

  void SetParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  void SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  std::string IntakeEquation() const override;

protected:
  // BW x ED x 365 / the noncarcinogenic denominator.
  double NoncarcinogenicTermForAge(long &age) const override;
};
