/*
 * Checks the functions that fill a clsMapStructure from sample arrays and those that find the
 * value range of its legend. The fixture gives the map a drawing area, a reference shape and a
 * layer, then each test loads samples and reads back rows, labels, cluster numbers or the texts
 * the status panel painted. Sample and block arrays are 1-based: slot 0 is a filler, so four
 * samples need vectors of five entries. A value of -1e20 stands for a missing one, and 1e20..-1e20
 * is the range before a value has been taken in.
 */
#include "main/plot/modGraphicFunctionsLibraryMaps.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

#include "main/core/clsPictureProperties.h"
#include "main/plot/clsMapStructure.h"
#include "platform/forms/ImageCanvas.h"
#include "platform/vbrt/RtError.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;

// A status panel that remembers every text it showed.
class RecordingPanel : public QLabel {
public:
  using QLabel::QLabel;
  std::vector<QString> shown;

protected:
  // Records at paint time, not when the text is set, so a text that is replaced before the panel
  // is painted leaves no entry. The base call still draws the label.
  void paintEvent(QPaintEvent *event) override {
    shown.push_back(text());
    QLabel::paintEvent(event);
  }
};

// Shared scene: a map window of 100 by 100 units on a 400 pixel canvas and four samples in slots 1
// to 4. A pixel is 0.25 units, so the 8 pixel reference shape is 2 units wide, which gives the
// plot radius of 1 that the cluster test relies on.
struct SampleLoaderTest : ::testing::Test {
  SampleLoaderTest() {
    // The panel is the first child label of the status bar and a plain label the second. Both
    // belong to statusBar, which deletes them, so the raw pointer is valid as long as the fixture
    // lives.
    panel = new RecordingPanel(&statusBar);
    new QLabel(&statusBar);
    statusBar.resize(400, 20);
    panel->setGeometry(0, 0, 300, 20);
    // Qt paints a widget only once it is shown. Running the events here gets the first paint over
    // with before a test starts recording.
    statusBar.show();
    QCoreApplication::processEvents();
    reference.resize(8, 8); // 120 twips: 2 map units wide on this canvas, radius 1
    map.PictureBox = &canvas;
    map.ReferenceShape = &reference;
    map.RadiusMultiplier = 1;
    // The height is negative because northing grows upward while the window is measured down from
    // its top at 100.
    map.setScaleHeight(-100);
    map.setScaleWidth(100);
    map.setScaleLeft(0);
    map.setScaletop(100);
    map.LayerMinimum = 0;
    map.LayerMaximum = 10;
  }
  void Load(long labelChoice, bool xy, bool xz, bool yz, bool screen = false) {
    lib::LoadSelectedDataForPlot(map, labelChoice, 2, {4, e, n, d, v, inc, labels}, xy, xz, yz, screen, flags,
                                 &statusBar);
  }
  forms::ImageCanvas canvas{400, 400};
  QWidget reference, statusBar;
  RecordingPanel *panel;
  clsMapStructure map;
  // Sample 2 lies at depth 10, on the layer's upper end, and sample 4 at depth 0, on its lower
  // end. Sample 3 has the missing value.
  std::vector<double> e{0, 10, 20, 30, 40}, n{0, 11, 21, 31, 41}, d{0, 1, 10, 2, 0}, v{0, 1.5, 2, -1e20, 4};
  std::vector<bool> inc{false, true, false, true, true};
  std::vector<long> flags{0, 1, 0, 1, 0};
  std::vector<std::string> labels{"", "A", "B", "C", "D"};
};

// Rows of DataStructure are numbered by drawn sample, not by input slot: samples 1, 3 and 4 become
// rows 1, 2 and 3. Row 2 is therefore sample 3 with easting 30 and northing 31. The lower layer
// end counts as inside and the upper one as outside.
TEST_F(SampleLoaderTest, SamplesOfTheLayerInTheViewShown) {
  Load(1, true, false, false, true);
  ASSERT_EQ(map.NumberOfData(), 3) << "depth 10 lies outside 0..10";
  // The description keeps which samples it draws, for the picture's list of them.
  ASSERT_TRUE(map.SamplesDrawn);
  EXPECT_EQ(*map.SamplesDrawn, (std::vector<long>{1, 3, 4}));
  EXPECT_EQ(map.DataStructure(2, 1), 30);
  EXPECT_EQ(map.DataStructure(2, 2), 31);
  EXPECT_EQ(map.DataStructure(2, 4), -1e20);
  // Column 5 holds the inc entry as -1 for true.
  EXPECT_EQ(map.DataStructure(2, 5), -1);
  // Column 6 takes the entry of flags, here flags[3] = 1, when the screen argument is set, and
  // stays 0 without it.
  EXPECT_EQ(map.DataStructure(2, 6), 1);
  EXPECT_EQ(map.DataStructure(3, 5), -1);
  Load(1, false, true, false);
  EXPECT_EQ(map.DataStructure(2, 2), 2) << "easting against depth";
  EXPECT_EQ(map.DataStructure(2, 6), 0) << "no screen flags";
  // With xy and yz both set the row holds northing 31 against depth 2, the yz pair.
  Load(1, true, false, true);
  EXPECT_EQ(map.DataStructure(2, 1), 31) << "the last view set wins";
  EXPECT_EQ(map.DataStructure(2, 2), 2);
  // Without a view the load still succeeds, but the coordinates stay 0.
  Load(1, false, false, false);
  EXPECT_EQ(map.DataStructure(2, 1), 0);
}

