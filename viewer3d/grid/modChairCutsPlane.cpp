// A rectangle of a plane through the block grid cut into the triangles of the bands between
// consecutive value levels.
#include "viewer3d/grid/CChairCutsForPlane.h"
#include "viewer3d/grid/CutMessages.h"
#include "viewer3d/grid/IStatusLogger.h"
#include "viewer3d/grid/modChairCuts.h"

#include "platform/vbrt/DateTime.h"
#include "platform/vbrt/Format.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace oxel::modChairCuts {

namespace {

// Largest slope along a or b at which a plane still counts as perpendicular to its axis and may
// use triangle mode.
constexpr double kTriangleModeTolerance = 1e-8;

// The plane's nodes in the roles a, b and c of its orientation.
struct PlaneAxes {
  std::span<const double> a, b, c;
};

// This assignment must match worldPoint: orientation 0 reads a from z and b from y, and worldPoint
// puts them back as (c, b, a).
PlaneAxes axesOf(int orientation, const CutNodes &g) {
  switch (orientation) {
  case 0:
    return {g.z, g.y, g.x};
  case 1:
    return {g.x, g.z, g.y};
  default:
    return {g.x, g.y, g.z};
  }
}

// min, the nodes strictly between min and max, and max when it lies above the last entry.
std::vector<double> sampleList(double minimum, double maximum, std::span<const double> nodes) {
  std::vector<double> list{minimum};
  // Both bounds must have passed rangeFailure, because a search result of -1 would lead to a
  // negative index. For nodes 0, 10, 20, 30 and bounds 5 and 25 the list is 5, 10, 20, 25. A bound
  // that lies on a node appears once.
  const std::int32_t first = findLowerNodeIndex(minimum, nodes) + 1;
  const std::int32_t last = findUpperNodeIndex(maximum, nodes) - 1;
  for (std::int32_t k = first; k <= last; ++k)
    list.push_back(nodes[static_cast<std::size_t>(k - 1)]);
  // With equal bounds nothing is added, and the single entry leaves no cells to cut.
  if (list.back() < maximum)
    list.push_back(maximum);
  return list;
}

// The first failing check of the rectangle against the node range, or an empty text.
std::string rangeFailure(double minA, double maxA, double minB, double maxB, const PlaneAxes &axes) {
  const auto inside = [](double v, std::span<const double> nodes) {
    return !nodes.empty() && isBetween(v, nodes.front(), nodes.back());
  };
  if (!inside(minA, axes.a))
    return "min_a " + vbrt::GeneralNumber(minA) + " not in range";
  if (!inside(maxA, axes.a))
    return "max_a not in range";
  if (!inside(minB, axes.b))
    return "min_b not in range";
  if (!inside(maxB, axes.b))
    return "max_b not in range";
  return {};
}

// Shows a progress text for as long as it lives and puts the former text back in its destructor,
// so every return path of getTrianglesInPlane restores it. The logger may be null and is not
// owned.
class StatusKeeper {
public:
  explicit StatusKeeper(IStatusLogger *logger) : mLogger(logger) {
    if (mLogger) {
      mKept = mLogger->getStatusText();
      mLogger->setStatusText("Getting triangles in plane - " + vbrt::GeneralDateText(vbrt::Now()));
    }
  }
  ~StatusKeeper() {
    if (mLogger)
      mLogger->setStatusText(mKept);
  }
  // A copy would restore the kept text a second time, possibly over a newer one.
  StatusKeeper(const StatusKeeper &) = delete;
  StatusKeeper &operator=(const StatusKeeper &) = delete;

private:
  IStatusLogger *mLogger;
  std::string mKept;
};

std::unique_ptr<CChairCutsForPlane> entry(int orientation, std::span<const double> dLevels, double A,
                                          double B, double C, double minA, double maxA, double minB,
                                          double maxB, const CutNodes &grid, const CutSetupContext &context) {
  auto plane = getTrianglesInPlane(dLevels, orientation, A, B, C, minA, maxA, minB, maxB, grid, context,
                                   kTriangleModeTolerance);
  // The centre is the middle of the rectangle in a and b, with c taken from the plane equation, so
  // it lies on the plane even when that is tilted. It is set also when the rectangle failed its
  // range check.
  const double ac = (minA + maxA) / 2, bc = (minB + maxB) / 2;
  const CutPoint centre = worldPoint(orientation, A, B, C, ac, bc);
  plane->setCenterOfPlane(centre.x, centre.y, centre.z);
  return plane;
}

} // namespace

