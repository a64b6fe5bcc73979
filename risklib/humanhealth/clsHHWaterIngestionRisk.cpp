/*
 * Works out the cancer and hazard terms for drinking water from intake, exposure and toxicity. The
 * denominators hold the intake, and the terms divide by them; the radionuclide flag selects the
 * form of the cancer term and removes the hazard side.
 */
#include "risklib/humanhealth/clsHHWaterIngestionRisk.h"

using namespace hhmodel;

double clsHHWaterIngestionRisk::CarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    // No branch is needed here: the rate is in L/day and the concentration per litre, so the
    // litres cancel for both kinds of contaminant.
    return Product({OralSlopeFactor, WaterIngestionRate, ExposureFrequency, ExposureDuration});
  });
}

double clsHHWaterIngestionRisk::CarcinogenicTerm() const {
  return Guarded([&] {
    return CarcinogenicTermPerBodyWeight(Radionuclide, BodyWeight, LifeTime, CarcinogenicDenominatorTerm());
  });
}

double clsHHWaterIngestionRisk::NonCarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    // With IR 2, EF 350, ED 30 and a chronic dose of 0.1 this gives 21,000 / 0.1 = 210,000. For BW
    // 70 the hazard term is then 70 x 30 x 365 / 210,000 = 3.65.
    return HazardDenominator(Radionuclide, ExposureDuration, OralReferenceDose, SubChronicOralReferenceDose,
                             {WaterIngestionRate, ExposureFrequency, ExposureDuration});
  });
}

// ED stands in numerator and denominator and cancels, so it matters only through the choice of
// reference dose. The age is not used.
double clsHHWaterIngestionRisk::NoncarcinogenicTermForAge(long &) const {
  return Guarded([&] {
    return NoncarcinogenicTermPerBodyWeight(BodyWeight, ExposureDuration, NonCarcinogenicDenominatorTerm());
  });
}

void clsHHWaterIngestionRisk::SetParameterAttributes(HHAttributeTable &parameterAttributes) const {
  FillAttributeTable(parameterAttributes, "Scenario Parameters",
                     {{"Body Weight", "kg", "BW", BodyWeight},
                      {"Life Time", "yr", "LT", LifeTime},
                      {"Exposure Duration", "yr", "ED", ExposureDuration},
                      {"Exposure Frequency", "day/yr", "EF", ExposureFrequency},
                      {"Ingestion Rate", "L/day", "IR", WaterIngestionRate}});
}

void clsHHWaterIngestionRisk::SetToxicologicalParameterAttributes(
    HHAttributeTable &parameterAttributes) const {
  FillOralToxicityTable(parameterAttributes, Radionuclide, OralSlopeFactor, OralReferenceDose,
                        SubChronicOralReferenceDose, true);
}

std::string clsHHWaterIngestionRisk::IntakeEquation() const {
  return RiskModelPicture(Radionuclide ? "water_rad_ingestion.jpg" : "water_nonrad_ingestion.jpg");
}
