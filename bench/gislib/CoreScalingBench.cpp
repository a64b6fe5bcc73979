// What running on many cores costs, measured against one thread in the same run (the least of
// each over the iterations, or for the paired benchmark the median of the pairs).
// - BM_PrivateKrigingSolves: every thread solves the same sequence of ordinary kriging systems
//   (32 samples each, a new selection every time, so each solve factorises) on its own copy of
//   the samples and the model. Nothing is shared and no thread waits for another: the growth of
//   the processor time per solve is what threads of one process cost on this machine without
//   any estimation structure around them.
// - BM_PrivateKernels: the same for two kernels without any kriging, busy arithmetic and a walk
//   through memory, each thread on its own data.
// - BM_SuperBlockShares: one map of super blocks, each split over all threads as the program's
//   array calls do, or the super blocks side by side on one thread each.
// - BM_SplitMapPairedWithOneCore: the same split map on all processors and on one, in turn map by
//   map (the calling thread's processors set for each), with the median of the ratios of the
//   pairs: a drift of the machine's speed over seconds moves both maps of a pair alike. With
//   held:1 a second process keeps every processor busy at idle priority, so that the one-core map
//   too runs with no processor of the machine idle (the speed of a lone busy processor differs).
//   With gap_ms the calling thread works alone before each call while the other threads wait, as
//   between the program's super blocks; that work is not counted, so that the ratio shows what
//   the waits cost the calls that follow them.
// bench/estimation/separate_copies.sh measures the same map as separate processes instead.
//   bench_core_scaling [benchmark flags]
#include "platform/gislib/ArrayKriging.h"
#include "platform/gislib/NeighbourSearch.h"
#include "platform/gislib/NodeEstimates.h"
#include "platform/gislib/OrdinaryKriging.h"
#include "platform/gislib/VariogramModel.h"

#include "bench/common/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include <csignal>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kSamples = 4000, kSelected = 32, kSelections = 64, kRounds = 400;

// One thread's private work: its samples, model and selections, and the sum of what it
// estimated (so that the solves cannot be left out), on cache lines of its own: the sum is
// written after every solve, and a line shared with the next thread's work would pass between
// their processors at each write.
struct alignas(64) Work {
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
    double total = 0;
    for (int r = 0; r < kRounds; ++r)
      for (std::size_t k = 0; k < selections.size(); ++k)
        if (system.Solve(model, samples, selections[k], nodes[k][0], nodes[k][1], 0))
          total += system.Combine([this](int i) { return samples.v[std::size_t(i)]; });
    sum = total;
  }
};

// Processor seconds per thread of `threads` threads, each running the Run of a State of its
// own, made before the clock starts.
template <class State> double CpuPerThread(int threads) {
  std::vector<State> states(static_cast<std::size_t>(threads));
  const double before = benchsupport::ProcessSeconds();
  std::vector<std::thread> running;
  for (State &state : states)
    running.emplace_back([&state] { state.Run(); });
  for (auto &t : running)
    t.join();
  const double cpu = benchsupport::ProcessSeconds() - before;
  double sum = 0;
  for (const State &state : states)
    sum += state.sum;
  benchmark::DoNotOptimize(sum);
  return cpu / double(threads);
}

// Processor seconds per solve with `threads` threads each doing the whole work.
double CpuPerSolve(int threads) {
  return CpuPerThread<Work>(threads) / (double(kRounds) * kSelections);
}

