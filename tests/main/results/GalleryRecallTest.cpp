// A stored result chosen as data again: what its tables held comes back into the record
// and the current analyte's arrays, and a failed read stops the recall there.
#include "main/results/GalleryRecall.h"
#include "main/core/CurrentAnalyteData.h"
#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsResult.h"
#include "main/results/modResultsGalleryCode.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "tests/support/FakeAnalystPrompts.h"

#include <gtest/gtest.h>

using namespace modResultsGalleryCode;

namespace {

// Gives each test its own database and an empty current analyte. The current session outlives a
// single test, so its analyte is forgotten in the constructor and again in the destructor;
// otherwise arrays filled by one recall would still be there when the next test checks them.
class GalleryRecallTest : public ::testing::Test {
protected:
  GalleryRecallTest() {
    // The running test's name is part of the file name, so no two tests of this fixture write to
    // the same database.
    db = dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/recall" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                        ".kvd");
    kova::CurrentSession().ForgetAnalyte();
  }
  ~GalleryRecallTest() override { kova::CurrentSession().ForgetAnalyte(); }

  // A kriged map of 3 x 2 blocks with its points, stored as the gallery step stores it.
  clsResult StoreKrigedMap(const std::string &name) {
    clsResult stored;
    stored.setName(name);
    stored.setResultType(8);
    stored.setMediaId(2);
    stored.setLayerDesignName("Result Gallery ID 1");
    stored.IsBasedOnAGridDefinition = true;
    stored.ContainsEstimatedValues = true;
    stored.ContainsBlockInclusionInformation = true;
    // 3 x 2 blocks make 6 values, while kBlocks and kIncluded have seven entries: element 0 is a
    // filler, and the counts leave it out. The same holds for the 2 points, whose arrays have
    // three entries.
    stored.NumberOfGridValues = 6;
    stored.ContainsPointResults = true;
    stored.NumberOfPointValues = 2;
    auto extent = std::make_shared<clsDataSpatialExtent>();
    extent->setEastingMinimum(100);
    extent->setEastingMaximum(130);
    extent->setNorthingMinimum(200);
    extent->setNorthingMaximum(240);
    stored.setDataExtent(extent);
    // The grid covers the extent exactly: 3 blocks of 10 from 100 reach 130, and 2 blocks of 20
    // from 200 reach 240.
    clsGridDefinition grid;
    grid.setNumberOfX(3);
    grid.setNumberOfY(2);
    grid.setXbegin(100);
    grid.setYbegin(200);
    grid.setXSize(10);
    grid.setYSize(20);
    clsErrorReport errors;
    SaveAResultGalleryGeneralInformation(*db, stored);
    SaveAResultGalleryGridDefinition(*db, grid, name);
    SaveAResultGalleryGridResultIncludeArray(*db, name, kIncluded, errors);
    SaveAResultGalleryGridResultArray(*db, name, kBlocks, errors);
    // The arrays are eastings, northings, depths, values, screened-out flags and included flags.
    // Depths hold the filler alone, so these points are stored without a depth of their own. Point
    // 2 is both screened out and included, which shows up a recall that swaps the two flag arrays.
    SaveAResultGalleryPointArray(*db, name, {0, 101, 125}, {0, 205, 235}, {0.0}, {0, 3.5, -1e20},
                                 {false, false, true}, {false, true, true}, errors);
    // Checked here so that a failed store is reported as such and not mistaken for a fault of the
    // recall.
    EXPECT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
    return stored;
  }

  // Block 2 holds -1e20 and must come back unchanged; block 3 is the one that is not included.
  const std::vector<double> kBlocks{0, 1, -1e20, 0, 4, 5, 6};
  const std::vector<bool> kIncluded{false, true, true, false, true, true, true};
  std::shared_ptr<dao::Database> db;
  kova::test::FakeAnalystPrompts prompts;
};

} // namespace