// The plane is c = A * a + B * b + C. For orientation 0 with A = B = 0 and C = 7, the point a = 2,
// b = 3 becomes (7, 3, 2).
CutPoint worldPoint(int orientation, double A, double B, double C, double a, double b) {
  const double c = A * a + B * b + C;
  switch (orientation) {
  case 0:
    return {c, b, a};
  case 1:
    return {a, c, b};
  default:
    return {a, b, c};
  }
}

std::unique_ptr<CChairCutsForPlane> buildTurnedFace(std::span<const double> dLevels, const CutFace &f,
                                                    const CutNodes &grid, const CutSetupContext &context) {
  // Both slopes are zero, so the face lies at the constant coordinate f.value.
  auto plane = entry(f.orientation, dLevels, 0, 0, f.value, f.firstLow, f.firstHigh, f.secondLow,
                     f.secondHigh, grid, context);
  plane->setNormalVector(f.normal.x, f.normal.y, f.normal.z);
  plane->fixTriangleOrderBasedOnPointOutsidePlane(f.outside);
  plane->setWhichPlaneToDoTextureAgainst(f.texturePlane);
  return plane;
}

// For this orientation the A bounds run along z and the B bounds along y.
std::unique_ptr<CChairCutsForPlane> getChairCutsForPlane_X(std::span<const double> dLevels, double A,
                                                           double B, double C, double minA, double maxA,
                                                           double minB, double maxB, const CutNodes &grid,
                                                           const CutSetupContext &context) {
  return entry(0, dLevels, A, B, C, minA, maxA, minB, maxB, grid, context);
}

// Here the A bounds run along x and the B bounds along z.
std::unique_ptr<CChairCutsForPlane> getChairCutsForPlane_Y(std::span<const double> dLevels, double A,
                                                           double B, double C, double minA, double maxA,
                                                           double minB, double maxB, const CutNodes &grid,
                                                           const CutSetupContext &context) {
  return entry(1, dLevels, A, B, C, minA, maxA, minB, maxB, grid, context);
}

std::unique_ptr<CChairCutsForPlane> getChairCutsForPlane_Z(std::span<const double> dLevels, double A,
                                                           double B, double C, double minA, double maxA,
                                                           double minB, double maxB, const CutNodes &grid,
                                                           const CutSetupContext &context) {
  return entry(2, dLevels, A, B, C, minA, maxA, minB, maxB, grid, context);
}

