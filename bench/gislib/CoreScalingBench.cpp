// What running on many cores costs this machine by itself: every thread solves the same
// sequence of ordinary kriging systems (32 samples each, a new selection every time, so each
// solve factorises) on its own copy of the samples and the model. Nothing is shared and no
// thread waits for another, so any growth of the processor time per solve with the threads is
// the processors', not the estimation code's. Reports the processor time per solve and its
// ratio to the same work on one thread, measured in turn in the same run (the least of each over
// the iterations).
//   bench_core_scaling [benchmark flags]
#include "platform/gislib/OrdinaryKriging.h"
#include "platform/gislib/VariogramModel.h"

#include "bench/common/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr int kSamples = 4000, kSelected = 32, kSelections = 64, kRounds = 400;

// One thread's private work: its samples, model and selections, and the sum of what it
// estimated (so that the solves cannot be left out).
struct Work {
  gislib::SampleSet samples;
  gislib::VariogramModel model;
  std::vector<std::vector<int>> selections;
  std::vector<std::array<double, 2>> nodes;
  double sum = 0;

  Work() {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> place(0, 1000), value(0, 10);
    for (int i = 0; i < kSamples; ++i) {
      samples.x.push_back(place(rng));
      samples.y.push_back(place(rng));
      samples.z.push_back(0);
      samples.v.push_back(value(rng));
    }
    model.nugget = 0.1;
    model.structures.push_back(gislib::CheckedStructure(1, 300, 1.0, {0, 0, 0, 1, 1}, ""));
    model.coincident2 = gislib::CoincidenceTolerance2(samples);
    std::uniform_int_distribution<int> id(0, kSamples - 1);
    for (int k = 0; k < kSelections; ++k) {
      std::vector<int> ids;
      while (ids.size() < std::size_t(kSelected))
        ids.push_back(id(rng));
      selections.push_back(ids);
      nodes.push_back({place(rng), place(rng)});
    }
  }
  void Run() {
    gislib::OrdinaryKrigingSystem system;
    for (int r = 0; r < kRounds; ++r)
      for (std::size_t k = 0; k < selections.size(); ++k)
        if (system.Solve(model, samples, selections[k], nodes[k][0], nodes[k][1], 0))
          sum += system.Combine([this](int i) { return samples.v[std::size_t(i)]; });
  }
};

// Processor seconds per solve with `threads` threads each doing the whole work.
double CpuPerSolve(int threads) {
  std::vector<Work> work(static_cast<std::size_t>(threads));
  const double before = benchsupport::ProcessSeconds();
  std::vector<std::thread> running;
  for (Work &w : work)
    running.emplace_back([&w] { w.Run(); });
  for (auto &t : running)
    t.join();
  const double cpu = benchsupport::ProcessSeconds() - before;
  double sum = 0;
  for (const Work &w : work)
    sum += w.sum;
  benchmark::DoNotOptimize(sum);
  return cpu / (double(threads) * kRounds * kSelections);
}

void BM_PrivateKrigingSolves(benchmark::State &state) {
  const int threads = state.range(0) > 0 ? int(state.range(0)) : int(std::thread::hardware_concurrency());
  // The least of each over the iterations: other work on the machine only ever adds time.
  double one = 1e300, many = 1e300;
  for (auto _ : state) {
    one = std::min(one, CpuPerSolve(1));
    many = std::min(many, CpuPerSolve(threads));
  }
  state.counters["threads"] = threads;
  state.counters["cpu_us_per_solve_one_thread"] = one * 1e6;
  state.counters["cpu_us_per_solve"] = many * 1e6;
  state.counters["cpu_ratio_to_one_thread"] = many / one;
}
// 0: as many threads as the machine has processors.
BENCHMARK(BM_PrivateKrigingSolves)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(0)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
