/*
 * Checks how room is made for one more contaminant in the numbered lists of the current session.
 * The contaminants come first and eleven pooled entries, one for each medium, follow them, so a
 * new contaminant takes the first pooled number and pushes the pooled entries up by one. The
 * fixture marks each entry with its number, and the tests follow these marks through
 * MakeRoomForANewContaminant or check that a ContaminantStateSnapshot brings the old state back.
 * All of it lives in the global session, which is set up before each test and released after it.
 */
#include "main/project/NewContaminantEntries.h"

#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSelectionState.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"

namespace {

using namespace modGlobalVariables;
using namespace modGlobalizedRoutines;

// Two soil contaminants and one groundwater contaminant, each entry marked by its number so
// that a moved entry can be recognised.
class NewContaminantEntriesTest : public ::testing::Test {
protected:
  void SetUp() override {
    CreateGlobalObjects();
    kova::CurrentSession().Contaminants().count = 3;
    // Slot 0 is a filler, 1 to 3 are the contaminants and 4 to 14 the pooled entries of media 1 to
    // 11, which makes 15.
    const size_t entries = 3 + 12;
    kova::CurrentSession().Contaminants().names.assign(entries, "");
    kova::CurrentSession().Contaminants().casNumbers.assign(entries, "");
    kova::CurrentSession().Contaminants().included.assign(entries, false);
    kova::CurrentSession().Contaminants().mayBeIncluded.assign(entries, false);
    kova::CurrentSession().Settings().estimationValuesA.assign(entries, 0);
    for (size_t i = 1; i < entries; ++i) {
      kova::CurrentSession().Contaminants().names[i] = "entry " + std::to_string(i);
      // The flag alternates from entry to entry, so a list shifted by one place too few or too
      // many shows the wrong value.
      kova::CurrentSession().Contaminants().included[i] = i % 2 == 1;
      kova::CurrentSession().Settings().estimationValuesA[i] = static_cast<double>(i);
    }
    // Contaminants 1 and 3 belong to medium 2 and contaminant 2 to medium 3; the leading 0 is the
    // filler.
    kova::CurrentSession().Contaminants().mediumOf = {0, 2, 3, 2};
    kova::CurrentSession().Contaminants().countPerMedium.assign(12, 0);
    kova::CurrentSession().Contaminants().countPerMedium[2] = 2;
    kova::CurrentSession().Contaminants().countPerMedium[3] = 1;
    kova::CurrentSession().Contaminants().ofMedium.assign(12, std::vector<long>{0});
    for (long m = 1; m <= 11; ++m)
      kova::CurrentSession().Contaminants().ofMedium[static_cast<size_t>(m)].push_back(
          3 + m); // the pooled entry last
    // These two lists replace what the loop put there, so they must come after it. Medium 2 has
    // contaminants 1 and 3 before its pooled entry 3 + 2 = 5, and medium 3 has contaminant 2
    // before entry 6.
    kova::CurrentSession().Contaminants().ofMedium[2] = {0, 1, 3, 5};
    kova::CurrentSession().Contaminants().ofMedium[3] = {0, 2, 6};
    kova::CurrentSession().Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
    kova::CurrentSession().Records().variographySets = std::make_shared<colVariographySets>();
    // Settings and variography sets are keyed by the entry number as text, so a moved entry has to
    // be filed under a new key. The scheme 100 + i marks where each one came from.
    for (long i = 1; i <= 3 + 11; ++i) {
      auto settings = std::make_shared<clsGeospatialParameters>();
      settings->setChosenInterpolationScheme(100 + i);
      kova::CurrentSession().Records().geospatialParameters->Add(std::to_string(i), settings);
      kova::CurrentSession().Records().variographySets->Add(std::to_string(i));
    }
    // This flag belongs to the collection and not to an entry, so it would be lost if the
    // collection were rebuilt without carrying it over.
    kova::CurrentSession().Records().geospatialParameters->setUseSamePercentileValueForAllContaminants(true);
    // The decision values of every entry, each marked by its number and its kind.
    kova::CurrentSession().Settings().doseCriteria.assign(entries, -999);
    kova::CurrentSession().Settings().costPerBlock.assign(entries, -999);
    for (long i = 1; i <= 3 + 11; ++i) {
      kova::CurrentSession().Settings().doseCriteria[static_cast<size_t>(i)] = 1000 + i;
      kova::CurrentSession().Settings().costPerBlock[static_cast<size_t>(i)] = 2000 + i;
      kova::CurrentSession().Records().remedialDesign->setConcentrationBasedGoal(i, 3000 + i);
      kova::CurrentSession().Records().remedialDesign->setPostRemediationConcentration(i, 4000 + i);
    }
  }
  // The four decision values of an entry: dose criterion, cost per block, goal and
  // post-remediation concentration.
  static std::vector<double> DecisionValues(long entry) {
    // An entry beyond the end of a list reads as -999, the same as one not given. The restore test
    // relies on this when it asks for entry 15, one past the last.
    const auto at = [entry](const std::vector<double> &list) {
      return static_cast<size_t>(entry) < list.size() ? list[static_cast<size_t>(entry)] : -999;
    };
    const clsRemedialDesign &remedial = *kova::CurrentSession().Records().remedialDesign;
    return {at(kova::CurrentSession().Settings().doseCriteria),
            at(kova::CurrentSession().Settings().costPerBlock), remedial.ConcentrationBasedGoal(entry),
            remedial.PostRemediationConcentration(entry)};
  }
  void TearDown() override { ReleaseGlobalObjects(); }
};

TEST_F(NewContaminantEntriesTest, PooledEntriesMoveUpWithTheirSettingsAndTheNewOneStartsFresh) {
  // Pointers taken beforehand let the test tell a moved object from an equal copy.
  const auto pooledSoilSettings = kova::CurrentSession().Records().geospatialParameters->Item("5");
  const auto pooledSoilVariography = kova::CurrentSession().Records().variographySets->Item("5");
  kova::CurrentSession().SetCurrentContaminant(5); // the pooled soil entry is shown
  const long added = MakeRoomForANewContaminant(8);
  // The new contaminant gets number 3 + 1 = 4, which was the pooled entry of medium 1 until now.
  EXPECT_EQ(added, 4);
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 4);
  // The current contaminant follows the entry it stood for: pooled entry 5 has become 6.
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), 6);
  EXPECT_EQ(kova::CurrentSession().Contaminants().names[3], "entry 3");
  EXPECT_EQ(kova::CurrentSession().Contaminants().names[4], "");
  for (long m = 1; m <= 11; ++m) {
    SCOPED_TRACE(m);
    // With three contaminants medium m's pooled entry was 3 + m, and with four it is 4 + m. For
    // medium 2 the name "entry 5" is now found at 6, and its scheme is still 103 + 2 = 105.
    const size_t pooled = static_cast<size_t>(4 + m);
    EXPECT_EQ(kova::CurrentSession().Contaminants().names[pooled], "entry " + std::to_string(3 + m));
    EXPECT_EQ(kova::CurrentSession().Settings().estimationValuesA[pooled], static_cast<double>(3 + m));
    EXPECT_EQ(kova::CurrentSession().Contaminants().included[pooled], (3 + m) % 2 == 1);
    EXPECT_EQ(kova::CurrentSession()
                  .Records()
                  .geospatialParameters->Item(std::to_string(4 + m))
                  ->ChosenInterpolationScheme(),
              103 + m);
  }
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Item("6"), pooledSoilSettings);
  EXPECT_EQ(kova::CurrentSession().Records().variographySets->Item("6"), pooledSoilVariography);
  // The new contaminant must get settings of its own with the default scheme, not those of the
  // pooled entry that held number 4 before.
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Item("4")->ChosenInterpolationScheme(),
            clsGeospatialParameters().ChosenInterpolationScheme());
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Count(), 4 + 11);
  EXPECT_EQ(kova::CurrentSession().Records().variographySets->Count(), 4 + 11);
  EXPECT_TRUE(
      kova::CurrentSession().Records().geospatialParameters->UseSamePercentileValueForAllContaminants());
  EXPECT_EQ(kova::CurrentSession().Contaminants().mediumOf[4], 8);
  EXPECT_EQ(kova::CurrentSession().Contaminants().countPerMedium[8], 1);
  // Medium 8 had only its pooled entry 11. The new contaminant 4 goes in before it, and the pooled
  // entry, now 12, stays last.
  EXPECT_EQ(kova::CurrentSession().Contaminants().ofMedium[8], (std::vector<long>{0, 4, 12}));
  EXPECT_EQ(kova::CurrentSession().Contaminants().ofMedium[2], (std::vector<long>{0, 1, 3, 6}));
  EXPECT_EQ(kova::CurrentSession().Contaminants().ofMedium[3], (std::vector<long>{0, 2, 7}));
}

