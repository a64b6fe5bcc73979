/*
 * Exercises the store of soil and sediment parameters, which is indexed by scenario (0 to 5) and
 * kind (0 to 2), against real tables in a project database. Values travel from a recordset into
 * the store, out through getters or a text table, and back into a recordset. Most tests number the
 * rows so that a value reveals which row it came from. Loads may stop half way and keep what they
 * read, whereas a write-back must leave the table either complete or untouched.
 */
#include "risklib/humanhealth/clsHHSoilScenarioParameters.h"

#include <gtest/gtest.h>

#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "tests/risklib/common/ProbedWork.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"
#include "tests/support/DatabaseProbe.h"

namespace {

using hhtest::MakeScenarioTable;
using hhtest::NumberedValues;

// Returns the number of the RtError that the work raises, or 0 when it finishes normally.
// Exceptions of another type pass through and fail the test.
long ErrorOf(const std::function<void()> &work) {
  try {
    work();
  } catch (const vbrt::RtError &error) {
    return error.Number();
  }
  return 0;
}

class SoilScenarioParameters : public ::testing::Test {
protected:
  std::shared_ptr<dao::Database> db = hhtest::MakeProjectDatabase("soilset");
  clsHHSoilScenarioParameters set;

  // The table name and the indexes are independent here, so a test can load one table into the
  // slot of another. With attributes set, the same recordset is read a second time for the
  // descriptions, units and symbols.
  void Load(const std::string &table, long scenario, long kind, bool attributes = false) {
    auto records = db->OpenRecordset(table);
    set.LoadAllParametersFromRecordset(scenario, kind, *records);
    if (attributes)
      set.LoadAllParametersAttributesFromRecordset(*records);
  }
};

TEST_F(SoilScenarioParameters, EachRowReachesItsOwnProperty) {
  // Row n of "Residential Soil" holds 100 + n, so each property must read its own row.
  MakeScenarioTable(*db, "Residential Soil", NumberedValues(15, 100));
  Load("Residential Soil", 1, 1);
  struct Case {
    // Pointers to the getters let one loop cover all fifteen properties; the row beside each one
    // is the table row it must come from.
    double (clsHHSoilScenarioParameters::*get)(long, long) const;
    long row;
  } cases[] = {{&clsHHSoilScenarioParameters::AdherenceFactor, 1},
               {&clsHHSoilScenarioParameters::AdultBodyWeight, 2},
               {&clsHHSoilScenarioParameters::AdultExposureDuration, 3},
               {&clsHHSoilScenarioParameters::AdultIngestionRate, 4},
               {&clsHHSoilScenarioParameters::AdultSurfaceArea, 5},
               {&clsHHSoilScenarioParameters::ChildBodyWeight, 6},
               {&clsHHSoilScenarioParameters::ChildExposureDuration, 7},
               {&clsHHSoilScenarioParameters::ChildIngestionRate, 8},
               {&clsHHSoilScenarioParameters::ExposureFrequency, 9},
               {&clsHHSoilScenarioParameters::FractionIngested, 10},
               {&clsHHSoilScenarioParameters::GammaExposureTimeFactor, 11},
               {&clsHHSoilScenarioParameters::GammaShieldingFactor, 12},
               {&clsHHSoilScenarioParameters::InhalationRate, 13},
               {&clsHHSoilScenarioParameters::LifeTime, 14},
               {&clsHHSoilScenarioParameters::ExposureDuration, 15}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ((set.*c.get)(1, 1), 100 + c.row);
    EXPECT_EQ((set.*c.get)(1, 2), 0) << "sediment was never loaded";
  }
}

TEST_F(SoilScenarioParameters, ScenariosAndKindsAreKeptApart) {
  const char *names[] = {"Residential", "Industrial", "Agricultural", "Recreational", "Excavation"};
  for (long s = 1; s <= 5; ++s) {
    const std::string table = std::string(names[s - 1]) + " Soil";
    // The base 100 x s makes values unique across scenarios: row 12 of the fifth table holds 500 +
    // 12 = 512, and row 1 of the first holds 101.
    MakeScenarioTable(*db, table, NumberedValues(15, 100 * s));
    Load(table, s, 1);
  }
  EXPECT_EQ(set.GammaShieldingFactor(5, 1), 512) << "row 12 of Excavation Soil";
  EXPECT_EQ(set.GammaShieldingFactor(5, 2), 0);
  EXPECT_EQ(set.AdherenceFactor(1, 1), 101) << "the residential values stay after the later loads";
  MakeScenarioTable(*db, "Excavation Sediment", NumberedValues(15, 900));
  Load("Excavation Sediment", 5, 2);
  EXPECT_EQ(set.GammaShieldingFactor(5, 2), 912);
  EXPECT_EQ(set.GammaShieldingFactor(5, 1), 512);
}

TEST_F(SoilScenarioParameters, ANullValueGivesZeroEvenOverAnEarlierValue) {
  auto values = NumberedValues(15, 0);
  MakeScenarioTable(*db, "Residential Soil", values);
  Load("Residential Soil", 1, 1);
  ASSERT_EQ(set.AdultExposureDuration(1, 1), 3);
  // The vector counts from 0 and the table rows from 1, so index 2 is row 3.
  values[2].reset();  // row 3
  values[14].reset(); // row 15
  MakeScenarioTable(*db, "Industrial Soil", values);
  // This loads into the same slot (1, 1) on purpose: the 3 from the first load is still there, and
  // a loader that merely skipped Null would leave it.
  Load("Industrial Soil", 1, 1);
  EXPECT_EQ(set.AdultExposureDuration(1, 1), 0);
  EXPECT_EQ(set.ExposureDuration(1, 1), 0) << "row 15 is Null";
  EXPECT_EQ(set.ChildExposureDuration(1, 1), 7);
}

TEST_F(SoilScenarioParameters, AMissingRowEndsTheLoadAfterResettingItsEntry) {
  MakeScenarioTable(*db, "Residential Soil", NumberedValues(15, 0));
  // The last argument leaves row 7 out of the table, so the load finds rows 1 to 6 and then fails.
  MakeScenarioTable(*db, "Industrial Soil", NumberedValues(15, 50), {7});
  Load("Residential Soil", 1, 1);
  auto records = db->OpenRecordset("Industrial Soil");
  // 3021 is the DAO error for no current record.
  EXPECT_EQ(ErrorOf([&] { set.LoadAllParametersFromRecordset(1, 1, *records); }), 3021);
  EXPECT_EQ(set.AdherenceFactor(1, 1), 51) << "rows 1 to 6 were read";
  EXPECT_EQ(set.ChildBodyWeight(1, 1), 56);
  EXPECT_EQ(set.ChildExposureDuration(1, 1), 0) << "row 7 was reset before it failed";
  // The slot now mixes two loads: 51 to 56 from the second, a 0 for row 7, then 8 to 15 from the
  // first. A caller that catches the error must not take the set as unchanged.
  EXPECT_EQ(set.ChildIngestionRate(1, 1), 8) << "rows 8 to 15 keep the earlier load";
  EXPECT_EQ(set.ExposureDuration(1, 1), 15);
}

TEST_F(SoilScenarioParameters, AValueThatIsNoNumberEndsTheLoadWithTypeMismatch) {
  auto values = NumberedValues(15, 0);
  values[3] = "abc";
  MakeScenarioTable(*db, "Recreational Soil", values);
  auto records = db->OpenRecordset("Recreational Soil");
  // 13 is the Basic type mismatch. The rows before the bad one, such as the 3 of row 3, stay
  // loaded.
  EXPECT_EQ(ErrorOf([&] { set.LoadAllParametersFromRecordset(4, 1, *records); }), 13);
  EXPECT_EQ(set.AdultIngestionRate(4, 1), 0);
  EXPECT_EQ(set.AdultExposureDuration(4, 1), 3);
  // An empty text is what the parameter editors store for a blank box: no value, as a Null.
  values[3] = "";
  MakeScenarioTable(*db, "Recreational Sediment", values);
  // Kind 1 is passed for a sediment table: the load follows its arguments and not the table's
  // name, unlike the write-back.
  Load("Recreational Sediment", 4, 1);
  EXPECT_EQ(set.AdultIngestionRate(4, 1), 0);
  EXPECT_EQ(set.AdultSurfaceArea(4, 1), 5) << "the rows after it are read";
  values[3] = "1E-3";
  MakeScenarioTable(*db, "Agricultural Soil", values);
  Load("Agricultural Soil", 3, 1);
  EXPECT_EQ(set.AdultIngestionRate(3, 1), 0.001);
}

TEST_F(SoilScenarioParameters, IndexesOutsideTheStoreRaiseNineAndChangeNothing) {
  MakeScenarioTable(*db, "Residential Soil", NumberedValues(15, 0));
  // Index 0 is inside the store in both dimensions, although the loads in these tests use
  // scenarios and kinds from 1 up.
  set.SetLifeTime(0, 0, 42);
  EXPECT_EQ(set.LifeTime(0, 0), 42) << "index 0 is settable and readable";
  auto records = db->OpenRecordset("Residential Soil");
  // Each pair has a single index just outside its range: above 5 or below 0 for the scenario,
  // above 2 or below 0 for the kind.
  for (auto [s, k] : {std::pair{6L, 1L}, {1L, 3L}, {-1L, 1L}, {1L, -1L}}) {
    SCOPED_TRACE(std::to_string(s) + "," + std::to_string(k));
    // 9 is the Basic error for a subscript out of range; loading, setting, reading and producing
    // the table must all raise it.
    EXPECT_EQ(ErrorOf([&] { set.LoadAllParametersFromRecordset(s, k, *records); }), 9);
    EXPECT_EQ(ErrorOf([&] { set.SetLifeTime(s, k, 1); }), 9);
    EXPECT_EQ(ErrorOf([&] { set.LifeTime(s, k); }), 9);
    vbrt::Array2<std::string> table;
    EXPECT_EQ(ErrorOf([&] { set.ProduceParametersAndAttributesInAnArray(s, k, table); }), 9);
  }
  // Scanning all 18 slots shows that none of the rejected calls wrote into a neighbouring one;
  // only the 42 set above remains.
  for (long s = 0; s <= 5; ++s)
    for (long k = 0; k <= 2; ++k)
      EXPECT_EQ(set.LifeTime(s, k), s == 0 && k == 0 ? 42 : 0);
}

TEST_F(SoilScenarioParameters, AttributesComeFromTheTableAndTheSpareTextStaysApart) {
  MakeScenarioTable(*db, "Residential Soil", NumberedValues(15, 0));
  EXPECT_EQ(set.InformationValue("Description"), 1);
  EXPECT_EQ(set.InformationValue("Unit"), 2);
  EXPECT_EQ(set.InformationValue("Symbol"), 3);
  // Names match by exact case, and 0 means the name is no known attribute.
  EXPECT_EQ(set.InformationValue("symbol"), 0);
  EXPECT_EQ(set.InformationValue("Value"), 0);
  // "note" is no known type, so the text goes to the spare entry, which the attribute load below
  // must not overwrite.
  set.SetLifeTimeAttribute("note", "kept aside");
  Load("Residential Soil", 1, 1, true);
  EXPECT_EQ(set.LifeTimeAttribute("Description"), "d14");
  EXPECT_EQ(set.LifeTimeAttribute("Unit"), "u14");
  EXPECT_EQ(set.LifeTimeAttribute("Symbol"), "s14");
  EXPECT_EQ(set.LifeTimeAttribute("anything else"), "kept aside") << "every other type reads the spare text";
  // The lower-case name falls through to the spare text too, replacing "kept aside" and leaving
  // the real symbol alone.
  set.SetLifeTimeAttribute("symbol", "lower case is no symbol");
  EXPECT_EQ(set.LifeTimeAttribute("Symbol"), "s14");
  EXPECT_EQ(set.LifeTimeAttribute("note"), "lower case is no symbol");
}

TEST_F(SoilScenarioParameters, TheParameterTableOfAFreshSetHasHeadersEmptyTextsAndZeros) {
  // The array starts with other bounds, 0 to 3 both ways, to show that the call redimensions it to
  // 1 to 16 by 1 to 4.
  vbrt::Array2<std::string> table(0, 3, 0, 3);
  set.ProduceParametersAndAttributesInAnArray(1, 1, table);
  ASSERT_EQ(table.LBound(1), 1);
  ASSERT_EQ(table.UBound(1), 16);
  ASSERT_EQ(table.LBound(2), 1);
  ASSERT_EQ(table.UBound(2), 4);
  EXPECT_EQ(table(1, 1), "Description");
  EXPECT_EQ(table(1, 2), "Unit");
  EXPECT_EQ(table(1, 3), "Symbol");
  EXPECT_EQ(table(1, 4), "Value");
  // Row 1 is the header, so parameter row n appears in table row n + 1.
  for (long r = 2; r <= 16; ++r) {
    EXPECT_EQ(table(r, 1), "");
    EXPECT_EQ(table(r, 4), "0");
  }
}

TEST_F(SoilScenarioParameters, TheParameterTableShowsRowSixteenAsTheExposureDuration) {
  MakeScenarioTable(*db, "Residential Soil", NumberedValues(15, 0.25));
  Load("Residential Soil", 1, 1, true);
  // Replaces the loaded 15.25, so the table must show the current value beside the attributes that
  // came from row 15.
  set.SetExposureDuration(1, 1, 1234567.5);
  vbrt::Array2<std::string> table;
  set.ProduceParametersAndAttributesInAnArray(1, 1, table);
  EXPECT_EQ(table(16, 1), "d15");
  EXPECT_EQ(table(16, 2), "u15");
  EXPECT_EQ(table(16, 3), "s15");
  EXPECT_EQ(table(16, 4), "1234567.5") << "no thousands separator";
  // Parameter row 1 holds 0.25 + 1.
  EXPECT_EQ(table(2, 4), "1.25");
}

TEST_F(SoilScenarioParameters, WriteBackFillsTheValueFieldOfTheTablesOwnMedium) {
  MakeScenarioTable(*db, "Agricultural Soil", NumberedValues(15, 0));
  MakeScenarioTable(*db, "Agricultural Sediment", NumberedValues(15, 0));
  clsHHSoilScenarioParameters source;
  auto soil = db->OpenRecordset("Agricultural Soil");
  auto sediment = db->OpenRecordset("Agricultural Sediment");
  source.SetGammaShieldingFactor(3, 1, 0.4);
  source.SetGammaShieldingFactor(3, 2, 0.7);
  source.SetLifeTime(3, 1, 75);
  // The write-back takes just the scenario; whether kind 1 or kind 2 is written follows from the
  // table, which is why different values are set for the two kinds.
  source.ReturnAllParametersToARecordset(3, *soil);
  source.ReturnAllParametersToARecordset(3, *sediment);
  clsHHSoilScenarioParameters reread;
  reread.LoadAllParametersFromRecordset(3, 1, *soil);
  reread.LoadAllParametersFromRecordset(3, 2, *sediment);
  EXPECT_EQ(reread.GammaShieldingFactor(3, 1), 0.4);
  EXPECT_EQ(reread.GammaShieldingFactor(3, 2), 0.7);
  EXPECT_EQ(reread.LifeTime(3, 1), 75);
  // The sediment table held 14 here. Writing covers every parameter, so values left unset in the
  // store overwrite what the table had.
  EXPECT_EQ(reread.LifeTime(3, 2), 0) << "a kind never set writes 0";
  EXPECT_EQ(reread.AdherenceFactor(3, 1), 0);
}

TEST_F(SoilScenarioParameters, WriteBackRefusesATableOfNeitherMedium) {
  MakeScenarioTable(*db, "Residential Surfacewater", NumberedValues(15, 0));
  const auto before = kova::test::DumpDatabase(*db);
  auto records = db->OpenRecordset("Residential Surfacewater");
  // 5 is the Basic invalid procedure call. It must come before anything is written, as the equal
  // dumps confirm.
  EXPECT_EQ(ErrorOf([&] { set.ReturnAllParametersToARecordset(1, *records); }), 5);
  EXPECT_EQ(kova::test::DumpDatabase(*db), before);
}

TEST_F(SoilScenarioParameters, WriteBackOverAMissingRowOrAFailedWriteLeavesTheTable) {
  MakeScenarioTable(*db, "Residential Soil", NumberedValues(15, 0), {9});
  // The 99 belongs to row 1, ahead of the missing row 9, so it would show up in the dump if the
  // earlier writes were not undone.
  set.SetAdherenceFactor(1, 1, 99);
  auto records = db->OpenRecordset("Residential Soil");
  const auto before = kova::test::DumpDatabase(*db);
  EXPECT_EQ(ErrorOf([&] { set.ReturnAllParametersToARecordset(1, *records); }), 3021);
  EXPECT_EQ(kova::test::DumpDatabase(*db), before) << "rows 1 to 8 are not left half written";

  MakeScenarioTable(*db, "Industrial Soil", NumberedValues(15, 0));
  auto industrial = db->OpenRecordset("Industrial Soil");
  // The same write-back is repeated with a fault injected into its writes, both as a single
  // failure and as one that persists.
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 40, [&](kova::test::FaultProbe &probe) {
      // The dump is taken afresh in each run, because a run that succeeds changes the table for
      // the ones after it.
      const auto start = kova::test::DumpDatabase(*db);
      clsHHSoilScenarioParameters values;
      // Each mode stores another value: a record given the values it holds is not written.
      const double frequency = mode == kova::test::FaultMode::OneShot ? 250 : 251;
      values.SetExposureFrequency(2, 1, frequency);
      const bool raised = kova::test::RaisesWhileProbed(
          probe, [&] { values.ReturnAllParametersToARecordset(2, *industrial); });
      // A run that hit the fault must raise and leave the table as it was; one that did not must
      // succeed, and its value must be readable again.
      if (probe.reached) {
        EXPECT_TRUE(raised) << probe.What();
        EXPECT_EQ(kova::test::DumpDatabase(*db), start) << probe.What();
      } else {
        EXPECT_FALSE(raised) << probe.What();
        clsHHSoilScenarioParameters reread;
        reread.LoadAllParametersFromRecordset(2, 1, *industrial);
        EXPECT_EQ(reread.ExposureFrequency(2, 1), frequency) << probe.What();
      }
    });
    // Guards against an empty pass: without a single injected failure the rollback checks above
    // would have proved nothing.
    EXPECT_GT(failures, 0) << kova::test::NameOf(mode);
  }
}

} // namespace
