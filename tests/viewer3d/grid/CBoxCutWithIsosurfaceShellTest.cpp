// The box cut through the shells: its three ranges of cells, its block layers behind the
// notch walls and the walls themselves.
#include "viewer3d/grid/CBoxCutWithIsosurfaceShell.h"
#include "tests/viewer3d/grid/CutTestSupport.h"
#include "viewer3d/grid/CBlocksAroundBoxCut.h"

#include <gtest/gtest.h>

#include <random>

namespace oxel {
namespace {

using Range = std::pair<std::int32_t, std::int32_t>;

Range rangeOf(const CBlocksAroundBoxCut &b, int axis) {
  return {b.getBoxCutIndex(axis, 1), b.getBoxCutIndex(axis, 2)};
}

TEST(CBoxCutWithIsosurfaceShell, TheZRangeGoesBackToTheGridsDescendingOrder) {
  // Ten z centres 0, -10, ..., -90 as the grid keeps depths; notch at the z minimum 25 deep:
  // ascending, the wall at -65 lies in cell 3 and k = 4.
  auto z = testing::evenly(0, -10, 10);
  const testing::CentreGrid g = testing::sampleCentres(testing::evenly(0, 10, 11), testing::evenly(0, 10, 11),
                                                       z, [](double x, double, double) { return x; });
  BoxCutRecord r{0, 100, 0, 100, -90, 0, false, true, true, 30, 30, 25};
  CBoxCutWithIsosurfaceShell cut;
  const std::vector<double> levels = {50};
  cut.setup(levels, levels, r, g.x, g.y, g.z, {}, g.values, -1e20, {});
  EXPECT_TRUE(cut.bZValuesWereDescending());
  EXPECT_EQ(cut.zCentersAscending().front(), -90);
  EXPECT_EQ(rangeOf(cut.blocksAroundBoxCut(2), 2), (Range{1, 6}));
  EXPECT_EQ(rangeOf(cut.blocksAroundBoxCut(0), 2), (Range{1, 9}));
  EXPECT_EQ(rangeOf(cut.blocksAroundBoxCut(1), 2), (Range{1, 9}));
  // The centre of piece 2 is measured in ascending z: cells 4 to 9 run from -60 to 0.
  EXPECT_DOUBLE_EQ(cut.blocksAroundBoxCut(2).CenterPoint().z, (-60 - 50 - 40 - 30 - 20 - 10) / 6.0);
}

double rangeVolume(const CBlocksAroundBoxCut &b, const std::vector<double> (&c)[3]) {
  double v = 1;
  for (int a = 0; a < 3; ++a) {
    const Range r = rangeOf(b, a);
    if (r.second < r.first)
      return 0;
    v *= c[a][static_cast<std::size_t>(r.second)] - c[a][static_cast<std::size_t>(r.first - 1)];
  }
  return v;
}

double layerVolume(const CBlockLayerForBoxCutAndShell &layer) {
  double v = 1;
  for (int a = 0; a < 3; ++a)
    v *= layer.nodes(a).back() - layer.nodes(a).front();
  return v;
}

// The three ranges of whole cells and the three layers tile the model, less the notch,
// without overlap: their volumes add up to it exactly.
TEST(CBoxCutWithIsosurfaceShell, RangesAndLayersTileTheModelLessTheNotch) {
  const std::vector<double> c[3] = {{0, 3, 7, 12, 20, 21, 30}, {-5, 0, 2, 9, 14}, {1, 2, 4, 8, 9}};
  const testing::CentreGrid g =
      testing::sampleCentres(c[0], c[1], c[2], [](double x, double y, double z) { return x + y + z; });
  std::mt19937 random(5);
  std::uniform_real_distribution<double> share(0, 0.97);
  const std::vector<double> levels = {10};
  for (int n = 0; n < 200; ++n) {
    BoxCutRecord r{};
    r.AtXMin = random() & 1;
    r.AtYMin = random() & 1;
    r.AtZMin = random() & 1;
    r.xLength = n % 17 == 0 ? 0 : share(random) * 30;
    r.yLength = share(random) * 19;
    r.zLength = n % 23 == 0 ? 8 : share(random) * 8;
    SCOPED_TRACE(::testing::Message() << r.xLength << " " << r.yLength << " " << r.zLength);
    CBoxCutWithIsosurfaceShell cut;
    cut.setup(levels, levels, r, g.x, g.y, g.z, {}, g.values, -1e20, {});
    double volume = 0;
    for (int piece = 0; piece < 3; ++piece)
      volume += rangeVolume(cut.blocksAroundBoxCut(piece), c);
    const CBoxCutPartOfBoxCutWithShell &part = *cut.boxCutPart();
    const bool layers = part.bThereAreBlocks(0);
    for (int l = 0; l < 3; ++l) {
      EXPECT_EQ(part.bThereAreBlocks(l), layers);
      if (layers)
        volume += layerVolume(*part.blockLayer(l));
    }
    const double zLength = std::min(r.zLength, 8 * 0.9999999999999);
    EXPECT_NEAR(volume, 30.0 * 19 * 8 - r.xLength * r.yLength * zLength, 1e-9);
    EXPECT_EQ(layers, r.xLength > 0);
  }
}

TEST(CBoxCutWithIsosurfaceShell, LengthsOutsideTheModelAreBroughtInsideIt) {
  const testing::CentreGrid g =
      testing::sampleCentres(testing::evenly(0, 10, 11), testing::evenly(0, 10, 11),
                             testing::evenly(0, 10, 11), [](double x, double, double) { return x; });
  const std::vector<double> levels = {50};
  for (double length : {-3.0, 500.0, std::nan("")}) {
    SCOPED_TRACE(length);
    BoxCutRecord r{0, 100, 0, 100, 0, 100, true, true, false, length, 30, 30};
    CBoxCutWithIsosurfaceShell cut;
    cut.setup(levels, levels, r, g.x, g.y, g.z, {}, g.values, -1e20, {});
    for (int piece = 0; piece < 3; ++piece)
      for (int a = 0; a < 3; ++a) {
        const Range range = rangeOf(cut.blocksAroundBoxCut(piece), a);
        if (range.second >= range.first) {
          EXPECT_GE(range.first, 1);
          EXPECT_LE(range.second, 10);
        }
      }
    const double expected = length > 0 ? 100 * 0.9999999999999 : 0;
    EXPECT_DOUBLE_EQ(cut.boxCutPart()->boxCut().xLength, expected);
    EXPECT_EQ(cut.boxCutPart()->bThereAreBlocks(0), expected > 0);
  }
}

TEST(CBoxCutWithIsosurfaceShell, TheCentreOfARangeIsTheMeanOfItsCentres) {
  CBlocksAroundBoxCut blocks;
  const std::vector<double> x = {10, 20, 30, 40, 50}, y = {1, 2}, z = {5};
  blocks.setBoxCutIndex(0, 1, 1);
  blocks.setBoxCutIndex(0, 2, 4);
  blocks.setBoxCutIndex(1, 1, 2);
  blocks.setBoxCutIndex(1, 2, 2);
  // An empty z range keeps the coordinate it had (0 for a new range).
  blocks.setBoxCutIndex(2, 1, 1);
  blocks.setBoxCutIndex(2, 2, 0);
  blocks.calculate_centerPoint(x, y, z);
  EXPECT_DOUBLE_EQ(blocks.CenterPoint().x, 25);
  EXPECT_DOUBLE_EQ(blocks.CenterPoint().y, 2);
  EXPECT_DOUBLE_EQ(blocks.CenterPoint().z, 0);
}

double levelArea(const CBlockLayerForBoxCutAndShell &layer) {
  double area = 0;
  for (const auto &t : layer.levelTriangles(1).triangles)
    area += t.area;
  return area;
}

// With a field that follows one axis, the shell in the layer behind that axis's wall is the
// plane of the level, cut to the layer's box.
TEST(CBoxCutWithIsosurfaceShell, TheShellInALayerIsThePlaneOfItsLevelWithinTheLayer) {
  // Notch at x max 25 deep (wall x = 75, layer 70 .. 75), at y min 25 (layer 25 .. 30), at
  // z max 25 (layer 70 .. 75).
  const BoxCutRecord r{0, 100, 0, 100, 0, 100, false, true, false, 25, 25, 25};
  const struct {
    int axis;
    double level, area;
  } cases[] = {{0, 72, 30.0 * 30}, {1, 27, 25.0 * 30}, {2, 72, 25.0 * 25}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.axis);
    const testing::CentreGrid g =
        testing::sampleCentres(testing::evenly(0, 10, 11), testing::evenly(0, 10, 11),
                               testing::evenly(0, 10, 11), [&](double x, double y, double z) {
                                 return c.axis == 0 ? x : c.axis == 1 ? y : z;
                               });
    const std::vector<double> levels = {c.level};
    CBoxCutWithIsosurfaceShell cut;
    cut.setup(levels, levels, r, g.x, g.y, g.z, {}, g.values, -1e20, {});
    const CBlockLayerForBoxCutAndShell &layer = *cut.boxCutPart()->blockLayer(c.axis);
    EXPECT_NEAR(levelArea(layer), c.area, 1e-9);
    for (const auto &t : layer.levelTriangles(1).triangles)
      for (const auto &v : t.vertex)
        EXPECT_NEAR(c.axis == 0 ? v.x : c.axis == 1 ? v.y : v.z, c.level, 1e-9);
    // Every layer holds the part of that plane within its own box.
    for (int l = 0; l < 3; ++l) {
      const CBlockLayerForBoxCutAndShell &any = *cut.boxCutPart()->blockLayer(l);
      const auto &n = any.nodes(c.axis);
      double expected = c.level >= n.front() && c.level <= n.back() ? 1 : 0;
      for (int a = 0; a < 3; ++a)
        if (a != c.axis)
          expected *= any.nodes(a).back() - any.nodes(a).front();
      EXPECT_NEAR(levelArea(any), expected, 1e-9) << "layer " << l;
    }
  }
}

TEST(CBoxCutWithIsosurfaceShell, ACellWithAMissingCornerHasNoTrianglesAtAnyLevel) {
  const BoxCutRecord r{0, 100, 0, 100, 0, 100, false, true, false, 25, 25, 25};
  testing::CentreGrid g =
      testing::sampleCentres(testing::evenly(0, 10, 11), testing::evenly(0, 10, 11),
                             testing::evenly(0, 10, 11), [](double x, double, double) { return x; });
  // The block centre (70, 0, 70) is missing: layer 0 (x 70 .. 75) loses its cells over
  // y 0 .. 10 and z 70 .. 80.
  g.values[7 + 0 * 11 + 7 * 121] = -1e20;
  const std::vector<double> levels = {72};
  CBoxCutWithIsosurfaceShell cut;
  cut.setup(levels, levels, r, g.x, g.y, g.z, {}, g.values, -1e20, {});
  EXPECT_NEAR(levelArea(*cut.boxCutPart()->blockLayer(0)), 900 - 100, 1e-9);
}

TEST(CBoxCutWithIsosurfaceShell, AFlatModelHasTwoWallsAndNoLayers) {
  const testing::CentreGrid g = testing::sampleCentres(testing::evenly(0, 10, 11), testing::evenly(0, 10, 11),
                                                       {-3}, [](double x, double, double) { return x; });
  const BoxCutRecord r{0, 100, 0, 100, 0, 0, false, true, false, 25, 25, 25};
  const std::vector<double> levels = {40};
  CBoxCutWithIsosurfaceShell cut;
  cut.setup(levels, levels, r, g.x, g.y, g.z, {}, g.values, -1e20, {});
  const CBoxCutPartOfBoxCutWithShell &part = *cut.boxCutPart();
  EXPECT_NE(part.plane(0), nullptr);
  EXPECT_NE(part.plane(1), nullptr);
  EXPECT_EQ(part.plane(2), nullptr);
  EXPECT_DOUBLE_EQ(part.boxCut().zLength, 0);
  for (int l = 0; l < 3; ++l)
    EXPECT_FALSE(part.bThereAreBlocks(l));
}

} // namespace
} // namespace oxel
