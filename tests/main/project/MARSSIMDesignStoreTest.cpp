// MARSSIM survey designs in the project file: the samples table a lock writes and an unlock
// drops, the locked copy the naming stores with its own layer design and polygon level,
// deletion, and that every one of these writes is all or nothing.
#include "main/project/MARSSIMDesignStore.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsPolygonLevel.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/colPolygonLevels.h"
#include "main/project/MARSSIMDesignNamesTable.h"
#include "platform/dao/DBEngine.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"

using namespace projecttest;
using Table = std::vector<std::vector<std::string>>;

namespace {

// Gives the layer design a layer, so that the naming test can look at the polygon level of the
// copied layer.
std::shared_ptr<clslayer> FirstLayer() {
  auto layer = std::make_shared<clslayer>();
  layer->setZOrder(1);
  return layer;
}

// Wraps a plain reference for setKOVAFile and StoreLockedCopy, which take a shared pointer. The
// empty deleter leaves ownership with the caller, so the database must outlive every use of the
// pointer.
std::shared_ptr<dao::Database> Borrowed(dao::Database &db) {
  return std::shared_ptr<dao::Database>(&db, [](dao::Database *) {});
}

// Supplies a layer design and a polygon level that start without locks, each registered in its
// collection. Tests compare the lock counts of these originals with those of the copies that
// naming makes.
class MARSSIMDesignStoreTest : public ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    layers = std::make_shared<clsLayerDesign>();
    layers->setName("Survey layers");
    layers->AddExistingLayer(FirstLayer());
    layerDesigns.Add(layers);
    level = std::make_shared<clsPolygonLevel>();
    level->setName("Unit A");
    levels.AddExistingPolygonLevel(level);
  }
  // The unnamed design a MARSSIM grid design leaves: three samples, on the layers and level.
  clsMARSSIMSampleDesign Drawn(bool withLevel = true) {
    clsMARSSIMSampleDesign d;
    d.setLayerDesign(layers);
    if (withLevel)
      d.setPolygonLevel(level);
    d.setClass(1);
    d.setDCGL(140);
    // Element 0 of each list is a filler, so three samples need four elements. Sample 1 lies at
    // easting 1.5, northing 10 and depth 0; sample 3 at 3.5, 30 and -2.
    d.SetSampleDesign(3, {0, 1.5, 2.5, 3.5}, {0, 10, 20, 30}, {0, 0, -1, -2});
    return d;
  }
  std::shared_ptr<clsLayerDesign> layers;
  std::shared_ptr<clsPolygonLevel> level;
  colLayerDesigns layerDesigns;
  colPolygonLevels levels;
};

