/*
 * Draws a surface of heights over a regular grid, with holes where heights are missing. setupGrid
 * copies the heights and sorts the cells into runs of whole cells, drawn as quads, and triangles
 * for cells with one missing corner. The first drawing compiles both into a display list, which
 * later ones replay while mListCurrent is set.
 */
#include "viewer3d/grid/CElevationGrid.h"

#include "viewer3d/grid/modGridRuns.h"
#include "viewer3d/scene/GLGuards.h"
#include "viewer3d/util/Oxel3DErrors.h"
#include "viewer3d/util/modColorUtilities.h"
#include "viewer3d/util/modOpenGLUtilities.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace oxel {

namespace {

const char *kSource = "CElevationGrid";

// The corners of the triangle of each missing corner, as offsets from (i, j).
constexpr int kTriangleCorners[4][3][2] = {
    {{1, 0}, {0, 1}, {1, 1}}, {{0, 0}, {0, 1}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 0}, {0, 1}}};

} // namespace

CElevationGrid::CElevationGrid() : mList(mListNumber.first()) {}

void CElevationGrid::setTransparency(double value) {
  if (value != mAlpha)
    mListCurrent = false;
  mAlpha = value;
}

void CElevationGrid::setupGrid(const std::string &gridName, std::int32_t numberXValues, double xBegin,
                               double x_Delta, std::int32_t numberYValues, double yBegin, double y_Delta,
                               const VariantArray &elevationData_2D, std::int32_t theColor) {
  // Both checks come before any member changes, so an error raised by them leaves the former grid
  // as it was.
  modGridRuns::checkSetup(kSource, " Setup Elevation Grid: ", "Number of X values must be positive",
                          "Number of Y values must be positive", numberXValues, numberYValues, x_Delta,
                          y_Delta);
  modGridRuns::checkArray(kSource, elevationData_2D, numberXValues, numberYValues);
  mName = gridName;
  place(numberXValues, xBegin, x_Delta, numberYValues, yBegin, y_Delta);
  mColour = theColor;
  mElevations = modGridRuns::copyArray(elevationData_2D, mNx, mNy);
  findRunsAndTriangles();
}

double CElevationGrid::elevation(std::int32_t i, std::int32_t j) const {
  // Indices count from 1 and i runs fastest: with mNx = 4, (2, 3) is element 1 + 4 * 2 = 9.
  return mElevations[static_cast<std::size_t>((i - 1) + mNx * (j - 1))];
}

void CElevationGrid::findRunsAndTriangles() {
  mTriangles.clear();
  // A NaN compares false and so counts as missing too.
  auto missing = [&](std::int32_t i, std::int32_t j, int corner) {
    // Corners 0 to 3 are the offsets (0,0), (1,0), (0,1), (1,1), the order the rows of
    // kTriangleCorners follow. A height equal to the cutoff is missing too.
    return !(elevation(i + corner % 2, j + corner / 2) > mCutoff);
  };
  auto whole = [&](std::int32_t i, std::int32_t j) {
    return !missing(i, j, 0) && !missing(i, j, 1) && !missing(i, j, 2) && !missing(i, j, 3);
  };
  auto closeByTriangle = [&](std::int32_t i, std::int32_t j) {
    int count = 0, corner = 0;
    for (int c = 0; c < 4; ++c)
      if (missing(i, j, c)) {
        ++count;
        corner = c;
      }
    // Three corners still make a triangle; a cell with two or more missing stays open.
    if (count == 1)
      mTriangles.push_back({i, j, corner});
  };
  mRuns = modGridRuns::findRuns(mNx - 1, mNy - 1, whole, closeByTriangle);
}

void CElevationGrid::sendCorner(std::int32_t i, std::int32_t j, const std::array<double, 3> &origin) const {
  // With mXBegin 100, mXDelta 25 and origin 120, i = 3 lands at 100 + 50 - 120 = 30.
  glVertex3d(mXBegin + (i - 1) * mXDelta - origin[0], mYBegin + (j - 1) * mYDelta - origin[1],
             elevation(i, j) - origin[2]);
}

void CElevationGrid::spitOutOpenGL(const std::array<double, 3> &origin) {
  if (!mDraw)
    return;
  GLAttribGuard attributes(GL_ALL_ATTRIB_BITS);
  // Set outside the display list, so a replayed list takes the colour given here.
  glColor4f(static_cast<GLfloat>(modColorUtilities::getRedFraction(mColour)),
            static_cast<GLfloat>(modColorUtilities::getGreenFraction(mColour)),
            static_cast<GLfloat>(modColorUtilities::getBlueFraction(mColour)), static_cast<GLfloat>(mAlpha));
  if (mListCurrent) {
    glCallList(static_cast<GLuint>(mList));
    return;
  }
  mListCurrent = true;
  // This mode draws while it records, so the first call shows the surface too.
  glNewList(static_cast<GLuint>(mList), GL_COMPILE_AND_EXECUTE);
  // The rows of kTriangleCorners do not all turn the same way, so culling would drop some
  // triangles.
  glDisable(GL_CULL_FACE);
  glBegin(GL_QUADS);
  for (const quadIndexRange &run : mRuns)
    modGridRuns::forEachCell(run, mNy - 1, [&](std::int32_t i, std::int32_t j) {
      // GL_QUADS needs the corners in order round the cell; going row by row would cross its
      // sides.
      sendCorner(i, j, origin);
      sendCorner(i + 1, j, origin);
      sendCorner(i + 1, j + 1, origin);
      sendCorner(i, j + 1, origin);
    });
  glEnd();
  glBegin(GL_TRIANGLES);
  for (const triangleInfo &t : mTriangles)
    for (const auto &corner : kTriangleCorners[t.shiftFlag])
      sendCorner(t.i + corner[0], t.j + corner[1], origin);
  glEnd();
  glEndList();
}

} // namespace oxel
