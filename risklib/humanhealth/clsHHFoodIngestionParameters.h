/*
 * Stores the food-eating factors as one number per row, with named text accessors for the rows
 * that are not split into child and adult. Unlike in the farming sets, the key has no scenario or
 * medium, so a changed value holds for every food chain that reads this set. A recordset can fill
 * the set, the setters can then adjust it, and writing back puts the current numbers in the table.
 * Loading after an adjustment would read the table's rows again.
 */
#pragma once
// The exposure factors of the food pathways (vegetable, milk and beef ingestion): one value
// each, for every scenario and medium, from the scenario table "Food Ingestion". The milk
// model takes the child and adult body weights, durations and rates (rows 1, 2, 4, 5, 10,
// 11); vegetables and beef take the single body weight and duration (rows 13 and 3).
#include "risklib/humanhealth/HHParameterSet.h"

// Rows 3, 6, 9, 13, 14 and 15 match the intake fields of clsHHBeefIngestionRisk. At 0.2 kg/day, a
// fraction of 0.5, 350 day/yr and 30 yr, the beef eaten is 0.2 x 0.5 x 350 x 30 = 1050 kg.
class clsHHFoodIngestionParameters : public hhparameters::PlainParameterSet {
public:
  // Parameter numbers: the "TableIndexer" rows of the scenario tables.
  enum Row : long {
    // Related factors are not always neighbours: body weights are rows 1, 2 and 13, and the
    // ingested fractions rows 7, 8 and 14. Go by the constant and not by its position.
    kAdultBodyWeight = 1,
    kChildBodyWeight = 2,
    kExposureDuration = 3,
    kAdultExposureDuration = 4,
    kChildExposureDuration = 5,
    kExposureFrequency = 6,
    kFractionIngestedMilk = 7,
    kFractionIngestedVegetable = 8,
    kBeefIngestionRate = 9,
    kMilkIngestionRateAdult = 10,
    kMilkIngestionRateChild = 11,
    kVegetableIngestionRate = 12,
    kBodyWeight = 13,
    kFractionIngestedBeef = 14,
    kLifeTime = 15,
  };
  // Has to match the last Row number, since the base class is built with it; a row added to the
  // enum needs a higher count here.
  static constexpr long kParameterCount = 15;

  clsHHFoodIngestionParameters() : PlainParameterSet(kParameterCount) {}

  // Reads rows 1 to 15; a missing row, a Null or a value that is no number gives 0 for
  // that parameter without an error (only the first seek passes its error on).
  void LoadAllParametersFromRecordset(dao::Recordset &table) { LoadSkippingBadRows(table); }
  // Writes the 15 values into "Value"; all rows or none.
  void ReturnAllParametersToARecordset(dao::Recordset &table) const { WriteValues(table); }