// Label choice 1 takes the imported texts, 3 formats the plotted value, 4 turns labels off and 0
// leaves them on. Labels are indexed like the rows, so label 3 is that of input sample 4.
TEST_F(SampleLoaderTest, LabelsImportedPlottedValueNoneOrEmpty) {
  Load(1, true, false, false);
  EXPECT_TRUE(map.ShowLabels);
  EXPECT_EQ(map.LabelInformation(1), "A");
  EXPECT_EQ(map.LabelInformation(3), "D");
  Load(3, true, false, false); // "Plotted Value"
  EXPECT_TRUE(map.ShowLabels);
  EXPECT_EQ(map.LabelInformation(1), "1.5");
  EXPECT_EQ(map.LabelInformation(2), "") << "a missing value has no label";
  EXPECT_EQ(labels[1], "A") << "the imported labels stay";
  // A fresh map is used so that ShowLabels cannot be left over from the loads above. The null
  // status bar shows that progress reporting is optional.
  clsMapStructure none;
  none.ReferenceShape = &reference;
  none.PictureBox = &canvas;
  none.LayerMaximum = 10;
  lib::LoadSelectedDataForPlot(none, 4, 2, {4, e, n, d, v, inc, labels}, true, false, false, false, flags,
                               nullptr);
  EXPECT_FALSE(none.ShowLabels) << "(None)";
  EXPECT_EQ(none.LabelInformation(1), "");
  Load(0, true, false, false);
  EXPECT_TRUE(map.ShowLabels);
}

// The count argument, not the vector length, decides how many samples are read: the same vectors
// of 1000 samples serve for a load of 500 and one of 1000. At 500 samples each hundred adds 20%,
// and a blank text clears the panel at the end.
TEST_F(SampleLoaderTest, ProgressEveryHundredSamplesBelowAThousand) {
  const long count = 500;
  std::vector<double> x{0}, y{0}, z{0}, values{0};
  std::vector<bool> include{false};
  std::vector<long> none{0};
  std::vector<std::string> texts{""};
  for (long i = 1; i <= 1000; ++i) {
    // Points sit on a grid of 37 columns with a spacing of 2.5, wider than the radius of 1, and
    // stay inside the 0..100 window.
    x.push_back(static_cast<double>(i % 37) * 2.5);
    y.push_back(static_cast<double>(i / 37) * 2.5);
    z.push_back(1);
    values.push_back(i);
    include.push_back(true);
    none.push_back(0);
    texts.push_back("");
  }
  panel->shown.clear();
  lib::LoadSelectedDataForPlot(map, 9, 2, {count, x, y, z, values, include, texts}, true, false, false, false,
                               none, &statusBar);
  const std::vector<QString> expected{"Processing data for plot... 20%",  "Processing data for plot... 40%",
                                      "Processing data for plot... 60%",  "Processing data for plot... 80%",
                                      "Processing data for plot... 100%", ""};
  // No events are run between the load and this check, so a text counts only if the panel was
  // painted during the call itself.
  EXPECT_EQ(panel->shown, expected);

  panel->shown.clear();
  lib::LoadSelectedDataForPlot(map, 9, 2, {1000, x, y, z, values, include, texts}, true, false, false, false,
                               none, &statusBar);
  EXPECT_EQ(panel->shown, std::vector<QString>{""}) << "no clusters and no progress from 1000 samples on";
  for (long k = 1; k <= 1000; ++k)
    ASSERT_EQ(map.DataClusterIndex(k), 0);
}

