/*
 * Checks the near and far clipping distances worked out from a cube, the view's scaling and
 * translation, and optional layer extents. The main view takes the eye's distance D to the scaled
 * centre and leaves 1.5 radii on either side. The overview uses an unscaled radius and only ever
 * moves its far plane outwards. In both, a near plane that would fall below 1 is raised to 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "viewer3d/scene/clsCube.h"
#include "viewer3d/util/cls3dPoint.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/IMapLayerExtent.h"
#include "viewer3d/view/modClippingDistances.h"

using namespace oxel;

namespace {
// A cube centred on the origin with the given side lengths.
clsCube cubeOf(double x, double y, double z) {
  clsCube cube;
  cube.setxleft(-x / 2);
  cube.setxRight(x / 2);
  cube.setyBottom(-y / 2);
  cube.setytop(y / 2);
  cube.setzBottom(-z / 2);
  cube.setZTop(z / 2);
  return cube;
}

// Returns fixed figures whatever point and scaling it is given, so each case controls exactly what
// the layers contribute.
class FakeLayers : public IMapLayerExtent {
public:
  int count = 1;
  double distance = 0, maxZ = 0, minZ = 0;
  int Count() const override { return count; }
  double getMaximumDistanceFromPoint(const cls3dPoint &, double, double, double) const override {
    return distance;
  }
  double getMaximumZ() const override { return maxZ; }
  double getMinimumZ() const override { return minZ; }
};
} // namespace

TEST(modClippingDistances, MainPlanesFromTheScaledGridAndTheLayers) {
  // Scaled radius sqrt((2000/2)^2) = 1000; the eye D = |tZ| from the cube's centre.
  struct Case {
    const char *name;
    double translationZ;
    const FakeLayers *layers;
    double zFar, zNear;
  };
  FakeLayers none;
  none.count = 0;
  FakeLayers deep;
  deep.maxZ = 30000;
  deep.minZ = -5;
  FakeLayers wide;
  wide.distance = 4000;
  // With radius 1000, D 10000 gives 10000 ± 1500, and D 1000 gives a near plane of -500, raised to
  // 1. Deep layers make the far plane 10000 + 30000, and wide ones 10000 + 1.5 * 4000.
  const Case cases[] = {
      {"D 10000", -10000, nullptr, 11500, 8500},
      {"D 10000, empty layer list", -10000, &none, 11500, 8500},
      {"D 1000: near behind the eye", -1000, nullptr, 2500, 1},
      {"deep layers push the far plane only", -10000, &deep, 40000, 8500},
      {"wide layers", -10000, &wide, 16000, 8500},
  };
  const clsCube cube = cubeOf(2000, 0, 0);
  for (const Case &c : cases) {
    CView3D view;
    view.Scaling().X().setValue(1);
    view.Scaling().Y().setValue(1);
    view.Scaling().Z().setValue(1);
    view.Translation().Z().setValue(c.translationZ);
    modClippingDistances::UpdateMainNearFar(view, &cube, c.layers);
    EXPECT_DOUBLE_EQ(view.Perspective().ZFar(), c.zFar) << c.name;
    EXPECT_DOUBLE_EQ(view.Perspective().ZNear(), c.zNear) << c.name;
    EXPECT_DOUBLE_EQ(view.Perspective().Frustrum().ZFar(), c.zFar) << c.name;
  }
}

TEST(modClippingDistances, MainPlanesUseTheScaling) {
  // Side 1000 stretched by 2 along x: radius 1000; the centre at z 50 scaled by 3 to 150.
  clsCube cube = cubeOf(1000, 0, 0);
  // Both z faces at 50 keep the cube flat, so its height adds nothing to the radius and only moves
  // the centre.
  cube.setzBottom(50);
  cube.setZTop(50);
  CView3D view;
  view.Scaling().X().setValue(2);
  view.Scaling().Y().setValue(1);
  view.Scaling().Z().setValue(3);
  view.Translation().Z().setValue(-5000);
  modClippingDistances::UpdateMainNearFar(view, &cube, nullptr);
  EXPECT_DOUBLE_EQ(view.Perspective().ZFar(), 5000 - 150 + 1500);
  EXPECT_DOUBLE_EQ(view.Perspective().ZNear(), 5000 - 150 - 1500);
}

TEST(modClippingDistances, StoredPlanesStayWhenTheViewDoesNotUpdateThem) {
  const clsCube cube = cubeOf(2000, 0, 0);
  CView3D view;
  view.setbAutoUpdateZFar(false);
  // With updating off, even the negative near distance stays: neither plane is touched, nor is the
  // lower limit of 1 applied.
  view.Perspective().setValues(1, 22.5, -3, 77);
  modClippingDistances::UpdateMainNearFar(view, &cube, nullptr);
  EXPECT_EQ(view.Perspective().ZNear(), -3);
  EXPECT_EQ(view.Perspective().ZFar(), 77);
  CView3D noCube;
  // Without a cube there is nothing to compute from. The far plane stays at 77, but the near plane
  // is still raised from 0 to 1.
  noCube.Perspective().setValues(1, 22.5, 0, 77);
  modClippingDistances::UpdateMainNearFar(noCube, nullptr, nullptr);
  EXPECT_EQ(noCube.Perspective().ZNear(), 1);
}

TEST(modClippingDistances, OverviewPlanes) {
  // Unscaled radius: half the square root of 3 times the longest side.
  struct Case {
    const char *name;
    double radius, translationZ, zFarBefore, zFar, zNear;
  };
  // Near is T - 1.25 * R: 10000 - 625 = 9375. Radius 400 at 500 gives exactly 0, which also
  // becomes 1. Far is the larger of the old value and R + T.
  const Case cases[] = {
      {"far kept", 500, -10000, 200000, 200000, 9375},
      {"far grows to R + T", 500, -10000, 10000, 10500, 9375},
      {"near behind the eye", 1000, -500, 200000, 200000, 1},
      // A near plane exactly at the eye made the projection degenerate.
      {"near exactly at the eye", 400, -500, 200000, 200000, 1},
  };
  for (const Case &c : cases) {
    // Turns the radius back into a side, since R is side * sqrt(3) / 2: radius 500 needs a side of
    // about 577.35.
    const clsCube cube = cubeOf(c.radius * 2 / std::sqrt(3.0), 0, 0);
    CView3D overview;
    overview.Scaling().X().setValue(1);
    overview.Translation().Z().setValue(c.translationZ);
    overview.Perspective().setValues(1, 22.5, 2000, c.zFarBefore);
    modClippingDistances::UpdateOverviewNearFar(overview, &cube);
    EXPECT_NEAR(overview.Perspective().ZFar(), c.zFar, 1e-9) << c.name;
    EXPECT_NEAR(overview.Perspective().ZNear(), c.zNear, 1e-9) << c.name;
  }
}
