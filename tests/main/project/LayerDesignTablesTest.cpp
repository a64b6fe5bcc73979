// The stored layer designs: the layers the program builds itself, the default design of new
// data, "Layer Names" and the layer table of each design, written and read back.
#include "main/project/LayerDesignTables.h"
#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/project/SqliteFileTestSupport.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace projecttest;
namespace db = modDatabaseOperations;

namespace {

using Bounds = std::vector<std::pair<double, double>>;

// The pairs are compared as whole vectors with EXPECT_EQ, so a missing layer, an extra one or a
// bound that differs in its last digit fails. An empty collection gives an empty vector.
Bounds BoundsOf(const colLayer &layers) {
  Bounds bounds;
  // Layers are looked up by their position written as text, so this relies on the keys running
  // "1", "2" and so on up to Count() without a gap.
  for (long i = 1; i <= layers.Count(); ++i)
    bounds.emplace_back(layers.Item(std::to_string(i))->ZMinimum(),
                        layers.Item(std::to_string(i))->ZMaximum());
  return bounds;
}

// Expected bounds worked out apart from the code (float64, a + (i-1)t and a + it with
// t = 1.1|b-a|/(n-1), or 1.1|b-a| for one layer).
struct SpacingCase {
  // The minimum may lie above the maximum: the spacing takes the absolute difference, and the
  // layers still run upwards from the minimum.
  double minimum, maximum;
  long n;
  Bounds expected;
};

TEST(LayerDesignTables, EvenlySpacedLayersMatchTheWorkedBounds) {
  const std::vector<SpacingCase> cases = {
      {10, 30, 5, {{10, 15.5}, {15.5, 21}, {21, 26.5}, {26.5, 32}, {32, 37.5}}},
      {10, 30, 1, {{10, 32}}},
      {30, 10, 3, {{30, 41}, {41, 52}, {52, 63}}},
      {0, 4, 5, {{0, 1.1}, {1.1, 2.2}, {2.2, 3.3000000000000003}, {3.3000000000000003, 4.4}, {4.4, 5.5}}},
      {-2.5,
       1e-3,
       4,
       {{-2.5, -1.5829666666666666},
        {-1.5829666666666666, -0.6659333333333333},
        {-0.6659333333333333, 0.2511000000000001},
        {0.2511000000000001, 1.1681333333333335}}},
      {10, 30, 0, {}},
      {10, 30, -2, {}},
  };
  for (const SpacingCase &c : cases) {
    SCOPED_TRACE(std::to_string(c.minimum) + ".." + std::to_string(c.maximum) + " n=" + std::to_string(c.n));
    const auto layers = db::CreateEvenlySpacedLayers(c.minimum, c.maximum, c.n);
    // Doubles are compared exactly here, which is why a bound such as 3.3000000000000003 is
    // spelled out: each bound must come from the stated formula, and adding thicknesses one after
    // another could round differently.
    EXPECT_EQ(BoundsOf(*layers), c.expected);
    // The expected order restarts at 1 for each case, so ZOrder must follow the sequence in which
    // the collection is walked.
    long order = 0;
    for (const auto &layer : *layers) {
      EXPECT_EQ(layer->ZOrder(), ++order);
      EXPECT_TRUE(layer->Interpolate());
      EXPECT_FALSE(layer->PolygonLevel());
    }
  }
  // The surface layer has no thickness: it starts and ends at 0.
  EXPECT_EQ(BoundsOf(*db::CreateSingleSurfaceLayer()), (Bounds{{0, 0}}));
}

// The designs already in the collection, in order, and the name the added one must get.
struct DefaultNameCase {
  std::vector<std::string> present;
  std::string expected;
};

// "Default" is tried first, then "Default 1", "Default 2" and so on, ignoring case. With "All",
// "DEFAULT", "default 1" and "Default 3" present, the first two candidates are taken and the gap
// at 2 is filled, so the result is "Default 2" and not a number after the highest.
TEST(LayerDesignTables, DefaultDesignTakesTheFirstFreeNameAndIsAppended) {
  const std::vector<DefaultNameCase> cases = {
      {{}, "Default"},
      {{"Default", "Default 1"}, "Default 2"},
      {{"Default 1"}, "Default"},
      {{"default"}, "Default 1"},
      {{"All", "DEFAULT", "default 1", "Default 3"}, "Default 2"},
  };
  for (const DefaultNameCase &c : cases) {
    colLayerDesigns designs;
    for (const std::string &name : c.present) {
      auto design = std::make_shared<clsLayerDesign>();
      design->setName(name);
      designs.Add(design);
    }
    std::string name;
    // The chosen name comes back through the last argument, so a caller can look the new design up
    // without working out the numbering again.
    db::AddDefaultLayerDesign(designs, 10, 30, 5, name);
    EXPECT_EQ(name, c.expected);
    // An assertion that stops the test: the checks below read the last design and mean something
    // just when exactly one was appended.
    ASSERT_EQ(designs.Count(), static_cast<long>(c.present.size()) + 1);
    const auto &added = designs.Item(designs.Count());
    EXPECT_EQ(added->Name(), c.expected);
    // The caption stays empty in memory. The name takes its place when the design is stored and
    // read, as the round trip below shows.
    EXPECT_EQ(added->Caption(), "");
    EXPECT_FALSE(added->Editable());
    EXPECT_FALSE(added->Fixed());
    EXPECT_FALSE(added->CurrentNonPJLayerDesign());
    EXPECT_EQ(BoundsOf(*added->Layers()), BoundsOf(*db::CreateEvenlySpacedLayers(10, 30, 5)));
  }
  // Equal minimum and maximum would give five layers of thickness 0 by the spacing formula. One
  // layer from 7 to 7 is expected instead, whatever count was asked for.
  colLayerDesigns flat;
  std::string name;
  db::AddDefaultLayerDesign(flat, 7, 7, 5, name);
  EXPECT_EQ(BoundsOf(*flat.Item(name)->Layers()), (Bounds{{7, 7}}));
}

// Shares the building and storing of designs among the tests. Save turns a false result into an
// error, so a test that only prepares a database can't go on with half of its tables.
class LayerDesignTablesTest : public ProjectTest {
protected:
  // The layers are spaced over 0 to 10. Three layers have the thickness 1.1 * 10 / 2 = 5.5 and end
  // at 16.5; a single one runs from 0 to 11. Tests that read the file directly depend on these
  // numbers.
  std::shared_ptr<clsLayerDesign> Design(const std::string &name, long layers) {
    auto design = std::make_shared<clsLayerDesign>();
    design->setName(name);
    design->AddExistingCollectionOfLayers(db::CreateEvenlySpacedLayers(0, 10, layers));
    return design;
  }
  // The layer tables go first and the list of names second. If the tables fail, the list is not
  // written, so it can't name designs whose layers were never stored.
  void Save(dao::Database &database, const colLayerDesigns &designs) {
    bool ok = false;
    db::SaveLayerDesignTables(database, designs, ok);
    if (ok)
      db::SaveLayerNames(database, designs, ok);
    if (!ok)
      vbrt::Raise(3043, "the layer designs could not be written");
  }
  // Two designs already stored, as a project has them before the next save.
  // "All" in the middle of its layer, "Upper Zone" at the tops of its three.
  void StoreTwo(dao::Database &database) {
    colLayerDesigns designs;
    designs.Add(Design("All", 1));
    designs.Add(Design("Upper Zone", 3));
    // 0 places the values at the layer tops. "All" is left alone and keeps 1, the middle, so the
    // two stored rows differ in this field.
    designs.Item("Upper Zone")->setVerticalInterpolationOptionForAllLayers(0);
    Save(database, designs);
  }
};

// Gives the flags of the three designs differing values, so a field that is dropped or swapped on
// the way shows up. The designs are read into a new collection and compared with what was set, not
// with the file.
TEST_F(LayerDesignTablesTest, DesignsRoundTripFieldForField) {
  auto database = NewDatabase("roundtrip.kvd");
  auto levels = std::make_shared<colPolygonLevels>();
  auto level = std::make_shared<clsPolygonLevel>();
  level->setName("Level A");
  // The layer's level is found again among the levels handed to the read, so it has to be in this
  // collection and not just attached to the layer.
  levels->AddExistingPolygonLevel(level);

  colLayerDesigns designs;
  auto upper = Design("Upper Zone", 3);
  upper->setCaption("Upper");
  upper->setFixed(true);
  upper->setNumberOfLocks(2);
  upper->setHideFromList(true);
  upper->setEditable(false);
  upper->setCurrentNonPJLayerDesign(true);
  upper->Layers()->Item("2")->setPolygonLevel(level);
  upper->Layers()->Item("3")->setInterpolate(false);
  // 0.1 has no exact binary form, so the bounds compared after the read also show whether a double
  // comes back bit for bit.
  upper->Layers()->Item("1")->setZMinimum(0.1);
  upper->setVerticalInterpolationOptionForAllLayers(0);
  auto second = Design("Second", 1);
  second->setEditable(true);
  auto surface = Design("Surface Only", 1);
  // Set on purpose against the rule for this name: the read below must give the design back as not
  // fixed.
  surface->setFixed(true);
  surface->setCaption("Surface Only");
  designs.Add(upper);
  designs.Add(second);
  designs.Add(surface);
  // The current design belongs to the collection, not to a design. It is stored as a mark in the
  // list and comes back through the read's last argument.
  designs.setCurrentLayerDesignName("Second");
  Save(*database, designs);

  auto boundary = std::make_shared<clsDataSpatialExtent>();
  std::shared_ptr<colLayerDesigns> read;
  bool ok = false;
  // Starts as a text that names no design, so the check below can't pass unless the read really
  // sets it.
  std::string current = "unchanged";
  db::ReadLayerDesigns(*database, read, boundary, *levels, ok, current);
  ASSERT_TRUE(ok);
  EXPECT_EQ(current, "Second");
  ASSERT_EQ(read->Count(), 3);
  const auto &u = read->Item(1L);
  EXPECT_EQ(u->Name(), "Upper Zone");
  EXPECT_EQ(u->Caption(), "Upper");
  EXPECT_TRUE(u->Fixed());
  EXPECT_EQ(u->NumberOfLocks(), 2);
  EXPECT_TRUE(u->HideFromList());
  EXPECT_FALSE(u->Editable());
  EXPECT_TRUE(u->CurrentNonPJLayerDesign());
  EXPECT_EQ(BoundsOf(*u->Layers()), BoundsOf(*upper->Layers()));
  // Compares pointers: the layer must refer to the very object in the given collection, not to a
  // copy with the same name.
  EXPECT_EQ(u->Layers()->Item("2")->PolygonLevel(), level);
  EXPECT_FALSE(u->Layers()->Item("1")->PolygonLevel());
  EXPECT_TRUE(u->Layers()->Item("2")->Interpolate());
  EXPECT_FALSE(u->Layers()->Item("3")->Interpolate());
  const auto &s = read->Item(2L);
  EXPECT_EQ(s->Caption(), "Second"); // none given: the name, as the file holds it
  EXPECT_TRUE(s->Editable());
  EXPECT_FALSE(s->Fixed());
  EXPECT_FALSE(read->Item(3L)->Fixed()); // "Surface Only" is never fixed
  long order = 0;
  for (const auto &design : *read) {
    SCOPED_TRACE(design->Name());
    const long option = design->Name() == "Upper Zone" ? 0 : 1; // at the top, else in the middle
    // Each design's layers must share the one boundary object passed to the read.
    EXPECT_EQ(design->Layers()->SiteBoundary(), boundary);
    EXPECT_EQ(design->VerticalInterpolationOptionForAllLayers(), option);
    order = 0;
    for (const auto &layer : *design->Layers()) {
      EXPECT_EQ(layer->ZOrder(), ++order);
      // The option is stored once per design in the list, but each layer carries it too, so the
      // read has to pass it on to all layers of the design.
      EXPECT_EQ(layer->LayerInterpolationOption(), option);
    }
  }
  // A level the project no longer has leaves the layer without one.
  colPolygonLevels none;
  // The same pointer is read into a second time. Its earlier content must be replaced, or the
  // first design would still show the level from the first read.
  db::ReadLayerDesigns(*database, read, boundary, none, ok, current);
  EXPECT_FALSE(read->Item(1L)->Layers()->Item("2")->PolygonLevel());
}

// With no current name, or one that matches no design, the mark falls on row 1. Unlike the search
// for a default name, this match heeds case, so "second" does not find "Second" and the first row
// is marked.
TEST_F(LayerDesignTablesTest, CurrentMarksTheNamedDesignElseTheFirstRow) {
  auto database = NewDatabase("current.kvd");
  const std::string path = database->Name();
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"Second", {"0", "-1", "0"}},
      {"", {"-1", "0", "0"}},
      {"Nowhere", {"-1", "0", "0"}},
      {"second", {"-1", "0", "0"}}, // compared exactly
  };
  for (const auto &[name, expected] : cases) {
    SCOPED_TRACE(name);
    // The cases write to the same database one after another, so each save must also clear the
    // mark of the one before: after "Second", the empty name has to move it back to row 1.
    colLayerDesigns designs;
    for (const char *design : {"First", "Second", "Third"})
      designs.Add(Design(design, 1));
    designs.setCurrentLayerDesignName(name);
    Save(*database, designs);
    std::vector<std::string> current;
    for (const auto &row : FileRows(path, "SELECT \"Current\" FROM \"Layer Names\" ORDER BY TableIndexer"))
      current.push_back(row[0]);
    // The file holds true as -1 and false as 0, so exactly one -1 is expected in each case.
    EXPECT_EQ(current, expected);
  }
}

