#pragma once
// One sphere of the scene, drawn as a GLU sphere or as a single point under its own
// selection name, so a click can find it: the eight corner points of the bounding cube.
#include <array>
#include <memory>
#include <string>

#include "viewer3d/util/cls3dPoint.h"

namespace oxel {

class clsImageTextureOxel3D;

class clsSphere {
public:
  clsSphere();

  long CurrentNameforOpenGLSelection() const { return mName; }
  void setCurrentNameforOpenGLSelection(long name) { mName = name; }
  long NumberStacks() const { return mStacks; }
  void setNumberStacks(long stacks) { mStacks = stacks; }
  long NumberSlices() const { return mSlices; }
  void setNumberSlices(long slices) { mSlices = slices; }
  double Alpha_for_Transparency() const { return mAlpha; }
  void setAlpha_for_Transparency(double alpha) { mAlpha = alpha; }
  double Radius() const { return mRadius; }
  void setRadius(double radius) { mRadius = radius; }
  // The centre object itself: moving it moves the sphere.
  cls3dPoint &Center() { return *mCenter; }
  void setCenter(std::shared_ptr<cls3dPoint> center) { mCenter = std::move(center); }

  // One vertex at the centre in the sphere's colour; the caller opened GL_POINTS.
  void WriteOpenGLPoint_AssumePointSizeSet() const;
  void WriteOpenGL(clsImageTextureOxel3D *texture, bool bfill) const;
  // Indexes 1 to 3 are red, green and blue; 0 is kept but plays no part; others raise 9.
  void setColorArray(int index, double value);
  double ColorArray(int index) const;
  void setDefaultColor();
  void setHightlightColor();
  std::string strWriteCenterOut() const { return mCenter->strWriteOut(); }

private:
  std::shared_ptr<cls3dPoint> mCenter;
  double mRadius = 0;
  long mSlices = 4, mStacks = 4;
  double mAlpha = 1;
  std::array<double, 4> mColor{0, 0, 0, 1};
  long mName;
};

} // namespace oxel
