#include "risklib/humanhealth/clsHHMilkIngestionRisk.h"

#include "platform/vbrt/Checked.h"

using namespace hhmodel;

double clsHHMilkIngestionRisk::CarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    if (Radionuclide) {
      const double intake = vbrt::Add(Product({AdultIngestionRate, AdultExposureDuration}),
                                      Product({ChildIngestionRate, ChildExposureDuration}));
      return Product({OralSlopeFactor, 1000, ExposureFrequency, FractionIngested, intake});
    }
    const double intake =
        vbrt::Add(GroupIntakePerBodyWeight(AdultIngestionRate, AdultExposureDuration, AdultBodyWeight),
                  GroupIntakePerBodyWeight(ChildIngestionRate, ChildExposureDuration, ChildBodyWeight));
    return Product({OralSlopeFactor, ExposureFrequency, FractionIngested, intake});
  });
}

double clsHHMilkIngestionRisk::CarcinogenicTerm() const {
  return Guarded([&] {
    const double numerator = Radionuclide ? 1.0 : Product({LifeTime, 365});
    return Quotient(numerator, CarcinogenicDenominatorTerm());
  });
}

double clsHHMilkIngestionRisk::GroupNoncarcinogenicDenominatorTerm(double exposureDuration,
                                                                   double ingestionRate) const {
  return Guarded([&] {
    if (Radionuclide)
      return 0.0;
    const double rfd = ReferenceDose(exposureDuration, OralReferenceDose, OralSubChronicReferenceDose);
    return Product({Quotient(1, rfd), exposureDuration, ExposureFrequency, ingestionRate, FractionIngested});
  });
}

double clsHHMilkIngestionRisk::GroupNoncarcinogenicTerm(double bodyWeight, double exposureDuration,
                                                        double ingestionRate) const {
  return Guarded([&] {
    return Quotient(Product({bodyWeight, exposureDuration, 365}),
                    GroupNoncarcinogenicDenominatorTerm(exposureDuration, ingestionRate));
  });
}

double clsHHMilkIngestionRisk::NoncarcinogenicTermForAge(long &age) const {
  if (age == 0)
    age = 2;
  if (age == 1)
    return GroupNoncarcinogenicTerm(ChildBodyWeight, ChildExposureDuration, ChildIngestionRate);
  if (age == 2)
    return GroupNoncarcinogenicTerm(AdultBodyWeight, AdultExposureDuration, AdultIngestionRate);
  return 0;
}

void clsHHMilkIngestionRisk::SetParameterAttributes(HHAttributeTable &parameterAttributes) const {
  FillAttributeTable(parameterAttributes, "Scenario Parameters",
                     {{"Adult Body Weight", "kg", "BWa", AdultBodyWeight},
                      {"Adult Exposure Duration", "yr", "EDa", AdultExposureDuration},
                      {"Adult Ingestion Rate", "kg/day", "IRa", AdultIngestionRate},
                      {"Child Body Weight", "kg", "BWc", ChildBodyWeight},
                      {"Child Exposure Duration", "yr", "EDc", ChildExposureDuration},
                      {"Child Ingestion Rate", "kg/day", "IRc", ChildIngestionRate},
                      {"Exposure Frequency", "day/yr", "EF", ExposureFrequency},
                      {"Fraction Ingested", "unitless", "FI", FractionIngested},
                      {"Life Time", "yr", "LT", LifeTime}});
}

void clsHHMilkIngestionRisk::SetToxicologicalParameterAttributes(
    HHAttributeTable &parameterAttributes) const {
  if (Radionuclide) {
    FillAttributeTable(parameterAttributes, "Chemical Parameters",
                       {{"Oral Slope Factor", OralSlopeFactorUnit(true), "SFo", OralSlopeFactor}});
    return;
  }
  FillAttributeTable(parameterAttributes, "Chemical Parameters",
                     {{"Oral Slope Factor", OralSlopeFactorUnit(false), "SFo", OralSlopeFactor},
                      {"Oral Reference Dose", "mg/kg-day", "RfDo", OralReferenceDose},
                      {"Subchronic Reference Dose", "mg/kg-day", "SRfDo", OralSubChronicReferenceDose}});
}

std::string clsHHMilkIngestionRisk::IntakeEquation() const {
  return DataFolderPicture("MilkIngestion.jpeg");
}