// Schema of both tables as the file holds it, read with SQLite directly.
TEST_F(LayerDesignTablesTest, SchemaOfTheStoredTables) {
  auto database = NewDatabase("schema.kvd");
  StoreTwo(*database);
  const std::string path = database->Name();
  // Each entry begins with the field's name and its DAO type number: 1 is Boolean, 4 Long, 7
  // Double and 10 Text. "Interpolate" is therefore a Long, although it holds -1 for true as a
  // Boolean would.
  struct SchemaCase {
    std::string table;
    std::vector<std::string> fields;
  };
  const std::vector<SchemaCase> cases = {
      {"Layer Names",
       {"TableIndexer 4 0", "Name 10 0", "Current 1 0", "Fixed 1 0", "NumberOfLocks 4 0", "Editable 1 0",
        "Hide Layer Name 1 0", "CurrentNonPJLayerDesign 1 0", "Caption 10 1",
        "Vertical Interpolation Option 4 0"}},
      {"Upper Zone Layer Design",
       {"TableIndexer 4 0", "ZMin 7 0", "ZMax 7 0", "Polygon Level 10 1", "Interpolate 4 0", "ZOrder 4 0"}},
  };
  for (const SchemaCase &c : cases) {
    SCOPED_TRACE(c.table);
    EXPECT_EQ(FileFields(path, c.table), c.fields);
    // The field list is checked against a second source, SQLite's own columns, since the two could
    // differ in names or order.
    std::vector<std::string> physical;
    for (const auto &row : FileRows(path, "SELECT name FROM pragma_table_info('" + c.table + "')"))
      physical.push_back(row[0]);
    // Stops the test on a difference, because the loop below uses one index for both vectors.
    ASSERT_EQ(physical.size(), c.fields.size());
    for (size_t i = 0; i < physical.size(); ++i)
      EXPECT_EQ(c.fields[i].rfind(physical[i] + " ", 0), 0u) << physical[i];
    // Expects exactly one index, the primary key on TableIndexer, which is also unique.
    EXPECT_EQ(FileIndexes(path, c.table),
              (std::vector<std::string>{"TableIndexer +TableIndexer primary=1 unique=1"}));
  }
  // Three layers over 0 to 10 are 5.5 thick, hence 0, 5.5, 11 and 16.5. Each layer starts at the
  // bound where the one before ends, and a layer without a level has an empty text.
  EXPECT_EQ(FileRows(path, "SELECT TableIndexer, ZMin, ZMax, \"Polygon Level\", Interpolate, ZOrder FROM "
                           "\"Upper Zone Layer Design\" ORDER BY TableIndexer"),
            (std::vector<std::vector<std::string>>{{"1", "0", "5.5", "", "-1", "1"},
                                                   {"2", "5.5", "11", "", "-1", "2"},
                                                   {"3", "11", "16.5", "", "-1", "3"}}));
}

