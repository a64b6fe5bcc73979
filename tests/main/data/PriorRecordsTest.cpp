// The settings rows of the priors: a new row, its threshold and default-values flag changed,
// its settings read back, each found by the prior's name exactly as written.
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGridDefinition.h"
#include "main/data/modDataManagerFunctions.h"
#include "main/project/ProfessionalJudgmentManagerTable.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace modDataManagerFunctions;

// Blocks are 10 by 20 with 5 rows, so the northing range is 200 to 300 in each prior; only the
// start and the number of columns vary, which lets a test tell whose row was read.
clsGridDefinition Grid(double x0, long nx) {
  clsGridDefinition grid;
  grid.setXbegin(x0);
  grid.setYbegin(200);
  grid.setXSize(10);
  grid.setYSize(20);
  grid.setNumberOfX(nx);
  grid.setNumberOfY(5);
  return grid;
}

// Holds a fresh manager table with four priors whose names are easily confused, and reads a
// prior's settings back through the same function the program's data code offers.
class PriorRecordsTest : public ::testing::Test {
protected:
  void SetUp() override {
    db = datatest::NewDatabase("priors");
    bool ok = false;
    modDatabaseOperations::CreateProfessionalJudgmentManagerTable(*db, ok);
    ASSERT_TRUE(ok);
    // Names that differ only in case, one the beginning of another, one with an apostrophe.
    AddProfessionalJudgmentRecord(*db, "Prior A", 0.5, Grid(0, 50), "Geobayesian 1");
    AddProfessionalJudgmentRecord(*db, "prior a", 0.25, Grid(100, 40), "Geobayesian 2");
    AddProfessionalJudgmentRecord(*db, "Prior A2", 0.75, Grid(7, 30), "Geobayesian 3");
    AddProfessionalJudgmentRecord(*db, "O'Brien's view", 0.1, Grid(1, 10), "Geobayesian 4");
  }
  // The starting values differ from what the fixture stores, so a setting that was never filled in
  // shows up as a mismatch.
  struct Settings {
    double east0 = -1, east1 = -1, north0 = -1, north1 = -1, zmin = 0, threshold = -1;
    long nx = -1, ny = -1;
    std::string layers;
    bool defaults = false;
  };
  Settings Read(const std::string &name) {
    clsDataSpatialExtent extent;
    // Set beforehand to a value the retrieval has no reason to produce, so a caller can see
    // whether the vertical limit was overwritten.
    extent.setVerticalMinimum(-7);
    Settings s;
    RetrieveProfessionalJudgmentSettings(*db, name, extent, s.nx, s.ny, s.layers, s.threshold, s.defaults);
    s.east0 = extent.EastingMinimum();
    s.east1 = extent.EastingMaximum();
    s.north0 = extent.NorthingMinimum();
    s.north1 = extent.NorthingMaximum();
    s.zmin = extent.VerticalMinimum();
    return s;
  }
  std::shared_ptr<dao::Database> db;
};

TEST_F(PriorRecordsTest, ANewRowHoldsTheGridLayerDesignAndOnlyDefaultValues) {
  const Settings s = Read("prior a");
  EXPECT_EQ(s.east0, 100);
  EXPECT_EQ(s.east1, 500); // 100 + 40 blocks of 10
  EXPECT_EQ(s.north0, 200);
  // 200 + 5 blocks of 20.
  EXPECT_EQ(s.north1, 300);
  EXPECT_EQ(s.nx, 40);
  EXPECT_EQ(s.ny, 5);
  EXPECT_EQ(s.layers, "Geobayesian 2");
  EXPECT_EQ(s.threshold, 0.25);
  EXPECT_TRUE(s.defaults);
  EXPECT_EQ(s.zmin, -7); // the vertical limits are left alone
  auto rs = db->OpenRecordset(
      "Select [HasUserDefinedAlphaAndBetaValues] from [Professional Judgment Manager]", dao::dbOpenSnapshot);
  EXPECT_FALSE(rs->Fields(0).Value().AsBool()); // not written: a flag field's own false
}

