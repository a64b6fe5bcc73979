/*
 * Checks how a toxicological profile derives yes/no flags from its text fields and how it trades
 * numbers and texts with arrays. Flags are read back after the setters have stored the texts.
 * Numbers go in through one build call and come out through two others, one that sets the array's
 * bounds itself and one that keeps the caller's. Position is the only link between an element and
 * its property, so a shifted index would put a value under the wrong name.
 */
#include "risklib/humanhealth/clsHHToxicologicalProfile.h"

#include <gtest/gtest.h>

#include "platform/vbrt/RtError.h"

namespace {

// The match is case-sensitive and on the whole word. "YES" makes the substance volatile but "Yes"
// does not, "Both" sets both health flags, and the lower-case row sets none. Empty texts give
// false throughout.
TEST(ToxicologicalProfile, DerivedFlagsCompareExactly) {
  struct Case {
    const char *anatype, *healthType, *volatileText;
    bool radionuclide, inorganic, carcinogen, noncarcinogen, volatileOrganic;
  } cases[] = {
      {"Radionuclides", "Carcinogen", "YES", true, false, true, false, true},
      {"Inorganics", "Noncarcinogen", "NO", false, true, false, true, false},
      {"Organics", "Both", "Yes", false, false, true, true, false},
      {"radionuclides", "both", "yes", false, false, false, false, false},
      {"", "", "", false, false, false, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.anatype) + "/" + c.healthType + "/" + c.volatileText);
    clsHHToxicologicalProfile profile;
    profile.SetAnatype(c.anatype);
    profile.SetHealthType(c.healthType);
    profile.SetVolatileOrganicString(c.volatileText);
    EXPECT_EQ(profile.Radionuclide(), c.radionuclide);
    EXPECT_EQ(profile.InOrganic(), c.inorganic);
    EXPECT_EQ(profile.Carcinogen(), c.carcinogen);
    EXPECT_EQ(profile.Noncarcinogen(), c.noncarcinogen);
    EXPECT_EQ(profile.VolatileOrganic(), c.volatileOrganic);
  }
}

TEST(ToxicologicalProfile, ValuesTravelByPositionThroughTheArrays) {
  vbrt::Array<double> given(1, 34);
  // Each position gets its own value, and quarters are exact in binary, so EXPECT_EQ can compare
  // without a tolerance. Position 20, for example, holds 5.
  for (long i = 1; i <= 34; ++i)
    given(i) = i / 4.0;
  clsHHToxicologicalProfile profile;
  profile.BuildToxicologicalInformationFromArray(given);
  struct Case {
    double (clsHHToxicologicalProfile::*get)() const;
    long position;
  } cases[] = {{&clsHHToxicologicalProfile::OralReferenceDoseWater, 1},
               {&clsHHToxicologicalProfile::OralSlopeFactorDiet, 6},
               {&clsHHToxicologicalProfile::DermalSlopeFactorSoil, 14},
               {&clsHHToxicologicalProfile::ExternalSlopeFactor, 15},
               {&clsHHToxicologicalProfile::BvDry, 17},
               {&clsHHToxicologicalProfile::MilkBioaccumulationFactor, 18},
               {&clsHHToxicologicalProfile::BeefBioaccumulationFactor, 19},
               {&clsHHToxicologicalProfile::FishBioaccumulationFactor, 20},
               {&clsHHToxicologicalProfile::AbsorptionFactor, 23},
               {&clsHHToxicologicalProfile::SoilSaturation, 26},
               {&clsHHToxicologicalProfile::OralSubChronicReferenceDoseDiet, 29},
               {&clsHHToxicologicalProfile::DermalSubchronicReferenceDoseSoil, 33},
               {&clsHHToxicologicalProfile::RadionuclideWaterInhalationExposureFactor, 34}};
  for (const Case &c : cases)
    EXPECT_EQ((profile.*c.get)(), c.position / 4.0) << c.position;

  // The odd bounds 5 to 90 show that this call replaces them with 0 to 34. Element 0 belongs to no
  // property and comes back as 0, while the last holds 34 / 4 = 8.5.
  vbrt::Array<double> returned(5, 90);
  profile.ReturnToxicologicalInformationToAnArray(returned);
  ASSERT_EQ(returned.LBound(), 0);
  ASSERT_EQ(returned.UBound(), 34);
  EXPECT_EQ(returned(0), 0);
  EXPECT_EQ(returned(34), 8.5);

  // Here the caller's bounds stay. The markers at 0 and 40 lie outside positions 1 to 34 and must
  // survive the call.
  vbrt::Array<double> wider(0, 40);
  wider(0) = -1;
  wider(40) = -2;
  profile.PutToxicologicalInformationIntoAnArray(wider);
  EXPECT_EQ(wider(0), -1);
  EXPECT_EQ(wider(40), -2);
  EXPECT_EQ(wider(20), 5);
  // Twenty elements cannot hold 34 positions, so writing and reading both raise an error.
  vbrt::Array<double> shorter(1, 20);
  EXPECT_THROW(profile.PutToxicologicalInformationIntoAnArray(shorter), vbrt::RtError);
  EXPECT_THROW(profile.BuildToxicologicalInformationFromArray(shorter), vbrt::RtError);
}

TEST(ToxicologicalProfile, CharacteristicsComeFromElementsOneToFive) {
  // Elements 0 and 6 are decoys: an index off by one would bring "unused" or "ignored" into a
  // property.
  vbrt::Array<std::string> texts(0, 6);
  const char *given[] = {"unused",     "Cesium-137", "10045-97-3", "Radionuclides",
                         "Carcinogen", "NO",         "ignored"};
  for (long i = 0; i <= 6; ++i)
    texts(i) = given[i];
  clsHHToxicologicalProfile profile;
  profile.BuildToxicologicalCharacteristicsFromArray(texts);
  EXPECT_EQ(profile.Name(), "Cesium-137");
  EXPECT_EQ(profile.CAS(), "10045-97-3");
  EXPECT_TRUE(profile.Radionuclide());
  EXPECT_EQ(profile.HealthType(), "Carcinogen");
  EXPECT_FALSE(profile.VolatileOrganic());
  // With an upper bound of 4 the volatility text at element 5 is missing, which is an error and
  // not an empty text.
  vbrt::Array<std::string> tooFew(1, 4);
  EXPECT_THROW(profile.BuildToxicologicalCharacteristicsFromArray(tooFew), vbrt::RtError);
}

} // namespace