// The pooled entry of medium m stood at 3 + m and stands at 4 + m afterwards, with its goal,
// post-remediation concentration, dose criterion and cost; the new contaminant has none given.
TEST_F(NewContaminantEntriesTest, TheDecisionValuesOfEveryEntryMoveWithIt) {
  // The current contaminant is a pooled entry and must move from 4 to 5, while the previous one is
  // a real contaminant below the gap and must stay at 2.
  kova::CurrentSession().SetCurrentContaminant(4);
  kova::CurrentSession().SetPreviousContaminant(2);
  MakeRoomForANewContaminant(10);
  for (long c = 1; c <= 3; ++c)
    EXPECT_EQ(DecisionValues(c), (std::vector<double>{1000.0 + c, 2000.0 + c, 3000.0 + c, 4000.0 + c})) << c;
  EXPECT_EQ(DecisionValues(4), (std::vector<double>{-999, -999, -999, -999}));
  // The values of medium 1 stood at entry 4 as 1004, 2004, 3004 and 4004, and are now expected at
  // entry 5.
  for (long m = 1; m <= 11; ++m)
    EXPECT_EQ(DecisionValues(4 + m), (std::vector<double>{1003.0 + m, 2003.0 + m, 3003.0 + m, 4003.0 + m}))
        << "pooled entry of medium " << m;
  EXPECT_EQ(kova::CurrentSession().CurrentContaminant(), 5);
  EXPECT_EQ(kova::CurrentSession().PreviousContaminant(), 2);
}

