#pragma once
// The placement of an elevation grid or a 2D value grid in the x-y plane: the first node or
// cell corner, the spacing, and the counts. The far end lies `count` spacings from the
// begin.
#include <algorithm>
#include <cstdint>

namespace oxel {

class FlatGridExtent {
public:
  double xMin() const { return std::min(mXBegin, mXBegin + mNx * mXDelta); }
  double xMax() const { return std::max(mXBegin, mXBegin + mNx * mXDelta); }
  double yMin() const { return std::min(mYBegin, mYBegin + mNy * mYDelta); }
  double yMax() const { return std::max(mYBegin, mYBegin + mNy * mYDelta); }
  double xWidth() const { return xMax() - xMin(); }
  double yWidth() const { return yMax() - yMin(); }
  double xDelta() const { return mXDelta; }
  double yDelta() const { return mYDelta; }

protected:
  void place(std::int32_t nx, double xBegin, double xDelta, std::int32_t ny, double yBegin, double yDelta) {
    mNx = nx;
    mXBegin = xBegin;
    mXDelta = xDelta;
    mNy = ny;
    mYBegin = yBegin;
    mYDelta = yDelta;
  }

  double mXBegin = 0, mYBegin = 0, mXDelta = 0, mYDelta = 0;
  std::int32_t mNx = 0, mNy = 0;
};

} // namespace oxel
