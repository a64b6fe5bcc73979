/*
 * Works out the cancer and hazard terms for breathing in a contaminant released from water. The
 * denominators decide which contaminants count: radionuclides have their own cancer formula, and
 * chemicals go on only when volatile. The terms then divide the averaging time, or 1 for a
 * radionuclide's cancer term, by the denominator.
 */
#include "risklib/humanhealth/clsHHWaterInhalationRisk.h"

using namespace hhmodel;

double clsHHWaterInhalationRisk::CarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    // Comes before the volatility test, so a radionuclide counts even with Volatile false. RIEF /
    // 24 is the exposed share of the day: RIEF 12 and IR 20 m3/day give 0.5 x 20 = 10 m3/day.
    if (Radionuclide)
      return Product({Quotient(Product({InhalationSlopeFactor, ExposureFrequency, ExposureDuration,
                                        RadionuclideInhalationExposureFactor}),
                               24),
                      InhalationRate});
    if (!Volatile)
      return 0.0;
    return Product({kWaterToAir, InhalationSlopeFactor, ExposureFrequency, ExposureDuration});
  });
}

double clsHHWaterInhalationRisk::CarcinogenicTerm() const {
  return Guarded([&] {
    // Body weight is absent because a chemical's toxicity value here is per air concentration, not
    // per dose by body weight. For the same reason InhalationRate enters only the radionuclide
    // formula.
    const double numerator = Radionuclide ? 1.0 : Product({LifeTime, 365});
    return Quotient(numerator, CarcinogenicDenominatorTerm());
  });
}

double clsHHWaterInhalationRisk::NonCarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    if (Radionuclide || !Volatile)
      return 0.0;
    const double rfc =
        ReferenceDose(ExposureDuration, InhalationReferenceDose, InhalationSubChronicReferenceDose);
    // The reference concentration divides, so a lower one raises the hazard. EF 350, ED 30 and RfC
    // 0.1 give 0.5 x 350 x 30 / 0.1 = 52,500, and the hazard term becomes 30 x 365 / 52,500 =
    // 0.209.
    return Quotient(Product({kWaterToAir, ExposureFrequency, ExposureDuration}), rfc);
  });
}

double clsHHWaterInhalationRisk::NoncarcinogenicTermForAge(long &) const {
  return Guarded([&] {
    return Quotient(Product({ExposureDuration, 365}), NonCarcinogenicDenominatorTerm());
  });
}

void clsHHWaterInhalationRisk::SetParameterAttributes(HHAttributeTable &parameterAttributes) const {
  FillAttributeTable(parameterAttributes, "Scenario Parameters",
                     {{"Life Time", "yr", "LT", LifeTime},
                      {"Exposure Duration", "yr", "ED", ExposureDuration},
                      {"Exposure Frequency", "day/yr", "EF", ExposureFrequency},
                      {"Inhalation Rate", "m3/day", "IR", InhalationRate}});
}

void clsHHWaterInhalationRisk::SetToxicologicalParameterAttributes(
    HHAttributeTable &parameterAttributes) const {
  // The same slope factor field carries another unit for each kind, so the rows are split to label
  // it correctly; the reference concentrations are listed for chemicals only.
  if (Radionuclide) {
    FillAttributeTable(parameterAttributes, "Chemical Parameters",
                       {{"Inhalation Slope Factor", "risk/pCi", "SFi", InhalationSlopeFactor}});
    return;
  }
  FillAttributeTable(parameterAttributes, "Chemical Parameters",
                     {{"Inhalation Slope Factor", "(mg/m^3)^-1", "SFi", InhalationSlopeFactor},
                      {"Inhalation Reference Concentration", "mg/m^3", "RfC", InhalationReferenceDose},
                      {"Subchronic Inhalation Reference Concentration", "mg/m^3", "SRfC",
                       InhalationSubChronicReferenceDose}});
}

std::string clsHHWaterInhalationRisk::IntakeEquation() const {
  return RiskModelPicture(Radionuclide ? "water_rad_inhalation.jpg" : "water_nonrad_inhalation.jpg");
}
