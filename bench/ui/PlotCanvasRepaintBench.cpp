// One repaint of the plot window's canvas with a polygon of 10,000 vertices under edit (a
// handle and a line item per vertex) and 10,000 judgmental sample markers, all visible over
// a full-size picture.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

#include "bench/common/BenchRuns.h"
#include "main/ui/plot/PlotCanvas.h"
#include "main/ui/plot/PlotOverlayArray.h"

namespace {

// Loads three overlay arrays with 10,000 items each, attaches them to one canvas as layers, and
// times rendering that canvas into an image in memory. The items are placed before the loop, so an
// iteration measures drawing alone.
void BM_RepaintWithTenThousandVerticesAndMarkers(benchmark::State &state) {
  PlotCanvas canvas;
  canvas.resize(1600, 1000);
  // The scale spans 1600 by 1000 units, the same as the widget's size, so one unit is one pixel.
  canvas.Scale(0, 1000, 1600, 0);
  PlotOverlayItem handle;
  handle.borderColor = 0xFF0000;
  handle.pixelWidth = handle.pixelHeight = 8;
  PlotOverlayItem line;
  line.kind = PlotOverlayItem::Line;
  line.borderColor = 0xFF0000;
  line.borderWidth = 2;
  PlotOverlayItem marker;
  marker.borderColor = 0x404040;
  marker.diagonalCrossFill = true;
  marker.pixelWidth = marker.pixelHeight = 17;
  PlotOverlayArray handles(canvas, handle), lines(canvas, line), markers(canvas, marker);
  canvas.AddItemLayer(&lines);
  canvas.AddItemLayer(&handles);
  canvas.AddItemLayer(&markers);
  const long n = 10000;
  // The circle of radius 450 around (800, 500) stays inside the canvas: x runs from 350 to 1250
  // and y from 50 to 950.
  const auto vertex = [&](long i) {
    const double a = 2 * M_PI * i / n;
    return QPointF(800 + 450 * std::cos(a), 500 + 450 * std::sin(a));
  };
  for (long i = 1; i <= n; ++i) {
    // The remainder closes the polygon: for i = 10000 the next vertex is 1.
    const QPointF p = vertex(i), q = vertex(i % n + 1);
    lines.Load(i);
    lines.SetStart(i, p.x(), p.y());
    lines.SetEnd(i, q.x(), q.y());
    lines.SetVisible(i, true);
    handles.Load(i);
    handles.Centre(i, p.x(), p.y());
    handles.SetVisible(i, true);
    markers.Load(i);
    // Integer division gives the row: i = 250 lands in column 50, row 2.
    markers.Centre(i, 20 + (i % 100) * 15.6, 20 + (i / 100) * 9.6);
    markers.SetVisible(i, true);
  }
  QImage target(1600, 1000, QImage::Format_RGB32);
  for (auto _ : state) {
    canvas.render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(BM_RepaintWithTenThousandVerticesAndMarkers)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  return benchsupport::RunOffscreenBenchmarks(argc, argv);
}