TEST_F(GalleryRecallTest, AKrigedMapComesBackAsItWasStored) {
  // The result's name becomes part of its table names, so the apostrophe, semicolon and percent
  // sign must survive both the writing and the reading.
  StoreKrigedMap("Lead's; 50% map");
  // After a reopen the record knows only its name, type and design.
  clsResult recalled;
  recalled.setName("Lead's; 50% map");
  // Taken before the recall and read after it, so the recall has to fill this same object.
  CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  // Left over from an earlier rose diagram; the recall of a map has to empty it.
  analyte.roseValues = {{1.0}};
  clsErrorReport errors;
  results::GalleryRecall(kova::CurrentSession()).ReadAResultGalleryResult(*db, recalled, errors);
  EXPECT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  EXPECT_EQ(recalled.ResultType(), 8);
  EXPECT_EQ(recalled.MediaId(), 2);
  EXPECT_EQ(recalled.LayerDesignName(), "Result Gallery ID 1");
  EXPECT_EQ(recalled.NumberOfGridValues, 6);
  // Fatal when missing, because the next lines go through the pointer.
  ASSERT_TRUE(recalled.GridDefinition());
  EXPECT_EQ(recalled.GridDefinition()->NumberOfX(), 3);
  EXPECT_EQ(recalled.GridDefinition()->YSize(), 20);
  EXPECT_TRUE(recalled.GridDefinition()->GridIsStatic());
  ASSERT_TRUE(recalled.DataExtent());
  EXPECT_EQ(recalled.DataExtent()->NorthingMaximum(), 240);
  EXPECT_EQ(analyte.blockValues, std::vector<double>({0, 1, -1e20, 0, 4, 5, 6}));
  EXPECT_EQ(analyte.blockIncluded, kIncluded);
  EXPECT_EQ(analyte.sampleEastings, std::vector<double>({0, 101, 125}));
  // Only the filler was stored, yet the recalled array is as long as the eastings, with 0 for each
  // point.
  EXPECT_EQ(analyte.sampleDepths, std::vector<double>({0, 0, 0}));
  // The map draws the stored points: their values are the ones it plots.
  EXPECT_EQ(analyte.PlottedSampleValues(), std::vector<double>({0, 3.5, -1e20}));
  EXPECT_EQ(analyte.sampleValues, std::vector<double>({0, 3.5, -1e20}));
  EXPECT_EQ(analyte.dataIncluded, std::vector<bool>({false, true, true}));
  EXPECT_EQ(analyte.pointScreenedOut, std::vector<bool>({false, false, true}));
  EXPECT_TRUE(analyte.roseValues.empty());
  EXPECT_TRUE(prompts.told.empty());
}

// A recall for a second session fills that session's arrays and leaves the program's
// picture as it was.
TEST_F(GalleryRecallTest, TheRecallFillsTheSessionItIsMadeFor) {
  StoreKrigedMap("map");
  // Marker values that no stored array contains, so a recall that wrote into the current session
  // would be noticed.
  kova::CurrentSession().Analyte().sampleValues = {0, 9};
  kova::CurrentSession().Analyte().blockValues = {0, 8};
  kova::Session second;
  clsResult recalled;
  recalled.setName("map");
  clsErrorReport errors;
  results::GalleryRecall(second).ReadAResultGalleryResult(*db, recalled, errors);
  EXPECT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  EXPECT_EQ(second.Analyte().blockValues, kBlocks);
  EXPECT_EQ(second.Analyte().sampleValues, std::vector<double>({0, 3.5, -1e20}));
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleValues, std::vector<double>({0, 9}));
  EXPECT_EQ(kova::CurrentSession().Analyte().blockValues, std::vector<double>({0, 8}));
}

TEST_F(GalleryRecallTest, AFailedBlockReadStopsTheRecallBeforeThePoints) {
  StoreKrigedMap("map");
  // The general information and the grid definition stay in place, so the recall gets as far as
  // the block values and fails there.
  db->TableDefs().Delete("map Gridded Gallery Results");
  clsResult recalled;
  recalled.setName("map");
  clsErrorReport errors;
  kova::CurrentSession().Analyte().sampleValues = {0, 9};
  kova::CurrentSession().Analyte().sampleEastings = {0, 9};
  results::GalleryRecall(kova::CurrentSession()).ReadAResultGalleryResult(*db, recalled, errors);
  // DAO's number for a table that cannot be found.
  EXPECT_EQ(errors.ErrorID(), 3078);
  ASSERT_EQ(prompts.told.size(), 1u);
  EXPECT_NE(prompts.told[0].find("occurred while reading your result (map)"), std::string::npos);
  // The points of the picture shown before are not drawn with the stored map.
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleValues, std::vector<double>{0.0});
  // The point table still exists, so a recall that went on would give 0, 101, 125 here. The filler
  // alone shows that the old points were cleared and the stored ones not read.
  EXPECT_EQ(kova::CurrentSession().Analyte().sampleEastings, std::vector<double>{0.0});
}

TEST_F(GalleryRecallTest, ARoseDiagramReadsOnlyItsValues) {
  clsResult stored;
  stored.setName("rose");
  stored.setResultType(34);
  // Two angles with two values each are stored as 3 x 3, because row 0 and column 0 are fillers.
  stored.NumberOfRoseAngles = 2;
  stored.NumberOfRoseValuesPerAngle = 2;
  clsErrorReport errors;
  SaveAResultGalleryGeneralInformation(*db, stored);
  // No grid, block or point tables are stored for this result, so a recall that tried to read them
  // would meet a missing table. The same error record serves the save and the recall, and 0 at the
  // end covers both.
  SaveAResultGalleryTwoDimensionalArray(*db, "rose", {{0, 0, 0}, {0, 1, 2}, {0, 3, 4}}, errors);
  clsResult recalled;
  recalled.setName("rose");
  results::GalleryRecall(kova::CurrentSession()).ReadAResultGalleryResult(*db, recalled, errors);
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(kova::CurrentSession().Analyte().roseValues,
            (std::vector<std::vector<double>>{{0, 0, 0}, {0, 1, 2}, {0, 3, 4}}));
}
