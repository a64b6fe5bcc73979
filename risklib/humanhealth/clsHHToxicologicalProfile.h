#pragma once
// What the pathway models need to know about one contaminant: its name, CAS number, analyte
// type, carcinogen class and volatility, and 34 values (reference doses and slope factors
// per route and medium, subchronic reference doses, transfer and bioaccumulation factors,
// physical factors). One profile per row of the project's "Chemical Parameters"; the
// engine copies a profile's values into the pathway models before each calculation. A plain
// holder: nothing is checked or converted, and it never reads a database itself.
#include <array>
#include <string>

#include "platform/vbrt/Array.h"

class clsHHToxicologicalProfile {
public:
  static constexpr long kValueCount = 34;

  // Whether the contaminant takes part in the current calculation or report.
  bool Included = false;
  // The profile's key in its collection: the row's "TableIndexer" as text.
  std::string Key;

  const std::string &Name() const { return mTexts[1]; }
  void SetName(const std::string &text) { mTexts[1] = text; }
  const std::string &CAS() const { return mTexts[2]; }
  void SetCAS(const std::string &text) { mTexts[2] = text; }
  // "Organics", "Inorganics" or "Radionuclides".
  const std::string &Anatype() const { return mTexts[3]; }
  void SetAnatype(const std::string &text) { mTexts[3] = text; }
  // "Carcinogen", "Noncarcinogen" or "Both".
  const std::string &HealthType() const { return mTexts[4]; }
  void SetHealthType(const std::string &text) { mTexts[4] = text; }
  // "YES" marks a volatile organic; the text as the profile holds it (told where another
  // text, such as "Yes", leaves a contaminant not volatile).
  void SetVolatileOrganicString(const std::string &text) { mTexts[5] = text; }
  const std::string &VolatileOrganicString() const { return mTexts[5]; }

  // Derived on every read, comparing exactly (letter case counts).
  bool Radionuclide() const { return Anatype() == "Radionuclides"; }
  bool InOrganic() const { return Anatype() == "Inorganics"; }
  bool Carcinogen() const { return HealthType() == "Both" || HealthType() == "Carcinogen"; }
  bool Noncarcinogen() const { return HealthType() == "Both" || HealthType() == "Noncarcinogen"; }
  bool VolatileOrganic() const { return mTexts[5] == "YES"; }

  // Characteristics 1 to 5 (name, CAS, analyte type, carcinogen class, volatile-organic
  // text) from elements 1 to 5; an array without them raises 9.
  void BuildToxicologicalCharacteristicsFromArray(const vbrt::Array<std::string> &riskCharacteristics);
  // Values 1 to 34 from elements 1 to 34 (9 when the array lacks one).
  void BuildToxicologicalInformationFromArray(const vbrt::Array<double> &riskParameters);
  // Makes the array hold exactly the indexes 0 to 34: element i is value i, element 0 is 0.
  void ReturnToxicologicalInformationToAnArray(vbrt::Array<double> &riskParameters) const;
  // Writes values 1 to 34 into elements 1 to 34 of the array as it is, leaving its other
  // elements; an array without them raises 9 (the elements before stay written).
  void PutToxicologicalInformationIntoAnArray(vbrt::Array<double> &riskParameters) const;

