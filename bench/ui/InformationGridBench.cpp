// Opening the information grid on an estimate of a million blocks (1000 x 1000 blocks, one
// layer, every block included): the grid filled under its progress window and the window
// shown and painted once. Counters: grid_MB, the growth of this process's peak resident set
// over the runs, and peak_MB, its whole peak.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <random>

#include "bench/common/BenchRuns.h"
#include "main/core/CurrentAnalyteData.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/colLayer.h"
#include "main/ui/data/InformationGridModel.h"
#include "main/ui/data/frmInfoGrid.h"

namespace {

double PeakMegabytes() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_InformationGridOfAMillionBlocksOpens(benchmark::State &state) {
  const long side = 1000;
  CurrentAnalyteData analyte;
  std::mt19937 random(7);
  std::uniform_real_distribution<double> value(0, 500);
  analyte.blockValues.resize(side * side + 1);
  for (double &v : analyte.blockValues)
    v = value(random);
  analyte.blockIncluded.assign(side * side + 1, true);
  auto settings = std::make_shared<clsGeospatialParameters>();
  auto grid = std::make_shared<clsGridDefinition>();
  grid->setNumberOfX(side);
  grid->setNumberOfY(side);
  grid->setXbegin(1000);
  grid->setYbegin(5000);
  grid->setXSize(2.5);
  grid->setYSize(2.5);
  settings->setGridDefinition(grid);
  auto layers = std::make_shared<colLayer>();
  auto layer = std::make_shared<clslayer>();
  layer->setZMaximum(1);
  layers->Add(layer);
  settings->setLayers(layers);
  frmInfoGrid::Source source;
  source.pictureContent = 8;
  source.analyte = &analyte;
  source.geospatial = settings.get();
  const double before = PeakMegabytes();
  for (auto _ : state) {
    frmInfoGrid window;
    bool ok = false;
    window.InformationRetrieval(source, ok);
    window.show();
    QApplication::processEvents();
    window.repaint();
    if (!ok || window.Model().DataRowCount() != side * side + 1)
      state.SkipWithError("the grid was not filled");
    window.hide();
  }
  state.counters["grid_MB"] = PeakMegabytes() - before;
  state.counters["peak_MB"] = PeakMegabytes();
  state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_InformationGridOfAMillionBlocksOpens)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) {
  return benchsupport::RunOffscreenBenchmarks(argc, argv);
}