// A "Layer Names" table of an older file, written without the "Editable" field.
void StoreNamesWithoutEditable(dao::Database &database,
                               const std::vector<std::tuple<std::string, bool, long>> &rows) {
  // "Caption" and "Vertical Interpolation Option" are left out along with "Editable", so reading
  // this table also has to manage without them.
  projecttables::CreateKeyedTable(database, "Layer Names",
                                  {{"TableIndexer", dao::dbLong},
                                   {"Name", dao::dbText},
                                   {"Current", dao::dbBoolean},
                                   {"Fixed", dao::dbBoolean},
                                   {"NumberOfLocks", dao::dbLong},
                                   {"Hide Layer Name", dao::dbBoolean},
                                   {"CurrentNonPJLayerDesign", dao::dbBoolean}});
  auto rs = projecttables::OpenKeyed(database, "Layer Names");
  long row = 0;
  // Rows are numbered from 1 without a gap, since a gap in the list makes the read fail.
  for (const auto &[name, fixed, locks] : rows) {
    rs->AddNew();
    rs->Set("TableIndexer", ++row);
    rs->Set("Name", name);
    rs->Set("Fixed", fixed);
    rs->Set("NumberOfLocks", locks);
    rs->Update();
  }
  rs->Close();
}

// Without the field, the flags follow from the name, the locks and the fixed mark. A locked design
// becomes hidden and not editable; a fixed one is hidden but stays editable; "Surface Only" is
// neither hidden, editable nor fixed, even though its row says fixed. "PLAIN" repeats "Plain" when
// case is ignored, so the first one is kept. Each caption falls back to the name.
TEST_F(LayerDesignTablesTest, OlderListsWithoutEditableDeriveTheFlags) {
  auto database = NewDatabase("older.kvd");
  StoreNamesWithoutEditable(*database, {{"Surface Only", true, 0},
                                        {"Locked", false, 1},
                                        {"Result", true, 0},
                                        {"Plain", false, 0},
                                        {"PLAIN", false, 0}});
  colLayerDesigns designs;
  bool ok = false;
  std::string current;
  // No layer tables are stored in this test, so just the list is read. ReadLayerDesigns would go
  // on to the layers.
  db::ReadLayerNames(*database, designs, ok, current);
  ASSERT_TRUE(ok);
  struct Expected {
    const char *name;
    bool editable, hidden, fixed;
    long locks;
  };
  const std::vector<Expected> expected = {{"Surface Only", false, false, false, 0},
                                          {"Locked", false, true, false, 1},
                                          {"Result", true, true, true, 0},
                                          {"Plain", true, false, false, 0}};
  ASSERT_EQ(designs.Count(), static_cast<long>(expected.size())); // the repeated name is dropped
  for (const Expected &e : expected) {
    SCOPED_TRACE(e.name);
    const auto &design = designs.Item(e.name);
    EXPECT_EQ(design->Name(), e.name);
    EXPECT_EQ(design->Editable(), e.editable);
    EXPECT_EQ(design->HideFromList(), e.hidden);
    EXPECT_EQ(design->Fixed(), e.fixed);
    EXPECT_EQ(design->NumberOfLocks(), e.locks);
    EXPECT_EQ(design->Caption(), e.name);
  }
}