// A list that holds only the contaminants gets its pooled entries as not given.
TEST_F(NewContaminantEntriesTest, AShortDecisionListGetsItsMissingEntriesAsNotGiven) {
  // The list ends after the third contaminant. Making room must fill it up to the filler, four
  // contaminants and eleven pooled entries, 16 values in all, keep the first four and set the
  // other twelve to -999.
  kova::CurrentSession().Settings().doseCriteria = {0, 11, 12, 13};
  MakeRoomForANewContaminant(10);
  const std::vector<double> expected{0,    11,   12,   13,   -999, -999, -999, -999,
                                     -999, -999, -999, -999, -999, -999, -999, -999};
  EXPECT_EQ(kova::CurrentSession().Settings().doseCriteria, expected);
}

TEST_F(NewContaminantEntriesTest, RestoreTakesBackEveryChange) {
  const std::vector<std::string> names = kova::CurrentSession().Contaminants().names;
  const auto media = kova::CurrentSession().Contaminants().ofMedium;
  // Number 4 is the place where the new contaminant's settings go, so finding this same object
  // there again proves that the old entry was put back.
  const auto pooled = kova::CurrentSession().Records().geospatialParameters->Item("4");
  std::vector<std::vector<double>> decisions;
  for (long i = 1; i <= 3 + 12; ++i)
    decisions.push_back(DecisionValues(i));
  // Set before the snapshot is taken, so 5 is part of the state to restore. It is a pooled entry,
  // whose number changes when room is made.
  kova::CurrentSession().SetPreviousContaminant(5);
  // The snapshot must be taken before the change, as it records the session as it stands at this
  // point.
  ContaminantStateSnapshot snapshot;
  MakeRoomForANewContaminant(8);
  snapshot.Restore();
  for (long i = 1; i <= 3 + 12; ++i)
    EXPECT_EQ(DecisionValues(i), decisions[static_cast<size_t>(i - 1)]) << i;
  EXPECT_EQ(kova::CurrentSession().PreviousContaminant(), 5);
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 3);
  EXPECT_EQ(kova::CurrentSession().Contaminants().names, names);
  EXPECT_EQ(kova::CurrentSession().Contaminants().ofMedium, media);
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Count(), 3 + 11);
  EXPECT_EQ(kova::CurrentSession().Records().geospatialParameters->Item("4"), pooled);
}

} // namespace
