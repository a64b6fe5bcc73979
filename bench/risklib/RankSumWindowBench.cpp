// The rank sum test window on a million values: opening it (ranking, critical values,
// labels and the first screen of the ranking grid) must take at most 2 s, and a new level
// reuses the ranking.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <random>
#include <vector>

#include "platform/forms/FormsComboBox.h"
#include "risklib/ui/stats/frmStatisticsWilcoxonRankSumTest.h"

namespace {

// Times the rank sum window on two normal samples whose means differ slightly. One benchmark
// builds, fills, shows and hides a new window in each iteration; the other fills a single window
// before timing and then only changes the chosen level. Both read the ranking back from the
// window, and main supplies the QApplication they need.
std::vector<double> Values(size_t n, unsigned seed, double shift) {
  std::mt19937 generator(seed);
  std::normal_distribution<double> draw(10 + shift, 3);
  std::vector<double> values(n);
  for (double &v : values)
    v = std::round(draw(generator) * 1000) / 1000; // three decimals: many ties
  return values;
}

void BM_OpenRankSumWindow(benchmark::State &state) {
  // The argument is the pooled size: 1,000,000 gives 500,000 values to each sample.
  const size_t half = static_cast<size_t>(state.range(0)) / 2;
  const std::vector<double> first = Values(half, 1, 0), second = Values(half, 2, 0.01);
  for (auto _ : state) {
    frmStatisticsWilcoxonRankSumTest window;
    window.setContaminantOne("Zinc");
    window.setContaminantTwo("Background");
    window.setDataValuesContaminantOne(first);
    window.setDataValuesContaminantTwo(second);
    window.PopulateComboBox();
    window.show();
    // Showing a widget only queues its painting, so the events are processed inside the timed
    // loop.
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.Ranking()->rankSum1);
    window.hide();
  }
  state.SetComplexityN(state.range(0));
}

void BM_RankSumWindowNewLevel(benchmark::State &state) {
  const size_t half = static_cast<size_t>(state.range(0)) / 2;
  frmStatisticsWilcoxonRankSumTest window;
  window.setDataValuesContaminantOne(Values(half, 3, 0));
  window.setDataValuesContaminantTwo(Values(half, 4, 0.01));
  window.PopulateComboBox();
  int level = 0;
  for (auto _ : state) {
    // Stepping before selecting makes the first iteration choose index 1, and the remainder wraps
    // the index to 0 after the last entry.
    level = (level + 1) % window.cmbAlpha->ListCount();
    window.cmbAlpha->SetListIndex(level);
    benchmark::DoNotOptimize(window.Ranking()->criticalValue);
  }
}

} // namespace

BENCHMARK(BM_OpenRankSumWindow)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankSumWindowNewLevel)->Arg(1000000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
  // The platform must be set before QApplication is constructed; a value already in the
  // environment is kept.
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
