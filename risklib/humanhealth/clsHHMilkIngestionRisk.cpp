/*
 * Works out the carcinogenic and noncarcinogenic terms for a child and an adult who drink milk,
 * and lists the inputs behind them for the reports. CarcinogenicTerm divides by
 * CarcinogenicDenominatorTerm, which adds both age groups. NoncarcinogenicTermForAge picks one
 * group and goes through GroupNoncarcinogenicTerm to GroupNoncarcinogenicDenominatorTerm. Nothing
 * is cached: each call reads the fields afresh, so they and the Radionuclide flag must be set
 * before a term is asked for.
 */
#include "risklib/humanhealth/clsHHMilkIngestionRisk.h"

#include "platform/vbrt/Checked.h"

using namespace hhmodel;

double clsHHMilkIngestionRisk::CarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    // Intake here is rate times years with no body weight: 0.5 kg/day for 24 years and 1 kg/day
    // for 6 years give 12 + 6 = 18.
    if (Radionuclide) {
      const double intake = vbrt::Add(Product({AdultIngestionRate, AdultExposureDuration}),
                                      Product({ChildIngestionRate, ChildExposureDuration}));
      return Product({OralSlopeFactor, 1000, ExposureFrequency, FractionIngested, intake});
    }
    // Each group is divided by its own body weight before the sum, because no single weight fits
    // both: 0.7 x 20 / 70 + 1 x 6 / 15 = 0.2 + 0.4 = 0.6.
    const double intake =
        vbrt::Add(GroupIntakePerBodyWeight(AdultIngestionRate, AdultExposureDuration, AdultBodyWeight),
                  GroupIntakePerBodyWeight(ChildIngestionRate, ChildExposureDuration, ChildBodyWeight));
    return Product({OralSlopeFactor, ExposureFrequency, FractionIngested, intake});
  });
}

double clsHHMilkIngestionRisk::CarcinogenicTerm() const {
  return Guarded([&] {
    // The life time becomes days to match the exposure in the denominator, which is day/yr times
    // yr: 70 years give 25550.
    const double numerator = Radionuclide ? 1.0 : Product({LifeTime, 365});
    return Quotient(numerator, CarcinogenicDenominatorTerm());
  });
}

double clsHHMilkIngestionRisk::GroupNoncarcinogenicDenominatorTerm(double exposureDuration,
                                                                   double ingestionRate) const {
  return Guarded([&] {
    // The duration goes in twice: alone it selects the reference dose, in the list it is a factor
    // of the product.
    return HazardDenominator(Radionuclide, exposureDuration, OralReferenceDose, OralSubChronicReferenceDose,
                             {exposureDuration, ExposureFrequency, ingestionRate, FractionIngested});
  });
}

double clsHHMilkIngestionRisk::GroupNoncarcinogenicTerm(double bodyWeight, double exposureDuration,
                                                        double ingestionRate) const {
  return Guarded([&] {
    // The duration stands above and below the line and cancels, so it matters only through the
    // dose chosen: 70 kg, 350 day/yr, 0.5 kg/day, fraction 1 and dose 0.01 give 70 x 365 x 0.01 /
    // 175 = 1.46.
    return NoncarcinogenicTermPerBodyWeight(
        bodyWeight, exposureDuration, GroupNoncarcinogenicDenominatorTerm(exposureDuration, ingestionRate));
  });
}

double clsHHMilkIngestionRisk::NoncarcinogenicTermForAge(long &age) const {
  // The child's callable comes before the adult's. Both pass body weight, duration, rate, all
  // plain doubles, so a swapped pair would still compile.
  return AgeGroupTerm(
      age,
      [&] { return GroupNoncarcinogenicTerm(ChildBodyWeight, ChildExposureDuration, ChildIngestionRate); },
      [&] { return GroupNoncarcinogenicTerm(AdultBodyWeight, AdultExposureDuration, AdultIngestionRate); });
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
  FillOralToxicityTable(parameterAttributes, Radionuclide, OralSlopeFactor, OralReferenceDose,
                        OralSubChronicReferenceDose, false);
}

std::string clsHHMilkIngestionRisk::IntakeEquation() const {
  return DataFolderPicture("MilkIngestion.jpeg");
}
