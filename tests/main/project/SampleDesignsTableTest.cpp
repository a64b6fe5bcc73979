// "Sample Designs": default rows, field-for-field round trip, the read conversions, missing
// rows, and writes that fail leaving the rows as they were.
#include "main/project/SampleDesignsTable.h"
#include "main/core/clsSampleDesignParameters.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"

using namespace projecttest;
using namespace modDatabaseOperations;
using Table = std::vector<std::vector<std::string>>;

namespace {

// Exercises the create, read and write routines of a table that keeps one setting per row, found
// by its TableIndexer number. Each test starts from a new database made by Created, sometimes
// alters single rows by SQL, then runs a read or write and compares the settings objects or the
// stored rows. Failures are expected twice over, as a raised RtError and as ok set to false. Reads
// fill the caller's objects row by row and can leave them partly filled, while a failed write must
// leave the stored rows unchanged.
class SampleDesignsTableTest : public ProjectTest {
protected:
  // The check on ok does not stop the test, so a failed creation is reported here and the caller
  // still receives the database. Callers in loops pass a new file name each time, which keeps the
  // cases apart.
  std::shared_ptr<dao::Database> Created(const std::string &name) {
    auto db = NewDatabase(name);
    bool ok = false;
    CreateSampleDesignsTable(*db, ok);
    EXPECT_TRUE(ok);
    return db;
  }
  // Binds the value as a parameter, so a Null or a double reaches the field without passing
  // through SQL text. A row number that is not in the table changes nothing and raises no error
  // here.
  void SetValue(dao::Database &db, long row, const dao::Value &value) {
    db.Execute("UPDATE [Sample Designs] SET [Value] = ? WHERE [TableIndexer] = ?", {value, dao::Value(row)});
  }
};

TEST_F(SampleDesignsTableTest, NewTableHoldsTheSeventeenDefaultRows) {
  auto db = Created("d.kvd");
  // Flags are stored as numbers, -1 for true and 0 for false, as in rows 4, 6 and 14. The position
  // of a row matters, because the reads and writes go by its number and not by its description.
  const Table expected = {{"1", "Sample Design ID", "1"},
                          {"2", "Number Of Samples", "0"},
                          {"3", "Number of Simulations", "10"},
                          {"4", "Minimize Area of Concern", "-1"},
                          {"5", "Min/Max Sample Design Remedial Confidence", "0.95"},
                          {"6", "Use Separation Distance", "0"},
                          {"7", "Separation Distance", "-999"},
                          {"8", "Radial Design Type", "1"},
                          {"9", "Radial Design User Defined Type", "1"},
                          {"10", "Radial Design Number Of Samples", "-999"},
                          {"11", "Radial Design Separation Distance", "-999"},
                          {"12", "Radial Design User Defined Angle", "-999"},
                          {"13", "Simple Grid Style", "1"},
                          {"14", "Show Samples In Other Layers", "-1"},
                          {"15", "Tie breaker option", "1"},
                          {"16", "Tie breaker seed", "-999"},
                          {"17", "Random Seed", "-999"}};
  EXPECT_EQ(Rows(*db, "SELECT [TableIndexer], [Description], [Value] FROM [Sample Designs] ORDER BY "
                      "[TableIndexer]"),
            expected);
  // A second creation is refused and leaves the table as it is.
  bool ok = true;
  // ok goes in as true, so the false checked next proves that the routine clears it before the
  // error leaves.
  EXPECT_THROW(CreateSampleDesignsTable(*db, ok), vbrt::RtError);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Sample Designs]"), (Table{{"17"}}));
}

