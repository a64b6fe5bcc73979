// Redrawing a block map of 10^6 blocks (1000 x 1000, smaller than a pixel on the canvas)
// with frame, titles, site boundary and colour legend: the renderer draws the layer as
// one image then. Target: at most 100 ms per redraw.
#include "main/plot/clsSpatialMapper.h"

#include "bench/plot/BenchApplication.h"
#include <QLabel>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsLegend.h"
#include "main/core/clsTitles.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/clsMapStructure.h"
#include "platform/forms/ImageCanvas.h"

namespace {

void DrawBlockMap(benchmark::State &state) {
  // Qt needs the application object before the first widget is constructed, so this call has to
  // stay ahead of the canvases and the status bar.
  BenchApplication();
  const long n = state.range(0);
  forms::ImageCanvas canvas(800, 600), legendBox(60, 400);
  QWidget statusBar;
  // The labels are children of statusBar, which deletes them when it is destroyed.
  for (int i = 0; i < 3; ++i)
    new QLabel(&statusBar);
  clsMapStructure map;
  map.PictureBox = &canvas;
  map.ColorLegendPictureBox = &legendBox;
  map.TheStatusBar = &statusBar;
  map.StatusPanelIndex = 2;
  // The window runs from -233 to 1233 across and from 1050 down to -50; the negative height makes
  // y grow upwards. That leaves a margin around the 0 to 1000 plot, and 1466 / 1100 is close to
  // the canvas ratio 800 / 600, so blocks stay square.
  map.setScaleHeight(-1100);
  map.setScaleWidth(1466);
  map.setScaleLeft(-233);
  map.setScaletop(1050);
  map.HorizontalPlotMinimum = map.VerticalPlotMinimum = 0;
  map.HorizontalPlotMaximum = map.VerticalPlotMaximum = 1000;
  map.SiteBoundary = std::make_shared<clsDataSpatialExtent>();
  map.SiteBoundary->setEastingMaximum(1000);
  map.SiteBoundary->setNorthingMaximum(1000);
  map.TitleInformation = std::make_shared<clsTitles>();
  map.Maintitle = "Estimates";
  map.Legend = std::make_shared<clsLegend>();
  map.Legend->MakeADefaultContinuous();
  map.Legend->LegendResolution = 300;
  map.Legend->BuildTheColorPalette();
  map.setDataPlotMinimum(0);
  map.setDataPlotMaximum(100);
  legendBox.Scale(-1, 1, 4, -11);
  map.LegendWidth = 1;
  map.LegendHeight = map.FixedContinuousLegendHeight = -10;
  map.PictureContent = 8;
  map.setNumberOfHorizontalBlocks(n);
  map.setNumberOfVerticalBlocks(n);
  // Ties the block size to the count so that the grid always fills the plot: n = 1000 gives blocks
  // of 1 × 1.
  map.HorizontalBlockSize = map.VerticalBlockSize = 1000.0 / static_cast<double>(n);
  std::mt19937 random(5);
  std::uniform_real_distribution<double> value(0, 100);
  // Block numbers start at 1 and end at n × n. Every 17th block is left out, 58,823 of 10^6, so
  // the layer has holes scattered over it.
  for (long k = 1; k <= n * n; ++k) {
    map.setBlockValue(k, value(random));
    map.setIncludeTheBlock(k, k % 17 != 0);
  }
  modGlobalVariables::gsStatusGeneratingGraphic = "Generating Graphic . . . ";
  // The filled map is shared by all iterations, while a new mapper is constructed in each one and
  // counts towards the time.
  for (auto _ : state) {
    clsSpatialMapper mapper;
    benchmark::DoNotOptimize(mapper.DrawBlockMapWithoutData(map, nullptr));
  }
  state.SetItemsProcessed(state.iterations() * n * n);
}

} // namespace

BENCHMARK(DrawBlockMap)->Arg(1000)->Unit(benchmark::kMillisecond);
