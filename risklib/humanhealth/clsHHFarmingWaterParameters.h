/*
 * Keeps irrigation, plant and cattle-drinking factors as numbers looked up by scenario id, water
 * kind and row. A named getter and its setter share one Row constant and defer to the inherited
 * lookup, so a value is tied to the scenario and kind it was set for. Texts are looked up by row
 * and information type alone. Seven rows have named text accessors; the other six are reached by
 * name as numbers only.
 */
#pragma once
// The exposure factors of the food chains that start from surface water or groundwater: the
// irrigation of vegetables and the water that beef and dairy cattle drink, per scenario id and
// water kind. The engine keeps one set for the residential farm (scenario 1) and one for the
// agricultural farm (scenario 3); the groundwater tables load no attribute texts.
#include "risklib/humanhealth/HHParameterSet.h"

// The accessors pass a number on as given, with no range test or unit conversion at this level, so
// the caller must supply the unit that the consuming model expects, such as L/day for the water
// that cattle drink.
class clsHHFarmingWaterParameters : public hhparameters::KeyedParameterSet {
public:
  // Parameter numbers: the "TableIndexer" rows of the scenario tables.
  enum Row : long {
    // Rows 9 and 10 belong to the cattle and the rest to the irrigated vegetables, so the
    // vegetable rows do not form one unbroken block: they are 1 to 8 and 11 to 13.
    kAboveGroundExposureTimeForVegetables = 1,
    kAreaDensityForRootZone = 2,
    kInterceptionFraction = 3,
    kIrrigationPeriod = 4,
    kIrrigationRate = 5,
    kLongTermDepositionAndBuildup = 6,
    kPlantMassLoadingFactorForVegetables = 7,
    kWetPlantYield = 8,
    kQuantityOfWaterIngestedByBeefCattle = 9,
    kQuantityOfWaterIngestedByDairyCattle = 10,
    kSoilLeachingRate = 11,
    kTranslocationFactor = 12,
    kWeatherHalfLife = 13,
  };
  // Equal to the last Row number and passed to the base class, so it has to grow together with the
  // enum.
  static constexpr long kParameterCount = 13;

  // Surface water comes first and groundwater second; the base tells the two names apart by
  // position only.
  clsHHFarmingWaterParameters() : KeyedParameterSet(kParameterCount, "Surfacewater", "Groundwater") {}

