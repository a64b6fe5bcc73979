// The legend box's corner beside a map, worked by hand on a canvas scaled 0..100 east and
// 0..100 north (left 0, top 100, width 100, height -100) with a box of 20 x 70 units.
#include <gtest/gtest.h>

#include "main/plot/clsMapStructure.h"
#include "main/plot/modGraphicFunctionsLibraryMapSteps.h"
#include "platform/forms/ImageCanvas.h"

namespace {

using modGraphicFunctionsLibrary::mapsteps::PlaceOfTheLegendBox;

struct PlaceCase {
  const char *what;
  double plotTop;
  bool overlays;
  double left, top;
};

TEST(LegendPlacementTest, TheBoxStandsRightOfThePlotAndInsideTheCanvas) {
  const PlaceCase cases[] = {
      {"level with the plot's top", 90, false, 60 + 5, 90},
      {"raised so its bottom stays a hundredth above the canvas's edge", 50, false, 65, 71},
      {"kept a hundredth below the canvas's top", 100, false, 65, 99},
      {"an overlay map: the canvas's top right corner", 90, true, 100 - 1 - 20, 99},
  };
  for (const PlaceCase &c : cases) {
    SCOPED_TRACE(c.what);
    forms::ImageCanvas canvas(100, 100);
    clsMapStructure map;
    map.PictureBox = &canvas;
    map.setScaleLeft(0);
    map.setScaletop(100);
    map.setScaleWidth(100);
    map.setScaleHeight(-100);
    map.HorizontalPlotMinimum = 10;
    map.HorizontalPlotMaximum = 60;
    map.VerticalPlotMinimum = 10;
    map.VerticalPlotMaximum = c.plotTop;
    map.ShowingGIS = c.overlays;
    const auto place = PlaceOfTheLegendBox(map, 20, 70, 0.05);
    EXPECT_DOUBLE_EQ(place.left, c.left);
    EXPECT_DOUBLE_EQ(place.top, c.top);
  }
}

} // namespace
