// DoKrig, DoInvDist and DoIK over a 200 × 200 block grid, one call per super block of
// 50 × 50 blocks through the work files, with 1,000 and 10,000 samples in 2-D and 3-D.
#include "bench/gislib/GridRun.h"
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace gislib::bench {
namespace {

// The 3-D runs set vip to 25, the middle of the 0 to 50 depth range from which MakeSamples draws
// z; the 2-D runs leave vip and thickness at 0, matching samples that all have z = 0.
GridRun Run(bool threeD) {
  GridRun run;
  run.threeD = threeD;
  run.vip = threeD ? 25 : 0;
  run.thickness = threeD ? 10 : 0;
  run.search = {1, 16, 0, 300};
  if (threeD) {
    run.search.anis2 = 0.2;
    run.structures = {{1, 500, 1, 0, 0, 0, 1, 0.1}};
  } else {
    run.structures = {{1, 500, 1}};
  }
  // Only the indicator runs use these. Sample values swing by about 3 around 10, so the five
  // cutoffs fall on both sides of the centre.
  run.cutoffs = {8, 9, 10, 11, 12};
  return run;
}

void Estimation(benchmark::State &state, Method method) {
  const int count = static_cast<int>(state.range(0));
  const bool threeD = state.range(1) == 3;
  const GridRun run = Run(threeD);
  const auto samples = MakeSamples(count, run, 42);
  // The process id in the name keeps two runs at the same time from overwriting each other's work
  // files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("gislib_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // Written once, ahead of the timed loop, which is why Estimate gets false below. The last
  // argument has to follow the same rule as in Estimate, true only for indicator kriging.
  test::WriteTempDat(folder, samples, method == Method::IndicatorKriging);
  for (auto _ : state)
    benchmark::DoNotOptimize(Estimate(folder, run, samples, method, false));
  // One iteration covers 200 × 200 = 40,000 blocks; kIsRate divides the total by the elapsed time.
  state.counters["blocks/s"] =
      benchmark::Counter(double(run.nx) * run.ny * double(state.iterations()), benchmark::Counter::kIsRate);
  std::filesystem::remove_all(folder);
}

void BM_DoKrig(benchmark::State &state) {
  Estimation(state, Method::Kriging);
}
void BM_DoInvDist(benchmark::State &state) {
  Estimation(state, Method::InverseDistance);
}
void BM_DoIK(benchmark::State &state) {
  Estimation(state, Method::IndicatorKriging);
}

#define GISLIB_CASES                                                                                         \
  ArgNames({"samples", "dims"})                                                                              \
      ->ArgsProduct({{1000, 10000}, {2, 3}})                                                                 \
      ->Unit(benchmark::kMillisecond)                                                                        \
      ->UseRealTime()
BENCHMARK(BM_DoKrig)->GISLIB_CASES;
BENCHMARK(BM_DoInvDist)->GISLIB_CASES;
BENCHMARK(BM_DoIK)->GISLIB_CASES;

} // namespace
} // namespace gislib::bench
