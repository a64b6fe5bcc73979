/*
 * Stores six plane equations, hands the enabled ones to OpenGL's fixed-function clipping and saves
 * or loads them as a set. Setters find their plane through at(), compare, store and then call
 * changed(). Drawing is bracketed by spitOutOpengl_Start and spitOutOpengl_Stop with the context
 * current; the modelview matrix must already be in place at the start, since glClipPlane
 * transforms the equation by the matrix of that moment.
 */
#include "viewer3d/view/CClippingPlaneInfo.h"

#include <GL/gl.h>

#include <cmath>
#include <string>

#include "platform/vbrt/RtError.h"

namespace oxel {

const CClippingPlaneInfo::Plane &CClippingPlaneInfo::at(int plane) const {
  if (plane < 0 || plane >= kPlanes)
    vbrt::Raise(9);
  return mPlanes[static_cast<std::size_t>(plane)];
}

// Casting const away is legal here because this overload runs only on a non-const object; the
// range check stays in one place.
CClippingPlaneInfo::Plane &CClippingPlaneInfo::at(int plane) {
  return const_cast<Plane &>(static_cast<const CClippingPlaneInfo *>(this)->at(plane));
}

void CClippingPlaneInfo::changed() const {
  if (valuesChanged)
    valuesChanged();
}

// Only the plane number is checked; the coefficient must be 0 to 3, as the four setPlane_ methods
// pass it. NaN never equals itself, so storing it again counts as a change.
void CClippingPlaneInfo::setCoefficient(int plane, int coefficient, double value) {
  double &stored = at(plane).abcd[static_cast<std::size_t>(coefficient)];
  if (stored == value)
    return;
  stored = value;
  changed();
}

// Sets all four numbers under one notification, so a listener never sees a half-changed equation,
// as it could with four single setters.
void CClippingPlaneInfo::setPlane(int plane, double a, double b, double c, double d) {
  Plane &p = at(plane);
  const std::array<double, 4> given{a, b, c, d};
  if (p.abcd == given)
    return;
  p.abcd = given;
  changed();
}

// The factor is stored as given, not limited to -1 and +1. A 0 makes the whole equation 0, and the
// plane is then skipped when drawing.
void CClippingPlaneInfo::setWhichSideToClip(int plane, long factor) {
  Plane &p = at(plane);
  if (p.factor == factor)
    return;
  p.factor = factor;
  changed();
}

void CClippingPlaneInfo::setClipPlaneEnabled(int plane, bool enabled) {
  Plane &p = at(plane);
  if (p.enabled == enabled)
    return;
  p.enabled = enabled;
  changed();
}

void CClippingPlaneInfo::spitOutOpengl_Start(const std::array<double, 3> &origin) const {
  for (int i = 0; i < kPlanes; ++i) {
    const Plane &p = mPlanes[static_cast<std::size_t>(i)];
    if (!p.enabled)
      continue;
    const double f = static_cast<double>(p.factor);
    // a x + b y + c z + d for x = x' + origin: the same plane for points less the origin,
    // shifted in double precision before OpenGL's single-precision transform sees it.
    const double d = p.abcd[3] + p.abcd[0] * origin[0] + p.abcd[1] * origin[1] + p.abcd[2] * origin[2];
    const GLdouble e[4] = {f * p.abcd[0], f * p.abcd[1], f * p.abcd[2], f * d};
    // Without a normal the equation is the same constant everywhere, and a negative one would clip
    // the entire scene.
    if (e[0] == 0 && e[1] == 0 && e[2] == 0)
      continue;
    if (!std::isfinite(e[0]) || !std::isfinite(e[1]) || !std::isfinite(e[2]) || !std::isfinite(e[3]))
      continue;
    const auto plane = static_cast<GLenum>(GL_CLIP_PLANE0 + i);
    glEnable(plane);
    glClipPlane(plane, e);
  }
}

// Switches off all six, whatever their flags say now, so a plane disabled since the start call
// does not stay on in OpenGL. Disabling one that is already off does no harm.
void CClippingPlaneInfo::spitOutOpengl_Stop() const {
  for (int i = 0; i < kPlanes; ++i)
    glDisable(static_cast<GLenum>(GL_CLIP_PLANE0 + i));
}

void CClippingPlaneInfo::saveProperties(CViewSaver &saver) {
  const std::string p = mPrefix + "_CLIP_PLANE";
  for (int i = 0; i < kPlanes; ++i)
    saver.saveLongValue(p + "_ClipBelowFactor_" + std::to_string(i),
                        static_cast<std::int32_t>(mPlanes[static_cast<std::size_t>(i)].factor));
  for (int i = 0; i < kPlanes; ++i)
    saver.saveBooleanValue(p + "_EnablePlane_" + std::to_string(i),
                           mPlanes[static_cast<std::size_t>(i)].enabled);
  for (int i = 0; i < kPlanes; ++i)
    for (int j = 0; j < 4; ++j)
      saver.saveDoubleValue(p + "_PlaneABCD_" + std::to_string(i) + "_" + std::to_string(j),
                            mPlanes[static_cast<std::size_t>(i)].abcd[static_cast<std::size_t>(j)]);
}

void CClippingPlaneInfo::loadProperties(CViewSaver &saver) {
  const std::string p = mPrefix + "_CLIP_PLANE";
  // Read into a copy: a value that does not convert leaves every plane as it was.
  std::array<Plane, kPlanes> loaded{};
  for (int i = 0; i < kPlanes; ++i)
    loaded[static_cast<std::size_t>(i)].factor =
        saver.getLongValue(p + "_ClipBelowFactor_" + std::to_string(i), -1);
  for (int i = 0; i < kPlanes; ++i)
    loaded[static_cast<std::size_t>(i)].enabled =
        saver.getBooleanValue(p + "_EnablePlane_" + std::to_string(i), false);
  for (int i = 0; i < kPlanes; ++i)
    for (int j = 0; j < 4; ++j)
      loaded[static_cast<std::size_t>(i)].abcd[static_cast<std::size_t>(j)] =
          saver.getDoubleValue(p + "_PlaneABCD_" + std::to_string(i) + "_" + std::to_string(j), 0);
  // Replaces the six planes at once and does not call changed(), so a load by itself notifies
  // nobody.
  mPlanes = loaded;
}

} // namespace oxel