// Compares the loader's cluster numbers with a plain double loop over 300 samples, below the limit
// of 1000 from which clusters are left out. The expectation is computed from the same points, so
// the test does not depend on which numbers the generator gives.
TEST_F(SampleLoaderTest, ClustersAsEveryPairComparedWithTheRadius) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> place(0, 40);
  std::vector<double> x{0}, y{0}, z{0}, values{0};
  std::vector<bool> include{false};
  std::vector<long> none{0};
  std::vector<std::string> texts{""};
  for (long i = 1; i <= 300; ++i) {
    // Halves are exact in binary, so a difference equal to the radius compares as equal, without
    // rounding error.
    x.push_back(std::round(place(random) * 2) / 2); // half units, so some pairs lie exactly r apart
    y.push_back(std::round(place(random) * 2) / 2);
    z.push_back(1);
    values.push_back(0);
    include.push_back(true);
    none.push_back(0);
    texts.push_back("");
  }
  lib::LoadSelectedDataForPlot(map, 9, 2, {300, x, y, z, values, include, texts}, true, false, false, false,
                               none, nullptr);
  const double r = map.PlotRadius();
  ASSERT_EQ(r, 1);
  std::vector<long> expected(301, 0);
  // The order of this loop is part of the rule, since a later pair overwrites an earlier number.
  // If 1 is near 2 and 2 near 3, but 1 is not near 3, the numbers become 1, 2, 2. Nearness is
  // tested per axis, so points 1 apart in both x and y still count.
  for (long i = 1; i <= 300; ++i)
    for (long j = i + 1; j <= 300; ++j)
      if (std::abs(x[j] - x[i]) <= r && std::abs(y[j] - y[i]) <= r) {
        expected[i] = i;
        expected[j] = i;
      }
  for (long k = 1; k <= 300; ++k)
    ASSERT_EQ(map.DataClusterIndex(k), expected[k]) << k;
}

// The first load keeps only depths within the layer 0..5, so the sample at depth 7 drops out and
// the one at depth 4 becomes row 2. The second keeps all three and marks them in column 4: -1 on
// the shown layer, 0 elsewhere. Each load replaces the samples of the one before, down to none for
// empty vectors.
TEST_F(SampleLoaderTest, NewSamplesOfTheLayerOrAllWithGhosts) {
  map.LayerMinimum = 0;
  map.LayerMaximum = 5;
  const std::vector<double> x{0, 1, 2, 3}, y{0, 4, 5, 6}, z{0, 1, 7, 4};
  lib::LoadNewSampleLocationsForPlot(map, x, y, z, true, false, 6);
  ASSERT_EQ(map.NumberOfNewSamples(), 2);
  EXPECT_TRUE(map.PrintLayerWithNewSampleLocation);
  EXPECT_EQ(map.NewDataStructure(2, 1), 3);
  EXPECT_EQ(map.NewDataStructure(2, 3), 4);
  EXPECT_EQ(map.NewDataStructure(2, 4), 2) << "judgmental design on the shown layer";
  lib::LoadNewSampleLocationsForPlot(map, x, y, z, false, true, 1);
  ASSERT_EQ(map.NumberOfNewSamples(), 3);
  EXPECT_EQ(map.NewDataStructure(1, 4), -1);
  EXPECT_EQ(map.NewDataStructure(2, 4), 0) << "another layer's sample";
  EXPECT_EQ(map.NewDataStructure(2, 2), 5);
  lib::LoadNewSampleLocationsForPlot(map, {}, {}, {}, false, false, 1);
  EXPECT_EQ(map.NumberOfNewSamples(), 0);
}

// The length of x sets the number of samples. A shorter z neither throws nor lowers that number;
// rows 2 and 3 just keep their zeros.
TEST_F(SampleLoaderTest, NewSampleWithoutADepthIsSkipped) {
  const std::vector<double> x{0, 1, 2, 3}, y{0, 4, 5, 6}, z{0, 1};
  EXPECT_NO_THROW(lib::LoadNewSampleLocationsForPlot(map, x, y, z, false, true, 1));
  EXPECT_EQ(map.NumberOfNewSamples(), 3);
  EXPECT_EQ(map.NewDataStructure(1, 1), 1);
  EXPECT_EQ(map.NewDataStructure(2, 1), 0) << "rows of unreadable samples stay empty";
}

struct RangeCase {
  long content, designKind;
  bool locationOnly, priorNewSamples;
  double minimum, maximum;
};

