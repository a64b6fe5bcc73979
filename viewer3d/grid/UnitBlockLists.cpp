/*
 * Compiles two display lists for one block, a solid and an outline, from a shared table of corner
 * rows.
 */
#include "viewer3d/grid/UnitBlockLists.h"

#include "viewer3d/util/modOpenGLUtilities.h"

#include <GL/gl.h>

namespace oxel {

UnitBlockLists::UnitBlockLists()
    : mSolid(mNumbers.first()), mOutline(mNumbers.first() + 1) {}

// Rows count from 1 and pair a lower with an upper corner. Rows 9 and 10 repeat 1 and 2, so the
// strip of five pairs closes around four sides.
void UnitBlockLists::setUnitBlockVertices(double x0, double x1, double y0, double y1, double z0, double z1) {
  mRows[1] = {x1, y0, z0};
  mRows[2] = {x1, y0, z1};
  mRows[3] = {x1, y1, z0};
  mRows[4] = {x1, y1, z1};
  mRows[5] = {x0, y1, z0};
  mRows[6] = {x0, y1, z1};
  mRows[7] = {x0, y0, z0};
  mRows[8] = {x0, y0, z1};
  mRows[9] = mRows[1];
  mRows[10] = mRows[2];
}

void UnitBlockLists::vertex(int row) const {
  const auto &r = mRows[static_cast<std::size_t>(row)];
  glVertex3f(static_cast<GLfloat>(r[0]), static_cast<GLfloat>(r[1]), static_cast<GLfloat>(r[2]));
}

void UnitBlockLists::setUpGLListForUnitCube(double xDelta, double yDelta) {
  setUnitBlockVertices(0, xDelta, 0, yDelta, 0, 1);
  glNewList(static_cast<GLuint>(mSolid), GL_COMPILE);
  glBegin(GL_QUAD_STRIP);
  for (int row = 10; row >= 1; --row)
    vertex(row);
  glEnd();
  glBegin(GL_QUAD_STRIP);
  for (int row : {4, 2, 6, 8})
    vertex(row);
  glEnd();
  glEndList();
  glNewList(static_cast<GLuint>(mOutline), GL_COMPILE);
  // Two full faces and the two sides joining them cover all twelve edges.
  for (const auto &loop : {std::array<int, 4>{1, 2, 4, 3}, {5, 6, 8, 7}, {1, 2, 8, 7}, {3, 4, 6, 5}}) {
    glBegin(GL_LINE_LOOP);
    for (int row : loop)
      vertex(row);
    glEnd();
  }
  glEndList();
}

} // namespace oxel
