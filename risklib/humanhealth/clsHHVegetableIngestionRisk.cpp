#include "risklib/humanhealth/clsHHVegetableIngestionRisk.h"

using namespace hhmodel;

double clsHHVegetableIngestionRisk::CarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    const double intake = Product(
        {OralSlopeFactor, VegetableIngestionRate, FractionIngested, ExposureFrequency, ExposureDuration});
    return Radionuclide ? Product({intake, 1000}) : intake;
  });
}

double clsHHVegetableIngestionRisk::CarcinogenicTerm() const {
  return Guarded([&] {
    const double numerator = Radionuclide ? 1.0 : Product({BodyWeight, LifeTime, 365});
    return Quotient(numerator, CarcinogenicDenominatorTerm());
  });
}

double clsHHVegetableIngestionRisk::NonCarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    if (Radionuclide)
      return 0.0;
    const double rfd = ReferenceDose(ExposureDuration, OralReferenceDose, SubChronicOralReferenceDose);
    return Product(
        {Quotient(1, rfd), VegetableIngestionRate, FractionIngested, ExposureFrequency, ExposureDuration});
  });
}

double clsHHVegetableIngestionRisk::NoncarcinogenicTermForAge(long &) const {
  return Guarded([&] {
    return Quotient(Product({BodyWeight, ExposureDuration, 365}), NonCarcinogenicDenominatorTerm());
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
  if (Radionuclide) {
    FillAttributeTable(parameterAttributes, "Chemical Parameters",
                       {{"Oral Slope Factor", OralSlopeFactorUnit(true), "SFo", OralSlopeFactor}});
    return;
  }
  FillAttributeTable(parameterAttributes, "Chemical Parameters",
                     {{"Oral Slope Factor", OralSlopeFactorUnit(false), "SFo", OralSlopeFactor},
                      {"Subchronic Reference Dose", "mg/kg-day", "SRfDo", SubChronicOralReferenceDose},
                      {"Oral Reference Dose", "mg/kg-day", "RfDo", OralReferenceDose}});
}

std::string clsHHVegetableIngestionRisk::IntakeEquation() const {
  return DataFolderPicture("VegetableIngestion.jpeg");
}
