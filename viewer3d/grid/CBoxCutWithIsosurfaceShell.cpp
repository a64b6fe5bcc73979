/*
 * Cuts a rectangular notch from one corner of a block grid and prepares the pieces that draw what
 * is left. Each axis is made ascending and turned into a NotchAxis, which clamps the notch depth
 * and yields cell ranges and node lists. From these, setup fills three ranges of whole cells, the
 * thin layers that close the gap up to the notch walls, and the painted planes. Drawing needs a
 * completed setup.
 */
#include "viewer3d/grid/CBoxCutWithIsosurfaceShell.h"

#include "viewer3d/util/modUtilities.h"

#include <cmath>
#include <utility>

namespace oxel {

namespace {

// The notch depth the grid allows along an axis (as its largest chair-cut length).
constexpr double kLongestNotch = 0.9999999999999;

using CellRange = std::pair<std::int32_t, std::int32_t>;

// One axis of the notch: the wall, the count k (one more than the block centres strictly on
// the notch's side of the wall) and the cell ranges and node lists that follow from them.
struct NotchAxis {
  std::span<const double> c;
  bool atMin = false;
  std::int32_t n = 0, k = 1;
  double length = 0, wall = 0;

  // Centres count from 1, and cell i lies between centre(i) and centre(i + 1).
  double centre(std::int32_t i) const { return c[static_cast<std::size_t>(i - 1)]; }
  CellRange all() const { return {1, n - 1}; }
  // The cell that holds the wall counts as notch. With centres 0, 10, 20, 30 and a depth of 15
  // from the minimum, the wall is at 15 and k is 3: cells 1 and 2 are notch, cell 3 is outside.
  CellRange outside() const { return atMin ? CellRange{k, n - 1} : CellRange{1, n - k}; }
  CellRange notch() const { return atMin ? CellRange{1, k - 1} : CellRange{n - k + 1, n - 1}; }

