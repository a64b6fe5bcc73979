/*
 * Opens a software-rendered EGL pbuffer context for drawing tests, then sets up its view and reads
 * its pixels back. The constructor goes from display to configuration to surface and context; a
 * step that fails stores a reason and returns before the object is marked available. The drawing
 * and reading methods act on the thread's current context, so they need a constructor that
 * succeeded and no other context made current since.
 */
#include "tests/viewer3d/support/OffscreenGL.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <cstdlib>

namespace oxel::test {

// Defined here so that the header needs no EGL types. The empty handles tell the destructor how
// far construction got.
struct OffscreenGL::Egl {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
  EGLSurface surface = EGL_NO_SURFACE;
};

namespace {
EGLDisplay SurfacelessDisplay() {
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay)
    return EGL_NO_DISPLAY;
  // An extension entry point has to be looked up at run time; a null pointer ends as "no display"
  // instead of a crash.
  return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}
} // namespace

OffscreenGL::OffscreenGL(int width, int height)
    : mEgl(std::make_unique<Egl>()), mWidth(width), mHeight(height) {
  // Software rendering gives every machine the same rasteriser, GPU or not.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  // The last argument 0 keeps a value already set in the environment. Both variables must be in
  // place before the display is initialised, when Mesa picks its driver.
  setenv("GALLIUM_DRIVER", "llvmpipe", 0);
  mEgl->display = SurfacelessDisplay();
  EGLint major = 0, minor = 0;
  if (mEgl->display == EGL_NO_DISPLAY || !eglInitialize(mEgl->display, &major, &minor)) {
    mReason = "no surfaceless EGL display";
    return;
  }
  const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                     EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE,
                                     EGL_OPENGL_BIT,
                                     EGL_RED_SIZE,
                                     8,
                                     EGL_GREEN_SIZE,
                                     8,
                                     EGL_BLUE_SIZE,
                                     8,
                                     EGL_ALPHA_SIZE,
                                     8,
                                     EGL_DEPTH_SIZE,
                                     24,
                                     EGL_STENCIL_SIZE,
                                     8,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // eglChooseConfig can succeed with no match, hence the test of count. The sizes asked for are
  // minimums.
  if (!eglChooseConfig(mEgl->display, configAttributes, &config, 1, &count) || count < 1) {
    mReason = "no pbuffer configuration";
    return;
  }
  const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  mEgl->surface = eglCreatePbufferSurface(mEgl->display, config, surfaceAttributes);
  // Must precede eglCreateContext: EGL's default API is OpenGL ES, while the matrix calls below
  // need desktop OpenGL's compatibility profile.
  eglBindAPI(EGL_OPENGL_API);
  const EGLint contextAttributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                      EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
  mEgl->context = eglCreateContext(mEgl->display, config, EGL_NO_CONTEXT, contextAttributes);
  if (mEgl->surface == EGL_NO_SURFACE || mEgl->context == EGL_NO_CONTEXT ||
      !eglMakeCurrent(mEgl->display, mEgl->surface, mEgl->surface, mEgl->context)) {
    mReason = "cannot make a compatibility context current";
    return;
  }
  mAvailable = true;
  reset();
}

OffscreenGL::~OffscreenGL() {
  if (mEgl->display == EGL_NO_DISPLAY)
    return;
  // Unbinds first, because EGL puts off destroying a context or surface that is still current.
  eglMakeCurrent(mEgl->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (mEgl->context != EGL_NO_CONTEXT)
    eglDestroyContext(mEgl->display, mEgl->context);
  if (mEgl->surface != EGL_NO_SURFACE)
    eglDestroySurface(mEgl->display, mEgl->surface);
}

void OffscreenGL::reset(float red, float green, float blue) {
  // Lighting, depth testing, scissor and other enabled state carry over from earlier drawing.
  glViewport(0, 0, mWidth, mHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(red, green, blue, 1);
  glClearDepth(1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void OffscreenGL::orthographic(double left, double right, double bottom, double top, double depth) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // With the default depth of 1000, z = 1000 lies on the near plane and z = -1000 on the far one.
  glOrtho(left, right, bottom, top, -depth, depth);
  // Leaves the model-view matrix selected, so a caller's glTranslated moves the scene and not the
  // projection.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

std::array<int, 3> OffscreenGL::pixel(int x, int y) const {
  glFinish();
  unsigned char rgb[4] = {0, 0, 0, 0};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // OpenGL counts rows from the bottom: in a buffer 200 high, y = 0 reads row 199. Alpha is read
  // too but dropped.
  glReadPixels(x, mHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgb);
  return {rgb[0], rgb[1], rgb[2]};
}

bool OffscreenGL::pixelNear(int x, int y, std::array<int, 3> colour, int tolerance) const {
  const std::array<int, 3> actual = pixel(x, y);
  for (size_t i = 0; i < 3; ++i)
    if (std::abs(actual[i] - colour[i]) > tolerance)
      return false;
  return true;
}

unsigned OffscreenGL::error() const {
  return glGetError();
}

} // namespace oxel::test
