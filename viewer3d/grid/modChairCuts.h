#pragma once
// The cut faces' shared routines: where a coordinate lies among the nodes of an axis, the
// value at any point of the block grid, the triangles of one cell of a cut plane between two
// value levels, the triangulation of a whole cut plane into bands, the level lists of the
// cuts, the drawing of cut pieces from back to front, the boundary planes of the shells and
// the box-cut settings of a saved view.
//
// Everything here keeps its working state on the caller's stack, so a build that is
// started again from inside another (a repaint while a message is shown) cannot mix its
// triangles with those of the first.
#include "viewer3d/grid/BoxCutRecord.h"
#include "viewer3d/grid/CBasicIsosurfaceOptions.h"
#include "viewer3d/grid/ICanSpitOutOpenGL.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace oxel {

class CBoundaryPlanes;
class CChairCutsForPlane;
class CViewSaver;
class CutMessages;
class IStatusLogger;
class cShellOptions;

// The block grid as the cut builders read it: the block centres along each axis in
// ascending order (node n at index n - 1), the block values (x fastest, then y, then z,
// block 1 at index 0) and the value at or below which a block is missing. An axis whose
// centres the grid keeps in descending order is handed over reversed with its flag set;
// its value layers then run the other way. A single z centre counts as descending.
struct CutNodes {
  std::span<const double> x, y, z;
  bool bXValuesWereDescending = false;
  bool bYValuesWereDescending = false;
  bool bZValuesWereDescending = false;
  std::span<const double> values;
  double badPointCutoff = -1e20;
};

// Centres of one axis in ascending order, and whether they had to be reversed.
struct AscendingAxis {
  std::vector<double> nodes;
  bool wasDescending = false;
};

// What a cut build hands on to every plane it lays: the grid's isosurface options, the
// status line for its progress texts and the list that collects its notices.
struct CutSetupContext {
  CBasicIsosurfaceOptions options;
  IStatusLogger *statusLogger = nullptr;
  CutMessages *messages = nullptr;
};