  // The 34 values by their position (value i comes from column i + 5 of "Chemical
  // Parameters", counting from 1; the comment names the column).
  enum Value : long {
    kOralReferenceDoseWater = 1,                     // "Oral RfD Water"
    kOralSlopeFactorWater = 2,                       // "Oral SF Water"
    kOralReferenceDoseSoil = 3,                      // "Oral RfD Soil"
    kOralSlopeFactorSoil = 4,                        // "Oral SF Soil"
    kOralReferenceDoseDiet = 5,                      // "Oral RfD Diet"
    kOralSlopeFactorDiet = 6,                        // "Oral SF Diet"
    kInhalationReferenceDoseWater = 7,               // "Inhalation RfC Water"
    kInhalationSlopeFactorWater = 8,                 // "Inhalation UR/SF Water"
    kInhalationReferenceDoseSoil = 9,                // "Inhalation RfC Soil"
    kInhalationSlopeFactorSoil = 10,                 // "Inhalation UR/SF Soil"
    kDermalReferenceDoseWater = 11,                  // "Dermal RfD Water"
    kDermalSlopeFactorWater = 12,                    // "Dermal SF Water"
    kDermalReferenceDoseSoil = 13,                   // "Dermal RfD Soil"
    kDermalSlopeFactorSoil = 14,                     // "Dermal SF Soil"
    kExternalSlopeFactor = 15,                       // "External SF Soil"
    kBvWet = 16,                                     // "Wet BV"
    kBvDry = 17,                                     // "Dry BV"
    kMilkBioaccumulationFactor = 18,                 // "Milk BTF"
    kBeefBioaccumulationFactor = 19,                 // "Beef BTF"
    kFishBioaccumulationFactor = 20,                 // "Fish BTF"
    kVolatilizationFactor = 21,                      // "VF"
    kParticulateEmissionFactor = 22,                 // "PEF"
    kAbsorptionFactor = 23,                          // "ABS"
    kPermeabilityConstant = 24,                      // "KP"
    kHalfLife = 25,                                  // "HalfLife"
    kSoilSaturation = 26,                            // "CSAT"
    kOralSubChronicReferenceDoseWater = 27,          // "Oral Sub RfD Water"
    kOralSubChronicReferenceDoseSoil = 28,           // "Oral Sub RfD Soil"
    kOralSubChronicReferenceDoseDiet = 29,           // "Oral Sub RfD Diet"
    kInhalationSubChronicReferenceDoseWater = 30,    // "Inhalation Sub RfC Water"
    kInhalationSubChronicReferenceDoseSoil = 31,     // "Inhalation Sub RfC Soil"
    kDermalSubchronicReferenceDoseWater = 32,        // "Dermal Sub RfD Water"
    kDermalSubchronicReferenceDoseSoil = 33,         // "Dermal Sub RfD Soil"
    kRadionuclideWaterInhalationExposureFactor = 34, // "IEF"
  };
  double OralReferenceDoseWater() const { return mValues[kOralReferenceDoseWater]; }
  void SetOralReferenceDoseWater(double value) { mValues[kOralReferenceDoseWater] = value; }
  double OralSlopeFactorWater() const { return mValues[kOralSlopeFactorWater]; }
  void SetOralSlopeFactorWater(double value) { mValues[kOralSlopeFactorWater] = value; }
  double OralReferenceDoseSoil() const { return mValues[kOralReferenceDoseSoil]; }
  void SetOralReferenceDoseSoil(double value) { mValues[kOralReferenceDoseSoil] = value; }
  double OralSlopeFactorSoil() const { return mValues[kOralSlopeFactorSoil]; }
  void SetOralSlopeFactorSoil(double value) { mValues[kOralSlopeFactorSoil] = value; }
  double OralReferenceDoseDiet() const { return mValues[kOralReferenceDoseDiet]; }
  void SetOralReferenceDoseDiet(double value) { mValues[kOralReferenceDoseDiet] = value; }
  double OralSlopeFactorDiet() const { return mValues[kOralSlopeFactorDiet]; }
  void SetOralSlopeFactorDiet(double value) { mValues[kOralSlopeFactorDiet] = value; }
  double InhalationReferenceDoseWater() const { return mValues[kInhalationReferenceDoseWater]; }
  void SetInhalationReferenceDoseWater(double value) { mValues[kInhalationReferenceDoseWater] = value; }
  double InhalationSlopeFactorWater() const { return mValues[kInhalationSlopeFactorWater]; }
  void SetInhalationSlopeFactorWater(double value) { mValues[kInhalationSlopeFactorWater] = value; }
  double InhalationReferenceDoseSoil() const { return mValues[kInhalationReferenceDoseSoil]; }
  void SetInhalationReferenceDoseSoil(double value) { mValues[kInhalationReferenceDoseSoil] = value; }
  double InhalationSlopeFactorSoil() const { return mValues[kInhalationSlopeFactorSoil]; }
  void SetInhalationSlopeFactorSoil(double value) { mValues[kInhalationSlopeFactorSoil] = value; }
  double DermalReferenceDoseWater() const { return mValues[kDermalReferenceDoseWater]; }
  void SetDermalReferenceDoseWater(double value) { mValues[kDermalReferenceDoseWater] = value; }
  double DermalSlopeFactorWater() const { return mValues[kDermalSlopeFactorWater]; }
  void SetDermalSlopeFactorWater(double value) { mValues[kDermalSlopeFactorWater] = value; }
  double DermalReferenceDoseSoil() const { return mValues[kDermalReferenceDoseSoil]; }
  void SetDermalReferenceDoseSoil(double value) { mValues[kDermalReferenceDoseSoil] = value; }
  double DermalSlopeFactorSoil() const { return mValues[kDermalSlopeFactorSoil]; }
  void SetDermalSlopeFactorSoil(double value) { mValues[kDermalSlopeFactorSoil] = value; }
  double ExternalSlopeFactor() const { return mValues[kExternalSlopeFactor]; }
  void SetExternalSlopeFactor(double value) { mValues[kExternalSlopeFactor] = value; }
  double BvWet() const { return mValues[kBvWet]; }
  void SetBvWet(double value) { mValues[kBvWet] = value; }
  double BvDry() const { return mValues[kBvDry]; }
  void SetBvDry(double value) { mValues[kBvDry] = value; }
  double MilkBioaccumulationFactor() const { return mValues[kMilkBioaccumulationFactor]; }
  void SetMilkBioaccumulationFactor(double value) { mValues[kMilkBioaccumulationFactor] = value; }
  double BeefBioaccumulationFactor() const { return mValues[kBeefBioaccumulationFactor]; }
  void SetBeefBioaccumulationFactor(double value) { mValues[kBeefBioaccumulationFactor] = value; }
  double FishBioaccumulationFactor() const { return mValues[kFishBioaccumulationFactor]; }
  void SetFishBioaccumulationFactor(double value) { mValues[kFishBioaccumulationFactor] = value; }
  double VolatilizationFactor() const { return mValues[kVolatilizationFactor]; }
  void SetVolatilizationFactor(double value) { mValues[kVolatilizationFactor] = value; }
  double ParticulateEmissionFactor() const { return mValues[kParticulateEmissionFactor]; }
  void SetParticulateEmissionFactor(double value) { mValues[kParticulateEmissionFactor] = value; }
  double AbsorptionFactor() const { return mValues[kAbsorptionFactor]; }
  void SetAbsorptionFactor(double value) { mValues[kAbsorptionFactor] = value; }
  double PermeabilityConstant() const { return mValues[kPermeabilityConstant]; }
  void SetPermeabilityConstant(double value) { mValues[kPermeabilityConstant] = value; }
  double HalfLife() const { return mValues[kHalfLife]; }
  void SetHalfLife(double value) { mValues[kHalfLife] = value; }
  double SoilSaturation() const { return mValues[kSoilSaturation]; }
  void SetSoilSaturation(double value) { mValues[kSoilSaturation] = value; }
  double OralSubChronicReferenceDoseWater() const { return mValues[kOralSubChronicReferenceDoseWater]; }
  void SetOralSubChronicReferenceDoseWater(double value) {
    mValues[kOralSubChronicReferenceDoseWater] = value;
  }
  double OralSubChronicReferenceDoseSoil() const { return mValues[kOralSubChronicReferenceDoseSoil]; }
  void SetOralSubChronicReferenceDoseSoil(double value) { mValues[kOralSubChronicReferenceDoseSoil] = value; }
  double OralSubChronicReferenceDoseDiet() const { return mValues[kOralSubChronicReferenceDoseDiet]; }
  void SetOralSubChronicReferenceDoseDiet(double value) { mValues[kOralSubChronicReferenceDoseDiet] = value; }
  double InhalationSubChronicReferenceDoseWater() const {
    return mValues[kInhalationSubChronicReferenceDoseWater];
  }
  void SetInhalationSubChronicReferenceDoseWater(double value) {
    mValues[kInhalationSubChronicReferenceDoseWater] = value;
  }
  double InhalationSubChronicReferenceDoseSoil() const {
    return mValues[kInhalationSubChronicReferenceDoseSoil];
  }
  void SetInhalationSubChronicReferenceDoseSoil(double value) {
    mValues[kInhalationSubChronicReferenceDoseSoil] = value;
  }
  double DermalSubchronicReferenceDoseWater() const { return mValues[kDermalSubchronicReferenceDoseWater]; }
  void SetDermalSubchronicReferenceDoseWater(double value) {
    mValues[kDermalSubchronicReferenceDoseWater] = value;
  }
  double DermalSubchronicReferenceDoseSoil() const { return mValues[kDermalSubchronicReferenceDoseSoil]; }
  void SetDermalSubchronicReferenceDoseSoil(double value) {
    mValues[kDermalSubchronicReferenceDoseSoil] = value;
  }
  double RadionuclideWaterInhalationExposureFactor() const {
    return mValues[kRadionuclideWaterInhalationExposureFactor];
  }
  void SetRadionuclideWaterInhalationExposureFactor(double value) {
    mValues[kRadionuclideWaterInhalationExposureFactor] = value;
  }

private:
  std::array<std::string, 6> mTexts{};
  std::array<double, kValueCount + 1> mValues{};
};