TEST_F(MARSSIMDesignStoreTest, LockingWritesTheSamplesTableAndUnlockingDropsIt) {
  auto db = NewDatabase("lock.kvd");
  auto design = std::make_shared<clsMARSSIMSampleDesign>(Drawn());
  design->setName("North");
  // Name and file must both be set before locking: the name becomes part of the samples table's
  // name, and the file is where that table is written.
  design->setKOVAFile(db);
  design->LockTheDesign();
  EXPECT_TRUE(design->MARSSIMDesignWasLocked());
  EXPECT_TRUE(design->RemindUserMARSSIMDesignWasLocked());
  // A lock on the design counts as one lock on the layer design and one on the level it uses.
  EXPECT_EQ(layers->NumberOfLocks(), 1);
  EXPECT_EQ(level->NumberOfLocks(), 1);
  EXPECT_EQ(design->PolygonLevelName(), "Unit A");

  dao::TableDef &def = db->TableDefs("North Sample Results");
  std::vector<std::pair<std::string, int>> fields;
  // Names and types are gathered in field order, so a column that changes place fails the
  // comparison just as a wrong type does.
  for (const auto &f : def.Fields())
    fields.emplace_back(f->Name(), f->Type());
  EXPECT_EQ(fields, (std::vector<std::pair<std::string, int>>{{"Easting", dao::dbDouble},
                                                              {"Northing", dao::dbDouble},
                                                              {"Depth", dao::dbDouble},
                                                              {"TableIndexer", dao::dbLong}}));
  ASSERT_EQ(def.Indexes().Count(), 1);
  const auto &index = def.Indexes()[0];
  EXPECT_EQ(index.Name(), "TableIndexer");
  EXPECT_TRUE(index.Primary());
  EXPECT_TRUE(index.Unique());
  // The filler at element 0 is not written: the rows start at indexer 1 with the first real
  // sample.
  EXPECT_EQ(Rows(*db, "SELECT [TableIndexer], [Easting], [Northing], [Depth] FROM [North Sample Results] "
                      "ORDER BY [TableIndexer]"),
            (Table{{"1", "1.5", "10", "0"}, {"2", "2.5", "20", "-1"}, {"3", "3.5", "30", "-2"}}));

  // This second design knows only the name and the file, so whatever samples it ends up with must
  // come from the table.
  clsMARSSIMSampleDesign reread;
  reread.setName("North");
  reread.setKOVAFile(db);
  reread.ReadSampleDesign();
  EXPECT_EQ(reread.NumberOfSamples(), 3);
  // Whole lists are compared, so the reader has to rebuild the filler at element 0 as well as the
  // three samples.
  EXPECT_EQ(reread.Eastings, design->Eastings);
  EXPECT_EQ(reread.Depths, design->Depths);

  // Unlocking undoes every effect of the lock checked above: both flags, both lock counts and the
  // table.
  design->UnlockTheDesign();
  EXPECT_FALSE(design->MARSSIMDesignWasLocked());
  EXPECT_FALSE(design->RemindUserMARSSIMDesignWasLocked());
  EXPECT_EQ(layers->NumberOfLocks(), 0);
  EXPECT_EQ(level->NumberOfLocks(), 0);
  EXPECT_FALSE(HasTable(*db, "North Sample Results"));
}

TEST_F(MARSSIMDesignStoreTest, ADesignWithoutLevelOrSamplesLocksOnlyItsLayerDesign) {
  auto db = NewDatabase("nolevel.kvd");
  clsMARSSIMSampleDesign design;
  design.setName("Empty");
  design.setKOVAFile(db);
  design.setLayerDesign(layers);
  // A level name with no level behind it. Locking takes the name from the linked level, and as
  // there is none the leftover text is cleared.
  design.setPolygonLevelName("Left over");
  design.LockTheDesign();
  EXPECT_EQ(design.PolygonLevelName(), "");
  EXPECT_EQ(layers->NumberOfLocks(), 1);
  EXPECT_EQ(level->NumberOfLocks(), 0);
  // The samples table is created even when there is nothing to put in it.
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Empty Sample Results]"), (Table{{"0"}}));
  // The design now holds two samples in memory while its table is still empty. Reading must
  // replace them with none, not leave them in place because no row was found.
  design.SetSampleDesign(2, {0, 1, 2}, {0, 1, 2}, {0, 1, 2});
  design.ReadSampleDesign();
  EXPECT_EQ(design.NumberOfSamples(), 0);
  design.UnlockTheDesign();
  EXPECT_EQ(layers->NumberOfLocks(), 0);
}

TEST_F(MARSSIMDesignStoreTest, SamplesAreReadInTableIndexerOrder) {
  auto db = NewDatabase("order.kvd");
  db->Execute("CREATE TABLE [S Sample Results] ([Easting] DOUBLE, [Northing] DOUBLE, [Depth] DOUBLE, "
              "[TableIndexer] LONG PRIMARY KEY)");
  // The rows go in as 3, 1, 2 and each easting is ten times its indexer. Reading them in the order
  // of insertion would give 30, 10, 20.
  for (const auto &[position, easting] : std::vector<std::pair<long, double>>{{3, 30}, {1, 10}, {2, 20}})
    db->Execute("INSERT INTO [S Sample Results] VALUES (?, 0, 0, ?)",
                {dao::Value(easting), dao::Value(position)});
  clsMARSSIMSampleDesign design;
  design.setName("S");
  design.setKOVAFile(db);
  design.ReadSampleDesign();
  EXPECT_EQ(design.Eastings, (std::vector<double>{0, 10, 20, 30}));
}

