#pragma once
// The OpenGL 1.1 calls that the main program's own scene records (the image texture and
// the rotation record) issue into the current rendering context. The default sends them
// to OpenGL only while a context is current on the calling thread and drops them
// otherwise; tests install a recorder to see the calls in order.
#include <GL/gl.h>

namespace plot {

class OpenGL11 {
public:
  virtual ~OpenGL11() = default;
  virtual void Translated(double x, double y, double z) = 0;
  virtual void Rotated(double angleDegrees, double x, double y, double z) = 0;
  virtual void Enable(GLenum capability) = 0;
  virtual void PixelStorei(GLenum name, GLint value) = 0;
  // A two-dimensional RGB image of unsigned bytes, without border, into the current texture.
  virtual void TexImage2D(GLint level, GLint components, GLsizei width, GLsizei height,
                          const unsigned char *texels) = 0;
  // A parameter of the current two-dimensional texture.
  virtual void TexParameteri(GLenum name, GLint value) = 0;
  // The texture environment mode.
  virtual void TexEnvMode(GLint mode) = 0;
  virtual void Color4d(double red, double green, double blue, double alpha) = 0;
  virtual void Begin(GLenum mode) = 0;
  virtual void End() = 0;
  virtual void TexCoord2f(float s, float t) = 0;
  virtual void Vertex3d(double x, double y, double z) = 0;
};

// The calls' receiver in use; never null.
OpenGL11 &CurrentOpenGL11();
// Installs a receiver (nullptr restores the default); gives the previous one.
OpenGL11 *SetOpenGL11(OpenGL11 *receiver);

} // namespace plot
