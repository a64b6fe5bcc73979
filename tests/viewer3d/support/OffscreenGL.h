#pragma once
// A current OpenGL compatibility context with an off-screen colour, depth and stencil
// buffer, without any window or X server: Mesa's surfaceless EGL platform with a pbuffer.
// Scene and grid code draws into whatever context is current, so a test makes one of
// these, draws, and reads pixels back at known window positions.
#include "tests/viewer3d/support/DisplayRequired.h"

#include <array>
#include <memory>
#include <string>

namespace oxel::test {

class OffscreenGL {
public:
  // Makes the context current; available() is false (with a reason) when it cannot.
  OffscreenGL(int width = 200, int height = 200);
  ~OffscreenGL();
  OffscreenGL(const OffscreenGL &) = delete;
  OffscreenGL &operator=(const OffscreenGL &) = delete;

  bool available() const { return mAvailable; }
  const std::string &reason() const { return mReason; }
  int width() const { return mWidth; }
  int height() const { return mHeight; }

  // Viewport over the whole buffer, identity matrices, the given clear colour; colour,
  // depth and stencil cleared.
  void reset(float red = 0, float green = 0, float blue = 0);
  // An orthographic view of the box [left, right] x [bottom, top] looking down -z, with
  // z from -depth to depth visible.
  void orthographic(double left, double right, double bottom, double top, double depth = 1000);

  // The RGB bytes at window position (x, y), y counted from the top as windows count.
  std::array<int, 3> pixel(int x, int y) const;
  // Whether the pixel is within `tolerance` of the colour in every channel.
  bool pixelNear(int x, int y, std::array<int, 3> colour, int tolerance = 8) const;
  // Whether any pixel within `radius` of (x, y) is near the colour: for thin lines, which
  // a rasteriser may put on either side of a pixel boundary.
  bool anyPixelNear(int x, int y, std::array<int, 3> colour, int tolerance = 8, int radius = 1) const;
  // The first OpenGL error since the last call (GL_NO_ERROR = 0).
  unsigned error() const;

private:
  struct Egl;
  std::unique_ptr<Egl> mEgl;
  bool mAvailable = false;
  std::string mReason;
  int mWidth, mHeight;
};

} // namespace oxel::test

// Skips the calling test when no context can be made here (fails it when the display is
// required, DisplayRequired.h).
#define OXEL_REQUIRE_GL(gl)                                                                                  \
  if ((gl).available()) {                                                                                    \
  } else                                                                                                     \
    OXEL_SKIP_WITHOUT_DISPLAY("no off-screen OpenGL context: " << (gl).reason())
