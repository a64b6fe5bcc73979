#pragma once
// Incidental ingestion of soil or sediment by a child and an adult. The carcinogenic term
// adds both age groups' intakes over their exposure durations (a chemical per kg of soil, a
// radionuclide per g of soil); the hazard side takes one age group at a time (1 child,
// 2 adult; 0 means the adult and comes back to the caller as 2), each choosing its reference
// dose by its own exposure duration.
#include "risklib/humanhealth/HHPathwayModel.h"

class clsHHSoilIngestionRisk : public HHPathwayModel, public HHNoncarcinogenicRisk {
public:
  clsHHSoilIngestionRisk() : HHPathwayModel("Ingestion") {}

  double AdultBodyWeight = 0;             // BWa, kg
  double AdultExposureDuration = 0;       // EDa, yr
  double AdultIngestionRate = 0;          // IRa, mg/day
  double ChildBodyWeight = 0;             // BWc, kg
  double ChildExposureDuration = 0;       // EDc, yr
  double ChildIngestionRate = 0;          // IRc, mg/day
  double ExposureFrequency = 0;           // EF, day/yr (both age groups)
  double FractionIngested = 0;            // FI, unitless
  double LifeTime = 0;                    // LT, yr
  double OralSlopeFactor = 0;             // SFo
  double OralReferenceDose = 0;           // RfDo, mg/kg-day
  double OralSubChronicReferenceDose = 0; // SRfDo, mg/kg-day; 0: none

  // Chemical: SFo x 1e-6 x EF x FI x (IRa x EDa / BWa + IRc x EDc / BWc); radionuclide:
  // SFo x 0.001 x EF x FI x (IRa x EDa + IRc x EDc), without the body weights.
  double CarcinogenicDenominatorTerm() const override;
  // Chemical: LT x 365 / the denominator; radionuclide: 1 / the denominator.
  double CarcinogenicTerm() const override;

  void SetParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  void SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  std::string IntakeEquation() const override;

protected:
  // BW x ED x 365 / ((1 / RfD) x 1e-6 x ED x EF x IR x FI) with the age group's values; 0 for
  // a radionuclide and for an age group other than 1 and 2.
  double NoncarcinogenicTermForAge(long &age) const override;

private:
  double GroupNoncarcinogenicTerm(double bodyWeight, double exposureDuration, double ingestionRate) const;
};