TEST_F(MARSSIMDesignStoreTest, WithoutASampleTableNoSamplesAreReadAndAnUnreadableOneKeepsTheSamplesHeld) {
  auto db = NewDatabase("unreadable.kvd");
  clsMARSSIMSampleDesign design;
  design.setName("S");
  design.setKOVAFile(db);
  // Two samples are held before the first read, so the count of 0 afterwards shows that a missing
  // table clears them and is not merely skipped.
  design.SetSampleDesign(2, {0, 1, 2}, {0, 1, 2}, {0, 1, 2});
  design.ReadSampleDesign();
  EXPECT_EQ(design.NumberOfSamples(), 0);

  // A damaged table: the second sample's easting is a text that is no number.
  db->Execute("CREATE TABLE [S Sample Results] ([Easting] TEXT, [Northing] DOUBLE, [Depth] DOUBLE, "
              "[TableIndexer] LONG PRIMARY KEY)");
  db->Execute("INSERT INTO [S Sample Results] VALUES (10, 0, 0, 1)");
  db->Execute("INSERT INTO [S Sample Results] VALUES ('east', 0, 0, 2)");
  // The read above emptied the design, so it needs samples again before the failing read can show
  // that they are kept.
  design.SetSampleDesign(2, {0, 1, 2}, {0, 3, 4}, {0, 5, 6});
  EXPECT_THROW(design.ReadSampleDesign(), vbrt::RtError);
  // The first row is readable and the second is not. The values must be taken over only once every
  // row has been read, or the first easting would already have become 10.
  EXPECT_EQ(design.NumberOfSamples(), 2);
  EXPECT_EQ(design.Eastings, (std::vector<double>{0, 1, 2}));
}

TEST_F(MARSSIMDesignStoreTest, ANameFromAFileThatCannotNameATableReadsNoSamplesAndWritesNone) {
  auto db = NewDatabase("hostile.kvd");
  db->Execute("CREATE TABLE [x Sample Results] ([Easting] DOUBLE, [Northing] DOUBLE, [Depth] DOUBLE, "
              "[TableIndexer] LONG)");
  db->Execute("INSERT INTO [x Sample Results] VALUES (1, 2, 3, 1)");
  clsMARSSIMSampleDesign design;
  // A closing bracket would end a bracketed table name early, so this text cannot be part of one.
  // The table [x Sample Results] exists to show that the part before the bracket is not taken as
  // the name.
  design.setName("x] ; DROP TABLE [y");
  design.setKOVAFile(db);
  // Reading treats such a name like a design that has no samples table: no error and no samples.
  design.ReadSampleDesign();
  EXPECT_EQ(design.NumberOfSamples(), 0);
  bool ok = true;
  // Writing, unlike reading, must raise, since the samples could not be stored. The flag starts as
  // true so that its change to false is visible.
  EXPECT_THROW(design.AddSamplesTableToDatabase(ok), vbrt::RtError);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [x Sample Results]"), (Table{{"1"}}));
}

