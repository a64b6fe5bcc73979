// The high value and area of concern boundary designs with simulated sampling placing 50
// new samples on 1000 x 1000 blocks (10^6) of a 2,000 x 2,000 site, kriged from 5,000
// samples (search radius 100, at most 16 data); the high value design by each estimation
// method (1 nearest neighbour, 2 inverse distance, 3 ordinary kriging, 4 indicator kriging at
// the quartiles, 5 natural neighbour) with the search settings a new project gets (radius half
// the site, 2 to 20 data, power 2), each with nobody watching and with the program's estimation
// progress window shown as the sample design step shows it; one full kriging of the grid for
// comparison; and the qualifying-node updates of those designs at 10^6 nodes.
//   bench_rankeddesigns [--samples=file.csv] [benchmark flags]
// The progress window needs a display (xvfb-run gives a virtual one); without one it is drawn
// off screen.
// A samples file holds x, y, value (one heading line); the default is 5,000 generated samples.
#include "bench/common/BenchModels.h"
#include "bench/common/BenchRuns.h"
#include "bench/common/BenchSite.h"
#include "bench/common/BenchSupport.h"
#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsVariographySet.h"
#include "main/model/ProgressWindows.h"
#include "main/model/design/NodeQualification.h"
#include "main/model/design/RankDesigns.h"
#include "main/model/estimation/EstimationEngine.h"
#include "main/model/estimation/ProduceRawContourMap.h"
#include "main/project/GeospatialParametersTable.h"
#include "main/ui/estimation/frmEstimationProgress.h"

#include <QApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <optional>

namespace {

std::string gSamplesFile;
constexpr long kSide = 1000;
constexpr double kBlock = 2;

struct Site {
  Site() {
    qputenv("KOVA4_HOME", home.path().toUtf8());
    estimation::InstallEstimationEngine();
    benchsupport::SamplesOrGenerated(gSamplesFile, 5000, samples);
    auto grid = std::make_shared<clsGridDefinition>();
    grid->setNumberOfX(kSide);
    grid->setNumberOfY(kSide);
    grid->setXbegin(0);
    grid->setYbegin(0);
    grid->setXSize(kBlock);
    grid->setYSize(kBlock);
    settings.setGridDefinition(grid);
    settings.setLayers(layers);
    settings.setChosenInterpolationScheme(3);
    settings.setMinimumData(1);
    settings.setMaximumData(16);
    settings.setSearchRadiusAlongMajorAxis(100);
    settings.setSearchRadiusAlongMinorAxis(100);
    settings.setVerticalSearchRadius(100);
    benchsupport::SetSphericalModel(variography.Cutoff(0));
    media.setMediaId(2);
    options.requested = 50;
    options.tieBreaker = 3;
  }
  producers::PictureInputs Inputs() {
    producers::PictureInputs inputs{kova::CurrentSession(), samples, *layers, media, settings};
    inputs.variography = &variography;
    inputs.showMessages = false;
    inputs.progress = &progress;
    return inputs;
  }

