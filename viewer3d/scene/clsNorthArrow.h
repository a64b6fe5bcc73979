#pragma once
// The arrow that shows north in the scene: a shaft along +y, two head strokes at its
// north end and the letter "N" beyond the tip. The axes place it beyond the bounding box.
#include <array>
#include <functional>

#include "viewer3d/util/cls3dPoint.h"

namespace oxel {

class clsText3DOpenGL;

class clsNorthArrow {
public:
  clsNorthArrow();

  // Told once per setValues that changed anything.
  std::function<void(clsNorthArrow &)> propertyValueChanged;

  void setValues(double newXLocation, double newYStart, double newZLocation, double newLength);
  double getX() const { return mBase.x(); }
  void setX(double x);
  double getZ() const { return mBase.z(); }
  void setZ(double z);
  double getLength() const { return std::abs(mEnd.y() - mBase.y()); }
  // The end stays directly north of the base (south for a negative length).
  void setLength(double length);
  double getYStart() const { return mBase.y(); }
  void setYStart(double y);
  const cls3dPoint &base() const { return mBase; }
  const cls3dPoint &end() const { return mEnd; }

  // Colour: red, green and blue at indexes 1 to 3.
  void spitOutOpenGL(double letterXScale, double letterYScale, const std::array<double, 4> &colour,
                     double alpha, clsText3DOpenGL &text) const;

private:
  cls3dPoint mBase;
  cls3dPoint mEnd;
  double mHeadFraction = 0.1;
};

} // namespace oxel
