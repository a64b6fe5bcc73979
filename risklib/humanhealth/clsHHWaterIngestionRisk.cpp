#include "risklib/humanhealth/clsHHWaterIngestionRisk.h"

using namespace hhmodel;

double clsHHWaterIngestionRisk::CarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    return Product({OralSlopeFactor, WaterIngestionRate, ExposureFrequency, ExposureDuration});
  });
}

double clsHHWaterIngestionRisk::CarcinogenicTerm() const {
  return Guarded([&] {
    const double numerator = Radionuclide ? 1.0 : Product({BodyWeight, LifeTime, 365});
    return Quotient(numerator, CarcinogenicDenominatorTerm());
  });
}

double clsHHWaterIngestionRisk::NonCarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    if (Radionuclide)
      return 0.0;
    const double rfd = ReferenceDose(ExposureDuration, OralReferenceDose, SubChronicOralReferenceDose);
    return Product({Quotient(1, rfd), WaterIngestionRate, ExposureFrequency, ExposureDuration});
  });
}

double clsHHWaterIngestionRisk::NoncarcinogenicTermForAge(long &) const {
  return Guarded([&] {
    return Quotient(Product({BodyWeight, ExposureDuration, 365}), NonCarcinogenicDenominatorTerm());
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

std::string clsHHWaterIngestionRisk::IntakeEquation() const {
  return RiskModelPicture(Radionuclide ? "water_rad_ingestion.jpg" : "water_nonrad_ingestion.jpg");
}