// Where each design places its values, as "Layer Names" holds it: a file written before the
// field existed, and a value the step never offers, read as the middle.
TEST_F(LayerDesignTablesTest, StoredPlaceInTheLayersIsReadBackAndAnythingElseIsTheMiddle) {
  auto older = NewDatabase("older-option.kvd");
  StoreTwo(*older);
  // Removing the column after a normal save leaves a file that lacks this one field and is
  // otherwise complete. "Upper Zone" was stored at the top, and with the column that choice is
  // gone, so it too must come back in the middle.
  older->Execute("ALTER TABLE [Layer Names] DROP COLUMN [Vertical Interpolation Option]");
  std::shared_ptr<colLayerDesigns> read;
  bool ok = false;
  std::string current;
  const auto boundary = std::make_shared<clsDataSpatialExtent>();
  db::ReadLayerDesigns(*older, read, boundary, colPolygonLevels(), ok, current);
  ASSERT_TRUE(ok);
  ASSERT_EQ(read->Count(), 2);
  for (const auto &design : *read) {
    EXPECT_EQ(design->VerticalInterpolationOptionForAllLayers(), 1) << design->Name();
    for (const auto &layer : *design->Layers())
      EXPECT_EQ(layer->LayerInterpolationOption(), 1) << design->Name();
  }

  // The stored value is an SQL literal put into the UPDATE as it stands, so NULL and quoted text
  // can be tried besides numbers.
  struct OptionCase {
    std::string stored;
    long expected;
  };
  // A value has to be exactly 0 to mean the top. 0.5 cut to a whole number, or 'top' converted to
  // a number by SQLite, would also give 0 and wrongly move the design, so both must read as 1.
  const std::vector<OptionCase> cases = {{"0", 0},  {"1", 1},   {"NULL", 1}, {"2", 1},
                                         {"-1", 1}, {"0.5", 1}, {"'top'", 1}};
  auto database = NewDatabase("stored-option.kvd");
  StoreTwo(*database);
  for (const OptionCase &c : cases) {
    SCOPED_TRACE(c.stored);
    database->Execute("UPDATE [Layer Names] SET [Vertical Interpolation Option] = " + c.stored +
                      " WHERE Name = 'Upper Zone'");
    db::ReadLayerDesigns(*database, read, boundary, colPolygonLevels(), ok, current);
    ASSERT_TRUE(ok);
    const auto &upper = read->Item("Upper Zone");
    EXPECT_EQ(upper->VerticalInterpolationOptionForAllLayers(), c.expected);
    ASSERT_EQ(upper->Layers()->Count(), 3);
    for (const auto &layer : *upper->Layers())
      EXPECT_EQ(layer->LayerInterpolationOption(), c.expected);
    // The UPDATE changes one row, so the other design must keep the middle whatever is stored for
    // "Upper Zone".
    EXPECT_EQ(read->Item("All")->VerticalInterpolationOptionForAllLayers(), 1);
  }
}

