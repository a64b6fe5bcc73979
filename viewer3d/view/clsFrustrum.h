#pragma once
// The viewing volume of one perspective, built from polygons so that the small overview
// picture can show the main camera from outside: near and far planes, four sides, and an
// arrow (head touching the near plane, shaft towards the eye, upright fin) marking where
// the camera looks and which way is up. Coordinates are the eye's: eye at the origin,
// looking along -z, y up.
#include <memory>

#include "viewer3d/scene/clsPolygon.h"
#include "viewer3d/view/PrefixedSerializable.h"

namespace oxel {

class clsFrustrum : public PrefixedSerializable {
public:
  clsFrustrum();

  double FieldofView() const { return mFieldofView; }
  void setFieldofView(double degrees);
  double Aspect() const { return mAspect; }
  void setAspect(double aspect);
  double ZNear() const { return mZNear; }
  void setZNear(double zNear);
  double ZFar() const { return mZFar; }
  void setZFar(double zFar);

  // The tangent of half the field of view; only this recomputes it.
  void SetTangent();
  double Tangent() const { return mTangent; }
  // Rebuilds every size and vertex from the stored numbers and tangent.
  void UpdatePlanesforFrustrum();

  double Width_ZNear() const { return mHeightNear * mAspect; }
  double Height_ZNear() const { return mHeightNear; }
  double Width_ZFar() const { return mHeightFar * mAspect; }
  double Height_Zfar() const { return mHeightFar; }

  // These last only until the next rebuild, which derives them again; setting one moves
  // no vertex.
  double ArrowHeadLength() const { return mHeadLength; }
  void setArrowHeadLength(double value) { mHeadLength = value; }
  double ArrowHeadWidth() const { return mHeadWidth; }
  void setArrowHeadWidth(double value) { mHeadWidth = value; }
  double ArrowShaftWidth() const { return mShaftWidth; }
  void setArrowShaftWidth(double value) { mShaftWidth = value; }
  double ArrowShaftLength() const { return mShaftLength; }
  void setArrowShaftLength(double value) { mShaftLength = value; }

  const clsQuad &NearQuad() const { return mNear; }
  const clsQuad &FarQuad() const { return mFar; }
  // 1 top, 2 bottom, 3 left, 4 right.
  const clsQuad &Side(int number) const;
  // 1 the arrow head, 2 the fin.
  const clsTriangle &Triangle(int number) const;
  std::shared_ptr<clsQuad> ArrowShaft() const { return mShaft; }
  // The replacement receives the shaft's vertices at the next rebuild.
  void setArrowShaft(std::shared_ptr<clsQuad> shaft);

  // Fills with the caller's colour, then outlines in black when asked; the caller's colour
  // and culling are given back.
  void WriteOut_OpenGL_WITHGLBEGIN(bool bDrawClosePlane, bool bDrawTop, bool bWithBorder) const;

  void saveProperties(CViewSaver &saver) override;
  void loadProperties(CViewSaver &saver) override;

private:
  std::string keyOf(const char *name) const;

  double mFieldofView = 22.5, mAspect = 1.0, mZNear = 0.1, mZFar = 10000.0;
  double mTangent = 0.0, mHeightNear = 0.0, mHeightFar = 0.0;
  double mHeadLength = 0.0, mHeadWidth = 0.0, mShaftWidth = 0.0, mShaftLength = 0.0;
  double mTransparency = 0.0;
  clsQuad mNear, mFar;
  clsQuad mSides[4];
  clsTriangle mHead, mFin;
  std::shared_ptr<clsQuad> mShaft = std::make_shared<clsQuad>();
};

} // namespace oxel
