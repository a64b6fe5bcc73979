/*
 * Turns the block values around a notch wall into one triangle list per shell level, then draws
 * those lists without computing them again. The set-up copies the nodes, blends the corner values
 * of every cell, marches each cell once per level and notes which stretch of the level's list the
 * cell owns. Drawing walks the cells in view order and fetches each stretch by cell. Storing and
 * fetching share one cell numbering, so the two must change together.
 */
#include "viewer3d/grid/CBlockLayerForBoxCutAndShell.h"

#include "viewer3d/grid/BlockFaceArrays.h"
#include "viewer3d/grid/CutCellWalk.h"
#include "viewer3d/grid/CutColours.h"
#include "viewer3d/grid/IStatusLogger.h"
#include "viewer3d/scene/CLighting.h"

#include "platform/vbrt/Format.h"

#include <GL/gl.h>

#include <memory>

namespace oxel {

using namespace modMarchingTetrahedrons;

namespace {
constexpr int kSplitVariant = 1;
constexpr double kEdgeTolerance = 1e-8;
} // namespace

// Takes 1-based cell numbers and gives a 0-based place, x fastest. With 3 nodes in x and 4 in y
// there are 2 by 3 cells per z row, so cell (2, 3, 2) lands at 1 + 2 * 2 + 1 * 6 = 11. The x and y
// axes must hold nodes, since the unsigned size less one would wrap round on an empty axis.
std::size_t CBlockLayerForBoxCutAndShell::cellIndex(std::int32_t i, std::int32_t j, std::int32_t k) const {
  const std::size_t cx = mNodes[0].size() - 1, cy = mNodes[1].size() - 1;
  return static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(j - 1) * cx +
         static_cast<std::size_t>(k - 1) * cx * cy;
}

void CBlockLayerForBoxCutAndShell::setup(std::span<const double> dLevels, std::span<const double> theXs,
                                         std::span<const std::int32_t> cellX, std::span<const double> theYs,
                                         std::span<const std::int32_t> cellY, std::span<const double> theZs,
                                         std::span<const std::int32_t> cellZ, const CutNodes &grid,
                                         const VolumeScale &scale) {
  mLevels.assign(dLevels.begin(), dLevels.end());
  mNodes[0].assign(theXs.begin(), theXs.end());
  mNodes[1].assign(theYs.begin(), theYs.end());
  mNodes[2].assign(theZs.begin(), theZs.end());
  // Made before the early return below, so that a layer too small to have cells still answers for
  // each of its levels, with empty ranges and no triangles.
  mLevelTriangles.assign(mLevels.size(), {});
  const auto nX = static_cast<std::int32_t>(theXs.size()), nY = static_cast<std::int32_t>(theYs.size()),
             nZ = static_cast<std::int32_t>(theZs.size());
  // A cell needs two nodes along each axis.
  if (nX < 2 || nY < 2 || nZ < 2)
    return;
  const std::size_t cells = static_cast<std::size_t>(nX - 1) * (nY - 1) * (nZ - 1);
  for (LevelTriangles &level : mLevelTriangles)
    level.ranges.assign(cells, CellTriangleRange{});
  // The middle of the first and last node is the middle of the layer because the nodes ascend.
  mCentre = {(theXs.front() + theXs.back()) / 2, (theYs.front() + theYs.back()) / 2,
             (theZs.front() + theZs.back()) / 2};

  // The eight corner values of every cell, blended once for all levels.
  const auto &offsets = CubeCornerOffsets();
  std::vector<std::array<double, 8>> cornerValues(cells);
  // An offset of 0 lands on the cell's lower node and an offset of 1 on its upper one; i, j and k
  // count from 1, so the lower node of cell i is theXs[i - 1].
  const auto corner = [&](std::int32_t i, std::int32_t j, std::int32_t k, std::size_t l) {
    return CutPoint{theXs[i - 1] + offsets[l].x * (theXs[i] - theXs[i - 1]),
                    theYs[j - 1] + offsets[l].y * (theYs[j] - theYs[j - 1]),
                    theZs[k - 1] + offsets[l].z * (theZs[k] - theZs[k - 1])};
  };
  for (std::int32_t i = 1; i < nX; ++i)
    for (std::int32_t j = 1; j < nY; ++j)
      for (std::int32_t k = 1; k < nZ; ++k)
        for (std::size_t l = 0; l < 8; ++l) {
          const CutPoint p = corner(i, j, k, l);
          // The block-centre cell comes from the interval and not from a search by position. A
          // corner on a node shared by two intervals is therefore blended within the block cell of
          // the interval being worked on.
          cornerValues[cellIndex(i, j, k)][l] = modChairCuts::interpolateTrilinear(
              p.x, p.y, p.z, cellX[static_cast<std::size_t>(i - 1)], cellY[static_cast<std::size_t>(j - 1)],
              cellZ[static_cast<std::size_t>(k - 1)], grid);
        }

  auto cell = std::make_unique<MarchingCell>();
  for (std::size_t level = 0; level < mLevels.size(); ++level) {
    const double v = mLevels[level];
    LevelTriangles &out = mLevelTriangles[level];
    for (std::int32_t i = 1; i < nX; ++i)
      for (std::int32_t j = 1; j < nY; ++j)
        for (std::int32_t k = 1; k < nZ; ++k) {
          // One scratch cell serves all cells and levels, so its count and volumes go back to zero
          // here; otherwise a cell would carry on from the triangles of the one before.
          cell->triangleCount = 0;
          cell->volumeTotal = 0;
          cell->badVolumeTotal = 0;
          const auto &values = cornerValues[cellIndex(i, j, k)];
          bool missing = false, above = true, below = true;
          for (std::size_t l = 0; l < 8; ++l) {
            const CutPoint p = corner(i, j, k, l);
            MakePoint(cell->corner[l], p.x, p.y, p.z);
            cell->value[l] = values[l];
            // One corner at or below the cutoff drops the whole cell, because a surface through it
            // would rest on a value that is not there.
            missing = missing || values[l] <= grid.badPointCutoff;
            // Both tests are strict. For level 5, corners from 6 to 9 skip the cell, while a
            // corner of exactly 5 among them keeps it.
            above = above && values[l] > v;
            below = below && values[l] < v;
          }
          if (missing || above || below)
            continue;
          for (int t = 1; t <= 6; ++t) {
            const auto &c = TetrahedronCorners(kSplitVariant, t);
            MarchTetrahedra(v, *cell, 0, 0, 0, c[0], c[1], c[2], c[3], mCaseCounts, mCaseExcluded,
                            grid.badPointCutoff, scale, kEdgeTolerance);
          }
          const std::int32_t m = cell->triangleCount;
          if (m <= 0)
            continue;
          StoreTetrahedronTriangles(*cell);
          const auto c = static_cast<std::int32_t>(out.triangles.size());
          // Ranges are 1-based with both ends included: with 10 triangles already stored, a cell
          // that adds 3 gets 11 to 13. The size must be read before the triangles are appended.
          out.ranges[cellIndex(i, j, k)] = {c + 1, c + m};
          for (std::int32_t t = 1; t <= m; ++t)
            out.triangles.push_back(cell->triangle[static_cast<std::size_t>(t)]);
        }
  }
}

double CBlockLayerForBoxCutAndShell::getDistanceToCenterPoint(const CutPoint &viewPoint) const {
  return DistancetoPoint(mCentre, viewPoint);
}

CBlockLayerForBoxCutAndShell::CellTriangleRange
CBlockLayerForBoxCutAndShell::cellRange(std::size_t level, std::int32_t i, std::int32_t j,
                                        std::int32_t k) const {
  const LevelTriangles &l = levelTriangles(level);
  // An axis of n nodes has n - 1 cells, so an index equal to the node count is already outside.
  // Empty ranges mean that the layer has no cells at all.
  if (l.ranges.empty() || i < 1 || j < 1 || k < 1 || i >= numberNodes(0) || j >= numberNodes(1) ||
      k >= numberNodes(2))
    return {};
  return l.ranges[cellIndex(i, j, k)];
}

void CBlockLayerForBoxCutAndShell::spitOutOpenGL(const CutDrawingArguments &a) const {
  // Without a lighting object the level colours are used as if a colour material were tracked.
  const bool tracks = !a.lighting || a.lighting->bAnyTrackColorMaterial();
  for (std::size_t level = 1; level <= mLevels.size(); ++level) {
    const double v = mLevels[level - 1];
    const std::array<double, 3> rgb = levelColour(a, v);
    const double alpha = a.bTransparencyBasedOnValue
                             ? alphaForValue(v, a.dMinimumViewValue, a.dMaximumViewValue)
                             : a.alpha_for_Transparency_IfNotTransparencyBasedOnValue;
    // Without a tracked colour material the layer takes no colour of its own.
    applyLevelColour(a, tracks ? rgb : std::array<double, 3>{}, tracks ? alpha : 0);
    const LevelTriangles &triangles = levelTriangles(level);
    if (triangles.triangles.empty() || !a.loops)
      continue;
    const GridDrawingOrder &o = *a.loops;
    // Kept as a double so that the progress below is a true fraction: 2 of 8 outer cells gives
    // 0.25, where whole numbers would give 0.
    const double outerCells = numberNodes(outerLoopAxis(o)) - 1;
    const std::array<std::array<std::int32_t, 2>, 3> cells = {
        {{1, numberNodes(0) - 1}, {1, numberNodes(1) - 1}, {1, numberNodes(2) - 1}}};
    // Opened only after the level's colour is set and the empty levels are passed over, so each
    // glBegin meets its glEnd below.
    glBegin(GL_TRIANGLES);
    walkCellsBackToFront(
        o, cells,
        [&](std::int32_t count) {
          if (a.statusLogger)
            a.statusLogger->setStatusText(" Surface (" + vbrt::Format(count / outerCells, "0%"));
        },
        [&](std::int32_t i, std::int32_t j, std::int32_t k) {
          const CellTriangleRange r = cellRange(level, i, j, k);
          // A cell without triangles has the range (0, -1), which runs this loop no times.
          for (std::int32_t t = r.first; t <= r.last; ++t)
            for (const MeshVertex &vertex : triangles.triangles[static_cast<std::size_t>(t - 1)].vertex) {
              glNormal3d(vertex.nx, vertex.ny, vertex.nz);
              glVertex3d(vertex.x - a.origin[0], vertex.y - a.origin[1], vertex.z - a.origin[2]);
            }
        });
    glEnd();
  }
}

void CBlockLayerForBoxCutAndShell::tearDown() {
  for (auto &axis : mNodes)
    axis.clear();
  mLevelTriangles.clear();
}

} // namespace oxel