  double AboveGroundExposureTimeForVegetables(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kAboveGroundExposureTimeForVegetables);
  }
  void SetAboveGroundExposureTimeForVegetables(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kAboveGroundExposureTimeForVegetables, value);
  }
  double AreaDensityForRootZone(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kAreaDensityForRootZone);
  }
  void SetAreaDensityForRootZone(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kAreaDensityForRootZone, value);
  }
  // The lookup carries no water kind, so a caller asking about groundwater gets the same text as
  // one asking about surface water.
  const std::string &AreaDensityForRootZoneAttribute(const std::string &informationType) const {
    return Attribute(kAreaDensityForRootZone, informationType);
  }
  void SetAreaDensityForRootZoneAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kAreaDensityForRootZone, informationType, text);
  }
  double InterceptionFraction(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kInterceptionFraction);
  }
  void SetInterceptionFraction(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kInterceptionFraction, value);
  }
  const std::string &InterceptionFractionAttribute(const std::string &informationType) const {
    return Attribute(kInterceptionFraction, informationType);
  }
  // For the same reason a text set here is seen for both water kinds and for every scenario id in
  // this set.
  void SetInterceptionFractionAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kInterceptionFraction, informationType, text);
  }
  double IrrigationPeriod(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kIrrigationPeriod);
  }
  void SetIrrigationPeriod(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kIrrigationPeriod, value);
  }
  const std::string &IrrigationPeriodAttribute(const std::string &informationType) const {
    return Attribute(kIrrigationPeriod, informationType);
  }
  void SetIrrigationPeriodAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kIrrigationPeriod, informationType, text);
  }
  // Rate and period are separate rows, 5 and 4. Setting one does not rescale the other, so a
  // change meant to keep the total water applied must set both.
  double IrrigationRate(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kIrrigationRate);
  }
  void SetIrrigationRate(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kIrrigationRate, value);
  }
  const std::string &IrrigationRateAttribute(const std::string &informationType) const {
    return Attribute(kIrrigationRate, informationType);
  }
  void SetIrrigationRateAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kIrrigationRate, informationType, text);
  }
  // A number held in its own row. It is not derived here from the irrigation period or the
  // leaching rate, so changing those leaves it as it was.
  double LongTermDepositionAndBuildup(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kLongTermDepositionAndBuildup);
  }
  void SetLongTermDepositionAndBuildup(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kLongTermDepositionAndBuildup, value);
  }
  const std::string &LongTermDepositionAndBuildupAttribute(const std::string &informationType) const {
    return Attribute(kLongTermDepositionAndBuildup, informationType);
  }
  void SetLongTermDepositionAndBuildupAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kLongTermDepositionAndBuildup, informationType, text);
  }
  // Held apart from the factor of the same name in clsHHFarmingSoilParameters, so a change for the
  // water chain does not reach the soil chain.
  double PlantMassLoadingFactorForVegetables(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kPlantMassLoadingFactorForVegetables);
  }
  void SetPlantMassLoadingFactorForVegetables(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kPlantMassLoadingFactorForVegetables, value);
  }
  const std::string &PlantMassLoadingFactorForVegetablesAttribute(const std::string &informationType) const {
    return Attribute(kPlantMassLoadingFactorForVegetables, informationType);
  }
  void SetPlantMassLoadingFactorForVegetablesAttribute(const std::string &informationType,
                                                       const std::string &text) {
    SetAttribute(kPlantMassLoadingFactorForVegetables, informationType, text);
  }
  double WetPlantYield(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kWetPlantYield);
  }
  void SetWetPlantYield(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kWetPlantYield, value);
  }
  // This is Qw in the water-to-beef factor: 50 L/day with a transfer coefficient of 0.02 day/kg
  // gives 1, or 0.001 for a radionuclide's risk.
  double QuantityOfWaterIngestedByBeefCattle(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kQuantityOfWaterIngestedByBeefCattle);
  }
  void SetQuantityOfWaterIngestedByBeefCattle(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kQuantityOfWaterIngestedByBeefCattle, value);
  }
  // The name has a lower-case "of", unlike the value accessors of the same row 9, and callers must
  // spell it that way.
  const std::string &QuantityofWaterIngestedByBeefCattleAttribute(const std::string &informationType) const {
    return Attribute(kQuantityOfWaterIngestedByBeefCattle, informationType);
  }
  void SetQuantityofWaterIngestedByBeefCattleAttribute(const std::string &informationType,
                                                       const std::string &text) {
    SetAttribute(kQuantityOfWaterIngestedByBeefCattle, informationType, text);
  }
  // Dairy cattle have their own row, 10, so setting the beef quantity leaves this one unchanged.
  double QuantityOfWaterIngestedByDairyCattle(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kQuantityOfWaterIngestedByDairyCattle);
  }
  void SetQuantityOfWaterIngestedByDairyCattle(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kQuantityOfWaterIngestedByDairyCattle, value);
  }
  // The key has no contaminant in it, so one leaching rate serves all contaminants of a scenario
  // and water kind.
  double SoilLeachingRate(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kSoilLeachingRate);
  }
  void SetSoilLeachingRate(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kSoilLeachingRate, value);
  }
  double TranslocationFactor(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kTranslocationFactor);
  }
  void SetTranslocationFactor(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kTranslocationFactor, value);
  }
  // Returned as a half-life; no conversion to a decay rate takes place here, so a caller that
  // needs a rate has to make it.
  double WeatherHalfLife(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kWeatherHalfLife);
  }
  void SetWeatherHalfLife(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kWeatherHalfLife, value);
  }
};
