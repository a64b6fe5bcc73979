/*
 * Turns four stored numbers (field of view, aspect, near and far distance) into the polygons of a
 * viewing volume and its arrow, and draws them. A setter given a new value stores it and rebuilds
 * every vertex at once, so drawing only reads finished geometry. A new field of view also needs
 * its tangent worked out before the rebuild, because the plane heights come from the tangent and
 * not from the angle.
 */
#include "viewer3d/view/clsFrustrum.h"

#include <GL/gl.h>

#include <cmath>

#include "platform/vbrt/RtError.h"
#include "viewer3d/scene/GLGuards.h"

namespace oxel {

namespace {
// The half-angle tangent takes pi to eight figures, so the geometry matches pictures of
// views saved before.
constexpr double kPi = 3.1415927;

struct Corner {
  double x, y, z;
};

// N is deduced from the polygon and the corner list together, so a list of the wrong length does
// not compile. Corners count from 0, Vertices from 1.
template <int N> void place(clsPolygon<N> &polygon, const Corner (&corners)[N]) {
  for (int i = 0; i < N; ++i)
    polygon.Vertices(i + 1).SendValues(corners[i].x, corners[i].y, corners[i].z);
}
} // namespace

clsFrustrum::clsFrustrum() {
  SetTangent();
  UpdatePlanesforFrustrum();
}

void clsFrustrum::setFieldofView(double degrees) {
  if (degrees == mFieldofView)
    return;
  mFieldofView = degrees;
  SetTangent();
  UpdatePlanesforFrustrum();
}

void clsFrustrum::setAspect(double aspect) {
  if (aspect == mAspect)
    return;
  mAspect = aspect;
  UpdatePlanesforFrustrum();
}

void clsFrustrum::setZNear(double zNear) {
  if (zNear == mZNear)
    return;
  mZNear = zNear;
  UpdatePlanesforFrustrum();
}

void clsFrustrum::setZFar(double zFar) {
  if (zFar == mZFar)
    return;
  mZFar = zFar;
  UpdatePlanesforFrustrum();
}

// Dividing by 360 halves the angle and turns it into radians in one step: 22.5 degrees gives
// tan(11.25 degrees), about 0.1989. The polygons keep their old shape until
// UpdatePlanesforFrustrum runs.
void clsFrustrum::SetTangent() {
  mTangent = std::tan(mFieldofView * kPi / 360.0);
}

void clsFrustrum::UpdatePlanesforFrustrum() {
  const double n = mZNear, f = mZFar;
  // Both heights must be stored before the half-widths are taken, since Width_ZNear and Width_ZFar
  // multiply them by the aspect. A far distance of 10000 at 22.5 degrees gives a height of about
  // 3978.
  mHeightNear = 2.0 * n * mTangent;
  mHeightFar = 2.0 * f * mTangent;
  const double hN = mHeightNear / 2, wN = Width_ZNear() / 2, hF = mHeightFar / 2, wF = Width_ZFar() / 2;
  place(mNear, {{-wN, hN, -n}, {wN, hN, -n}, {wN, -hN, -n}, {-wN, -hN, -n}});
  place(mFar, {{-wF, -hF, -f}, {wF, -hF, -f}, {wF, hF, -f}, {-wF, hF, -f}});
  place(mSides[0], {{-wN, hN, -n}, {wN, hN, -n}, {wF, hF, -f}, {-wF, hF, -f}});
  place(mSides[1], {{-wN, -hN, -n}, {wN, -hN, -n}, {wF, -hF, -f}, {-wF, -hF, -f}});
  place(mSides[2], {{-wF, -hF, -f}, {-wF, hF, -f}, {-wN, hN, -n}, {-wN, -hN, -n}});
  place(mSides[3], {{wN, -hN, -n}, {wN, hN, -n}, {wF, hF, -f}, {wF, -hF, -f}});

  // The arrow grows with the volume: near 0.1, far 10000 and aspect 1 give a head 999.99 long and
  // about 1326 wide, and a shaft about 332 wide and 5304 long.
  mHeadLength = (f - n) / 10.0;
  mHeadWidth = Width_ZFar() / 3.0;
  mShaftWidth = mHeadWidth / 4.0;
  mShaftLength = mHeadWidth * 4.0;
  // Positive z is behind the eye. The head runs from its tip on the near plane back to this base,
  // and the shaft continues from there.
  const double headBase = mHeadLength - n;
  place(mHead, {{0, 0, -n}, {-mHeadWidth / 2, 0, headBase}, {mHeadWidth / 2, 0, headBase}});
  place(mFin, {{0, 0, mShaftLength / 4 - n},
               {0, mHeadWidth, headBase + mShaftLength / 5},
               {0, 0, headBase + mShaftLength / 5}});
  place(*mShaft, {{-mShaftWidth / 2, 0, headBase},
                  {-mShaftWidth / 2, 0, headBase + mShaftLength},
                  {mShaftWidth / 2, 0, headBase + mShaftLength},
                  {mShaftWidth / 2, 0, headBase}});
}

const clsQuad &clsFrustrum::Side(int number) const {
  if (number < 1 || number > 4)
    vbrt::Raise(9);
  return mSides[number - 1];
}

const clsTriangle &clsFrustrum::Triangle(int number) const {
  if (number < 1 || number > 2)
    vbrt::Raise(9);
  return number == 1 ? mHead : mFin;
}

void clsFrustrum::setArrowShaft(std::shared_ptr<clsQuad> shaft) {
  // A null shaft is ignored, because the rebuild and the drawing use mShaft without testing it.
  if (shaft)
    mShaft = std::move(shaft);
}

void clsFrustrum::WriteOut_OpenGL_WITHGLBEGIN(bool bDrawClosePlane, bool bDrawTop, bool bWithBorder) const {
  GLAttribGuard attributes(0xFFFFF);
  // The polygons are not all wound the same way and can be seen from either side, so culling would
  // drop some of them.
  glDisable(GL_CULL_FACE);
  {
    GLPrimitive quads(GL_QUADS);
    mFar.WriteOutOpenGL_NoGLBegin();
    if (bDrawClosePlane)
      mNear.WriteOutOpenGL_NoGLBegin();
    // Index 0 is the top side; starting at 1 leaves it out here and again in the outline.
    for (int side = bDrawTop ? 0 : 1; side < 4; ++side)
      mSides[side].WriteOutOpenGL_NoGLBegin();
  }
  {
    GLPrimitive quads(GL_QUADS);
    mShaft->WriteOutOpenGL_NoGLBegin();
  }
  {
    GLPrimitive triangles(GL_TRIANGLES);
    mHead.WriteOutOpenGL_NoGLBegin();
    mFin.WriteOutOpenGL_NoGLBegin();
  }
  if (!bWithBorder)
    return;
  // The outline lies exactly on the filled planes; with a less-than depth test the fill
  // would hide it. The attribute guard gives the caller's depth test back.
  glDepthFunc(GL_LEQUAL);
  glColor4f(0, 0, 0, 1);
  const auto outline = [](const auto &polygon) {
    GLPrimitive loop(GL_LINE_LOOP);
    polygon.WriteOutOpenGL_NoGLBegin();
  };
  // The near plane is outlined even when bDrawClosePlane left it unfilled.
  outline(mNear);
  outline(mFar);
  for (int side = bDrawTop ? 0 : 1; side < 4; ++side)
    outline(mSides[side]);
  outline(*mShaft);
  outline(mHead);
  outline(mFin);
}

std::string clsFrustrum::keyOf(const char *name) const {
  return extraPrefixForNextSaveLoad() + "Frustrum" + name;
}

void clsFrustrum::saveProperties(CViewSaver &saver) {
  saver.saveDoubleValue(keyOf("Alpha_for_Transparency"), mTransparency);
  // The blank at the end belongs to the key. Loading asks for the same text, so changing it in one
  // place would bring back the default of 22.5.
  saver.saveDoubleValue(keyOf("FieldofView "), mFieldofView);
  saver.saveDoubleValue(keyOf("Aspect"), mAspect);
  saver.saveDoubleValue(keyOf("ZNear"), mZNear);
  saver.saveDoubleValue(keyOf("ZFar"), mZFar);
}

void clsFrustrum::loadProperties(CViewSaver &saver) {
  // The fields are filled directly and not through the setters, so the volume is rebuilt once,
  // after the last number and the tangent are in place.
  mTransparency = saver.getDoubleValue(keyOf("Alpha_for_Transparency"), 0.0);
  mAspect = saver.getDoubleValue(keyOf("Aspect"), 1.0);
  mZNear = saver.getDoubleValue(keyOf("ZNear"), 0.0);
  mZFar = saver.getDoubleValue(keyOf("ZFar"), 10000.0);
  mFieldofView = saver.getDoubleValue(keyOf("FieldofView "), 22.5);
  SetTangent();
  UpdatePlanesforFrustrum();
}

} // namespace oxel
