// Report sections listing 10^5 points: the new sample locations of a design and the included
// data points of a picture, each measured as the whole section the analyst waits for.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>

#include "main/core/Session.h"
#include "main/core/clsHTMLReport.h"
#include "main/results/sections/modAutoDocumentationHTML.h"
#include "main/results/sections/modHTMLOutput.h"

namespace {

// Points 1..count (entry 0 unused) spread over a site, with depths.
void FillPoints(std::vector<double> &eastings, std::vector<double> &northings, std::vector<double> &depths,
                std::size_t count) {
  // One slot more than the count, because points are numbered from 1. Assigning replaces whatever
  // an earlier run left in these session arrays, so their length always matches the current
  // argument.
  eastings.assign(count + 1, 0.0);
  northings.assign(count + 1, 0.0);
  depths.assign(count + 1, 0.0);
  for (std::size_t i = 1; i <= count; ++i) {
    eastings[i] = 1000.0 + 0.37 * static_cast<double>(i);
    // Northings fall from 2001 at point 1 towards 2000, at 2000.00001 for point 100000, so
    // neighbouring points differ only in late decimals.
    northings[i] = 2000.0 + 1.0 / static_cast<double>(i);
    // Depths cycle through 0 to 3 in steps of 0.5: point 6 gets 3, point 7 gets 0.
    depths[i] = static_cast<double>(i % 7) * 0.5;
  }
}

// Writes the section into a fresh working copy once per iteration.
void WriteSection(benchmark::State &state, const std::function<bool(const clsHTMLReport &)> &section) {
  const auto folder = std::filesystem::temp_directory_path() / "kova_report_bench";
  std::filesystem::create_directories(folder);
  clsHTMLReport report;
  report.setReportDirectory(folder.string() + "/");
  report.setReportName("Bench.htm");
  for (auto _ : state) {
    // Starting the page is inside the timed loop, so its cost counts in every iteration along with
    // the section's.
    modHTMLOutput::BeginHTMLPage(report.WorkingReportName(), "bench");
    if (!section(report))
      state.SkipWithError("the section was not written");
  }
  // The rate reported is points per second: 10 iterations at 100000 points count as 10^6 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::filesystem::remove_all(folder);
}

void BM_NewSamplePointsSection(benchmark::State &state) {
  // The section reads its points from this same session, so they must be in place before
  // WriteSection runs; filling them here also keeps that work out of the timing.
  CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  FillPoints(analyte.newSampleEastings, analyte.newSampleNorthings, analyte.newSampleDepths,
             static_cast<std::size_t>(state.range(0)));
  analyte.depthsPresent = true;
  WriteSection(state, [](const clsHTMLReport &report) {
    return modAutoDocumentationHTML::DocumentNewSamplePoints(kova::CurrentSession(), report);
  });
}
BENCHMARK(BM_NewSamplePointsSection)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_IncludedDataPointsSection(benchmark::State &state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  CurrentAnalyteData &analyte = kova::CurrentSession().Analyte();
  FillPoints(analyte.sampleEastings, analyte.sampleNorthings, analyte.sampleDepths, count);
  analyte.sampleValues.assign(count + 1, 0.0);
  // Values run from 12.5 to 345.5 and repeat every 1000 points: point 999 gets 12.5 + 333, point
  // 1000 gets 12.5.
  for (std::size_t i = 1; i <= count; ++i)
    analyte.sampleValues[i] = 12.5 + static_cast<double>(i % 1000) / 3.0;
  analyte.dataIncluded.assign(count + 1, true);
  // Slot 0 holds no point, so it is not marked as included.
  analyte.dataIncluded[0] = false;
  analyte.depthsPresent = true;
  WriteSection(state, [](const clsHTMLReport &report) {
    return modAutoDocumentationHTML::DocumentIncludedDataPoints(kova::CurrentSession(), report);
  });
}
BENCHMARK(BM_IncludedDataPointsSection)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
