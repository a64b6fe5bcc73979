// The viewer's plot settings: the value range that never reads 0, the arrays a count
// re-creates, the labels that grow on writing and the scale that goes to the surface.
#include <gtest/gtest.h>

#include <QLabel>

#include "platform/forms/ImageCanvas.h"
#include "platform/forms/PictureBox.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/control/clsMapStructureOxel3D.h"

using namespace oxel;

namespace {

// Gives the number of the runtime error a statement raises, or 0 when it raises none. Exceptions
// of other types pass through and fail the test.
long errorOf(const std::function<void()> &statement) {
  try {
    statement();
  } catch (const vbrt::RtError &error) {
    return error.Number();
  }
  return 0;
}

// Error 9 is the runtime's "subscript out of range". A new record has label 0 but no block or data
// arrays, so even index 0 fails there.
TEST(clsMapStructureOxel3D, ANewRecordHasAnUnwrittenRangeOneEmptyLabelAndNoBlocks) {
  clsMapStructureOxel3D map;
  EXPECT_EQ(map.DataPlotRange(), 1e-11);
  EXPECT_EQ(map.LabelInformation(0), "");
  EXPECT_EQ(errorOf([&] { map.LabelInformation(1); }), 9);
  EXPECT_EQ(errorOf([&] { map.BlockValue(0); }), 9);
  EXPECT_EQ(errorOf([&] { map.DataStructure(0, 0); }), 9);
  EXPECT_EQ(map.Legend, nullptr);
  EXPECT_EQ(map.LegendHeight, 0);
}

// Only a difference of exactly 0 is replaced, by 1e-11, so that the range can be divided by. A
// maximum below the minimum keeps its sign: 2 - 10 = -8.
TEST(clsMapStructureOxel3D, TheRangeIsMaximumMinusMinimumAndNeverZero) {
  struct Case {
    double minimum, maximum, range;
  } cases[] = {{5, 5, 1e-11}, {10, 2, -8}, {0, 10, 10}, {-3, 4, 7}};
  for (const Case &c : cases) {
    clsMapStructureOxel3D map;
    map.setDataPlotMinimum(c.minimum);
    map.setDataPlotMaximum(c.maximum);
    EXPECT_EQ(map.DataPlotRange(), c.range) << c.minimum << ".." << c.maximum;
  }
}

// The arrays run from 0 to the product of both counts. After the first count the product is 3 x 0
// = 0, so only index 0 exists; after the second it is 3 x 2 = 6, so 6 is valid and 7 is not.
TEST(clsMapStructureOxel3D, ABlockCountReCreatesBothBlockArrays) {
  clsMapStructureOxel3D map;
  map.setNumberOfHorizontalBlocks(3);
  map.setBlockValue(0, 7);
  map.setNumberOfVerticalBlocks(2);
  EXPECT_EQ(map.BlockValue(0), 0) << "values written before the second count are gone";
  map.setBlockValue(6, 1.5);
  map.setIncludeTheBlock(6, true);
  EXPECT_EQ(map.BlockValue(6), 1.5);
  EXPECT_TRUE(map.IncludeTheBlock(6));
  EXPECT_EQ(errorOf([&] { map.BlockValue(7); }), 9);
  clsMapStructureOxel3D other;
  other.setNumberOfVerticalBlocks(4);
  EXPECT_EQ(other.BlockValue(0), 0) << "a product of 0 still gives index 0";
  EXPECT_EQ(errorOf([&] { other.IncludeTheBlock(1); }), 9);
}

// Both indices start at 0 and include their upper bound: new samples have items 0 to 3, data has
// items 0 to 6, and the points run up to the count given.
TEST(clsMapStructureOxel3D, DataAndNewSamplesAreItemsByPoints) {
  clsMapStructureOxel3D map;
  map.setNumberOfNewSamples(2);
  map.setNewDataStructure(3, 2, 9);
  EXPECT_EQ(map.NewDataStructure(3, 2), 9);
  EXPECT_EQ(errorOf([&] { map.NewDataStructure(4, 0); }), 9);
  map.setNumberOfData(1);
  map.setDataStructure(6, 1, 4);
  EXPECT_EQ(map.DataStructure(6, 1), 4);
  EXPECT_EQ(map.DataStructure(0, 0), 0);
  EXPECT_EQ(errorOf([&] { map.DataStructure(7, 0); }), 9);
  EXPECT_EQ(errorOf([&] { map.DataStructure(0, 2); }), 9);
}

// Writing past the end fills the gap with empty labels, but reading past the end is still error 9.
TEST(clsMapStructureOxel3D, WritingALabelBeyondTheLastExtendsTheList) {
  clsMapStructureOxel3D map;
  map.setLabelInformation(5, "B-12");
  EXPECT_EQ(map.LabelInformation(5), "B-12");
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(map.LabelInformation(i), "") << i;
  map.setLabelInformation(2, "B-3");
  EXPECT_EQ(map.LabelInformation(5), "B-12") << "a write inside keeps the length";
  EXPECT_EQ(errorOf([&] { map.LabelInformation(6); }), 9);
  map.setNumberOfData(3);
  EXPECT_EQ(map.LabelInformation(2), "B-3") << "the data count leaves the labels alone";
}

// Each setter stores its value and then passes it to the surface. Without a surface the second
// step raises error 91, yet the stored value stays.
TEST(clsMapStructureOxel3D, TheScaleMembersAlsoSetTheSurfacesScale) {
  clsMapStructureOxel3D map;
  EXPECT_EQ(errorOf([&] { map.setScaletop(3); }), 91) << "no surface";
  EXPECT_EQ(map.Scaletop(), 3) << "the value is stored first";
  forms::ImageCanvas surface(100, 50);
  map.PictureBox = &surface;
  map.setScaleLeft(10);
  map.setScaleWidth(200);
  // A negative height makes the vertical axis run upward, and it must reach the surface with its
  // sign.
  map.setScaleHeight(-50);
  map.setScaletop(20);
  EXPECT_EQ(surface.ScaleLeft(), 10);
  EXPECT_EQ(surface.ScaleWidth(), 200);
  EXPECT_EQ(surface.ScaleHeight(), -50);
  EXPECT_EQ(surface.ScaleTop(), 20);
}

// Setting accepts any object, and the type is checked only on reading: a label gives error 13, a
// type mismatch, while an unset box reads as null.
TEST(clsMapStructureOxel3D, TheLegendBoxMayHoldAnyObjectButReadsOnlyAPictureBox) {
  clsMapStructureOxel3D map;
  EXPECT_EQ(map.LegendBox(), nullptr);
  forms::PictureBox box;
  map.setLegendBox(&box);
  EXPECT_EQ(map.LegendBox(), &box);
  QLabel label;
  map.setLegendBox(&label);
  EXPECT_EQ(errorOf([&] { map.LegendBox(); }), 13);
}

} // namespace
