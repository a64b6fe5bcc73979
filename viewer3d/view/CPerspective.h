#pragma once
// How a view projects the scene: vertical field of view, aspect and the near and far
// planes. Its frustum follows every change made through the setters, so the overview
// picture shows the camera as it is.
#include "viewer3d/view/ChangeSignal.h"
#include "viewer3d/view/PrefixedSerializable.h"
#include "viewer3d/view/clsFrustrum.h"

namespace oxel {

class CPerspective : public PrefixedSerializable {
public:
  double FieldofView() const { return mFieldofView; }
  void setFieldofView(double degrees);
  double Aspect() const { return mAspect; }
  void setAspect(double aspect);
  double ZNear() const { return mZNear; }
  void setZNear(double zNear);
  double ZFar() const { return mZFar; }
  void setZFar(double zFar);

  // Stores the working values of a fresh view; the frustum and the listeners are left alone.
  void setValues(double aspect, double fieldOfView, double zNear, double zFar);
  clsFrustrum &Frustrum() { return mFrustrum; }
  const clsFrustrum &Frustrum() const { return mFrustrum; }

  void saveProperties(CViewSaver &saver) override;
  void loadProperties(CViewSaver &saver) override;

  ChangeSignal<CPerspective> ValuesChanged;

private:
  void change(double &stored, double value, void (clsFrustrum::*forward)(double));
  std::string keyOf(const char *name) const;
  void handFrustrumThePrefix();

  double mFieldofView = 0, mAspect = 0, mZNear = 0, mZFar = 0;
  clsFrustrum mFrustrum;
};

} // namespace oxel