TEST_F(PriorRecordsTest, AChangeReachesOnlyThePriorOfExactlyThatName) {
  // "Prior A" differs from this name only in case and must keep 0.5 and its flag, so the lookup
  // cannot rely on a comparison that ignores case.
  StoreProfessionalJudgmentThreshold(*db, "prior a", 0.9);
  StoreProfessionalJudgmentDefaultFlag(*db, "prior a", false);
  // The apostrophe must reach the lookup as part of the name and not end a quoted text. Only the
  // threshold is changed, so the flag is expected to stay true.
  StoreProfessionalJudgmentThreshold(*db, "O'Brien's view", 0.3);
  const std::pair<const char *, std::pair<double, bool>> expected[] = {{"Prior A", {0.5, true}},
                                                                       {"prior a", {0.9, false}},
                                                                       {"Prior A2", {0.75, true}},
                                                                       {"O'Brien's view", {0.3, true}}};
  for (const auto &[name, values] : expected) {
    const Settings s = Read(name);
    EXPECT_EQ(s.threshold, values.first) << name;
    EXPECT_EQ(s.defaults, values.second) << name;
  }
  std::string layers;
  RetrieveProfessionalJudgmentLayerDesign(*db, "Prior A2", layers);
  EXPECT_EQ(layers, "Geobayesian 3");
}

TEST_F(PriorRecordsTest, ANameWithoutARowRaisesNoCurrentRecordAndChangesNothing) {
  const auto before = datatest::DumpDatabase(*db);
  // Near misses of stored names: another case, a mere beginning, a trailing blank, and a name with
  // no resemblance.
  for (const char *name : {"PRIOR A", "Prior", "Prior A ", "missing"}) {
    try {
      StoreProfessionalJudgmentThreshold(*db, name, 1.0);
      ADD_FAILURE() << name;
    } catch (const vbrt::RtError &error) {
      EXPECT_EQ(error.Number(), 3021) << name;
    }
    // Filled beforehand to show that a failed retrieval leaves the caller's variable as it was.
    std::string layers = "kept";
    EXPECT_THROW(RetrieveProfessionalJudgmentLayerDesign(*db, name, layers), vbrt::RtError) << name;
    EXPECT_EQ(layers, "kept");
  }
  EXPECT_EQ(datatest::DumpDatabase(*db), before);
}

TEST_F(PriorRecordsTest, EachFailedWriteOfAChangeLeavesTheRowsAsTheyWere) {
  // A change to try, paired with a check that reads the row back to confirm that the change
  // arrived.
  struct Writer {
    const char *what;
    std::function<void()> write;
    std::function<bool()> written;
  };
  // The lambdas reach `db` through the fixture when they are called, so they work on the new
  // database after SetUp replaces it below.
  const Writer writers[] = {
      {"threshold", [&] { StoreProfessionalJudgmentThreshold(*db, "Prior A", 0.6); },
       [&] { return Read("Prior A").threshold == 0.6; }},
      {"default flag", [&] { StoreProfessionalJudgmentDefaultFlag(*db, "Prior A", false); },
       [&] { return !Read("Prior A").defaults; }},
      {"new row", [&] { AddProfessionalJudgmentRecord(*db, "Prior B", 0.3, Grid(3, 20), "Geobayesian 5"); },
       [&] { return Read("Prior B").nx == 20; }},
  };
  for (const Writer &writer : writers)
    for (const auto mode : {datatest::FaultMode::OneShot, datatest::FaultMode::Persistent}) {
      SetUp(); // a fresh database: the run past the last write changed the one before
      const long failures = datatest::ProbeEveryWrite(mode, 20, [&](datatest::FaultProbe &probe) {
        // Taken anew for each run. The runs of one probe share a database, which works because a
        // failed run has to leave it unchanged.
        const auto before = datatest::DumpDatabase(*db);
        probe.Arm();
        bool raised = false;
        try {
          writer.write();
        } catch (const vbrt::RtError &) {
          raised = true;
        }
        // Faults are switched off before the checks, so that the dump and the read-back cannot
        // fail themselves.
        probe.Disarm();
        // An error must be raised exactly when the fault was reached: a fault that passes silently
        // and an error without a fault both fail here.
        EXPECT_EQ(raised, probe.reached) << writer.what << " " << probe.What();
        if (raised)
          EXPECT_EQ(datatest::DumpDatabase(*db), before) << writer.what << " " << probe.What();
        else
          EXPECT_TRUE(writer.written()) << writer.what << " " << probe.What();
      });
      // Without a single failure the probe would have tested nothing, and the comparisons above
      // would pass without meaning.
      EXPECT_GE(failures, 1) << writer.what << " " << datatest::NameOf(mode);
    }
}

} // namespace
