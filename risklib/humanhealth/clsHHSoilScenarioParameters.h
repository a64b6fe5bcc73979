/*
 * Gives named, typed access to a numbered table of exposure factors. Each accessor only supplies
 * its row number and passes the call to the base class, which holds the data. Numbers are looked
 * up by scenario, soil kind and row, whereas descriptive texts are looked up by row and
 * information type alone. Because the row numbers are also those of the scenario tables, the enum,
 * the count and the tables have to change together.
 */
#pragma once
// The exposure factors of the soil pathways (soil ingestion, inhalation, dermal contact and
// external gamma exposure) per scenario id and soil kind (1 soil, 2 sediment), loaded from the
// scenario tables "<Scenario> Soil" and "<Scenario> Sediment". Row 15 is the exposure duration
// of the inhalation, dermal contact and external gamma models; rows 3 and 7 are the adult and
// child exposure durations of soil ingestion.
#include "risklib/humanhealth/HHParameterSet.h"

// Adds no data members of its own. Each parameter has the same four methods: read and write the
// number, read and write a descriptive text.
class clsHHSoilScenarioParameters : public hhparameters::KeyedParameterSet {
public:
  // Parameter numbers: the "TableIndexer" rows of the scenario tables.
  enum Row : long {
    // The numbers are fixed by the tables' rows, so a constant must not be renumbered or moved to
    // tidy the list; a wrong number would silently read another parameter.
    kAdherenceFactor = 1,
    kAdultBodyWeight = 2,
    // This and row 7 are separate because ingestion adds two age groups, each over its own years.
    kAdultExposureDuration = 3,
    kAdultIngestionRate = 4,
    kAdultSurfaceArea = 5,
    kChildBodyWeight = 6,
    kChildExposureDuration = 7,
    kChildIngestionRate = 8,
    kExposureFrequency = 9,
    kFractionIngested = 10,
    kGammaExposureTimeFactor = 11,
    kGammaShieldingFactor = 12,
    kInhalationRate = 13,
    kLifeTime = 14,
    // Stands last, outside the alphabetical order of the other rows. It is not the sum of rows 3
    // and 7, and setting those does not change it.
    kExposureDuration = 15,
  };
  // Must equal the highest row number above. A new parameter needs the next number, 16, and this
  // count raised with it.
  static constexpr long kParameterCount = 15;

  // The two names follow the soil kinds in order: 1 is "Soil" and 2 is "Sediment".
  clsHHSoilScenarioParameters() : KeyedParameterSet(kParameterCount, "Soil", "Sediment") {}

