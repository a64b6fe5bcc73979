// How long one interaction step of the 3D view takes on the software renderer: a trackball
// move followed by a full paint of a scene of N blocks kept in a display list (as the grid
// keeps them), and a right-click pick over the same scene. The program's main is that of
// DefaultViewBench.cpp.
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cmath>

#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/scene/clsCube.h"
#include "viewer3d/view/CRenderPath.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/modDefaultView.h"

using namespace oxel;

namespace {
test::OffscreenGL &Context() {
  static test::OffscreenGL gl(800, 600);
  return gl;
}

// N unit blocks on a square grid, each as its six faces, compiled once.
class BlockScene : public IViewScene {
public:
  explicit BlockScene(long blocks) {
    const long side = std::lround(std::ceil(std::cbrt(double(blocks))));
    mCube.setxleft(0);
    mCube.setxRight(double(side));
    mCube.setyBottom(0);
    mCube.setytop(double(side));
    mCube.setzBottom(0);
    mCube.setZTop(double(side));
    mList = glGenLists(1);
    glNewList(mList, GL_COMPILE);
    glBegin(GL_QUADS);
    for (long i = 0; i < blocks; ++i) {
      const double x = double(i % side), y = double((i / side) % side), z = double(i / (side * side));
      glColor3f(float(x / side), float(y / side), float(z / side));
      face(x, y, z, 0);
      face(x, y, z, 1);
      face(x, y, z, 2);
    }
    glEnd();
    glEndList();
  }
  ~BlockScene() override { glDeleteLists(mList, 1); }
  const clsCube *boundingCube() const override { return &mCube; }
  void drawBlocks(CView3D &) override {
    glLoadName(1);
    glCallList(mList);
  }

private:
  // The two faces across one axis.
  static void face(double x, double y, double z, int axis) {
    for (int side = 0; side < 2; ++side) {
      const double o[3] = {x, y, z};
      double a[3] = {0, 0, 0}, b[3] = {0, 0, 0}, c[3] = {o[0], o[1], o[2]};
      a[(axis + 1) % 3] = 1;
      b[(axis + 2) % 3] = 1;
      c[axis] += side;
      glVertex3d(c[0], c[1], c[2]);
      glVertex3d(c[0] + a[0], c[1] + a[1], c[2] + a[2]);
      glVertex3d(c[0] + a[0] + b[0], c[1] + a[1] + b[1], c[2] + a[2] + b[2]);
      glVertex3d(c[0] + b[0], c[1] + b[1], c[2] + b[2]);
    }
  }
  clsCube mCube;
  GLuint mList = 0;
};

// A scene of N blocks seen from the default view.
struct Picture {
  explicit Picture(long blocks) : scene(blocks) {
    modDefaultView::UpdateViewToDefault(view, scene.boundingCube());
  }
  BlockScene scene;
  CView3D view;
  CRenderPath path;
};

void BM_TrackballStep(benchmark::State &state) {
  test::OffscreenGL &gl = Context();
  Picture picture(state.range(0));
  CView3D &view = picture.view;
  PaintRequest request;
  request.width = gl.width();
  request.height = gl.height();
  double x = 400;
  for (auto _ : state) {
    view.Rotation().applyTrackballDrag(x, 300, x + 3, 301, gl.width(), gl.height());
    x = x > 600 ? 200 : x + 3;
    picture.path.PaintMainPictureEvent(view, picture.scene, request);
    glFinish();
  }
  state.SetLabel(std::to_string(state.range(0)) + " blocks");
}
BENCHMARK(BM_TrackballStep)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_PickStep(benchmark::State &state) {
  test::OffscreenGL &gl = Context();
  Picture picture(state.range(0));
  for (auto _ : state)
    benchmark::DoNotOptimize(
        picture.path.PickObjectAt(picture.view, picture.scene, gl.width(), gl.height(), 400, 300));
  state.SetLabel(std::to_string(state.range(0)) + " blocks");
}
BENCHMARK(BM_PickStep)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
} // namespace
