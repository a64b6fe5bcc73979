#pragma once
// What the view needs of its six clipping planes (a x + b y + c z + d = 0 each); the cuts
// subsystem supplies the real ones. Change notices go to the one listener the view sets.
#include <functional>

#include "viewer3d/util/CViewSaver.h"

namespace oxel {

class IClippingPlanes : public ISerializable {
public:
  std::function<void()> valuesChanged;

  virtual void setPlane_a(int plane, double value) = 0;
  virtual void setPlane_b(int plane, double value) = 0;
  virtual void setPlane_c(int plane, double value) = 0;
  virtual void setPlane_d(int plane, double value) = 0;
};

} // namespace oxel