TEST_F(MARSSIMDesignStoreTest, NamesAreCheckedBeforeAnythingIsStored) {
  colMARSSIMSampleDesigns designs;
  auto held = std::make_shared<clsMARSSIMSampleDesign>();
  held->setName("North");
  designs.Add(held);
  const std::string illegal = "Name contains illegal characters such a period, exclamation point, accent "
                              "grave(`), brackets, quotation, or leading spaces.";
  // Each name is paired with the refusal expected for it, and an empty text means the name is
  // accepted. The length limits meet at the edges: 65 letters give the general message, 64 and 50
  // the message about length, and 49 pass. "North" passes although it is held, because storing
  // under the same spelling replaces that design, whereas "NORTH" is refused.
  const std::pair<std::string, std::string> cases[] = {
      {"", "You must enter a valid name."},
      {"(New)", "(New) is not valid name."},
      {" North", illegal},
      {"Unit.1", illegal},
      {std::string(65, 'a'), illegal},
      {std::string(64, 'a'), "The name is too long: a MARSSIM design name can have at most 49 characters."},
      {std::string(50, 'a'), "The name is too long: a MARSSIM design name can have at most 49 characters."},
      {std::string(49, 'a'), ""},
      {"North", ""},
      {"NORTH",
       "NORTH differs from the MARSSIM Sample design North only in letter case. Please choose another "
       "name."},
  };
  for (const auto &[name, message] : cases)
    EXPECT_EQ(marssimstore::NameRefusal(name, designs), message) << name;

  auto db = NewDatabase("refused.kvd");
  const clsMARSSIMSampleDesign current = Drawn();
  // The content is taken before the refused call, so that any table or row it left behind would
  // show.
  const auto before = Content(*db);
  EXPECT_THROW(marssimstore::StoreLockedCopy(db, designs, current, layerDesigns, levels, "NORTH", "1"),
               vbrt::RtError);
  EXPECT_EQ(Content(*db), before);
  EXPECT_EQ(designs.Count(), 1);
  // Still just the fixture's layer design: the refusal comes before a copy is added to the
  // collection.
  EXPECT_EQ(layerDesigns.Count(), 1);
}

TEST_F(MARSSIMDesignStoreTest, NamingStoresALockedCopyWithItsOwnLayerDesignAndLevel) {
  auto db = NewDatabase("name.kvd");
  colMARSSIMSampleDesigns designs;
  clsMARSSIMSampleDesign current = Drawn();
  current.setKOVAFile(db);
  // The last argument becomes the end of the names given to the copied layer design and polygon
  // level, which is how the checks below find them.
  const auto stored =
      marssimstore::StoreLockedCopy(db, designs, current, layerDesigns, levels, "North", "12162025653078077");
  ASSERT_EQ(designs.Count(), 1);
  EXPECT_EQ(designs.Item("North"), stored);
  EXPECT_TRUE(stored->MARSSIMDesignWasLocked());
  EXPECT_TRUE(stored->RemindUserMARSSIMDesignWasLocked());
  EXPECT_EQ(stored->KOVAFile(), db);
  // The current design stays unlocked and unnamed.
  EXPECT_FALSE(current.MARSSIMDesignWasLocked());
  EXPECT_EQ(current.Name(), "");

  ASSERT_TRUE(layerDesigns.Contains("MARSSIM Layer ID 12162025653078077"));
  const auto copy = layerDesigns.Item("MARSSIM Layer ID 12162025653078077");
  EXPECT_EQ(stored->LayerDesign(), copy);
  EXPECT_TRUE(copy->HideFromList());
  EXPECT_EQ(copy->NumberOfLocks(), 1);
  // The lock is on the copy, so the original layer design stays at zero. The same holds for the
  // level further down.
  EXPECT_EQ(layers->NumberOfLocks(), 0);
  ASSERT_TRUE(levels.Contains("MARSSIM Polygon ID 12162025653078077"));
  const auto levelCopy = levels.Item("MARSSIM Polygon ID 12162025653078077");
  EXPECT_EQ(stored->PolygonLevel(), levelCopy);
  EXPECT_EQ(stored->PolygonLevelName(), "MARSSIM Polygon ID 12162025653078077");
  EXPECT_EQ(levelCopy->NumberOfLocks(), 1);
  EXPECT_EQ(level->NumberOfLocks(), 0);
  // FirstLayer sets no polygon level, so this link is made while the copy is being stored: the
  // copied layer refers to the copied level.
  EXPECT_EQ(copy->Layers()->Item(1L)->PolygonLevel(), levelCopy);

  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [North Sample Results]"), (Table{{"3"}}));
  // The row names the copies, not "Survey layers" and "Unit A", so reading the file later links
  // the design to the objects that were locked with it.
  EXPECT_EQ(
      Rows(*db, "SELECT [Name], [LayerDesignName], [Polygon Level Name], [Locked] FROM [MARSSIM Design "
                "Names]"),
      (Table{{"North", "MARSSIM Layer ID 12162025653078077", "MARSSIM Polygon ID 12162025653078077", "-1"}}));
}

