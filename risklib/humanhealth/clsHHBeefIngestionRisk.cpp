/*
 * Supplies the beef ingestion route's carcinogenic and noncarcinogenic terms, together with the
 * tables and equation picture that document them. Each term method takes its denominator from the
 * matching denominator method and passes it on with the body weight and a time span. The
 * calculations run inside Guarded, and the tables show the same fields that the calculations use.
 */
#include "risklib/humanhealth/clsHHBeefIngestionRisk.h"

using namespace hhmodel;

double clsHHBeefIngestionRisk::CarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    const double intake =
        Product({OralSlopeFactor, BeefIngestionRate, FractionIngested, ExposureFrequency, ExposureDuration});
    // Radionuclides take a further factor of 1000: an intake product of 2 becomes 2000, while for
    // a chemical it stays 2.
    return Radionuclide ? Product({intake, 1000}) : intake;
  });
}

double clsHHBeefIngestionRisk::CarcinogenicTerm() const {
  return Guarded([&] {
    return CarcinogenicTermPerBodyWeight(Radionuclide, BodyWeight, LifeTime, CarcinogenicDenominatorTerm());
  });
}

double clsHHBeefIngestionRisk::NonCarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    // ExposureDuration goes in twice, once as an argument of its own beside the two reference
    // doses and once in the list of intake factors.
    return HazardDenominator(Radionuclide, ExposureDuration, OralReferenceDose, SubChronicOralReferenceDose,
                             {BeefIngestionRate, FractionIngested, ExposureFrequency, ExposureDuration});
  });
}

// The age argument is unnamed because it is neither read nor set: the result depends on the
// object's fields alone.
double clsHHBeefIngestionRisk::NoncarcinogenicTermForAge(long &) const {
  return Guarded([&] {
    return NoncarcinogenicTermPerBodyWeight(BodyWeight, ExposureDuration, NonCarcinogenicDenominatorTerm());
  });
}

// The units shown are those the fields must be given in, since the values are passed on
// unconverted.
void clsHHBeefIngestionRisk::SetParameterAttributes(HHAttributeTable &parameterAttributes) const {
  FillAttributeTable(parameterAttributes, "Scenario Parameters",
                     {{"Body Weight", "kg", "BW", BodyWeight},
                      {"Life Time", "yr", "LT", LifeTime},
                      {"Exposure Duration", "yr", "ED", ExposureDuration},
                      {"Exposure Frequency", "day/yr", "EF", ExposureFrequency},
                      {"Ingestion Rate", "kg/day", "IR", BeefIngestionRate},
                      {"Fraction Ingested", "unitless", "FI", FractionIngested}});
}

void clsHHBeefIngestionRisk::SetToxicologicalParameterAttributes(
    HHAttributeTable &parameterAttributes) const {
  FillOralToxicityTable(parameterAttributes, Radionuclide, OralSlopeFactor, OralReferenceDose,
                        SubChronicOralReferenceDose, true);
}

std::string clsHHBeefIngestionRisk::IntakeEquation() const {
  return DataFolderPicture("BeefIngestion.jpeg");
}
