/*
 * Works out the cancer and hazard terms for eating vegetables from the concentration in them. Each
 * term divides a numerator by a denominator built from intake and toxicity. The denominators are
 * recomputed from the current fields at each call, so the fields may be set in any order but must
 * all be set before a term is read.
 */
#include "risklib/humanhealth/clsHHVegetableIngestionRisk.h"

using namespace hhmodel;

double clsHHVegetableIngestionRisk::CarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    const double intake = Product(
        {OralSlopeFactor, VegetableIngestionRate, FractionIngested, ExposureFrequency, ExposureDuration});
    // The ingestion rate is in kg/day and the concentration per g, hence 1000 g per kg: 0.2 x 0.5
    // x 350 x 30 = 1050 kg eaten counts as 1,050,000 g.
    return Radionuclide ? Product({intake, 1000}) : intake;
  });
}

double clsHHVegetableIngestionRisk::CarcinogenicTerm() const {
  return Guarded([&] {
    return CarcinogenicTermPerBodyWeight(Radionuclide, BodyWeight, LifeTime, CarcinogenicDenominatorTerm());
  });
}

double clsHHVegetableIngestionRisk::NonCarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    // ExposureDuration goes in twice: first to choose between the chronic and the subchronic
    // reference dose, then in the list as a factor of the intake.
    return HazardDenominator(Radionuclide, ExposureDuration, OralReferenceDose, SubChronicOralReferenceDose,
                             {VegetableIngestionRate, FractionIngested, ExposureFrequency, ExposureDuration});
  });
}

// The age is left unnamed: the result does not depend on it and the caller's variable stays
// unchanged.
double clsHHVegetableIngestionRisk::NoncarcinogenicTermForAge(long &) const {
  return Guarded([&] {
    return NoncarcinogenicTermPerBodyWeight(BodyWeight, ExposureDuration, NonCarcinogenicDenominatorTerm());
  });
}

void clsHHVegetableIngestionRisk::SetParameterAttributes(HHAttributeTable &parameterAttributes) const {
  FillAttributeTable(parameterAttributes, "Scenario Parameters",
                     {{"Body Weight", "kg", "BW", BodyWeight},
                      {"Life Time", "yr", "LT", LifeTime},
                      {"Exposure Duration", "yr", "ED", ExposureDuration},
                      {"Exposure Frequency", "day/yr", "EF", ExposureFrequency},
                      {"Ingestion Rate", "kg/day", "IR", VegetableIngestionRate},
                      {"Fraction Ingested", "unitless", "FI", FractionIngested}});
}

void clsHHVegetableIngestionRisk::SetToxicologicalParameterAttributes(
    HHAttributeTable &parameterAttributes) const {
  FillOralToxicityTable(parameterAttributes, Radionuclide, OralSlopeFactor, OralReferenceDose,
                        SubChronicOralReferenceDose, true);
}

std::string clsHHVegetableIngestionRisk::IntakeEquation() const {
  return DataFolderPicture("VegetableIngestion.jpeg");
}
