#pragma once
// The isosurface of the value grid at one level: the triangles that separate blocks at or
// above the level from blocks below it, found by marching tetrahedra through the cells
// between block centres, and the caps that close the surface on the six sides of the box of
// block centres. The shell collection creates one per level, computes it from the host's
// value array and draws it.
#include "viewer3d/grid/BlockShading.h"
#include "viewer3d/grid/GridDrawingOrder.h"
#include "viewer3d/grid/ShellGridDescription.h"
#include "viewer3d/grid/modMarchingTetrahedrons.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace oxel {

class IStatusLogger;
struct ViewingEye;

class CShell {
public:
  using MeshTriangle = modMarchingTetrahedrons::MeshTriangle;
  using CellTriangleRange = modMarchingTetrahedrons::CellTriangleRange;

  std::int32_t numberTriangles() const { return static_cast<std::int32_t>(mTriangles.size()); }
  double dLevel() const { return mLevel; }
  void setDLevel(double level) { mLevel = level; }
  // The volume at or above the level within the box of block centres, scaled by the
  // grid's volume factors; missing blocks' tetrahedra count in neither side.
  double VolumeAboveCurrentLevel() const { return mVolumeAbove; }
  double MaximumVolumeIsosurface() const { return mMaximumVolume; }
  bool bDrawIsosurfaceBorderOnCube_AxisColorOnly() const { return mDrawBorder; }
  void setBDrawIsosurfaceBorderOnCube_AxisColorOnly(bool value) { mDrawBorder = value; }

  // Computes the shell. `values` holds one value per block, element 0 being block 1; an
  // array shorter than the grid's block count raises error 9 before anything changes.
  void updateShellForLevel(std::span<const double> values, double level, double badPointCutoff,
                           bool bDrawSurfaceBackToFront, const ShellGridDescription &grid,
                           IStatusLogger *statusLogger);
  void updateShellAtOwnLevel(std::span<const double> values, double badPointCutoff,
                             bool bDrawSurfaceBackToFront, const ShellGridDescription &grid,
                             IStatusLogger *statusLogger);
  void clearArrays();

  // "One tr: n, Two tr:m": tetrahedra of the one- and two-triangle cases of the last
  // computation.
  std::string caseStatisticsText() const;
  const modMarchingTetrahedrons::CaseCounts &caseCounts() const { return mCaseCounts; }

  // Triangle n of the list (1-based) is element n - 1.
  const std::vector<MeshTriangle> &triangles() const { return mTriangles; }
  const modMarchingTetrahedrons::CapTriangles &caps() const { return mCaps; }
  bool hasCellRanges() const { return !mRanges.empty(); }
  // The range of cell (k, j, l), 1-based; (0, -1) for an empty cell.
  CellTriangleRange cellRange(std::int32_t k, std::int32_t j, std::int32_t l) const;

  // The OpenGL calls below send each vertex less `origin` (the frame the grid draws in),
  // worked out in double precision.
  // OpenGL: the normals and vertices of one cell's triangles, inside the caller's
  // glBegin(GL_TRIANGLES) / glEnd. Needs the cell ranges.
  void testSpitOutTriangles(std::int32_t k, std::int32_t j, std::int32_t l,
                            const std::array<double, 3> &origin = {}) const;
  // OpenGL: the cells' triangles in the view's back-to-front order (three nested loops over
  // the cell indices, each from its farther side), inside one glBegin(GL_TRIANGLES) /
  // glEnd; in list order when the shell has no cell ranges.
  void spitOutInViewOrder(const GridDrawingOrder &order, const std::array<double, 3> &origin = {}) const;
  // OpenGL: all triangles in list order inside one glBegin(GL_TRIANGLES) / glEnd.
  void spitOutTrianglesInListOrder(const std::array<double, 3> &origin = {}) const;
  // OpenGL: the vertex positions of the caps of the given sides (1..6), inside one
  // glBegin(GL_TRIANGLES) / glEnd; the caller sets colour and state.
  void spitOutCapTriangles(std::span<const int> sides, const std::array<double, 3> &origin = {}) const;
  // OpenGL: the triangles as spitOutInViewOrder draws them (with no order, in list order),
  // each vertex in the colour the lit surface shows there, drawn with OpenGL's lighting
  // off: `colour` (fractions) under `shading` on the side of its triangle that `eye` sees
  // (the other side's normal points the other way, as two-sided lighting takes it), at
  // most the colour itself in each channel, so that the surface keeps its legend's hue, and
  // `alpha`. The shades are worked out once for a shading and colour and kept with the
  // triangles.
  void spitOutLit(const GridDrawingOrder *order, const BlockShading &shading,
                  const std::array<float, 3> &colour, double alpha, const ViewingEye *eye,
                  const std::array<double, 3> &origin = {}) const;

private:
  // The cells (k, j, l) in the view's back-to-front order: three nested loops over the cell
  // indices, each from its farther side.
  static void
  forEachCellInViewOrder(const GridDrawingOrder &order,
                         const std::function<void(std::int32_t, std::int32_t, std::int32_t)> &visit);
  void addBoundaryCaps(int side, std::int32_t k, std::int32_t j, std::int32_t l);
  void capPass(const std::string &prefix, IStatusLogger *statusLogger);
  void surfacePass(const std::string &prefix, IStatusLogger *statusLogger);
  std::size_t rangeIndex(std::int32_t k, std::int32_t j, std::int32_t l) const;
  // The values of cell (k, j, l) into the work cell, its counts and totals reset.
  void loadValues(std::int32_t k, std::int32_t j, std::int32_t l);
  // Whether all eight values of the work cell lie strictly above or below the level.
  enum class CellSide { Above, Below, Cut };
  CellSide sideOfLoadedCell() const;
  // The number of cells that the level crosses (not all corners on one side).
  std::int64_t countCutCells();
  // The corner positions of cell (k, j, l) into the work cell.
  void loadCorners(std::int32_t k, std::int32_t j, std::int32_t l);

  double mLevel = 0;
  double mVolumeAbove = 0;
  double mMaximumVolume = 0;
  double mBadPointCutoff = -1e20;
  bool mDrawBorder = false;
  std::vector<MeshTriangle> mTriangles;
  modMarchingTetrahedrons::CapTriangles mCaps;
  std::vector<CellTriangleRange> mRanges;
  modMarchingTetrahedrons::CaseCounts mCaseCounts{};
  modMarchingTetrahedrons::SkipCases mSkipCases{};
  modMarchingTetrahedrons::MarchingCell mCell;
  // Valid during a computation only.
  const ShellGridDescription *mGrid = nullptr;
  std::span<const double> mValues;
  modMarchingTetrahedrons::SideBox mBox;
  // Block centres per axis (element i - 1 for block i) and each corner's offset in the
  // value array.
  std::array<std::vector<double>, 3> mCentres;
  std::array<std::int64_t, 8> mCornerOffsets{};
  std::int32_t mRangeNx = 0, mRangeNy = 0;
  // The lit colours of each triangle's vertices on its two sides, for one shading and
  // colour; emptied with the triangles.
  struct LitShades {
    BlockShading shading;
    std::array<float, 3> colour{-1, -1, -1};
    std::vector<std::array<std::uint8_t, 3>> front, back;
  };
  mutable LitShades mLit;
  const LitShades &litShades(const BlockShading &shading, const std::array<float, 3> &colour,
                             const std::array<double, 3> &origin) const;
};

} // namespace oxel
