// The cut faces of a 100^3 block grid banded between 10 levels: the twelve faces of the box
// chair cut, and the walls, sides and block layers of the box cut through the shells.
#include "viewer3d/grid/CBoxCutWithIsosurfaceShell.h"
#include "viewer3d/grid/CBoxForChairCut.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kBlocks = 100;

// The axis lists run x and y from 5 to 995 and z from -5 down to -203.
struct Grid {
  std::vector<double> x, y, z, values, levels;
  Grid() {
    for (int i = 0; i < kBlocks; ++i) {
      x.push_back(5 + 10.0 * i);
      y.push_back(5 + 10.0 * i);
      z.push_back(-5 - 2.0 * i);
    }
    // x varies fastest, then y, then z, so block (i, j, k) sits at index i + 100 * j + 10000 * k.
    for (int k = 0; k < kBlocks; ++k)
      for (int j = 0; j < kBlocks; ++j)
        for (int i = 0; i < kBlocks; ++i)
          values.push_back(std::sin(i / 10.0) + std::cos(j / 13.0) + k / 50.0);
    for (int l = 0; l < 10; ++l)
      levels.push_back(-2 + 0.5 * l);
  }
  oxel::BoxCutRecord settings() const {
    // z descends, so its last entry is the lower limit and its first the upper one. 297 is 0.3 of
    // the 990 spanned in x and y, 59.4 is 0.3 of the 198 in z.
    return {x.front(), x.back(), y.front(), y.back(), z.back(), z.front(),
            false,     true,     false,     297,      297,      59.4};
  }
};

const Grid &grid() {
  static const Grid g;
  return g;
}

// The grid is fetched before the loop, so filling it on first use is not timed.
void BM_BoxChairCutFaces(benchmark::State &state) {
  const Grid &g = grid();
  long triangles = 0;
  for (auto _ : state) {
    oxel::CBoxForChairCut cut;
    cut.setup(g.levels, g.settings(), g.x, g.y, g.z, g.values, -1e20, {});
    // Restarted each pass so that the counter reports one cut, not the sum over all iterations.
    triangles = 0;
    for (int f = 1; f <= oxel::CBoxForChairCut::kFaces; ++f)
      triangles += cut.face(f)->numberTriangles();
    benchmark::DoNotOptimize(triangles);
  }
  state.counters["triangles"] = static_cast<double>(triangles);
}
BENCHMARK(BM_BoxChairCutFaces)->Unit(benchmark::kMillisecond);

void BM_BoxCutThroughShells(benchmark::State &state) {
  const Grid &g = grid();
  for (auto _ : state) {
    oxel::CBoxCutWithIsosurfaceShell cut;
    cut.setup(g.levels, g.levels, g.settings(), g.x, g.y, g.z, {}, g.values, -1e20, {});
    // Keeps the optimiser from dropping a result nothing else reads.
    benchmark::DoNotOptimize(cut.boxCutPart());
  }
}
BENCHMARK(BM_BoxCutThroughShells)->Unit(benchmark::kMillisecond);

} // namespace
