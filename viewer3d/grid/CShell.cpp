/*
 * Builds the surface on which block values equal a level, with flat caps on the six sides of the
 * box, and sends both to OpenGL. Values sit at block centres, so a cell joins eight neighbouring
 * centres and is split into six tetrahedra. updateShellForLevel clears the old result, then runs
 * capPass and surfacePass, which share the scratch cell mCell and borrow the grid and values for
 * that call only. Drawing reads the stored triangles, and can follow a viewing order only if the
 * update recorded a triangle range per cell. Vertices keep full coordinates until the origin is
 * taken off on sending.
 */
#include "viewer3d/grid/CShell.h"

#include "viewer3d/grid/IStatusLogger.h"
#include "viewer3d/grid/ViewingEye.h"

#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace oxel {

using namespace modMarchingTetrahedrons;

namespace {

constexpr double kEpsilon = 1e-8;
// Both passes must split cells the same way, so that the edges of the caps meet the edges of the
// surface.
constexpr int kShellDecomposition = 2;

// The four corners of each side of a cell, sides 1..6 (xMin, xMax, yMin, yMax, zMin, zMax).
const std::array<std::array<int, 4>, 7> kSideCorners = {
    {{}, {0, 3, 7, 4}, {5, 6, 2, 1}, {3, 2, 6, 7}, {0, 4, 5, 1}, {0, 1, 2, 3}, {4, 7, 6, 5}}};

// Axes count from 1 here, to match the boundary flags: sides 3 and 4 both give 2, the y axis.
// capPass counts its axes from 0.
int axisOfSide(int side) {
  return (side + 1) / 2;
}

void show(IStatusLogger *logger, const std::string &text) {
  if (logger)
    logger->setStatusText(text);
}

// Marks which corners of cell (k, j, l) sit on the first or last block of each axis.
BoundaryFlags boundaryFlagsOf(const ShellGridDescription &grid, std::int32_t k, std::int32_t j,
                              std::int32_t l) {
  BoundaryFlags flags{};
  const auto &offsets = CubeCornerOffsets();
  // One less than the number of edges is the number of the last block. With 5 x values the last
  // block is 4, so cell 3, which joins blocks 3 and 4, has its far corners flagged.
  const std::int32_t last[4] = {0, grid.numberXValues - 1, grid.numberYValues - 1, grid.numberZValues() - 1};
  for (std::size_t c = 0; c < 8; ++c) {
    const std::int32_t index[4] = {0, k + offsets[c].x, j + offsets[c].y, l + offsets[c].z};
    for (int axis = 1; axis <= 3; ++axis)
      flags[static_cast<std::size_t>(axis)][c] = index[axis] == 1 || index[axis] == last[axis];
  }
  return flags;
}

// Whether the eye sees the side of the triangle its vertices turn counter-clockwise to,
// the side OpenGL takes as the front.
bool frontSeen(const MeshTriangle &t, const ViewingEye *eye, const std::array<double, 3> &origin) {
  // Without an eye every triangle counts as seen from the front.
  if (!eye)
    return true;
  const MeshVertex &a = t.vertex[0], &b = t.vertex[1], &c = t.vertex[2];
  const double u[3] = {b.x - a.x, b.y - a.y, b.z - a.z}, v[3] = {c.x - a.x, c.y - a.y, c.z - a.z};
  // The cross product of two edges gives the normal of the counter-clockwise side; its length does
  // not matter, as only the sign is used below.
  const double w[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  // For an eye at infinity, at is a direction and is used as it stands. Otherwise it is a point
  // relative to the origin, so the vertex has to be shifted before subtracting.
  const double to[3] = {eye->atInfinity ? eye->at[0] : eye->at[0] - (a.x - origin[0]),
                        eye->atInfinity ? eye->at[1] : eye->at[1] - (a.y - origin[1]),
                        eye->atInfinity ? eye->at[2] : eye->at[2] - (a.z - origin[2])};
  // A triangle seen exactly edge-on gives 0 and counts as front.
  return w[0] * to[0] + w[1] * to[1] + w[2] * to[2] >= 0;
}

// Must run between glBegin and glEnd. The normal goes first because glVertex takes whatever normal
// is current.
void sendTriangle(const MeshTriangle &t, const std::array<double, 3> &origin) {
  for (const MeshVertex &v : t.vertex) {
    glNormal3d(v.nx, v.ny, v.nz);
    glVertex3d(v.x - origin[0], v.y - origin[1], v.z - origin[2]);
  }
}

} // namespace

void CShell::updateShellAtOwnLevel(std::span<const double> values, double badPointCutoff,
                                   bool bDrawSurfaceBackToFront, const ShellGridDescription &grid,
                                   IStatusLogger *statusLogger) {
  updateShellForLevel(values, mLevel, badPointCutoff, bDrawSurfaceBackToFront, grid, statusLogger);
}

// Replaces the whole surface. The grid and values must stay alive for the length of the call, but
// not after it.
void CShell::updateShellForLevel(std::span<const double> values, double level, double badPointCutoff,
                                 bool bDrawSurfaceBackToFront, const ShellGridDescription &grid,
                                 IStatusLogger *statusLogger) {
  // Checked before any member is touched, so the former surface survives when this raises.
  if (static_cast<std::int64_t>(values.size()) < grid.numberBlocks())
    vbrt::Raise(9);
  mLevel = level;
  const std::string former = statusLogger ? statusLogger->getStatusText() : std::string();
  const std::string prefix = "Iso Update Level=" + vbrt::Format(level, "0.00E+0");
  show(statusLogger, prefix + ": Working");

  mCaseCounts.fill(0);
  mSkipCases.fill(false);
  const std::int32_t nx = grid.numberXValues, ny = grid.numberYValues, nz = grid.numberZValues();
  mRanges.clear();
  mRangeNx = std::max(nx - 1, 0);
  mRangeNy = std::max(ny - 1, 0);
  // One range per block, filled only on request; an empty list is what later tells the drawing
  // methods to use list order. Cells without triangles keep the default range, which the drawing
  // loops rely on to yield no index.
  if (bDrawSurfaceBackToFront)
    mRanges.assign(static_cast<std::size_t>(std::max<std::int64_t>(grid.numberBlocks(), 0)),
                   CellTriangleRange{});

  const double zExtent =
      nz > 1 ? std::fabs(grid.zValues[static_cast<std::size_t>(nz - 2)] - grid.zValues[0]) : 0.0;
  mMaximumVolume =
      zExtent * (nx - 1) * (ny - 1) * grid.xDelta * grid.yDelta * grid.scale.x * grid.scale.y * grid.scale.z;
  mVolumeAbove = 0;
  mTriangles.clear();
  // The shades belong to the old triangles. litShades compares the vertex count but not the
  // vertices, so without this a new surface of equal size would be drawn in the old shades.
  mLit = {};
  for (auto &side : mCaps)
    side.clear();
  mBadPointCutoff = badPointCutoff;
  mGrid = &grid;
  mValues = values;
  // Three edges give two block centres, the fewest that make a cell. A smaller grid ends with an
  // empty surface and no caps.
  if (nx >= 3 && ny >= 3 && nz >= 3) {
    mBox = grid.boxOfBlockCentres();
    // These lists start at 0 while blocks start at 1, so the centre of block k is at k - 1.
    mCentres = {std::vector<double>(), std::vector<double>(), std::vector<double>()};
    for (std::int32_t i = 1; i <= nx - 1; ++i)
      mCentres[0].push_back(grid.blockCentreX(i));
    for (std::int32_t j = 1; j <= ny - 1; ++j)
      mCentres[1].push_back(grid.blockCentreY(j));
    for (std::int32_t l = 1; l <= nz - 1; ++l)
      mCentres[2].push_back(grid.blockCentreZ(l));
    const auto &offsets = CubeCornerOffsets();
    // Offsets are worked out once from block (1, 1, 1) and then added to the index of any cell.
    // This relies on blockIndex being linear and giving 0 for that first block.
    for (std::size_t c = 0; c < 8; ++c)
      mCornerOffsets[c] = grid.blockIndex(1 + offsets[c].x, 1 + offsets[c].y, 1 + offsets[c].z);
    capPass(prefix, statusLogger);
    show(statusLogger, prefix + ": Surface Calcs...");
    surfacePass(prefix, statusLogger);
  }
  // Drops the borrowed grid and values, which may not outlive the caller's data.
  mGrid = nullptr;
  mValues = {};
  show(statusLogger, prefix + ": DONE");
  show(statusLogger, former);
}

// Cells along an edge of the box are visited once for each side they touch, as each visit adds
// caps for one side only.
void CShell::capPass(const std::string &prefix, IStatusLogger *statusLogger) {
  const ShellGridDescription &g = *mGrid;
  const std::int32_t nx = g.numberXValues, ny = g.numberYValues, nz = g.numberZValues();
  double p = 0;
  auto progress = [&](std::int32_t levels) {
    // Each side adds up to a little under 1, and the sum is divided by the six sides when shown.
    // The test avoids dividing by zero.
    p += levels > 1 ? 1.0 / (levels - 1) : 0.0;
    show(statusLogger, prefix + ": Boundary: " + vbrt::Format(p / 6, "0.0%"));
  };
  // Each side fixes one axis at its first or last cell and walks the other two.
  const std::int32_t levels[3] = {nx, ny, nz};
  for (int side = 1; side <= 6; ++side) {
    const int axis = (side - 1) / 2;
    // Picks the two remaining axes: for side 3 the fixed axis is 1 (y), the outer loop runs over x
    // and the inner over z.
    const int outer = axis == 0 ? 1 : 0;
    const int inner = axis == 2 ? 1 : 2;
    std::int32_t cell[3];
    // Odd sides take the first cell, even sides the last. Six edges make five blocks and four
    // cells, so the last cell is 6 - 2 = 4.
    cell[axis] = side % 2 == 1 ? 1 : levels[axis] - 2;
    for (cell[outer] = 1; cell[outer] <= levels[outer] - 2; ++cell[outer]) {
      progress(levels[outer]);
      for (cell[inner] = 1; cell[inner] <= levels[inner] - 2; ++cell[inner])
        addBoundaryCaps(side, cell[0], cell[1], cell[2]);
    }
  }
}

// Loads values only and leaves the corners as they were, since most of the work of a cell can be
// skipped once its values show no cut. The reset of the triangle count matters too: surfacePass
// reads it even for cells it never marches.
void CShell::loadValues(std::int32_t k, std::int32_t j, std::int32_t l) {
  const std::int64_t base = mGrid->blockIndex(k, j, l);
  for (std::size_t c = 0; c < 8; ++c)
    mCell.value[c] = mValues[static_cast<std::size_t>(base + mCornerOffsets[c])];
  mCell.triangleCount = 0;
  mCell.volumeTotal = 0;
  mCell.badVolumeTotal = 0;
}

// Needed before any clipping or marching, which work on the corner positions.
void CShell::loadCorners(std::int32_t k, std::int32_t j, std::int32_t l) {
  const auto &offsets = CubeCornerOffsets();
  for (std::size_t c = 0; c < 8; ++c)
    MakePoint(mCell.corner[c], mCentres[0][static_cast<std::size_t>(k - 1 + offsets[c].x)],
              mCentres[1][static_cast<std::size_t>(j - 1 + offsets[c].y)],
              mCentres[2][static_cast<std::size_t>(l - 1 + offsets[c].z)]);
}

// Chooses between two ways to cap a side. If a corner is below the level the side has to be
// clipped; if none is, the whole face is covered. A corner exactly at the level does not count as
// below.
void CShell::addBoundaryCaps(int side, std::int32_t k, std::int32_t j, std::int32_t l) {
  loadValues(k, j, l);
  loadCorners(k, j, l);
  const BoundaryFlags flags = boundaryFlagsOf(*mGrid, k, j, l);
  const bool someBelow =
      std::any_of(mCell.value.begin(), mCell.value.end(), [&](double v) { return v < mLevel; });
  if (someBelow) {
    for (int t = 1; t <= 6; ++t) {
      // Lists all four faces of the tetrahedron, so a cell offers 24 triangles, inner faces
      // included; side and flags go along to the clipping call.
      const auto &c = TetrahedronCorners(kShellDecomposition, t);
      const int faces[4][3] = {
          {c[0], c[1], c[2]}, {c[0], c[1], c[3]}, {c[0], c[2], c[3]}, {c[1], c[2], c[3]}};
      for (const auto &f : faces)
        ClipBoundaryTriangle(side, mCaps, f[0], f[1], f[2], flags, mLevel, mCell, mBox, kEpsilon);
    }
    return;
  }
  const auto &s = kSideCorners[static_cast<std::size_t>(side)];
  const auto &axisFlags = flags[static_cast<std::size_t>(axisOfSide(side))];
  // A full face is added only if its four corners all lie on an outermost block of this axis.
  if (!std::all_of(s.begin(), s.end(), [&](int c) { return axisFlags[static_cast<std::size_t>(c)]; }))
    return;
  auto corner = [&](int c) { return mCell.corner[static_cast<std::size_t>(c)]; };
  auto &caps = mCaps[static_cast<std::size_t>(side)];
  MeshTriangle t;
  // Splits the face along the diagonal from its first to its third corner; side 1 gives corners 0,
  // 3, 7 and 0, 7, 4.
  t.vertex = {corner(s[0]), corner(s[1]), corner(s[2])};
  caps.push_back(t);
  t.vertex = {corner(s[0]), corner(s[2]), corner(s[3])};
  caps.push_back(t);
}

// Both tests are strict. At level 5, eight corners of 6 are Above, but a single corner of exactly
// 5 makes the cell Cut, so it is marched rather than skipped.
CShell::CellSide CShell::sideOfLoadedCell() const {
  const auto &v = mCell.value;
  if (std::all_of(v.begin(), v.end(), [&](double x) { return x > mLevel; }))
    return CellSide::Above;
  if (std::all_of(v.begin(), v.end(), [&](double x) { return x < mLevel; }))
    return CellSide::Below;
  return CellSide::Cut;
}

// Overwrites the values in mCell, so it must finish before surfacePass loads its first cell. Each
// cut cell is later given room for 12 triangles: six tetrahedra with at most two each.
std::int64_t CShell::countCutCells() {
  const std::int32_t nx = mGrid->numberXValues, ny = mGrid->numberYValues, nz = mGrid->numberZValues();
  std::int64_t cut = 0;
  for (std::int32_t k = 1; k <= nx - 2; ++k)
    for (std::int32_t j = 1; j <= ny - 2; ++j)
      for (std::int32_t l = 1; l <= nz - 2; ++l) {
        loadValues(k, j, l);
        cut += sideOfLoadedCell() == CellSide::Cut;
      }
  return cut;
}

void CShell::surfacePass(const std::string &prefix, IStatusLogger *statusLogger) {
  const ShellGridDescription &g = *mGrid;
  const std::int32_t nx = g.numberXValues, ny = g.numberYValues, nz = g.numberZValues();
  // Room for the most triangles the cut cells can give, so the large records are never
  // moved while the list grows; pages that stay unused are never touched.
  mTriangles.reserve(static_cast<std::size_t>(countCutCells()) * 12);
  double p = 0;
  for (std::int32_t k = 1; k <= nx - 2; ++k) {
    p += 1.0 / (nx - 1);
    show(statusLogger, prefix + ": Surface Calcs: " + vbrt::Format(p, "0.0%"));
    for (std::int32_t j = 1; j <= ny - 2; ++j) {
      for (std::int32_t l = 1; l <= nz - 2; ++l) {
        loadValues(k, j, l);
        const CellSide side = sideOfLoadedCell();
        // A cell wholly above the level adds its full volume without marching, and one wholly
        // below adds nothing. Height comes from the two neighbouring centres because layers may
        // differ in thickness.
        if (side == CellSide::Above) {
          const double cellVolume =
              std::fabs(g.xDelta * g.yDelta * (g.blockCentreZ(l + 1) - g.blockCentreZ(l))) * g.scale.x *
              g.scale.y * g.scale.z;
          mVolumeAbove += cellVolume;
        } else if (side == CellSide::Cut) {
          // Corner positions are worked out for cut cells only, as no other cell needs them.
          loadCorners(k, j, l);
          for (int t = 1; t <= 6; ++t) {
            const auto &c = TetrahedronCorners(kShellDecomposition, t);
            MarchTetrahedra(mLevel, mCell, k, j, l, c[0], c[1], c[2], c[3], mCaseCounts, mSkipCases,
                            mBadPointCutoff, g.scale, kEpsilon);
          }
          // Adds the part of a cut cell's volume gathered over its six tetrahedra.
          mVolumeAbove += mCell.volumeTotal;
        }
        if (mCell.triangleCount == 0)
          continue;
        // The count and the triangles are still read from mCell below, so these two calls must
        // leave both in place.
        StoreTetrahedronTriangles(mCell);
        ResetTriangleBuffer(mCell);
        // Has to come before the triangles are appended. Ranges count from 1 and include both
        // ends: with 10 triangles stored and 3 new ones, the cell gets 11 to 13.
        if (!mRanges.empty())
          mRanges[rangeIndex(k, j, l)] = {numberTriangles() + 1, numberTriangles() + mCell.triangleCount};
        // The cell's own triangle buffer also starts at 1.
        for (std::int32_t i = 1; i <= mCell.triangleCount; ++i)
          mTriangles.push_back(mCell.triangle[static_cast<std::size_t>(i)]);
      }
    }
  }
}

void CShell::clearArrays() {
  mRanges.clear();
  mTriangles.clear();
  mLit = {};
  for (auto &side : mCaps)
    side.clear();
}

// A case number holds one bit per tetrahedron corner. One corner apart from the other three, as in
// 1 (0001) or 7 (0111), gives one triangle; two against two, as in 3 (0011), gives a four-sided
// cut of two triangles. Cases 0 and 15 are not counted, as nothing is cut.
std::string CShell::caseStatisticsText() const {
  long one = 0, two = 0;
  for (int c : {1, 2, 4, 7, 8, 11, 13, 14})
    one += mCaseCounts[static_cast<std::size_t>(c)];
  for (int c : {3, 5, 6, 9, 10, 12})
    two += mCaseCounts[static_cast<std::size_t>(c)];
  return "One tr: " + std::to_string(one) + ", Two tr:" + std::to_string(two);
}

// x runs fastest, then y, then z. With 4 by 3 blocks per layer, cell (2, 1, 2) gives 1 + 0 + 12 =
// 13. The products are formed in 64 bits.
std::size_t CShell::rangeIndex(std::int32_t k, std::int32_t j, std::int32_t l) const {
  return static_cast<std::size_t>((k - 1) + std::int64_t{mRangeNx} * (j - 1) +
                                  std::int64_t{mRangeNx} * mRangeNy * (l - 1));
}

// Cells outside the grid get the default range. The last block on an axis starts no cell, hence >=
// for k and j; for l, the last layer was never filled and anything beyond it fails the size test.
CShell::CellTriangleRange CShell::cellRange(std::int32_t k, std::int32_t j, std::int32_t l) const {
  if (mRanges.empty() || k < 1 || j < 1 || l < 1 || k >= mRangeNx || j >= mRangeNy)
    return {};
  const std::size_t index = rangeIndex(k, j, l);
  return index < mRanges.size() ? mRanges[index] : CellTriangleRange{};
}

// The caller must have opened glBegin(GL_TRIANGLES). Ranges count from 1, so 1 is taken off for
// the list.
void CShell::testSpitOutTriangles(std::int32_t k, std::int32_t j, std::int32_t l,
                                  const std::array<double, 3> &origin) const {
  const CellTriangleRange range = cellRange(k, j, l);
  for (std::int32_t i = range.first; i <= range.last; ++i)
    sendTriangle(mTriangles[static_cast<std::size_t>(i - 1)], origin);
}

// Without recorded ranges the order cannot be followed, and the triangles go out as stored.
void CShell::spitOutInViewOrder(const GridDrawingOrder &order, const std::array<double, 3> &origin) const {
  if (!hasCellRanges()) {
    spitOutTrianglesInListOrder(origin);
    return;
  }
  if (mTriangles.empty())
    return;
  glBegin(GL_TRIANGLES);
  forEachCellInViewOrder(
      order, [&](std::int32_t k, std::int32_t j, std::int32_t l) { testSpitOutTriangles(k, j, l, origin); });
  glEnd();
}

// Position 0 is the outermost, slowest loop. The axis for each position comes from loopAxes and
// its bounds from the side at the same position, so the two must agree.
void CShell::forEachCellInViewOrder(
    const GridDrawingOrder &order,
    const std::function<void(std::int32_t, std::int32_t, std::int32_t)> &visit) {
  const int sides[3] = {order.iMaxSide, order.iMaxSideSecond, order.iMaxSideThird};
  const auto axes = order.loopAxes();
  auto bounds = [&](int position) {
    const std::size_t s = static_cast<std::size_t>(sides[position]);
    return std::array<std::int32_t, 3>{order.LoopStart[s], order.LoopStop[s], order.LoopStepFactorforSide[s]};
  };
  // The stop value is included, and a negative step counts down: start 4, stop 1, step -1 visits
  // 4, 3, 2, 1. A step of 0 must not occur, as the loop would not advance.
  auto within = [](std::int32_t v, const std::array<std::int32_t, 3> &b) {
    return b[2] > 0 ? v <= b[1] : v >= b[1];
  };
  const auto outer = bounds(0), middle = bounds(1), inner = bounds(2);
  std::int32_t cell[3];
  for (cell[axes[0]] = outer[0]; within(cell[axes[0]], outer); cell[axes[0]] += outer[2])
    for (cell[axes[1]] = middle[0]; within(cell[axes[1]], middle); cell[axes[1]] += middle[2])
      for (cell[axes[2]] = inner[0]; within(cell[axes[2]], inner); cell[axes[2]] += inner[2])
        visit(cell[0], cell[1], cell[2]);
}

void CShell::spitOutTrianglesInListOrder(const std::array<double, 3> &origin) const {
  glBegin(GL_TRIANGLES);
  for (const MeshTriangle &t : mTriangles)
    sendTriangle(t, origin);
  glEnd();
}

// Keeps the shades between drawings, as lighting every vertex is the costly part. Vertex k of
// triangle i sits at 3 * i + k, the layout spitOutLit reads. The returned reference points at the
// cache, which the next differing request overwrites.
const CShell::LitShades &CShell::litShades(const BlockShading &shading, const std::array<float, 3> &colour,
                                           const std::array<double, 3> &origin) const {
  const std::size_t vertices = mTriangles.size() * 3;
  if (mLit.front.size() == vertices && mLit.shading == shading && mLit.colour == colour)
    return mLit;
  mLit.shading = shading;
  mLit.colour = colour;
  mLit.front.resize(vertices);
  mLit.back.resize(vertices);
  std::size_t k = 0;
  for (const MeshTriangle &t : mTriangles)
    for (const MeshVertex &v : t.vertex) {
      const std::array<double, 3> at{v.x - origin[0], v.y - origin[1], v.z - origin[2]};
      mLit.front[k] = BlockShading::apply(shading.at(at, {v.nx, v.ny, v.nz}), colour);
      // The back is lit with the normal turned round, so both sides of the surface get their own
      // shade.
      mLit.back[k] = BlockShading::apply(shading.at(at, {-v.nx, -v.ny, -v.nz}), colour);
      ++k;
    }
  return mLit;
}

// Lighting is already in the vertex colours, so no normals are sent.
void CShell::spitOutLit(const GridDrawingOrder *order, const BlockShading &shading,
                        const std::array<float, 3> &colour, double alpha, const ViewingEye *eye,
                        const std::array<double, 3> &origin) const {
  if (mTriangles.empty())
    return;
  const LitShades &lit = litShades(shading, colour, origin);
  // Clamping first keeps the result within a byte; an alpha of 0.5 gives 127.5 and rounds to 128.
  const auto a = static_cast<GLubyte>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  const auto send = [&](std::size_t index) {
    const MeshTriangle &t = mTriangles[index];
    // The side is chosen once per triangle, so its three vertices never mix front and back shades.
    const auto &shades = frontSeen(t, eye, origin) ? lit.front : lit.back;
    for (std::size_t k = 0; k < 3; ++k) {
      const auto &rgb = shades[3 * index + k];
      glColor4ub(rgb[0], rgb[1], rgb[2], a);
      glVertex3d(t.vertex[k].x - origin[0], t.vertex[k].y - origin[1], t.vertex[k].z - origin[2]);
    }
  };
  glBegin(GL_TRIANGLES);
  // List order is used if the caller gives no order or the update recorded no ranges.
  if (!order || !hasCellRanges()) {
    for (std::size_t i = 0; i < mTriangles.size(); ++i)
      send(i);
  } else {
    forEachCellInViewOrder(*order, [&](std::int32_t k, std::int32_t j, std::int32_t l) {
      const CellTriangleRange range = cellRange(k, j, l);
      for (std::int32_t i = range.first; i <= range.last; ++i)
        send(static_cast<std::size_t>(i - 1));
    });
  }
  glEnd();
}

// Sends positions only; normal, colour and lighting must be set by the caller. Sides are numbered
// 1 to 6, and at() throws for a number beyond the array.
void CShell::spitOutCapTriangles(std::span<const int> sides, const std::array<double, 3> &origin) const {
  glBegin(GL_TRIANGLES);
  for (int side : sides)
    for (const MeshTriangle &t : mCaps.at(static_cast<std::size_t>(side)))
      for (const MeshVertex &v : t.vertex)
        glVertex3d(v.x - origin[0], v.y - origin[1], v.z - origin[2]);
  glEnd();
}

} // namespace oxel
