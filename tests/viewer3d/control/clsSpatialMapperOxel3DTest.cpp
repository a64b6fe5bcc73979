// The legend box beside the 3D scene: where the bands of a continuous and a categorical
// legend lie, where the labels stand, when the box is hidden, and the bars whose spacing
// rule has no divisor.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <utility>
#include <vector>

#include "platform/forms/PictureBox.h"
#include "viewer3d/control/clsMapStructureOxel3D.h"
#include "viewer3d/control/clsSpatialMapperOxel3D.h"
#include "viewer3d/scene/ColorLegendOxel3D.h"
#include "viewer3d/scene/Module1.h"
#include "viewer3d/scene/colLegendsOxel3D.h"

using namespace oxel;

namespace {

// A box of 100 x 600 pixels with an upward scale of one unit a pixel, and the legend bar
// the control lays out in it: 50 wide from the left edge, from row 60 to row 540.
constexpr int kTop = 60, kBottom = 540, kBarWidth = 50;

struct LegendBox {
  forms::PictureBox box;
  clsMapStructureOxel3D map;
  explicit LegendBox(std::shared_ptr<ColorLegend> legend, double minimum = 0, double maximum = 10) {
    box.resize(100, 600);
    box.Scale(0, 0, 100, -600);
    map.ColorLegendPictureBox = &box;
    map.Legend = std::move(legend);
    map.LegendLeft = 0;
    map.LegendTop = -kTop;
    map.LegendHeight = -(kBottom - kTop);
    map.LegendWidth = kBarWidth;
    map.LegendFontName = "DejaVu Sans";
    map.LegendFontSize = 8;
    map.LegendFontType = "0.00E+0";
    map.setDataPlotMinimum(minimum);
    map.setDataPlotMaximum(maximum);
  }
  QColor at(double fraction) {
    return box.Image().pixelColor(kBarWidth / 2,
                                  static_cast<int>(std::lround(kTop + fraction * (kBottom - kTop))));
  }
  // The runs of rows holding label ink right of the bar.
  std::vector<std::pair<int, int>> labelRows() {
    const QImage &image = box.Image();
    std::vector<std::pair<int, int>> runs;
    for (int row = 0; row < image.height(); ++row) {
      bool ink = false;
      for (int x = kBarWidth + 3; x < image.width() && !ink; ++x)
        ink = qGray(image.pixel(x, row)) < 128;
      if (!ink)
        continue;
      if (!runs.empty() && row - runs.back().second <= 2)
        runs.back().second = row;
      else
        runs.emplace_back(row, row);
    }
    return runs;
  }
};

std::shared_ptr<ColorLegend> categorical(std::vector<double> bounds) {
  auto legend = Module1::CreateDefaultLegends()->Item(std::string("Default Categorical"));
  legend->let_NumberOfCategories(static_cast<long>(bounds.size()));
  for (std::size_t i = 0; i < bounds.size(); ++i)
    legend->let_CategoryThreshold(static_cast<long>(i + 1), bounds[i]);
  SetVirtualCategoryBounds(*legend);
  return legend;
}

const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kBlack(0, 0, 0);

TEST(clsSpatialMapperOxel3D, AContinuousBarShowsTheHighestColourAtTheTopAndTheLowestAtTheBottom) {
  LegendBox legend(std::make_shared<ColorLegendOxel3D>());
  clsSpatialMapperOxel3D().ContinuousLegendEngine(legend.map, true);
  EXPECT_EQ(legend.at(0.002), kRed) << "band 1 from the top shows palette entry 300";
  EXPECT_EQ(legend.at(0.998), QColor(97, 0, 97)) << "the bottom band shows entry 1";
  // Row 300 lies in band 150 from the top (1.6 rows a band): palette entry 151, 530.5 nm.
  EXPECT_EQ(legend.at(0.5), QColor(95, 255, 0));
  EXPECT_EQ(legend.box.Image().pixelColor(0, 300), kBlack) << "the frame";
}

TEST(clsSpatialMapperOxel3D, AContinuousBarIsLabelledAtEveryStepOfAFifthAndAtBothEnds) {
  struct Case {
    long resolution;
    std::vector<double> fractions; // (N - k) / N of the labelled bands
  } cases[] = {
      {300, {0, 0.2, 0.4, 0.6, 0.8, 299.0 / 300}},                        // k = 300, 240, 180, 120, 60, 1
      {10, {0, 0.2, 0.4, 0.6, 0.8, 0.9}},                                 // k = 10, 8, 6, 4, 2, 1
      {12, {0, 2 / 12.0, 4 / 12.0, 0.5, 8 / 12.0, 10 / 12.0, 11 / 12.0}}, // s = round(2.4) = 2
      {2, {0, 0.5}}, // s = round(0.4) = 0: only the two ends
  };
  for (const Case &c : cases) {
    auto palette = std::make_shared<ColorLegendOxel3D>();
    palette->let_LegendResolution(c.resolution);
    palette->BuildTheColorPalette();
    LegendBox legend(palette);
    clsSpatialMapperOxel3D().ContinuousLegendEngine(legend.map, true);
    const auto rows = legend.labelRows();
    ASSERT_EQ(rows.size(), c.fractions.size()) << c.resolution << " bands";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const double centre = (rows[i].first + rows[i].second) / 2.0;
      EXPECT_NEAR(centre, kTop + c.fractions[i] * (kBottom - kTop), 4) << c.resolution << " label " << i;
    }
  }
}

