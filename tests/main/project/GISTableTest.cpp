// The GIS overlay table: rows written by count, overlays read back by path, unreadable
// and uninterpretable files, and the kind told by the file's extension.
#include "main/core/DatabaseTransaction.h"
#include "main/core/clsGISDraw.h"
#include "main/core/clsPictureProperties.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/DatabaseProbe.h"

#include <fstream>

using namespace projecttest;
using namespace modDatabaseOperations;
using Table = std::vector<std::vector<std::string>>;

namespace {

// A drawing of one line from (x1, y1) to (x2, y2).
std::string WriteDrawing(const std::string &path, double x1, double y1, double x2, double y2) {
  // The text is pairs of a group code line and a value line: 10, 20 and 30 are the line's start,
  // 11, 21 and 31 its end, 8 its layer. The stream is a temporary, so the file is closed at the
  // end of this statement and complete before the path is returned.
  std::ofstream(path) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n"
                      << x1 << "\n20\n"
                      << y1 << "\n30\n0\n11\n"
                      << x2 << "\n21\n"
                      << y2 << "\n31\n0\n0\nENDSEC\n0\nEOF\n";
  return path;
}

// The lists given to WriteGISTable start with a nullptr because overlays count from 1: {nullptr,
// Drawing(a, ...)} with a count of 1 stores a in row 1.
std::shared_ptr<clsGISDraw> Drawing(const std::string &path, long color, bool on) {
  auto layer = std::make_shared<clsGISDraw>();
  layer->setDXFFile(path);
  layer->setLayerColor(color);
  layer->setLayerOn(on);
  return layer;
}

class GISTableTest : public ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    db = NewDatabase("gis.kvd");
    bool ok = false;
    CreateGISTable(*db, ok);
    ASSERT_TRUE(ok);
    // The three lines cover different ranges, so an extent tells which drawings were read: a is
    // 0..10 by 0..10, b is 5..20 by 5..30 and c is -3..2 by 1..2.
    a = WriteDrawing(dir + "/a.dxf", 0, 0, 10, 10);
    b = WriteDrawing(dir + "/b.dxf", 5, 5, 20, 30);
    c = WriteDrawing(dir + "/c.dxf", -3, 1, 2, 2);
  }
  struct Read {
    // The starting values are ones a read would not produce, so a count still at -5 or an extent
    // still at 1, 2, 3, 4 shows that the reader left it alone.
    long n = -5, m = -5;
    GISLayerList layers;
    bool ok = false;
    std::vector<double> extent = {1, 2, 3, 4};
    std::vector<std::string> unreadable;
  };
  // The picture comes from the caller because the reader sets its ShowingGIS flag. The rest starts
  // anew with each call, so nothing from an earlier read can pass for a result.
  Read ReadBack(clsPictureProperties &picture) {
    Read r;
    ReadGISTable(*db, r.n, picture, r.m, r.layers, r.ok, r.extent, &r.unreadable);
    return r;
  }
  std::shared_ptr<dao::Database> db;
  std::string a, b, c;
};

TEST_F(GISTableTest, NewTableReadsNoOverlaysAndChangesNothing) {
  clsPictureProperties picture;
  // Set beforehand so that a reader which cleared the flag on a table without one would be
  // noticed.
  picture.setShowingGIS(true);
  Read r = ReadBack(picture);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.n, 0);
  EXPECT_EQ(r.m, 0);
  EXPECT_TRUE(picture.ShowingGIS());
  EXPECT_EQ(r.extent, (std::vector<double>{1, 2, 3, 4}));
}

