#pragma once
// What the view needs of its six clipping planes (a x + b y + c z + d = 0 each); the cuts
// subsystem supplies the real ones. Change notices go to the one listener the view sets.
// The members below the coefficient setters have answers of a view without real planes
// (nothing enabled, side -1, no coefficients), so that a view clips nothing until it is
// given real ones.
#include <array>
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

  virtual double getPlane_a(int) const { return 0; }
  virtual double getPlane_b(int) const { return 0; }
  virtual double getPlane_c(int) const { return 0; }
  virtual double getPlane_d(int) const { return 0; }
  // All four coefficients at once: one change notice at most.
  virtual void setPlane(int plane, double a, double b, double c, double d) {
    setPlane_a(plane, a);
    setPlane_b(plane, b);
    setPlane_c(plane, c);
    setPlane_d(plane, d);
  }
  // -1 keeps the side where a x + b y + c z + d <= 0, +1 the side where it is >= 0.
  virtual long whichSideToClip(int) const { return -1; }
  virtual void setWhichSideToClip(int, long) {}
  virtual bool clipPlaneEnabled(int) const { return false; }
  virtual void setClipPlaneEnabled(int, bool) {}
  // Enables the planes in OpenGL, in the model coordinates current at the call for points
  // given less `origin` (the planes themselves stay in site coordinates), and switches all
  // six off again.
  virtual void spitOutOpengl_Start(const std::array<double, 3> & /*origin*/ = {}) const {}
  virtual void spitOutOpengl_Stop() const {}
};

} // namespace oxel
