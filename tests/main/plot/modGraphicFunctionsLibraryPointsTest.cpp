/*
 * Tests which samples belong to a layer and how they are loaded into a map. LoadPointDataForPlot
 * reads parallel arrays from index 1 up to the given count, keeps the points inside the map's
 * layer range and gives neighbouring ones a common cluster number.
 */
#include "main/plot/modGraphicFunctionsLibrary.h"

#include <QWidget>
#include <gtest/gtest.h>

#include "main/plot/clsMapStructure.h"
#include "platform/forms/ImageCanvas.h"
#include "platform/vbrt/RtError.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;

struct LayerCase {
  double value, minimum, maximum;
  bool inside;
};

TEST(ValueIsInsideLayerRange, MinimumInsideMaximumOutsideFlatLayerItsLevel) {
  // The maximum is left out so that a value on the border of two layers, such as 5, falls in the
  // upper one only. When both limits are equal that rule would accept nothing, so exactly that
  // level counts as inside.
  const LayerCase cases[] = {{0, 0, 5, true},       {4.999, 0, 5, true}, {5, 0, 5, false},
                             {-0.001, 0, 5, false}, {2, 2, 2, true},     {2.001, 2, 2, false},
                             {1.999, 2, 2, false}};
  for (const LayerCase &c : cases)
    EXPECT_EQ(lib::ValueIsInsideLayerRange(c.value, c.minimum, c.maximum), c.inside)
        << c.value << " in " << c.minimum << ".." << c.maximum;
}

TEST(LoadPointDataForPlot, PointsOfTheLayerWithTheirClusters) {
  forms::ImageCanvas canvas(400, 400);
  QWidget reference;
  // 400 pixels over 100 map units make 4 pixels a unit, so half of 16 pixels is a radius of 2
  // units. Clusters depend on this size.
  reference.resize(16, 16); // radius 2 map units on a 100-unit window
  clsMapStructure map;
  map.PictureBox = &canvas;
  map.ReferenceShape = &reference;
  map.RadiusMultiplier = 1;
  map.setScaleHeight(-100);
  map.setScaleWidth(100);
  map.setScaleLeft(0);
  map.setScaletop(100);
  map.LayerMinimum = 0;
  map.LayerMaximum = 10;
  map.ShowLabels = true;
  const std::vector<double> x{0, 10, 11, 50, 12}, y{0, 10, 11, 50, 12}, z{0, 1, 10, 3, 9.5};
  const std::vector<double> values{0, 1.5, 2.5, 3.5, 4.5};
  const std::vector<long> include{0, -1, -1, 0, -1}, markers{0, 0, 0, 1, 0};
  lib::LoadPointDataForPlot(map, 3, x, y, z, values, include, markers);
  EXPECT_FALSE(map.ShowLabels);
  ASSERT_EQ(map.NumberOfData(), 2) << "the point at z = 10 lies in the next layer";
  EXPECT_EQ(map.DataStructure(1, 1), 10);
  EXPECT_EQ(map.DataStructure(1, 4), 1.5);
  // Columns 5 and 6 carry the include flag and the marker. Point 3 has the flag 0 and is loaded
  // all the same.
  EXPECT_EQ(map.DataStructure(1, 5), -1);
  EXPECT_EQ(map.DataStructure(2, 1), 50);
  EXPECT_EQ(map.DataStructure(2, 4), 3.5);
  EXPECT_EQ(map.DataStructure(2, 5), 0);
  EXPECT_EQ(map.DataStructure(2, 6), 1);
  EXPECT_EQ(map.DataClusterIndex(1), 0);
  EXPECT_EQ(map.DataClusterIndex(2), 0);
  // A count of 4 brings in the last point, at z = 9.5. The second load replaces the first, giving
  // 3 points and not 5.
  lib::LoadPointDataForPlot(map, 4, x, y, z, values, include, markers);
  ASSERT_EQ(map.NumberOfData(), 3);
  EXPECT_EQ(map.DataClusterIndex(1), 1) << "(10,10) and (12,12) lie 2 apart";
  // Cluster number 0 means that the point stands alone.
  EXPECT_EQ(map.DataClusterIndex(2), 0);
  EXPECT_EQ(map.DataClusterIndex(3), 1);
}

TEST(LoadPointDataForPlot, ArraysShorterThanTheCountRaise) {
  clsMapStructure map;
  const std::vector<double> two{0, 1};
  const std::vector<long> flags{0, 1};
  // Index 0 is unused, so a count of 2 needs three elements. These arrays have two, which must
  // raise an error and not read past their end.
  EXPECT_THROW(lib::LoadPointDataForPlot(map, 2, two, two, two, two, flags, flags), vbrt::RtError);
}

} // namespace
