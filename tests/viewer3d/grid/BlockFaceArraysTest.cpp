// Which blocks become quads, in what order and colour, and which faces an opaque grid
// leaves out.
#include "viewer3d/grid/BlockFaceArrays.h"
#include "tests/viewer3d/support/AxisBox.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/GridDrawingOrder.h"
#include "viewer3d/scene/CLighting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

namespace oxel {
namespace {

// Faces, whichever sides of them show: quads with the same corners are one face.
std::size_t distinctFaces(const BlockFaceArrays &faces) {
  std::set<std::array<float, 12>> corners;
  for (std::size_t q = 0; q < faces.quadCount(); ++q) {
    std::array<float, 12> quad;
    std::copy_n(faces.vertices().begin() + static_cast<std::ptrdiff_t>(12 * q), 12, quad.begin());
    // The same corners in another order are the same face.
    std::array<std::array<float, 3>, 4> points;
    for (int v = 0; v < 4; ++v)
      points[static_cast<std::size_t>(v)] = {quad[3 * v], quad[3 * v + 1], quad[3 * v + 2]};
    std::sort(points.begin(), points.end());
    for (int v = 0; v < 4; ++v)
      std::copy(points[static_cast<std::size_t>(v)].begin(), points[static_cast<std::size_t>(v)].end(),
                quad.begin() + 3 * v);
    corners.insert(quad);
  }
  return corners.size();
}

struct Blocks {
  CMorvelGrid grid;
  std::vector<double> values;
  std::unique_ptr<bool[]> include;
  std::vector<std::array<float, 3>> colours;
  std::size_t count;
  explicit Blocks(int n, std::vector<double> z = {}, bool depths = false) {
    if (z.empty())
      for (int k = 0; k <= n; ++k)
        z.push_back(k);
    grid.setupGrid(n + 1, 0, 1, n + 1, 0, 1, z, depths, 0, 0, 0);
    count = static_cast<std::size_t>(grid.NumberBlocks_NOT_ISOSURFACE_BLOCKS());
    values.assign(count, 1.0);
    include = std::make_unique<bool[]>(count);
    std::fill(include.get(), include.get() + count, true);
    colours.assign(count, {1.f, 0.f, 0.f});
  }
  BlockSelection selection(double minView = 0, double maxView = 10) const {
    BlockSelection s;
    s.values = values;
    s.include = std::span<const bool>(include.get(), count);
    s.minimumViewValue = minView;
    s.maximumViewValue = maxView;
    s.blockColours = colours;
    return s;
  }
  BlockFaceArrays build(const BlockSelection &s, std::array<double, 3> eye = {-100, -100, -100}) const {
    BlockFaceArrays faces;
    faces.build(grid, GridDrawingOrder::compute(grid, false, eye[0], eye[1], eye[2]), s, {0, 0, 0});
    return faces;
  }
};

TEST(GridDrawingOrderSides, FartherSidesFirstWithTiesToTheLowerSide) {
  CMorvelGrid grid;
  grid.setupGrid(3, 0, 1, 3, 0, 1, std::vector<double>{0, 1, 2}, false, 0, 0, 0);
  // Box bounds x, y 0..3 (one spacing beyond the last level), z 0..2.
  const GridDrawingOrder o = GridDrawingOrder::compute(grid, false, 1.5, 10, 1);
  EXPECT_EQ(o.iMaxSide, 3);       // y minimum: 10 away
  EXPECT_EQ(o.iMaxSideSecond, 1); // x tie: side 1 before side 2
  EXPECT_EQ(o.iMaxSideThird, 5);  // z tie as well
  EXPECT_EQ(o.sortedDistancesToSide, (std::array<int, 7>{0, 1, 3, 5, 2, 4, 6}));
  EXPECT_EQ(o.LoopStart[2], 2);
  EXPECT_EQ(o.LoopStop[2], 1);
  EXPECT_EQ(o.LoopStepFactorforSide[2], -1);
  const GridDrawingOrder iso = GridDrawingOrder::compute(grid, true, 1.5, 10, 1);
  EXPECT_EQ(iso.NumberValues, (std::array<std::int32_t, 3>{2, 2, 2}));
  EXPECT_DOUBLE_EQ(iso.bound[2][1], 1.5);
}

TEST(BlockFaceArraysSelection, OnlyIncludedBlocksInsideTheValueWindowAreDrawn) {
  Blocks b(2);
  b.values = {1, 2, 3, 4, 5, 6, 7, 8};
  b.include[0] = false;
  // Window 2..6 (both ends drawn) leaves blocks 2..6; block 1 is out by its flag anyway.
  const BlockFaceArrays faces = b.build(b.selection(2, 6));
  // Translucency is off and alpha is 1, so shared faces vanish; count the blocks by their
  // distinct colours instead: give each block its own red.
  EXPECT_GT(faces.quadCount(), 0u);
  for (std::size_t i = 0; i < b.count; ++i)
    b.colours[i] = {static_cast<float>(i + 1) / 10.f, 0, 0};
  const BlockFaceArrays coloured = b.build(b.selection(2, 6));
  std::set<int> reds;
  for (std::size_t v = 0; v < coloured.colours().size(); v += 4)
    reds.insert(coloured.colours()[v]);
  std::set<int> expected;
  for (int block : {2, 3, 4, 5, 6})
    expected.insert(static_cast<int>(std::lround(block / 10.0 * 255)));
  EXPECT_EQ(reds, expected);
}

TEST(BlockFaceArraysAlpha, ValueTransparencyRunsFromATenthToNineTenths) {
  struct Case {
    double value;
    int alphaByte;
  };
  for (const Case c : {Case{0, 26}, Case{5, 128}, Case{10, 230}}) {
    Blocks b(1);
    b.values = {c.value};
    BlockSelection s = b.selection(0, 10);
    s.transparencyBasedOnValue = true;
    const BlockFaceArrays faces = b.build(s);
    ASSERT_EQ(faces.quadCount(), 6u) << c.value << ": four sides, the top and the bottom";
    EXPECT_EQ(faces.colours()[3], c.alphaByte) << c.value;
    EXPECT_FALSE(faces.opaque());
  }
  EXPECT_DOUBLE_EQ(alphaForValue(3, 3, 3), 0.1);
}

TEST(BlockFaceArraysRemediation, RemediationBlocksIgnoreFlagsAndWindow) {
  Blocks b(2);
  std::fill(b.include.get(), b.include.get() + b.count, false);
  std::vector<double> remediation(b.count, 0.0);
  remediation[7] = 1;
  BlockSelection s = b.selection(100, 200);
  s.remediationBlocks = true;
  s.remediation = remediation;
  s.remediationColour = {0, 1, 0};
  const BlockFaceArrays faces = b.build(s);
  // Open below, nothing above: each face shows from outside and from inside.
  ASSERT_EQ(distinctFaces(faces), 5u);
  EXPECT_EQ(faces.quadCount(), 10u);
  EXPECT_EQ(faces.colours()[0], 0);
  EXPECT_EQ(faces.colours()[1], 255);
  // Block 8 is (2, 2, 2): its top lies at z = 2.
  float top = -1;
  for (std::size_t v = 2; v < faces.vertices().size(); v += 3)
    top = std::max(top, faces.vertices()[v]);
  EXPECT_EQ(top, 2.0f);
}

TEST(BlockFaceArraysOpaque, ASolidGridKeepsItsOutsideFacesAndItsOpenBottomLayer) {
  for (int n : {1, 3, 10}) {
    Blocks b(n);
    const BlockFaceArrays opaque = b.build(b.selection());
    EXPECT_TRUE(opaque.opaque());
    // The bottom layer has no floor: its n^2 blocks show all five faces from below, one
    // wall between neighbours (2n(n-1) walls kept once); above it the four sides of each
    // layer's rim and the top layer's tops.
    const int expected = n == 1 ? 5 : 5 * n * n - 2 * n * (n - 1) + 4 * n * (n - 1) + n * n;
    EXPECT_EQ(distinctFaces(opaque), static_cast<std::size_t>(expected)) << n;
    // Translucent blocks keep their faces but the second face of each wall between two
    // blocks: seen from below the minima, the walls toward lower x and y of every block,
    // those toward higher x and y at the grid's far side, every top and the bottoms of the
    // bottom layer.
    BlockSelection s = b.selection();
    s.alpha = 0.5;
    EXPECT_EQ(b.build(s).quadCount(), static_cast<std::size_t>(2 * n * n * (n + 1) + n * n * n + n * n)) << n;
  }
}

// The levels of the horizontal faces (every corner at one height), lowest first.
std::set<float> horizontalLevels(const BlockFaceArrays &faces) {
  std::set<float> levels;
  for (std::size_t q = 0; q < faces.quadCount(); ++q) {
    const float *v = faces.vertices().data() + 12 * q;
    if (v[2] == v[5] && v[2] == v[8] && v[2] == v[11])
      levels.insert(v[2]);
  }
  return levels;
}

// A column of two blocks given in heights (0, 1, 2) and in depths (0, 1, 2 down, kept as 0,
// -1, -2): each block's top lies on its upper level, so the column is closed at its top and
// open at its bottom either way; translucent, the bottom block closes its bottom too, unless
// the eye is above the grid (beyond its last level in heights, its first in depths).
TEST(BlockFaceArraysLevels, TheTopOfABlockLiesOnItsUpperLevelAlsoWhereTheLevelsAreDepths) {
  struct Case {
    bool depths;
    int eyeAbove;
    std::set<float> opaque, translucent, translucentFromAbove;
  };
  for (const Case &c :
       {Case{false, 1, {1, 2}, {0, 1, 2}, {1, 2}}, Case{true, -1, {-1, 0}, {-2, -1, 0}, {-1, 0}}}) {
    Blocks b(1, {0, 1, 2}, c.depths);
    EXPECT_EQ(horizontalLevels(b.build(b.selection())), c.opaque) << c.depths;
    BlockSelection s = b.selection();
    s.alpha = 0.95;
    for (const int eye : {0, -c.eyeAbove}) {
      s.eyeSides[2] = eye;
      EXPECT_EQ(horizontalLevels(b.build(s)), c.translucent) << c.depths << " eye " << eye;
    }
    s.eyeSides[2] = c.eyeAbove;
    EXPECT_EQ(horizontalLevels(b.build(s)), c.translucentFromAbove) << c.depths;
  }
}

TEST(BlockFaceArraysOrder, TheFartherBlockComesFirst) {
  Blocks b(2);
  BlockSelection s = b.selection();
  s.alpha = 0.5;
  // Seen from far beyond the x maximum the blocks from x 0 to 1 are farther and come first.
  const BlockFaceArrays fromRight = b.build(s, {100, 1, 1});
  EXPECT_LE(fromRight.vertices()[0], 1.0f);
  const BlockFaceArrays fromLeft = b.build(s, {-100, 1, 1});
  EXPECT_GE(fromLeft.vertices()[0], 1.0f);
}

TEST(BlockFaceArraysOrigin, CoordinatesAreTakenRelativeToTheLocalOrigin) {
  CMorvelGrid grid;
  grid.setupGrid(2, 500000.25, 1, 2, 4000000.5, 1, std::vector<double>{0, 1}, false, 0, 0, 0);
  std::vector<double> values{1};
  bool include[1] = {true};
  std::vector<std::array<float, 3>> colours{{1, 1, 1}};
  BlockSelection s;
  s.values = values;
  s.include = include;
  s.maximumViewValue = 2;
  s.blockColours = colours;
  BlockFaceArrays faces;
  faces.build(grid, GridDrawingOrder::compute(grid, false, 0, 0, 10), s, {500000, 4000000, 0});
  float minX = 1e9f, minY = 1e9f;
  for (std::size_t v = 0; v < faces.vertices().size(); v += 3) {
    minX = std::min(minX, faces.vertices()[v]);
    minY = std::min(minY, faces.vertices()[v + 1]);
  }
  // Quarter and half metres survive; in plain floats they would round to whole metres.
  EXPECT_EQ(minX, 0.25f);
  EXPECT_EQ(minY, 0.5f);
}

} // namespace
} // namespace oxel

