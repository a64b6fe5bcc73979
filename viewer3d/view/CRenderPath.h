#pragma once
// One complete OpenGL paint of a view's scene into the current context: fixed state,
// background, projection (with a pick region when picking), near and far planes, camera
// and model transform, then the scene in a fixed order and the axes. A paint never
// leaves the OpenGL stacks deeper than it found them, also when a drawing fails, and a
// paint asked for while one runs is refused without touching anything.
#include <array>
#include <cstdint>
#include <optional>

#include "viewer3d/view/IViewScene.h"
#include "viewer3d/view/modPicking.h"

namespace oxel {

class CView3D;

struct PaintRequest {
  int width = 0, height = 0; // the drawing box in pixels
  bool drawAxes = true;
  bool drawBlocks = true;
  // While the left button drags the scene only the axes are drawn.
  bool leftButtonDown = false;
  // Draw everything whatever the when-moving options say.
  bool redrawAll = false;
  bool pickMode = false;
  double pickX = 0, pickY = 0, pickSize = 0; // OpenGL window pixels (y up)
};

class CRenderPath {
public:
  using Matrix4 = std::array<double, 16>;

  // False when another paint is running or a drawing failed (the failure is logged).
  bool PaintMainPictureEvent(CView3D &view, IViewScene &scene, const PaintRequest &request);
  bool bPaintingMainPicture() const { return mPainting; }
  // The small overview picture: the scene (cube, map, blocks, axes) through the overview
  // camera, with the main camera's viewing volume and arrow drawn into it. Never picks;
  // drawn in full also while the scene is dragged. False when a drawing failed.
  bool PaintViewofViewEvent(CView3D &mainView, CView3D &viewOfView, IViewScene &scene, int width, int height,
                            bool redrawAll = false);
  // The named thing nearest the eye under a window position (pixels from the top-left
  // corner; a pixel's centre lies half a pixel in), within a square of `size` pixels centred
  // there; the picture on screen is left as it was.
  std::optional<modPicking::Hit> PickObjectAt(CView3D &view, IViewScene &scene, int width, int height,
                                              double x, double y, double size = 10, bool drawAxes = true);
  // The points on the near and the far plane under a window position (pixels from the
  // top-left corner) through the projection and model transform of the last main picture
  // drawn in full; none before one.
  std::optional<std::array<std::array<double, 3>, 2>> lineOfSightAt(double x, double y) const;
  // The point under a window position at a window depth (0 on the near plane, 1 on the far
  // one), likewise; none before a picture.
  std::optional<std::array<double, 3>> scenePointAt(double x, double y, double depth) const;

  // The model transform: scale per axis, turn about the centre of the scaled cube, for
  // points given less the local origin (the scaled origin then lies in the projection's
  // shift). Worked out in double precision; column-major as OpenGL takes it.
  static Matrix4 ModelMatrix(CView3D &view, const clsCube *cube, const std::array<double, 3> &origin = {});

private:
  template <class Paint> bool guarded(Paint paint, bool bLogFailure);
  void paint(CView3D &view, IViewScene &scene, const PaintRequest &request);
  void paintOverview(CView3D &mainView, CView3D &viewOfView, IViewScene &scene, int width, int height,
                     bool redrawAll);
  bool mPainting = false;
  // The last main picture's transforms, for lines of sight.
  struct Projection {
    Matrix4 model{}, projection{};
    std::array<int, 4> viewport{};
  };
  std::optional<Projection> mLastProjection;
};

} // namespace oxel
