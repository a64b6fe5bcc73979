// The frame a map of one data set's samples is drawn on: the site boundary, unless none of
// the samples lies inside it (a reference area beside the site), then the samples' own
// extent, told in the status text; a chooser's small map grows the boundary over samples
// outside it. The site boundary itself never changes.
#include "main/plot/SampleMapFrame.h"

#include <gtest/gtest.h>

#include "main/plot/modGraphicFunctionsLibraryMaps.h"
#include "tests/main/plot/MapFillerTestSupport.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;

struct Box {
  double eastingMinimum, eastingMaximum, northingMinimum, northingMaximum;
};

std::shared_ptr<clsDataSpatialExtent> Site(const Box &box) {
  auto site = std::make_shared<clsDataSpatialExtent>();
  site->setEastingMinimum(box.eastingMinimum);
  site->setEastingMaximum(box.eastingMaximum);
  site->setNorthingMinimum(box.northingMinimum);
  site->setNorthingMaximum(box.northingMaximum);
  site->setVerticalMinimum(-5);
  site->setVerticalMaximum(2);
  return site;
}

void ExpectBox(const clsDataSpatialExtent &extent, const Box &box) {
  EXPECT_DOUBLE_EQ(extent.EastingMinimum(), box.eastingMinimum);
  EXPECT_DOUBLE_EQ(extent.EastingMaximum(), box.eastingMaximum);
  EXPECT_DOUBLE_EQ(extent.NorthingMinimum(), box.northingMinimum);
  EXPECT_DOUBLE_EQ(extent.NorthingMaximum(), box.northingMaximum);
}

// Samples as (easting, northing) pairs over the site 100..300 by 200..320, the frame expected
// (worked out by hand) and whether it is the samples' own.
struct FrameCase {
  const char *what;
  std::vector<std::pair<double, double>> samples;
  bool takeInEverySample;
  Box frame;
  bool ownExtent;
};

const FrameCase kFrameCases[] = {
    {"EverySampleInside", {{120, 210}, {290, 300}}, false, {100, 300, 200, 320}, false},
    {"SomeOutside", {{120, 210}, {900, 450}}, false, {100, 300, 200, 320}, false},
    {"OneOnTheEdgeIsInside", {{300, 320}, {900, 450}}, false, {100, 300, 200, 320}, false},
    {"EveryOneOutside", {{605, 200}, {745, 320}, {660, 250}}, false, {605, 745, 200, 320}, true},
    {"EveryOneOutsideAlsoForAChooser", {{605, 200}, {745, 320}}, true, {605, 745, 200, 320}, true},
    {"OneSampleOutsideIsWidened", {{1167.2, 495.4}}, false, {1167.19, 1167.21, 495.39, 495.41}, true},
    {"OneRowOutsideIsFramedSquare", {{605, 250}, {745, 250}}, false, {605, 745, 180, 320}, true},
    {"AChooserTakesInTheSamplesOutside",
     {{120, 210}, {900, 450}, {50, 260}},
     true,
     {50, 900, 200, 450},
     false},
    {"AChooserKeepsABoundaryHoldingEverySample", {{120, 210}, {290, 300}}, true, {100, 300, 200, 320}, false},
    {"NoSamples", {}, false, {100, 300, 200, 320}, false},
};

class FrameOfTheSamplesTest : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameOfTheSamplesTest, IsTheBoundaryUnlessNoSampleLiesInside) {
  const FrameCase &c = GetParam();
  const auto site = Site({100, 300, 200, 320});
  std::vector<double> eastings{0}, northings{0};
  for (const auto &[e, n] : c.samples) {
    eastings.push_back(e);
    northings.push_back(n);
  }
  const plot::SampleMapFrame frame = plot::FrameOfTheSamples(site, eastings, northings, c.takeInEverySample);
  ASSERT_TRUE(frame.extent);
  EXPECT_EQ(frame.onTheSamplesOwnExtent, c.ownExtent);
  ExpectBox(*frame.extent, c.frame);
  EXPECT_DOUBLE_EQ(frame.extent->VerticalMinimum(), -5) << "the boundary's vertical range";
  EXPECT_DOUBLE_EQ(frame.extent->VerticalMaximum(), 2);
  // A map on the boundary is given the boundary's own record; any other frame is a record of
  // its own, so that drawing leaves the boundary as it is.
  const bool onTheBoundary = c.frame.eastingMinimum == 100 && c.frame.eastingMaximum == 300 &&
                             c.frame.northingMinimum == 200 && c.frame.northingMaximum == 320;
  EXPECT_EQ(frame.extent == site, onTheBoundary);
  ExpectBox(*site, {100, 300, 200, 320});
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameOfTheSamplesTest, testing::ValuesIn(kFrameCases),
                         [](const testing::TestParamInfo<FrameCase> &info) { return info.param.what; });

TEST(FrameOfTheSamples, WithoutABoundaryThereIsNoFrame) {
  const plot::SampleMapFrame frame = plot::FrameOfTheSamples(nullptr, {0, 5}, {0, 5}, false);
  EXPECT_FALSE(frame.extent);
  EXPECT_FALSE(frame.onTheSamplesOwnExtent);
}

// The data map filler over the fixture's site 0..100 by 0..100.
struct DataMapFrameTest : ::testing::Test, MapFillerFixture {
  // The fixture's samples moved 300 to the east: none lies on the site.
  void MoveTheSamplesEast() {
    for (size_t i = 1; i < eastings.size(); ++i)
      eastings[i] += 300;
  }
};

