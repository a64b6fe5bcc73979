/*
 * Checks commands that open a query box, combine map layer extents, compare a layer with the
 * current extent, delete a layer design and choose a picture's output file. Small helpers build
 * the layers, extents and designs, and the cases read results from reference arguments. Where a
 * command talks to the user, the answers are set up before the call, as queued dialog results or
 * as a fake analyst's list, and the texts shown are read back afterwards. The output file cases
 * also need the global objects created before the chooser runs.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <QTableView>

#include "main/core/GridOutputSource.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGISDraw.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/colLayerDesigns.h"
#include "main/core/colPolygonLevels.h"
#include "main/core/modCommonFileFunctions.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/ui/TableViewGridSource.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/FakeAnalystPrompts.h"
#include "tests/support/TestHome.h"

using namespace modMiscellaneousCode;

namespace {

// The bounds are stored as minimum x, minimum y, maximum x, maximum y. This differs from the gis
// arrays further down, which hold both eastings before both northings. The on flag goes into the
// shape file information, not onto the layer as in DrawingLayer, so the two kinds of layer are
// switched on in different places.
std::shared_ptr<clsGISDraw> ShapeLayer(double x0, double y0, double x1, double y1, bool on) {
  auto info = std::make_shared<clsShapeFileInformation>();
  info->setShapeFileName("/gis/roads.shp");
  info->setShapeFileLayerIsOn(on);
  info->ShapeFileClass()->setBounds(0, x0);
  info->ShapeFileClass()->setBounds(1, y0);
  info->ShapeFileClass()->setBounds(2, x1);
  info->ShapeFileClass()->setBounds(3, y1);
  auto layer = std::make_shared<clsGISDraw>();
  layer->setShapeFileInformation(info);
  return layer;
}

// A drawing of one line from (x0, y0) to (x1, y1), read by the layer.
std::shared_ptr<clsGISDraw> DrawingLayer(double x0, double y0, double x1, double y1, bool on) {
  const std::string path = kova::test::MakeScratchFolder("dxf") + "/site.dxf";
  // Group codes and values alternate line by line: 10, 20, 30 give the start of the line and 11,
  // 21, 31 its end. The unnamed stream closes at the end of this statement, so the whole file is
  // on disk before Translate reads it.
  std::ofstream(path) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n" << x0 << "\n20\n" << y0
                      << "\n30\n0\n11\n" << x1 << "\n21\n" << y1 << "\n31\n0\n0\nENDSEC\n0\nEOF\n";
  auto layer = std::make_shared<clsGISDraw>();
  layer->setDXFFile(path);
  layer->Translate();
  // An ASSERT cannot be used here because it returns without a value, and this helper returns a
  // layer.
  EXPECT_TRUE(layer->Translated());
  layer->setLayerOn(on);
  return layer;
}

// Takes minimum before maximum and eastings before northings, the same order as the gis arrays.
clsDataSpatialExtent Extent(double minE, double maxE, double minN, double maxN) {
  clsDataSpatialExtent e;
  e.setEastingMinimum(minE);
  e.setEastingMaximum(maxE);
  e.setNorthingMinimum(minN);
  e.setNorthingMaximum(maxN);
  return e;
}

} // namespace

TEST(OpenQueryBox, OpensTheBoxToEverything) {
  clsQueryParameters query;
  // Two limits are moved first, one at each end of the box, to show that earlier values are
  // overwritten.
  query.setBeginningX(5);
  query.setEndingZ(-3);
  OpenQueryBox(query);
  EXPECT_EQ(query.BeginningX(), -1e20);
  EXPECT_EQ(query.BeginningY(), -1e20);
  EXPECT_EQ(query.BeginningZ(), -1e20);
  EXPECT_EQ(query.EndingX(), 1e20);
  EXPECT_EQ(query.EndingY(), 1e20);
  EXPECT_EQ(query.EndingZ(), 1e20);
}

TEST(GISLayerExtents, CombinesTheOverlaysThatAreOn) {
  // Slot 0 is null and the count passed is 3 for four entries, so layers are numbered from 1. The
  // last drawing is off but far larger than the others: were it counted, the minimums would be
  // -500 and the maximums 900.
  std::vector<std::shared_ptr<clsGISDraw>> layers = {nullptr, ShapeLayer(0, 0, 10, 10, true),
                                                     DrawingLayer(5, 5, 20, 30, true),
                                                     DrawingLayer(-500, -500, 900, 900, false)};
  // These start without values, so the function has to set all four itself. Note that each maximum
  // comes before its minimum in the call.
  double maxE, minE, maxN, minN;
  bool shown = true, done = false;
  GISLayerExtents(3, layers, maxE, minE, maxN, minN, shown, done);
  EXPECT_TRUE(done);
  EXPECT_TRUE(shown);
  // The shape covers 0 to 10 both ways and the drawing 5 to 20 by 5 to 30, so together they give 0
  // to 20 east and 0 to 30 north.
  EXPECT_EQ(minE, 0);
  EXPECT_EQ(maxE, 20);
  EXPECT_EQ(minN, 0);
  EXPECT_EQ(maxN, 30);

  layers = {nullptr, ShapeLayer(0, 0, 10, 10, false), DrawingLayer(5, 5, 20, 30, false)};
  GISLayerExtents(2, layers, maxE, minE, maxN, minN, shown, done);
  // With no layer on, the limits come back inside out, maximum -1e20 and minimum 1e20. They are no
  // usable extent, so look at shown before using them.
  EXPECT_FALSE(shown);
  EXPECT_EQ(maxE, -1e20);
  EXPECT_EQ(minE, 1e20);
}

TEST(CheckGISLayerAgainstExtent, TouchingIsOverlapping) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto extent = Extent(0, 100, 0, 100);
  // The layer's lowest easting, 100, equals the extent's highest, so the two share just an edge.
  // That counts as overlapping and brings no warning.
  const double gis[4] = {100, 200, 50, 60};
  // Starts true to show that the flag is cleared even when nothing is asked.
  bool replaced = true;
  CheckGISLayerAgainstExtent(1, gis, extent, "roads", replaced);
  EXPECT_FALSE(replaced);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST(CheckGISLayerAgainstExtent, OutsideWarnsAndOffersTheExtentOnlyForASiteWithoutData) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  // The values 150.5 and 1e6 also test the wording: the fraction is kept and the million is
  // written out in digits, not as an exponent.
  const double gis[4] = {150.5, 200, 10, 1e6};
  auto extent = Extent(0, 100, 0, 100);
  bool replaced = true;
  // With 1 as the first argument there is a warning and no question; with 2, in the loop below,
  // the offer to take the layer's extent follows.
  CheckGISLayerAgainstExtent(1, gis, extent, "roads", replaced);
  EXPECT_FALSE(replaced);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(
      responder.promptTexts()[0].toStdString(),
      "The layer roads does not overlay your current extent and may not be viewable on the screen.  The "
      "GISLayer occupies a block from (150.5,10) to (200,1000000).  The current extent occupies a block from "
      "(0,0) to (100,100).");

  for (auto [answer, expectReplaced] : {std::pair{int(forms::vbNo), false}, {int(forms::vbYes), true}}) {
    responder.clear();
    // Replies are used in the order queued: OK closes the warning, then the answer goes to the
    // question.
    responder.queueMessage(forms::vbOK);
    responder.queueMessage(answer);
    // A fresh extent for each round, since a Yes overwrites it.
    extent = Extent(0, 100, 0, 100);
    CheckGISLayerAgainstExtent(2, gis, extent, "roads", replaced);
    EXPECT_EQ(replaced, expectReplaced);
    ASSERT_EQ(responder.promptTexts().size(), 2);
    EXPECT_EQ(responder.promptTexts()[1],
              "Would you like to use the GIS extents as your site boundaries? (Note: does "
              "not apply to previously locked MARSSIM designs)");
    // Yes moves the lowest easting from 0 to 150.5 and the highest northing from 100 to 1e6; No
    // leaves both as they were.
    EXPECT_EQ(extent.EastingMinimum(), expectReplaced ? 150.5 : 0);
    EXPECT_EQ(extent.NorthingMaximum(), expectReplaced ? 1e6 : 100);
  }
}

TEST(DeleteLayerDesign, AsksAndRemovesOnYesOnly) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  colLayerDesigns designs;
  auto design = std::make_shared<clsLayerDesign>();
  design->setName("Deep");
  designs.Add(design);
  bool deleted = true;
  // No comes first, so the same design is still there for the Yes that follows.
  responder.queueMessage(forms::vbNo);
  DeleteLayerDesign(designs, "Deep", deleted);
  EXPECT_FALSE(deleted);
  EXPECT_EQ(designs.Count(), 1);
  // value(0) gives an empty text when nothing was asked, so a missing question fails the
  // comparison instead of reading past the end of the list.
  EXPECT_EQ(responder.promptTexts().value(0), "Are you sure you want to delete layer design Deep?");
  responder.queueMessage(forms::vbYes);
  DeleteLayerDesign(designs, "Deep", deleted);
  EXPECT_TRUE(deleted);
  EXPECT_EQ(designs.Count(), 0);
}

namespace {
std::shared_ptr<clsLayerDesign> NamedDesign(const std::string &name) {
  auto design = std::make_shared<clsLayerDesign>();
  design->setName(name);
  return design;
}
} // namespace

TEST(DeleteLayerDesign, OnlyTheAnalystsYesRemovesTheDesign) {
  struct Case {
    // An empty list means that the question is put but no answer is ready, which must count the
    // same as No.
    std::vector<kova::QuestionAnswer> answers;
    bool deleted;
  };
  for (const Case &c :
       {Case{{kova::QuestionAnswer::Yes}, true}, Case{{kova::QuestionAnswer::No}, false}, Case{{}, false}}) {
    kova::test::FakeAnalystPrompts analyst;
    analyst.answers.assign(c.answers.begin(), c.answers.end());
    colLayerDesigns designs;
    designs.Add(NamedDesign("Deep"));
    // Starts opposite to the expected result, so a command that never writes the flag fails.
    bool deleted = !c.deleted;
    DeleteLayerDesign(designs, "Deep", deleted);
    EXPECT_EQ(deleted, c.deleted);
    EXPECT_EQ(designs.Count(), c.deleted ? 0 : 1);
    // Comparing the whole list also proves that the question was put exactly once.
    EXPECT_EQ(analyst.asked, std::vector<std::string>{"Are you sure you want to delete layer design Deep?"});
  }
}

TEST(DeleteLayerDesign, WithoutWindowsTheDesignStays) {
  // Nothing below uses this object by name; it works by being alive during the call. Without an
  // answer the flag must still be cleared, and the design stays.
  kova::test::NobodyAnswers nobody;
  colLayerDesigns designs;
  designs.Add(NamedDesign("Deep"));
  bool deleted = true;
  DeleteLayerDesign(designs, "Deep", deleted);
  EXPECT_FALSE(deleted);
  EXPECT_EQ(designs.Count(), 1);
}

TEST(CheckGISLayerAgainstExtent, TheWarningIsToldAndOnlyYesTakesTheLayersExtent) {
  const double gis[4] = {150.5, 200, 10, 1e6};
  for (kova::QuestionAnswer answer : {kova::QuestionAnswer::Yes, kova::QuestionAnswer::No}) {
    kova::test::FakeAnalystPrompts analyst;
    analyst.answers = {answer};
    auto extent = Extent(0, 100, 0, 100);
    bool replaced = answer != kova::QuestionAnswer::Yes;
    CheckGISLayerAgainstExtent(2, gis, extent, "roads", replaced);
    ASSERT_EQ(analyst.told.size(), 1u);
    // rfind with position 0 can match at the very start only, so this tests how the message
    // begins. Its full wording is checked in the dialog case above.
    EXPECT_EQ(analyst.told[0].rfind("The layer roads does not overlay your current extent", 0), 0u);
    ASSERT_EQ(analyst.asked.size(), 1u);
    EXPECT_EQ(replaced, answer == kova::QuestionAnswer::Yes);
    EXPECT_EQ(extent.EastingMinimum(), answer == kova::QuestionAnswer::Yes ? 150.5 : 0);
    EXPECT_EQ(extent.NorthingMaximum(), answer == kova::QuestionAnswer::Yes ? 1e6 : 100);
  }
}

TEST(PictureOutputFile, FileTypesFollowThePicture) {
  using modCommonFileFunctions::PictureOutputFilter;
  // The text is a row of description and pattern pairs parted by bars. The second flag adds
  // nothing by itself; the first adds the Earth Vision grids, and with both set the ArcView set is
  // offered too.
  EXPECT_EQ(PictureOutputFilter(false, true), "Comma Delimited File (*.csv)|*.csv|All Files(*.*)|*.*");
  EXPECT_EQ(PictureOutputFilter(true, false),
            "Comma Delimited File (*.csv)|*.csv|Earth Vision 2D Grid "
            "(*.2grd)|*.2grd|Earth Vision 3D Grid (*.3grd)|*.3grd|All Files(*.*)|*.*");
  EXPECT_NE(PictureOutputFilter(true, true).find("ArcView File Set (hdr.adf)|hdr.adf"), std::string::npos);
}

// The picture's output in a folder that is not there: said so, and the save window opens again in
// the nearest folder above with the name given.
TEST(PictureOutputFile, AFolderThatIsNotThereIsToldAndTheWindowOpensAgain) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  modGlobalVariables::CreateGlobalObjects();
  const std::string folder = kova::test::MakeScratchFolder("out");
  // The first window gets the path in the missing folder and the second the usable one, so the
  // order of these two lines matters.
  responder.queueOpenFile(QString::fromStdString(folder + "/missing/grid.csv"));
  responder.queueOpenFile(QString::fromStdString(folder + "/grid.csv"));
  std::string chosenFolder, fileName;
  bool ok = false;
  modCommonFileFunctions::ChoosePictureOutputFile(false, chosenFolder, fileName, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(chosenFolder, folder);
  EXPECT_EQ(fileName, "grid.csv");
  EXPECT_EQ(responder.promptTexts(),
            QStringList{QString::fromStdString("The folder " + folder +
                                               "/missing does not exist. Choose a folder that exists, or "
                                               "create it first.")});
  ASSERT_EQ(responder.dialogs().size(), 2u);
  EXPECT_EQ(responder.dialogs()[0].fileName, "*.csv");
  EXPECT_EQ(responder.dialogs()[1].fileName, QString::fromStdString(folder + "/grid.csv"));
}

TEST(PictureOutputFile, SplitsTheChosenPathAndAsksBeforeReplacing) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  modGlobalVariables::CreateGlobalObjects();
  modGlobalVariables::glPictureContent = 8;
  const std::string folder = kova::test::MakeScratchFolder("out");
  responder.queueOpenFile(QString::fromStdString(folder + "/grid.2grd"));
  std::string chosenFolder, fileName;
  bool ok = false;
  modCommonFileFunctions::ChoosePictureOutputFile(true, chosenFolder, fileName, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(chosenFolder, folder);
  EXPECT_EQ(fileName, "grid.2grd");
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_NE(responder.dialogs()[0].filter.indexOf("Earth Vision 2D Grid"), -1);

  // Drops what the first choice recorded, so that the counts and index 0 below refer to the second
  // one.
  responder.clear();
  modGlobalVariables::glPictureContent = 1;
  const std::string existing = folder + "/data.csv";
  QTableView emptyView;
  // The contents do not matter here; the file just has to exist, so that choosing it raises the
  // question about replacing.
  modMiscellaneousCode::WriteGridToCSVStream(TableViewGridSource(emptyView), existing);
  responder.queueOpenFile(QString::fromStdString(existing));
  // No leads back to the save window, where the cancel ends the choice. That makes two windows,
  // one question and a false result.
  responder.queueMessage(forms::vbNo);
  responder.queueDialogCancel();
  modCommonFileFunctions::ChoosePictureOutputFile(false, chosenFolder, fileName, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(responder.dialogs().size(), 2u);
  // Return keeps the file.
  ASSERT_EQ(responder.prompts().size(), 1u);
  EXPECT_EQ(responder.prompts()[0].defaultButton, forms::vbDefaultButton2);
  EXPECT_EQ(responder.dialogs()[0].filter, "Comma Delimited File (*.csv)|*.csv|All Files(*.*)|*.*");
  // The global outlives this test, so it is set back for whatever runs next in the same process.
  modGlobalVariables::glPictureContent = 0;
}

