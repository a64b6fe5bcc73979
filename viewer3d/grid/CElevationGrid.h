#pragma once
// A named surface given as elevations on a regular grid of nodes, drawn in one colour with
// a constant opacity. Elevations at or below the cutoff are missing: cells with more than
// one missing corner are left out, a cell with exactly one is closed by the triangle of its
// other three corners.
#include "viewer3d/grid/CElevationGridRecords.h"
#include "viewer3d/grid/FlatGridExtent.h"
#include "viewer3d/util/DisplayListIDs.h"
#include "viewer3d/util/VariantArray.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace oxel {

class CElevationGrid : public FlatGridExtent {
public:
  CElevationGrid();

  const std::string &gridName() const { return mName; }
  void setGridName(const std::string &name) { mName = name; }
  std::int32_t theColor() const { return mColour; }
  void setTheColor(std::int32_t value) { mColour = value; }
  double transparency() const { return mAlpha; }
  void setTransparency(double value);
  double badElevationCutoff() const { return mCutoff; }
  void setBadElevationCutoff(double value) { mCutoff = value; }
  bool bDrawGrid() const { return mDraw; }
  void setBDrawGrid(bool value) { mDraw = value; }
  void forceUpdateOfDisplayListNextPaint() { mListCurrent = false; }

  // Checks and stores the grid; a failed check raises and changes nothing.
  void setupGrid(const std::string &gridName, std::int32_t numberXValues, double xBegin, double x_Delta,
                 std::int32_t numberYValues, double yBegin, double y_Delta,
                 const VariantArray &elevationData_2D, std::int32_t theColor);

  const std::vector<quadIndexRange> &runs() const { return mRuns; }
  const std::vector<triangleInfo> &triangles() const { return mTriangles; }

  // Draws into the current context, relative to the local origin.
  void spitOutOpenGL(const std::array<double, 3> &origin);

private:
  double elevation(std::int32_t i, std::int32_t j) const;
  void findRunsAndTriangles();
  void sendCorner(std::int32_t i, std::int32_t j, const std::array<double, 3> &origin) const;

  std::string mName;
  std::vector<double> mElevations; // (i, j) at (i - 1) + mNx * (j - 1)
  std::int32_t mColour = 0xFF0000;
  double mAlpha = 0.8;
  double mCutoff = -1e20;
  std::vector<quadIndexRange> mRuns;
  std::vector<triangleInfo> mTriangles;
  bool mDraw = true;
  DisplayListIDs mListNumber;
  std::int32_t mList = 0;
  bool mListCurrent = false;
};

} // namespace oxel
