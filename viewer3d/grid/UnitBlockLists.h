#pragma once
// The solid and the outline display list of one unit block: one xDelta wide, one yDelta
// deep and 1 high from the origin, so that a translation and a z scale place it on any
// block. The solid block has four sides and a top and no bottom. The numbers are reserved
// once; each build compiles new contents under them.
#include <array>
#include <cstdint>

#include "viewer3d/util/DisplayListIDs.h"

namespace oxel {

class UnitBlockLists {
public:
  UnitBlockLists();
  // Corner rows 1..10 (row 0 unused): the eight corners, then rows 1 and 2 again.
  void setUnitBlockVertices(double x0, double x1, double y0, double y1, double z0, double z1);
  // Compiles both lists for the spacings into the current context.
  void setUpGLListForUnitCube(double xDelta, double yDelta);
  std::int32_t solidList() const { return mSolid; }
  std::int32_t outlineList() const { return mOutline; }
  const std::array<std::array<double, 3>, 11> &unitBlockVertices() const { return mRows; }

private:
  void vertex(int row) const;

  DisplayListIDs mNumbers{2};
  std::int32_t mSolid, mOutline;
  std::array<std::array<double, 3>, 11> mRows{};
};

} // namespace oxel