// The same id is passed for each store here, so the copies' names would clash if nothing were
// added to them.
TEST_F(MARSSIMDesignStoreTest, TwoDesignsNamedInOneSecondKeepBoth) {
  auto db = NewDatabase("same.kvd");
  colMARSSIMSampleDesigns designs;
  const clsMARSSIMSampleDesign current = Drawn();
  marssimstore::StoreLockedCopy(db, designs, current, layerDesigns, levels, "One", "5");
  marssimstore::StoreLockedCopy(db, designs, current, layerDesigns, levels, "Two", "5");
  EXPECT_EQ(designs.Count(), 2);
  EXPECT_EQ(designs.Item("One")->LayerDesignName(), "MARSSIM Layer ID 5");
  // "MARSSIM Layer ID 5" is taken by the first design, so the second copy gets " 2" at the end.
  // The polygon level's name is extended in the same way.
  EXPECT_EQ(designs.Item("Two")->LayerDesignName(), "MARSSIM Layer ID 5 2");
  EXPECT_EQ(designs.Item("Two")->PolygonLevelName(), "MARSSIM Polygon ID 5 2");
  // Replacing within the same second keeps the old design until the new one is stored.
  marssimstore::StoreLockedCopy(db, designs, current, layerDesigns, levels, "One", "5");
  EXPECT_EQ(designs.Count(), 2);
  // The names ending in "5" and "5 2" are both in use when the new copy is named, as the old
  // design's copy is still there. The next free ending is therefore "5 3".
  EXPECT_EQ(designs.Item("One")->LayerDesignName(), "MARSSIM Layer ID 5 3");
}

TEST_F(MARSSIMDesignStoreTest, ReplacingADesignReleasesTheOldLocksAndRewritesItsSamples) {
  auto db = NewDatabase("replace.kvd");
  colMARSSIMSampleDesigns designs;
  clsMARSSIMSampleDesign current = Drawn();
  const auto old = marssimstore::StoreLockedCopy(db, designs, current, layerDesigns, levels, "North", "1");
  // The new version has one sample in place of three, so rows left over from the old table would
  // be seen.
  current.SetSampleDesign(1, {0, 9}, {0, 9}, {0, 9});
  const auto replacing =
      marssimstore::StoreLockedCopy(db, designs, current, layerDesigns, levels, "North", "2");
  EXPECT_EQ(designs.Count(), 1);
  EXPECT_EQ(designs.Item("North"), replacing);
  // The test's own pointer keeps the replaced design alive after it has left the collection, which
  // lets its released locks be checked.
  EXPECT_FALSE(old->MARSSIMDesignWasLocked());
  EXPECT_EQ(old->LayerDesign()->NumberOfLocks(), 0);
  EXPECT_EQ(old->PolygonLevel()->NumberOfLocks(), 0);
  // One row with easting 9 means that the samples table was written anew and not added to.
  EXPECT_EQ(Rows(*db, "SELECT [Easting] FROM [North Sample Results]"), (Table{{"9"}}));
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [MARSSIM Design Names]"), (Table{{"1"}}));
}

