// The box chair cut: twelve faces that make a closed surface around the box less its notch.
// By the divergence theorem the signed volume of an outward-wound closed surface is the
// volume it encloses; a missing face or a face wound inward changes it.
#include "viewer3d/grid/CBoxForChairCut.h"
#include "tests/viewer3d/grid/CutTestSupport.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/CutMessages.h"
#include "viewer3d/grid/cShellOptions.h"

#include <gtest/gtest.h>

namespace oxel {
namespace {

// Block centres 0, 10, ..., 100 on every axis; values x + y + z, all at or above 0.
testing::CentreGrid centres(bool zDescending = false) {
  auto z = testing::evenly(0, 10, 11);
  if (zDescending)
    std::reverse(z.begin(), z.end());
  return testing::sampleCentres(testing::evenly(0, 10, 11), testing::evenly(0, 10, 11), z,
                                [](double x, double y, double zz) { return x + y + zz; });
}

BoxCutRecord defaults() {
  BoxCutRecord r{0, 100, 0, 100, 0, 100, false, true, false, 30, 30, 30};
  return r;
}

testing::SurfaceSums surface(const CBoxForChairCut &cut) {
  testing::SurfaceSums sums;
  for (int f = 1; f <= CBoxForChairCut::kFaces; ++f)
    testing::addPlane(*cut.face(f), sums);
  return sums;
}

const std::vector<double> kLevels = {0, 50, 120, 200, 250};

TEST(CBoxForChairCut, TheDefaultCutIsAClosedOutwardSurfaceAroundTheBoxLessTheNotch) {
  for (bool descending : {false, true}) {
    SCOPED_TRACE(descending);
    const testing::CentreGrid g = centres(descending);
    CBoxForChairCut cut;
    cut.setup(kLevels, defaults(), g.x, g.y, g.z, g.values, -1e20, {});
    const testing::SurfaceSums s = surface(cut);
    EXPECT_NEAR(s.area, 60000, 1e-6);
    EXPECT_NEAR(s.volume, 1e6 - 27000, 1e-6);
  }
}

// A grid whose x and y steps are negative keeps its centres from high to low: the faces
// still close the box, and each shows the values of its own place.
TEST(CBoxForChairCut, CentresFromHighToLowGiveTheSameFaces) {
  auto x = testing::evenly(100, -10, 11), y = testing::evenly(100, -10, 11);
  const testing::CentreGrid g = testing::sampleCentres(
      x, y, testing::evenly(0, 10, 11), [](double xx, double yy, double zz) { return xx + yy + zz; });
  CBoxForChairCut cut;
  cut.setup(kLevels, defaults(), g.x, g.y, g.z, g.values, -1e20, {});
  const testing::SurfaceSums s = surface(cut);
  EXPECT_NEAR(s.volume, 1e6 - 27000, 1e-6);
  // Face 12 (z = 0) is painted by x + y: its part at or above 120 is the corner triangle
  // (20, 100), (100, 20), (100, 100), of legs 80.
  double high = 0;
  for (const CChairCut *cutAt :
       {&cut.face(12)->getChairCut(120), &cut.face(12)->getChairCut(200), &cut.face(12)->getChairCut(250)})
    for (const auto &t : cutAt->triangles())
      high += testing::triangleArea(t);
  EXPECT_NEAR(high, 80.0 * 80 / 2, 1e-6);
}

TEST(CBoxForChairCut, EveryCornerOfTheNotchAndEveryDepthLeavesAClosedSurface) {
  const testing::CentreGrid g = centres();
  for (int corner = 0; corner < 8; ++corner)
    for (double depth : {0.0, 10.0, 35.0, 99.9}) {
      SCOPED_TRACE(::testing::Message() << "corner " << corner << " depth " << depth);
      BoxCutRecord r = defaults();
      r.AtXMin = corner & 1;
      r.AtYMin = corner & 2;
      r.AtZMin = corner & 4;
      r.xLength = depth;
      r.yLength = depth * 0.5;
      r.zLength = depth * 0.75;
      CBoxForChairCut cut;
      cut.setup(kLevels, r, g.x, g.y, g.z, g.values, -1e20, {});
      const testing::SurfaceSums s = surface(cut);
      const double notch = depth * depth * 0.5 * depth * 0.75;
      EXPECT_NEAR(s.volume, 1e6 - notch, 1e-6);
      EXPECT_NEAR(s.area, 60000, 1e-6);
    }
}

TEST(CBoxForChairCut, TheFarSidesLieAwayFromTheNotchAndFaceOutward) {
  const testing::CentreGrid g = centres();
  CBoxForChairCut cut;
  cut.setup(kLevels, defaults(), g.x, g.y, g.z, g.values, -1e20, {});
  // Faces 10, 11 and 12 at x = 0, y = 100 and z = 0, facing -x, +y and -z.
  EXPECT_DOUBLE_EQ(cut.face(10)->centerOfPlane().x, 0);
  EXPECT_DOUBLE_EQ(cut.face(11)->centerOfPlane().y, 100);
  EXPECT_DOUBLE_EQ(cut.face(12)->centerOfPlane().z, 0);
  EXPECT_EQ(cut.face(10)->normalPoint()->x, -1);
  EXPECT_EQ(cut.face(11)->normalPoint()->y, 1);
  EXPECT_EQ(cut.face(12)->normalPoint()->z, -1);
  // The notch floor (face 3) lies at z = 70 and faces up into the notch.
  EXPECT_DOUBLE_EQ(cut.face(3)->centerOfPlane().z, 70);
  EXPECT_EQ(cut.face(3)->normalPoint()->z, 1);
  BoxCutRecord atZMin = defaults();
  atZMin.AtZMin = true;
  cut.setup(kLevels, atZMin, g.x, g.y, g.z, g.values, -1e20, {});
  EXPECT_EQ(cut.face(1)->normalPoint()->z, -1);
  EXPECT_EQ(cut.face(12)->normalPoint()->z, 1);
  EXPECT_DOUBLE_EQ(cut.face(12)->centerOfPlane().z, 100);
}

TEST(CBoxForChairCut, ALengthOfZeroLeavesThreeFacesWithoutWidth) {
  const testing::CentreGrid g = centres();
  BoxCutRecord r = defaults();
  r.xLength = 0;
  CBoxForChairCut cut;
  cut.setup(kLevels, r, g.x, g.y, g.z, g.values, -1e20, {});
  for (int f : {3, 5, 6})
    EXPECT_EQ(cut.face(f)->numberTriangles(), 0) << f;
  EXPECT_NEAR(surface(cut).volume, 1e6, 1e-6);
}

TEST(CBoxForChairCut, FacesAreDrawnFromTheFarthestToTheNearest) {
  const testing::CentreGrid g = centres();
  CBoxForChairCut cut;
  cut.setup(kLevels, defaults(), g.x, g.y, g.z, g.values, -1e20, {});
  const CutPoint eye{400, -300, 250};
  const std::vector<int> order = cut.drawingOrder(eye);
  ASSERT_EQ(order.size(), 12u);
  for (std::size_t i = 1; i < order.size(); ++i)
    EXPECT_GE(cut.face(order[i - 1])->getDistanceToCenterPoint(eye),
              cut.face(order[i])->getDistanceToCenterPoint(eye));
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(CBoxForChairCut, LimitsBeyondTheBlockCentresLeaveTheirFacesEmptyWithOneNotice) {
  const testing::CentreGrid g = centres();
  BoxCutRecord r = defaults();
  r.XMax = 120;
  CutMessages messages;
  CBoxForChairCut cut;
  cut.setup(kLevels, r, g.x, g.y, g.z, g.values, -1e20, {{}, nullptr, &messages});
  // The faces whose x range runs to 120 are empty; those standing at x = 120 (7 to 9) have
  // their rectangle in z and y and are painted with the values extended beyond the grid.
  for (int f : {1, 3, 5, 6, 11, 12})
    EXPECT_EQ(cut.face(f)->numberTriangles(), 0) << f;
  for (int f : {2, 4, 7, 8, 9, 10})
    EXPECT_GT(cut.face(f)->numberTriangles(), 0) << f;
  // Six faces fail the same check: the analyst is told once.
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"max_a not in range"});
}

// The grid's build: the faces take the levels of the options, and a constant picture or a
// count that a saved view left at -1 still gives faces.
TEST(CBoxForChairCut, TheGridBuildsTheCutOfItsDefaultSettings) {
  CMorvelGrid grid;
  const auto lines = testing::evenly(-5, 10, 12);
  grid.setupGrid(12, -5, 10, 12, -5, 10, lines, false, 0, 0, 0);
  const testing::CentreGrid g = centres();
  for (const auto &[count, low, high] : {std::tuple{5, 0.0, 300.0}, {5, 7.0, 7.0}, {-1, 0.0, 300.0}}) {
    cShellOptions options;
    options.setNumberShells(count);
    options.setMinValue(low);
    options.setMaxValue(high);
    grid.setUpBoxChairCut(g.values, options, -1e20);
    ASSERT_NE(grid.boxChairCut(), nullptr);
    testing::SurfaceSums s = surface(*grid.boxChairCut());
    // Only the part at or above the lowest level is painted: with 7 the corner at the
    // origin (x + y + z < 7), a right triangle of legs 7 on each of its three faces.
    if (low == 0) {
      EXPECT_NEAR(s.volume, 1e6 - 27000, 1e-6);
    } else {
      EXPECT_NEAR(s.area, 60000 - 3 * 7 * 7 / 2.0, 1e-9);
    }
  }
}

} // namespace
} // namespace oxel