  // Separate from BodyWeight in row 13: setting the adult weight for the milk model does not
  // change the weight used for vegetables and beef.
  double AdultBodyWeight() const { return Value(kAdultBodyWeight); }
  void SetAdultBodyWeight(double value) { SetValue(kAdultBodyWeight, value); }
  double ChildBodyWeight() const { return Value(kChildBodyWeight); }
  void SetChildBodyWeight(double value) { SetValue(kChildBodyWeight, value); }
  // Not computed from the child and adult durations in rows 5 and 4. With 6 and 24 yr there, this
  // row still has to be set to 30 by itself if the total is wanted.
  double ExposureDuration() const { return Value(kExposureDuration); }
  void SetExposureDuration(double value) { SetValue(kExposureDuration, value); }
  // The returned reference points to text held elsewhere, so copy it if it must outlast a later
  // change to the set.
  const std::string &ExposureDurationAttribute(const std::string &informationType) const {
    return Attribute(kExposureDuration, informationType);
  }
  void SetExposureDurationAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kExposureDuration, informationType, text);
  }
  double AdultExposureDuration() const { return Value(kAdultExposureDuration); }
  void SetAdultExposureDuration(double value) { SetValue(kAdultExposureDuration, value); }
  double ChildExposureDuration() const { return Value(kChildExposureDuration); }
  void SetChildExposureDuration(double value) { SetValue(kChildExposureDuration, value); }
  // The set has one frequency row, while fractions and ingestion rates are kept per food, so a
  // change here is not limited to one food.
  double ExposureFrequency() const { return Value(kExposureFrequency); }
  void SetExposureFrequency(double value) { SetValue(kExposureFrequency, value); }
  const std::string &ExposureFrequencyAttribute(const std::string &informationType) const {
    return Attribute(kExposureFrequency, informationType);
  }
  void SetExposureFrequencyAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kExposureFrequency, informationType, text);
  }
  // A fraction and not a percentage: the food models multiply by it directly, so half is 0.5.
  double FractionIngestedMilk() const { return Value(kFractionIngestedMilk); }
  void SetFractionIngestedMilk(double value) { SetValue(kFractionIngestedMilk, value); }
  const std::string &FractionIngestedMilkAttribute(const std::string &informationType) const {
    return Attribute(kFractionIngestedMilk, informationType);
  }
  void SetFractionIngestedMilkAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kFractionIngestedMilk, informationType, text);
  }
  double FractionIngestedVegetable() const { return Value(kFractionIngestedVegetable); }
  void SetFractionIngestedVegetable(double value) { SetValue(kFractionIngestedVegetable, value); }
  const std::string &FractionIngestedVegetableAttribute(const std::string &informationType) const {
    return Attribute(kFractionIngestedVegetable, informationType);
  }
  void SetFractionIngestedVegetableAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kFractionIngestedVegetable, informationType, text);
  }
  // In kg/day, as the beef model multiplies it by days per year and years. For radionuclides that
  // model applies the factor 1000 from kg to g itself, so the rate must not be converted
  // beforehand.
  double BeefIngestionRate() const { return Value(kBeefIngestionRate); }
  void SetBeefIngestionRate(double value) { SetValue(kBeefIngestionRate, value); }
  const std::string &BeefIngestionRateAttribute(const std::string &informationType) const {
    return Attribute(kBeefIngestionRate, informationType);
  }
  void SetBeefIngestionRateAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kBeefIngestionRate, informationType, text);
  }
  // Milk is the one food here whose rate is split by age, into rows 10 and 11; both rates must be
  // set for the milk model.
  double MilkIngestionRateAdult() const { return Value(kMilkIngestionRateAdult); }
  void SetMilkIngestionRateAdult(double value) { SetValue(kMilkIngestionRateAdult, value); }
  double MilkIngestionRateChild() const { return Value(kMilkIngestionRateChild); }
  void SetMilkIngestionRateChild(double value) { SetValue(kMilkIngestionRateChild, value); }
  double VegetableIngestionRate() const { return Value(kVegetableIngestionRate); }
  void SetVegetableIngestionRate(double value) { SetValue(kVegetableIngestionRate, value); }
  const std::string &VegetableIngestionRateAttribute(const std::string &informationType) const {
    return Attribute(kVegetableIngestionRate, informationType);
  }
  void SetVegetableIngestionRateAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kVegetableIngestionRate, informationType, text);
  }
  // In the beef model this weight is in the numerator for chemicals, so a heavier body raises the
  // allowed concentration; the cancer term of a radionuclide does not use it.
  double BodyWeight() const { return Value(kBodyWeight); }
  void SetBodyWeight(double value) { SetValue(kBodyWeight, value); }
  const std::string &BodyWeightAttribute(const std::string &informationType) const {
    return Attribute(kBodyWeight, informationType);
  }
  void SetBodyWeightAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kBodyWeight, informationType, text);
  }
  // Row 14, away from the milk and vegetable fractions in rows 7 and 8, and independent of them:
  // the three need not add up to 1.
  double FractionIngestedBeef() const { return Value(kFractionIngestedBeef); }
  void SetFractionIngestedBeef(double value) { SetValue(kFractionIngestedBeef, value); }
  const std::string &FractionIngestedBeefAttribute(const std::string &informationType) const {
    return Attribute(kFractionIngestedBeef, informationType);
  }
  void SetFractionIngestedBeefAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kFractionIngestedBeef, informationType, text);
  }
  // The averaging time of the chemical cancer term, in years: the beef model multiplies it by 365,
  // so 70 yr becomes 25,550 days. The hazard term averages over the exposure duration instead.
  double LifeTime() const { return Value(kLifeTime); }
  void SetLifeTime(double value) { SetValue(kLifeTime, value); }
  const std::string &LifeTimeAttribute(const std::string &informationType) const {
    return Attribute(kLifeTime, informationType);
  }
  void SetLifeTimeAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kLifeTime, informationType, text);
  }
};