void BM_PrivateKrigingSolves(benchmark::State &state) {
  const int threads = state.range(0) > 0 ? int(state.range(0)) : benchsupport::Processors().Count();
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
// 0: as many threads as the benchmark may use processors.
BENCHMARK(BM_PrivateKrigingSolves)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(0)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Two kernels that touch nothing but their own thread's data: sixteen independent multiply-add
// chains, which keep the arithmetic units busy without any memory traffic, and a walk along a
// random cycle through 2 MB of their own (beyond a core's second-level cache, within the shared
// third), which mostly waits for memory. What each costs on all the processors against one
// thread tells whether this machine charges threads for busy arithmetic or for memory.
struct alignas(64) Arithmetic {
  double sum = 0;
  void Run() {
    double a[16];
    for (int k = 0; k < 16; ++k)
      a[k] = 1 + k * 1e-3;
    for (long i = 0; i < 120'000'000; ++i)
#pragma GCC unroll 16
      for (double &v : a)
        v = v * 0.9999999 + 1e-9;
    for (double v : a)
      sum += v;
  }
};

struct alignas(64) MemoryWalk {
  static constexpr std::size_t kLines = (2u << 20) / 64, kPerLine = 64 / sizeof(std::uint32_t);
  std::vector<std::uint32_t> next = std::vector<std::uint32_t>(kLines * kPerLine);
  double sum = 0;
  MemoryWalk() {
    std::vector<std::uint32_t> order(kLines);
    for (std::size_t i = 0; i < kLines; ++i)
      order[i] = std::uint32_t(i);
    std::shuffle(order.begin(), order.end(), std::mt19937(5));
    for (std::size_t i = 0; i < kLines; ++i)
      next[order[i] * kPerLine] = std::uint32_t(order[(i + 1) % kLines] * kPerLine);
  }
  void Run() {
    std::uint32_t at = 0;
    for (long i = 0; i < 20'000'000; ++i)
      at = next[at];
    sum = at;
  }
};

void BM_PrivateKernels(benchmark::State &state) {
  const int threads = benchsupport::Processors().Count();
  const bool memory = state.range(0) != 0;
  double one = 1e300, many = 1e300;
  for (auto _ : state) {
    one = std::min(one, memory ? CpuPerThread<MemoryWalk>(1) : CpuPerThread<Arithmetic>(1));
    many = std::min(many, memory ? CpuPerThread<MemoryWalk>(threads) : CpuPerThread<Arithmetic>(threads));
  }
  state.counters["threads"] = threads;
  state.counters["cpu_s_one_thread"] = one;
  state.counters["cpu_s_per_thread"] = many;
  state.counters["cpu_ratio_to_one_thread"] = many / one;
}
// kernel 0: the busy arithmetic; 1: the memory walk.
BENCHMARK(BM_PrivateKernels)->ArgName("kernel")->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

// One map of 16 super blocks of 50 x 50 nodes over 20,000 samples spread evenly, 32 data a node
// (the shape of the estimation benchmark's map), estimated two ways with the same node code:
// each super block split over all the threads, as the program's array calls do (mode 0), or the
// super blocks side by side, each on one thread from start to end (mode 1). Both report their
// processor time per map and its ratio to the super blocks one after the other on one thread,
// measured in turn in the same run, and must give every node the same estimate.
struct SuperBlockMap {
  std::shared_ptr<gislib::SampleSet> samples = std::make_shared<gislib::SampleSet>();
  gislib::SearchParameters search;
  std::vector<gislib::ArrayStructure> structures{1};
  gislib::VariogramModel model;
  std::vector<std::vector<double>> x, y, z; // the nodes of each super block, rows east and west in turn
  std::shared_ptr<const gislib::NeighbourSearch> neighbours;

  SuperBlockMap() : x(16), y(16), z(16) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> place(0, 2000);
    for (int i = 0; i < 20000; ++i) {
      samples->x.push_back(place(rng));
      samples->y.push_back(place(rng));
      samples->z.push_back(0);
      samples->v.push_back(10 + 3 * std::sin(samples->x.back() / 300) * std::cos(samples->y.back() / 400));
    }
    search.ndmin = 1;
    search.ndmax = 32;
    search.radius = 1e7;
    structures[0].range = 500;
    structures[0].contribution = 1;
    model.nugget = 0.1;
    model.structures.push_back(gislib::CheckedStructure(1, 500, 1, {0, 0, 0, 1, 1}, ""));
    for (int b = 0; b < 16; ++b)
      for (int r = 0; r < 50; ++r)
        for (int q = 0; q < 50; ++q) {
          x[b].push_back(5 + 10 * ((b % 4) * 50 + (r % 2 ? 49 - q : q)));
          y[b].push_back(5 + 10 * ((b / 4) * 50 + r));
          z[b].push_back(0);
        }
    neighbours = std::make_shared<const gislib::NeighbourSearch>(samples, search);
    model.coincident2 = neighbours->coincident2();
  }

  // The super blocks taken in turn by `threads` threads, each block by one thread alone.
  std::vector<double> SideBySide(int threads) const {
    std::vector<double> estimates(16 * 2500);
    std::atomic<int> next{0};
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t)
      running.emplace_back([&] {
        for (int b = next++; b < 16; b = next++) {
          gislib::KrigingWorker worker;
          for (std::size_t i = 0; i < 2500; ++i) {
            double variance = 0;
            gislib::KrigeNode(*neighbours, model, x[b][i], y[b][i], 0, worker, estimates[b * 2500 + i],
                              variance);
          }
        }
      });
    for (auto &t : running)
      t.join();
    return estimates;
  }
  // Each super block one array call, split over the threads of the library's pool. With a gap,
  // the calling thread first works alone for that long before each call, as the program's own
  // work between its super blocks does, and adds that work's processor time to `gapCpu`.
  std::vector<double> Split(double gapSeconds = 0, double *gapCpu = nullptr) const {
    std::vector<double> estimates;
    for (int b = 0; b < 16; ++b) {
      if (gapSeconds > 0)
        *gapCpu += WorkAlone(gapSeconds);
      for (const auto &e : gislib::KrigeAtPoints(samples, search, 0.1, structures, x[b], y[b], z[b]))
        estimates.push_back(e.estimate);
    }
    return estimates;
  }
  // Arithmetic on the calling thread alone for `seconds`; its processor time.
  static double WorkAlone(double seconds) {
    const double before = benchsupport::ThreadSeconds();
    const auto start = std::chrono::steady_clock::now();
    double sum = 0;
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds)
      for (int i = 0; i < 100; ++i)
        sum += std::sqrt(sum + i);
    benchmark::DoNotOptimize(sum);
    return benchsupport::ThreadSeconds() - before;
  }
};

