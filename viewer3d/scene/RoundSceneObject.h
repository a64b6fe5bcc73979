#pragma once
// What a sphere and an ellipsoid of the scene share: a centre, a colour with its alpha, the
// tessellation of the GLU sphere they are drawn from, a selection name, and the drawing
// as a single point.
#include <array>
#include <memory>
#include <string>

#include "viewer3d/util/cls3dPoint.h"

namespace oxel {

class clsImageTextureOxel3D;

class RoundSceneObject {
public:
  long CurrentNameforOpenGLSelection() const { return mName; }
  void setCurrentNameforOpenGLSelection(long name) { mName = name; }
  long NumberStacks() const { return mStacks; }
  void setNumberStacks(long stacks) { mStacks = stacks; }
  long NumberSlices() const { return mSlices; }
  void setNumberSlices(long slices) { mSlices = slices; }
  double Alpha_for_Transparency() const { return mAlpha; }
  void setAlpha_for_Transparency(double alpha) { mAlpha = alpha; }
  // The centre object itself: moving it moves the object.
  cls3dPoint &Center() { return *mCenter; }
  void setCenter(std::shared_ptr<cls3dPoint> center) { mCenter = std::move(center); }
  // Indexes 1 to 3 are red, green and blue; 0 is kept but plays no part; others raise 9.
  void setColorArray(int index, double value);
  double ColorArray(int index) const;
  std::string strWriteCenterOut() const { return mCenter->strWriteOut(); }

  // One vertex at the centre in the object's colour; the caller opened GL_POINTS.
  void WriteOpenGLPoint_AssumePointSizeSet() const;

protected:
  RoundSceneObject(long slices, long stacks, long name);
  // A GLU sphere of the radius around the centre, scaled by (sx, sy, sz).
  void drawSphere(clsImageTextureOxel3D *texture, bool fill, double radius, double sx, double sy,
                  double sz) const;

  std::array<double, 4> mColor{};

private:
  std::shared_ptr<cls3dPoint> mCenter;
  long mSlices, mStacks;
  double mAlpha = 1;
  long mName;
};

} // namespace oxel
