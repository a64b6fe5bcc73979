/*
 * Turns the fish-eating inputs into cancer and hazard terms stated as water concentrations, and
 * fills the report tables. Each term is built on a denominator from its own method, and the
 * bioaccumulation factor enters there. The Radionuclide flag decides the form of the cancer term,
 * the hazard denominator, the toxicological rows and the picture.
 */
#include "risklib/humanhealth/clsHHFishIngestionRisk.h"

using namespace hhmodel;

double clsHHFishIngestionRisk::CarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    // BF stands beside the intake factors, so doubling it halves the resulting water
    // concentration.
    return Product({OralSlopeFactor, BioaccumulationFactor, FishExposureFrequency, ExposureDuration,
                    FractionIngested, FishIngestionRate});
  });
}

double clsHHFishIngestionRisk::CarcinogenicTerm() const {
  return Guarded([&] {
    // For a chemical with BW 70 and LT 70 the numerator is 70 x 70 x 365 = 1,788,500.
    return CarcinogenicTermPerBodyWeight(Radionuclide, BodyWeight, LifeTime, CarcinogenicDenominatorTerm());
  });
}

double clsHHFishIngestionRisk::NonCarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    // ExposureDuration goes in twice: first beside the two reference doses, then as a factor of
    // the intake product.
    return HazardDenominator(Radionuclide, ExposureDuration, OralReferenceDose, SubChronicOralReferenceDose,
                             {BioaccumulationFactor, FishExposureFrequency, ExposureDuration,
                              FractionIngested, FishIngestionRate});
  });
}

// The age argument is unnamed and left unchanged, as this model has one body weight and one
// duration and no child or adult result to choose.
double clsHHFishIngestionRisk::NoncarcinogenicTermForAge(long &) const {
  return Guarded([&] {
    return NoncarcinogenicTermPerBodyWeight(BodyWeight, ExposureDuration, NonCarcinogenicDenominatorTerm());
  });
}

void clsHHFishIngestionRisk::SetParameterAttributes(HHAttributeTable &parameterAttributes) const {
  FillAttributeTable(parameterAttributes, "Scenario Parameters",
                     {{"Body Weight", "kg", "BW", BodyWeight},
                      {"Life Time", "yr", "LT", LifeTime},
                      {"Exposure Duration", "yr", "ED", ExposureDuration},
                      {"Exposure Frequency - Fish", "day/yr", "EF", FishExposureFrequency},
                      {"Ingestion Rate", "kg/day", "IR", FishIngestionRate},
                      {"Fraction Ingested", "unitless", "FI", FractionIngested}});
}

void clsHHFishIngestionRisk::SetToxicologicalParameterAttributes(
    HHAttributeTable &parameterAttributes) const {
  // The radionuclide table leaves out both reference doses, which belong to the hazard side.
  if (Radionuclide) {
    FillAttributeTable(parameterAttributes, "Chemical Parameters",
                       {{"Bioaccumulation Factor", "L/kg", "BF", BioaccumulationFactor},
                        {"Oral Slope Factor", OralSlopeFactorUnit(true), "SFo", OralSlopeFactor}});
    return;
  }
  FillAttributeTable(parameterAttributes, "Chemical Parameters",
                     {{"Bioaccumulation Factor", "L/kg", "BF", BioaccumulationFactor},
                      {"Oral Slope Factor", OralSlopeFactorUnit(false), "SFo", OralSlopeFactor},
                      {"Subchronic Reference Dose", "mg/kg-day", "SRfDo", SubChronicOralReferenceDose},
                      {"Oral Reference Dose", "mg/kg-day", "RfDo", OralReferenceDose}});
}

std::string clsHHFishIngestionRisk::IntakeEquation() const {
  return RiskModelPicture(Radionuclide ? "water_rad_ingestion_fish.jpg" : "water_nonrad_ingestion_fish.jpg");
}
