#include "main/plot/clsSpatialMapper.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/forms/PrinterCanvas.h"
#include "tests/main/plot/MapRenderTestSupport.h"
#include "tests/main/plot/PdfPageTestSupport.h"
#include "tests/support/TestHome.h"

namespace {

constexpr long kWhite = Rgb(255, 255, 255), kBlack = 0;
constexpr long kColours[] = {0, Rgb(0, 0, 200), Rgb(0, 200, 0), Rgb(200, 0, 0), Rgb(200, 200, 0)};

class LegendTest : public ::testing::Test, protected MapRenderFixture {
protected:
  // Thresholds -1e20, 10, 20, 30, 1e20 with the virtual ends 9 and 31.
  void Categorical(bool even) {
    clsLegend &legend = *map.Legend;
    legend.Style = 2;
    legend.setNumberOfCategories(5);
    const double bounds[] = {-1e20, 10, 20, 30, 1e20};
    for (long k = 1; k <= 5; ++k)
      legend.setCategoryThreshold(k, bounds[k - 1]);
    for (long k = 1; k <= 4; ++k)
      legend.setCategoryColor(k, static_cast<double>(kColours[k]));
    legend.VirtualCategoryBottom = 9;
    legend.VirtualCategoryTop = 31;
    legend.EvenSpacing = even;
  }
  // y(v) = T + (31 - v) / 22 * H
  static double Height(double v) { return (31 - v) / 22 * -10; }
  clsSpatialMapper mapper;
};

// A fixed range 0 to the maximum on the legend of a picture reaching 150: the bar takes the
// lower nine tenths of the box, the too-high box the rest.
void FixTheRange(clsMapStructure &map, double maximum) {
  clsLegend &legend = *map.Legend;
  legend.FixedContinuousLegend = true;
  legend.FixedContinuousLegendMinimum = 0;
  legend.FixedContinuousLegendMaximum = maximum;
  map.setDataPlotMaximum(150);
  map.FixedContinuousLegendTop = -1;
  map.FixedContinuousLegendHeight = -9;
}

TEST_F(LegendTest, CategoryBoxesStandAtTheirThresholdsWithBlackBorders) {
  Categorical(false);
  mapper.DrawLegend(map);
  const double middles[] = {0, (-10 + Height(10)) / 2, (Height(10) + Height(20)) / 2,
                            (Height(20) + Height(30)) / 2, Height(30) / 2};
  for (long k = 1; k <= 4; ++k) {
    EXPECT_EQ(legendBox.Point(0.25, middles[k]), kColours[k]) << "category " << k;
    EXPECT_EQ(legendBox.Point(0.75, middles[k]), kColours[k]) << "category " << k;
  }
  for (double threshold : {10.0, 20.0, 30.0})
    EXPECT_TRUE(ColourNear(legendBox, 0.5, Height(threshold), kBlack)) << threshold;
  EXPECT_TRUE(ColourNear(legendBox, 0, -5, kBlack)) << "outline";
  EXPECT_TRUE(ColourNear(legendBox, 1, -5, kBlack)) << "outline";
  // Labels right of the bar, their tops at the thresholds.
  int labelPixels = 0;
  for (double x = 1.1; x < 3.9; x += 0.05)
    labelPixels += ColourNear(legendBox, x, Height(20) - 0.3, kBlack);
  EXPECT_GT(labelPixels, 0);
}

TEST_F(LegendTest, EvenSpacingGivesTheInnerCategoriesEqualHeights) {
  Categorical(true);
  mapper.DrawLegend(map);
  const double yt = Height(30), yb = Height(10);
  EXPECT_EQ(legendBox.Point(0.75, (yt + (yt + yb) / 2) / 2), kColours[3]);
  EXPECT_EQ(legendBox.Point(0.75, ((yt + yb) / 2 + yb) / 2), kColours[2]);
  EXPECT_TRUE(ColourNear(legendBox, 0.5, (yt + yb) / 2, kBlack)) << "border halfway";
}

TEST_F(LegendTest, EvenSpacingWithoutInnerCategoriesDrawsTheEndBoxes) {
  clsLegend &legend = *map.Legend;
  legend.Style = 2;
  legend.setNumberOfCategories(3);
  legend.setCategoryThreshold(1, -1e20);
  legend.setCategoryThreshold(2, 10);
  legend.setCategoryThreshold(3, 1e20);
  legend.setCategoryColor(1, static_cast<double>(kColours[1]));
  legend.setCategoryColor(2, static_cast<double>(kColours[2]));
  legend.VirtualCategoryBottom = 9;
  legend.VirtualCategoryTop = 11;
  legend.EvenSpacing = true;
  mapper.DrawLegend(map);
  EXPECT_EQ(legendBox.Point(0.75, -9.5), kColours[1]);
  EXPECT_EQ(legendBox.Point(0.75, -0.5), kColours[2]);
}

TEST_F(LegendTest, ContinuousBandsRunFromTheLowestColourAtTheBottom) {
  mapper.DrawLegend(map);
  clsLegend &legend = *map.Legend;
  // Band i (1 at the top) lies between (i - 1) and i thirtieths of a unit down and shows
  // palette entry 301 - i.
  for (long i : {1L, 2L, 100L, 151L, 299L, 300L}) {
    const double middle = -(i - 0.5) / 30;
    EXPECT_EQ(legendBox.Point(0.75, middle), static_cast<long>(legend.ColorPalette(301 - i))) << i;
  }
  EXPECT_TRUE(ColourNear(legendBox, 0.5, 0, kBlack)) << "line at the upper end";
  EXPECT_TRUE(ColourNear(legendBox, 0.5, -10, kBlack)) << "line at the lower end";
}

TEST_F(LegendTest, GrayscaleBandsAreGreyLevels) {
  map.Legend->MakeADefaultGrayscale();
  map.Legend->LegendResolution = 300;
  map.Legend->BuildTheColorPalette();
  mapper.DrawLegend(map);
  const double level = std::nearbyint(map.Legend->ColorPalette(1));
  const long g = static_cast<long>(level);
  EXPECT_EQ(legendBox.Point(0.75, -9.99), Rgb(g, g, g));
}

TEST_F(LegendTest, FixedRangeAddsTheTooHighBoxAboveTheBar) {
  FixTheRange(map, 100);
  clsLegend &legend = *map.Legend;
  mapper.DrawLegend(map);
  const double edge = -1 + 0.03 * 9; // -0.73
  EXPECT_EQ(legendBox.Point(0.75, (0 + edge) / 2), static_cast<long>(legend.NumbersTooHighColor));
  EXPECT_TRUE(ColourNear(legendBox, 0.5, edge, kBlack)) << "edge line";
  EXPECT_NE(legendBox.Point(0.75, -9.9), static_cast<long>(legend.NumbersTooLowColor)) << "no too-low box";
}

// The legend printed on its own page, its labels read back from the file top to bottom.
class PrintedLegendTest : public ::testing::Test, protected MapRenderFixture {
protected:
  PrintedLegendTest() {
    printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
    printer.SetOutputFileName(file);
    map.PictureBox = &printer;
    map.ColorLegendPictureBox = &printer;
    map.LegendFontName = "Arial";
    map.LegendFontSize = 10;
  }
  // The labels in reading order; each job starts from the page's own scale and sets its own.
  QStringList PrintedLabels() {
    printer.Scale(-1, 1, 4, -11);
    clsSpatialMapper().DrawLegend(map);
    printer.EndDoc();
    return pdfpage::Text(file).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
  }

