// The shape drawing and reshaping the map window and the prior painting window share.
#include "main/site/ShapeEditing.h"

#include <gtest/gtest.h>

#include "main/core/clsPolygonStructure.h"

namespace {

using namespace shapeediting;

TEST(ShapeEditingTest, ANewShapeOfEachToolStandsAtThePressedPoint) {
  clsPolygonStructure rectangle, ellipse, polygon;
  StartShapeAt(rectangle, 3, 2, 5);
  EXPECT_EQ(rectangle.Style(), 3);
  ASSERT_EQ(rectangle.NumberOfLines(), 4);
  // Pressing gives the rectangle its four sides at once, all of zero length at the pressed point.
  for (long i = 1; i <= 4; ++i) {
    EXPECT_EQ(rectangle.FirstX(i), 2);
    EXPECT_EQ(rectangle.SecondY(i), 5);
  }
  StartShapeAt(ellipse, 2, 10, 20);
  EXPECT_EQ(ellipse.Style(), 2);
  EXPECT_EQ(ellipse.NumberOfLines(), 1);
  SpanEllipseTo(ellipse, 8, 21); // half axes 2 and 1: full width 4, height 2
  // For an ellipse the second coordinates hold the full width and height, not a point.
  EXPECT_EQ(ellipse.SecondX(1), 4);
  EXPECT_EQ(ellipse.SecondY(1), 2);
  double x = 0, y = 0;
  // Handles 1 and 2 stand left and right of the centre (10, 20) by the half axis 2; 3 and 4 stand
  // above and below it in y by 1.
  const double centres[][2] = {{8, 20}, {12, 20}, {10, 21}, {10, 19}};
  for (long handle = 1; handle <= 4; ++handle) {
    EllipseHandleCentre(ellipse, handle, x, y);
    EXPECT_EQ(x, centres[handle - 1][0]) << handle;
    EXPECT_EQ(y, centres[handle - 1][1]) << handle;
  }
  StartShapeAt(polygon, 1, 3, 4);
  EXPECT_EQ(polygon.Style(), 1);
  EXPECT_EQ(polygon.NumberOfLines(), 2);
  EXPECT_EQ(polygon.SecondX(2), 3);
}

TEST(ShapeEditingTest, ARectanglesDraggedCornerKeepsItsSidesParallelToTheAxes) {
  clsPolygonStructure r;
  StartShapeAt(r, 3, 0, 0);
  const double corners[][2] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
  for (long i = 1; i <= 4; ++i) {
    r.setFirstX(i, corners[i - 1][0]);
    r.setFirstY(i, corners[i - 1][1]);
    // The remainder closes the outline: side 4 ends at corners[0], where side 1 starts.
    r.setSecondX(i, corners[i % 4][0]);
    r.setSecondY(i, corners[i % 4][1]);
  }
  // Corner 3, opposite the dragged one, stays put. Corner 2 takes over the new y and corner 4 the
  // new x.
  MoveRectangleCorner(r, 1, -1, -2);
  const double moved[][2] = {{-1, -2}, {4, -2}, {4, 3}, {-1, 3}};
  for (long i = 1; i <= 4; ++i) {
    EXPECT_EQ(r.FirstX(i), moved[i - 1][0]) << i;
    EXPECT_EQ(r.FirstY(i), moved[i - 1][1]) << i;
  }
}

} // namespace
