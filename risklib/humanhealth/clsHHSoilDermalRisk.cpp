/*
 * Works out the carcinogenic and noncarcinogenic terms for chemicals taken up through the skin
 * from soil, for one body weight and one exposure duration. Each term divides by its own
 * denominator method, and both denominators share the same soil contact factors, so a change to
 * one product usually belongs in the other too.
 */
#include "risklib/humanhealth/clsHHSoilDermalRisk.h"

using namespace hhmodel;

double clsHHSoilDermalRisk::CarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    // The literal has to be 0.0: both returns of the lambda must have the same type, and an int
    // would not compile.
    if (Radionuclide)
      return 0.0;
    // The factor 0.01 yields kg of soil: 0.5 m2 is 5000 cm2, at 0.2 mg/cm2 that is 1000 mg, and
    // 0.01 x 0.5 x 0.2 = 0.001 kg.
    return Product({DermalSlopeFactor, 0.01, SurfaceArea, AdherenceFactor, AbsorptionFactor,
                    ExposureFrequency, ExposureDuration});
  });
}

double clsHHSoilDermalRisk::CarcinogenicTerm() const {
  return Guarded([&] {
    // The flag is fixed at false because the denominator already deals with radionuclides.
    return CarcinogenicTermPerBodyWeight(false, BodyWeight, LifeTime, CarcinogenicDenominatorTerm());
  });
}

double clsHHSoilDermalRisk::NonCarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    // The separate duration picks the dose, the one in the list is a factor: 5 years take the
    // subchronic dose, 6 years the chronic one.
    return HazardDenominator(
        Radionuclide, ExposureDuration, DermalReferenceDose, DermalSubchronicReferenceDose,
        {0.01, SurfaceArea, AdherenceFactor, AbsorptionFactor, ExposureFrequency, ExposureDuration});
  });
}

// There is a single body weight, so the age is ignored and the caller's variable stays as it was.
double clsHHSoilDermalRisk::NoncarcinogenicTermForAge(long &) const {
  return Guarded([&] {
    return NoncarcinogenicTermPerBodyWeight(BodyWeight, ExposureDuration, NonCarcinogenicDenominatorTerm());
  });
}

void clsHHSoilDermalRisk::SetParameterAttributes(HHAttributeTable &parameterAttributes) const {
  FillAttributeTable(parameterAttributes, "Scenario Parameters",
                     {{"Body Weight", "kg", "BW", BodyWeight},
                      {"Exposure Duration", "yr", "ED", ExposureDuration},
                      {"Exposure Frequency", "day/yr", "EF", ExposureFrequency},
                      {"Life Time", "yr", "LT", LifeTime},
                      {"Surface Area", "m2", "SA", SurfaceArea},
                      {"AdherenceFactor", "mg/cm2", "AF", AdherenceFactor}});
}

void clsHHSoilDermalRisk::SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const {
  FillAttributeTable(parameterAttributes, "Chemical Parameters",
                     {{"Dermal Slope Factor", "(mg/kg-day)^-1", "SFad", DermalSlopeFactor},
                      {"Dermal Reference Dose", "mg/kg-day", "RfDad", DermalReferenceDose},
                      {"Subchronic Reference Dose", "mg/kg-day", "SRfDad", DermalSubchronicReferenceDose},
                      {"Absorption Factor", "unitless", "ABS", AbsorptionFactor}});
}

std::string clsHHSoilDermalRisk::IntakeEquation() const {
  return RiskModelPicture("soil_nonrad_dermal.jpg");
}
