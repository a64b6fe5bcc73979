/*
 * Defines the block grid and derives from it the extents, block centres, cut limits and shell
 * levels. Levels are the planes between blocks, so an axis with n levels has n - 1 blocks, and the
 * centres lie half a spacing inside the outer levels. Spacings may be negative and z levels may
 * descend, which is why the extents and centre limits compare both ends of an axis. A set-up
 * stores the levels first and then builds the bounding cube and box cut from them. Changes to the
 * cuts only raise rebuild flags, while the shells are built from values passed in.
 */
#include "viewer3d/grid/CMorvelGrid.h"

#include "viewer3d/grid/CBoxCutWithIsosurfaceShell.h"
#include "viewer3d/grid/CBoxForChairCut.h"
#include "viewer3d/grid/GridViewState.h"
#include "viewer3d/grid/cShellOptions.h"
#include "viewer3d/scene/clsCube.h"

#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <cmath>

namespace oxel {

namespace {
// The chair cut must stay strictly inside the span of block centres.
constexpr double kChairCutShrink = 0.9999999999999;
// Share of the span between outer block centres that a new box cut takes as its notch length:
// centres from 5 to 95 give 90 * 0.3 = 27.
constexpr double kBoxCutChairFraction = 0.3;
} // namespace

CMorvelGrid::CMorvelGrid()
    : mSingleShells(std::make_unique<cshells>()), mMultipleShells(std::make_unique<cshells>()),
      mBoxCutWithShells(std::make_unique<CBoxCutWithIsosurfaceShell>()) {}

// Defined here, where the cube and cut classes are complete, because the header only declares them
// and the owning pointers need the full types to delete them.
CMorvelGrid::~CMorvelGrid() = default;

void CMorvelGrid::setupGrid(std::int32_t numberXValues, double xBegin, double xDelta,
                            std::int32_t numberYValues, double yBegin, double yDelta,
                            std::span<const double> zLevels, bool bInterpretPositiveZasNegativeZ,
                            double XTwiddle, double YTwiddle, double ZTwiddle) {
  mBlockListCurrent = false;
  mFacesStale = true;
  mXTwiddle = XTwiddle;
  mYTwiddle = YTwiddle;
  mZTwiddle = ZTwiddle;
  // The count setters raise their event at once, with 1 for x and 2 for y. A handler called from
  // here still sees the begins, spacings and z levels of the former grid.
  setNumberXValues(numberXValues);
  setNumberYValues(numberYValues);
  mXBegin = xBegin;
  mYBegin = yBegin;
  // The levels are copied before any sign change, so the host's own list keeps its signs. Depths
  // 10, 20, 30 are stored as -10, -20, -30, which puts the highest level first.
  mZ.assign(zLevels.begin(), zLevels.end());
  if (bInterpretPositiveZasNegativeZ)
    for (double &z : mZ)
      z = -z;
  mZNegated = bInterpretPositiveZasNegativeZ;
  if (mZ.size() < 2 && NumberValuesSetToLessThanTwo)
    NumberValuesSetToLessThanTwo(*this, 3);
  setXDelta(xDelta);
  setYDelta(yDelta);
  // The cube and the box cut both read the levels and spacings, so they come after all of those
  // are stored.
  makeBoundingCube();
  resetBoxCutToBlockCentres();
  // Raised last, so that a handler finds the grid, its cube and its box cut complete.
  if (mNx >= 2 && mNy >= 2 && mZ.size() >= 2 && AllNumberValuesSetToAtLeastTwo)
    AllNumberValuesSetToAtLeastTwo(*this);
}

void CMorvelGrid::setNumberXValues(std::int32_t value) {
  mNx = value;
  if (value < 2 && NumberValuesSetToLessThanTwo)
    NumberValuesSetToLessThanTwo(*this, 1);
}

void CMorvelGrid::setNumberYValues(std::int32_t value) {
  mNy = value;
  if (value < 2 && NumberValuesSetToLessThanTwo)
    NumberValuesSetToLessThanTwo(*this, 2);
}

void CMorvelGrid::setXDelta(double value) {
  mXDelta = value;
}

void CMorvelGrid::setYDelta(double value) {
  mYDelta = value;
}

void CMorvelGrid::makeBoundingCube() {
  auto cube = std::make_unique<clsCube>();
  cube->setXBottom(xMin());
  cube->setyBottom(yMin());
  cube->setzBottom(zMin());
  cube->setxRight(xMax());
  cube->setytop(yMax());
  cube->setZTop(zMax());
  for (int c = 1; c <= 3; ++c)
    cube->setColorArray(c, 0);
  cube->setAlpha_for_Transparency(0.7);
  cube->computeVertices();
  cube->createCornerSpheres();
  // The former cube is destroyed here; a pointer obtained earlier from boundingCube() is no longer
  // valid.
  mBoundingCube = std::move(cube);
}

// Replaces the whole box cut, including one set through setBoxCut. It raises no rebuild flag
// itself; markGeometryForUpdate does that for a new grid.
void CMorvelGrid::resetBoxCutToBlockCentres() {
  std::vector<double> x, y, z;
  getBlockCenters(x, y, z);
  // Centres run in one direction along an axis, so the two ends give the range in either order. An
  // axis without blocks gets 0 to 0, and with it a notch length of 0.
  auto span = [](const std::vector<double> &c, double &low, double &high) {
    if (c.empty()) {
      low = high = 0;
      return;
    }
    low = std::min(c.front(), c.back());
    high = std::max(c.front(), c.back());
  };
  span(x, mBoxCut.XMin, mBoxCut.XMax);
  span(y, mBoxCut.YMin, mBoxCut.YMax);
  span(z, mBoxCut.ZMin, mBoxCut.ZMax);
  mBoxCut.AtXMin = false;
  mBoxCut.AtYMin = true;
  mBoxCut.AtZMin = false;
  mBoxCut.xLength = std::fabs(mBoxCut.XMax - mBoxCut.XMin) * kBoxCutChairFraction;
  mBoxCut.yLength = std::fabs(mBoxCut.YMax - mBoxCut.YMin) * kBoxCutChairFraction;
  mBoxCut.zLength = std::fabs(mBoxCut.ZMax - mBoxCut.ZMin) * kBoxCutChairFraction;
}

// 11 by 11 by 5 levels make 10 * 10 * 4 = 400 blocks.
std::int32_t CMorvelGrid::NumberBlocks_NOT_ISOSURFACE_BLOCKS() const {
  return (mNx - 1) * (mNy - 1) * (numberZValues() - 1);
}

// With 11 levels from 100 at a spacing of -10 the last level is 100 + 10 * -10 = 0, so the minimum
// is 0 and the maximum 100.
double CMorvelGrid::xMin() const {
  return std::min(mXBegin, mXBegin + (mNx - 1) * mXDelta);
}
double CMorvelGrid::xMax() const {
  return std::max(mXBegin, mXBegin + (mNx - 1) * mXDelta);
}
double CMorvelGrid::yMin() const {
  return std::min(mYBegin, mYBegin + (mNy - 1) * mYDelta);
}
double CMorvelGrid::yMax() const {
  return std::max(mYBegin, mYBegin + (mNy - 1) * mYDelta);
}
// Looks at the two ends only, which relies on the levels being in ascending or descending order.
double CMorvelGrid::zMin() const {
  return std::min(mZ.front(), mZ.back());
}
double CMorvelGrid::zMax() const {
  return std::max(mZ.front(), mZ.back());
}

// The hinge limits are the outer block centres: 11 levels from 0 at spacing 10 give 5 for the
// first block and 0 + 9 * 10 + 5 = 95 for the last.
double CMorvelGrid::minimumXHingeValue() const {
  return std::min(mXBegin + mXDelta / 2, mXBegin + (mNx - 2) * mXDelta + mXDelta / 2);
}
double CMorvelGrid::maximumXHingeValue() const {
  return std::max(mXBegin + mXDelta / 2, mXBegin + (mNx - 2) * mXDelta + mXDelta / 2);
}
double CMorvelGrid::minimumYHingeValue() const {
  return std::min(mYBegin + mYDelta / 2, mYBegin + (mNy - 2) * mYDelta + mYDelta / 2);
}
double CMorvelGrid::maximumYHingeValue() const {
  return std::max(mYBegin + mYDelta / 2, mYBegin + (mNy - 2) * mYDelta + mYDelta / 2);
}

namespace {
// The first and the last layer centre of a list of z levels.
std::pair<double, double> outerLayerCentres(const std::vector<double> &z) {
  // Needs at least two levels, which the callers check first. With exactly two, both centres are
  // those of the single layer.
  const std::size_t n = z.size();
  return {(z[0] + z[1]) / 2, (z[n - 2] + z[n - 1]) / 2};
}
} // namespace

// Falls back to 0 without levels and to the level itself when there is only one, since neither
// case has a layer centre.
double CMorvelGrid::minimumZHingeValue() const {
  if (mZ.empty())
    return 0;
  if (mZ.size() == 1)
    return mZ.front();
  const auto [first, last] = outerLayerCentres(mZ);
  return std::min(first, last);
}

double CMorvelGrid::maximumZHingeValue() const {
  if (mZ.empty())
    return 0;
  if (mZ.size() == 1)
    return mZ.front();
  const auto [first, last] = outerLayerCentres(mZ);
  return std::max(first, last);
}

// The z levels are copied, so a later set-up does not change a description already handed out.
ShellGridDescription CMorvelGrid::shellGridDescription() const {
  ShellGridDescription g;
  g.numberXValues = mNx;
  g.numberYValues = mNy;
  g.xBegin = mXBegin;
  g.yBegin = mYBegin;
  g.xDelta = mXDelta;
  g.yDelta = mYDelta;
  g.zValues = mZ;
  g.scale = {mXScale, mYScale, mZScale};
  return g;
}

// Blocks count from 1 in the description but from 0 in the lists, so x[0] is the centre of block
// 1. An axis with fewer than two levels gives an empty list.
void CMorvelGrid::getBlockCenters(std::vector<double> &x, std::vector<double> &y,
                                  std::vector<double> &z) const {
  const ShellGridDescription g = shellGridDescription();
  x.clear();
  y.clear();
  z.clear();
  for (std::int32_t i = 1; i <= mNx - 1; ++i)
    x.push_back(g.blockCentreX(i));
  for (std::int32_t j = 1; j <= mNy - 1; ++j)
    y.push_back(g.blockCentreY(j));
  for (std::int32_t k = 1; k <= numberZValues() - 1; ++k)
    z.push_back(g.blockCentreZ(k));
}

// Takes the distance between the outer block centres, shortened by one part in 10^13: centres 5
// and 95 give just under 90. An axis with a single block gives 0.
double CMorvelGrid::maximumChairCutLength(int dimension) const {
  switch (dimension) {
  case 1:
    return std::fabs(mXBegin + mXDelta / 2 - (mXBegin + (mNx - 2) * mXDelta + mXDelta / 2)) * kChairCutShrink;
  case 2:
    return std::fabs(mYBegin + mYDelta / 2 - (mYBegin + (mNy - 2) * mYDelta + mYDelta / 2)) * kChairCutShrink;
  case 3: {
    if (mZ.size() < 2)
      return 0;
    const auto [first, last] = outerLayerCentres(mZ);
    return std::fabs(first - last) * kChairCutShrink;
  }
  default:
    return 0;
  }
}

// Switching on asks for a rebuild, because the cut may have been built for other values or
// settings. Switching off leaves the flag alone, so a pending rebuild is not forgotten.
void CMorvelGrid::setUseBoxCutWithIsosurfaceShells(bool value) {
  if (value == mUseBoxCutWithShells)
    return;
  mUseBoxCutWithShells = value;
  if (value)
    bShellsNeedUpdate = true;
}

void CMorvelGrid::setUseBoxChairCut(bool value) {
  if (value == mUseBoxChairCut)
    return;
  mUseBoxChairCut = value;
  if (value)
    bChairCutNeedsUpdate = true;
}

// The record is not compared with the present one, so setting equal values also causes a rebuild.
void CMorvelGrid::setBoxCut(const BoxCutRecord &record) {
  mBoxCut = record;
  bChairCutNeedsUpdate = true;
  bShellsNeedUpdate = true;
}

bool CMorvelGrid::bCurrentShellsNeedUpdate() const {
  return mShellMode == enmShellMode_SingleShell ? bIsosurfaceNeedsUpdate : bMultipleShellsNeedUpdate;
}

// Leaves the flag of the single isosurface alone, unlike markGeometryForUpdate. Passing false
// clears the three flags.
void CMorvelGrid::markShellsForUpdate(bool value) {
  bMultipleShellsNeedUpdate = value;
  bChairCutNeedsUpdate = value;
  bShellsNeedUpdate = value;
}

void CMorvelGrid::markGeometryForUpdate(bool value) {
  bIsosurfaceNeedsUpdate = value;
  bMultipleShellsNeedUpdate = value;
  bShellsNeedUpdate = value;
  // A new grid (every picture sets one up) gives the chair cut new faces too: its
  // settings went back to their defaults and its values are those of the new picture.
  bChairCutNeedsUpdate = value;
}

// Gives null for a mode other than the two known ones. The pointer should not be kept, since
// setUpSingleIsosurface replaces the single collection.
cshells *CMorvelGrid::currentShells() {
  switch (mShellMode) {
  case enmShellMode_SingleShell:
    return mSingleShells.get();
  case enmShellMode_MultipleShells:
    return mMultipleShells.get();
  default:
    return nullptr;
  }
}

// Raises 91 when the mode has no collection; the line after relies on that call not returning.
bool CMorvelGrid::bDrawIsosurfaceBoundary() {
  cshells *shells = currentShells();
  if (!shells)
    vbrt::Raise(91);
  return shells->bDrawIsosurfaceBorderOnCube();
}

void CMorvelGrid::setBDrawIsosurfaceBoundary(bool value) {
  cshells *shells = currentShells();
  if (!shells)
    vbrt::Raise(91);
  shells->setBDrawIsosurfaceBorderOnCube(value);
}

// The depth is held at 0 or above before the cast, as a negative count would become a huge string
// length.
void CMorvelGrid::announce(const std::string &text) {
  if (AnnounceMessage)
    AnnounceMessage(*this, std::string(static_cast<std::size_t>(std::max(mAnnounceDepth, 0)), '\t') + text);
}

// The depth grows before the text goes out and shrinks after the closing text, so both carry the
// same tabs: one for an outer pair, two for a pair inside it.
void CMorvelGrid::announceBegin(const std::string &text) {
  ++mAnnounceDepth;
  announce(text);
}

void CMorvelGrid::announceEnd(const std::string &text) {
  // An end without a begin is shown with one tab and leaves the depth at 0 instead of below it.
  if (mAnnounceDepth <= 0)
    mAnnounceDepth = 1;
  announce(text);
  --mAnnounceDepth;
}

// In multiple-shell mode this is the view's own options object, so changes to it reach the view.
// Otherwise the options are new: single-shell mode takes the minimum from the view's level and the
// maximum and count from its boundary options, and without a view they keep their defaults.
std::shared_ptr<cShellOptions> CMorvelGrid::shellOptionsForMode(std::int32_t mode) const {
  if (mode == enmShellMode_MultipleShells && mView)
    return mView->ShellOptions_MultipleShells;
  auto options = std::make_shared<cShellOptions>();
  if (mode == enmShellMode_SingleShell && mView) {
    options->setMinValue(mView->dLevelToHitIfDrawingIsoSurface);
    options->setMaxValue(mView->ShellOptions_SingleIsosurfaceBoundary->maxValue());
    options->setNumberShells(mView->ShellOptions_SingleIsosurfaceBoundary->numberShells());
  }
  return options;
}

void CMorvelGrid::setUpSingleIsosurface(std::span<const double> values, double level, double badPointCutoff) {
  if (AnnounceRenderingMessage)
    AnnounceRenderingMessage(*this, "Calculating auxiliary quantities for isosurface...");
  // Built aside and swapped in at the end, so the former isosurface stays in place if the set-up
  // raises. References from singleShells() end with the swap.
  auto fresh = std::make_unique<cshells>();
  cShellOptions levels;
  // Equal limits and a count of one ask for a single shell at the level itself; a level of 2.5
  // gives the range 2.5 to 2.5.
  levels.setMinValue(level);
  levels.setMaxValue(level);
  levels.setNumberShells(1);
  fresh->tearDown(mStatusLogger);
  fresh->setUpShells(levels, values, badPointCutoff, mBackToFront, shellGridDescription(), mStatusLogger,
                     true);
  mSingleShells = std::move(fresh);
}

void CMorvelGrid::setUpMultipleShells(std::span<const double> values, const cShellOptions &options,
                                      double badPointCutoff) {
  if (AnnounceRenderingMessage)
    AnnounceRenderingMessage(*this, "Calculating auxiliary quantities for isosurface shells...");
  // The collection is emptied and refilled in place, so references from multipleShells() stay
  // valid. The rebuild flag is not cleared here; that is left to the caller.
  mMultipleShells->tearDown(mStatusLogger);
  mMultipleShells->setUpShells(options, values, badPointCutoff, mBackToFront, shellGridDescription(),
                               mStatusLogger, true);
}

} // namespace oxel