std::unique_ptr<CChairCutsForPlane> getTrianglesInPlane(std::span<const double> dLevels, int orientation,
                                                        double A, double B, double C, double minA,
                                                        double maxA, double minB, double maxB,
                                                        const CutNodes &grid, const CutSetupContext &context,
                                                        double tolerance) {
  // Not read again, but it must stay a named local: a temporary would restore the status text at
  // once.
  const StatusKeeper status(context.statusLogger);
  PlaneCellMode mode;
  mode.triangleMode =
      context.options.isosurfaceMethod == 0 && std::fabs(A) <= tolerance && std::fabs(B) <= tolerance;
  mode.orientation = orientation;
  mode.bZValuesWereDescending = grid.bZValuesWereDescending;

  auto plane = std::make_unique<CChairCutsForPlane>();
  // Done before the checks, so a failed range or an empty level list still returns a plane object
  // with no triangles added instead of null.
  plane->initializeForLevels(dLevels);
  const PlaneAxes axes = axesOf(orientation, grid);
  if (const std::string failure = rangeFailure(minA, maxA, minB, maxB, axes); !failure.empty()) {
    if (context.messages)
      context.messages->post(failure);
    return plane;
  }
  if (dLevels.empty())
    return plane;

  const std::vector<double> aList = sampleList(minA, maxA, axes.a);
  const std::vector<double> bList = sampleList(minB, maxB, axes.b);
  const std::size_t nA = aList.size(), nB = bList.size();
  // One interpolation per sample point; a and b keep their cells along the rows.
  std::vector<std::int32_t> cellA(nA), cellB(nB);
  for (std::size_t i = 0; i < nA; ++i)
    cellA[i] = findCellIndex(aList[i], axes.a);
  for (std::size_t j = 0; j < nB; ++j)
    cellB[j] = findCellIndex(bList[j], axes.b);
  std::vector<double> samples(nA * nB);
  for (std::size_t j = 0; j < nB; ++j)
    for (std::size_t i = 0; i < nA; ++i) {
      const double a = aList[i], b = bList[j];
      const double c = A * a + B * b + C;
      // On a tilted plane c changes from sample to sample, so its cell cannot be looked up in
      // advance as those of a and b are.
      const std::int32_t ic = findCellIndex(c, axes.c);
      // a runs fastest in the sample array, with nA samples in each row.
      double &s = samples[i + j * nA];
      switch (orientation) {
      case 0:
        s = interpolateTrilinear(c, b, a, ic, cellB[j], cellA[i], grid);
        break;
      case 1:
        s = interpolateTrilinear(a, c, b, cellA[i], ic, cellB[j], grid);
        break;
      default:
        s = interpolateTrilinear(a, b, c, cellA[i], cellB[j], ic, grid);
        break;
      }
    }

  const std::size_t n = dLevels.size();
  // The chair cut of each level, found once rather than by key for every triangle.
  std::vector<CChairCut *> cuts(n);
  // The pointers are kept through the whole cell loop, so the plane's set of chair cuts must not
  // change while triangles are being added.
  for (std::size_t k = 0; k < n; ++k)
    cuts[k] = &plane->getChairCut(dLevels[k]);
  const PlaneSamples grid2{aList, bList, samples};
  PlaneTriangleList list;
  // Reads the list from index 1, matching addTriangleToList, and writes each triangle as nine
  // numbers, x, y, z for each vertex.
  const auto store = [&](CChairCut &cut) {
    for (std::int32_t t = 1; t <= list.count; ++t) {
      CChairCut::Triangle triangle{};
      for (std::size_t v = 0; v < 3; ++v) {
        const PlanePoint &p = list.triangle[static_cast<std::size_t>(t)][v];
        const CutPoint w = worldPoint(orientation, A, B, C, p.a, p.b);
        triangle[3 * v] = w.x;
        triangle[3 * v + 1] = w.y;
        triangle[3 * v + 2] = w.z;
      }
      cut.addTriangle(triangle);
    }
  };
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(nA) - 1; ++i)
    for (std::int32_t j = 1; j <= static_cast<std::int32_t>(nB) - 1; ++j) {
      // A cell with all four samples lies wholly below a band, or wholly at or above it,
      // for most bands: those give no triangles and are not asked.
      double low = grid2.sample(i, j), high = low;
      for (const auto &[di, dj] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
        const double v = grid2.sample(i + di, j + dj);
        low = std::min(low, v);
        high = std::max(high, v);
      }
      // Testing the lowest sample covers all four. Incomplete cells are not skipped, since in
      // triangle mode one half may still have all its corners.
      const bool complete = low > grid.badPointCutoff;
      // The comparisons follow the rule for equal values: a cell whose lowest sample equals the
      // upper level lies above the band. With levels 0, 10, 20 and samples from 4 to 15, both
      // bands are asked but the part above 20 is not.
      const auto untouched = [&](double level1, double level2) {
        return complete && (high < std::min(level1, level2) || low >= std::max(level1, level2));
      };
      // The last level has no upper bound and takes everything at or above it, which presumes that
      // levels ascend. Parts below the first level get no triangles.
      if (!complete || high >= dLevels[n - 1]) {
        list.count = 0;
        addQuadAboveLevel(dLevels[n - 1], grid2, i, j, list, grid.badPointCutoff, mode);
        store(*cuts[n - 1]);
      }
      // Band k runs from level k to level k + 1 and is stored under its lower level. With a single
      // level this loop does not run.
      for (std::size_t k = 0; k + 1 < n; ++k) {
        if (untouched(dLevels[k + 1], dLevels[k]))
          continue;
        list.count = 0;
        addQuadBandTriangles(dLevels[k + 1], dLevels[k], grid2, i, j, list, grid.badPointCutoff, mode);
        store(*cuts[k]);
      }
    }
  return plane;
}

} // namespace oxel::modChairCuts
