#pragma once
// What the benchmarks that take a samples file share: reading the file, the processor time
// and peak memory of the process, and a main that takes the benchmark's own flags out of the
// arguments before the benchmark library sees them.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <time.h>
#include <utility>
#include <vector>

namespace benchsupport {

// Appends the samples of a CSV file of x, y, value (one heading line) to arrays with
// eastings, northings, depths and values; depths are 0 and values are multiplied by scale.
template <class Arrays> void ReadSamplesCsv(const std::string &file, Arrays &s, double scale = 1) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream items(line);
    double x, y, v;
    if (items >> x >> y >> v) {
      s.eastings.push_back(x);
      s.northings.push_back(y);
      s.depths.push_back(0);
      s.values.push_back(v * scale);
    }
  }
}

// Appends `count` generated samples to arrays with eastings, northings, depths and values:
// places spread evenly over a 2000 x 2000 site, values of a smooth wave with noise; the
// same seed gives the same samples.
template <class Arrays> void AppendGeneratedSamples(Arrays &s, long count, unsigned seed = 11) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> u(0, 2000);
  std::normal_distribution<double> noise(0, 0.3);
  for (long i = 0; i < count; ++i) {
    const double x = u(rng), y = u(rng);
    s.eastings.push_back(x);
    s.northings.push_back(y);
    s.depths.push_back(0);
    s.values.push_back(10 + 3 * std::sin(x / 300) * std::cos(y / 400) + noise(rng));
  }
}

// Appends `count` clustered samples, as a site investigation takes them: three in four lie
// around 40 hot spots (spread 60 around each centre), the others evenly over the 2000 x 2000
// site; values of the same wave with noise. The same seed gives the same samples.
template <class Arrays> void AppendClusteredSamples(Arrays &s, long count, unsigned seed = 11) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> u(0, 2000);
  std::normal_distribution<double> spread(0, 60), noise(0, 0.3);
  std::vector<std::pair<double, double>> centres(40);
  for (auto &c : centres)
    c = {u(rng), u(rng)};
  for (long i = 0; i < count; ++i) {
    double x = u(rng), y = u(rng);
    // A place around the hot spot off the site is drawn again.
    for (const auto &c = centres[std::size_t(i) % centres.size()]; i % 4 != 0;) {
      x = c.first + spread(rng);
      y = c.second + spread(rng);
      if (x >= 0 && x <= 2000 && y >= 0 && y <= 2000)
        break;
    }
    s.eastings.push_back(x);
    s.northings.push_back(y);
    s.depths.push_back(0);
    s.values.push_back(10 + 3 * std::sin(x / 300) * std::cos(y / 400) + noise(rng));
  }
}

// The samples of the file when one is given; otherwise `count` generated samples.
template <class Arrays> void SamplesOrGenerated(const std::string &file, long count, Arrays &s) {
  if (!file.empty())
    ReadSamplesCsv(file, s);
  else
    AppendGeneratedSamples(s, count);
}

// User and system processor seconds of the process so far.
inline double UsageSeconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}
inline double ProcessSeconds() {
  return UsageSeconds(RUSAGE_SELF);
}
// The processor seconds of the calling thread alone, to the nanosecond (the usage counters of a
// thread may count in whole clock ticks).
inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + 1e-9 * double(now.tv_nsec);
}

// The middle value (the upper of the two middle ones for an even count); 0 for none.
inline double Median(std::vector<double> values) {
  if (values.empty())
    return 0.0;
  const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Processor times of the same work on one core and on all processors, taken in turn pair by
// pair: Report gives the median of each and of the pairs' ratios (a drift of the machine's
// speed over seconds moves both of a pair alike).
class PairedWithOneCore {
public:
  void Add(double oneCore, double allProcessors) {
    mOne.push_back(oneCore);
    mAll.push_back(allProcessors);
    mRatios.push_back(allProcessors / oneCore);
  }
  bool Empty() const { return mRatios.empty(); }
  void Report(benchmark::State &state) const {
    state.counters["cpu_s_per_map_one_core"] = Median(mOne);
    state.counters["cpu_s_per_map"] = Median(mAll);
    state.counters["cpu_ratio_median_of_pairs"] = Median(mRatios);
  }

private:
  std::vector<double> mOne, mAll, mRatios;
};

// The processors the calling thread may run on when made, to run it on all of them or on the
// first alone (the estimation then uses one thread: it takes as many as its caller may use).
class Processors {
public:
  Processors() {
    CPU_ZERO(&all_);
    sched_getaffinity(0, sizeof all_, &all_);
    CPU_ZERO(&one_);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
      if (CPU_ISSET(cpu, &all_)) {
        CPU_SET(cpu, &one_);
        break;
      }
  }
  void UseAll() const { sched_setaffinity(0, sizeof all_, &all_); }
  void UseOne() const { sched_setaffinity(0, sizeof one_, &one_); }
  int Count() const { return CPU_COUNT(&all_); }
  const cpu_set_t &All() const { return all_; }

private:
  cpu_set_t all_, one_;
};

// The peak resident memory of the process in megabytes.
inline double PeakMemoryMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

// Takes "--samples=<file>" out of the arguments into `file`; the other arguments stay.
inline void TakeSamplesOption(int &argc, char **argv, std::string &file) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--samples=", 0) == 0)
      file = a.substr(10);
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
}

// Runs the registered benchmarks after `readOptions` took the benchmark's own flags.
inline int RunBenchmarks(int argc, char **argv, void (*readOptions)(int &, char **)) {
  QCoreApplication app(argc, argv);
  readOptions(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

} // namespace benchsupport
