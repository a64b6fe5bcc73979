#pragma once
// The array holder: turns a need of the grid (a volume, the shells, a drawing) into a
// request to the host and carries out the work when the host answers, usually inside the
// request itself. The host's arrays arrive as shared snapshots which the holder keeps
// alive while it works, so a host that recomputes its arrays from an event handled during
// the work cannot free them under it.
#include "viewer3d/grid/BlockDrawingRequest.h"
#include "viewer3d/grid/ClsHasNeededArrays.h"

#include <functional>
#include <memory>
#include <vector>

namespace oxel {

class ColorLegend;

using BlockValues = std::shared_ptr<const std::vector<double>>;
using BlockFlags = std::shared_ptr<const std::vector<bool>>;

enum class ArrayRequestKind {
  SingleIsosurface = 0,
  VolumeAbove = 1,
  VolumeBelow = 2,
  VolumeBetween = 3,
  MultipleShells = 4
};

class CHasArraysImpl : public ClsHasNeededArrays {
public:
  // Colours with "Default Continuous" of fresh default legends.
  CHasArraysImpl();

  // Raised for the host; the host answers inside them with the Pass members.
  std::function<void()> eventPassValueArray;
  std::function<void()> eventPassValueAndIncludeArrays;
  std::function<void()> eventPassArrays;

  std::shared_ptr<ColorLegend> colorLegend() const { return mLegend; }
  void setColorLegend(std::shared_ptr<ColorLegend> legend) { mLegend = std::move(legend); }
  // Makes fresh default legends the library's collection (dropping every edit of the old
  // one) and colours with its first, "Default Continuous".
  void setLegendToDefault();

  double getBlockVolumeAbove(CMorvelGrid &grid, double value, bool inclusive) override;
  double getBlockVolumeBelow(CMorvelGrid &grid, double value, bool inclusive) override;
  double getBlockVolumeBetween(CMorvelGrid &grid, double lowerValue, double upperValue,
                               bool inclusive) override;
  void updateShells(CMorvelGrid &grid, std::shared_ptr<const cShellOptions> options,
                    double badPointCutoff) override;
  // Builds the single isosurface with the given cutoff (the view's), never with a value
  // left over from an earlier multiple-shell request.
  void FillStructuresNeededForIsosurfaces(CMorvelGrid &grid, double dLevelToHit_InitialValue,
                                          double badPointCutoff) override;

  // Asks the host for the arrays of one drawing of the grid: the value and include arrays,
  // and the remediation flags too when remediation blocks are drawn.
  void SpitOutOpenGLCode(CMorvelGrid &grid, const BlockDrawingRequest &request);
  // The host's answers to a drawing request; the values stand in for the remediation flags
  // when none are asked for. Nothing happens before a request has named a grid.
  void PassValueAndIncludeArrays(BlockValues values, BlockFlags include);
  void PassArrays(BlockValues values, BlockFlags include, BlockValues remediation);

  // The host's answer for every request but a drawing: does the stored kind of work. A
  // second answer without a new request repeats that work with the new array.
  void PassValueArray(BlockValues values);

  ArrayRequestKind requestKind() const { return mKind; }
  double lastResult() const { return mResult; }
  double storedCutoff() const { return mCutoff; }

private:
  double requestVolume(CMorvelGrid &grid, ArrayRequestKind kind);

  CMorvelGrid *mGrid = nullptr;
  ArrayRequestKind mKind = ArrayRequestKind::SingleIsosurface;
  double mLevelToHit = 0;
  double mCutoff = -1e20;
  std::shared_ptr<const cShellOptions> mShellOptions;
  double mResult = 0;
  double mValueAbove = 0, mValueBelow = 0, mLowerValue = 0, mUpperValue = 0;
  bool mInclusive = false;
  std::shared_ptr<ColorLegend> mLegend;
  BlockDrawingRequest mDrawing;
};

} // namespace oxel