TEST_F(GISTableTest, OneOverlayIntoANewTableAddsRowTwoForTheFlag) {
  // The count goes into Miscellaneous of row 1 and the flag into Miscellaneous of row 2. One
  // overlay fills row 1 only, so row 2 is added for the flag with its overlay fields Null. True is
  // stored as -1.
  WriteGISTable(*db, 1, true, {nullptr, Drawing(a, 16711935, true)});
  EXPECT_EQ(
      Rows(*db,
           "SELECT [Miscellaneous], [GISFiles], [LayerColor], [LayerOn], [TableIndexer] FROM [GIS Table] "
           "ORDER BY [TableIndexer]"),
      (Table{{"1", a, "16711935", "-1", "1"}, {"-1", "<null>", "<null>", "<null>", "2"}}));
  clsPictureProperties picture;
  Read r = ReadBack(picture);
  ASSERT_EQ(r.n, 1);
  EXPECT_EQ(r.layers[1]->LayerColor(), 16711935);
  EXPECT_TRUE(r.layers[1]->LayerOn());
  EXPECT_TRUE(picture.ShowingGIS());
  EXPECT_EQ(r.extent, (std::vector<double>{0, 10, 0, 10}));
}

TEST_F(GISTableTest, FewerOverlaysLeaveOldRowsThatAreNotRead) {
  WriteGISTable(*db, 3, false, {nullptr, Drawing(a, 1, true), Drawing(b, 2, true), Drawing(c, 3, false)});
  // Row 1 now holds the count 1 and c, and row 2 the flag, while b and c stay in the file fields
  // of rows 2 and 3. Only the count in row 1 keeps the reader from taking them up.
  WriteGISTable(*db, 1, false, {nullptr, Drawing(c, 9, true)});
  EXPECT_EQ(Rows(*db, "SELECT [Miscellaneous], [GISFiles] FROM [GIS Table] ORDER BY [TableIndexer]"),
            (Table{{"1", c}, {"0", b}, {"<null>", c}}));
  clsPictureProperties picture;
  Read r = ReadBack(picture);
  ASSERT_EQ(r.n, 1);
  EXPECT_EQ(r.layers[1]->DXFFile(), c);
  // Saving none writes only the count.
  WriteGISTable(*db, 0, true, {nullptr});
  // The flag given was true, yet row 2 still holds 0: with no overlays the flag is not written.
  EXPECT_EQ(Rows(*db, "SELECT [Miscellaneous], [GISFiles] FROM [GIS Table] ORDER BY [TableIndexer]"),
            (Table{{"0", c}, {"0", b}, {"<null>", c}}));
}

TEST_F(GISTableTest, MissingAndUninterpretableFilesAreLeftOut) {
  WriteGISTable(*db, 3, true, {nullptr, Drawing(a, 1, true), Drawing(b, 2, true), Drawing(c, 3, true)});
  std::remove(b.c_str());
  clsPictureProperties picture;
  Read missing = ReadBack(picture);
  EXPECT_EQ(missing.n, 2);
  EXPECT_EQ(missing.m, 2);
  // Slot 0 plus two overlays: the list is closed up, so c moves from place 3 to place 2. The
  // extent joins a and c, -3..10 by 0..10; b would have stretched it to 20 by 30.
  ASSERT_EQ(missing.layers.size(), 3u);
  EXPECT_EQ(missing.layers[1]->DXFFile(), a);
  EXPECT_EQ(missing.layers[2]->DXFFile(), c);
  EXPECT_EQ(missing.unreadable, (std::vector<std::string>{b}));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  // Only layers that are on count for the extent.
  EXPECT_EQ(missing.extent, (std::vector<double>{-3, 10, 0, 10}));

  // The file exists again but holds no drawing. Unlike the missing file, which is only listed in
  // `unreadable`, this one is reported to the user, with the reason and the layer left out in one
  // text.
  std::ofstream(b) << "not a drawing\n";
  Read junk = ReadBack(picture);
  EXPECT_EQ(junk.n, 2);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{QString::fromStdString(
                "File '" + b + "' is not a readable DXF drawing\rError interpreting the DXF file " + b +
                ".  This layer will not be included.")});
}

