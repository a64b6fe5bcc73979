// "MARSSIM Design Names": every stored member round trips, rows come back in name order and
// linked by name, locked designs get their samples back, and rewrites that fail keep the
// previous table.
#include "main/project/MARSSIMDesignNamesTable.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"

using namespace projecttest;
using namespace modDatabaseOperations;
using Table = std::vector<std::vector<std::string>>;

namespace {

// Sets only the name, so the other members keep what a new design starts with.
std::shared_ptr<clsMARSSIMSampleDesign> Design(const std::string &name) {
  auto d = std::make_shared<clsMARSSIMSampleDesign>();
  d->setName(name);
  return d;
}

// A design whose every stored member differs from a new design's and from the others.
std::shared_ptr<clsMARSSIMSampleDesign> FullDesign(const std::shared_ptr<clsLayerDesign> &layers,
                                                   const std::shared_ptr<clsPolygonLevel> &level) {
  auto d = Design("North field");
  d->setAlpha(0.025);
  // Neither 1.0 / 3 nor 0.1 + 0.2 is a short decimal, so the exact comparison after reading would
  // show the loss of even the last digits in the table.
  d->setAreaFactor(1.0 / 3);
  d->setBeta(0.1 + 0.2);
  d->setChemicalID(3);
  d->setClass(2);
  d->setDCGL(140.5);
  d->setDCGLemc(900);
  d->setGridType(2);
  d->setInstrumentSensitivityPassed(true);
  d->setLBGR(70);
  // The design must stay unlocked here: a locked one takes its sample count from its own samples
  // table when read, and without that table the 25 set below would come back as 0.
  d->setMARSSIMDesignWasLocked(false);
  d->setMDC(12.25);
  d->setLayerDesign(layers);
  d->setPolygonLevel(level);
  d->setRemindUserMARSSIMDesignWasLocked(true);
  d->setDEDUVUGridArea(44.5);
  d->setRevisedDCGLemc(905);
  d->setSigma(18.75);
  d->setStatisticalTest(2);
  d->setNumberOfSamples(25);
  d->SiteBoundaries()->setEastingMinimum(100);
  d->SiteBoundaries()->setEastingMaximum(300);
  d->SiteBoundaries()->setNorthingMinimum(-50);
  d->SiteBoundaries()->setNorthingMaximum(150);
  d->SiteBoundaries()->setVerticalMinimum(-2);
  d->SiteBoundaries()->setVerticalMaximum(10);
  d->setUnits("pCi/g");
  d->setInstrumentType("Gas proportional");
  d->setInstrumentRad("Alpha");
  d->setGridArea(400);
  d->setGridAreaUsed(380);
  d->setSurveyArea(20000);
  // The three sample counts are 25, 21 and 27, so two swapped columns cannot pass unnoticed.
  d->setOriginalNumberOfSamples(21);
  d->setAlternativeNumberOfSamples(27);
  return d;
}

// Holds one layer design and one polygon level, registered in the collections that the reader
// searches by name. The tests keep pointers to both, so they can tell a link to the existing
// object from a new object with the same name.
class MARSSIMDesignNamesTableTest : public ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    layers = std::make_shared<clsLayerDesign>();
    layers->setName("Survey layers");
    layerDesigns.Add(layers);
    level = std::make_shared<clsPolygonLevel>();
    level->setName("Unit A");
    levels.AddExistingPolygonLevel(level);
  }
  // Stores the list with each design keyed by its own name. A writer that does not report success
  // fails the test but does not stop it.
  colMARSSIMSampleDesigns Saved(dao::Database &db,
                                const std::vector<std::shared_ptr<clsMARSSIMSampleDesign>> &list) {
    colMARSSIMSampleDesigns designs;
    for (const auto &d : list)
      designs.Add(d->Name(), d);
    bool ok = false;
    SaveMARSSIMDesigns(db, designs, ok);
    EXPECT_TRUE(ok);
    return designs;
  }
  // Reads into an empty collection and links against the fixture's levels and layer designs. The
  // flag starts as false, so the reader has to report success itself.
  colMARSSIMSampleDesigns Read(dao::Database &db) {
    colMARSSIMSampleDesigns designs;
    bool ok = false;
    ReadMARSSIMDesigns(db, levels, layerDesigns, designs, ok);
    EXPECT_TRUE(ok);
    return designs;
  }
  std::shared_ptr<clsLayerDesign> layers;
  std::shared_ptr<clsPolygonLevel> level;
  colLayerDesigns layerDesigns;
  colPolygonLevels levels;
};

