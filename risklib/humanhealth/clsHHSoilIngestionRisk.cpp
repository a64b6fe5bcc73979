#include "risklib/humanhealth/clsHHSoilIngestionRisk.h"

#include "platform/vbrt/Checked.h"

using namespace hhmodel;

double clsHHSoilIngestionRisk::CarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    if (Radionuclide) {
      const double intake = vbrt::Add(Product({AdultIngestionRate, AdultExposureDuration}),
                                      Product({ChildIngestionRate, ChildExposureDuration}));
      return Product({OralSlopeFactor, 0.001, ExposureFrequency, FractionIngested, intake});
    }
    const double intake =
        vbrt::Add(GroupIntakePerBodyWeight(AdultIngestionRate, AdultExposureDuration, AdultBodyWeight),
                  GroupIntakePerBodyWeight(ChildIngestionRate, ChildExposureDuration, ChildBodyWeight));
    return Product({OralSlopeFactor, 1e-6, ExposureFrequency, FractionIngested, intake});
  });
}

double clsHHSoilIngestionRisk::CarcinogenicTerm() const {
  return Guarded([&] {
    const double numerator = Radionuclide ? 1.0 : Product({LifeTime, 365});
    return Quotient(numerator, CarcinogenicDenominatorTerm());
  });
}

double clsHHSoilIngestionRisk::GroupNoncarcinogenicTerm(double bodyWeight, double exposureDuration,
                                                        double ingestionRate) const {
  return Guarded([&] {
    const double denominator = Radionuclide ? 0.0 : [&] {
      const double rfd = ReferenceDose(exposureDuration, OralReferenceDose, OralSubChronicReferenceDose);
      return Product(
          {Quotient(1, rfd), 1e-6, exposureDuration, ExposureFrequency, ingestionRate, FractionIngested});
    }();
    return Quotient(Product({bodyWeight, exposureDuration, 365}), denominator);
  });
}

double clsHHSoilIngestionRisk::NoncarcinogenicTermForAge(long &age) const {
  if (age == 0)
    age = 2;
  if (age == 1)
    return GroupNoncarcinogenicTerm(ChildBodyWeight, ChildExposureDuration, ChildIngestionRate);
  if (age == 2)
    return GroupNoncarcinogenicTerm(AdultBodyWeight, AdultExposureDuration, AdultIngestionRate);
  return 0;
}

void clsHHSoilIngestionRisk::SetParameterAttributes(HHAttributeTable &parameterAttributes) const {
  FillAttributeTable(parameterAttributes, "Scenario Parameters",
                     {{"Adult Body Weight", "kg", "BWa", AdultBodyWeight},
                      {"Adult Exposure Duration", "yr", "EDa", AdultExposureDuration},
                      {"Adult Ingestion Rate", "mg/day", "IRa", AdultIngestionRate},
                      {"Child Body Weight", "kg", "BWc", ChildBodyWeight},
                      {"Child Exposure Duration", "yr", "EDc", ChildExposureDuration},
                      {"Child Ingestion Rate", "mg/day", "IRc", ChildIngestionRate},
                      {"Exposure Frequency", "day/yr", "EF", ExposureFrequency},
                      {"Fraction Ingested", "unitless", "FI", FractionIngested},
                      {"Life Time", "yr", "LT", LifeTime}});
}

void clsHHSoilIngestionRisk::SetToxicologicalParameterAttributes(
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

std::string clsHHSoilIngestionRisk::IntakeEquation() const {
  return RiskModelPicture(Radionuclide ? "soil_rad_ingestion.jpg" : "soil_nonrad_ingestion.jpg");
}
