#pragma once
// A named flat layer of cells at one height in the 3D scene, each cell coloured by the
// legend from its own value; cells at or below the cutoff are not drawn.
#include "viewer3d/grid/CElevationGridRecords.h"
#include "viewer3d/grid/FlatGridExtent.h"
#include "viewer3d/util/DisplayListIDs.h"
#include "viewer3d/util/VariantArray.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace oxel {

class ColorLegend;

class CValueGrid2D : public FlatGridExtent {
public:
  CValueGrid2D();

  double badValueCutoff() const { return mCutoff; }
  void setBadValueCutoff(double value) { mCutoff = value; }
  const std::string &gridName() const { return mName; }
  void setGridName(const std::string &name) { mName = name; }
  std::int32_t numberQuadsXDirection() const { return mNx; }
  std::int32_t numberQuadsYDirection() const { return mNy; }
  bool bTransparencyBasedOnValue() const { return mTransparency; }
  void setBTransparencyBasedOnValue(bool value);
  double Z() const { return mZ; }
  void setZ(double value);
  bool bDrawGrid() const { return mDraw; }
  void setBDrawGrid(bool value) { mDraw = value; }
  void forceUpdateOfDisplayListNextPaint() { mListCurrent = false; }
  bool displayListCurrent() const { return mListCurrent; }

  // Checks and stores the grid; a failed check raises and changes nothing.
  void setupGrid(const std::string &gridName, std::int32_t numberQuadsXDirection, double xBegin,
                 double x_Delta, std::int32_t numberQuadsYDirection, double yBegin, double y_Delta, double Z,
                 const VariantArray &valueData_2D);
  const std::vector<quadIndexRange> &runs() const { return mRuns; }

  // Draws into the current context, relative to the local origin.
  void spitOutOpenGL(ColorLegend *legend, double minimumValue, double maximumValue,
                     const std::array<double, 3> &origin);

private:
  double value(std::int32_t i, std::int32_t j) const;

  std::string mName;
  double mZ = 0;
  std::vector<double> mValues;
  double mCutoff = 0;
  bool mTransparency = false;
  std::vector<quadIndexRange> mRuns;
  bool mDraw = true;
  DisplayListIDs mListNumber;
  std::int32_t mList = 0;
  bool mListCurrent = false;
};

} // namespace oxel
