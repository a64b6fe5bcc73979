/*
 * Holds 21 farming values and their descriptive texts in one numbered store inherited from
 * PlainParameterSet, and gives each value a named reader and setter. The row number is the link:
 * the same number names the table row, the value and its texts. Values normally come from
 * LoadAllParametersFromRecordset and can then be changed one at a time, and a later load replaces
 * such changes. A load that fails has already altered the earlier rows, so the set must not be
 * taken as unchanged after an error.
 */
#pragma once
// The farming parameters of the soil and the water food chains together, one value each, from
// one table of 21 rows: a self-contained record beside the keyed farming sets (the engine
// keeps its residential farming values there). The cattle's soil intake is one parameter.
#include "risklib/humanhealth/HHParameterSet.h"

// The accessors only forward a row number to the base class; they convert no units and check no
// ranges. A new parameter needs an enumerator, a higher kParameterCount and its own accessors, all
// changed together.
class clsHHResidentialFarmParameters : public hhparameters::PlainParameterSet {
public:
  // Parameter numbers: the "TableIndexer" rows of the scenario tables.
  enum Row : long {
    // Numbering starts at 1, and the values are written out because they have to agree with stored
    // tables. Renumbering or inserting a row in the middle would load a value into the wrong
    // parameter without any compile error.
    kAreaDensityForRootZone = 1,
    // Beef and dairy cattle have separate rows for feed fraction, time on site, pasture and water,
    // so setting one herd's value leaves the other's alone.
    kFractionOfBeefCattlesFoodFromSite = 2,
    kFractionOfDairyCattlesFoodFromSite = 3,
    kFractionOfYearBeefCattleAreOnSite = 4,
    kFractionOfYearDairyCattleAreOnSite = 5,
    kInterceptionFraction = 6,
    kIrrigationPeriod = 7,
    kIrrigationRate = 8,
    kLongTermDepositionAndBuildup = 9,
    kPlantMassLoadingFactorForPasture = 10,
    kPlantMassLoadingFactorForVegetables = 11,
    // The order is not alphabetical here or at row 21, so the list must not be sorted.
    kWetPlantYield = 12,
    kQuantityOfPastureIngestedByBeefCattle = 13,
    kQuantityOfPastureIngestedByDairyCattle = 14,
    // One row stands for both herds, unlike the pasture and water rows around it.
    kQuantityOfSoilIngested = 15,
    kQuantityOfWaterIngestedByBeefCattle = 16,
    kQuantityOfWaterIngestedByDairyCattle = 17,
    kSoilLeachingRate = 18,
    kTranslocationFactor = 19,
    kWeatherHalfLife = 20,
    // The highest row, equal to kParameterCount; a row added after it would be 22.
    kAboveGroundExposureTimeForVegetables = 21,
  };
  // Rows run from 1 without gaps, so the count is also the last valid row number.
  static constexpr long kParameterCount = 21;

  // The count is a compile-time constant, so it can be handed to the base class before any member
  // of this class exists.
  clsHHResidentialFarmParameters() : PlainParameterSet(kParameterCount) {}

  // Reads rows 1 to 21; a missing row, a value that is no number or a Null "Value" (94)
  // ends the load with the error, the rows before keeping their new values.
  void LoadAllParametersFromRecordset(dao::Recordset &table) { LoadStoppingAtBadRows(table); }

