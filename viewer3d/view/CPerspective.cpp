/*
 * Keeps four projection numbers and passes each one altered through a setter on to the frustum
 * before listeners hear of it. Bulk storing and loading skip that path: they write the fields
 * directly and raise nothing here.
 */
#include "viewer3d/view/CPerspective.h"

namespace oxel {

void CPerspective::change(double &stored, double value, void (clsFrustrum::*forward)(double)) {
  // An equal value ends here, so a listener that sets the same number again from within
  // ValuesChanged does not start a loop.
  if (value == stored)
    return;
  // Stored and forwarded before the signal, so listeners find this object and its frustum already
  // updated.
  stored = value;
  (mFrustrum.*forward)(value);
  ValuesChanged.raise(*this);
}

void CPerspective::setFieldofView(double degrees) {
  change(mFieldofView, degrees, &clsFrustrum::setFieldofView);
}
void CPerspective::setAspect(double aspect) {
  change(mAspect, aspect, &clsFrustrum::setAspect);
}
void CPerspective::setZNear(double zNear) {
  change(mZNear, zNear, &clsFrustrum::setZNear);
}
void CPerspective::setZFar(double zFar) {
  change(mZFar, zFar, &clsFrustrum::setZFar);
}

void CPerspective::setValues(double aspect, double fieldOfView, double zNear, double zFar) {
  mAspect = aspect;
  mFieldofView = fieldOfView;
  mZNear = zNear;
  mZFar = zFar;
}

// With the prefix "Main", the name "ZNear" becomes "Main_PerspectiveZNear"; saving and loading
// must both build keys here to find each other's values.
std::string CPerspective::keyOf(const char *name) const {
  return extraPrefixForNextSaveLoad() + "_Perspective" + name;
}

void CPerspective::handFrustrumThePrefix() {
  mFrustrum.setExtraPrefixForNextSaveLoad(extraPrefixForNextSaveLoad() + "_Perspective");
}

void CPerspective::saveProperties(CViewSaver &saver) {
  saver.saveDoubleValue(keyOf("FieldofView"), mFieldofView);
  saver.saveDoubleValue(keyOf("Aspect"), mAspect);
  saver.saveDoubleValue(keyOf("ZNear"), mZNear);
  saver.saveDoubleValue(keyOf("ZFar"), mZFar);
  handFrustrumThePrefix();
  mFrustrum.saveProperties(saver);
}

void CPerspective::loadProperties(CViewSaver &saver) {
  mFieldofView = saver.getDoubleValue(keyOf("FieldofView"), 0.0);
  mAspect = saver.getDoubleValue(keyOf("Aspect"), 0.0);
  mZNear = saver.getDoubleValue(keyOf("ZNear"), 0.0);
  mZFar = saver.getDoubleValue(keyOf("ZFar"), 0.0);
  handFrustrumThePrefix();
  mFrustrum.loadProperties(saver);
}

} // namespace oxel