TEST_F(MARSSIMDesignStoreTest, DeletingADesignDropsItsTableAndReleasesItsLocks) {
  auto db = NewDatabase("delete.kvd");
  colMARSSIMSampleDesigns designs;
  // Drawn without a polygon level, so storing and deleting are also run for a design that has only
  // a layer design to lock and release.
  const clsMARSSIMSampleDesign current = Drawn(false);
  const auto stored = marssimstore::StoreLockedCopy(db, designs, current, layerDesigns, levels, "North", "1");
  marssimstore::StoreLockedCopy(db, designs, current, layerDesigns, levels, "South", "1");
  marssimstore::DeleteDesign(*db, designs, "North");
  EXPECT_EQ(designs.Count(), 1);
  EXPECT_FALSE(stored->MARSSIMDesignWasLocked());
  EXPECT_EQ(stored->LayerDesign()->NumberOfLocks(), 0);
  EXPECT_FALSE(HasTable(*db, "North Sample Results"));
  // The second design shares the id but not the table, and both its samples table and its row must
  // survive the deletion.
  EXPECT_TRUE(HasTable(*db, "South Sample Results"));
  EXPECT_EQ(Rows(*db, "SELECT [Name] FROM [MARSSIM Design Names]"), (Table{{"South"}}));
}

// Each store path against the fault loop: the database must end complete or as it was, and
// after a failure the collections and lock counts too.
TEST_F(MARSSIMDesignStoreTest, EveryFailedWriteKeepsTheDatabaseAndTheDesigns) {
  // Carries its own layer design, level, collections and current design in place of the fixture's,
  // because every prepared run has to start from untouched lock counts and names.
  struct World {
    std::shared_ptr<clsLayerDesign> layers = std::make_shared<clsLayerDesign>();
    std::shared_ptr<clsPolygonLevel> level = std::make_shared<clsPolygonLevel>();
    colLayerDesigns layerDesigns;
    colPolygonLevels levels;
    colMARSSIMSampleDesigns designs;
    clsMARSSIMSampleDesign current;
    World() {
      layers->setName("Survey layers");
      layers->AddExistingLayer(FirstLayer());
      layerDesigns.Add(layers);
      level->setName("Unit A");
      levels.AddExistingPolygonLevel(level);
      current.setLayerDesign(layers);
      current.setPolygonLevel(level);
      current.SetSampleDesign(2, {0, 1, 2}, {0, 3, 4}, {0, 5, 6});
    }
    // Sums up the collections in one text that can be compared: counts of layer designs and
    // levels, the originals' lock counts, then each design with + for locked and its layer
    // design's locks. A new world gives "1/1/0/0"; once North is stored it gives
    // "2/2/0/0|North+1". Each design in the collection must have a layer design, as it is
    // dereferenced here. The current design is not included.
    std::string State() const {
      std::string s = std::to_string(layerDesigns.Count()) + "/" + std::to_string(levels.Count()) + "/" +
                      std::to_string(layers->NumberOfLocks()) + "/" + std::to_string(level->NumberOfLocks());
      for (const auto &d : designs)
        s += "|" + d->Name() + (d->MARSSIMDesignWasLocked() ? "+" : "-") +
             std::to_string(d->LayerDesign()->NumberOfLocks());
      return s;
    }
  };
  // The lambdas capture this pointer by reference, so a world put in place by a preparing step is
  // the one that the following write uses.
  auto world = std::make_shared<World>();
  // Runs `work`; when it raises, the in-memory state must be as before.
  auto keepsState = [&](const std::function<void()> &work) {
    const std::string before = world->State();
    try {
      work();
    } catch (...) {
      EXPECT_EQ(world->State(), before);
      // The exception is passed on, so that ExpectEveryWriterKeepsTheDatabase still learns that
      // the write failed.
      throw;
    }
  };
  auto preparedWithNorth = [&](dao::Database &db) {
    // A new world goes with each preparation; otherwise North and its copies from an earlier run
    // would still be in the collections.
    world = std::make_shared<World>();
    marssimstore::StoreLockedCopy(Borrowed(db), world->designs, world->current, world->layerDesigns,
                                  world->levels, "North", "1");
  };
  ExpectEveryWriterKeepsTheDatabase({
      {"lock", [&](dao::Database &) { world = std::make_shared<World>(); },
       [&](dao::Database &db) {
         keepsState([&] {
           world->current.setName("Plain");
           world->current.setKOVAFile(Borrowed(db));
           const std::string before = world->State();
           try {
             world->current.LockTheDesign();
           } catch (...) {
             // State() leaves out the current design, so its flag is checked here: a lock that
             // failed must not leave the design marked as locked.
             EXPECT_FALSE(world->current.MARSSIMDesignWasLocked());
             throw;
           }
         });
       }},
      {"unlock",
       [&](dao::Database &db) {
         world = std::make_shared<World>();
         world->current.setName("Plain");
         world->current.setKOVAFile(Borrowed(db));
         // The preparation itself locks the design, so the samples table and the lock counts exist
         // for the unlock to remove.
         world->current.LockTheDesign();
       },
       [&](dao::Database &) {
         try {
           world->current.UnlockTheDesign();
         } catch (...) {
           // A failed unlock must leave the design fully locked, with the flag set and the layer
           // design's count still at 1, because its samples table is still in the database.
           EXPECT_TRUE(world->current.MARSSIMDesignWasLocked());
           EXPECT_EQ(world->layers->NumberOfLocks(), 1);
           throw;
         }
       }},
      {"first name", [&](dao::Database &) { world = std::make_shared<World>(); },
       [&](dao::Database &db) {
         keepsState([&] {
           marssimstore::StoreLockedCopy(Borrowed(db), world->designs, world->current, world->layerDesigns,
                                         world->levels, "North", "1");
         });
       }},
      {"replace", preparedWithNorth,
       [&](dao::Database &db) {
         // After a failure the state must again read "2/2/0/0|North+1": the copies made for id 2
         // are gone from the collections and the old design is still there and still locked.
         keepsState([&] {
           marssimstore::StoreLockedCopy(Borrowed(db), world->designs, world->current, world->layerDesigns,
                                         world->levels, "North", "2");
         });
       }},
      {"delete", preparedWithNorth,
       [&](dao::Database &db) {
         // When the deletion fails, North must stay in the collection with its lock, matching the
         // table and row that are still stored.
         keepsState([&] { marssimstore::DeleteDesign(db, world->designs, "North"); });
       }},
  });
}

