#pragma once
// One vertical layer of a layer design: a depth interval (depths grow downward, ZMinimum is
// the top), whether it is interpolated, where in it a value is placed and the polygon level
// that applies in it (shared, not owned).
#include <memory>

#include "main/core/clsPolygonLevel.h"

class clslayer {
public:
  // A copy sharing the same polygon level.
  std::shared_ptr<clslayer> Clone() const;
  // 0 at the top, 1 in the middle.
  long LayerInterpolationOption() const { return mvarLayerInterpolationOption; }
  void setLayerInterpolationOption(long value) { mvarLayerInterpolationOption = value; }
  bool Interpolate() const { return mvarInterpolate; }
  void setInterpolate(bool value) { mvarInterpolate = value; }
  // The top for option 0, the middle for option 1, else 0.
  double VerticalInterpolationPoint() const;
  // From the top inclusive to the bottom exclusive; a layer of no thickness holds its one depth.
  bool PointIsInTheLayer(double z) const;
  // The same rule for a layer given by its top and bottom: every map, the inclusion of the
  // samples and the warning about samples outside the layering take a sample's layer by it.
  static bool RangeHoldsDepth(double top, double bottom, double z);
  const std::shared_ptr<clsPolygonLevel> &PolygonLevel() const { return mvarPolygonLevel; }
  void setPolygonLevel(std::shared_ptr<clsPolygonLevel> value) { mvarPolygonLevel = std::move(value); }
  double ZMaximum() const { return mvarZMaximum; }
  void setZMaximum(double value) { mvarZMaximum = value; }
  double ZMinimum() const { return mvarZMinimum; }
  void setZMinimum(double value) { mvarZMinimum = value; }
  // Position in the design, 1 at the top; also the layer's key there.
  long ZOrder() const { return mvarZOrder; }
  void setZOrder(long value) { mvarZOrder = value; }
  double ZThickness() const;

private:
  double mvarZMinimum = 0;
  double mvarZMaximum = 0;
  long mvarZOrder = 0;
  bool mvarInterpolate = false;
  long mvarLayerInterpolationOption = 1;
  std::shared_ptr<clsPolygonLevel> mvarPolygonLevel;
};