namespace oxel {
namespace {

// Blocks nx x ny x nz with every block drawn, counted by hand: the hidden faces are those
// against a drawn neighbour of a block that has a drawn block under it, and the second
// face of a wall between two blocks open below.
TEST(BlockFaceArraysOpaque, BlocksClosedBelowLoseTheirFacesAgainstDrawnNeighbours) {
  struct Case {
    int nx, ny, nz;
    std::size_t quads;
  };
  const Case cases[] = {
      {1, 1, 2, 10}, // the lower block is open, the upper one has nothing drawn beside or above
      {2, 1, 2, 17}, // the upper blocks lose the wall between them, the lower ones keep one face of it
      {2, 1, 1, 9},  // one open layer: every face, the shared wall once
      {2, 2, 1, 16}, // two walls kept once each
  };
  for (const Case &c : cases) {
    CMorvelGrid grid;
    std::vector<double> z;
    for (int k = 0; k <= c.nz; ++k)
      z.push_back(k);
    grid.setupGrid(c.nx + 1, 0, 1, c.ny + 1, 0, 1, z, false, 0, 0, 0);
    const std::size_t count = std::size_t(c.nx * c.ny * c.nz);
    std::vector<double> values(count, 1.0);
    auto include = std::make_unique<bool[]>(count);
    std::fill(include.get(), include.get() + count, true);
    std::vector<std::array<float, 3>> colours(count, {1.f, 0.f, 0.f});
    BlockSelection s;
    s.values = values;
    s.include = std::span<const bool>(include.get(), count);
    s.maximumViewValue = 10;
    s.blockColours = colours;
    BlockFaceArrays faces;
    faces.build(grid, GridDrawingOrder::compute(grid, false, -100, -100, -100), s, {0, 0, 0});
    EXPECT_EQ(distinctFaces(faces), c.quads) << c.nx << "x" << c.ny << "x" << c.nz;
  }
}

} // namespace
} // namespace oxel

