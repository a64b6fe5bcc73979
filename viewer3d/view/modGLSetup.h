#pragma once
// The OpenGL state every picture of the viewer starts from: viewport, identity matrices,
// counter-clockwise front faces, exponential fog settings, alpha blending, a less-than
// depth test, shading and normalising, each switched as the caller asks.
namespace oxel::modGLSetup {

struct GLStateFlags {
  bool cull = false;
  bool blend = true;
  bool fog = false;
  bool depthTest = true;
  bool normalise = true;
  bool flatShading = true;
};

// Leaves the model-view matrix current.
void SetGLState(int width, int height, const GLStateFlags &flags, int viewportY = 0, int viewportX = 0);

} // namespace oxel::modGLSetup