TEST(clsSpatialMapperOxel3D, WithoutLabelsOnlyTheBarIsDrawn) {
  LegendBox legend(std::make_shared<ColorLegendOxel3D>());
  clsSpatialMapperOxel3D().ContinuousLegendEngine(legend.map, false);
  EXPECT_TRUE(legend.labelRows().empty());
}

TEST(clsSpatialMapperOxel3D, TheDefaultCategoricalBarPutsItsBoundsByValueBetweenTheVirtualEnds) {
  LegendBox legend(Module1::CreateDefaultLegends()->Item(std::string("Default Categorical")));
  clsSpatialMapperOxel3D().CategoricalLegendEngine(legend.map, true);
  // Virtual ends 4.1 (top) and 1.9 (bottom): 4 at 0.04545, 3 at 0.5, 2 at 0.9545 from the top.
  EXPECT_EQ(legend.at(0.02), kRed);
  EXPECT_EQ(legend.at(0.3), kGreen);
  EXPECT_EQ(legend.at(0.7), kBlue);
  EXPECT_EQ(legend.at(0.98), kBlack);
  const auto rows = legend.labelRows();
  ASSERT_EQ(rows.size(), 3u);
  // Each label starts at its bound's height.
  EXPECT_NEAR(rows[0].first, kTop + 0.04545 * 480, 3);
  EXPECT_NEAR(rows[1].first, kTop + 0.5 * 480, 3);
  EXPECT_NEAR(rows[2].first, kTop + 0.9545 * 480, 3);
}

TEST(clsSpatialMapperOxel3D, EvenlySpacedCategoriesShareTheInnerSpaceEqually) {
  // Bounds 2, 3, 10: by value 3 stands at (10.4 - 3) / 8.8 = 0.841 of the height, evenly
  // spaced at the middle between 10 (0.04545) and 2 (0.9545).
  auto legend = categorical({-1e20, 2, 3, 10, 1e20});
  LegendBox byValue(legend);
  clsSpatialMapperOxel3D().CategoricalLegendEngine(byValue.map, true);
  EXPECT_EQ(byValue.at(0.7), kGreen);
  legend->let_EvenSpacing(true);
  LegendBox even(legend);
  clsSpatialMapperOxel3D().CategoricalLegendEngine(even.map, true);
  EXPECT_EQ(even.at(0.3), kGreen) << "colour 3 fills the upper half";
  EXPECT_EQ(even.at(0.7), kBlue) << "colour 2 the lower half";
  const auto rows = even.labelRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_NEAR(rows[1].first, kTop + 0.5 * 480, 3) << "the label of 3 at the middle";
}

