// Report sections listing 10^5 points: the new sample locations of a design and the included
// data points of a picture, each measured as the whole section the analyst waits for.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "main/core/Session.h"
#include "main/core/clsHTMLReport.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "main/results/sections/modHTMLOutput.h"

namespace {

void BM_NewSamplePointsSection(benchmark::State &state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  analyte.newSampleEastings.assign(count + 1, 0.0);
  analyte.newSampleNorthings.assign(count + 1, 0.0);
  analyte.newSampleDepths.assign(count + 1, 0.0);
  analyte.depthsPresent = true;
  for (std::size_t i = 1; i <= count; ++i) {
    analyte.newSampleEastings[i] = 1000.0 + 0.37 * static_cast<double>(i);
    analyte.newSampleNorthings[i] = 2000.0 + 1.0 / static_cast<double>(i);
    analyte.newSampleDepths[i] = static_cast<double>(i % 7) * 0.5;
  }
  const auto folder = std::filesystem::temp_directory_path() / "kova_report_bench";
  std::filesystem::create_directories(folder);
  clsHTMLReport report;
  report.setReportDirectory(folder.string() + "/");
  report.setReportName("Bench.htm");
  for (auto _ : state) {
    modHTMLOutput::BeginHTMLPage(report.WorkingReportName(), "bench");
    if (!modAutoDocumentationHTML::DocumentNewSamplePoints(report))
      state.SkipWithError("the section was not written");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(count));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_NewSamplePointsSection)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_IncludedDataPointsSection(benchmark::State &state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  analyte.sampleEastings.assign(count + 1, 0.0);
  analyte.sampleNorthings.assign(count + 1, 0.0);
  analyte.sampleDepths.assign(count + 1, 0.0);
  analyte.sampleValues.assign(count + 1, 0.0);
  analyte.dataIncluded.assign(count + 1, true);
  analyte.dataIncluded[0] = false;
  analyte.depthsPresent = true;
  for (std::size_t i = 1; i <= count; ++i) {
    analyte.sampleEastings[i] = 1000.0 + 0.37 * static_cast<double>(i);
    analyte.sampleNorthings[i] = 2000.0 + 1.0 / static_cast<double>(i);
    analyte.sampleDepths[i] = static_cast<double>(i % 7) * 0.5;
    analyte.sampleValues[i] = 12.5 + static_cast<double>(i % 1000) / 3.0;
  }
  const auto folder = std::filesystem::temp_directory_path() / "kova_report_bench_points";
  std::filesystem::create_directories(folder);
  clsHTMLReport report;
  report.setReportDirectory(folder.string() + "/");
  report.setReportName("Bench.htm");
  for (auto _ : state) {
    modHTMLOutput::BeginHTMLPage(report.WorkingReportName(), "bench");
    if (!modAutoDocumentationHTML::DocumentIncludedDataPoints(report))
      state.SkipWithError("the section was not written");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(count));
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_IncludedDataPointsSection)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