TEST_F(GISTableTest, ExtensionInCapitalsIsStillAShapeFile) {
  const std::string roads = dir + "/roads.SHP";
  std::ofstream(roads) << "not a shape file";
  auto layer = std::make_shared<clsGISDraw>();
  auto info = std::make_shared<clsShapeFileInformation>();
  info->setShapeFileName(roads);
  info->setShapeFileColor(255);
  info->setShapeFileLayerIsOn(true);
  layer->setShapeFileInformation(info);
  WriteGISTable(*db, 1, true, {nullptr, layer});
  clsPictureProperties picture;
  Read r = ReadBack(picture);
  EXPECT_EQ(r.n, 0);
  // One note: the shape-file reader's reason first, then the layer the table reader leaves out.
  ASSERT_EQ(responder.promptTexts().size(), 1);
  // The wording proves which reader was chosen: had the capitals in .SHP not been recognised, the
  // shape file's message would not be there.
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("Error Translating Shape File. \rError: "));
  EXPECT_TRUE(responder.promptTexts()[0].endsWith(QString::fromStdString(
      "\rError interpreting the shape file " + roads + ".  This layer will not be included.")));
}

TEST_F(GISTableTest, AnyNonZeroFlagIsOn) {
  WriteGISTable(*db, 1, true, {nullptr, Drawing(a, 7, true)});
  // Neither 5 here nor 3 below is the -1 that the writer stores for true, so a reader comparing
  // with -1 would take both flags as off.
  db->Execute("UPDATE [GIS Table] SET [LayerOn] = '5' WHERE [TableIndexer] = 1");
  db->Execute("UPDATE [GIS Table] SET [Miscellaneous] = '3' WHERE [TableIndexer] = 2");
  clsPictureProperties picture;
  Read r = ReadBack(picture);
  ASSERT_EQ(r.n, 1);
  EXPECT_TRUE(r.layers[1]->LayerOn());
  EXPECT_TRUE(picture.ShowingGIS());
}

} // namespace

namespace {

// The overlay rows as the save writes them, in its transaction: each write failing in turn
// (once, or from then on as a full disk) leaves the stored overlays as they were and raises;
// otherwise the new ones are stored whole.
TEST_F(GISTableTest, EachFailedWriteOfTheOverlaysKeepsTheStoredOnes) {
  WriteGISTable(*db, 1, false, {nullptr, Drawing(a, 255, true)});
  const GISLayerList three = {nullptr, Drawing(a, 1, false), Drawing(b, 2, true), Drawing(c, 3, true)};
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 100, [&](kova::test::FaultProbe &probe) {
      const auto before = kova::test::DumpDatabase(*db);
      bool raised = false;
      // Armed after the dump and disarmed before the tables are read again, so that the faults
      // fall on the transaction alone.
      probe.Arm();
      try {
        // Declared inside the try block: when a write raises, the transaction is destroyed without
        // Commit before the handler runs, so the dump below sees the restored rows.
        kova::DatabaseTransaction transaction;
        WriteGISTable(*db, 3, true, three);
        transaction.Commit();
      } catch (const vbrt::RtError &) {
        raised = true;
      }
      probe.Disarm();
      EXPECT_EQ(raised, probe.reached) << probe.What();
      if (raised) {
        EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
        return;
      }
      clsPictureProperties picture;
      Read r = ReadBack(picture);
      ASSERT_EQ(r.n, 3) << probe.What();
      EXPECT_EQ(r.layers[2]->DXFFile(), b);
      EXPECT_EQ(r.layers[3]->LayerColor(), 3);
      // Puts the single overlay back after a successful round, so that the next one starts from
      // the same rows. A failed round returns earlier, its rows being unchanged.
      WriteGISTable(*db, 1, false, {nullptr, Drawing(a, 255, true)});
    });
    // Without a failure having been forced, the checks above would have shown nothing about
    // failing writes.
    EXPECT_GT(failures, 0) << kova::test::NameOf(mode);
  }
}

} // namespace