namespace oxel {
namespace {

// The layers of the middle column's blocks (3, 3, k) whose faces a build keeps, each block
// known by its own colour: red and green bytes of its index in a 7 x 7 x 10 grid.
std::set<int> middleColumnLayersDrawn(const BlockFaceArrays &faces) {
  std::set<int> layers;
  for (std::size_t q = 0; q < faces.quadCount(); ++q) {
    const int block = faces.colours()[16 * q] + 256 * faces.colours()[16 * q + 1];
    if (block % 7 == 3 && block / 7 % 7 == 3)
      layers.insert(block / 49);
  }
  return layers;
}

// Translucent blocks, 7 x 7 x 10, seen by an eye above the grid and inside its x and y
// range (one left out by its value at layer 5 where asked): a block behind so many faces of
// the transparency that it cannot change a pixel by half a colour step, on every way the eye
// can look in, is left out. The middle column is three blocks from the grid's sides.
TEST(BlockFaceArraysTranslucent, BlocksDeepBehindOthersAreLeftOut) {
  struct Case {
    const char *what;
    double alpha;
    bool transparencyByValue;
    std::array<int, 3> eyeSides;
    bool hole;
    std::set<int> kept;
  };
  const Case cases[] = {
      // 0.05 of the light passes a face: three faces leave at most 0.05^3 of a block.
      {"0.95 from above", 0.95, false, {0, 0, 1}, false, {7, 8, 9}},
      {"0.95 from below", 0.95, false, {0, 0, -1}, false, {0, 1, 2}},
      {"0.95 from above through a hole", 0.95, false, {0, 0, 1}, true, {2, 3, 4, 7, 8, 9}},
      // From every side the middle column is three blocks deep at every layer.
      {"0.95 from every side", 0.95, false, {0, 0, 0}, false, {0, 1, 2, 7, 8, 9}},
      // 0.5 of the light passes a face: nine faces leave 0.5^9, under half a step.
      {"0.5 from above", 0.5, false, {0, 0, 1}, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"transparency by value", 0.95, true, {0, 0, 1}, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case &c : cases) {
    CMorvelGrid grid;
    std::vector<double> z;
    for (int k = 0; k <= 10; ++k)
      z.push_back(k);
    grid.setupGrid(8, 0, 1, 8, 0, 1, z, false, 0, 0, 0);
    const std::size_t count = 7 * 7 * 10;
    std::vector<double> values(count, 5.0);
    if (c.hole)
      values[3 + 7 * 3 + 49 * 5] = 20;
    auto include = std::make_unique<bool[]>(count);
    std::fill(include.get(), include.get() + count, true);
    std::vector<std::array<float, 3>> colours(count);
    for (std::size_t b = 0; b < count; ++b)
      colours[b] = {float(b % 256) / 255.f, float(b / 256) / 255.f, 0.f};
    BlockSelection s;
    s.values = values;
    s.include = std::span<const bool>(include.get(), count);
    s.maximumViewValue = 10;
    s.blockColours = colours;
    s.alpha = c.alpha;
    s.transparencyBasedOnValue = c.transparencyByValue;
    s.eyeSides = c.eyeSides;
    BlockFaceArrays faces;
    faces.build(grid, GridDrawingOrder::compute(grid, false, 3.5, 3.5, c.eyeSides[2] < 0 ? -100 : 100), s,
                {0, 0, 0});
    std::set<int> expected = c.kept;
    if (c.hole)
      expected.erase(5);
    EXPECT_EQ(middleColumnLayersDrawn(faces), expected) << c.what;
  }
}

} // namespace
} // namespace oxel

namespace oxel {
namespace {

// Of a solid 3 x 3 x 3 grid's opaque faces in their runs, those a picture draws for an eye;
// each quad's facing worked out from its own corners (wound counter-clockwise seen from
// outside) and the side its code says it shows.
struct SeenQuads {
  std::size_t drawn = 0, inside = 0, facingLeftOut = 0;
};

SeenQuads seenFrom(const ViewingEye &eye) {
  Blocks b(3);
  const BlockSelection s = b.selection();
  std::vector<std::uint32_t> faces;
  BlockFaceArrays::selectFaces(b.grid, GridDrawingOrder::compute(b.grid, false, 1.5, 1.5, 100), s, faces);
  const std::vector<FaceRun> runs = BlockFaceArrays::orderByVisibility(b.grid, {0, 0, 0}, true, faces);
  std::vector<float> v(faces.size() * 12);
  std::vector<std::uint8_t> rgba(faces.size() * 16);
  BlockFaceArrays::fillQuads(b.grid, s, {0, 0, 0}, {}, faces, v.data(), rgba.data());
  SeenQuads seen;
  for (const FaceRun &run : runs)
    for (std::size_t q = run.first; q < run.first + run.count; ++q) {
      const float *c = v.data() + 12 * q;
      const std::array<double, 3> a{c[3] - c[0], c[4] - c[1], c[5] - c[2]},
          d{c[6] - c[0], c[7] - c[1], c[8] - c[2]};
      std::array<double, 3> n{a[1] * d[2] - a[2] * d[1], a[2] * d[0] - a[0] * d[2],
                              a[0] * d[1] - a[1] * d[0]};
      const bool insideQuad = (faces[q] >> 3) & 1u;
      double toward = 0;
      for (std::size_t i = 0; i < 3; ++i)
        toward += (insideQuad ? -n[i] : n[i]) * (eye.atInfinity ? eye.at[i] : eye.at[i] - c[i]);
      if (run.seenBy(&eye)) {
        ++seen.drawn;
        seen.inside += insideQuad;
      } else if (toward > 0) {
        // Facing the eye, and not into a block whose open bottom (at z = 0) the eye is above.
        bool intoBlock = true;
        for (std::size_t i = 0; i < 3; ++i) {
          const double centre = (c[i] + c[6 + i]) / 2 + 0.01 * (insideQuad ? -n[i] : n[i]);
          intoBlock = intoBlock && centre > 0 && centre < 3;
        }
        seen.facingLeftOut += !(intoBlock && eye.at[2] > 0);
      }
    }
  return seen;
}

// What faces into the bottom layer's blocks (their inner sides, and the walls between them)
// shows only through their open bottoms: an eye above the grid's bottom is given none of
// it, one below it all that faces it.
TEST(BlockFaceArraysOpaque, TheInsideOfBlocksOpenBelowIsDrawnOnlyForAnEyeBelowThem) {
  struct Case {
    ViewingEye eye;
    bool below;
  };
  const Case cases[] = {
      {{false, {1.5, 1.5, 100}}, false}, {{false, {100, 1.5, 1.5}}, false}, {{true, {1, 0.5, 2}}, false},
      {{false, {1.5, 1.5, -100}}, true}, {{true, {0.3, 0.2, -1}}, true},    {{false, {-5, 8, -0.5}}, true},
  };
  for (const Case &c : cases) {
    const SeenQuads seen = seenFrom(c.eye);
    EXPECT_EQ(seen.facingLeftOut, 0u) << c.eye.at[0] << " " << c.eye.at[1] << " " << c.eye.at[2];
    if (c.below)
      EXPECT_GT(seen.inside, 0u) << c.eye.at[2];
    else
      EXPECT_EQ(seen.inside, 0u) << c.eye.at[0] << " " << c.eye.at[1] << " " << c.eye.at[2];
  }
  // Straight above the middle only the nine tops face the eye.
  EXPECT_EQ(seenFrom({false, {1.5, 1.5, 100}}).drawn, 9u);
}

} // namespace
} // namespace oxel

namespace oxel {
namespace {

// Two blocks side by side, x 0 to 1 and 1 to 2 (y and z 0 to 1), lit by the view's lights,
// dimmed so that no face shows more than its colour, placed around a box that reaches far
// beyond x = 2, so that the two sides of the wall between them (x = 1) get different light. Each quad's
// colour tells the normal it was lit with: the colour of a face whose outward normal is the given one.
struct TwoBlocks {
  CMorvelGrid grid;
  std::vector<double> values{1, 1};
  bool include[2] = {true, true};
  std::vector<std::array<float, 3>> colours{{0.4f, 0.6f, 0.2f}, {0.4f, 0.6f, 0.2f}};
  CLighting lighting;
  BlockShading shading;
  TwoBlocks() {
    grid.setupGrid(3, 0, 1, 2, 0, 1, std::vector<double>{0, 1}, false, 0, 0, 0);
    const test::AxisBox box({0, 20, 0, 8, 0, 5});
    lighting.setLightComponentAllLights(CLighting::Diffuse, 0.2);
    lighting.setLightComponentAllLights(CLighting::Ambient, 0);
    lighting.placeLightsAroundCube(&box);
    shading = BlockShading(&lighting, {1, 1, 1});
  }
  BlockSelection selection(double alpha) const {
    BlockSelection s;
    s.values = values;
    s.include = include;
    s.maximumViewValue = 10;
    s.blockColours = colours;
    s.alpha = alpha;
    return s;
  }
  // The colour bytes of a wall at x = `plane` lit as facing +x (sign 1) or -x (sign -1).
  std::array<std::uint8_t, 3> wallColour(double plane, int sign) const {
    const auto lit = BlockShading::apply(shading.at({plane, 0.5, 0.5}, {double(sign), 0, 0}), colours[0]);
    return {lit[0], lit[1], lit[2]};
  }
  // The sign of +x or -x whose colour quad q of the arrays has, 0 when neither.
  int litSign(const std::vector<std::uint8_t> &rgba, std::size_t q, double plane) const {
    const std::array<std::uint8_t, 3> got{rgba[16 * q], rgba[16 * q + 1], rgba[16 * q + 2]};
    return got == wallColour(plane, 1) ? 1 : got == wallColour(plane, -1) ? -1 : 0;
  }
};

// The x at which all four corners of quad q lie, or -1 when it is no wall across x.
double wallPlane(const std::vector<float> &vertices, std::size_t q) {
  const float x = vertices[12 * q];
  for (int v = 1; v < 4; ++v)
    if (vertices[12 * q + 3 * static_cast<std::size_t>(v)] != x)
      return -1;
  return x;
}

// Opaque blocks open below show the wall between them from both sides (to an eye below them):
// one quad lit as facing +x, toward the block beyond it, and one as facing -x, into the block
// it belongs to; their runs say the same sides.
TEST(BlockFaceArraysNormals, TheWallBetweenTwoOpenBlocksIsLitForEachOfItsSides) {
  TwoBlocks b;
  ASSERT_NE(b.wallColour(1, 1), b.wallColour(1, -1)) << "the lights do not tell the two sides apart";
  const BlockSelection s = b.selection(1);
  std::vector<std::uint32_t> faces;
  BlockFaceArrays::selectFaces(b.grid, GridDrawingOrder::compute(b.grid, false, 1, 0.5, -100), s, faces);
  const std::vector<FaceRun> runs = BlockFaceArrays::orderByVisibility(b.grid, {0, 0, 0}, true, faces);
  std::vector<float> vertices(faces.size() * 12);
  std::vector<std::uint8_t> rgba(faces.size() * 16);
  BlockFaceArrays::fillQuads(b.grid, s, {0, 0, 0}, b.shading, faces, vertices.data(), rgba.data());
  std::multiset<int> signs;
  for (const FaceRun &run : runs)
    for (std::size_t q = run.first; q < run.first + run.count; ++q) {
      if (wallPlane(vertices, q) != 1)
        continue;
      const int sign = b.litSign(rgba, q, 1);
      signs.insert(sign);
      EXPECT_EQ(run.axis, 0);
      EXPECT_EQ(run.coordinate, 1);
      EXPECT_EQ(run.sign, sign) << "the run shows another side than the quad is lit for";
    }
  EXPECT_EQ(signs, (std::multiset<int>{-1, 1}));
}

// Translucent blocks keep one quad of each wall across x, each lit for the side toward the
// eye: the wall between the blocks and the outer walls, whose far one shows its inside.
TEST(BlockFaceArraysNormals, TranslucentWallsAreLitForTheSideTowardTheEye) {
  TwoBlocks b;
  for (const int eyeSide : {1, -1}) {
    SCOPED_TRACE(eyeSide > 0 ? "eye beyond x = 2" : "eye before x = 0");
    BlockFaceArrays faces;
    faces.build(b.grid, GridDrawingOrder::compute(b.grid, false, eyeSide > 0 ? 100 : -100, 0.5, 0.5),
                b.selection(0.5), {0, 0, 0}, {}, b.shading);
    std::multiset<double> planes;
    for (std::size_t q = 0; q < faces.quadCount(); ++q) {
      const double plane = wallPlane(faces.vertices(), q);
      if (plane < 0)
        continue;
      planes.insert(plane);
      ASSERT_NE(b.wallColour(plane, 1), b.wallColour(plane, -1)) << plane;
      EXPECT_EQ(b.litSign(faces.colours(), q, plane), eyeSide) << "the wall at x = " << plane;
    }
    EXPECT_EQ(planes, (std::multiset<double>{0, 1, 2}));
  }
}

} // namespace
} // namespace oxel
