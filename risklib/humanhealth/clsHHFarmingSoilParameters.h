/*
 * Holds the soil-side cattle and plant factors as numbers keyed by scenario id, soil kind and row,
 * with descriptive texts keyed by row and information type. The named accessors are thin: each
 * passes one Row constant to the inherited Value, SetValue, Attribute or SetAttribute, and the
 * class adds no storage of its own. A getter and its setter meet only through the same scenario
 * id, kind and row. Texts take no scenario or kind, so one text serves them all.
 */
#pragma once
// The exposure factors of the food chains that start from soil or sediment: the cattle's feed
// from the site, their time on the site, the pasture and soil they ingest and the plant mass
// loading factors, per scenario id and soil kind. The engine keeps one set for the
// residential farm (scenario 1, "Residential Farming Soil" / "... Sediment") and one for the
// agricultural farm (scenario 3, "Agricultural Farming Soil" / "... Sediment").
#include "risklib/humanhealth/HHParameterSet.h"

// Scenario id and soil kind are both plain long arguments in the accessors, so the compiler
// accepts them in the wrong order; keep the scenario first and the kind second in every call.
class clsHHFarmingSoilParameters : public hhparameters::KeyedParameterSet {
public:
  // Parameter numbers: the "TableIndexer" rows of the scenario tables.
  enum Row : long {
    // These numbers tie the code to table rows, so renumbering one here without the table would
    // put a value under another factor's name. Beef and dairy cattle have separate rows: 1, 3, 7
    // and 9 for beef, 2, 4, 8 and 10 for dairy.
    kFractionOfBeefCattlesFoodFromSite = 1,
    kFractionOfDairyCattlesFoodFromSite = 2,
    kFractionOfYearBeefCattleAreOnSite = 3,
    kFractionOfYearDairyCattleAreOnSite = 4,
    // Rows 5 and 6 are split by plant and not by animal: one pasture factor stands for beef and
    // dairy cattle alike.
    kPlantMassLoadingFactorForPasture = 5,
    kPlantMassLoadingFactorForVegetables = 6,
    kQuantityOfPastureIngestedByBeefCattle = 7,
    kQuantityOfPastureIngestedByDairyCattle = 8,
    kQuantityOfSoilIngestedByBeefCattle = 9,
    kQuantityOfSoilIngestedByDairyCattle = 10,
  };
  // Must stay equal to the highest Row number, as the constructor hands it to the base class; a
  // new row 11 needs 11 here too.
  static constexpr long kParameterCount = 10;

  // The base takes the two kind names by position, so their order matters.
  clsHHFarmingSoilParameters() : KeyedParameterSet(kParameterCount, "Soil", "Sediment") {}