// A file written before the place in the layers was stored keeps its layout while every design
// is in the middle (what such a file means), so a look at an older project changes nothing; it
// gains the field once a design is at the top, and keeps it after.
TEST_F(LayerDesignTablesTest, AnOlderFileGainsThePlaceInTheLayersOnlyForADesignAtTheTop) {
  auto database = NewDatabase("older-layout.kvd");
  StoreTwo(*database);
  database->Execute("ALTER TABLE [Layer Names] DROP COLUMN [Vertical Interpolation Option]");
  // The column was removed by SQL, and the DAO collection of table definitions reflects such a
  // change once it is refreshed. The saves below have to start from the table as it now is.
  database->TableDefs().Refresh();
  const std::string path = database->Name();
  // Asks SQLite for the columns in the file, so the answer doesn't depend on what the open
  // database object believes.
  const auto hasField = [&] {
    for (const auto &row : FileRows(path, "SELECT name FROM pragma_table_info('Layer Names')"))
      if (row[0] == "Vertical Interpolation Option")
        return true;
    return false;
  };
  colLayerDesigns designs;
  designs.Add(Design("All", 1));
  designs.Add(Design("Upper Zone", 3));
  // Both designs are in the middle, which is what the missing field already means, so this save
  // must not add it.
  Save(*database, designs);
  EXPECT_FALSE(hasField());
  designs.Item("Upper Zone")->setVerticalInterpolationOptionForAllLayers(0);
  Save(*database, designs);
  EXPECT_TRUE(hasField());
  // Back to the middle: the field isn't removed again but holds 1 in both rows, as the last check
  // shows.
  designs.Item("Upper Zone")->setVerticalInterpolationOptionForAllLayers(1);
  Save(*database, designs);
  EXPECT_TRUE(hasField());
  EXPECT_EQ(FileRows(path, "SELECT [Vertical Interpolation Option] FROM [Layer Names] ORDER BY TableIndexer"),
            (std::vector<std::vector<std::string>>{{"1"}, {"1"}}));
}

// A database without the list table is a valid state: the read succeeds and gives an empty
// collection. A missing row number is not, and raises an error with the result flag false.
TEST_F(LayerDesignTablesTest, MissingListGivesNoDesignAndAGapIsReported) {
  auto database = NewDatabase("gaps.kvd");
  std::shared_ptr<colLayerDesigns> read;
  bool ok = false;
  std::string current;
  const auto boundary = std::make_shared<clsDataSpatialExtent>();
  db::ReadLayerDesigns(*database, read, boundary, colPolygonLevels(), ok, current);
  EXPECT_TRUE(ok);
  EXPECT_EQ(read->Count(), 0);

  StoreTwo(*database);
  // Leaves rows 1 and 3, so the count no longer agrees with the numbering.
  database->Execute("DELETE FROM [Upper Zone Layer Design] WHERE TableIndexer = 2");
  EXPECT_THROW(db::ReadLayerDesigns(*database, read, boundary, colPolygonLevels(), ok, current),
               vbrt::RtError);
  // The flag was true from the first read, so this also shows that a failing read resets it.
  EXPECT_FALSE(ok);
  // The list is complete before the layers are read design by design. "All" therefore has its
  // layer, while "Upper Zone" keeps none at all, not even row 1, which came before the gap.
  ASSERT_EQ(read->Count(), 2);
  EXPECT_EQ(read->Item(1L)->Layers()->Count(), 1);
  EXPECT_EQ(read->Item(2L)->Layers()->Count(), 0);

  // Now the gap is in the list itself, whose numbering has to start at 1.
  database->Execute("DELETE FROM [Layer Names] WHERE TableIndexer = 1");
  EXPECT_THROW(db::ReadLayerDesigns(*database, read, boundary, colPolygonLevels(), ok, current),
               vbrt::RtError);
  EXPECT_FALSE(ok);
}

// Saving no designs counts as success in both functions, and the two rows stored before are gone
// from the list afterwards.
TEST_F(LayerDesignTablesTest, AnEmptyCollectionIsStoredWithoutComplaint) {
  auto database = NewDatabase("empty.kvd");
  StoreTwo(*database);
  colLayerDesigns none;
  // Both flags start as false, so a save that returns early without setting its result would be
  // noticed.
  bool names = false;
  bool tables = false;
  db::SaveLayerNames(*database, none, names);
  db::SaveLayerDesignTables(*database, none, tables);
  EXPECT_TRUE(names);
  EXPECT_TRUE(tables);
  EXPECT_TRUE(responder.records().empty());
  EXPECT_EQ(Rows(*database, "SELECT COUNT(*) FROM [Layer Names]"),
            (std::vector<std::vector<std::string>>{{"0"}}));
}

// Each writer is run over a database prepared with the two stored designs. The new designs differ
// from those in layer count ("All" 2 against 1, "Upper Zone" 5 against 3) and add "Lower Zone", so
// a write that stops halfway leaves a visible trace.
TEST_F(LayerDesignTablesTest, EachFailedWriteKeepsThePreviousTables) {
  const auto prepare = [this](dao::Database &database) { StoreTwo(database); };
  colLayerDesigns designs;
  designs.Add(Design("All", 2));
  designs.Add(Design("Lower Zone", 4));
  designs.Add(Design("Upper Zone", 5));
  designs.Item("Lower Zone")->setVerticalInterpolationOptionForAllLayers(0);
  designs.setCurrentLayerDesignName("Lower Zone");
  // Turns a save function that reports by flag into a writer that throws, so both kinds of failure
  // look alike to the check. The inner lambda copies the function pointer, because the parameter
  // is gone once the outer one returns, but refers to the designs, which must outlive it.
  const auto saveWith = [&designs](void (*save)(dao::Database &, const colLayerDesigns &, bool &)) {
    return [&designs, save](dao::Database &database) {
      bool ok = false;
      save(database, designs, ok);
      if (!ok)
        vbrt::Raise(3043, "not written");
    };
  };
  ExpectEveryWriterKeepsTheDatabase({
      {"SaveLayerNames", prepare, saveWith(&db::SaveLayerNames)},
      {"SaveLayerDesignTables", prepare, saveWith(&db::SaveLayerDesignTables)},
      {"SaveLayerDesignTable", prepare,
       [&designs](dao::Database &database) {
         // This function takes a table name and a single design, so it doesn't fit the signature
         // that saveWith accepts.
         bool ok = false;
         db::SaveLayerDesignTable(database, "Upper Zone Layer Design", *designs.Item("Upper Zone"), ok);
         if (!ok)
           vbrt::Raise(3043, "not written");
       }},
      {"WriteLayerDesigns", prepare,
       [&designs](dao::Database &database) {
         // WriteLayerDesigns has no result flag and runs here inside a transaction of its caller.
         // An error thrown by it skips the Commit.
         projecttables::Transaction transaction;
         db::WriteLayerDesigns(database, designs);
         transaction.Commit();
       }},
  });
}