TEST_F(MARSSIMDesignStoreTest, AStoredDesignComesBackLinkedWithItsSamples) {
  auto db = NewDatabase("back.kvd");
  colMARSSIMSampleDesigns designs;
  const clsMARSSIMSampleDesign current = Drawn();
  marssimstore::StoreLockedCopy(db, designs, current, layerDesigns, levels, "North", "7");
  colMARSSIMSampleDesigns read;
  bool ok = false;
  // Storing added the copies to the fixture's collections, and the reader finds them there by the
  // names in the row. With collections that lack the copies, the links could not be made.
  modDatabaseOperations::ReadMARSSIMDesigns(*db, levels, layerDesigns, read, ok);
  ASSERT_TRUE(ok);
  ASSERT_EQ(read.Count(), 1);
  const auto &back = *read.Item("North");
  EXPECT_TRUE(back.MARSSIMDesignWasLocked());
  EXPECT_EQ(back.LayerDesign(), layerDesigns.Item("MARSSIM Layer ID 7"));
  EXPECT_EQ(back.PolygonLevel(), levels.Item("MARSSIM Polygon ID 7"));
  // The design is locked, so these three samples come from its samples table, and the list
  // compared below includes the filler at element 0.
  EXPECT_EQ(back.NumberOfSamples(), 3);
  EXPECT_EQ(back.Northings, current.Northings);
}

} // namespace
