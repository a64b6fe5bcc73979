/*
 * Draws repeatable synthetic samples and estimates a block grid tile by tile, with a work folder
 * as the channel to the library. Every tile writes its parameter file, makes one library call and
 * reads the output file back before the next tile starts, because the output name is the same for
 * all of them. The sample file must be in the folder before the first call, written either here or
 * by the caller. The wanted number of each record is then copied to its place in one row-by-row
 * vector for the whole grid.
 */
#include "bench/gislib/GridRun.h"

#include "platform/gislib/GisLib.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace gislib::bench {

std::vector<Sample> MakeSamples(int count, const GridRun &run, unsigned seed) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> ux(run.xbegin, run.xbegin + run.nx * run.xsize);
  std::uniform_real_distribution<double> uy(run.ybegin, run.ybegin + run.ny * run.ysize);
  std::uniform_real_distribution<double> uz(0, 50);
  std::normal_distribution<double> noise(0, 0.3);
  std::vector<Sample> samples;
  samples.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // z takes a draw from the generator only in 3-D, so with the same seed the 2-D and 3-D sets
    // share the first x and y and then drift apart.
    const double x = ux(rng), y = uy(rng), z = run.threeD ? uz(rng) : 0.0;
    samples.push_back({x, y, z, 10 + 3 * std::sin(x / 300) * std::cos(y / 400) + 0.02 * z + noise(rng)});
  }
  return samples;
}

std::vector<double> Estimate(const std::filesystem::path &folder, const GridRun &run,
                             const std::vector<Sample> &samples, Method method, bool writeSamples) {
  constexpr int S = 50;
  if (writeSamples)
    test::WriteTempDat(folder, samples, method == Method::IndicatorKriging);
  std::vector<test::Cutoff> cutoffs;
  for (double c : run.cutoffs) {
    // Share of samples at or below the cutoff: 250 of 1,000 give 0.25. This needs at least one
    // sample, as the count is the divisor.
    const double f =
        double(std::count_if(samples.begin(), samples.end(), [&](const Sample &s) { return s.v <= c; })) /
        double(samples.size());
    cutoffs.push_back({c, f, run.nugget, run.structures});
  }
  std::vector<double> estimate(static_cast<std::size_t>(run.nx) * static_cast<std::size_t>(run.ny));
  // Tiles at the far edges shrink when the grid is no multiple of 50: nx = 120 gives widths 50, 50
  // and 20. The default 200 × 200 grid takes 4 × 4 = 16 calls.
  for (int j = 0; j * S < run.ny; ++j)
    for (int k = 0; k * S < run.nx; ++k) {
      test::Grid g;
      g.nx = std::min(S, run.nx - k * S);
      g.ny = std::min(S, run.ny - j * S);
      g.x0 = run.xbegin + k * S * run.xsize;
      g.y0 = run.ybegin + j * S * run.ysize;
      g.xsize = run.xsize;
      g.ysize = run.ysize;
      g.vip = run.vip;
      g.thickness = run.thickness;
      std::vector<double> out;
      std::size_t stride = 0;
      switch (method) {
      case Method::Kriging:
        test::WriteKt3dPar(folder, g, run.search, 0, run.nugget, run.structures, run.threeD);
        DoKrig(folder);
        out = test::ReadNumbers(folder / "kt3d.out");
        // Numbers per block in the output file. It differs by method, and for indicator kriging it
        // grows with the number of cutoffs.
        stride = 5;
        break;
      case Method::InverseDistance:
        test::WriteIdPar(folder, g, run.search, 2);
        DoInvDist(folder);
        out = test::ReadNumbers(folder / "id.out");
        stride = 4;
        break;
      case Method::IndicatorKriging:
        test::WriteIk3dPar(folder, g, run.search, cutoffs, run.threeD);
        DoIK(folder);
        out = test::ReadNumbers(folder / "ik3d.out");
        stride = cutoffs.size();
        break;
      }
      const std::size_t blocks = static_cast<std::size_t>(g.nx) * static_cast<std::size_t>(g.ny);
      // A full kriging tile must give 2,500 × 5 = 12,500 numbers. The check also keeps the
      // indexing below inside the vector.
      if (out.size() != blocks * stride)
        throw std::runtime_error("short output file");
      // Kriging gives 5 - 2 = 3 and inverse distance 4 - 1 = 3, the fourth number in both cases;
      // indicator kriging takes the first.
      const std::size_t item =
          method == Method::IndicatorKriging ? 0 : stride - (method == Method::Kriging ? 2 : 1);
      // Maps a tile's row r and column q to the whole grid. With j = 1, k = 2, r = 3, q = 4 the
      // target is 53 × 200 + 104 = 10,704, read from 154 × 5 + 3 = 773 for kriging.
      for (int r = 0; r < g.ny; ++r)
        for (int q = 0; q < g.nx; ++q)
          estimate[static_cast<std::size_t>((j * S + r) * run.nx + k * S + q)] =
              out[static_cast<std::size_t>(r * g.nx + q) * stride + item];
    }
  return estimate;
}

} // namespace gislib::bench