  QTemporaryDir home;
  estimation::SampleArrays samples{{0.0}, {0.0}, {0.0}, {0.0}};
  std::shared_ptr<colLayer> layers = benchsupport::SquareSiteLayers(kSide * kBlock);
  clsGeospatialParameters settings;
  clsVariographySet variography;
  clsMediaData media;
  kova::Feedback progress;
  design::RankedSearchOptions options;
};

template <class Design> void PlaceFifty(benchmark::State &state, Design design) {
  Site site;
  const double start = benchsupport::ProcessSeconds();
  for (auto _ : state) {
    producers::PictureResults results;
    clsErrorReport errors;
    long identified = 0;
    design(site.Inputs(), site.options, results, identified, errors);
    if (errors.ErrorID() != 0 || identified != 50)
      state.SkipWithError(("the design did not place its 50 samples: " + errors.ErrorDescription()).c_str());
    benchmark::DoNotOptimize(results.blockValues.data());
  }
  state.counters["cpu_s"] = benchsupport::ProcessSeconds() - start;
  state.counters["peak_MB"] = benchsupport::PeakMemoryMB();
}

void BM_HighValue50On1e6Blocks(benchmark::State &state) {
  PlaceFifty(state, [](const producers::PictureInputs &inputs, const design::RankedSearchOptions &options,
                       producers::PictureResults &results, long &identified, clsErrorReport &errors) {
    design::CalculateEstimateRankSampleLocations(inputs, options, results, identified, errors);
  });
}
BENCHMARK(BM_HighValue50On1e6Blocks)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The search settings of a new project over the site, the method and, for indicator kriging,
// cutoffs at the quartiles of the values with the spherical model.
void TakeNewProjectSettings(Site &site, long scheme) {
  clsRemedialDesign remedial;
  double dose = 0, cost = 0;
  bool ok = false;
  modDatabaseOperations::SetDefaultGeospatialParameters(0, 0, kSide * kBlock, kSide * kBlock, 0, 0,
                                                        site.settings, remedial, dose, cost, 1, ok);
  site.settings.setChosenInterpolationScheme(scheme);
  benchsupport::AddQuartileCutoffs(site.variography, site.samples.values);
}

// The windows the program shows while a design runs: how many times one was shown and how
// many times a window was painted.
class WindowCounts : public QObject {
public:
  WindowCounts() { qApp->installEventFilter(this); }
  ~WindowCounts() override { qApp->removeEventFilter(this); }
  long shown = 0, painted = 0;

protected:
  bool eventFilter(QObject *object, QEvent *event) override {
    const auto *widget = qobject_cast<QWidget *>(object);
    if (widget && widget->isWindow()) {
      shown += event->type() == QEvent::Show;
      painted += event->type() == QEvent::Paint;
    }
    return false;
  }
};

// With the progress window the design is given no feedback of its caller, as the sample
// design step gives none: the estimation progress window the program installs is shown.
void BM_HighValue50On1e6BlocksByMethod(benchmark::State &state) {
  Site site;
  TakeNewProjectSettings(site, state.range(0));
  const bool window = state.range(1) != 0;
  std::optional<WindowCounts> counts;
  if (window) {
    InstallEstimationProgressWindow();
    counts.emplace();
    state.SetLabel("window on " + QGuiApplication::platformName().toStdString());
  }
  const double start = benchsupport::ProcessSeconds();
  for (auto _ : state) {
    producers::PictureResults results;
    clsErrorReport errors;
    long identified = 0;
    producers::PictureInputs inputs = site.Inputs();
    if (window)
      inputs.progress = nullptr;
    design::CalculateEstimateRankSampleLocations(inputs, site.options, results, identified, errors);
    if (errors.ErrorID() != 0 || identified != 50)
      state.SkipWithError(("the design did not place its 50 samples: " + errors.ErrorDescription()).c_str());
  }
  model::SetEstimationWindowFactory({});
  state.counters["cpu_s"] = benchsupport::ProcessSeconds() - start;
  state.counters["peak_MB"] = benchsupport::PeakMemoryMB();
  if (counts) {
    state.counters["windows_shown"] = double(counts->shown);
    state.counters["window_paints"] = double(counts->painted);
  }
}
// Each scheme with and without the window one after the other, so that the two of a pair
// meet the machine alike.
BENCHMARK(BM_HighValue50On1e6BlocksByMethod)
    ->ArgNames({"scheme", "progress_window"})
    ->Apply([](benchmark::internal::Benchmark *b) {
      for (int scheme = 1; scheme <= 5; ++scheme)
        for (int window : {0, 1})
          b->Args({scheme, window});
    })
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_AreaOfConcern50On1e6Blocks(benchmark::State &state) {
  clsRemedialDesign remedial;
  remedial.setTheDecisionGoal(11);
  PlaceFifty(state, [&remedial](
                        const producers::PictureInputs &inputs, const design::RankedSearchOptions &options,
                        producers::PictureResults &results, long &identified, clsErrorReport &errors) {
    design::CalculateUncertaintyRankSampleLocations(inputs, options, remedial, results, identified, errors);
  });
}
BENCHMARK(BM_AreaOfConcern50On1e6Blocks)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// What each placement cost when every block was kriged again.
void BM_OneFullKrigingOf1e6Blocks(benchmark::State &state) {
  Site site;
  const std::vector<bool> included(std::size_t(kSide * kSide) + 1, true);
  for (auto _ : state) {
    modGeneralModeling::RawContourMapRequest request(site.settings, site.samples, included);
    request.variography = &site.variography;
    request.showMessages = false;
    request.progress = &site.progress;
    std::vector<double> estimate, variance;
    clsErrorReport errors;
    modGeneralModeling::ProduceRawContourMap(request, estimate, variance, errors);
    if (errors.ErrorID() != 0)
      state.SkipWithError(errors.ErrorDescription().c_str());
  }
}
BENCHMARK(BM_OneFullKrigingOf1e6Blocks)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// Qualification of 10^6 nodes against 5,000 samples; argument: the separation distance
// (0: separation off, nodes ruled out only by a sample at their centre).
void BM_QualifyNodesOf1e6(benchmark::State &state) {
  Site site;
  const double distance = double(state.range(0));
  const std::vector<bool> eligible(std::size_t(kSide * kSide) + 1, true);
  const std::vector<bool> counted(site.samples.values.size(), true);
  for (auto _ : state) {
    std::vector<bool> qualifying;
    long count = 0;
    clsErrorReport errors;
    design::QualifyNodes(site.settings, eligible, count, qualifying, distance > 0,
                         {site.samples.Count(), false, site.samples.eastings, site.samples.northings,
                          site.samples.depths, counted},
                         true, distance, errors);
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_QualifyNodesOf1e6)->ArgName("separation")->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

// The nodes 50 new points rule out, one placement after another, at 10^6 nodes.
void BM_Disqualify50PlacementsOn1e6Nodes(benchmark::State &state) {
  Site site;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<bool> qualifying(std::size_t(kSide * kSide) + 1, true);
    state.ResumeTiming();
    long count = kSide * kSide;
    clsErrorReport errors;
    for (long k = 0; k < 50; ++k) {
      const double e = kBlock * double(37 * k % kSide) + kBlock / 2,
                   n = kBlock * double(53 * k % kSide) + kBlock / 2;
      design::DisqualifyNodesNearNewPoints(site.settings, qualifying, {0, e}, {0, n}, {0, 0.0}, true, 10,
                                           count, errors);
    }
    benchmark::DoNotOptimize(count);
  }
}
BENCHMARK(BM_Disqualify50PlacementsOn1e6Nodes)->Unit(benchmark::kMicrosecond);

void ReadOptions(int &argc, char **argv) {
  benchsupport::TakeSamplesOption(argc, argv, gSamplesFile);
}

} // namespace

int main(int argc, char **argv) {
  return benchsupport::RunWindowedBenchmarks(argc, argv, ReadOptions);
}
