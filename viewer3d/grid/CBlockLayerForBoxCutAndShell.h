#pragma once
// The shells in the thin zone between a notch wall of a box cut through the shells and the
// next row of block centres behind it, which the shells' own triangles (laid between block
// centres) do not reach. The layer lays a small grid of its own over the zone, whose nodes
// include the wall, blends the block values at its cell corners and finds the surface of
// every shell level in it by marching tetrahedra.
#include "viewer3d/grid/ICanSpitOutOpenGL.h"
#include "viewer3d/grid/modChairCuts.h"
#include "viewer3d/grid/modMarchingTetrahedrons.h"

#include <cstdint>
#include <span>
#include <vector>

namespace oxel {

class CBlockLayerForBoxCutAndShell : public ICanSpitOutOpenGL {
public:
  using MeshTriangle = modMarchingTetrahedrons::MeshTriangle;
  using CellTriangleRange = modMarchingTetrahedrons::CellTriangleRange;

  // The triangles of one level, numbered in the order of the cells (x slowest, z fastest),
  // and each cell's range of them (x fastest, then y, then z).
  struct LevelTriangles {
    std::vector<CellTriangleRange> ranges;
    std::vector<MeshTriangle> triangles;
  };

  const CutPoint &getCenterPoint() const { return mCentre; }
  // The layer's nodes along each axis, ascending, with the block-centre cell that holds each
  // interval between them; the block centres come through the grid.
  void setup(std::span<const double> dLevels, std::span<const double> theXs,
             std::span<const std::int32_t> indexForTrilinearInterpolation_x, std::span<const double> theYs,
             std::span<const std::int32_t> indexForTrilinearInterpolation_y, std::span<const double> theZs,
             std::span<const std::int32_t> indexForTrilinearInterpolation_z, const CutNodes &grid,
             const modMarchingTetrahedrons::VolumeScale &scale);
  double getDistanceToCenterPoint(const CutPoint &viewPoint) const override;
  // Each level in its colour, the cells walked from the far side of the view.
  void spitOutOpenGL(const CutDrawingArguments &arguments) const override;
  void tearDown();

  const std::vector<double> &shellLevels() const { return mLevels; }
  const LevelTriangles &levelTriangles(std::size_t level) const { return mLevelTriangles.at(level - 1); }
  std::int32_t numberNodes(int axis) const { return static_cast<std::int32_t>(mNodes[axis].size()); }
  const std::vector<double> &nodes(int axis) const { return mNodes[axis]; }
  // The range of cell (i, j, k), 1-based; (0, -1) for a cell without triangles.
  CellTriangleRange cellRange(std::size_t level, std::int32_t i, std::int32_t j, std::int32_t k) const;

private:
  std::size_t cellIndex(std::int32_t i, std::int32_t j, std::int32_t k) const;

  CutPoint mCentre;
  std::vector<double> mLevels;
  std::vector<double> mNodes[3];
  std::vector<LevelTriangles> mLevelTriangles;
  modMarchingTetrahedrons::CaseCounts mCaseCounts{};
  modMarchingTetrahedrons::SkipCases mCaseExcluded{};
};

} // namespace oxel
