#pragma once
// One of the three ranges of grid cells outside the notch of a box cut through the shells:
// the first and last cell index along each axis (cell i between block centres i and i + 1,
// in the grid's own order) and a centre by which the range takes its place in the
// back-to-front order. It draws itself by asking the shells of the grid's present shell
// mode to draw their triangles in its cells.
#include "viewer3d/grid/ICanSpitOutOpenGL.h"

#include <array>
#include <cstdint>
#include <span>

namespace oxel {

class CBlocksAroundBoxCut : public ICanSpitOutOpenGL {
public:
  // Axis 0 x, 1 y, 2 z; side 1 the low end, 2 the high end. A range whose high end lies below
  // its low end is empty.
  void setBoxCutIndex(int axis, int side, std::int32_t index);
  std::int32_t getBoxCutIndex(int axis, int side) const;
  // Per axis, the mean of the centres low .. high (1-based); an empty range keeps the
  // coordinate it had.
  void calculate_centerPoint(std::span<const double> xvalues, std::span<const double> yvalues,
                             std::span<const double> zvalues);
  const CutPoint &CenterPoint() const { return mCentre; }
  double getDistanceToCenterPoint(const CutPoint &viewPoint) const override;
  void spitOutOpenGL(const CutDrawingArguments &arguments) const override;
  void tearDown() {}

private:
  std::array<std::array<std::int32_t, 2>, 3> mIndex{};
  CutPoint mCentre;
};

} // namespace oxel