TEST_F(DataMapFrameTest, SamplesBesideTheSiteAreDrawnOnTheirOwnExtentAndTheStatusSaysSo) {
  MoveTheSamplesEast();
  in.pictureContent = 1;
  lib::RenderPointDataMap(map, in);
  // The samples span 310..390 by 20..95.
  EXPECT_DOUBLE_EQ(map.HorizontalPlotMinimum, 310);
  EXPECT_DOUBLE_EQ(map.HorizontalPlotMaximum, 390);
  EXPECT_DOUBLE_EQ(map.VerticalPlotMinimum, 20);
  EXPECT_DOUBLE_EQ(map.VerticalPlotMaximum, 95);
  EXPECT_LT(map.ScaleLeft(), 310) << "the picture window is the frame's, with room for the titles";
  EXPECT_GT(map.ScaleLeft() + map.ScaleWidth(), 390);
  EXPECT_EQ(map.StatusBarMessage, plot::kDrawnOnTheSamplesOwnExtent);
  EXPECT_EQ(map.SiteBoundary, site) << "the boundary drawn is the site's";
  EXPECT_EQ(map.EastingMaximum, 100);
  EXPECT_EQ(map.NumberOfData(), 3) << "the first layer's samples";
  ExpectBox(*site, {0, 100, 0, 100});
  EXPECT_EQ(site->VerticalMaximum(), 10);
}

TEST_F(DataMapFrameTest, ADataScreenBesideTheSiteTellsBothTexts) {
  MoveTheSamplesEast();
  in.pictureContent = 19;
  in.screeningValue = 0.5;
  lib::RenderPointDataMap(map, in);
  EXPECT_EQ(map.StatusBarMessage, std::string("Screening Value: 0.5 ") + plot::kDrawnOnTheSamplesOwnExtent);
  EXPECT_DOUBLE_EQ(map.HorizontalPlotMinimum, 310);
}

TEST_F(DataMapFrameTest, SamplesOnTheSiteKeepItsFrameAndTheNewSampleMapAlways) {
  in.pictureContent = 1;
  lib::RenderPointDataMap(map, in);
  EXPECT_DOUBLE_EQ(map.HorizontalPlotMinimum, 0);
  EXPECT_DOUBLE_EQ(map.HorizontalPlotMaximum, 100);
  EXPECT_EQ(map.StatusBarMessage, "");
  // A new sample map places its new samples on the site: its frame stays the site's.
  MoveTheSamplesEast();
  in.pictureContent = 13;
  clsMapStructure design;
  lib::RenderPointDataMap(design, in);
  EXPECT_DOUBLE_EQ(design.HorizontalPlotMaximum, 100);
  EXPECT_EQ(design.StatusBarMessage, "");
}

TEST_F(DataMapFrameTest, AChoosersMapTakesInTheSamplesBeyondTheSite) {
  eastings[4] = 160; // the fourth sample (first layer) beyond the site's east edge
  in.pictureContent = 1;
  lib::RenderPointDataMap(map, in);
  EXPECT_DOUBLE_EQ(map.HorizontalPlotMaximum, 100) << "the plot window keeps the site's frame";
  in.frameTakesInEverySample = true;
  clsMapStructure chooser;
  lib::RenderPointDataMap(chooser, in);
  EXPECT_DOUBLE_EQ(chooser.HorizontalPlotMinimum, 0);
  EXPECT_DOUBLE_EQ(chooser.HorizontalPlotMaximum, 160);
  EXPECT_DOUBLE_EQ(chooser.VerticalPlotMaximum, 100);
  EXPECT_EQ(chooser.StatusBarMessage, "");
  EXPECT_EQ(chooser.SiteBoundary, site);
  ExpectBox(*site, {0, 100, 0, 100});
}

} // namespace

// A site boundary of no area, as a project stored it before a line of samples was framed
// square, is shown framed square, the square the designs lay their samples over: the data map
// and the new sample map draw it, and the project keeps its boundary as it stored it.
TEST_F(DataMapFrameTest, ASiteBoundaryOfNoAreaIsShownSquareAsTheDesignsCoverIt) {
  site->setNorthingMinimum(50);
  site->setNorthingMaximum(50);
  for (size_t i = 1; i < northings.size(); ++i)
    northings[i] = 50;
  // The easting range 0..100 is framed 50 to either side of the line, as a new project frames it.
  const Box square{0, 100, 0, 100};
  for (long content : {1L, 13L}) {
    SCOPED_TRACE(content);
    in.pictureContent = content;
    clsMapStructure drawn;
    lib::RenderPointDataMap(drawn, in);
    EXPECT_DOUBLE_EQ(drawn.VerticalPlotMinimum, 0);
    EXPECT_DOUBLE_EQ(drawn.VerticalPlotMaximum, 100);
    EXPECT_DOUBLE_EQ(drawn.HorizontalPlotMinimum, 0);
    EXPECT_DOUBLE_EQ(drawn.HorizontalPlotMaximum, 100);
    ASSERT_TRUE(drawn.SiteBoundary);
    ExpectBox(*drawn.SiteBoundary, square);
    EXPECT_EQ(drawn.StatusBarMessage, "");
  }
  ExpectBox(*site, {0, 100, 50, 50});
}
