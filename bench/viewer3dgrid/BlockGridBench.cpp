// 10^6 blocks (100^3) built into vertex arrays and redrawn, opaque (only the faces on the
// outside) and translucent (every face, back to front); the isosurface of a 100^3 grid,
// made and drawn lit.
#include "tests/viewer3d/support/AxisBox.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/grid/BlockFaceArrays.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/CShell.h"
#include "viewer3d/grid/GridDrawingOrder.h"
#include "viewer3d/grid/ViewingEye.h"
#include "viewer3d/scene/CLighting.h"

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kBlocks = 100;

using Box = oxel::test::AxisBox;

struct Grid {
  oxel::CMorvelGrid grid;
  std::vector<double> values;
  std::unique_ptr<bool[]> include;
  std::vector<std::array<float, 3>> colours;
  std::size_t count;
  Grid() {
    std::vector<double> z;
    for (int k = 0; k <= kBlocks; ++k)
      z.push_back(-k);
    grid.setupGrid(kBlocks + 1, 0, 1, kBlocks + 1, 0, 1, z, false, 0, 0, 0);
    count = static_cast<std::size_t>(grid.NumberBlocks_NOT_ISOSURFACE_BLOCKS());
    include = std::make_unique<bool[]>(count);
    for (std::size_t b = 0; b < count; ++b) {
      const double x = b % kBlocks, y = (b / kBlocks) % kBlocks, zz = b / (kBlocks * kBlocks);
      values.push_back(std::sin(x / 10) + std::cos(y / 13) + zz / 50);
      include[b] = true;
      colours.push_back({static_cast<float>(x / kBlocks), 0.5f, static_cast<float>(zz / kBlocks)});
    }
  }
  oxel::BlockSelection selection(double alpha) const {
    oxel::BlockSelection s;
    s.values = values;
    s.include = std::span<const bool>(include.get(), count);
    s.minimumViewValue = -10;
    s.maximumViewValue = 10;
    s.alpha = alpha;
    s.blockColours = colours;
    return s;
  }
  oxel::GridDrawingOrder order() const {
    return oxel::GridDrawingOrder::compute(grid, false, 300, -200, 400);
  }
};

const Grid &grid() {
  static const Grid g;
  return g;
}

void BM_BuildBlocks(benchmark::State &state) {
  const Grid &g = grid();
  const auto selection = g.selection(state.range(0) ? 1.0 : 0.5);
  oxel::BlockFaceArrays faces;
  for (auto _ : state)
    faces.build(g.grid, g.order(), selection, {0, 0, 0});
  state.counters["quads"] = static_cast<double>(faces.quadCount());
}
BENCHMARK(BM_BuildBlocks)->Arg(1)->Arg(0)->ArgName("opaque")->Unit(benchmark::kMillisecond);

void BM_RedrawBlocks(benchmark::State &state) {
  oxel::test::OffscreenGL gl(800, 600);
  if (!gl.available()) {
    state.SkipWithError(gl.reason().c_str());
    return;
  }
  const Grid &g = grid();
  oxel::BlockFaceArrays faces;
  faces.build(g.grid, g.order(), g.selection(state.range(0) ? 1.0 : 0.5), {0, 0, 0});
  glEnable(GL_DEPTH_TEST);
  for (auto _ : state) {
    gl.reset(0, 0, 0);
    gl.orthographic(-20, 120, -20, 120, 1000);
    glRotated(30, 1, 0, 0);
    faces.draw();
    glFinish();
  }
  state.counters["quads"] = static_cast<double>(faces.quadCount());
}
BENCHMARK(BM_RedrawBlocks)->Arg(1)->Arg(0)->ArgName("opaque")->Unit(benchmark::kMillisecond);

void BM_Isosurface(benchmark::State &state) {
  const Grid &g = grid();
  const oxel::ShellGridDescription description = g.grid.shellGridDescription();
  std::int32_t triangles = 0;
  for (auto _ : state) {
    // A fresh shell each time, as the shell collection makes one per level.
    oxel::CShell shell;
    shell.updateShellForLevel(g.values, 1.0, -1e20, true, description, nullptr);
    triangles = shell.numberTriangles();
  }
  state.counters["triangles"] = triangles;
}
BENCHMARK(BM_Isosurface)->Unit(benchmark::kMillisecond);

// The isosurface of the 100^3 grid drawn lit under the lights of a new view in its legend
// colour: with shades:1 each iteration works the shades of its vertices out anew (the first
// picture of a surface, or new lights), with shades:0 it draws with the shades kept.
void BM_LitIsosurfaceDraw(benchmark::State &state) {
  oxel::test::OffscreenGL gl(800, 600);
  if (!gl.available()) {
    state.SkipWithError(gl.reason().c_str());
    return;
  }
  const Grid &g = grid();
  const bool anew = state.range(0) != 0;
  oxel::CShell shell;
  shell.updateShellForLevel(g.values, 1.0, -1e20, true, g.grid.shellGridDescription(), nullptr);
  const Box box({0, double(kBlocks), 0, double(kBlocks), double(-kBlocks), 0});
  oxel::CLighting lighting;
  lighting.placeLightsAroundCube(&box);
  const oxel::BlockShading shading(&lighting, {1, 1, 1});
  const oxel::GridDrawingOrder order = g.order();
  const std::array<float, 3> colour{0.49f, 0, 0.86f};
  glEnable(GL_DEPTH_TEST);
  int picture = 0;
  for (auto _ : state) {
    ++picture;
    gl.reset(0, 0, 0);
    gl.orthographic(-20, 120, -20, 120, 1000);
    glRotated(30, 1, 0, 0);
    oxel::ViewingEye eye;
    const bool known = oxel::ViewingEye::current(eye);
    // Another stretch of depth each time gives other shades.
    shell.spitOutLit(&order, anew ? oxel::BlockShading(&lighting, {1, 1, 1.0 + 1e-3 * picture}) : shading,
                     colour, 0.95, known ? &eye : nullptr);
    glFinish();
  }
  state.counters["triangles"] = shell.numberTriangles();
}
BENCHMARK(BM_LitIsosurfaceDraw)->Arg(1)->Arg(0)->ArgName("shades")->Unit(benchmark::kMillisecond);

} // namespace
