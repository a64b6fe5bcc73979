#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/natneighbour/NaturalNeighbour.h"
#include "platform/natneighbour/SibsonInterpolator.h"

namespace fs = std::filesystem;

namespace {

// Samples scattered over a 1000 x 1000 site, values from a smooth surface.
std::vector<natneighbour::Sample> Samples(int n) {
  std::mt19937 rng(12345 + n);
  std::uniform_real_distribution<double> u(0.0, 1000.0);
  std::vector<natneighbour::Sample> s;
  for (int i = 0; i < n; ++i) {
    const double x = u(rng), y = u(rng);
    s.push_back({x, y, 50.0 + 0.01 * x + 10.0 * std::sin(y / 90.0)});
  }
  return s;
}

fs::path WriteTempDat(int n) {
  const fs::path folder = fs::temp_directory_path() / ("bench_natn_" + std::to_string(n));
  fs::create_directories(folder);
  std::ofstream out(folder / "temp.dat", std::ios::binary);
  out.precision(17);
  for (const auto &s : Samples(n))
    out << ' ' << s.x << "  " << s.y << "  " << s.value << " \r\n";
  return folder;
}

// One library call over a 200 x 200 tile of 5 x 5 blocks, as the program makes it
// for each layer; the triangulation of temp.dat is kept between calls of a run.
void BM_NaturalNeighbourGridCall(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0));
  const fs::path folder = WriteTempDat(n);
  const std::string data = (folder / "temp.dat").string(), out = (folder / "natn.out").string();
  for (auto _ : state) {
    const auto rc = natneighbour::nngridKOVAGridWithBoundary(data, out, 0, 1000, 10, 0, 1000, 10, 0, 5, 200,
                                                             0, 5, 200, 0);
    benchmark::DoNotOptimize(rc);
  }
  state.SetItemsProcessed(state.iterations() * 200 * 200);
  fs::remove_all(folder);
}
BENCHMARK(BM_NaturalNeighbourGridCall)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The triangulation built afresh and queried at the 200 x 200 block centres: the cost
// of the first call of a run.
void BM_NaturalNeighbourBuildAndQuery(benchmark::State &state) {
  const auto samples = Samples(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const natneighbour::SibsonInterpolator nn(samples);
    natneighbour::SibsonInterpolator::Cursor cursor;
    double sum = 0;
    for (int r = 0; r < 200; ++r)
      for (int q = 0; q < 200; ++q) {
        double v = 0;
        if (nn.Interpolate(2.5 + 5 * q, 2.5 + 5 * r, cursor, v))
          sum += v;
      }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 200 * 200);
}
BENCHMARK(BM_NaturalNeighbourBuildAndQuery)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