// Names made by the analyst (or read from a file) become table names: each is stored under
// its own name, or refused with nothing else changed; no name reaches another table.
TEST_F(LayerDesignTablesTest, HostileDesignNamesNeverReachAnotherTable) {
  struct NameCase {
    // Used as the name of the design. Its table is called the same with " Layer Design" added.
    std::string name;
    // Whether SaveLayerDesignTables accepts the name. If not, the whole database must stay as it
    // was.
    bool stored;
    bool readBack; // names the name rules refuse are left out when read
  };
  // The added " Layer Design" has 13 characters, so a name of 51 gives exactly 64 and passes,
  // while 52 gives 65 and is refused. Names starting with "sqlite_" are refused because SQLite
  // reserves that prefix for its own tables. The two names with double quotes are stored, but the
  // read leaves them out; an apostrophe is accepted both ways.
  const std::vector<NameCase> cases = {
      {"He said \"deep\"", true, false},
      {"x\" ; DROP TABLE \"Layer Names", true, false},
      {"Version", true, true},
      {"TableIndexer", true, true},
      {"O'Hare's zone", true, true},
      {std::string(51, 'L'), true, true},
      {"sqlite_master", false, false},
      {"sqlite_x", false, false},
      {std::string(52, 'L'), false, false}, // the table name would pass the 64 characters of a name
  };
  for (const NameCase &c : cases) {
    SCOPED_TRACE(c.name);
    // The position of the case numbers the file, since several of the names could not be part of a
    // file name. It is worked out from the address, which needs c to be a reference into the
    // vector.
    auto database = NewDatabase("hostile-" + std::to_string(&c - cases.data()) + ".kvd");
    StoreTwo(*database);
    const std::vector<std::string> before = Content(*database);
    colLayerDesigns designs;
    // "All" changes from one layer to two and comes before the tested name, so a refusal of the
    // second design must also undo the change to the first.
    designs.Add(Design("All", 2));
    designs.Add(Design(c.name, 2));
    bool ok = false;
    db::SaveLayerDesignTables(*database, designs, ok);
    EXPECT_EQ(ok, c.stored);
    if (!c.stored) {
      EXPECT_EQ(Content(*database), before);
      continue;
    }
    db::SaveLayerNames(*database, designs, ok);
    ASSERT_TRUE(ok);
    // "Upper Zone" is not among the saved designs, yet its table must remain: saving does not drop
    // the tables of designs that have left the list.
    EXPECT_TRUE(HasTable(*database, "Upper Zone Layer Design"));
    std::shared_ptr<colLayerDesigns> read;
    std::string current;
    db::ReadLayerDesigns(*database, read, std::make_shared<clsDataSpatialExtent>(), colPolygonLevels(), ok,
                         current);
    EXPECT_TRUE(HasTable(*database, c.name + " Layer Design"));
    // When the name is left out on reading, "All" alone remains, though the other design's table
    // is in the file.
    ASSERT_EQ(read->Count(), c.readBack ? 2 : 1);
    if (c.readBack) {
      EXPECT_EQ(read->Item(2L)->Name(), c.name);
      EXPECT_EQ(read->Item(2L)->Layers()->Count(), 2);
    }
  }
}

// The three designs of a new project without data, as the file holds them.
TEST_F(LayerDesignTablesTest, NewProjectHoldsItsThreeDesigns) {
  const std::string path = dir + "/new.kvd";
  CreateSiteWithoutData(path);
  modMiscellaneousCode::ResetSession();
  using Table = std::vector<std::vector<std::string>>;
  // Without a choice by the user the first row, "All", is the current design. The captions equal
  // the names, as no caption was given.
  EXPECT_EQ(FileRows(path, "SELECT TableIndexer, Name, \"Current\", Fixed, NumberOfLocks, Editable, "
                           "\"Hide Layer Name\", CurrentNonPJLayerDesign, Caption FROM \"Layer Names\" ORDER "
                           "BY TableIndexer"),
            (Table{{"1", "All", "-1", "0", "0", "-1", "0", "-1", "All"},
                   {"2", "Surface Only", "0", "0", "0", "0", "0", "-1", "Surface Only"},
                   {"3", "5 Layer Design", "0", "0", "0", "-1", "0", "-1", "5 Layer Design"}}));
  const std::string layers = "SELECT TableIndexer, ZMin, ZMax, Interpolate, ZOrder FROM ";
  EXPECT_EQ(FileRows(path, layers + "\"All Layer Design\""), (Table{{"1", "0", "0", "-1", "1"}}));
  EXPECT_EQ(FileRows(path, layers + "\"Surface Only Layer Design\""), (Table{{"1", "0", "0", "-1", "1"}}));
  // The suffix is added even to a name that already ends in the same words, hence the doubled
  // table name. 1.1000000000000001 is the double 1.1 written with 17 digits, so these are the
  // bounds worked out above for 0 to 4 in five layers: 1.1 * 4 / 4 = 1.1 each.
  EXPECT_EQ(FileRows(path, layers + "\"5 Layer Design Layer Design\" ORDER BY TableIndexer"),
            (Table{{"1", "0", "1.1000000000000001", "-1", "1"},
                   {"2", "1.1000000000000001", "2.2000000000000002", "-1", "2"},
                   {"3", "2.2000000000000002", "3.3000000000000003", "-1", "3"},
                   {"4", "3.3000000000000003", "4.4000000000000004", "-1", "4"},
                   {"5", "4.4000000000000004", "5.5", "-1", "5"}}));
}