// The blocks of a prior's map (30) and of a design on a prior (the prior-new-sample flag) hold
// probabilities: their legend spans 0 to 1 as the probability maps' do; a boundary design's
// blocks are not coloured, and the variance map (24) spans its blocks.
TEST(DetermineDataPlotRange, SamplesAndBlocksByContent) {
  // Without the filler and the missing value the samples span 2..5 and the blocks 1..7.
  const std::vector<double> samples{0, -1e20, 2, 5}, blocks{0, 1, 7, -1e20};
  // Content 8 joins both spans to 1..7, while content 1 uses the samples alone. Plotting locations
  // only takes the samples out: content 8 still has its blocks, but content 1 has nothing left and
  // keeps the start range. Content 13 spans 0..1 only for design kind 1 with the prior flag; kind
  // 3 stays at 2..5 with or without it.
  const RangeCase cases[] = {
      {8, 0, false, false, 1, 7},       {1, 0, false, false, 2, 5},  {8, 0, true, false, 1, 7},
      {1, 0, true, false, 1e20, -1e20}, {10, 0, false, false, 2, 5}, {7, 0, false, false, 2, 5},
      {9, 0, false, false, 0, 1},       {23, 0, false, false, 0, 1}, {13, 3, false, false, 2, 5},
      {13, 3, false, true, 2, 5},       {13, 1, false, true, 0, 1},  {30, 0, false, false, 0, 1},
      {24, 0, false, false, 1, 7},
  };
  for (const RangeCase &c : cases) {
    clsMapStructure map;
    map.DataArePlottedWithLocationOnly = c.locationOnly;
    lib::DetermineDataPlotRange(map, c.content, samples, blocks, true, 1, c.designKind, false,
                                c.priorNewSamples);
    EXPECT_EQ(map.DataPlotMinimum(), c.minimum) << c.content << "/" << c.designKind;
    EXPECT_EQ(map.DataPlotMaximum(), c.maximum) << c.content << "/" << c.designKind;
  }
}

// Each picture's legend spans what it shows: the variance and sigma maps draw no samples,
// so the measured values stay out of their range.
TEST(DetermineDataPlotRange, MapsWithoutSampleSymbolsSpanTheirBlocksOnly) {
  // The samples reach beyond the blocks at both ends, so a range that took them in by mistake
  // would show at once, as content 8 does with 0.40..38.49.
  const std::vector<double> samples{0, 0.40, 38.49}, blocks{0, 5.37, 35.07};
  const RangeCase cases[] = {{14, 0, false, false, 5.37, 35.07},
                             {31, 0, false, false, 5.37, 35.07},
                             {8, 0, false, false, 0.40, 38.49}};
  for (const RangeCase &c : cases) {
    clsMapStructure map;
    lib::DetermineDataPlotRange(map, c.content, samples, blocks, true, 1, 0, false, false);
    EXPECT_EQ(map.DataPlotMinimum(), c.minimum) << c.content;
    EXPECT_EQ(map.DataPlotMaximum(), c.maximum) << c.content;
  }
}

// The block vector lacks even its filler slot. The sample value 1.0 must not reach the map before
// the error is raised, so a caller that catches it finds the range untouched.
TEST(DetermineDataPlotRange, BlocksNeededButNeverFilledRaiseAndKeepTheStartRange) {
  clsMapStructure map;
  EXPECT_THROW(lib::DetermineDataPlotRange(map, 8, {0, 1.0}, {}, true, 1, 0, false, false), vbrt::RtError);
  EXPECT_EQ(map.DataPlotMinimum(), 1e20);
  EXPECT_EQ(map.DataPlotMaximum(), -1e20);
}

TEST(SetDataPlotRangeFromValues, MissingSkippedEqualEndsWidened) {
  struct Case {
    std::vector<double> values;
    double minimum, maximum;
  };
  // The entry 99 in slot 0 is ignored, leaving 1 alone. Equal ends are moved apart by 1e-8 at the
  // upper end, so the range has a width above zero; a range without values is left inverted and is
  // not widened.
  const Case cases[] = {{{0, -1e20, 2, 5}, 2, 5},  {{0, 3}, 3, 3 + 1e-8}, {{0, 3, 3}, 3, 3 + 1e-8},
                        {{0, -1e20}, 1e20, -1e20}, {{}, 1e20, -1e20},     {{99, 1}, 1, 1 + 1e-8}};
  for (const Case &c : cases) {
    clsMapStructure map;
    lib::SetDataPlotRangeFromValues(map, c.values);
    EXPECT_EQ(map.DataPlotMinimum(), c.minimum);
    EXPECT_EQ(map.DataPlotMaximum(), c.maximum);
  }
}

// Four different numbers make a mix-up of the output arguments visible.
TEST(RetrieveZoomScale, GivesTheStoredWindow) {
  clsPictureProperties properties;
  properties.setZoomScaleLeft(1);
  properties.setZoomScaleTop(2);
  properties.setZoomScaleHeight(-3);
  properties.setZoomScaleWidth(4);
  double left = 0, top = 0, height = 0, width = 0;
  lib::RetrieveZoomScale(properties, left, top, height, width);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(top, 2);
  EXPECT_EQ(height, -3);
  EXPECT_EQ(width, 4);
}

} // namespace
