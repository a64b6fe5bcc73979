// Opening a report whose section lists 10^5 data points in the report viewer: the time until
// the viewer shows the page's first piece, the time until the whole page is laid out, and the
// longest the event loop waited for a turn meanwhile (what the analyst feels as a frozen
// window).
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "main/core/clsHTMLReport.h"
#include "main/ui/results/ReportPageLoader.h"
#include "main/ui/results/frmEditHTMLReport.h"

namespace {

// A page as the data section writes it: one table row per point.
std::shared_ptr<clsHTMLReport> ReportWithPoints(long points) {
  const auto folder = std::filesystem::temp_directory_path() / "kova_report_viewer_bench";
  std::filesystem::create_directories(folder);
  auto report = std::make_shared<clsHTMLReport>();
  report->setReportDirectory(folder.string() + "/");
  report->setReportName("Points.html");
  std::ofstream out(report->WorkingReportName(), std::ios::binary);
  out << "<html><head><meta charset=\"utf-8\"><title>Points</title></head><body>\r\n"
         "<br><b>Included Data Points</b>\r\n<table width= 400 border= 1 > ";
  for (long i = 1; i <= points; ++i)
    out << "<tr>\r\n     <td> &nbsp " << 1000.0 + 0.37 * i << "</td>\r\n     <td> &nbsp " << 2000.0 + 1.0 / i
        << "</td>\r\n     <td> &nbsp " << (i % 7) * 0.5 << "</td>\r\n</tr>\r\n";
  out << "</table>\r\n</body></html>\r\n";
  return report;
}

void BM_ViewerShowsTheFirstPiece(benchmark::State &state) {
  const auto report = ReportWithPoints(state.range(0));
  frmEditHTMLReport viewer;
  for (auto _ : state)
    viewer.ShowForm(report);
  std::filesystem::remove_all(report->ReportDirectory());
}
BENCHMARK(BM_ViewerShowsTheFirstPiece)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ViewerLaysOutTheWholePage(benchmark::State &state) {
  const auto report = ReportWithPoints(state.range(0));
  frmEditHTMLReport viewer;
  qint64 longestWait = 0;
  for (auto _ : state) {
    QEventLoop loop;
    QObject::connect(&viewer.PageLoader(), &ReportPageLoader::loaded, &loop, &QEventLoop::quit);
    QElapsedTimer sinceTurn;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longestWait = std::max(longestWait, sinceTurn.restart()); });
    viewer.ShowForm(report);
    sinceTurn.start();
    ticker.start(0);
    if (!viewer.PageLoader().IsComplete())
      loop.exec();
    ticker.stop();
  }
  state.counters["longest_wait_ms"] = static_cast<double>(longestWait);
  std::filesystem::remove_all(report->ReportDirectory());
}
BENCHMARK(BM_ViewerLaysOutTheWholePage)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