TEST_F(MARSSIMDesignNamesTableTest, EveryStoredMemberRoundTrips) {
  auto db = NewDatabase("r.kvd");
  const auto written = FullDesign(layers, level);
  Saved(*db, {written});
  // Flags are stored as -1 and 0.
  EXPECT_EQ(Rows(*db, "SELECT [Locked], [Remind User Design Locked], [Instrument Sensitivity Passed] FROM "
                      "[MARSSIM Design Names]"),
            (Table{{"0", "-1", "-1"}}));
  const auto read = Read(*db);
  ASSERT_EQ(read.Count(), 1);
  const auto &d = *read.Item("North field");
  EXPECT_EQ(d.alpha(), 0.025);
  EXPECT_EQ(d.AreaFactor(), 1.0 / 3);
  EXPECT_EQ(d.beta(), 0.1 + 0.2);
  EXPECT_EQ(d.ChemicalID(), 3);
  EXPECT_EQ(d.Class(), 2);
  EXPECT_EQ(d.DCGL(), 140.5);
  EXPECT_EQ(d.DCGLemc(), 900);
  EXPECT_EQ(d.GridType(), 2);
  EXPECT_TRUE(d.InstrumentSensitivityPassed());
  EXPECT_EQ(d.LBGR(), 70);
  EXPECT_FALSE(d.MARSSIMDesignWasLocked());
  EXPECT_EQ(d.MDC(), 12.25);
  // Links are compared as pointers: the reader must find the registered objects, not build new
  // ones with the same names.
  EXPECT_EQ(d.LayerDesign(), layers);
  EXPECT_EQ(d.PolygonLevel(), level);
  EXPECT_EQ(d.PolygonLevelName(), "Unit A");
  EXPECT_TRUE(d.RemindUserMARSSIMDesignWasLocked());
  EXPECT_EQ(d.DEDUVUGridArea(), 44.5);
  EXPECT_EQ(d.RevisedDCGLemc(), 905);
  EXPECT_EQ(d.Sigma(), 18.75);
  EXPECT_EQ(d.StatisticalTest(), 2);
  EXPECT_EQ(d.NumberOfSamples(), 25);
  EXPECT_EQ(d.SiteBoundaries()->EastingMinimum(), 100);
  EXPECT_EQ(d.SiteBoundaries()->EastingMaximum(), 300);
  EXPECT_EQ(d.SiteBoundaries()->NorthingMinimum(), -50);
  EXPECT_EQ(d.SiteBoundaries()->NorthingMaximum(), 150);
  EXPECT_EQ(d.SiteBoundaries()->VerticalMinimum(), -2);
  EXPECT_EQ(d.SiteBoundaries()->VerticalMaximum(), 10);
  // The boundaries belong to the design itself. The values are equal, but the design read back
  // must hold its own object, or moving the edge of one design would move the other's too.
  EXPECT_NE(d.SiteBoundaries(), written->SiteBoundaries());
  EXPECT_EQ(d.Units(), "pCi/g");
  EXPECT_EQ(d.InstrumentType(), "Gas proportional");
  EXPECT_EQ(d.InstrumentRad(), "Alpha");
  EXPECT_EQ(d.GridArea(), 400);
  EXPECT_EQ(d.GridAreaUsed(), 380);
  EXPECT_EQ(d.SurveyArea(), 20000);
  EXPECT_EQ(d.OriginalNumberOfSamples(), 21);
  EXPECT_EQ(d.AlternativeNumberOfSamples(), 27);
}