void BM_SuperBlockShares(benchmark::State &state) {
  static const SuperBlockMap map;
  const bool sideBySide = state.range(0) == 1;
  const int threads = benchsupport::Processors().Count();
  double one = 1e300, many = 1e300;
  for (auto _ : state) {
    double before = benchsupport::ProcessSeconds();
    const std::vector<double> reference = map.SideBySide(1);
    one = std::min(one, benchsupport::ProcessSeconds() - before);
    before = benchsupport::ProcessSeconds();
    const std::vector<double> shared = sideBySide ? map.SideBySide(threads) : map.Split();
    many = std::min(many, benchsupport::ProcessSeconds() - before);
    if (shared != reference)
      state.SkipWithError("the two ways gave different estimates");
  }
  state.counters["threads"] = threads;
  state.counters["cpu_s_per_map_one_thread"] = one;
  state.counters["cpu_s_per_map"] = many;
  state.counters["cpu_ratio_to_one_thread"] = many / one;
}
// 0: every super block split over all threads; 1: the super blocks side by side.
BENCHMARK(BM_SuperBlockShares)
    ->ArgName("side_by_side")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Keeps every processor of `allowed` busy at idle priority, one process each, until destroyed:
// any other work on a processor takes it at once.
class IdleSpinners {
public:
  explicit IdleSpinners(const cpu_set_t &allowed) {
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
      if (CPU_ISSET(cpu, &allowed)) {
        const pid_t parent = getpid(), child = fork();
        if (child == 0)
          Spin(cpu, parent);
        if (child > 0)
          children_.push_back(child);
      }
  }
  ~IdleSpinners() {
    for (const pid_t child : children_) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
    }
  }
  IdleSpinners(const IdleSpinners &) = delete;
  IdleSpinners &operator=(const IdleSpinners &) = delete;

private:
  // Spins on `cpu` until killed, and is killed with the benchmark if that ends first.
  [[noreturn]] static void Spin(int cpu, pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
      _exit(0);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    sched_setaffinity(0, sizeof one, &one);
    const sched_param idle{};
    sched_setscheduler(0, SCHED_IDLE, &idle);
    for (;;)
      __builtin_ia32_pause();
  }
  std::vector<pid_t> children_;
};

void BM_SplitMapPairedWithOneCore(benchmark::State &state) {
  static const SuperBlockMap map;
  const benchsupport::Processors processors;
  const double gap = 1e-3 * double(state.range(1));
  const auto cpuOfMap = [&](bool allProcessors, std::vector<double> &estimates) {
    allProcessors ? processors.UseAll() : processors.UseOne();
    double gapCpu = 0;
    const double before = benchsupport::ProcessSeconds();
    estimates = map.Split(gap, &gapCpu);
    return benchsupport::ProcessSeconds() - before - gapCpu;
  };
  std::unique_ptr<IdleSpinners> spinners;
  if (state.range(0) != 0)
    spinners = std::make_unique<IdleSpinners>(processors.All());
  benchsupport::PairedWithOneCore pairs;
  std::vector<double> reference, shared;
  for (auto _ : state) {
    const double oneCore = cpuOfMap(false, reference);
    pairs.Add(oneCore, cpuOfMap(true, shared));
    if (shared != reference) {
      state.SkipWithError("one core and all cores gave different estimates");
      break;
    }
  }
  processors.UseAll();
  state.counters["threads"] = processors.Count();
  pairs.Report(state);
}
// held: 0 the other processors left idle while the one-core map runs; 1 all kept busy.
// gap_ms: the calling thread's work alone before each call, its processor time not counted;
// held:1 with a gap keeps the waiting threads' processors from going idle.
BENCHMARK(BM_SplitMapPairedWithOneCore)
    ->ArgNames({"held", "gap_ms"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 2})
    ->Args({0, 5})
    ->Args({1, 5})
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
