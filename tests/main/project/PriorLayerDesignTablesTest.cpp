// A prior's block grid and layer design read back from "Professional Judgment Manager".
#include "main/project/PriorLayerDesignTables.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/project/LayerDesignTables.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"

#include <optional>

using namespace projecttest;
namespace db = modDatabaseOperations;

namespace {

// Reads one prior by name from small databases and checks what ends up in a
// clsGeospatialParameters: its block grid through ReadPriorGridDefinition, its layers through
// ReadPriorLayerDesign. Manager turns PriorRow values into a fresh database, and the tests then
// hand the reader a name and a settings object that already holds a known grid or layer
// collection. A good read must replace or change what was there; a failed one must raise an error
// and leave the earlier object in place with its values.
struct PriorRow {
  std::string name;
  // Held as dao::Value rather than as numbers, so a case can store Null in an edge or 2.5 in a
  // column declared LONG.
  dao::Value eastingMinimum, eastingMaximum, northingMinimum, northingMaximum, columns, rows;
  std::string design;
};

class PriorLayerDesignTablesTest : public ProjectTest {
protected:
  // The INSERT names no columns, so its eleven values must stay in the order of the CREATE TABLE.
  // Eight come from the row; the threshold is fixed at 0.5 and both flags at 0.
  std::shared_ptr<dao::Database> Manager(const std::string &file, const std::vector<PriorRow> &rows) {
    auto database = NewDatabase(file);
    database->Execute(
        "CREATE TABLE [Professional Judgment Manager] (Name TEXT, Threshold DOUBLE, "
        "EastingMinimum DOUBLE, EastingMaximum DOUBLE, NorthingMinimum DOUBLE, NorthingMaximum "
        "DOUBLE, EastingBlockResolution LONG, NorthingBlockResolution LONG, [Layer Design] TEXT, "
        "HasUserDefinedAlphaAndBetaValues BIT, HasOnlyDefaultValues BIT)");
    for (const PriorRow &r : rows)
      database->Execute(
          "INSERT INTO [Professional Judgment Manager] VALUES (?, 0.5, ?, ?, ?, ?, ?, ?, ?, 0, 0)",
          {dao::Value(r.name), r.eastingMinimum, r.eastingMaximum, r.northingMinimum, r.northingMaximum,
           r.columns, r.rows, dao::Value(r.design)});
    return database;
  }
};

struct GridCase {
  const char *what;
  PriorRow row;
  // The name given to the reader, which may differ from the stored row.name in letter case or
  // altogether.
  std::string asked;
  // Expected Xbegin, XSize, NumberOfX, Ybegin, YSize, NumberOfY; none when the read fails.
  std::optional<std::vector<double>> grid;
  // The RtError number expected when grid is empty; 0 in the cases that succeed, where it is not
  // looked at.
  long error;
};

TEST_F(PriorLayerDesignTablesTest, GridFromThePriorsRow) {
  // Block size is range divided by resolution: (200 - 100) / 20 = 5 and (80 - 50) / 3 = 10. Half
  // resolutions go to the even neighbour, 2.5 to 2 and 3.5 to 4, giving sizes 10 / 2 = 5 and 10 /
  // 4 = 2.5. With resolution 0 the error depends on the range: 10 / 0 is division by zero (11), 0
  // / 0 is overflow (6). A Null edge is invalid use of Null (94), and a missing row is no current
  // record (3021).
  const std::vector<GridCase> cases = {
      {"worked grid",
       {"Prior A", 100.0, 200.0, 50.0, 80.0, 20L, 3L, ""},
       "Prior A",
       std::vector<double>{100, 5, 20, 50, 10, 3},
       0},
      {"apostrophes",
       {"O'Hare's prior", 0.0, 10.0, 0.0, 1.0, 4L, 2L, ""},
       "O'Hare's prior",
       std::vector<double>{0, 2.5, 4, 0, 0.5, 2},
       0},
      {"other letter case",
       {"Prior A", 100.0, 200.0, 50.0, 80.0, 20L, 3L, ""},
       "PRIOR a",
       std::vector<double>{100, 5, 20, 50, 10, 3},
       0},
      {"half resolutions round to even",
       {"P", 0.0, 10.0, 0.0, 10.0, 2.5, 3.5, ""},
       "P",
       std::vector<double>{0, 5, 2, 0, 2.5, 4},
       0},
      {"no such prior", {"Prior A", 100.0, 200.0, 50.0, 80.0, 20L, 3L, ""}, "Prior B", std::nullopt, 3021},
      {"resolution 0", {"P", 0.0, 10.0, 0.0, 10.0, 0L, 3L, ""}, "P", std::nullopt, 11},
      {"resolution 0 over an empty range", {"P", 10.0, 10.0, 0.0, 10.0, 0L, 3L, ""}, "P", std::nullopt, 6},
      {"null edge", {"P", dao::Value(), 10.0, 0.0, 10.0, 2L, 3L, ""}, "P", std::nullopt, 94},
  };
  // Numbers the database files, since each case runs twice and each run needs a file of its own.
  long file = 0;
  for (const GridCase &c : cases)
    for (const bool own : {true, false}) {
      // The prior's own grid (static) is changed in place; the project's grid, which the other
      // entries share (not static), is left as it is and the prior gets a grid of its own.
      SCOPED_TRACE(std::string(c.what) + (own ? ", the prior's own grid" : ", the project's grid"));
      auto database = Manager("grid-" + std::to_string(++file) + ".kvd", {c.row});
      clsGeospatialParameters settings;
      auto grid = std::make_shared<clsGridDefinition>();
      // -1 appears in no expected grid, so a later -1 proves that this object was not written to.
      grid->setXbegin(-1);
      grid->setNumberOfX(-1);
      grid->setGridIsStatic(own);
      settings.setGridDefinition(grid);
      if (!c.grid) {
        try {
          db::ReadPriorGridDefinition(*database, c.asked, settings);
          // Reached when the read returns normally, which would otherwise let a failing case pass
          // unnoticed.
          ADD_FAILURE() << "no error";
        } catch (const vbrt::RtError &error) {
          EXPECT_EQ(error.Number(), c.error);
        }
        // Compares pointers: after a failure the settings must still refer to the same grid
        // object, and the next lines check that it was not half filled.
        EXPECT_EQ(settings.GridDefinition(), grid);
        EXPECT_EQ(grid->Xbegin(), -1);
        EXPECT_EQ(grid->NumberOfX(), -1);
        EXPECT_EQ(grid->GridIsStatic(), own);
        // The checks below dereference c.grid, which is empty in these cases.
        continue;
      }
      db::ReadPriorGridDefinition(*database, c.asked, settings);
      const std::shared_ptr<clsGridDefinition> read = settings.GridDefinition();
      ASSERT_TRUE(read);
      if (own) {
        EXPECT_EQ(read, grid); // changed in place
      } else {
        EXPECT_NE(read, grid);
        EXPECT_EQ(grid->Xbegin(), -1);
        EXPECT_EQ(grid->NumberOfX(), -1);
        EXPECT_FALSE(grid->GridIsStatic());
      }
      // The two counts are cast to double so that one comparison covers all six numbers. Exact
      // equality works because each expected value, such as 2.5 or 0.5, has an exact binary form.
      const std::vector<double> got = {read->Xbegin(), read->XSize(), static_cast<double>(read->NumberOfX()),
                                       read->Ybegin(), read->YSize(), static_cast<double>(read->NumberOfY())};
      EXPECT_EQ(got, *c.grid);
      // Static after the read in both runs, so the new grid made for the shared case is marked as
      // the prior's own.
      EXPECT_TRUE(read->GridIsStatic());
    }
}

// Two priors whose names differ only in letter case each find their own row.
TEST_F(PriorLayerDesignTablesTest, ExactNameWinsOverOtherLetterCase) {
  // The resolutions 2 and 5 tell which row was read. "prior a" is stored first, so a lookup that
  // took the first match regardless of case would give 2 for "Prior A" instead of 5.
  auto database = Manager("case.kvd", {{"prior a", 0.0, 10.0, 0.0, 10.0, 2L, 2L, "Lower"},
                                       {"Prior A", 0.0, 10.0, 0.0, 10.0, 5L, 5L, "Upper"}});
  for (const auto &[name, columns] :
       std::vector<std::pair<std::string, long>>{{"Prior A", 5}, {"prior a", 2}}) {
    clsGeospatialParameters settings;
    settings.setGridDefinition(std::make_shared<clsGridDefinition>());
    db::ReadPriorGridDefinition(*database, name, settings);
    EXPECT_EQ(settings.GridDefinition()->NumberOfX(), columns) << name;
  }
}

TEST_F(PriorLayerDesignTablesTest, LayersAreTheDesignsOwnCollection) {
  // "Painted" is added to the designs below and "Gone" is not, so Prior B has a row whose design
  // cannot be found.
  auto database = Manager("layers.kvd", {{"Prior A", 0.0, 10.0, 0.0, 10.0, 2L, 2L, "Painted"},
                                         {"Prior B", 0.0, 10.0, 0.0, 10.0, 2L, 2L, "Gone"}});
  colLayerDesigns designs;
  auto painted = std::make_shared<clsLayerDesign>();
  painted->setName("Painted");
  painted->AddExistingCollectionOfLayers(db::CreateEvenlySpacedLayers(0, 10, 3));
  designs.Add(painted);
  clsGeospatialParameters settings;
  const auto before = std::make_shared<colLayer>();
  settings.setLayers(before);
  // Two different failures: Prior B's design is not in the collection, while Prior C has no row at
  // all. Both must leave the layers set before.
  EXPECT_THROW(db::ReadPriorLayerDesign(*database, "Prior B", settings, designs), vbrt::RtError);
  EXPECT_THROW(db::ReadPriorLayerDesign(*database, "Prior C", settings, designs), vbrt::RtError);
  EXPECT_EQ(settings.Layers(), before);
  db::ReadPriorLayerDesign(*database, "Prior A", settings, designs);
  // The same collection object, not a copy: the 4.25 set through the design below has to show up
  // through the settings.
  EXPECT_EQ(settings.Layers(), painted->Layers());
  painted->Layers()->Item("1")->setZMaximum(4.25);
  EXPECT_EQ(settings.Layers()->Item("1")->ZMaximum(), 4.25);
}

} // namespace
