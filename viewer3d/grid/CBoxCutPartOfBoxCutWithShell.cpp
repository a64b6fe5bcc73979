/*
 * Builds the notch's inner walls and the block layers behind them, and draws them together as one
 * item of the larger back-to-front order. Walls and layers are set up independently, and drawing
 * gathers whichever are present into one list sorted for the eye. The notch's own place in the
 * larger order comes from a centre that is set separately and not derived from the walls.
 */
#include "viewer3d/grid/CBoxCutPartOfBoxCutWithShell.h"

#include "viewer3d/util/modUtilities.h"

#include <vector>

namespace oxel {

namespace {

constexpr double kOutside = 1000;

// Per axis: the model's side at the notch, the side's sign and where the wall stands.
struct Side {
  double side, sign, wall, middle;
};
// On an axis from 0 to 100 with length 30, a notch at the high side gives side 100, sign 1 and
// wall 70; at the low side, side 0, sign -1 and wall 30. The middle is 50 either way.
Side sideOf(bool atMin, double low, double high, double length) {
  const double side = atMin ? low : high, sign = atMin ? -1 : 1;
  return {side, sign, side - sign * length, (low + high) / 2};
}

} // namespace

// Only the flag changes. A layer built earlier stays held but is left out of the drawing.
void CBoxCutPartOfBoxCutWithShell::setThereAreNoBlocks(int which) {
  mThereAreBlocks.at(static_cast<std::size_t>(which)) = false;
}

void CBoxCutPartOfBoxCutWithShell::setupBlocks(
    int which, std::span<const double> dLevels, std::span<const double> theXs,
    std::span<const std::int32_t> cellX, std::span<const double> theYs, std::span<const std::int32_t> cellY,
    std::span<const double> theZs, std::span<const std::int32_t> cellZ, const CutNodes &grid,
    const modMarchingTetrahedrons::VolumeScale &scale) {
  // The layer is completed before it replaces the one held, so a set-up that throws leaves the
  // former layer in place.
  auto layer = std::make_unique<CBlockLayerForBoxCutAndShell>();
  layer->setup(dLevels, theXs, cellX, theYs, cellY, theZs, cellZ, grid, scale);
  mLayers.at(static_cast<std::size_t>(which)) = std::move(layer);
  mThereAreBlocks[static_cast<std::size_t>(which)] = true;
}

void CBoxCutPartOfBoxCutWithShell::setupPlanes(std::span<const double> dLevels, const BoxCutRecord &settings,
                                               const CutNodes &grid, const CutSetupContext &context) {
  using namespace modChairCuts;
  using modUtilities::Max;
  using modUtilities::Min;
  mBoxCut = settings;
  const BoxCutRecord &b = mBoxCut;
  const Side x = sideOf(b.AtXMin, b.XMin, b.XMax, b.xLength);
  const Side y = sideOf(b.AtYMin, b.YMin, b.YMax, b.yLength);
  const Side z = sideOf(b.AtZMin, b.ZMin, b.ZMax, b.zLength);
  // Each wall spans only the notch along its two other axes. The wall lies above the side for a
  // low notch and below it for a high one, hence the sorting by Min and Max. The normal points
  // towards the open side, and the outside point is measured from the model's side, not from the
  // wall.
  const CutFace walls[3] = {
      {0,
       x.wall,
       Min(z.side, z.wall),
       Max(z.side, z.wall),
       Min(y.side, y.wall),
       Max(y.side, y.wall),
       {x.sign, 0, 0},
       {x.side + kOutside * x.sign, y.middle, z.middle},
       2},
      {1,
       y.wall,
       Min(x.side, x.wall),
       Max(x.side, x.wall),
       Min(z.side, z.wall),
       Max(z.side, z.wall),
       {0, y.sign, 0},
       {x.middle, y.side + kOutside * y.sign, z.middle},
       1},
      {2,
       z.wall,
       Min(x.side, x.wall),
       Max(x.side, x.wall),
       Min(y.side, y.wall),
       Max(y.side, y.wall),
       {0, 0, z.sign},
       {x.middle, y.middle, z.side + kOutside * z.sign},
       0},
  };
  // A model one block centre deep in z has no z wall.
  const int count = b.ZMin == b.ZMax ? 2 : 3;
  // The z wall stands last in the list, so a count of 2 leaves out just that one.
  for (int i = 0; i < count; ++i)
    mPlanes[static_cast<std::size_t>(i)] = buildTurnedFace(dLevels, walls[i], grid, context);
}

double CBoxCutPartOfBoxCutWithShell::getDistanceToCenterPoint(const CutPoint &viewPoint) const {
  return DistancetoPoint(mCentre, viewPoint);
}

void CBoxCutPartOfBoxCutWithShell::spitOutOpenGL(const CutDrawingArguments &arguments) const {
  // The pointers are borrowed for this call; the walls and layers stay owned by the members.
  std::vector<const ICanSpitOutOpenGL *> pieces;
  for (const auto &plane : mPlanes)
    if (plane)
      pieces.push_back(plane.get());
  for (std::size_t i = 0; i < 3; ++i)
    if (mThereAreBlocks[i] && mLayers[i])
      pieces.push_back(mLayers[i].get());
  modChairCuts::spitOutOpenGLBackToFront(pieces, arguments);
}

void CBoxCutPartOfBoxCutWithShell::tearDown() {
  for (std::size_t i = 0; i < 3; ++i) {
    if (mPlanes[i])
      mPlanes[i]->tearDown();
    if (mLayers[i])
      mLayers[i]->tearDown();
  }
}

} // namespace oxel
