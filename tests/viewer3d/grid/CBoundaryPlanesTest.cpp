// The boundary planes: the six sides of the box of block centres, and the same skin less
// the notch's opening for the box cut through the shells.
#include "viewer3d/grid/CBoundaryPlanes.h"
#include "tests/viewer3d/grid/CutTestSupport.h"
#include "viewer3d/grid/CBoxCutPartOfBoxCutWithShell.h"

#include <gtest/gtest.h>

namespace oxel {
namespace {

const std::vector<double> kLevels = {0, 40, 90, 160};

// The field runs from 0 at (0, 0, 100) to 400 at (100, 100, 0). It never falls below the lowest
// level, 0, so no part of a face goes unpainted and the area sums can be exact.
testing::CentreGrid box(std::vector<double> z = testing::evenly(0, 10, 11)) {
  return testing::sampleCentres(testing::evenly(0, 10, 11), testing::evenly(0, 10, 11), std::move(z),
                                [](double x, double y, double zz) { return x + 2 * y - zz + 100; });
}

// Faces and pieces are numbered from 1, and a face may have no piece at all. The volume is a
// signed sum, so a side wound inward spoils it even where the area is right.
testing::SurfaceSums surface(const CBoundaryPlanes &planes) {
  testing::SurfaceSums sums;
  for (int f = 1; f <= 6; ++f)
    for (int p = 1; p <= planes.pieceCount(f); ++p)
      if (const CChairCutsForPlane *plane = planes.facePlane(f, p))
        testing::addPlane(*plane, sums);
  return sums;
}

TEST(CBoundaryPlanes, TheSixSidesEncloseTheBoxOfBlockCentres) {
  for (bool descending : {false, true}) {
    auto z = testing::evenly(0, 10, 11);
    if (descending)
      std::reverse(z.begin(), z.end());
    const testing::CentreGrid g = box(z);
    const auto planes = modChairCuts::createBoundaryPlanes(kLevels, g.x, g.y, g.z, g.values, -1e20, {});
    EXPECT_EQ(planes->valueBox().ZMin, 0);
    EXPECT_EQ(planes->valueBox().ZMax, 100);
    const testing::SurfaceSums s = surface(*planes);
    EXPECT_NEAR(s.area, 60000, 1e-6);
    EXPECT_NEAR(s.volume, 1e6, 1e-6);
  }
}

TEST(CBoundaryPlanes, CentresFromHighToLowStillGiveAnOrderedBox) {
  auto x = testing::evenly(0, 10, 11);
  std::reverse(x.begin(), x.end());
  // The values equal x, so they tell where a face was sampled: a maximum side painted from x = 0
  // would land in the band of level 0 and leave the sum for level 90 at zero.
  const testing::CentreGrid g =
      testing::sampleCentres(x, testing::evenly(0, 10, 11), testing::evenly(0, 10, 11),
                             [](double xx, double, double) { return xx; });
  const auto planes = modChairCuts::createBoundaryPlanes(kLevels, g.x, g.y, g.z, g.values, -1e20, {});
  EXPECT_EQ(planes->valueBox().XMin, 0);
  EXPECT_EQ(planes->valueBox().XMax, 100);
  // The x max side carries the values of x = 100: all in the level 90's band.
  const CChairCutsForPlane &side = *planes->facePlane(2, 1);
  double area = 0;
  for (const auto &t : side.getChairCut(90).triangles())
    area += testing::triangleArea(t);
  EXPECT_NEAR(area, 10000, 1e-6);
  EXPECT_NEAR(surface(*planes).volume, 1e6, 1e-6);
}

TEST(CBoundaryPlanes, TheFartherFaceOfEachPairIsDrawnFirstAndTiesGoToTheFirstFaceNear) {
  const testing::CentreGrid g = box();
  const auto planes = modChairCuts::createBoundaryPlanes(kLevels, g.x, g.y, g.z, g.values, -1e20, {});
  EXPECT_EQ(planes->facesOfPass(false, {50, 50, 50}), (std::array<int, 3>{1, 3, 5}));
  EXPECT_EQ(planes->facesOfPass(true, {50, 50, 50}), (std::array<int, 3>{2, 4, 6}));
  // Pass false gives the near face of each pair, pass true the far one. Here x = 300 is 200 from
  // face 2 and 300 from face 1, y = -20 lies beyond face 3, and z = 50 is a tie, which makes face
  // 5 near.
  EXPECT_EQ(planes->facesOfPass(false, {300, -20, 50}), (std::array<int, 3>{2, 3, 5}));
  EXPECT_EQ(planes->facesOfPass(true, {300, -20, 50}), (std::array<int, 3>{1, 4, 6}));
}

TEST(CBoundaryPlanes, AFlatGridHasNoSixthFace) {
  const testing::CentreGrid g = box({-5});
  const auto planes = modChairCuts::createBoundaryPlanes(kLevels, g.x, g.y, g.z, g.values, -1e20, {});
  EXPECT_EQ(planes->pieceCount(6), 0);
  EXPECT_EQ(planes->facePlane(6, 1), nullptr);
  // Near pass: face 5; far pass: nothing for the z pair, even with the eye below.
  EXPECT_EQ(planes->facesOfPass(false, {50, 50, -500})[2], 5);
  // Faces are numbered from 1, so 0 marks a pair with no face to draw and must not be used as a
  // face number.
  EXPECT_EQ(planes->facesOfPass(true, {50, 50, -500})[2], 0);
  // The sides have no height: face 5 alone paints the flat box.
  EXPECT_NEAR(surface(*planes).area, 10000, 1e-6);
}

// The notch takes x 70 to 100, y 0 to 20 and z 60 to 100. With three unequal lengths, an opening
// whose axes were mixed up would not fit its walls.
BoxCutRecord notchedBox() {
  return {0, 100, 0, 100, 0, 100, false, true, false, 30, 20, 40};
}

TEST(CBoundaryPlanes, TheBoxCutSkinAndTheNotchWallsEncloseTheBoxLessTheNotch) {
  const testing::CentreGrid g = box();
  const CutNodes nodes{g.x, g.y, g.z, false, false, false, g.values, -1e20};
  for (int corner = 0; corner < 8; ++corner) {
    SCOPED_TRACE(corner);
    BoxCutRecord r = notchedBox();
    // Bits 0, 1 and 2 choose the minimum side in x, y and z: corner 5 is x min, y max, z min.
    r.AtXMin = corner & 1;
    r.AtYMin = corner & 2;
    r.AtZMin = corner & 4;
    CBoundaryPlanesBoxCutOfShell skin;
    skin.setup(kLevels, r, nodes, {});
    CBoxCutPartOfBoxCutWithShell part;
    part.setupPlanes(kLevels, r, nodes, {});
    testing::SurfaceSums s = surface(skin);
    // The skin alone is open at the notch; the three walls, numbered from 0 unlike the faces,
    // close it around 1000000 - 24000 = 976000. The area stays 60000 because the walls give back
    // what the openings took: 20 * 40 + 30 * 40 + 30 * 20 = 2600.
    for (int w = 0; w < 3; ++w)
      testing::addPlane(*part.plane(w), s);
    EXPECT_NEAR(s.volume, 1e6 - 30 * 20 * 40, 1e-6);
    EXPECT_NEAR(s.area, 60000, 1e-6);
    // The three faces at the notch come in two pieces, the others in one.
    for (int f = 1; f <= 6; ++f) {
      const bool atNotch = f == (r.AtXMin ? 1 : 2) || f == (r.AtYMin ? 3 : 4) || f == (r.AtZMin ? 5 : 6);
      EXPECT_EQ(skin.pieceCount(f), atNotch ? 2 : 1) << f;
    }
  }
}

TEST(CBoundaryPlanes, AFlatBoxCutSkinKeepsOnlyTheZFaceAtTheNotchSide) {
  const testing::CentreGrid g = box({-5});
  const CutNodes nodes{g.x, g.y, g.z, false, false, true, g.values, -1e20};
  for (bool atZMin : {true, false}) {
    BoxCutRecord r = notchedBox();
    r.ZMin = r.ZMax = -5;
    r.zLength = 0;
    r.AtZMin = atZMin;
    CBoundaryPlanesBoxCutOfShell skin;
    skin.setup(kLevels, r, nodes, {});
    const int kept = atZMin ? 5 : 6, dropped = atZMin ? 6 : 5;
    EXPECT_EQ(skin.pieceCount(dropped), 0);
    // The notch still takes its 30 by 20 corner out of the flat face, and the L that is left needs
    // two pieces.
    EXPECT_EQ(skin.pieceCount(kept), 2);
    EXPECT_EQ(skin.facesOfPass(false, {50, 50, 1000})[2], kept);
    EXPECT_EQ(skin.facesOfPass(true, {50, 50, 1000})[2], 0);
  }
}

} // namespace
} // namespace oxel
