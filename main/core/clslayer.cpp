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
  if (mvarZMinimum == mvarZMaximum)
    return z == mvarZMinimum;
  return mvarZMinimum <= z && z < mvarZMaximum;
}

double clslayer::ZThickness() const { return std::fabs(mvarZMaximum - mvarZMinimum); }
