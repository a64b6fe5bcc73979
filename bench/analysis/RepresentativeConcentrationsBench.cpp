// The representative concentrations of the contaminants of a pooled data picture: each
// contaminant's samples retrieved from the project's Selected Data, matched with the
// picture's included points and summarised by the statistic code. 10^5 samples in all, as
// one contaminant at 10^5 points or four at the same 25,000 points; the analyst waits for at
// most a second.
#include "bench/common/BenchModels.h"
#include "bench/common/BenchRuns.h"
#include "bench/common/BenchSelectedData.h"
#include "main/analysis/modRiskFunctions.h"
#include "main/core/Feedback.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modDatabaseOperations.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/ScriptedResponder.h"

#include <benchmark/benchmark.h>

#include <map>
#include <random>

using namespace modDatabaseOperations;

namespace {

// Times the step from a picture's points and stored samples to concentrations per contaminant.
// ProjectOf builds and caches a database for each pair of contaminant and point counts, and the
// benchmark then passes CalculateRepresentativeConcentrations a callback that reads from it.
// EastingOf and NorthingOf give the coordinates for both the stored rows and the picture, so the
// two sides agree exactly. Contaminant and point lists count from 1 and hold an unused entry 0.
const std::vector<long> kRoles{5, 4, 1, 2, 3, 6, 7, 8, 9};
const std::vector<std::string> kNames{"",     "Easting", "Northing", "Depth", "CAS",
                                      "Name", "Value",   "Detect",   "Media", "Date"};

// Point i of the picture (from 1).
double EastingOf(long i) {
  // Points run along rows 400 wide, 2.5 apart. Point 399 lies at easting 1998.0, and point 400
  // starts the next row at 1000.5. The offsets and steps are exact in binary, so no rounding
  // separates equal places.
  return 1000.5 + static_cast<double>(i % 400) * 2.5;
}
double NorthingOf(long i) {
  // The whole-number division is intended: points 1 to 399 share northing 5000.25 and points 400
  // to 799 share 5002.75. Together with the remainder in EastingOf it gives every point a place of
  // its own.
  return 5000.25 + static_cast<double>(i / 400) * 2.5;
}

// Selected Data of `contaminants` contaminants, each with one sample at each of the points
// 1 .. `points`.
struct Project {
  // Null until ProjectOf has started building the entry, which is how it tells a new entry from a
  // cached one.
  std::shared_ptr<dao::Database> db;
  long contaminants = 0, points = 0;
};

Project &ProjectOf(long contaminants, long points) {
  static std::map<std::pair<long, long>, Project> projects;
  // Indexing adds an empty entry for a new pair. References into a std::map stay valid when others
  // are added, so the returned project can be held.
  Project &p = projects[{contaminants, points}];
  if (p.db)
    return p;
  // Both counts are in the file name, such as p4x25000.kvd, so projects of different sizes do not
  // share a file.
  const auto path = benchsupport::RunFolder("kova-bench-analysis-") /
                    ("p" + std::to_string(contaminants) + "x" + std::to_string(points) + ".kvd");
  p.db = dao::DBEngine().Workspaces(0).CreateDatabase(path.string());
  p.contaminants = contaminants;
  p.points = points;
  std::string mediaField, depthField;
  // A copy, so that the shared kNames stays as the retrieval needs it.
  std::vector<std::string> names = kNames;
  CreateSampleDataTable(*p.db, 9, kRoles, names, "Selected Data", mediaField, depthField);
  CreateNonDetectOptionTable(*p.db);
  // The fixed seed gives a project of a given size the same values in every run.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> value(0.1, 500.0);
  auto &ws = dao::DBEngine().Workspaces(0);
  // One transaction spans all the rows, which avoids a commit for each of the 100000 additions.
  ws.BeginTrans();
  auto table = p.db->OpenRecordset("Selected Data", dao::dbOpenTable);
  long key = 0;
  for (long c = 1; c <= contaminants; ++c)
    for (long i = 1; i <= points; ++i) {
      // Every ninth point gets detect "0". The key runs on across contaminants: with 25000 points,
      // the first row of contaminant 2 has key 25001.
      benchsupport::AddSelectedDataRow(*table, EastingOf(i), NorthingOf(i), 0.0,
                                       {"CAS-" + std::to_string(c), "Contaminant " + std::to_string(c),
                                        std::to_string(value(random)), i % 9 == 0 ? "0" : "1", "SO"},
                                       43831.0 + static_cast<double>(i % 300), c, ++key);
    }
  table->Close();
  ws.CommitTrans();
  return p;
}

void BM_RepresentativeConcentrations(benchmark::State &state) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const long contaminants = state.range(0), points = state.range(1);
  // Building the project happens before the timed loop, so only the calculation and its retrievals
  // are measured.
  Project &p = ProjectOf(contaminants, points);
  clsMediaData media;
  clsDuplicatesData duplicates;
  duplicates.setDuplicateReductionOption(0);
  const clsQueryParameters query = benchsupport::QueryOfEverySample();
  // The picture's points, every one included.
  std::vector<double> e{0.0}, n{0.0}, d(static_cast<size_t>(points) + 1, 0.0);
  for (long i = 1; i <= points; ++i) {
    e.push_back(EastingOf(i));
    n.push_back(NorthingOf(i));
  }
  const std::vector<bool> included(static_cast<size_t>(points) + 1, true);
  std::vector<long> list{0};
  std::vector<std::string> names{""};
  for (long c = 1; c <= contaminants; ++c) {
    list.push_back(c);
    names.push_back("Contaminant " + std::to_string(c));
  }
  const std::vector<bool> lognormal(list.size(), false);
  // Called back by the calculation with a contaminant and its locations. It captures local
  // variables by reference, so it must not outlive this function.
  const analysis::RetrieveSamplesAtLocations retrieve =
      [&](long c, const std::string &, const std::vector<double> &le, const std::vector<double> &ln,
          const std::vector<double> &ld, analysis::LocatedSamples &located, bool &canceled) {
        SampleArrays samples;
        bool spread = false;
        const SampleSource source{media, duplicates, contaminants, query, kNames, kRoles};
        RetrieveContaminantDataAtLocations(*p.db, source, c, located.count, samples, located.atLocation, true,
                                           spread, {le, ln, ld}, kova::NoFeedback(), canceled);
        // The arrays are moved out of the local samples, which spares a copy of up to 100000
        // entries each.
        located.eastings = std::move(samples.Eastings);
        located.northings = std::move(samples.Northings);
        located.depths = std::move(samples.Depths);
        located.values = std::move(samples.Values);
        located.detected = std::move(samples.Detects);
      };
  for (auto _ : state) {
    const auto result = modRiskFunctions::CalculateRepresentativeConcentrations(
        points, included, e, n, d, contaminants, false, list, lognormal, 20, names, retrieve);
    // Each contaminant has one sample at each point, so the last count must equal the number of
    // points. A mismatch marks the run as failed instead of reporting a time for incomplete work.
    if (!result.ok || result.sampleCounts.back() != points)
      state.SkipWithError("not every sample was at its point");
    benchmark::DoNotOptimize(result.concentrations.data());
  }
  state.SetItemsProcessed(state.iterations() * contaminants * points);
}
// The first argument is the number of contaminants, the second the number of points.
BENCHMARK(BM_RepresentativeConcentrations)
    ->Args({1, 100000})
    ->Args({4, 25000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
