#include "main/core/clslayer.h"

#include <cmath>

std::shared_ptr<clslayer> clslayer::Clone() const { return std::make_shared<clslayer>(*this); }

double clslayer::VerticalInterpolationPoint() const {
  switch (mvarLayerInterpolationOption) {
  case 0:
    return mvarZMinimum;
  case 1:
    return (mvarZMinimum + mvarZMaximum) / 2;
  default:
    return 0;
  }
}

bool clslayer::PointIsInTheLayer(double z) const {
  return RangeHoldsDepth(mvarZMinimum, mvarZMaximum, z);
}

bool clslayer::RangeHoldsDepth(double top, double bottom, double z) {
  if (top == bottom)
    return z == top;
  return top <= z && z < bottom;
}

double clslayer::ZThickness() const { return std::fabs(mvarZMaximum - mvarZMinimum); }