  // This group sets the pattern for those below: value and text are reached by separate calls
  // under the same row, so a value given in another unit needs its unit text changed as well.
  double AreaDensityForRootZone() const { return Value(kAreaDensityForRootZone); }
  void SetAreaDensityForRootZone(double value) { SetValue(kAreaDensityForRootZone, value); }
  // Returns a reference, not a copy. A caller that needs the text after it is changed, or after
  // the set is destroyed, has to copy it first.
  const std::string &AreaDensityForRootZoneAttribute(const std::string &informationType) const {
    return Attribute(kAreaDensityForRootZone, informationType);
  }
  // The informationType says which of the row's texts is meant, so the reader has to ask with the
  // name used here.
  void SetAreaDensityForRootZoneAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kAreaDensityForRootZone, informationType, text);
  }
  // A share, not a percentage: 40 percent is given as 0.4, and nothing here rejects 40.
  double FractionOfBeefCattlesFoodFromSite() const { return Value(kFractionOfBeefCattlesFoodFromSite); }
  void SetFractionOfBeefCattlesFoodFromSite(double value) {
    SetValue(kFractionOfBeefCattlesFoodFromSite, value);
  }
  const std::string &FractionOfBeefCattlesFoodFromSiteAttribute(const std::string &informationType) const {
    return Attribute(kFractionOfBeefCattlesFoodFromSite, informationType);
  }
  void SetFractionOfBeefCattlesFoodFromSiteAttribute(const std::string &informationType,
                                                     const std::string &text) {
    SetAttribute(kFractionOfBeefCattlesFoodFromSite, informationType, text);
  }
  // In the soil-to-milk formula the feed fraction scales the pasture route alone: 0.5 halves the
  // contaminant eaten with pasture but not the soil swallowed.
  double FractionOfDairyCattlesFoodFromSite() const { return Value(kFractionOfDairyCattlesFoodFromSite); }
  void SetFractionOfDairyCattlesFoodFromSite(double value) {
    SetValue(kFractionOfDairyCattlesFoodFromSite, value);
  }
  const std::string &FractionOfDairyCattlesFoodFromSiteAttribute(const std::string &informationType) const {
    return Attribute(kFractionOfDairyCattlesFoodFromSite, informationType);
  }
  void SetFractionOfDairyCattlesFoodFromSiteAttribute(const std::string &informationType,
                                                      const std::string &text) {
    SetAttribute(kFractionOfDairyCattlesFoodFromSite, informationType, text);
  }
  double FractionOfYearBeefCattleAreOnSite() const { return Value(kFractionOfYearBeefCattleAreOnSite); }
  void SetFractionOfYearBeefCattleAreOnSite(double value) {
    SetValue(kFractionOfYearBeefCattleAreOnSite, value);
  }
  const std::string &FractionOfYearBeefCattleAreOnSiteAttribute(const std::string &informationType) const {
    return Attribute(kFractionOfYearBeefCattleAreOnSite, informationType);
  }
  void SetFractionOfYearBeefCattleAreOnSiteAttribute(const std::string &informationType,
                                                     const std::string &text) {
    SetAttribute(kFractionOfYearBeefCattleAreOnSite, informationType, text);
  }
  // In the soil-to-milk formula the time on site multiplies both pasture and soil, so going from 1
  // to 0.5 halves the whole factor.
  double FractionOfYearDairyCattleAreOnSite() const { return Value(kFractionOfYearDairyCattleAreOnSite); }
  void SetFractionOfYearDairyCattleAreOnSite(double value) {
    SetValue(kFractionOfYearDairyCattleAreOnSite, value);
  }
  double InterceptionFraction() const { return Value(kInterceptionFraction); }
  void SetInterceptionFraction(double value) { SetValue(kInterceptionFraction, value); }
  const std::string &InterceptionFractionAttribute(const std::string &informationType) const {
    return Attribute(kInterceptionFraction, informationType);
  }
  void SetInterceptionFractionAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kInterceptionFraction, informationType, text);
  }
  // Period and rate are independent rows; changing one does not rescale the other.
  double IrrigationPeriod() const { return Value(kIrrigationPeriod); }
  void SetIrrigationPeriod(double value) { SetValue(kIrrigationPeriod, value); }
  const std::string &IrrigationPeriodAttribute(const std::string &informationType) const {
    return Attribute(kIrrigationPeriod, informationType);
  }
  void SetIrrigationPeriodAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kIrrigationPeriod, informationType, text);
  }
  double IrrigationRate() const { return Value(kIrrigationRate); }
  void SetIrrigationRate(double value) { SetValue(kIrrigationRate, value); }
  const std::string &IrrigationRateAttribute(const std::string &informationType) const {
    return Attribute(kIrrigationRate, informationType);
  }
  void SetIrrigationRateAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kIrrigationRate, informationType, text);
  }
  double LongTermDepositionAndBuildup() const { return Value(kLongTermDepositionAndBuildup); }
  void SetLongTermDepositionAndBuildup(double value) { SetValue(kLongTermDepositionAndBuildup, value); }
  const std::string &LongTermDepositionAndBuildupAttribute(const std::string &informationType) const {
    return Attribute(kLongTermDepositionAndBuildup, informationType);
  }
  void SetLongTermDepositionAndBuildupAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kLongTermDepositionAndBuildup, informationType, text);
  }
  // In the soil-to-milk formula this ratio is added to the plant uptake. Zero therefore removes
  // only the soil carried on the pasture, not what the plant took up through its roots.
  double PlantMassLoadingFactorForPasture() const { return Value(kPlantMassLoadingFactorForPasture); }
  void SetPlantMassLoadingFactorForPasture(double value) {
    SetValue(kPlantMassLoadingFactorForPasture, value);
  }
  const std::string &PlantMassLoadingFactorForPastureAttribute(const std::string &informationType) const {
    return Attribute(kPlantMassLoadingFactorForPasture, informationType);
  }
  void SetPlantMassLoadingFactorForPastureAttribute(const std::string &informationType,
                                                    const std::string &text) {
    SetAttribute(kPlantMassLoadingFactorForPasture, informationType, text);
  }
  // Kept apart from the pasture factor in row 10, so a change meant for both has to be made
  // through both setters.
  double PlantMassLoadingFactorForVegetables() const { return Value(kPlantMassLoadingFactorForVegetables); }
  void SetPlantMassLoadingFactorForVegetables(double value) {
    SetValue(kPlantMassLoadingFactorForVegetables, value);
  }
  const std::string &PlantMassLoadingFactorForVegetablesAttribute(const std::string &informationType) const {
    return Attribute(kPlantMassLoadingFactorForVegetables, informationType);
  }
  void SetPlantMassLoadingFactorForVegetablesAttribute(const std::string &informationType,
                                                       const std::string &text) {
    SetAttribute(kPlantMassLoadingFactorForVegetables, informationType, text);
  }
  double WetPlantYield() const { return Value(kWetPlantYield); }
  void SetWetPlantYield(double value) { SetValue(kWetPlantYield, value); }
  double QuantityOfPastureIngestedByBeefCattle() const {
    return Value(kQuantityOfPastureIngestedByBeefCattle);
  }
  void SetQuantityOfPastureIngestedByBeefCattle(double value) {
    SetValue(kQuantityOfPastureIngestedByBeefCattle, value);
  }
  // The text accessors of both pasture rows spell "by" in lower case while the value accessors
  // spell "By". Names are case-sensitive, so callers must follow each spelling.
  const std::string &
  QuantityOfPastureIngestedbyBeefCattleAttribute(const std::string &informationType) const {
    return Attribute(kQuantityOfPastureIngestedByBeefCattle, informationType);
  }
  void SetQuantityOfPastureIngestedbyBeefCattleAttribute(const std::string &informationType,
                                                         const std::string &text) {
    SetAttribute(kQuantityOfPastureIngestedByBeefCattle, informationType, text);
  }
  // The milk model takes this quantity in kg/day, and a value in another unit would have to be
  // converted before it is set.
  double QuantityOfPastureIngestedByDairyCattle() const {
    return Value(kQuantityOfPastureIngestedByDairyCattle);
  }
  void SetQuantityOfPastureIngestedByDairyCattle(double value) {
    SetValue(kQuantityOfPastureIngestedByDairyCattle, value);
  }
  const std::string &
  QuantityOfPastureIngestedbyDairyCattleAttribute(const std::string &informationType) const {
    return Attribute(kQuantityOfPastureIngestedByDairyCattle, informationType);
  }
  void SetQuantityOfPastureIngestedbyDairyCattleAttribute(const std::string &informationType,
                                                          const std::string &text) {
    SetAttribute(kQuantityOfPastureIngestedByDairyCattle, informationType, text);
  }
  // A new value here applies to beef and dairy cattle at once; the set cannot hold a different
  // soil intake for each.
  double QuantityOfSoilIngested() const { return Value(kQuantityOfSoilIngested); }
  void SetQuantityOfSoilIngested(double value) { SetValue(kQuantityOfSoilIngested, value); }
  const std::string &QuantityOfSoilIngestedAttribute(const std::string &informationType) const {
    return Attribute(kQuantityOfSoilIngested, informationType);
  }
  void SetQuantityOfSoilIngestedAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kQuantityOfSoilIngested, informationType, text);
  }
  double QuantityOfWaterIngestedByBeefCattle() const { return Value(kQuantityOfWaterIngestedByBeefCattle); }
  void SetQuantityOfWaterIngestedByBeefCattle(double value) {
    SetValue(kQuantityOfWaterIngestedByBeefCattle, value);
  }
  // The text accessors of this row spell "of" in lower case, unlike the value accessors above.
  const std::string &QuantityofWaterIngestedByBeefCattleAttribute(const std::string &informationType) const {
    return Attribute(kQuantityOfWaterIngestedByBeefCattle, informationType);
  }
  void SetQuantityofWaterIngestedByBeefCattleAttribute(const std::string &informationType,
                                                       const std::string &text) {
    SetAttribute(kQuantityOfWaterIngestedByBeefCattle, informationType, text);
  }
  // The milk model takes this in L/day, and its water-to-milk factor is proportional to it:
  // doubling the water doubles the factor.
  double QuantityOfWaterIngestedByDairyCattle() const { return Value(kQuantityOfWaterIngestedByDairyCattle); }
  void SetQuantityOfWaterIngestedByDairyCattle(double value) {
    SetValue(kQuantityOfWaterIngestedByDairyCattle, value);
  }
  double SoilLeachingRate() const { return Value(kSoilLeachingRate); }
  void SetSoilLeachingRate(double value) { SetValue(kSoilLeachingRate, value); }
  double TranslocationFactor() const { return Value(kTranslocationFactor); }
  void SetTranslocationFactor(double value) { SetValue(kTranslocationFactor, value); }
  double WeatherHalfLife() const { return Value(kWeatherHalfLife); }
  void SetWeatherHalfLife(double value) { SetValue(kWeatherHalfLife, value); }
  double AboveGroundExposureTimeForVegetables() const { return Value(kAboveGroundExposureTimeForVegetables); }
  void SetAboveGroundExposureTimeForVegetables(double value) {
    SetValue(kAboveGroundExposureTimeForVegetables, value);
  }
};
