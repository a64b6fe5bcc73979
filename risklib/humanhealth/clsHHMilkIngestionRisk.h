#pragma once
// Drinking milk, on the concentration in the milk itself, for a child and an adult: the
// carcinogenic term adds both age groups' intakes over their exposure durations; the hazard
// side takes one age group at a time (1 child, 2 adult; 0 means the adult and comes back to
// the caller as 2), each choosing its reference dose by its own exposure duration. The one
// consumption model that every milk-from-soil and milk-from-water model holds inside.
#include "risklib/humanhealth/HHPathwayModel.h"

class clsHHMilkIngestionRisk : public HHPathwayModel, public HHNoncarcinogenicRisk {
public:
  clsHHMilkIngestionRisk() : HHPathwayModel("Milk Ingestion") {}

  double OralSlopeFactor = 0;             // SFo
  double OralReferenceDose = 0;           // RfDo, mg/kg-day
  double OralSubChronicReferenceDose = 0; // SRfDo, mg/kg-day
  double LifeTime = 0;                    // LT, yr
  double AdultBodyWeight = 0;             // BWa, kg
  double AdultExposureDuration = 0;       // EDa, yr
  double AdultIngestionRate = 0;          // IRa, kg/day
  double ChildBodyWeight = 0;             // BWc, kg
  double ChildExposureDuration = 0;       // EDc, yr
  double ChildIngestionRate = 0;          // IRc, kg/day
  double ExposureFrequency = 0;           // EF, day/yr (both age groups)
  double FractionIngested = 0;            // FI, unitless

  // Chemical: SFo x EF x FI x (IRa x EDa / BWa + IRc x EDc / BWc); radionuclide:
  // SFo x 1000 x EF x FI x (IRa x EDa + IRc x EDc), without the body weights.
  double CarcinogenicDenominatorTerm() const override;
  // Chemical: LT x 365 / the denominator (the body weights are inside it); radionuclide:
  // 1 / the denominator.
  double CarcinogenicTerm() const override;

  void SetParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  void SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  std::string IntakeEquation() const override;

protected:
  // The term of the age group: BW x ED x 365 / ((1 / RfD) x ED x EF x IR x FI) with the
  // group's values; 0 for a radionuclide and for an age group other than 1 and 2.
  double NoncarcinogenicTermForAge(long &age) const override;

private:
  double GroupNoncarcinogenicDenominatorTerm(double exposureDuration, double ingestionRate) const;
  double GroupNoncarcinogenicTerm(double bodyWeight, double exposureDuration, double ingestionRate) const;
};