// Layer designs and the polygon levels their layers use survive the program's own save,
// close and reopen.
TEST_F(LayerDesignTablesTest, DesignsAndLevelsSurviveSaveCloseAndReopen) {
  const std::string path = dir + "/reopen.kvd";
  CreateSiteWithoutData(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  auto level = std::make_shared<clsPolygonLevel>();
  level->setName("Fill Area");
  level->setCaption("Fill");
  level->setNumberOfLocks(1);
  // The coordinates are chosen to be hard to store: 0.1 and 1/3 have no exact binary form, 1e20 is
  // very large and -999 is negative. The line is number 1, as these are counted from 1.
  auto shape = std::make_shared<clsPolygonStructure>();
  shape->setName("Pond");
  shape->setStyle(2);
  shape->SetNumberOfLinesUpFront(1);
  shape->setFirstX(1, 0.1);
  shape->setFirstY(1, 1e20);
  shape->setSecondX(1, 1.0 / 3);
  shape->setSecondY(1, -999);
  level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(shape);
  kova::CurrentSession().Records().polygonLevels->AddExistingPolygonLevel(level);
  auto mine = std::make_shared<clsLayerDesign>();
  mine->setName("Mine");
  mine->setCaption("My design");
  mine->setNumberOfLocks(1);
  mine->setHideFromList(true);
  // Three layers over -3 to 12 are 1.1 * 15 / 2 = 8.25 thick: -3 to 5.25, 5.25 to 13.5 and 13.5 to
  // 21.75.
  mine->AddExistingCollectionOfLayers(db::CreateEvenlySpacedLayers(-3, 12, 3));
  mine->Layers()->Item("2")->setPolygonLevel(level);
  kova::CurrentSession().Records().layerDesigns->Add(mine);
  kova::CurrentSession().Records().layerDesigns->setLastNonFixedLayerDesign("Mine");
  // A copy of the numbers, taken before the session is reset, so the later comparison doesn't rest
  // on objects of the old session.
  const Bounds bounds = BoundsOf(*mine->Layers());
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  modMiscellaneousCode::ResetSession();
  // Shows that the project is really closed, so what is found below was loaded from the file.
  ASSERT_FALSE(kova::CurrentSession().ProjectDatabase());

  kova::CurrentSession().SetProjectFileName(path);
  kova::test::OpenTheWorkspaceTellingWhy();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  ASSERT_EQ(kova::CurrentSession().Records().polygonLevels->Count(), 1);
  const auto &levelRead = kova::CurrentSession().Records().polygonLevels->Item("Fill Area");
  EXPECT_EQ(levelRead->Caption(), "Fill");
  EXPECT_EQ(levelRead->NumberOfLocks(), 1);
  const auto &pond = levelRead->CollectionOfPolygonsAtThisLevel()->Item("Pond");
  EXPECT_EQ(pond->Style(), 2);
  EXPECT_EQ(pond->NumberOfLines(), 1);
  EXPECT_EQ(pond->SecondX(1), 1.0 / 3);
  EXPECT_EQ(pond->FirstY(1), 1e20);
  // The three designs of a new project and "Mine".
  ASSERT_EQ(kova::CurrentSession().Records().layerDesigns->Count(), 4);
  const auto &mineRead = kova::CurrentSession().Records().layerDesigns->Item("Mine");
  EXPECT_EQ(mineRead->Caption(), "My design");
  EXPECT_EQ(mineRead->NumberOfLocks(), 1);
  EXPECT_TRUE(mineRead->HideFromList());
  EXPECT_EQ(BoundsOf(*mineRead->Layers()), bounds);
  // The layer must point to the level object held by the reopened session, so a later change to
  // that level also reaches the layer.
  EXPECT_EQ(mineRead->Layers()->Item("2")->PolygonLevel(), levelRead);
  // The same holds for the site boundary: one object, shared with the session.
  EXPECT_EQ(mineRead->Layers()->SiteBoundary(), kova::CurrentSession().Records().siteBoundaries);
  // The design last chosen for ordinary work is marked in the file.
  EXPECT_EQ(FileRows(path, "SELECT Name FROM \"Layer Names\" WHERE CurrentNonPJLayerDesign <> 0"),
            (std::vector<std::vector<std::string>>{{"Mine"}}));
}

// The design the analyst works in is the one the project reopens in: the step panel's set-up
// after the load makes it current again, for a site without data and for a project with data.
TEST_F(LayerDesignTablesTest, TheChosenDesignIsCurrentAgainAfterSaveCloseAndReopen) {
  for (const bool withData : {false, true}) {
    SCOPED_TRACE(withData ? "with data" : "without data");
    const std::string path = dir + (withData ? "/chosen-data.kvd" : "/chosen-site.kvd");
    if (withData)
      CreateProjectWithData(path, "Lead,,0,0,0,5,1,SO,1/5/2020\nLead,,10,10,4,2,1,SO,1/6/2020\n");
    else
      CreateSiteWithoutData(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    // "5 Layer Design" is expected in a site without data; a project with data may lack it.
    ASSERT_TRUE(kova::CurrentSession().Records().layerDesigns->Contains("5 Layer Design") || withData);
    // The last design of the list, so a fallback to the first one shows.
    const std::string chosen = kova::CurrentSession()
                                   .Records()
                                   .layerDesigns->Item(kova::CurrentSession().Records().layerDesigns->Count())
                                   ->Name();
    // If the chosen design were the first one, a reopening that simply took the first would pass
    // unnoticed.
    ASSERT_NE(chosen, kova::CurrentSession().Records().layerDesigns->Item(1L)->Name());
    kova::CurrentSession().Records().layerDesigns->setLastNonFixedLayerDesign(chosen);
    SaveCloseAndReopen(path);
    EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->LastNonFixedLayerDesign(), chosen);
    EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->CurrentLayerDesignName(), chosen);
    // Compares pointers: the session must work on the chosen design's own layers, not on equal
    // ones from elsewhere.
    EXPECT_EQ(kova::CurrentSession().Records().layers,
              kova::CurrentSession().Records().layerDesigns->Item(chosen)->Layers());
    // Closes this project before the next round creates another one.
    modMiscellaneousCode::ResetSession();
  }
}

