// One interaction step of the 3D view over a real block grid on the software renderer: a
// trackball move repainting a grid of n^3 blocks, with and without mirrors. Opaque blocks
// are drawn from the grid's outside-face arrays, built at the first picture and drawn
// again for every later view; translucent blocks (the view's constant transparency below
// 1, as a new view has it) draw every face back to front. In the drawing box: the same
// step and an unchanged repaint, which shows the kept frame without drawing anything.
// The drawing-box benchmarks need a display (xvfb-run).
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <cmath>
#include <memory>
#include <vector>

#include "tests/viewer3d/grid/GridTestLegend.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/grid/CHasArraysImpl.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/GridViewState.h"
#include "viewer3d/view/CDrawBox.h"
#include "viewer3d/view/CRenderPath.h"
#include "viewer3d/view/CRenderPathGridScene.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/modDefaultView.h"

using namespace oxel;

namespace {
constexpr int kWidth = 800, kHeight = 600;

// A grid of side^3 unit blocks with smoothly varying values, all included, whose host
// answers every drawing request with the same held arrays (as the plot window does).
struct GridHost {
  CMorvelGrid grid;
  CHasArraysImpl holder;
  std::shared_ptr<GridViewState> state = std::make_shared<GridViewState>();
  std::shared_ptr<const std::vector<double>> values;
  std::shared_ptr<const std::vector<bool>> include;
  CRenderPathGridScene scene{grid, holder};
  CView3D view;
  long blockPictures = 0;

  GridHost(int side, bool mirrors, bool opaque = true) {
    std::vector<double> z;
    for (int k = 0; k <= side; ++k)
      z.push_back(k);
    grid.setupGrid(side + 1, 0, 1, side + 1, 0, 1, z, false, 0, 0, 0);
    const std::size_t count = std::size_t(side) * side * side;
    std::vector<double> v(count);
    for (std::size_t b = 0; b < count; ++b)
      v[b] = 5 + 2 * std::sin(double(b % side) / 10) + 2 * std::cos(double((b / side) % side) / 13);
    values = std::make_shared<const std::vector<double>>(std::move(v));
    include = std::make_shared<const std::vector<bool>>(count, true);
    state->MinimumValueToView = state->MinimumValueAllowedToView = 0;
    state->MaximumValueToView = state->MaximumValueAllowedToView = 10;
    state->bShowMirrors = mirrors;
    // Walls beyond the grid, so that its mirror images show beside and below it.
    const double margin = side / 2.0;
    state->axesBox = {-margin, side + margin, -margin, side + margin, -margin, double(side)};
    grid.setView(state);
    holder.setColorLegend(std::make_shared<testing::TwoBandLegend>());
    holder.eventPassValueAndIncludeArrays = [this] {
      ++blockPictures;
      holder.PassValueAndIncludeArrays(values, include);
    };
    modDefaultView::UpdateViewToDefault(view, grid.boundingCube());
    if (opaque)
      view.setAlpha_for_Transparency(1);
  }
};

void turn(CView3D &view, double &x) {
  view.Rotation().applyTrackballDrag(x, 300, x + 3, 301, kWidth, kHeight);
  x = x > 600 ? 200 : x + 3;
}

void BM_GridTrackballStep(benchmark::State &state) {
  test::OffscreenGL gl(kWidth, kHeight);
  if (!gl.available()) {
    state.SkipWithError(gl.reason().c_str());
    return;
  }
  GridHost host(int(state.range(0)), state.range(1) != 0, state.range(2) == 0);
  CRenderPath path;
  PaintRequest request;
  request.width = kWidth;
  request.height = kHeight;
  // The first picture builds the faces; the steps measured only draw them.
  path.PaintMainPictureEvent(host.view, host.scene, request);
  glFinish();
  double x = 400;
  for (auto _ : state) {
    turn(host.view, x);
    path.PaintMainPictureEvent(host.view, host.scene, request);
    glFinish();
  }
  state.counters["blocks"] = double(host.grid.NumberBlocks_NOT_ISOSURFACE_BLOCKS());
  state.counters["quads"] = double(host.grid.blockFaces().quadCount());
}
BENCHMARK(BM_GridTrackballStep)
    ->Args({22, 0, 0})
    ->Args({47, 0, 0})
    ->Args({100, 0, 0})
    ->Args({100, 1, 0})
    ->Args({22, 0, 1})
    ->Args({47, 0, 1})
    ->Args({100, 0, 1})
    ->ArgNames({"side", "mirrors", "translucent"})
    ->Unit(benchmark::kMillisecond);

bool widgetsCanShowOpenGL() {
  const QString platform = QGuiApplication::platformName();
  return platform != "offscreen" && platform != "minimal";
}

// The 10^6-block grid in a shown drawing box, its first picture drawn.
struct ShownGrid {
  QWidget window;
  CDrawBox *box = new CDrawBox(&window);
  GridHost host{100, false};
  ShownGrid() {
    window.resize(kWidth, kHeight);
    box->setGeometry(0, 0, kWidth, kHeight);
    box->setScene(&host.view, &host.scene);
    window.show();
    QElapsedTimer timer;
    timer.start();
    while (!box->isValid() && timer.elapsed() < 5000)
      QApplication::processEvents(QEventLoop::AllEvents, 20);
    box->repaintNow();
    finish();
  }
  void finish() {
    box->makeCurrent();
    glFinish();
    box->doneCurrent();
  }
  // The window shows what the box holds now.
  void show() {
    window.repaint();
    QApplication::processEvents();
  }
};

void BM_DrawBoxTrackballStep(benchmark::State &state) {
  if (!widgetsCanShowOpenGL()) {
    state.SkipWithError("the drawing box needs a display: run under xvfb-run");
    return;
  }
  ShownGrid shown;
  double x = 400;
  for (auto _ : state) {
    turn(shown.host.view, x);
    shown.box->repaintNow(true);
    shown.finish();
    shown.show();
  }
  state.counters["block pictures"] = double(shown.host.blockPictures);
}
BENCHMARK(BM_DrawBoxTrackballStep)->Unit(benchmark::kMillisecond);

void BM_DrawBoxUnchangedRepaint(benchmark::State &state) {
  if (!widgetsCanShowOpenGL()) {
    state.SkipWithError("the drawing box needs a display: run under xvfb-run");
    return;
  }
  ShownGrid shown;
  const long before = shown.host.blockPictures;
  for (auto _ : state) {
    shown.box->repaintNow();
    shown.show();
  }
  // Nothing may be drawn again: the kept frame is what the window shows.
  state.counters["block pictures"] = double(shown.host.blockPictures - before);
}
BENCHMARK(BM_DrawBoxUnchangedRepaint)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
