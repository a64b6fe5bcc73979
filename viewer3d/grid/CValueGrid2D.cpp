/*
 * Draws a flat layer of coloured cells through an OpenGL display list that is compiled on one
 * paint and replayed on later ones. setupGrid checks and copies the host's values and picks the
 * runs of cells above the cutoff; spitOutOpenGL walks those runs and colours each cell from its
 * value. The flag mListCurrent links the two halves: setters that change the picture clear it, and
 * the next drawing then compiles the list again.
 */
#include "viewer3d/grid/CValueGrid2D.h"

#include "viewer3d/grid/modGridRuns.h"
#include "viewer3d/scene/ColorLegend.h"
#include "viewer3d/scene/GLGuards.h"
#include "viewer3d/util/Oxel3DErrors.h"
#include "viewer3d/util/modColorUtilities.h"
#include "viewer3d/util/modOpenGLUtilities.h"

#include <GL/gl.h>

#include <algorithm>

namespace oxel {

namespace {

const char *kSource = "CValueGrid2D";

} // namespace

CValueGrid2D::CValueGrid2D() : mList(mListNumber.first()) {}

void CValueGrid2D::setBTransparencyBasedOnValue(bool value) {
  // Setting the value already held keeps the compiled list, so repeated calls cost no rebuild.
  if (value != mTransparency)
    mListCurrent = false;
  mTransparency = value;
}

void CValueGrid2D::setZ(double value) {
  if (value != mZ)
    mListCurrent = false;
  mZ = value;
}

void CValueGrid2D::setupGrid(const std::string &gridName, std::int32_t numberQuadsXDirection, double xBegin,
                             double x_Delta, std::int32_t numberQuadsYDirection, double yBegin,
                             double y_Delta, double Z, const VariantArray &valueData_2D) {
  modGridRuns::checkSetup(kSource, " Setup Value Grid: ", "Number of quads in X direction must be at least 1",
                          "Number of quads in Y direction must be at least 1", numberQuadsXDirection,
                          numberQuadsYDirection, x_Delta, y_Delta);
  // Both checks come before the first assignment, so a raise leaves the previous grid whole.
  modGridRuns::checkArray(kSource, valueData_2D, numberQuadsXDirection, numberQuadsYDirection);
  mName = gridName;
  // The counts must be in place before the copy and the search for runs, which both read mNx and
  // mNy. The cutoff is read here too, so it has to be set before this call to shape the runs.
  place(numberQuadsXDirection, xBegin, x_Delta, numberQuadsYDirection, yBegin, y_Delta);
  mZ = Z;
  mValues = modGridRuns::copyArray(valueData_2D, mNx, mNy);
  // A NaN compares false and is not drawn.
  mRuns =
      modGridRuns::findRuns(mNx, mNy, [&](std::int32_t i, std::int32_t j) { return value(i, j) > mCutoff; });
}

double CValueGrid2D::value(std::int32_t i, std::int32_t j) const {
  // Indices are 1-based and x runs fastest: with mNx = 4, cell (2, 3) is element 1 + 4 * 2 = 9.
  return mValues[static_cast<std::size_t>((i - 1) + mNx * (j - 1))];
}

void CValueGrid2D::spitOutOpenGL(ColorLegend *legend, double minimumValue, double maximumValue,
                                 const std::array<double, 3> &origin) {
  if (!mDraw)
    return;
  GLAttribGuard attributes(GL_ALL_ATTRIB_BITS);
  if (mListCurrent) {
    // The replay shows the legend colours, value range and origin of the call that compiled the
    // list; the arguments of this call are not used.
    glCallList(static_cast<GLuint>(mList));
    return;
  }
  mListCurrent = true;
  glNewList(static_cast<GLuint>(mList), GL_COMPILE_AND_EXECUTE);
  // This is recorded in the list as well, so a replay also switches culling off, and the layer
  // shows from above and below. The attribute guard restores the caller's state in both cases.
  glDisable(GL_CULL_FACE);
  glBegin(GL_QUADS);
  const double z = mZ - origin[2];
  for (const quadIndexRange &run : mRuns)
    modGridRuns::forEachCell(run, mNy, [&](std::int32_t i, std::int32_t j) {
      const double v = value(i, j);
      const long colour = legend ? legend->InterpretColorLegendAsColor(v, minimumValue, maximumValue) : 0;
      const double alpha =
          mTransparency ? modColorUtilities::TransparencyForValue(v, minimumValue, maximumValue) : 1.0;
      glColor4f(static_cast<GLfloat>(modColorUtilities::getRedFraction(colour)),
                static_cast<GLfloat>(modColorUtilities::getGreenFraction(colour)),
                static_cast<GLfloat>(modColorUtilities::getBlueFraction(colour)),
                static_cast<GLfloat>(alpha));
      // The origin is subtracted in double precision before OpenGL gets the vertex. With begin
      // 100, spacing 10 and origin 90, cell i = 3 spans 30 to 40.
      const double x0 = mXBegin + (i - 1) * mXDelta - origin[0], y0 = mYBegin + (j - 1) * mYDelta - origin[1];
      glVertex3d(x0, y0, z);
      glVertex3d(x0 + mXDelta, y0, z);
      glVertex3d(x0 + mXDelta, y0 + mYDelta, z);
      glVertex3d(x0, y0 + mYDelta, z);
    });
  glEnd();
  glEndList();
}

} // namespace oxel
