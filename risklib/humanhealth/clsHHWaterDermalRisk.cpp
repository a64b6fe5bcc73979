/*
 * Works out the cancer and hazard terms for a chemical absorbed through the skin from water. Both
 * denominators multiply the same exposure product by a toxicity value, and each term then divides
 * body weight and averaging time by its denominator. A radionuclide is stopped in the
 * denominators, so the terms need no branch of their own.
 */
#include "risklib/humanhealth/clsHHWaterDermalRisk.h"

using namespace hhmodel;

double clsHHWaterDermalRisk::CarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    if (Radionuclide)
      return 0.0;
    // The product without the slope factor is the litres of water whose contaminant is absorbed.
    // SA 2 m2, Kp 0.01 cm/hr and ET 0.5 hr/day give 2 x 0.01 x 0.5 x 10 = 0.1 L/day; in cm, 20,000
    // cm2 x 0.005 cm = 100 cm3, the same amount.
    return Product({DermalSlopeFactor, SurfaceArea, PermeabilityConstant, ExposureTime, ExposureFrequency,
                    ExposureDuration, 10});
  });
}

double clsHHWaterDermalRisk::CarcinogenicTerm() const {
  return Guarded([&] {
    // The fixed false selects the body weight form for every contaminant; a radionuclide still
    // ends at 0 because its denominator is 0.
    return CarcinogenicTermPerBodyWeight(false, BodyWeight, LifeTime, CarcinogenicDenominatorTerm());
  });
}

double clsHHWaterDermalRisk::NonCarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    // The exposure factors, 10 included, must match those of the cancer denominator, or the two
    // sides would rest on different absorbed amounts.
    return HazardDenominator(
        Radionuclide, ExposureDuration, DermalReferenceDose, DermalSubchronicReferenceDose,
        {SurfaceArea, PermeabilityConstant, ExposureTime, ExposureFrequency, ExposureDuration, 10});
  });
}

double clsHHWaterDermalRisk::NoncarcinogenicTermForAge(long &) const {
  return Guarded([&] {
    return NoncarcinogenicTermPerBodyWeight(BodyWeight, ExposureDuration, NonCarcinogenicDenominatorTerm());
  });
}

void clsHHWaterDermalRisk::SetParameterAttributes(HHAttributeTable &parameterAttributes) const {
  FillAttributeTable(parameterAttributes, "Scenario Parameters",
                     {{"Body Weight", "kg", "BW", BodyWeight},
                      {"Life Time", "yr", "LT", LifeTime},
                      {"Exposure Duration", "yr", "ED", ExposureDuration},
                      {"Exposure Frequency", "day/yr", "EF", ExposureFrequency},
                      {"Exposure Time", "hr/day", "ET", ExposureTime},
                      {"Surface Area", "m2", "SA", SurfaceArea}});
}

void clsHHWaterDermalRisk::SetToxicologicalParameterAttributes(HHAttributeTable &parameterAttributes) const {
  if (Radionuclide) {
    FillAttributeTable(parameterAttributes, "Chemical Parameters",
                       {{"Permeability Constant", "cm/hr", "Kp", PermeabilityConstant},
                        {"Dermal Slope Factor", "(mg/kg-day)^-1", "SFad", DermalSlopeFactor}});
    // Leaves before the reference doses, since a radionuclide has no hazard side to use them.
    return;
  }
  FillAttributeTable(parameterAttributes, "Chemical Parameters",
                     {{"Permeability Constant", "cm/hr", "Kp", PermeabilityConstant},
                      {"Dermal Slope Factor", "(mg/kg-day)^-1", "SFad", DermalSlopeFactor},
                      {"Dermal Reference Dose", "mg/kg-day", "RfDad", DermalReferenceDose},
                      {"Subchronic Reference Dose", "mg/kg-day", "SRfDad", DermalSubchronicReferenceDose}});
}

std::string clsHHWaterDermalRisk::IntakeEquation() const {
  return RiskModelPicture("water_nonrad_dermal.jpg");
}
