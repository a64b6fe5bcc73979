/*
 * Checks that polygon vertices are shared objects with bounds-checked, one-based indexes, and that
 * a north arrow derives its end from base and length and reports real changes only.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "platform/vbrt/RtError.h"
#include "viewer3d/scene/clsNorthArrow.h"
#include "viewer3d/scene/clsPolygon.h"

using namespace oxel;

TEST(clsPolygon, VerticesAreSharedPointObjects) {
  clsQuad quad;
  // A vertex never set reads as a point at the origin, not as null.
  EXPECT_EQ(quad.Vertices(4).Norm(), 0);
  auto shared = std::make_shared<cls3dPoint>(1, 2, 3);
  quad.setVertices(1, shared);
  quad.setVertices(2, shared);
  quad.Vertices(1).X().setValue(7);
  EXPECT_EQ(quad.Vertices(2).x(), 7);
  EXPECT_THROW(quad.Vertices(5), vbrt::RtError);
  clsTriangle triangle;
  EXPECT_THROW(triangle.Vertices(4), vbrt::RtError);
  EXPECT_EQ(triangle.Vertices(3).Norm(), 0);
}

TEST(clsNorthArrow, SetValuesAnnouncesOnceWhenAnythingChanged) {
  clsNorthArrow arrow;
  EXPECT_EQ(arrow.getLength(), 3000);
  int events = 0;
  arrow.propertyValueChanged = [&](clsNorthArrow &) { ++events; };
  // These equal the new arrow's values, so no event is due.
  arrow.setValues(0, 0, 0, 3000);
  EXPECT_EQ(events, 0);
  arrow.setValues(110, 220, 55, 30);
  EXPECT_EQ(events, 1);
  // The end lies the length north of the base: 220 + 30 = 250.
  EXPECT_EQ(arrow.end().y(), 250);
  EXPECT_EQ(arrow.end().x(), 110);
  arrow.setValues(110, 300, 55, 30);
  EXPECT_EQ(events, 2);
  EXPECT_EQ(arrow.base().y(), 300);
  EXPECT_EQ(arrow.end().y(), 330) << "base and end move together";
  arrow.setValues(110, 300, 55, -20);
  EXPECT_EQ(arrow.end().y(), 280) << "a negative length points the end south";
  // The sign only steers the end; the length reads back as its magnitude.
  EXPECT_EQ(arrow.getLength(), 20);
}
