#pragma once
// Breathing in a contaminant that leaves soil or sediment as dust and, when it is volatile,
// as vapour. The soil-to-air factor is 1 / PEF for the dust, plus 1 / VF for the vapour of a
// volatile contaminant; a factor that is missing, 0 or negative counts as none, and with
// neither the model gives no value. A chemical's inhalation unit risk is per mg/m3 (no unit
// factor, no inhalation rate); a radionuclide's slope factor is per pCi inhaled. Both PRGs
// of a chemical, and the hazard PRG of any contaminant, are bounded by the soil saturation
// limit where there is one.
#include "risklib/humanhealth/HHPathwayModel.h"

class clsHHSoilInhalationRisk : public HHPathwayModel, public HHNoncarcinogenicRisk {
public:
  clsHHSoilInhalationRisk() : HHPathwayModel("Inhalation") {}

  double LifeTime = 0;                          // LT, yr
  double InhalationReferenceDose = 0;           // RfC, mg/m3
  double InhalationSubChronicReferenceDose = 0; // SRfC, mg/m3; 0: none
  double InhalationSlopeFactor = 0;             // IUR, (mg/m3)^-1, or SFi, risk/pCi
  double ExposureFrequency = 0;                 // EF, day/yr
  double ExposureDuration = 0;                  // ED, yr
  double VolatilizationFactor = 0;              // VF, m3/kg
  double ParticulateEmissionFactor = 0;         // PEF, m3/kg
  double InhalationRate = 0;                    // IR, m3/day
  double SoilSaturationLimit = 0;               // CSAT, mg/kg; 0 or less: none
  bool Volatile = false;

  // The soil-to-air factor, kg/m3; 0 when there is no emission factor to go by.
  double SoilToAirFactor() const;
  // Why the model gives no value, when its soil-to-air factor is 0: which emission factor
  // is missing ("it has no particulate emission factor (PEF), ..."), and for a contaminant
  // with a VF that is not marked volatile, the text its VOL_ORG holds (`volatileMark`) and
  // the one that marks it; empty otherwise.
  std::string MissingEmissionFactor(const std::string &volatileMark) const;
  // Chemical: IUR x EF x ED x A; radionuclide: SFi x EF x 1000 x ED x A x IR.
  double CarcinogenicDenominatorTerm() const override;
  // Chemical: LT x 365 / the denominator; radionuclide: 1 / the denominator.
  double CarcinogenicTerm() const override;
  // Chemical: A x EF x ED / RfC (the subchronic one below 6 years); radionuclide: 0.
  double NonCarcinogenicDenominatorTerm() const;

  void SetParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  void SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const override;
  std::string IntakeEquation() const override;

protected:
  // ED x 365 / the noncarcinogenic denominator.
  double NoncarcinogenicTermForAge(long &age) const override;
  double BoundCarcinogenicPRG(double prg) const override;
  double BoundNoncarcinogenicPRG(double prg) const override;

private:
  double WithinSaturation(double prg) const;
};