TEST_F(MARSSIMDesignNamesTableTest, AnEmptyCollectionGivesAnEmptyTable) {
  auto db = NewDatabase("e.kvd");
  Saved(*db, {});
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [MARSSIM Design Names]"), (Table{{"0"}}));
  colMARSSIMSampleDesigns designs;
  // The stale design shows that reading replaces what the collection held: an empty table must
  // leave it empty, not merely add nothing.
  designs.Add("Stale", Design("Stale"));
  bool ok = false;
  ReadMARSSIMDesigns(*db, levels, layerDesigns, designs, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(designs.Count(), 0);
}

// A database with no designs table counts as a successful read of no designs: the flag becomes
// true and the design already in the collection is removed.
TEST_F(MARSSIMDesignNamesTableTest, AFileWithoutTheTableGivesNoDesigns) {
  auto db = NewDatabase("old.kvd");
  colMARSSIMSampleDesigns designs;
  designs.Add("Stale", Design("Stale"));
  bool ok = false;
  ReadMARSSIMDesigns(*db, levels, layerDesigns, designs, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(designs.Count(), 0);
}

TEST_F(MARSSIMDesignNamesTableTest, DesignsComeBackInNameOrderFirstOfARepeatedNameKept) {
  auto db = NewDatabase("o.kvd");
  // The names are saved out of order and in mixed case. Comparing bytes would put "Mid" first, as
  // capitals sort before small letters; the expected order alpha, Mid, zeta ignores case.
  Saved(*db, {Design("zeta"), Design("alpha"), Design("Mid")});
  // A second row whose name differs only in letter case, as a file from elsewhere may hold.
  db->Execute("INSERT INTO [MARSSIM Design Names] ([Name], [Sigma]) VALUES (?, ?)",
              {dao::Value("ALPHA"), 1.0});
  std::vector<std::string> names;
  const auto read = Read(*db);
  for (const auto &d : read)
    names.push_back(d->Name());
  ASSERT_EQ(names.size(), 3u);
  // "alpha" and "ALPHA" tie when case is ignored, so either row may come first and the test
  // accepts both. Only one of them may survive: four rows give three designs.
  EXPECT_TRUE(names[0] == "alpha" || names[0] == "ALPHA") << names[0];
  EXPECT_EQ(names[1], "Mid");
  EXPECT_EQ(names[2], "zeta");
  EXPECT_EQ(read.Count(), 3);
}

TEST_F(MARSSIMDesignNamesTableTest, LinksAreMadeByNameAndDroppedWhenTheTargetIsGone) {
  // The two names are written into the row; the remaining fields say what reading must make of
  // them. For example "UNIT a" finds the level "Unit A", and the design then reports the level's
  // own spelling.
  const struct {
    const char *what;
    const char *levelName;
    const char *layerDesignName;
    bool levelLinked;
    const char *levelNameAfter;
    bool layersLinked;
  } cases[] = {{"same names", "Unit A", "Survey layers", true, "Unit A", true},
               {"other letter case", "UNIT a", "survey LAYERS", true, "Unit A", true},
               {"no names", "", "", false, "", false},
               {"targets gone", "Unit B", "Old layers", false, "", false}};
  int made = 0;
  for (const auto &c : cases) {
    // Each case gets a file of its own, l1.kvd to l4.kvd, so no row from an earlier case can be
    // read.
    auto db = NewDatabase("l" + std::to_string(++made) + ".kvd");
    Saved(*db, {Design("D")});
    // Writing the columns by SQL lets a row name targets that are in neither collection, such as
    // "Unit B".
    db->Execute("UPDATE [MARSSIM Design Names] SET [Polygon Level Name] = ?, [LayerDesignName] = ?",
                {dao::Value(c.levelName), dao::Value(c.layerDesignName)});
    const auto read = Read(*db);
    const auto &d = *read.Item("D");
    EXPECT_EQ(d.PolygonLevel() != nullptr, c.levelLinked) << c.what;
    // A name whose level is not found is cleared, so a design does not report a level it has no
    // link to.
    EXPECT_EQ(d.PolygonLevelName(), c.levelNameAfter) << c.what;
    EXPECT_EQ(d.LayerDesign() != nullptr, c.layersLinked) << c.what;
    EXPECT_EQ(d.LayerDesignName(), c.layersLinked ? "Survey layers" : "") << c.what;
  }
}

TEST_F(MARSSIMDesignNamesTableTest, FlagsAreAnyNonZeroValueAndMissingFieldsKeepDefaults) {
  auto db = NewDatabase("f.kvd");
  // The table has just four columns. Everything else a design stores has no field to read here and
  // must fall back to a new design's value.
  db->Execute("CREATE TABLE [MARSSIM Design Names] ([Name] TEXT, [Locked] LONG, [Number Of Samples] LONG, "
              "[Class] LONG)");
  // Locked holds 5, which is neither 0 nor the -1 that the writer uses, and the sample count is
  // Null.
  db->Execute("INSERT INTO [MARSSIM Design Names] ([Name], [Locked], [Number Of Samples], [Class]) VALUES "
              "(?, ?, ?, ?)",
              {dao::Value("Old"), 5L, dao::Value::Null(), 1L});
  const auto read = Read(*db);
  const auto &d = *read.Item("Old");
  EXPECT_TRUE(d.MARSSIMDesignWasLocked());
  EXPECT_EQ(d.Class(), 1);
  // There is no column for this one, so the 1 is the value a new design starts with. FullDesign
  // uses 2 to differ from it.
  EXPECT_EQ(d.StatisticalTest(), 1);
  EXPECT_EQ(d.OriginalNumberOfSamples(), 0);
  EXPECT_EQ(d.AlternativeNumberOfSamples(), 0);
  // Locked without its sample table: no samples.
  EXPECT_EQ(d.NumberOfSamples(), 0);
}

// Both designs are stored with 25 samples, but the locked one has a samples table with 20 rows
// beside it. The rows win for the locked design, while the open one keeps the number in its own
// row.
TEST_F(MARSSIMDesignNamesTableTest, ALockedDesignTakesItsSampleCountFromItsSampleTable) {
  auto db = NewDatabase("s.kvd");
  auto locked = Design("Locked one");
  locked->setMARSSIMDesignWasLocked(true);
  locked->setNumberOfSamples(25);
  auto open = Design("Open one");
  open->setNumberOfSamples(25);
  Saved(*db, {locked, open});
  // The table is found by its name, which is the design's name followed by " Sample Results".
  projecttables::CreateKeyedTable(*db, "Locked one Sample Results",
                                  {{"Easting", dao::dbDouble},
                                   {"Northing", dao::dbDouble},
                                   {"Depth", dao::dbDouble},
                                   {"TableIndexer", dao::dbLong}});
  for (long i = 1; i <= 20; ++i)
    db->Execute("INSERT INTO [Locked one Sample Results] ([Easting], [Northing], [Depth], [TableIndexer]) "
                "VALUES (?, ?, ?, ?)",
                {dao::Value(100.0 + i), dao::Value(200.0 + i), dao::Value(-1.0 * i), dao::Value(i)});
  const auto read = Read(*db);
  const auto &l = *read.Item("Locked one");
  EXPECT_EQ(l.NumberOfSamples(), 20);
  // The sample lists count from 1 and element 0 is a filler, so 20 samples need 21 elements.
  // Sample 20 has easting 100 + 20 = 120 and sample 3 has depth -3.
  ASSERT_EQ(l.Eastings.size(), 21u);
  EXPECT_EQ(l.Eastings[20], 120);
  EXPECT_EQ(l.Northings[1], 201);
  EXPECT_EQ(l.Depths[3], -3);
  EXPECT_EQ(read.Item("Open one")->NumberOfSamples(), 25);
}

// Each case gives a label, a step that prepares the database and the write under test. The first
// starts without a designs table, the second with one already stored.
TEST_F(MARSSIMDesignNamesTableTest, EveryFailedRewriteKeepsThePreviousTable) {
  const auto full = FullDesign(layers, level);
  ExpectEveryWriterKeepsTheDatabase({
      {"first write", [](dao::Database &) {},
       [&](dao::Database &db) {
         colMARSSIMSampleDesigns designs;
         designs.Add(full->Name(), full);
         bool ok = false;
         // The flag is not checked, because this write may be made to fail; what counts is the
         // state of the database afterwards.
         SaveMARSSIMDesigns(db, designs, ok);
       }},
      {"rewrite",
       [&](dao::Database &db) {
         colMARSSIMSampleDesigns designs;
         // The earlier table holds one design and the new one holds two others, so a half-finished
         // rewrite matches neither state.
         designs.Add("Earlier", Design("Earlier"));
         bool ok = false;
         SaveMARSSIMDesigns(db, designs, ok);
       },
       [&](dao::Database &db) {
         colMARSSIMSampleDesigns designs;
         designs.Add(full->Name(), full);
         designs.Add("Second", Design("Second"));
         bool ok = false;
         SaveMARSSIMDesigns(db, designs, ok);
       }},
  });
}

} // namespace
