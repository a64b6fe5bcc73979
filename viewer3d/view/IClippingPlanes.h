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

  // What the options window reads back and switches for planes 0 to 2.
  virtual double getPlane_d(int plane) const = 0;
  virtual bool clipPlaneEnabled(int plane) const = 0;
  virtual void setClipPlaneEnabled(int plane, bool enabled) = 0;
  // -1 keeps a x + b y + c z + d <= 0, +1 keeps it >= 0.
  virtual long whichSideToClip(int plane) const = 0;
  virtual void setWhichSideToClip(int plane, long side) = 0;
};

} // namespace oxel
