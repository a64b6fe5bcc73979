/*
 * Keeps the shaft as two points, base and end, and draws it with its head and letter as lines and
 * text. The setters move both points together, so the shaft stays parallel to the y axis; only
 * setLength moves the end alone. The individual setters notify nobody, while setValues applies all
 * four values and then calls the listener.
 */
#include "viewer3d/scene/clsNorthArrow.h"

#include <GL/gl.h>

#include "viewer3d/scene/GLGuards.h"
#include "viewer3d/scene/clsText3DOpenGL.h"

namespace oxel {

clsNorthArrow::clsNorthArrow() : mBase(0, 0, 0), mEnd(0, 3000, 0) {}

void clsNorthArrow::setValues(double newXLocation, double newYStart, double newZLocation, double newLength) {
  // Compared before the setters run, and with the signed length: going from 3000 to -3000 counts
  // as a change, though getLength gives the same value.
  const bool changed = newXLocation != getX() || newYStart != getYStart() || newZLocation != getZ() ||
                       newLength != mEnd.y() - mBase.y();
  setX(newXLocation);
  setYStart(newYStart);
  setZ(newZLocation);
  setLength(newLength);
  if (changed && propertyValueChanged)
    propertyValueChanged(*this);
}

void clsNorthArrow::setX(double x) {
  mBase.X().setValue(x);
  mEnd.X().setValue(x);
}

void clsNorthArrow::setZ(double z) {
  mBase.Z().setValue(z);
  mEnd.Z().setValue(z);
}

void clsNorthArrow::setLength(double length) {
  mEnd.Y().setValue(mBase.y() + length);
}

void clsNorthArrow::setYStart(double y) {
  // Read before the base moves, so the shaft shifts whole: 0 to 3000 started at 500 ends at 3500.
  const double length = mEnd.y() - mBase.y();
  mBase.Y().setValue(y);
  mEnd.Y().setValue(y + length);
}

void clsNorthArrow::spitOutOpenGL(double letterXScale, double letterYScale,
                                  const std::array<double, 4> &colour, double alpha,
                                  clsText3DOpenGL &text) const {
  GLAttribGuard attributes(GL_ALL_ATTRIB_BITS);
  glFrontFace(GL_CCW);
  glDisable(GL_CULL_FACE);
  glColor4d(colour[1], colour[2], colour[3], alpha);
  GLMatrixGuard matrix;
  // A shaft of 3000 gives h = 300, so each stroke runs 300 sideways and 300 back from the tip.
  const double h = std::abs(mBase.y() - mEnd.y()) * mHeadFraction;
  {
    GLPrimitive lines(GL_LINES);
    glVertex3d(mBase.x(), mBase.y(), mBase.z());
    glVertex3d(mEnd.x(), mEnd.y(), mEnd.z());
    glVertex3d(mEnd.x(), mEnd.y(), mEnd.z());
    glVertex3d(mEnd.x() - h, mEnd.y() - h, mEnd.z());
    glVertex3d(mEnd.x(), mEnd.y(), mEnd.z());
    glVertex3d(mEnd.x() + h, mEnd.y() - h, mEnd.z());
  }
  const double width = text.WidthofSmallestBoxContainingCharacter("N");
  const double height = text.HeightofSmallestBoxContainingCharacter("N");
  // Centres the letter on the shaft with a gap of a tenth of its height. The translation precedes
  // the scaling, so the offset itself is not scaled.
  glTranslated(mEnd.x() - width * letterXScale / 2, mEnd.y() + height * letterYScale / 10, mEnd.z());
  glScaled(letterXScale, letterYScale, 1);
  text.DrawString("N");
}

} // namespace oxel