namespace modChairCuts {

// --- node search and the value at a point

bool isBetween(double value, double bound1, double bound2);
// The node interval (1-based) that holds x, clamped to the first and the last; a value on
// an inner node gets the interval below it; 0 when none holds x.
std::int32_t findCellIndex(double x, std::span<const double> nodes);
// The i with nodes(i) <= x < nodes(i + 1); n when x is the last node; -1 outside.
std::int32_t findLowerNodeIndex(double x, std::span<const double> nodes);
// The i with nodes(i - 1) < x <= nodes(i); 1 when x is the first node; -1 outside.
std::int32_t findUpperNodeIndex(double x, std::span<const double> nodes);
// The position, counted from the last node (1), of the node at or below x: 1 when x is at
// or above the last node or below the first.
std::int32_t findLowerNodeIndexFromTop(double x, std::span<const double> nodes);
// The blend of the values at the corners of cell (i, j, k) at (x, y, z), extended
// linearly outside the cell; an axis with a single node takes that node alone. Any corner
// used at or below the cutoff gives the cutoff.
double interpolateTrilinear(double x, double y, double z, std::int32_t i, std::int32_t j, std::int32_t k,
                            const CutNodes &grid);

// Centres in ascending order: reversed when there are two or more and the second lies below
// the first. For z, one centre also counts as descending (as the grid's depth layers do).
AscendingAxis ascendingAxis(std::span<const double> original);
AscendingAxis ascendingZAxis(std::span<const double> original);

// --- one cell of a cut plane

// A point of a cut plane in the plane's own coordinates.
struct PlanePoint {
  double a = 0, b = 0;
};
using PlaneTriangle = std::array<PlanePoint, 3>;
// The triangles one band call makes for one cell, from index 1.
struct PlaneTriangleList {
  std::int32_t count = 0;
  std::array<PlaneTriangle, 11> triangle{};
};

// The sample grid of a plane: positions along a and b and one sample per pair (a fastest).
struct PlaneSamples {
  std::span<const double> a, b;
  std::span<const double> s;
  double sample(std::int32_t i, std::int32_t j) const {
    return s[static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(j - 1) * a.size()];
  }
  PlanePoint point(std::int32_t i, std::int32_t j) const {
    return {a[static_cast<std::size_t>(i - 1)], b[static_cast<std::size_t>(j - 1)]};
  }
};

// How the cells of a plane are cut: in two triangles along the diagonal of the chair-cut
// case table (a plane parallel to two axes), or as quads.
struct PlaneCellMode {
  bool triangleMode = true;
  int orientation = 2;
  bool bZValuesWereDescending = false;
};

void addTriangleToList(PlaneTriangleList &list, const PlanePoint &p1, const PlanePoint &p2,
                       const PlanePoint &p3);
// Where the linear interpolation between P (value vP) and Q (value vQ) reaches the level.
PlanePoint segmentPointAtLevel(const PlanePoint &p, const PlanePoint &q, double vP, double vQ, double level);
PlanePoint edgePointAtLevel(const std::array<PlanePoint, 4> &corners, const std::array<double, 4> &values,
                            int k1, int k2, double level);

// The part of cell (i, j) at or above the level.
void addQuadAboveLevel(double level, const PlaneSamples &samples, std::int32_t i, std::int32_t j,
                       PlaneTriangleList &list, double badPointCutoff, const PlaneCellMode &mode);
// The part of cell (i, j) from the lower of the two levels up to (not including) the upper.
void addQuadBandTriangles(double level1, double level2, const PlaneSamples &samples, std::int32_t i,
                          std::int32_t j, PlaneTriangleList &list, double badPointCutoff,
                          const PlaneCellMode &mode);
// The band of a cell renumbered so that its corners at or above the upper level take
// configuration 0 to 3; `order` names the source corner of each local corner.
void addRotatedQuadBandTriangles(int configuration, double lower, double upper, PlaneTriangleList &list,
                                 const std::array<PlanePoint, 4> &corners,
                                 const std::array<double, 4> &values, const std::array<int, 4> &order,
                                 double badPointCutoff);

using SampleIndex = std::array<std::int32_t, 2>;
void addTriangleAboveLevel(double level, const std::array<SampleIndex, 3> &corners,
                           const PlaneSamples &samples, PlaneTriangleList &list);
void addTriangleBandTriangles(double level1, double level2, const std::array<SampleIndex, 3> &corners,
                              const PlaneSamples &samples, PlaneTriangleList &list, double badPointCutoff);
// Mode 0: A alone at or above the upper level; mode 1: C alone below it.
void addSplitTriangleBandTriangles(const PlanePoint &A, const PlanePoint &B, const PlanePoint &C, double vA,
                                   double vB, double vC, int mode, double upper, double lower,
                                   PlaneTriangleList &list);

// --- a whole cut plane

// The plane c = A a + B b + C over [minA, maxA] x [minB, maxB]; orientation 0: x = A z + B y
// + C (a = z, b = y), 1: y = A x + B z + C (a = x, b = z), 2: z = A x + B y + C. The chair
// cut of level L(k) gets the part with L(k) <= value < L(k + 1), that of the last level
// the part at or above it. The plane's centre is set.
std::unique_ptr<CChairCutsForPlane> getChairCutsForPlane_X(std::span<const double> dLevels, double A,
                                                           double B, double C, double minA, double maxA,
                                                           double minB, double maxB, const CutNodes &grid,
                                                           const CutSetupContext &context);
std::unique_ptr<CChairCutsForPlane> getChairCutsForPlane_Y(std::span<const double> dLevels, double A,
                                                           double B, double C, double minA, double maxA,
                                                           double minB, double maxB, const CutNodes &grid,
                                                           const CutSetupContext &context);
std::unique_ptr<CChairCutsForPlane> getChairCutsForPlane_Z(std::span<const double> dLevels, double A,
                                                           double B, double C, double minA, double maxA,
                                                           double minB, double maxB, const CutNodes &grid,
                                                           const CutSetupContext &context);
// The worker; the plane's centre is left to the entry points.
std::unique_ptr<CChairCutsForPlane> getTrianglesInPlane(std::span<const double> dLevels, int orientation,
                                                        double A, double B, double C, double minA,
                                                        double maxA, double minB, double maxB,
                                                        const CutNodes &grid, const CutSetupContext &context,
                                                        double tolerance);
// The world point of a plane point.
CutPoint worldPoint(int orientation, double A, double B, double C, double a, double b);

// A face of a box cut, parallel to two axes: its orientation and constant, its two ranges
// (each lower bound first), its normal, the point outside the solid its triangles are
// turned to face, and its texture plane.
struct CutFace {
  int orientation = 2;
  double value = 0;
  double firstLow = 0, firstHigh = 0, secondLow = 0, secondHigh = 0;
  CutPoint normal, outside;
  int texturePlane = 0;
};
// The face built, given its normal, turned outward and given its texture plane.
std::unique_ptr<CChairCutsForPlane> buildTurnedFace(std::span<const double> dLevels, const CutFace &face,
                                                    const CutNodes &grid, const CutSetupContext &context);

// --- levels, drawing order, boundary planes

// The levels that band every cut face: the minimum alone for fewer than two shells or
// equal bounds, else the evenly spaced levels from the minimum to the maximum, a level whose
// key repeats an earlier one left out.
std::vector<double> levelsForCuts(std::int32_t numberShells, double minValue, double maxValue);
std::vector<double> levelsForCuts(const cShellOptions &options);

// Draws every piece once, the one whose centre lies farthest from the eye first.
void spitOutOpenGLBackToFront(std::span<const ICanSpitOutOpenGL *const> pieces,
                              const CutDrawingArguments &arguments);

// The six sides of the box of block centres, banded between the levels. The centres come
// in the grid's own order.
std::unique_ptr<CBoundaryPlanes>
createBoundaryPlanes(std::span<const double> dLevels, std::span<const double> xCentres,
                     std::span<const double> yCentres, std::span<const double> zCentres,
                     std::span<const double> values, double badPointCutoff, const CutSetupContext &context);

// --- box-cut settings in a saved view

void saveBoxCutProperties(const std::string &prefix, const BoxCutRecord &settings, CViewSaver &saver);
// The settings read under the prefix, each absent key giving the current value. A text that
// is no number raises the saver's conversion error before anything is returned.
BoxCutRecord loadBoxCutProperties(const std::string &prefix, const BoxCutRecord &current,
                                  const CViewSaver &saver);

} // namespace modChairCuts
} // namespace oxel
