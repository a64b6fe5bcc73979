/*
 * Keeps eleven exposure factors per scenario and water kind, and a text per factor and information
 * type, behind named accessors. The accessors hold no data and check nothing themselves: each adds
 * one row number to its arguments and hands them to the inherited Value, SetValue, Attribute or
 * SetAttribute. The constructor tells the base class how many rows there are and which two table
 * suffixes belong to the water kinds. Value calls need a scenario id and a water kind; attribute
 * calls take neither, so a text set for a factor is shared by the scenarios and both waters.
 */
#pragma once
// The exposure factors of the water pathways (water ingestion, inhalation, dermal contact and
// fish ingestion) per scenario id and water kind (1 surface water, 2 groundwater), loaded from
// "<Scenario> Surfacewater" and "<Scenario> Groundwater"; there is no excavation table, so
// scenario 5 keeps 0. Fish ingestion takes its exposure frequency from row 11, not row 5.
#include "risklib/humanhealth/HHParameterSet.h"

// The class adds names to KeyedParameterSet and no field or override, so loading, storage and the
// treatment of unknown keys are the base class's.
class clsHHWaterScenarioParameters : public hhparameters::KeyedParameterSet {
public:
  // Parameter numbers: the "TableIndexer" rows of the scenario tables.
  enum Row : long {
    // The numbers are a contract with the tables and cannot be reordered freely: a row inserted in
    // the middle would make an accessor read its neighbour's factor. With kSurfaceArea at 2,
    // SurfaceArea(1, 2) becomes Value(1, 2, 2), the second row for scenario 1 in groundwater.
    kBodyWeight = 1,
    kSurfaceArea = 2,
    kLifeTime = 3,
    kExposureDuration = 4,
    kExposureFrequency = 5,
    kExposureTime = 6,
    kFractionIngested = 7,
    kFishIngestionRate = 8,
    kInhalationRate = 9,
    kWaterIngestionRate = 10,
    kFishExposureFrequency = 11,
  };
  // Equals the highest Row number, as the rows run from 1 to 11 without a gap; a twelfth row needs
  // this raised together with the enum.
  static constexpr long kParameterCount = 11;

  // The first suffix goes with water kind 1 and the second with 2; swapping them would exchange
  // the surface water and groundwater factors without a compile error.
  clsHHWaterScenarioParameters() : KeyedParameterSet(kParameterCount, "Surfacewater", "Groundwater") {}

  // The scenario id comes first and the water kind second. Both are long, so a swapped call still
  // compiles: (3, 1) is scenario 3 in surface water, while (1, 3) would be scenario 1 with a water
  // kind that is neither of the two.
  double BodyWeight(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kBodyWeight);
  }
  void SetBodyWeight(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kBodyWeight, value);
  }
  // The text comes back by reference, so a caller that must keep it beyond a later change, or
  // beyond the object's life, takes a copy.
  const std::string &BodyWeightAttribute(const std::string &informationType) const {
    return Attribute(kBodyWeight, informationType);
  }
  void SetBodyWeightAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kBodyWeight, informationType, text);
  }
  double SurfaceArea(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kSurfaceArea);
  }
  void SetSurfaceArea(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kSurfaceArea, value);
  }
  const std::string &SurfaceAreaAttribute(const std::string &informationType) const {
    return Attribute(kSurfaceArea, informationType);
  }
  void SetSurfaceAreaAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kSurfaceArea, informationType, text);
  }
  double LifeTime(long scenarioId, long waterKind) const { return Value(scenarioId, waterKind, kLifeTime); }
  void SetLifeTime(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kLifeTime, value);
  }
  const std::string &LifeTimeAttribute(const std::string &informationType) const {
    return Attribute(kLifeTime, informationType);
  }
  void SetLifeTimeAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kLifeTime, informationType, text);
  }
  double ExposureDuration(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kExposureDuration);
  }
  void SetExposureDuration(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kExposureDuration, value);
  }
  const std::string &ExposureDurationAttribute(const std::string &informationType) const {
    return Attribute(kExposureDuration, informationType);
  }
  void SetExposureDurationAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kExposureDuration, informationType, text);
  }
  double ExposureFrequency(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kExposureFrequency);
  }
  void SetExposureFrequency(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kExposureFrequency, value);
  }
  const std::string &ExposureFrequencyAttribute(const std::string &informationType) const {
    return Attribute(kExposureFrequency, informationType);
  }
  void SetExposureFrequencyAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kExposureFrequency, informationType, text);
  }
  double ExposureTime(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kExposureTime);
  }
  void SetExposureTime(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kExposureTime, value);
  }
  const std::string &ExposureTimeAttribute(const std::string &informationType) const {
    return Attribute(kExposureTime, informationType);
  }
  void SetExposureTimeAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kExposureTime, informationType, text);
  }
  double FractionIngested(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kFractionIngested);
  }
  void SetFractionIngested(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kFractionIngested, value);
  }
  const std::string &FractionIngestedAttribute(const std::string &informationType) const {
    return Attribute(kFractionIngested, informationType);
  }
  void SetFractionIngestedAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kFractionIngested, informationType, text);
  }
  double FishIngestionRate(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kFishIngestionRate);
  }
  void SetFishIngestionRate(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kFishIngestionRate, value);
  }
  double InhalationRate(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kInhalationRate);
  }
  void SetInhalationRate(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kInhalationRate, value);
  }
  const std::string &InhalationRateAttribute(const std::string &informationType) const {
    return Attribute(kInhalationRate, informationType);
  }
  void SetInhalationRateAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kInhalationRate, informationType, text);
  }
  double WaterIngestionRate(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kWaterIngestionRate);
  }
  void SetWaterIngestionRate(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kWaterIngestionRate, value);
  }
  const std::string &WaterIngestionRateAttribute(const std::string &informationType) const {
    return Attribute(kWaterIngestionRate, informationType);
  }
  void SetWaterIngestionRateAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kWaterIngestionRate, informationType, text);
  }
  // For scenario 3 in surface water this asks for Value(3, 1, 11), where ExposureFrequency(3, 1)
  // asks for Value(3, 1, 5); setting one leaves the other as it was.
  double FishExposureFrequency(long scenarioId, long waterKind) const {
    return Value(scenarioId, waterKind, kFishExposureFrequency);
  }
  void SetFishExposureFrequency(long scenarioId, long waterKind, double value) {
    SetValue(scenarioId, waterKind, kFishExposureFrequency, value);
  }
};
