/*
 * Works out how much of a soil contaminant reaches the air and builds the cancer and hazard terms
 * on that one factor. Both denominators multiply by the soil-to-air factor, so a missing emission
 * factor affects both sides, and a separate method puts the reason into words. The resulting goals
 * are then capped by soil saturation and a general limit, except a radionuclide's carcinogenic
 * one. Fields are read afresh at each call, so they must be set first.
 */
#include "risklib/humanhealth/clsHHSoilInhalationRisk.h"

#include "platform/vbrt/Checked.h"

using namespace hhmodel;

double clsHHSoilInhalationRisk::SoilToAirFactor() const {
  return Guarded([&] {
    // The tests for a positive value keep a missing factor, held as 0, from becoming a divisor.
    // With VF 5000 and PEF 1e9 a volatile contaminant gets 0.0002 + 0.000000001 = 0.000200001; one
    // that is not volatile gets the dust part alone.
    const double vapour = Volatile && VolatilizationFactor > 0 ? Quotient(1, VolatilizationFactor) : 0.0;
    const double dust = ParticulateEmissionFactor > 0 ? Quotient(1, ParticulateEmissionFactor) : 0.0;
    return vbrt::Add(vapour, dust);
  });
}

// The tests run from the most specific cause to the most general, and the later messages rely on
// the earlier ones having been ruled out.
std::string clsHHSoilInhalationRisk::MissingEmissionFactor(const std::string &volatileMark) const {
  if (SoilToAirFactor() > 0)
    return {};
  // A positive PEF without a usable factor is told apart here, because the messages below say that
  // there is no PEF.
  if (ParticulateEmissionFactor > 0)
    return "its particulate emission factor (PEF) gives no soil-to-air factor";
  // Quoting the mark shows the user a near miss: "Yes" is printed as it stands beside the "YES"
  // that is needed.
  if (VolatilizationFactor > 0 && !Volatile)
    return "it has no particulate emission factor (PEF), and its volatilization factor (VF) counts only for "
           "a contaminant marked volatile: its VOL_ORG " +
           (volatileMark.empty() ? std::string("is empty") : "holds \"" + volatileMark + "\"") +
           ", and only \"YES\" marks one volatile";
  if (Volatile)
    return "it has neither a particulate emission factor (PEF) nor a volatilization factor (VF)";
  return "it has no particulate emission factor (PEF), and as a contaminant that is not volatile it has no "
         "vapour to breathe";
}

double clsHHSoilInhalationRisk::CarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    const double factor = SoilToAirFactor();
    // The factor is in kg/m3 but a radionuclide's activity is per gram of soil, hence 1000 g/kg.
    // The inhalation rate then gives the activity inhaled, which the slope factor per pCi needs.
    if (Radionuclide)
      return Product(
          {InhalationSlopeFactor, ExposureFrequency, 1000, ExposureDuration, factor, InhalationRate});
    return Product({InhalationSlopeFactor, ExposureFrequency, ExposureDuration, factor});
  });
}

double clsHHSoilInhalationRisk::CarcinogenicTerm() const {
  return Guarded([&] {
    const double numerator = Radionuclide ? 1.0 : Product({LifeTime, 365});
    return Quotient(numerator, CarcinogenicDenominatorTerm());
  });
}

double clsHHSoilInhalationRisk::NonCarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    if (Radionuclide)
      return 0.0;
    // The scenario's exposure duration selects between the chronic and subchronic concentration,
    // so changing ED can switch the value used.
    const double rfc =
        ReferenceDose(ExposureDuration, InhalationReferenceDose, InhalationSubChronicReferenceDose);
    // Dividing by the concentration makes this a hazard: factor 0.0002, EF 350, ED 25 and RfC 0.1
    // give 1.75 / 0.1 = 17.5.
    return Quotient(Product({SoilToAirFactor(), ExposureFrequency, ExposureDuration}), rfc);
  });
}

// There is one set of exposure values for all ages, so the age is neither read nor changed.
// Continuing the 17.5 above, the term is 25 x 365 / 17.5, about 521.4.
double clsHHSoilInhalationRisk::NoncarcinogenicTermForAge(long &) const {
  return Guarded([&] {
    return Quotient(Product({ExposureDuration, 365}), NonCarcinogenicDenominatorTerm());
  });
}

double clsHHSoilInhalationRisk::WithinSaturation(double prg) const {
  // A limit of 0 means none; without this test it would pull the goal down to 0. With a limit of
  // 800, a goal of 5000 becomes 800 and one of 300 stays.
  if (SoilSaturationLimit > 0)
    prg = Min(prg, SoilSaturationLimit);
  return Min(prg, kPRGLimit);
}

// The saturation limit is in mg/kg, while a radionuclide's goal is an activity, so it passes
// through unchanged.
double clsHHSoilInhalationRisk::BoundCarcinogenicPRG(double prg) const {
  return Radionuclide ? prg : WithinSaturation(prg);
}

double clsHHSoilInhalationRisk::BoundNoncarcinogenicPRG(double prg) const {
  return WithinSaturation(prg);
}

void clsHHSoilInhalationRisk::SetParameterAttributes(HHAttributeTable &parameterAttributes) const {
  FillAttributeTable(parameterAttributes, "Scenario Parameters",
                     {{"Exposure Duration", "yr", "ED", ExposureDuration},
                      {"Exposure Frequency", "day/yr", "EF", ExposureFrequency},
                      {"Inhalation Rate", "m3/day", "IR", InhalationRate},
                      {"Life Time", "yr", "LT", LifeTime}});
}

void clsHHSoilInhalationRisk::SetToxicologicalParameterAttributes(
    HHAttributeTable &parameterAttributes) const {
  if (Radionuclide) {
    FillAttributeTable(parameterAttributes, "Chemical Parameters",
                       {{"Particulate Emission Factor", "m3/kg", "PEF", ParticulateEmissionFactor},
                        {"Volatilization Factor", "m3/kg", "VF", VolatilizationFactor},
                        {"Inhalation Slope Factor", "risk/pCi", "SFi", InhalationSlopeFactor}});
    // Leaving here keeps the chemical table below from being filled for a radionuclide, which has
    // no reference concentrations or saturation limit to show.
    return;
  }
  FillAttributeTable(
      parameterAttributes, "Chemical Parameters",
      {{"Particulate Emission Factor", "m3/kg", "PEF", ParticulateEmissionFactor},
       {"Volatilization Factor", "m3/kg", "VF", VolatilizationFactor},
       {"Inhalation Unit Zida", "(mg/m^3)^-1", "IUR", InhalationSlopeFactor},
       {"Inhalation Reference Concentration", "mg/m^3", "RfC", InhalationReferenceDose},
       {"Subchronic Inhalation Reference Concentration", "mg/m^3", "SRfC", InhalationSubChronicReferenceDose},
       {"Soil Saturation Limit", "mg/kg", "CSAT", SoilSaturationLimit}});
}

std::string clsHHSoilInhalationRisk::IntakeEquation() const {
  return RiskModelPicture(Radionuclide ? "soil_rad_inhalation.jpg" : "soil_nonrad_inhalation.jpg");
}
