#pragma once
// An axis-aligned ellipsoid of the scene: a GLU unit sphere moved to the centre and
// scaled by the three semi-axes, or a single point. The bounding cube keeps one around
// itself. A new ellipsoid takes a random colour from the viewer's own generator, so the
// viewer never shifts the random sequence the rest of the program draws from.
#include <array>
#include <memory>
#include <string>

#include "viewer3d/util/cls3dPoint.h"

namespace oxel {

class clsImageTextureOxel3D;

class clsEllipsoid {
public:
  clsEllipsoid();

  double C_Z() const { return mC; }
  void setC_Z(double value) { mC = value; }
  double B_y() const { return mB; }
  void setB_y(double value) { mB = value; }
  double A_x() const { return mA; }
  void setA_x(double value) { mA = value; }
  long CurrentNameforOpenGLSelection() const { return mName; }
  void setCurrentNameforOpenGLSelection(long name) { mName = name; }
  long NumberStacks() const { return mStacks; }
  void setNumberStacks(long stacks) { mStacks = stacks; }
  long NumberSlices() const { return mSlices; }
  void setNumberSlices(long slices) { mSlices = slices; }
  double Alpha_for_Transparency() const { return mAlpha; }
  void setAlpha_for_Transparency(double alpha) { mAlpha = alpha; }
  cls3dPoint &Center() { return *mCenter; }
  void setCenter(std::shared_ptr<cls3dPoint> center) { mCenter = std::move(center); }

  void WriteOpenGLPoint_AssumePointSizeSet() const;
  void WriteOpenGL(clsImageTextureOxel3D *texture, bool bFill) const;
  void setColorArray(int index, double value);
  double ColorArray(int index) const;
  std::string strWriteCenterOut() const { return mCenter->strWriteOut(); }

private:
  std::shared_ptr<cls3dPoint> mCenter;
  double mA = 1, mB = 1, mC = 1;
  long mSlices = 10, mStacks = 10;
  double mAlpha = 1;
  std::array<double, 4> mColor{};
  long mName = 0;
};

} // namespace oxel