  // Scenario id and soil kind are both plain longs, so the compiler does not notice when they are
  // swapped. The order is the scenario first, here and in the other number accessors.
  double AdherenceFactor(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kAdherenceFactor);
  }
  // The value is passed on as given, with no range or unit check at this level.
  void SetAdherenceFactor(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kAdherenceFactor, value);
  }
  // Takes no scenario or soil kind, so one text serves the parameter in all scenarios and for both
  // soil kinds. The result is a reference; copy it if it must outlast later changes to the set.
  const std::string &AdherenceFactorAttribute(const std::string &informationType) const {
    return Attribute(kAdherenceFactor, informationType);
  }
  // Changes the text for all scenarios at once, for the same reason.
  void SetAdherenceFactorAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kAdherenceFactor, informationType, text);
  }
  // In kg. Ingestion divides the adult intake by it, but for a chemical only; a radionuclide's
  // intake leaves body weight out.
  double AdultBodyWeight(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kAdultBodyWeight);
  }
  void SetAdultBodyWeight(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kAdultBodyWeight, value);
  }
  const std::string &AdultBodyWeightAttribute(const std::string &informationType) const {
    return Attribute(kAdultBodyWeight, informationType);
  }
  void SetAdultBodyWeightAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kAdultBodyWeight, informationType, text);
  }
  // In years, for ingestion alone; the other soil pathways take ExposureDuration.
  double AdultExposureDuration(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kAdultExposureDuration);
  }
  void SetAdultExposureDuration(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kAdultExposureDuration, value);
  }
  const std::string &AdultExposureDurationAttribute(const std::string &informationType) const {
    return Attribute(kAdultExposureDuration, informationType);
  }
  void SetAdultExposureDurationAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kAdultExposureDuration, informationType, text);
  }
  // In mg of soil per day; the ingestion model converts to kg or g itself, so the value must not
  // be converted beforehand.
  double AdultIngestionRate(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kAdultIngestionRate);
  }
  void SetAdultIngestionRate(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kAdultIngestionRate, value);
  }
  const std::string &AdultIngestionRateAttribute(const std::string &informationType) const {
    return Attribute(kAdultIngestionRate, informationType);
  }
  void SetAdultIngestionRateAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kAdultIngestionRate, informationType, text);
  }
  double AdultSurfaceArea(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kAdultSurfaceArea);
  }
  void SetAdultSurfaceArea(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kAdultSurfaceArea, value);
  }
  const std::string &AdultSurfaceAreaAttribute(const std::string &informationType) const {
    return Attribute(kAdultSurfaceArea, informationType);
  }
  void SetAdultSurfaceAreaAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kAdultSurfaceArea, informationType, text);
  }
  // In kg. A smaller weight raises the child's dose for the same soil eaten: 200 mg/day is 13.3 mg
  // per kg at 15 kg, but 2.5 at 80 kg.
  double ChildBodyWeight(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kChildBodyWeight);
  }
  void SetChildBodyWeight(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kChildBodyWeight, value);
  }
  const std::string &ChildBodyWeightAttribute(const std::string &informationType) const {
    return Attribute(kChildBodyWeight, informationType);
  }
  void SetChildBodyWeightAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kChildBodyWeight, informationType, text);
  }
  // In years. It weights the child's share of the carcinogenic intake and also decides which
  // reference dose the child's hazard uses.
  double ChildExposureDuration(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kChildExposureDuration);
  }
  void SetChildExposureDuration(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kChildExposureDuration, value);
  }
  const std::string &ChildExposureDurationAttribute(const std::string &informationType) const {
    return Attribute(kChildExposureDuration, informationType);
  }
  void SetChildExposureDurationAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kChildExposureDuration, informationType, text);
  }
  // In mg/day, kept apart from the adult rate so that the hazard can be worked out for one age
  // group at a time.
  double ChildIngestionRate(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kChildIngestionRate);
  }
  void SetChildIngestionRate(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kChildIngestionRate, value);
  }
  const std::string &ChildIngestionRateAttribute(const std::string &informationType) const {
    return Attribute(kChildIngestionRate, informationType);
  }
  void SetChildIngestionRateAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kChildIngestionRate, informationType, text);
  }
  // In days per year, one value for child and adult. The external model divides it by 365, so 350
  // counts as about 0.96 of a year.
  double ExposureFrequency(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kExposureFrequency);
  }
  void SetExposureFrequency(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kExposureFrequency, value);
  }
  const std::string &ExposureFrequencyAttribute(const std::string &informationType) const {
    return Attribute(kExposureFrequency, informationType);
  }
  void SetExposureFrequencyAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kExposureFrequency, informationType, text);
  }
  // A fraction, not a percentage: 0.5 halves the intake, while 50 would multiply it by fifty.
  double FractionIngested(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kFractionIngested);
  }
  void SetFractionIngested(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kFractionIngested, value);
  }
  const std::string &FractionIngestedAttribute(const std::string &informationType) const {
    return Attribute(kFractionIngested, informationType);
  }
  void SetFractionIngestedAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kFractionIngested, informationType, text);
  }
  // The fraction of time exposed, used as a direct multiplier: 0.25 stands for 6 hours in 24.
  double GammaExposureTimeFactor(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kGammaExposureTimeFactor);
  }
  void SetGammaExposureTimeFactor(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kGammaExposureTimeFactor, value);
  }
  const std::string &GammaExposureTimeFactorAttribute(const std::string &informationType) const {
    return Attribute(kGammaExposureTimeFactor, informationType);
  }
  void SetGammaExposureTimeFactorAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kGammaExposureTimeFactor, informationType, text);
  }
  // The fraction of radiation held back, not the fraction let through: the external model
  // multiplies by 1 minus it, so 0.4 leaves 0.6 and 0 means no shielding.
  double GammaShieldingFactor(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kGammaShieldingFactor);
  }
  void SetGammaShieldingFactor(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kGammaShieldingFactor, value);
  }
  const std::string &GammaShieldingFactorAttribute(const std::string &informationType) const {
    return Attribute(kGammaShieldingFactor, informationType);
  }
  void SetGammaShieldingFactorAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kGammaShieldingFactor, informationType, text);
  }
  // In m3/day. It enters the inhalation result of a radionuclide only; a chemical's unit risk is
  // per air concentration and needs no rate.
  double InhalationRate(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kInhalationRate);
  }
  void SetInhalationRate(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kInhalationRate, value);
  }
  const std::string &InhalationRateAttribute(const std::string &informationType) const {
    return Attribute(kInhalationRate, informationType);
  }
  void SetInhalationRateAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kInhalationRate, informationType, text);
  }
  // In years. It is the averaging time of a chemical's carcinogenic term, 70 giving 25550 days,
  // and plays no part for a radionuclide.
  double LifeTime(long scenarioId, long soilKind) const { return Value(scenarioId, soilKind, kLifeTime); }
  void SetLifeTime(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kLifeTime, value);
  }
  const std::string &LifeTimeAttribute(const std::string &informationType) const {
    return Attribute(kLifeTime, informationType);
  }
  void SetLifeTimeAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kLifeTime, informationType, text);
  }
  // In years. For inhalation it also selects the chronic or subchronic reference concentration, so
  // a small change can shift the hazard by a step.
  double ExposureDuration(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kExposureDuration);
  }
  void SetExposureDuration(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kExposureDuration, value);
  }
  const std::string &ExposureDurationAttribute(const std::string &informationType) const {
    return Attribute(kExposureDuration, informationType);
  }
  void SetExposureDurationAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kExposureDuration, informationType, text);
  }
};