// Where the analyst chose to place the values in the layers survives the program's own save,
// close, reopen and save: the estimates and the new samples of the reopened project lie at
// the layer tops, as before the save.
TEST_F(LayerDesignTablesTest, AtTheTopSurvivesSaveReopenAndSave) {
  const std::string path = dir + "/at-the-top.kvd";
  CreateSiteWithoutData(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  auto three = std::make_shared<clsLayerDesign>();
  three->setName("Three");
  three->setEditable(true);
  // Arrays from 1: the layers 0-1, 1-2 and 2-3.
  three->CreateLayers({0, 0, 1, 2}, {0, 1, 2, 3}, std::vector<std::shared_ptr<clsPolygonLevel>>(4),
                      {false, true, true, true});
  // 0 is the layer tops. The design is also made the last chosen one below, so its layers become
  // the session's layers after reopening.
  three->setVerticalInterpolationOptionForAllLayers(0);
  kova::CurrentSession().Records().layerDesigns->Add(three);
  kova::CurrentSession().Records().layerDesigns->setLastNonFixedLayerDesign("Three");
  // Collects the level at which each layer places its values. For layers 0 to 1, 1 to 2 and 2 to 3
  // the tops are 0, 1 and 2; in the middle they would be 0.5, 1.5 and 2.5.
  const auto levelsOf = [](const colLayer &layers) {
    std::vector<double> levels;
    for (const auto &layer : layers)
      levels.push_back(layer->VerticalInterpolationPoint());
    return levels;
  };
  // Settles that the option works before anything is stored, so a failure further down points to
  // the save or the load.
  ASSERT_EQ(levelsOf(*three->Layers()), (std::vector<double>{0, 1, 2}));
  std::vector<std::vector<std::string>> firstSave;
  // The second round saves what the first reopening loaded. An option lost during the load would
  // be written back as the middle and show up here at the latest.
  for (int save = 1; save <= 2; ++save) {
    SCOPED_TRACE("save " + std::to_string(save));
    SaveCloseAndReopen(path);
    // Taken afresh in each round, after the project has been reopened.
    const auto &designs = *kova::CurrentSession().Records().layerDesigns;
    ASSERT_TRUE(designs.Contains("Three"));
    EXPECT_EQ(designs.Item("Three")->VerticalInterpolationOptionForAllLayers(), 0);
    EXPECT_EQ(designs.CurrentLayerDesignName(), "Three");
    ASSERT_TRUE(kova::CurrentSession().Records().layers);
    EXPECT_EQ(levelsOf(*kova::CurrentSession().Records().layers), (std::vector<double>{0, 1, 2}))
        << "the levels of the estimates and of the new samples";
    // The choice for one design must not spread to the others, which stay in the middle.
    for (const auto &design : designs)
      if (design->Name() != "Three")
        EXPECT_EQ(design->VerticalInterpolationOptionForAllLayers(), 1) << design->Name();
    const auto stored = FileRows(path, "SELECT Name, [Vertical Interpolation Option] FROM [Layer Names] "
                                       "ORDER BY TableIndexer");
    // The first save sets the reference, and the second has to store the same names and options in
    // the same order.
    if (save == 1)
      firstSave = stored;
    else
      EXPECT_EQ(stored, firstSave);
  }
  // "Three" was appended to the designs of the new project, so it is the last row.
  EXPECT_EQ(firstSave.back(), (std::vector<std::string>{"Three", "0"}));
}

// A design without a caption of its own (one made with "Create New" from scratch, and those of
// a new project) is stored with the caption the open gives it, its name: the reopened project
// holds no unsaved work, and File > Close does not ask to save it.
TEST_F(LayerDesignTablesTest, ADesignWithoutACaptionReopensWithNothingToSave) {
  const std::string path = dir + "/no-caption.kvd";
  CreateSiteWithoutData(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  auto scratch = std::make_shared<clsLayerDesign>();
  scratch->setName("Scratch");
  scratch->setEditable(true);
  // Element 0 of each array is a filler, as the layers count from 1; this makes a single layer
  // from 0 to 100.
  scratch->CreateLayers({0, 0}, {0, 100}, std::vector<std::shared_ptr<clsPolygonLevel>>(2), {false, true});
  kova::CurrentSession().Records().layerDesigns->Add(scratch);
  // Chosen in the step: the current design, and the last one for ordinary data.
  kova::CurrentSession().Records().layerDesigns->setLastNonFixedLayerDesign("Scratch");
  kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName("Scratch");
  // The test rests on this: setting a name or adding the design to the collection must not have
  // filled in a caption.
  ASSERT_EQ(scratch->Caption(), "");
  // Opens the file separately, lists its content as lines of text and closes it again, so it can
  // be called before and after a save.
  const auto fileContent = [&path] {
    auto file = OpenFile(path);
    std::vector<std::string> content = Content(*file);
    file->Close();
    return content;
  };
  SaveCloseAndReopen(path);
  EXPECT_EQ(kova::CurrentSession().Records().layerDesigns->Item("Scratch")->Caption(), "Scratch");
  // Taken after the reopening but before the second save. The first save has already written the
  // name as the caption, so saving again should find nothing new to write.
  const std::vector<std::string> reopened = fileContent();
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  const std::vector<std::string> savedAgain = fileContent();
  // Names each added or changed line in the failure message, which a plain comparison of the two
  // lists would bury. Lines that vanished don't show here; the comparison of the sizes below
  // catches them.
  for (const std::string &line : savedAgain)
    if (std::find(reopened.begin(), reopened.end(), line) == reopened.end())
      ADD_FAILURE() << "only after the second save: " << line;
  EXPECT_EQ(savedAgain.size(), reopened.size());
}

} // namespace
