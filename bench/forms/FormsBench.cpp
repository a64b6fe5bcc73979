/*
 * Times the form widgets without a visible window: filling, painting and sorting a grid, drawing
 * lines and labelled circles on a canvas, and updating a progress window. The grid benchmarks
 * share one fill routine, so their figures refer to the same cell contents. Widgets need a living
 * QApplication, so main creates it before any benchmark runs.
 */
#include <benchmark/benchmark.h>

#include "platform/forms/FlexGrid.h"
#include "platform/forms/ImageCanvas.h"
#include "platform/forms/ProgressWindow.h"

#include <QApplication>
#include <QScrollBar>

using namespace forms;

namespace {
// Row 0 is left to the headings: n data rows take n + 1 grid rows and start at row 1.
void fill(FlexGrid &grid, int rows) {
  grid.SetCols(4);
  grid.SetRows(rows + 1);
  for (int r = 1; r <= rows; ++r) {
    grid.SetTextMatrix(r, 0, QString::number(r));
    grid.SetTextMatrix(r, 1, QString::number((r * 7919) % 100003));
    grid.SetTextMatrix(r, 2, QString::number(r * 0.25));
    grid.SetTextMatrix(r, 3, QStringLiteral("S-%1").arg(r % 977));
  }
}
} // namespace

// Filling a grid of n rows x 4 columns through TextMatrix.
static void BM_FlexGridFill(benchmark::State &state) {
  for (auto _ : state) {
    // The grid is made and destroyed inside the loop, so both are part of the measured time.
    FlexGrid grid;
    fill(grid, int(state.range(0)));
    benchmark::DoNotOptimize(grid.Rows());
  }
  // Items are cells, four to a data row: 100,000 rows count as 400,000.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 4);
}
BENCHMARK(BM_FlexGridFill)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The same with Redraw off while filling, as the windows fill their grids.
static void BM_FlexGridFillNoRedraw(benchmark::State &state) {
  for (auto _ : state) {
    FlexGrid grid;
    grid.SetRedraw(false);
    fill(grid, int(state.range(0)));
    // Turned on again inside the loop, so that whatever this costs is measured with the filling.
    grid.SetRedraw(true);
    benchmark::DoNotOptimize(grid.Rows());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 4);
}
BENCHMARK(BM_FlexGridFillNoRedraw)->Arg(1000000)->Unit(benchmark::kMillisecond);

// Showing the last page of a grid of a million rows.
static void BM_FlexGridPaintBottom(benchmark::State &state) {
  FlexGrid grid;
  fill(grid, 1000000);
  grid.resize(800, 600);
  // Filling and scrolling come before the loop, which leaves only the painting to be timed.
  grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
  for (auto _ : state) {
    const QPixmap shot = grid.grab();
    benchmark::DoNotOptimize(shot.cacheKey());
  }
}
BENCHMARK(BM_FlexGridPaintBottom)->Unit(benchmark::kMillisecond);

// Generic sort (numeric keys) of n rows.
static void BM_FlexGridSort(benchmark::State &state) {
  FlexGrid grid;
  fill(grid, int(state.range(0)));
  // The order alternates between passes; otherwise every pass after the first would sort rows
  // already in order.
  int order = flexSortGenericAscending;
  for (auto _ : state) {
    grid.SetRow(1);
    grid.SetCol(1);
    // The selection runs from row 1 to the last row, which keeps the heading row out of it.
    grid.SetRowSel(grid.Rows() - 1);
    grid.SetSort(order);
    order = order == flexSortGenericAscending ? flexSortGenericDescending : flexSortGenericAscending;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FlexGridSort)->Arg(100000)->Unit(benchmark::kMillisecond);

// Lines in map units on a 1000 x 800 picture with a y-up scale.
static void BM_CanvasLines(benchmark::State &state) {
  ImageCanvas canvas(1000, 800);
  // The top edge has the larger y, and a pixel is 10 map units both ways (10,000 / 1000 and 8,000
  // / 800).
  canvas.Scale(500000, 4200000, 510000, 4192000);
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i)
      canvas.Line(500000 + i, 4192000 + (i % 8000), 510000 - i, 4200000 - (i % 8000), i & 0xFFFFFF);
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_CanvasLines)->Unit(benchmark::kMillisecond);

// Sample symbols: filled circles with labels.
static void BM_CanvasCirclesAndLabels(benchmark::State &state) {
  ImageCanvas canvas(1000, 800);
  canvas.Scale(0, 800, 1000, 0);
  canvas.FillStyle = vbFSSolid;
  for (auto _ : state) {
    for (int i = 0; i < 2000; ++i) {
      // The unsigned factor makes the product wrap without overflow, and the mask keeps 24 bits as
      // the colour.
      canvas.FillColor = i * 2654435761u & 0xFFFFFF;
      canvas.Circle(i % 1000, (i * 7) % 800, 4);
      // The label starts 5 units right of the centre, just clear of the radius of 4.
      canvas.CurrentX = i % 1000 + 5;
      canvas.CurrentY = (i * 7) % 800;
      canvas.Print(QStringLiteral("MW-%1").arg(i));
    }
    benchmark::DoNotOptimize(canvas.Image().constBits());
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_CanvasCirclesAndLabels)->Unit(benchmark::kMillisecond);

// A loop that updates its progress window on every step.
static void BM_ProgressUpdates(benchmark::State &state) {
  ProgressWindow window;
  window.SetRange(0, 0, 1000000);
  window.ShowTheWindow();
  int v = 0;
  for (auto _ : state) {
    window.SetValue(0, v);
    // Wraps from 999,999 to 0, since the library chooses the number of iterations and the value
    // must stay in the range.
    v = (v + 1) % 1000000;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProgressUpdates);

int main(int argc, char **argv) {
  // Qt picks its platform when QApplication is constructed, so the default is set before that; a
  // platform chosen by the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Initialize has removed the flags it knows; an argument still left ends the program before
  // anything is measured.
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
