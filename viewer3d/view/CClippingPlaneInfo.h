#pragma once
// The six user clipping planes of a view. Each is a plane a x + b y + c z + d = 0 in the
// scene's model coordinates, a flag that enables it and a side factor (-1 or +1) that says
// which side stays visible: OpenGL keeps the points where factor (a x + b y + c z + d) >= 0.
// The scene paint switches the enabled planes on around the scene content (points, grid,
// cuts, map layers); axes and titles are not clipped. Every setter tells the view only of
// a real change; the planes travel with saved views.
#include "viewer3d/view/IClippingPlanes.h"

#include <array>

namespace oxel {

class CClippingPlaneInfo : public IClippingPlanes {
public:
  static constexpr int kPlanes = 6;

  void setPlane_a(int plane, double value) override { setCoefficient(plane, 0, value); }
  void setPlane_b(int plane, double value) override { setCoefficient(plane, 1, value); }
  void setPlane_c(int plane, double value) override { setCoefficient(plane, 2, value); }
  void setPlane_d(int plane, double value) override { setCoefficient(plane, 3, value); }
  double getPlane_a(int plane) const override { return at(plane).abcd[0]; }
  double getPlane_b(int plane) const override { return at(plane).abcd[1]; }
  double getPlane_c(int plane) const override { return at(plane).abcd[2]; }
  double getPlane_d(int plane) const override { return at(plane).abcd[3]; }
  void setPlane(int plane, double a, double b, double c, double d) override;
  long whichSideToClip(int plane) const override { return at(plane).factor; }
  void setWhichSideToClip(int plane, long factor) override;
  bool clipPlaneEnabled(int plane) const override { return at(plane).enabled; }
  void setClipPlaneEnabled(int plane, bool enabled) override;
  // A plane whose a, b and c (times its factor) are all 0, or whose equation holds a
  // number that is not finite, is never switched on.
  void spitOutOpengl_Start(const std::array<double, 3> &origin = {}) const override;
  void spitOutOpengl_Stop() const override;

  // Keys under the prefix and "_CLIP_PLANE": the six factors, the six flags, then the four
  // coefficients of each plane. A key not in the view gives the plane's construction value
  // (factor -1, off, 0); nothing changes when a value does not convert.
  void saveProperties(CViewSaver &saver) override;
  void loadProperties(CViewSaver &saver) override;
  std::string extraPrefixForNextSaveLoad() const override { return mPrefix; }
  void setExtraPrefixForNextSaveLoad(const std::string &prefix) override { mPrefix = prefix; }

private:
  struct Plane {
    long factor = -1;
    bool enabled = false;
    std::array<double, 4> abcd{};
  };
  // Raises 9 for a plane number outside 0 .. 5.
  const Plane &at(int plane) const;
  Plane &at(int plane);
  void setCoefficient(int plane, int coefficient, double value);
  void changed() const;

  std::array<Plane, kPlanes> mPlanes{};
  std::string mPrefix;
};

} // namespace oxel
