#pragma once
// A GLU quadric for one drawing, released however the drawing ends; set up the way the
// scene's spheres and ellipsoids are drawn (filled or as lines, outside orientation, and
// with a texture: smooth normals, generated texture coordinates, colour tracking).
#include <GL/glu.h>

namespace oxel {

class clsImageTextureOxel3D;

class GLUQuadric {
public:
  GLUQuadric() : mQuadric(gluNewQuadric()) {}
  ~GLUQuadric() { gluDeleteQuadric(mQuadric); }
  GLUQuadric(const GLUQuadric &) = delete;
  GLUQuadric &operator=(const GLUQuadric &) = delete;

  GLUquadric *get() const { return mQuadric; }
  void setUp(bool fill, clsImageTextureOxel3D *texture) const;

private:
  GLUquadric *mQuadric;
};

} // namespace oxel