  std::string folder = kova::test::MakeScratchFolder("printedlegend");
  QString file = QString::fromStdString(folder) + "/legend.pdf";
  forms::PrinterCanvas printer;
};

// Labels at every fifth of the bands from the maximum down, then the minimum.
TEST_F(PrintedLegendTest, ContinuousLabelsStepAFifthOfTheRangeFromTheTop) {
  if (!pdfpage::Available())
    GTEST_SKIP() << "PDF files cannot be read back in this build";
  struct Case {
    double minimum, maximum;
    QStringList labels;
  } cases[] = {{0, 100, {"100", "80", "60", "40", "20", "0"}},
               {-40, 10, {"10", "0", "-10", "-20", "-30", "-40"}},
               {2, 4.5, {"4.5", "4", "3.5", "3", "2.5", "2"}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.maximum);
    map.setDataPlotMinimum(c.minimum);
    map.setDataPlotMaximum(c.maximum);
    EXPECT_EQ(PrintedLabels(), c.labels);
  }
}

// Two bands have no fifth to step by: only the two ends are labelled. (A resolution of 1
// is built as 300 bands.)
TEST_F(PrintedLegendTest, FewBandsLabelOnlyTheEnds) {
  if (!pdfpage::Available())
    GTEST_SKIP() << "PDF files cannot be read back in this build";
  map.Legend->LegendResolution = 2;
  map.Legend->BuildTheColorPalette();
  EXPECT_EQ(PrintedLabels(), (QStringList{"100", "0"}));
  EXPECT_TRUE(responder.records().empty());
}

// Every block holds 0.5: the range widened from that one value labels it once, not as 0.5
// and 0.50000001; a range as narrow that the values span keeps its labels.
TEST_F(PrintedLegendTest, ARangeOfOneValueLabelsThatValueOnce) {
  if (!pdfpage::Available())
    GTEST_SKIP() << "PDF files cannot be read back in this build";
  map.setDataPlotMinimum(0.5);
  map.setDataPlotMaximum(0.5 + 1e-8);
  map.setDataPlotRangeIsOneValue(true);
  EXPECT_EQ(PrintedLabels(), QStringList{"0.5"});
  EXPECT_EQ(clsSpatialMapper::ContinuousLegendLabelValues(map), std::vector<double>{0.5});
  map.setDataPlotMaximum(0.5 + 1e-8);
  EXPECT_FALSE(map.DataPlotRangeIsOneValue()) << "a range set anew spans two values";
  EXPECT_EQ(clsSpatialMapper::ContinuousLegendLabelValues(map).size(), 6u);
}

TEST_F(PrintedLegendTest, FixedRangeLabelsItsEndsAndThePictureMaximumAbove) {
  if (!pdfpage::Available())
    GTEST_SKIP() << "PDF files cannot be read back in this build";
  FixTheRange(map, 50);
  EXPECT_EQ(PrintedLabels(), (QStringList{"150", "50", "40", "30", "20", "10", "0"}));
}

// Labels stand clear of the bar: between its right edge and the labels there is room, so
// that a minus sign is not taken for part of the bar.
TEST_F(LegendTest, LabelsStandClearOfTheBar) {
  map.LegendFontName = "Arial";
  map.LegendFontSize = 10;
  for (const bool categorical : {false, true}) {
    SCOPED_TRACE(categorical ? "categorical" : "continuous");
    if (categorical)
      Categorical(false);
    map.setDataPlotMinimum(-40);
    map.setDataPlotMaximum(-10);
    legendBox.Cls();
    mapper.DrawLegend(map);
    const int right = static_cast<int>(std::lround(legendBox.ToDevice(1, 0).x()));
    int ink = 0, labels = 0;
    for (int row = 0; row < legendBox.DeviceSize().height(); ++row) {
      for (int column = right + 2; column <= right + 3; ++column) {
        const QPointF at = legendBox.FromDevice(QPointF(column + 0.5, row + 0.5));
        ink += legendBox.Point(at.x(), at.y()) != kWhite;
      }
      for (int column = right + 2; column < right + 30; ++column) {
        const QPointF at = legendBox.FromDevice(QPointF(column + 0.5, row + 0.5));
        labels += legendBox.Point(at.x(), at.y()) != kWhite;
      }
    }
    EXPECT_GT(labels, 0) << "the labels are drawn";
    EXPECT_EQ(ink, 0) << "nothing touches the bar";
  }
}

TEST_F(LegendTest, NoValueRangeDrawsNothing) {
  map.setDataPlotMaximum(-1e20);
  mapper.DrawLegend(map);
  EXPECT_EQ(legendBox.Point(0.5, -5), kWhite);
  EXPECT_TRUE(ColourNear(legendBox, 0.5, -5, kWhite));
}

} // namespace