TEST(clsSpatialMapperOxel3D, TheEditorsPreviewGetsNoLabelsWhenEvenlySpaced) {
  auto legend = categorical({-1e20, 2, 3, 10, 1e20});
  legend->let_EvenSpacing(true);
  LegendBox preview(legend);
  preview.box.setObjectName(QStringLiteral("pbxLegend"));
  clsSpatialMapperOxel3D().CategoricalLegendEngine(preview.map, true);
  EXPECT_TRUE(preview.labelRows().empty());
}

TEST(clsSpatialMapperOxel3D, OneInnerBoundIsDrawnAndLabelledWithoutAPlaceThatCannotBeWorkedOut) {
  // A host's legend with one inner bound and equal virtual ends: the bar spans half a unit
  // either side of the bound, and evenly spaced its label stands at the top band's edge.
  auto legend = std::make_shared<ColorLegendOxel3D>();
  legend->let_Style(LS_CATEGORICAL);
  legend->let_NumberOfCategories(3);
  legend->let_CategoryThreshold(1, -1e20);
  legend->let_CategoryThreshold(2, 2);
  legend->let_CategoryThreshold(3, 1e20);
  legend->let_CategoryColor(1, 255 * 65536);
  legend->let_CategoryColor(2, 255);
  legend->let_VirtualCategoryTop(2);
  legend->let_VirtualCategoryBottom(2);
  for (bool even : {false, true}) {
    legend->let_EvenSpacing(even);
    LegendBox box(legend);
    clsSpatialMapperOxel3D().CategoricalLegendEngine(box.map, true);
    EXPECT_EQ(box.at(0.25), kRed) << even;
    EXPECT_EQ(box.at(0.75), kBlue) << even;
    const auto rows = box.labelRows();
    ASSERT_EQ(rows.size(), 1u) << even;
    EXPECT_NEAR(rows[0].first, kTop + 0.5 * 480, 3) << even;
  }
}

TEST(clsSpatialMapperOxel3D, TheFirstLabelPutsTheLegendFontOnTheBox) {
  LegendBox legend(std::make_shared<ColorLegendOxel3D>());
  legend.map.LegendFontSize = 11;
  legend.map.LegendFontBold = true;
  clsSpatialMapperOxel3D().ContinuousLegendEngine(legend.map, true);
  EXPECT_EQ(legend.box.FontName, "DejaVu Sans");
  EXPECT_EQ(legend.box.FontSize, 11);
  EXPECT_TRUE(legend.box.FontBold);
}

TEST(clsSpatialMapperOxel3D, DrawLegendHidesTheBoxOfAPictureWithoutValues) {
  LegendBox legend(std::make_shared<ColorLegendOxel3D>(), -1e20, 10);
  legend.box.show();
  clsSpatialMapperOxel3D().DrawLegend(legend.map);
  EXPECT_TRUE(legend.box.isHidden());
  EXPECT_EQ(legend.at(0.5), QColor(255, 255, 255)) << "nothing drawn";
  legend.map.setDataPlotMinimum(0);
  clsSpatialMapperOxel3D().DrawLegend(legend.map);
  EXPECT_FALSE(legend.box.isHidden());
  EXPECT_EQ(legend.at(0.002), kRed);
  // A style the drawing does not know only shows the box.
  auto unknown = std::make_shared<ColorLegendOxel3D>();
  unknown->let_Style(3);
  LegendBox other(unknown);
  clsSpatialMapperOxel3D().DrawLegend(other.map);
  EXPECT_FALSE(other.box.isHidden());
  EXPECT_EQ(other.at(0.5), QColor(255, 255, 255));
}

} // namespace
