#pragma once
// How a view stretches the scene along each axis; the step of each factor is the step of
// the scale commands. A view saved without scaling comes back unstretched.
#include "viewer3d/view/CAxisValues.h"

namespace oxel {

class CScaling : public CAxisValues {
public:
  CScaling() : CAxisValues("_SCALING", 1.0, 1.0) {}
  // The largest factor: the far plane is sized from it.
  double CurrentMaximumScaleDimension() const;
};

} // namespace oxel
