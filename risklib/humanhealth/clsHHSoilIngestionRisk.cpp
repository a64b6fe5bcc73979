/*
 * Turns soil ingestion into the terms from which risk and hazard are worked out. The carcinogenic
 * path sums child and adult intake into one denominator and divides a numerator by it, while the
 * hazard path sends one age group's values through a shared private helper. The public fields must
 * be filled before a term is asked for, since the terms are computed from them at each call and
 * nothing is stored.
 */
#include "risklib/humanhealth/clsHHSoilIngestionRisk.h"

#include "platform/vbrt/Checked.h"

using namespace hhmodel;

double clsHHSoilIngestionRisk::CarcinogenicDenominatorTerm() const {
  return Guarded([&] {
    if (Radionuclide) {
      // A radionuclide's intake is total soil eaten, with no body weight: 100 mg/day for 20 yr
      // plus 200 mg/day for 6 yr gives 2000 + 1200 = 3200.
      const double intake = vbrt::Add(Product({AdultIngestionRate, AdultExposureDuration}),
                                      Product({ChildIngestionRate, ChildExposureDuration}));
      // 0.001 turns mg of soil into g, to match an activity per gram.
      return Product({OralSlopeFactor, 0.001, ExposureFrequency, FractionIngested, intake});
    }
    // Each group is divided by its own body weight before adding, so the weights cannot be pooled:
    // 100 x 20 / 80 + 200 x 6 / 15 = 25 + 80 = 105.
    const double intake =
        vbrt::Add(GroupIntakePerBodyWeight(AdultIngestionRate, AdultExposureDuration, AdultBodyWeight),
                  GroupIntakePerBodyWeight(ChildIngestionRate, ChildExposureDuration, ChildBodyWeight));
    return Product({OralSlopeFactor, 1e-6, ExposureFrequency, FractionIngested, intake});
  });
}

double clsHHSoilIngestionRisk::CarcinogenicTerm() const {
  return Guarded([&] {
    // A chemical's dose is averaged over a lifetime in days (70 yr gives 25550); a radionuclide's
    // risk follows total intake, so nothing is averaged.
    const double numerator = Radionuclide ? 1.0 : Product({LifeTime, 365});
    return Quotient(numerator, CarcinogenicDenominatorTerm());
  });
}

double clsHHSoilIngestionRisk::GroupNoncarcinogenicTerm(double bodyWeight, double exposureDuration,
                                                        double ingestionRate) const {
  return Guarded([&] {
    // The duration is passed twice: first to choose the reference dose, then as a factor. As a
    // factor it cancels against the one in the numerator, so for a chemical a nonzero duration
    // changes the result just through the dose chosen. With BW 15, EF 350, IR 200, FI 1 and RfD
    // 0.001 the term is 15 x 365 x 0.001 / (1e-6 x 350 x 200), about 78.2.
    const double denominator =
        HazardDenominator(Radionuclide, exposureDuration, OralReferenceDose, OralSubChronicReferenceDose,
                          {1e-6, exposureDuration, ExposureFrequency, ingestionRate, FractionIngested});
    return NoncarcinogenicTermPerBodyWeight(bodyWeight, exposureDuration, denominator);
  });
}

// The child's values come first and the adult's second; swapping the two lambdas would still
// compile but exchange the age groups.
double clsHHSoilIngestionRisk::NoncarcinogenicTermForAge(long &age) const {
  return AgeGroupTerm(
      age,
      [&] { return GroupNoncarcinogenicTerm(ChildBodyWeight, ChildExposureDuration, ChildIngestionRate); },
      [&] { return GroupNoncarcinogenicTerm(AdultBodyWeight, AdultExposureDuration, AdultIngestionRate); });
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
  FillOralToxicityTable(parameterAttributes, Radionuclide, OralSlopeFactor, OralReferenceDose,
                        OralSubChronicReferenceDose, false);
}

std::string clsHHSoilIngestionRisk::IntakeEquation() const {
  return RiskModelPicture(Radionuclide ? "soil_rad_ingestion.jpg" : "soil_nonrad_ingestion.jpg");
}