  // This is Fs in the soil-to-beef factor. It scales only the pasture part: with 10 kg/day of
  // pasture, a full year on site and Fs 0.8, 8 kg/day counts as pasture from the site.
  double FractionOfBeefCattlesFoodFromSite(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kFractionOfBeefCattlesFoodFromSite);
  }
  void SetFractionOfBeefCattlesFoodFromSite(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kFractionOfBeefCattlesFoodFromSite, value);
  }
  // Returns a reference and not a copy, so a caller that needs the text after the set changes or
  // is gone should take its own copy. The other text getters here do the same.
  const std::string &FractionOfBeefCattlesFoodFromSiteAttribute(const std::string &informationType) const {
    return Attribute(kFractionOfBeefCattlesFoodFromSite, informationType);
  }
  void SetFractionOfBeefCattlesFoodFromSiteAttribute(const std::string &informationType,
                                                     const std::string &text) {
    SetAttribute(kFractionOfBeefCattlesFoodFromSite, informationType, text);
  }
  double FractionOfDairyCattlesFoodFromSite(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kFractionOfDairyCattlesFoodFromSite);
  }
  void SetFractionOfDairyCattlesFoodFromSite(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kFractionOfDairyCattlesFoodFromSite, value);
  }
  const std::string &FractionOfDairyCattlesFoodFromSiteAttribute(const std::string &informationType) const {
    return Attribute(kFractionOfDairyCattlesFoodFromSite, informationType);
  }
  void SetFractionOfDairyCattlesFoodFromSiteAttribute(const std::string &informationType,
                                                      const std::string &text) {
    SetAttribute(kFractionOfDairyCattlesFoodFromSite, informationType, text);
  }
  // This is Fp, which scales pasture and swallowed soil alike: at 0.5 both intakes are halved, and
  // at 0 the whole soil-to-beef factor becomes 0.
  double FractionOfYearBeefCattleAreOnSite(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kFractionOfYearBeefCattleAreOnSite);
  }
  void SetFractionOfYearBeefCattleAreOnSite(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kFractionOfYearBeefCattleAreOnSite, value);
  }
  const std::string &FractionOfYearBeefCattleAreOnSiteAttribute(const std::string &informationType) const {
    return Attribute(kFractionOfYearBeefCattleAreOnSite, informationType);
  }
  void SetFractionOfYearBeefCattleAreOnSiteAttribute(const std::string &informationType,
                                                     const std::string &text) {
    SetAttribute(kFractionOfYearBeefCattleAreOnSite, informationType, text);
  }
  // The named accessors for this row cover the number and no text, as with the dairy soil quantity
  // in row 10.
  double FractionOfYearDairyCattleAreOnSite(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kFractionOfYearDairyCattleAreOnSite);
  }
  void SetFractionOfYearDairyCattleAreOnSite(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kFractionOfYearDairyCattleAreOnSite, value);
  }
  // This is MLF, the soil carried on the pasture. It is added to the plant uptake before the
  // product with the pasture eaten, so it still counts when the uptake is 0: 4 kg/day of site
  // pasture at 0.25 carries 1 kg/day.
  double PlantMassLoadingFactorForPasture(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kPlantMassLoadingFactorForPasture);
  }
  void SetPlantMassLoadingFactorForPasture(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kPlantMassLoadingFactorForPasture, value);
  }
  const std::string &PlantMassLoadingFactorForPastureAttribute(const std::string &informationType) const {
    return Attribute(kPlantMassLoadingFactorForPasture, informationType);
  }
  void SetPlantMassLoadingFactorForPastureAttribute(const std::string &informationType,
                                                    const std::string &text) {
    SetAttribute(kPlantMassLoadingFactorForPasture, informationType, text);
  }
  // Row 6 here, but row 7 in clsHHFarmingWaterParameters, so the Row constants of the two classes
  // must not be exchanged.
  double PlantMassLoadingFactorForVegetables(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kPlantMassLoadingFactorForVegetables);
  }
  void SetPlantMassLoadingFactorForVegetables(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kPlantMassLoadingFactorForVegetables, value);
  }
  const std::string &PlantMassLoadingFactorForVegetablesAttribute(const std::string &informationType) const {
    return Attribute(kPlantMassLoadingFactorForVegetables, informationType);
  }
  void SetPlantMassLoadingFactorForVegetablesAttribute(const std::string &informationType,
                                                       const std::string &text) {
    SetAttribute(kPlantMassLoadingFactorForVegetables, informationType, text);
  }
  double QuantityOfPastureIngestedByBeefCattle(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kQuantityOfPastureIngestedByBeefCattle);
  }
  void SetQuantityOfPastureIngestedByBeefCattle(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kQuantityOfPastureIngestedByBeefCattle, value);
  }
  // The name has a lower-case "by", unlike the value accessors of the same row 7, and callers must
  // spell it that way.
  const std::string &
  QuantityOfPastureIngestedbyBeefCattleAttribute(const std::string &informationType) const {
    return Attribute(kQuantityOfPastureIngestedByBeefCattle, informationType);
  }
  void SetQuantityOfPastureIngestedbyBeefCattleAttribute(const std::string &informationType,
                                                         const std::string &text) {
    SetAttribute(kQuantityOfPastureIngestedByBeefCattle, informationType, text);
  }
  double QuantityOfPastureIngestedByDairyCattle(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kQuantityOfPastureIngestedByDairyCattle);
  }
  void SetQuantityOfPastureIngestedByDairyCattle(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kQuantityOfPastureIngestedByDairyCattle, value);
  }
  const std::string &
  QuantityOfPastureIngestedbyDairyCattleAttribute(const std::string &informationType) const {
    return Attribute(kQuantityOfPastureIngestedByDairyCattle, informationType);
  }
  void SetQuantityOfPastureIngestedbyDairyCattleAttribute(const std::string &informationType,
                                                          const std::string &text) {
    SetAttribute(kQuantityOfPastureIngestedByDairyCattle, informationType, text);
  }
  double QuantityOfSoilIngestedByBeefCattle(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kQuantityOfSoilIngestedByBeefCattle);
  }
  void SetQuantityOfSoilIngestedByBeefCattle(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kQuantityOfSoilIngestedByBeefCattle, value);
  }
  // The name mentions no animal, but the text belongs to the beef quantity in row 9 and not to the
  // dairy quantity in row 10.
  const std::string &QuantityOfSoilIngestedAttribute(const std::string &informationType) const {
    return Attribute(kQuantityOfSoilIngestedByBeefCattle, informationType);
  }
  void SetQuantityOfSoilIngestedAttribute(const std::string &informationType, const std::string &text) {
    SetAttribute(kQuantityOfSoilIngestedByBeefCattle, informationType, text);
  }
  double QuantityOfSoilIngestedByDairyCattle(long scenarioId, long soilKind) const {
    return Value(scenarioId, soilKind, kQuantityOfSoilIngestedByDairyCattle);
  }
  void SetQuantityOfSoilIngestedByDairyCattle(long scenarioId, long soilKind, double value) {
    SetValue(scenarioId, soilKind, kQuantityOfSoilIngestedByDairyCattle, value);
  }
};