  struct Nodes {
    std::vector<double> nodes;
    std::vector<std::int32_t> cells;
  };
  // The part of the wall's cell that lies behind the wall: 15 to 20 in cell 2 in the example. It
  // needs k > 1, or it would name a cell beyond the grid.
  Nodes thin() const {
    if (atMin)
      return {{wall, centre(k)}, {k - 1}};
    return {{centre(n - k + 1), wall}, {n - k + 1}};
  }
  // The notch's own extent up to the wall: nodes 0, 10, 15 in the example. An entry of cells names
  // the grid cell holding the interval between two neighbouring nodes, here 1, 2.
  Nodes inside() const {
    Nodes l;
    if (atMin) {
      for (std::int32_t i = 1; i <= k - 1; ++i) {
        l.nodes.push_back(centre(i));
        l.cells.push_back(i);
      }
      l.nodes.push_back(wall);
      return l;
    }
    l.nodes.push_back(wall);
    for (std::int32_t i = n - k + 2; i <= n; ++i)
      l.nodes.push_back(centre(i));
    for (std::int32_t i = n - k + 1; i <= n - 1; ++i)
      l.cells.push_back(i);
    return l;
  }
  // Joins inside and thin. The wall splits its cell, so that cell is named twice: nodes 0, 10, 15,
  // 20 go with cells 1, 2, 2.
  Nodes through() const {
    Nodes l;
    if (atMin) {
      l = inside();
      l.nodes.push_back(centre(k));
      l.cells.push_back(k - 1);
      return l;
    }
    l.nodes = {centre(n - k + 1), wall};
    l.cells = {n - k + 1, n - k + 1};
    for (std::int32_t i = n - k + 2; i <= n; ++i)
      l.nodes.push_back(centre(i));
    for (std::int32_t i = n - k + 2; i <= n - 1; ++i)
      l.cells.push_back(i);
    return l;
  }
};

NotchAxis notchAxis(std::span<const double> c, bool atMin, double length) {
  NotchAxis a;
  a.c = c;
  a.atMin = atMin;
  a.n = static_cast<std::int32_t>(c.size());
  if (a.n == 0)
    return a;
  // Lengths outside the model would give no valid cell: keep them inside it.
  const double longest = std::fabs(c.back() - c.front()) * kLongestNotch;
  // An infinite depth becomes 0 here, not the longest one, and a NaN never reaches the wall.
  if (!std::isfinite(length) || length < 0)
    length = 0;
  // The factor just under 1 keeps the wall short of the opposite end centre, so thin() still has a
  // centre behind the wall to use.
  a.length = std::min(length, longest);
  a.wall = atMin ? c.front() + a.length : c.back() - a.length;
  a.k = atMin ? modChairCuts::findUpperNodeIndex(a.wall, c)
              : modChairCuts::findLowerNodeIndexFromTop(a.wall, c);
  return a;
}

} // namespace

CBoxCutWithIsosurfaceShell::CBoxCutWithIsosurfaceShell()
    : mBoundary(std::make_unique<CBoundaryPlanesBoxCutOfShell>()) {}

void CBoxCutWithIsosurfaceShell::tearDown() {
  if (mBoundary)
    mBoundary->tearDown();
  if (mPart)
    mPart->tearDown();
}

void CBoxCutWithIsosurfaceShell::setup(std::span<const double> dLevelsForPlanarIsoThings,
                                       std::span<const double> dLevels, const BoxCutRecord &boxCut,
                                       std::span<const double> xCentres, std::span<const double> yCentres,
                                       std::span<const double> zCentres,
                                       const modMarchingTetrahedrons::VolumeScale &scale,
                                       std::span<const double> values, double badPointCutoff,
                                       const CutSetupContext &context) {
  using modUtilities::Max;
  using modUtilities::Min;
  mPart = std::make_unique<CBoxCutPartOfBoxCutWithShell>();
  const AscendingAxis axes[3] = {modChairCuts::ascendingAxis(xCentres), modChairCuts::ascendingAxis(yCentres),
                                 modChairCuts::ascendingZAxis(zCentres)};
  for (std::size_t a = 0; a < 3; ++a)
    mAscending[a] = axes[a].nodes;
  mZDescending = axes[2].wasDescending;
  const CutNodes grid{mAscending[0],         mAscending[1],         mAscending[2], axes[0].wasDescending,
                      axes[1].wasDescending, axes[2].wasDescending, values,        badPointCutoff};

  const NotchAxis x = notchAxis(mAscending[0], boxCut.AtXMin, boxCut.xLength);
  const NotchAxis y = notchAxis(mAscending[1], boxCut.AtYMin, boxCut.yLength);
  const NotchAxis z = notchAxis(mAscending[2], boxCut.AtZMin, boxCut.zLength);
  const NotchAxis *notch[3] = {&x, &y, &z};
  // The middle of the notch.
  const auto middle = [](const NotchAxis &a) {
    if (a.n == 0)
      return 0.0;
    return a.atMin ? a.centre(1) + a.length / 2 : a.centre(a.n) - a.length / 2;
  };
  mPart->setCenterPointCoordinates(middle(x), middle(y), middle(z));

  // The three blocks fill all but the notch without overlap. With the example on every axis they
  // hold 9 + 6 + 4 = 19 cells, the grid's 27 less the notch's 8.
  const CellRange ranges[3][3] = {{x.outside(), y.all(), z.all()},
                                  {x.notch(), y.outside(), z.all()},
                                  {x.notch(), y.notch(), z.outside()}};
  for (std::size_t piece = 0; piece < 3; ++piece) {
    CBlocksAroundBoxCut &blocks = mBlocksAround[piece];
    for (int a = 0; a < 3; ++a) {
      blocks.setBoxCutIndex(a, 1, ranges[piece][a].first);
      blocks.setBoxCutIndex(a, 2, ranges[piece][a].second);
    }
    // Must run while the indices still count along the ascending centres, before the turn below.
    blocks.calculate_centerPoint(mAscending[0], mAscending[1], mAscending[2]);
    // The shells keep their cells in the grid's own order along every axis.
    for (int a = 0; a < 3; ++a)
      if (axes[a].wasDescending) {
        // Ascending cell i is cell n - i on a descending axis, and the ends swap to keep the lower
        // one first: with n = 4, cells 1 to 2 become 2 to 3.
        const std::int32_t n = notch[a]->n;
        blocks.setBoxCutIndex(a, 1, n - ranges[piece][a].second);
        blocks.setBoxCutIndex(a, 2, n - ranges[piece][a].first);
      }
  }

  // A notch without depth on some axis has k = 1 there and removes nothing.
  if (x.k > 1 && y.k > 1 && z.k > 1) {
    // One layer per wall, split like the cell ranges: through() lets the earlier layers cover the
    // edges where walls meet, and inside() keeps the later ones off them.
    const NotchAxis::Nodes lists[3][3] = {{x.thin(), y.through(), z.through()},
                                          {x.inside(), y.thin(), z.through()},
                                          {x.inside(), y.inside(), z.thin()}};
    for (int which = 0; which < 3; ++which) {
      const auto &l = lists[which];
      mPart->setupBlocks(which, dLevels, l[0].nodes, l[0].cells, l[1].nodes, l[1].cells, l[2].nodes,
                         l[2].cells, grid, scale);
    }
  } else {
    for (int which = 0; which < 3; ++which)
      mPart->setThereAreNoBlocks(which);
  }

  BoxCutRecord walls = boxCut;
  const auto limits = [](const std::vector<double> &c, double &low, double &high) {
    if (c.empty())
      return;
    low = Min(c.front(), c.back());
    high = Max(c.front(), c.back());
  };
  limits(mAscending[0], walls.XMin, walls.XMax);
  limits(mAscending[1], walls.YMin, walls.YMax);
  limits(mAscending[2], walls.ZMin, walls.ZMax);
  // The walls and the sides stand where the clamped notch does.
  walls.xLength = x.length;
  walls.yLength = y.length;
  walls.zLength = z.length;
  mPart->setupPlanes(dLevelsForPlanarIsoThings, walls, grid, context);

  mBoundary = std::make_unique<CBoundaryPlanesBoxCutOfShell>();
  mBoundary->setup(dLevelsForPlanarIsoThings, walls, grid, context);
}

void CBoxCutWithIsosurfaceShell::spitOutOpenGL(const CutDrawingArguments &arguments) const {
  if (mBoundary)
    mBoundary->spitOutOpenGL(true, arguments);
  if (mPart) {
    // mPart is a single entry, so its layers and walls are ordered as a whole against the three
    // cell ranges.
    const ICanSpitOutOpenGL *pieces[4] = {&mBlocksAround[0], &mBlocksAround[1], &mBlocksAround[2],
                                          mPart.get()};
    modChairCuts::spitOutOpenGLBackToFront(pieces, arguments);
  }
  if (mBoundary)
    mBoundary->spitOutOpenGL(false, arguments);
}

} // namespace oxel
