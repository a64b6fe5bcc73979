// The 3D hot-spot design table: made with the defaults of a new design record at the first
// read or write, the round trip of its six settings, what it leaves alone, missing rows, a
// table that opens but is damaged, and failures that leave the stored settings.
#include "main/project/ThreeDimensionalEllipGridTable.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsMorvelEllipGridParameters.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/dao/Testing.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/project/StoredTableTestSupport.h"

#include <string>
#include <vector>

using namespace projecttest;
namespace db = modDatabaseOperations;

namespace {

class ThreeDimensionalEllipGridTableTest : public ProjectTest {};

// Lists the settings in the order of the table's rows 1 to 6, so a vector can be checked against
// the stored values by position. The number of simulations is made a double to fit in the same
// vector.
std::vector<double> Settings(const clsMorvelEllipGridParameters &p) {
  const auto &grid = *p.GeospatialParameters()->GridDefinition();
  return {p.EllipseXSize(), p.EllipseYSize(), p.EllipseZSize(),
          grid.XSize(),     grid.YSize(),     double(p.NumberOfSimulations())};
}

// Takes its arguments in the order in which Settings returns them, so Design(1, 2, 3, 4, 5, 6)
// gives back {1, 2, 3, 4, 5, 6}.
clsMorvelEllipGridParameters Design(double x, double y, double z, double dx, double dy, long simulations) {
  clsMorvelEllipGridParameters p;
  p.setEllipseXSize(x);
  p.setEllipseYSize(y);
  p.setEllipseZSize(z);
  p.GeospatialParameters()->GridDefinition()->setXSize(dx);
  p.GeospatialParameters()->GridDefinition()->setYSize(dy);
  p.setNumberOfSimulations(simulations);
  return p;
}

// Written as SqliteRows gives the cells: the double -1e20 becomes "-1e+20", and the double -999
// becomes "-999" without a decimal point.
const storedtabletest::Table kDefaultRows = {
    {"1", "Ellipse X Size", "-1e+20"}, {"2", "Ellipse Y Size", "-1e+20"},
    {"3", "Ellipse Z Size", "-1e+20"}, {"4", "Grid X Size", "-999"},
    {"5", "Grid Y Size", "-999"},      {"6", "Number Of Simulations", "0"}};

// Ties the constructor's values to kDefaultRows: a change to one without the other fails here or
// in the next test. The last four expectations cover members that have no row in the table.
TEST_F(ThreeDimensionalEllipGridTableTest, ANewDesignRecordHasTheStoredDefaults) {
  const clsMorvelEllipGridParameters p;
  EXPECT_EQ(Settings(p), (std::vector<double>{-1e20, -1e20, -1e20, -999, -999, 0}));
  EXPECT_EQ(p.PointInLayerToSample(), 0);
  EXPECT_EQ(p.ProbabilityOfHitting(), 0);
  EXPECT_EQ(p.AverageNumberOfHits(), 0);
  EXPECT_EQ(p.GeospatialParameters()->GridDefinition()->NumberOfX(), -999);
}

TEST_F(ThreeDimensionalEllipGridTableTest, TheFirstReadMakesTheTableWithTheDefaultRows) {
  auto database = NewDatabase("first-read.kvd");
  // None of these six values is a default, so the record can match the defaults below only if the
  // read overwrote every one of them.
  clsMorvelEllipGridParameters p = Design(1, 2, 3, 4, 5, 6);
  bool ok = false;
  db::Read3DEllipGridParameters(*database, p, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Settings(p), (std::vector<double>{-1e20, -1e20, -1e20, -999, -999, 0}));
  // Closed first, so that the checks below look at what has reached the file and not at what the
  // open database holds.
  database->Close();
  const std::string path = dir + "/first-read.kvd";
  // The numbers are DAO type codes: 4 is dbLong, 10 is dbText and 7 is dbDouble.
  EXPECT_EQ(storedtabletest::DaoFields(path, "ThreeDimensionalEllipGrid"),
            (std::vector<std::string>{"TableIndexer/4", "Description/10", "Value/7"}));
  EXPECT_EQ(storedtabletest::SqliteColumns(path, "ThreeDimensionalEllipGrid"),
            (std::vector<std::string>{"TableIndexer", "Description", "Value"}));
  // The plus sign before the field name is DAO's mark for ascending order.
  EXPECT_EQ(storedtabletest::DaoIndexes(path, "ThreeDimensionalEllipGrid"),
            std::vector<std::string>{"TableIndexer(+TableIndexer) primary unique"});
  EXPECT_EQ(
      storedtabletest::SqliteRows(
          path,
          "SELECT TableIndexer, Description, Value FROM ThreeDimensionalEllipGrid ORDER BY TableIndexer"),
      kDefaultRows);
}

TEST_F(ThreeDimensionalEllipGridTableTest, TheFirstWriteMakesTheTableAndStoresTheSettings) {
  auto database = NewDatabase("first-write.kvd");
  bool ok = false;
  db::Write3DEllipGridParameters(*database, Design(10, 20, 5, 25, 30, 500), ok);
  EXPECT_TRUE(ok);
  database->Close();
  EXPECT_EQ(storedtabletest::SqliteRows(
                dir + "/first-write.kvd",
                "SELECT Description, Value FROM ThreeDimensionalEllipGrid ORDER BY TableIndexer"),
            (storedtabletest::Table{{"Ellipse X Size", "10"},
                                    {"Ellipse Y Size", "20"},
                                    {"Ellipse Z Size", "5"},
                                    {"Grid X Size", "25"},
                                    {"Grid Y Size", "30"},
                                    {"Number Of Simulations", "500"}}));
}

TEST_F(ThreeDimensionalEllipGridTableTest, TheSixSettingsComeBackAndNothingElseIsTouched) {
  auto database = NewDatabase("roundtrip.kvd");
  bool ok = false;
  // The second design overwrites the rows of the first. It mixes values that need full precision,
  // 1.0 / 3 and 1e-300, with -1e20, -999 and 0, which are also defaults and must still come back
  // as ordinary stored values.
  for (const auto &saved : {Design(10, 20, 5, 25, 30, 500), Design(1.0 / 3, 1e-300, -1e20, 0.02, -999, 0)}) {
    db::Write3DEllipGridParameters(*database, saved, ok);
    ASSERT_TRUE(ok);
    clsMorvelEllipGridParameters back;
    // These members have no row in the table. Giving them values before the read exposes a read
    // that resets the record or replaces its grid instead of filling in the six settings.
    back.setPointInLayerToSample(1);
    back.setProbabilityOfHitting(0.25);
    back.setAverageNumberOfHits(3.5);
    auto &grid = *back.GeospatialParameters()->GridDefinition();
    grid.setXbegin(7);
    grid.setNumberOfY(12);
    db::Read3DEllipGridParameters(*database, back, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Settings(back), Settings(saved));
    EXPECT_EQ(back.PointInLayerToSample(), 1);
    EXPECT_EQ(back.ProbabilityOfHitting(), 0.25);
    EXPECT_EQ(back.AverageNumberOfHits(), 3.5);
    EXPECT_EQ(grid.Xbegin(), 7);
    EXPECT_EQ(grid.NumberOfY(), 12);
    // NumberOfX was not set above, so it keeps its initial -999: the read does not work it out
    // from the grid sizes it loads.
    EXPECT_EQ(grid.NumberOfX(), -999);
  }
}

TEST_F(ThreeDimensionalEllipGridTableTest, AMissingRowIsSkippedByTheWriteAndNotReadAsAValue) {
  auto database = NewDatabase("gap.kvd");
  bool ok = false;
  db::Write3DEllipGridParameters(*database, Design(10, 20, 5, 25, 30, 500), ok);
  // Row 4 holds Grid X Size.
  database->Execute("DELETE FROM ThreeDimensionalEllipGrid WHERE TableIndexer = 4");
  // The write updates the rows it finds and adds none, so the 26 meant for row 4 is dropped, and
  // ok is true all the same.
  db::Write3DEllipGridParameters(*database, Design(11, 21, 6, 26, 31, 501), ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(
      Rows(*database, "SELECT TableIndexer, Value FROM ThreeDimensionalEllipGrid ORDER BY TableIndexer"),
      (std::vector<std::vector<std::string>>{
          {"1", "11"}, {"2", "21"}, {"3", "6"}, {"5", "31"}, {"6", "501"}}));
  // Only the grid's x size starts with a telling value. It stays 77 because its row is gone, while
  // the five others are replaced from the table.
  clsMorvelEllipGridParameters back = Design(0, 0, 0, 77, 0, 0);
  db::Read3DEllipGridParameters(*database, back, ok);
  // A false ok does not mean an untouched record: the rows after the gap, 31 and 501, are loaded
  // as well.
  EXPECT_FALSE(ok);
  EXPECT_EQ(Settings(back), (std::vector<double>{11, 21, 6, 77, 31, 501}));
}

TEST_F(ThreeDimensionalEllipGridTableTest, ADescriptionEditedOutsideKeepsItsText) {
  auto database = NewDatabase("description.kvd");
  bool ok = false;
  db::Write3DEllipGridParameters(*database, Design(1, 2, 3, 4, 5, 6), ok);
  // Each doubled quote is stored as one, giving Radius 'X' (m). The next write has to find the row
  // by its number, since the description no longer matches, and must change the value alone.
  database->Execute(
      "UPDATE ThreeDimensionalEllipGrid SET Description = 'Radius ''X'' (m)' WHERE TableIndexer = 1");
  db::Write3DEllipGridParameters(*database, Design(9, 2, 3, 4, 5, 6), ok);
  EXPECT_EQ(
      Rows(*database, "SELECT Description, Value FROM ThreeDimensionalEllipGrid WHERE TableIndexer = 1"),
      (std::vector<std::vector<std::string>>{{"Radius 'X' (m)", "9"}}));
}

// A table that opens but cannot be searched is not replaced by the defaults: the write fails
// and the read reports it, both leaving the stored settings.
TEST_F(ThreeDimensionalEllipGridTableTest, ADamagedTableIsNeverReplacedByTheDefaults) {
  auto database = NewDatabase("damaged.kvd");
  // Builds the table with its usual three fields but without the primary index on TableIndexer
  // that the normal creation makes.
  auto def = database->CreateTableDef("ThreeDimensionalEllipGrid");
  def->Fields().Append(def->CreateField("TableIndexer", dao::dbLong));
  def->Fields().Append(def->CreateField("Description", dao::dbText));
  def->Fields().Append(def->CreateField("Value", dao::dbDouble));
  database->TableDefs().Append(def);
  database->Execute("INSERT INTO ThreeDimensionalEllipGrid VALUES (1, 'Ellipse X Size', 10)");
  const auto before = Content(*database);
  bool ok = true;
  // The two directions report differently: the write throws and clears ok, while the read below
  // returns normally with ok false and leaves the record as it was.
  EXPECT_THROW(db::Write3DEllipGridParameters(*database, Design(1, 2, 3, 4, 5, 6), ok), vbrt::RtError);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Content(*database), before);
  clsMorvelEllipGridParameters back = Design(1, 2, 3, 4, 5, 6);
  db::Read3DEllipGridParameters(*database, back, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Settings(back), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  // Compared again after the read, because a read can also create the table, as the first-read
  // test shows.
  EXPECT_EQ(Content(*database), before);
}

TEST_F(ThreeDimensionalEllipGridTableTest, AFailedCreationRaisesItsMessageAndKeepsTheStoredSettings) {
  auto database = NewDatabase("create-fails.kvd");
  bool ok = false;
  db::Write3DEllipGridParameters(*database, Design(10, 20, 5, 25, 30, 500), ok);
  const auto before = Content(*database);
  // Lets one write through and fails the second, so the creation is already under way and there is
  // something to undo.
  dao::testing::FailNthWrite(2);
  std::string text;
  try {
    // The table already holds the design written above, so a creation that removed it before
    // failing would lose those settings.
    db::Create3DEllipGridTable(*database, ok);
  } catch (const vbrt::RtError &failure) {
    text = failure.Description();
  }
  // Zero switches the forced failure off again before the database is used further.
  dao::testing::FailNthWrite(0);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "the caller tells the analyst";
  // rfind with position 0 can match only at the start of the text, so this is a test for the
  // prefix. The error number between the two checked pieces is left open.
  EXPECT_EQ(text.rfind("Error (", 0), 0u) << text;
  EXPECT_NE(text.find(") creating three dimensional Ellipgrid table. Terminating . . ."), std::string::npos)
      << text;
  EXPECT_EQ(Content(*database), before);
}

TEST_F(ThreeDimensionalEllipGridTableTest, EveryWriterLeavesTheTableAsBeforeWhenAWriteFails) {
  const clsMorvelEllipGridParameters design = Design(10, 20, 5, 25, 30, 500);
  // Leaves the default rows in place, which differ from the design in all six values, so a write
  // that is only partly undone shows up.
  auto withTable = [](dao::Database &d) {
    bool ok = false;
    db::Create3DEllipGridTable(d, ok);
  };
  // The value of ok is not looked at, so a failed write has to reach the helper as an error.
  auto write = [&](dao::Database &d) {
    bool ok = false;
    db::Write3DEllipGridParameters(d, design, ok);
  };
  ExpectEveryWriterKeepsTheDatabase({
      {"write", withTable, write},
      {"write making the table", [](dao::Database &) {}, write},
      {"create again", withTable,
       [](dao::Database &d) {
         // A creation that only reports false is turned into an error here, so the helper learns
         // of the failure either way.
         bool ok = false;
         db::Create3DEllipGridTable(d, ok);
         if (!ok)
           vbrt::Raise(dao::errDiskIO, "the table was not made");
       }},
  });
}

} // namespace