TEST_F(SampleDesignsTableTest, ReadingANewTableGivesItsDefaults) {
  auto db = Created("n.kvd");
  // Starts from values that differ from the table's defaults, so a setting the read skipped would
  // still show 7 or true. The tie breaker seed is set to 0 below for the same reason.
  SampleDesignSettings settings{7, 7, true, 7};
  clsSampleDesignParameters parameters;
  parameters.setTieBreakerSeed(0);
  clsAOCSampleDesignParameters aoc;
  bool ok = false;
  ReadSampleDesigns(*db, settings, aoc, parameters, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(settings.sampleDesignID, 1);
  EXPECT_EQ(settings.numberOfNewSamples, 0);
  EXPECT_FALSE(settings.useSeparationDistance);
  EXPECT_EQ(settings.separationDistance, -999);
  EXPECT_EQ(aoc.NumberOfSimulations(), 10);
  EXPECT_TRUE(aoc.MinimizeAreaOfConcern());
  EXPECT_EQ(parameters.TieBreakerSeed(), -999);
  EXPECT_EQ(parameters.RandomSeed(), -999);
  EXPECT_EQ(parameters.RadialSampleDesign()->NumberOfSamples(), -999);
  EXPECT_EQ(parameters.RadialSampleDesign()->Distance(), -999);
  EXPECT_EQ(parameters.RadialSampleDesign()->UserDefinedRadialAngle(), -999);
  EXPECT_EQ(parameters.SimpleGridStyle(), 1);
  EXPECT_TRUE(parameters.ShowSamplesOnOtherLayers());
}

TEST_F(SampleDesignsTableTest, EverySettingRoundTrips) {
  auto db = Created("r.kvd");
  // The values written differ from the default rows, so a setting that was never written would
  // come back as its default and fail the comparison.
  const SampleDesignSettings written{4, 25, true, 12.75};
  clsSampleDesignParameters parameters;
  auto &radial = *parameters.RadialSampleDesign();
  radial.setRadialType(3);
  radial.setUserType(2);
  radial.setNumberOfSamples(9);
  // 0.1 + 0.2 is 0.30000000000000004 as a double, not 0.3. Comparing it exactly after the read
  // shows that no digits are lost on the way through the table; 1.0 / 3 does the same for the
  // angle.
  radial.setDistance(0.1 + 0.2);
  radial.setUserDefinedRadialAngle(1.0 / 3);
  parameters.setSimpleGridStyle(2);
  parameters.setShowSamplesOnOtherLayers(false);
  parameters.setTieBreaker(4);
  parameters.setTieBreakerSeed(31);
  parameters.setRandomSeed(-17);
  clsAOCSampleDesignParameters aoc;
  aoc.setNumberOfSimulations(250);
  aoc.setMinimizeAreaOfConcern(false);
  bool ok = false;
  // Mind the argument order: the write takes parameters before aoc, the read takes aoc before
  // parameters.
  WriteSampleDesigns(*db, written, parameters, aoc, ok);
  EXPECT_TRUE(ok);
  // Row 5 is always written as 0 and keeps its description.
  EXPECT_EQ(Rows(*db, "SELECT [Description], [Value] FROM [Sample Designs] WHERE [TableIndexer] = 5"),
            (Table{{"Min/Max Sample Design Remedial Confidence", "0"}}));
  // The count stays at 17 because a write changes the existing rows and adds none.
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Sample Designs]"), (Table{{"17"}}));

  // Fresh objects, so what is checked below comes from the table and not from the objects that
  // were written.
  SampleDesignSettings read;
  clsSampleDesignParameters back;
  clsAOCSampleDesignParameters backAoc;
  ReadSampleDesigns(*db, read, backAoc, back, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(read.sampleDesignID, 4);
  EXPECT_EQ(read.numberOfNewSamples, 25);
  EXPECT_TRUE(read.useSeparationDistance);
  EXPECT_EQ(read.separationDistance, 12.75);
  EXPECT_EQ(backAoc.NumberOfSimulations(), 250);
  EXPECT_FALSE(backAoc.MinimizeAreaOfConcern());
  EXPECT_EQ(back.RadialSampleDesign()->RadialType(), 3);
  EXPECT_EQ(back.RadialSampleDesign()->UserType(), 2);
  EXPECT_EQ(back.RadialSampleDesign()->NumberOfSamples(), 9);
  EXPECT_EQ(back.RadialSampleDesign()->Distance(), 0.1 + 0.2);
  EXPECT_EQ(back.RadialSampleDesign()->UserDefinedRadialAngle(), 1.0 / 3);
  EXPECT_EQ(back.SimpleGridStyle(), 2);
  EXPECT_FALSE(back.ShowSamplesOnOtherLayers());
  EXPECT_EQ(back.TieBreaker(), 4);
  EXPECT_EQ(back.TieBreakerSeed(), 31);
  EXPECT_EQ(back.RandomSeed(), -17);
}

TEST_F(SampleDesignsTableTest, StoredValuesConvertAsEachRowIsRead) {
  // Whole numbers round halves to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
  // A flag is true for anything but zero, so 0.25 reads as true although rounding it first would
  // give 0.
  const struct {
    long row;
    double stored;
    long whole; // the member read as a whole number, or
    int flag;   // the flag read (-1 when the row is not a flag)
  } cases[] = {{15, 2.5, 2, -1}, {15, 3.5, 4, -1}, {15, -2.5, -2, -1}, {14, 1, 0, 1},
               {14, -1, 0, 1},   {14, 0, 0, 0},    {14, 0.25, 0, 1}};
  int made = 0;
  for (const auto &c : cases) {
    auto db = Created("c" + std::to_string(++made) + ".kvd");
    SetValue(*db, c.row, c.stored);
    SampleDesignSettings settings;
    clsSampleDesignParameters parameters;
    clsAOCSampleDesignParameters aoc;
    bool ok = false;
    ReadSampleDesigns(*db, settings, aoc, parameters, ok);
    ASSERT_TRUE(ok);
    // Row 15 cases carry flag -1 and are checked through TieBreaker; row 14 cases carry 0 or 1 and
    // are checked as a flag, their whole member being unused.
    if (c.flag < 0)
      EXPECT_EQ(parameters.TieBreaker(), c.whole) << c.stored;
    else
      EXPECT_EQ(parameters.ShowSamplesOnOtherLayers(), c.flag == 1) << c.stored;
  }
}

TEST_F(SampleDesignsTableTest, AReadStopsAtAMissingOrUnreadableRow) {
  // The three kinds of damage must stop the read at the same place. 1e12 is a valid double in the
  // field but exceeds 2147483647, the largest Long, so it fails only on conversion.
  const struct {
    const char *what;
    std::function<void(dao::Database &)> damage;
  } cases[] = {
      {"row 9 deleted",
       [](dao::Database &db) { db.Execute("DELETE FROM [Sample Designs] WHERE [TableIndexer] = 9"); }},
      {"row 9 Null", [&](dao::Database &db) { SetValue(db, 9, dao::Value::Null()); }},
      {"row 9 beyond a Long", [&](dao::Database &db) { SetValue(db, 9, 1e12); }}};
  int made = 0;
  for (const auto &c : cases) {
    auto db = Created("m" + std::to_string(++made) + ".kvd");
    bool ok = false;
    // Rows 8 and 10 stand on either side of the damaged row and get values of their own. Row 8
    // must arrive as radial type 3, while the 5 in row 10 must not replace the 77 set below.
    SetValue(*db, 8, 3.0);
    SetValue(*db, 10, 5.0);
    c.damage(*db);
    SampleDesignSettings settings{9, 9, true, 9};
    clsSampleDesignParameters parameters;
    parameters.RadialSampleDesign()->setUserType(2);
    parameters.RadialSampleDesign()->setNumberOfSamples(77);
    clsAOCSampleDesignParameters aoc;
    EXPECT_THROW(ReadSampleDesigns(*db, settings, aoc, parameters, ok), vbrt::RtError) << c.what;
    EXPECT_FALSE(ok) << c.what;
    // Rows before the damage have already been copied: the ID changes from 9 to 1. A caller that
    // catches the error therefore holds a mix of stored and earlier values.
    EXPECT_EQ(settings.sampleDesignID, 1) << c.what;
    EXPECT_EQ(parameters.RadialSampleDesign()->RadialType(), 3) << c.what;
    EXPECT_EQ(parameters.RadialSampleDesign()->UserType(), 2) << c.what;
    EXPECT_EQ(parameters.RadialSampleDesign()->NumberOfSamples(), 77) << c.what;
  }
}

TEST_F(SampleDesignsTableTest, AMissingRowFiveIsNotReadButStopsEveryWrite) {
  auto db = Created("five.kvd");
  db->Execute("DELETE FROM [Sample Designs] WHERE [TableIndexer] = 5");
  SampleDesignSettings settings;
  clsSampleDesignParameters parameters;
  clsAOCSampleDesignParameters aoc;
  bool ok = false;
  // The read succeeds without row 5, as none of the settings objects takes its value.
  ReadSampleDesigns(*db, settings, aoc, parameters, ok);
  EXPECT_TRUE(ok);
  const std::vector<std::string> before = Content(*db);
  // ok is still true from the read, so the check after this shows that the write clears it. The
  // new values differ from the defaults, so any change kept from rows 1 to 4 would show in the
  // content.
  EXPECT_THROW(WriteSampleDesigns(*db, {3, 3, true, 3}, parameters, aoc, ok), vbrt::RtError);
  EXPECT_FALSE(ok);
  // The rows before row 5 are not left half written.
  EXPECT_EQ(Content(*db), before);
}

TEST_F(SampleDesignsTableTest, EveryFailedWriteLeavesTheTableAsItWas) {
  clsSampleDesignParameters parameters;
  parameters.setRandomSeed(5);
  clsAOCSampleDesignParameters aoc;
  // Each entry gives a name, a step that prepares the database and the write to be tested.
  // Creation starts from an empty database, the write from the seventeen default rows. Neither
  // needs to raise an error of its own, because both routines raise when they fail.
  ExpectEveryWriterKeepsTheDatabase({
      {"CreateSampleDesignsTable", [](dao::Database &) {},
       [](dao::Database &db) {
         bool ok = false;
         CreateSampleDesignsTable(db, ok);
       }},
      {"WriteSampleDesigns",
       [](dao::Database &db) {
         bool ok = false;
         CreateSampleDesignsTable(db, ok);
       },
       [&](dao::Database &db) {
         bool ok = false;
         WriteSampleDesigns(db, {2, 40, true, 8.5}, parameters, aoc, ok);
         // Reached only when the write did not raise, so it also rules out a failure reported by
         // the flag alone.
         EXPECT_TRUE(ok);
       }},
  });
}

} // namespace
