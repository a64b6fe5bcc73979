// Ranks and rank correlations of up to 10^6 pairs with many ties: they must stay
// O(n log n), so a rank grid or a paired statistics table of a large data set opens at once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <stdlib.h>
#include <vector>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "risklib/stats/CriticalValues.h"
#include "risklib/stats/modStats.h"

namespace {

std::vector<double> Values(size_t n, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_int_distribution<int> draw(0, static_cast<int>(n / 4));
  std::vector<double> values(n);
  for (double &v : values)
    v = draw(generator) / 10.0;
  return values;
}

class NoCriticalValues : public CriticalValues {
public:
  bool SignTestCriticalValue(double, long, long &) override { return false; }
  bool WRSTestCriticalValue(long, long, double, long &) override { return false; }
  bool SignTestTwoSidedCriticalValue(double, long, long &) override { return false; }
  bool WRSTestTwoSidedCriticalValue(long, long, double, long &) override { return false; }
};

void BM_MidRanks(benchmark::State &state) {
  const auto x = Values(static_cast<size_t>(state.range(0)), 1);
  for (auto _ : state)
    benchmark::DoNotOptimize(modStats::MidRanks(x));
  state.SetComplexityN(state.range(0));
}

void BM_RankTwoDataSets(benchmark::State &state) {
  const auto x = Values(static_cast<size_t>(state.range(0)) / 2, 2),
             y = Values(static_cast<size_t>(state.range(0)) / 2, 3);
  NoCriticalValues critical;
  for (auto _ : state)
    benchmark::DoNotOptimize(modStats::RankTwoDataSets(critical, x, y, 0.05, true));
  state.SetComplexityN(state.range(0));
}

void BM_KendallTauB(benchmark::State &state) {
  const auto x = Values(static_cast<size_t>(state.range(0)), 4),
             y = Values(static_cast<size_t>(state.range(0)), 5);
  for (auto _ : state)
    benchmark::DoNotOptimize(modStats::KendallTauB(x, y));
  state.SetComplexityN(state.range(0));
}

void BM_SpearmanRho(benchmark::State &state) {
  const auto x = Values(static_cast<size_t>(state.range(0)), 6),
             y = Values(static_cast<size_t>(state.range(0)), 7);
  for (auto _ : state)
    benchmark::DoNotOptimize(modStats::SpearmanRho(x, y));
  state.SetComplexityN(state.range(0));
}

// The quantile test of sizes the project's tables do not hold: the window computes the cell
// for them each time a level is chosen, so it must stay well under a second.
void BM_QuantileTestOffTheTable(benchmark::State &state) {
  const long m = state.range(0), n = state.range(1);
  const double alpha = state.range(2) / 1000.0;
  char pattern[] = "/tmp/kova-quantile-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  auto database = dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/project.kvd");
  std::mt19937 generator(11);
  std::normal_distribution<double> draw(10, 3);
  std::vector<double> survey(static_cast<size_t>(m)), reference(static_cast<size_t>(n));
  for (double &v : survey)
    v = draw(generator);
  for (double &v : reference)
    v = draw(generator);
  modStats::QuantileOutcome outcome;
  for (auto _ : state) {
    modStats::QuantileTest(*database, alpha, survey, reference, outcome);
    benchmark::DoNotOptimize(outcome.r);
  }
  state.counters["r"] = static_cast<double>(outcome.r);
  state.counters["k"] = static_cast<double>(outcome.k);
  std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(BM_QuantileTestOffTheTable)
    ->ArgNames({"m", "n", "alpha_permille"})
    ->Args({300, 40, 10})
    ->Args({7, 13, 50})
    ->Args({12, 101, 10})
    ->Args({150, 150, 50})
    ->Args({1000, 1000, 50})
    ->Args({3000, 2000, 50})
    ->Args({5000, 5000, 50})
    ->Args({50, 5000, 50})
    ->Args({5000, 50, 50})
    ->Args({10000, 10000, 50})
    ->Args({19950, 50, 50})
    ->Args({50, 19950, 50})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_MidRanks)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_RankTwoDataSets)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_KendallTauB)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_SpearmanRho)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

#include <QApplication>
#include <QTableView>

#include "bench/common/BenchSupport.h"
#include "risklib/stats/RankGridModel.h"

namespace {

// The rank grid of 10^6 pooled values shown in a table view: ranking, model and the first
// screen of cells.
// The process's peak resident memory is reported with it: run it alone
// (--benchmark_filter=RankGrid) for the grid's own figure.
void BM_RankGridOpens(benchmark::State &state) {
  const auto x = Values(static_cast<size_t>(state.range(0)) / 2, 8),
             y = Values(static_cast<size_t>(state.range(0)) / 2, 9);
  NoCriticalValues critical;
  for (auto _ : state) {
    RankGridModel model(modStats::RankTwoDataSets(critical, x, y, 0.05, true), "Zinc", "Lead");
    QTableView view;
    view.setModel(&model);
    view.resize(800, 600);
    view.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(model.data(model.index(model.rowCount() - 1, 0)));
  }
  state.counters["peak_MB"] = benchsupport::PeakMemoryMB();
}

} // namespace

BENCHMARK(BM_RankGridOpens)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The grid needs a widget application; it ends before the program's own statics.
int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
