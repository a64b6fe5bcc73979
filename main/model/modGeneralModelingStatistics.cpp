/*
 * Gathers sample or block values into the parallel arrays of a model::GroupedRecords and hands
 * them to the Statistics object for univariate statistics. Selected samples and model blocks form
 * a single group, while the run over several contaminants adds a group for each one that still has
 * samples after extraction. Input arrays are read from index 1. The Report functions gather first
 * and show afterwards; refusals and cancellation reach the caller through errors.
 */
#include "main/core/clsGridDefinition.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsLayerDesign.h"
#include "main/model/LayerGeometry.h"
#include "main/model/ModelErrorTrap.h"
#include "main/model/ProgressWindows.h"
#include "main/model/modGeneralModeling.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/Statistics.h"

namespace modGeneralModeling {

namespace {

// Marks a block without an estimate. It is compared exactly, so a block must carry this very value
// to be left out.
constexpr double kMissing = -1e20;

// Replaces the whole record set, so nothing from an earlier use survives. The group starts at
// position 1 because the records are numbered from one.
void StartSingleGroup(model::GroupedRecords &records, const std::string &name) {
  records = model::GroupedRecords{};
  records.names.push_back(name);
  records.firstPositions.push_back(1);
}

void ShowStatistics(const model::GroupedRecords &records, const colHTMLReports &reports) {
  std::unique_ptr<Statistics> statistics = plova::Create<Statistics>();
  statistics->ShowUnivariateStatistics(records.names, records.firstPositions, records.eastings,
                                       records.northings, records.depths, records.values, records.detectFlags,
                                       reports.CurrentReportDirectory(), reports.CurrentWorkingReportName());
}

// Element 0 is skipped, so an empty or placeholder-only list gives 0. The checked access throws
// std::out_of_range when blockIncluded is shorter than blockValues.
long CountEstimatedBlocks(const std::vector<double> &blockValues, const std::vector<bool> &blockIncluded) {
  long count = 0;
  for (size_t k = 1; k < blockValues.size(); ++k)
    count += blockIncluded.at(k) && blockValues[k] != kMissing ? 1 : 0;
  return count;
}

// Appends to all five arrays together, which keeps one index pointing at the same block in each of
// them.
void AddBlock(model::GroupedRecords &records, double value, double easting, double northing, double depth) {
  records.values.push_back(value);
  records.detectFlags.push_back(1);
  records.eastings.push_back(easting);
  records.northings.push_back(northing);
  records.depths.push_back(depth);
}

} // namespace

void CalculateSelectedDataStatistics(const std::vector<double> &eastings,
                                     const std::vector<double> &northings, const std::vector<double> &depths,
                                     const std::vector<double> &values, const std::vector<bool> &included,
                                     const std::vector<bool> &detected, const std::string &contaminantName,
                                     model::GroupedRecords &records, clsErrorReport &errors) {
  // The size includes the unused element 0: six eastings mean five points, and an empty vector
  // means none.
  const long n = eastings.empty() ? 0 : static_cast<long>(eastings.size()) - 1;
  StartSingleGroup(records, contaminantName);
  std::vector<bool> detectedOut;
  long count = 0, nonDetects = 0;
  ExtractIncludedDetectedPoints({n, eastings, northings, depths, values, detected, included}, true,
                                records.eastings, records.northings, records.depths, records.values, count,
                                detectedOut, nonDetects);
  if (count == 0) {
    model::Refuse(errors, "No data are currently selected.");
    return;
  }
  // The flags are rebuilt as numbers, -1 for detected and 0 for not detected, at the same
  // positions as the extracted values.
  records.detectFlags.assign(detectedOut.size(), 0);
  for (size_t i = 1; i < detectedOut.size(); ++i)
    records.detectFlags[i] = detectedOut[i] ? -1 : 0;
}

void ReportSelectedDataStatistics(const std::vector<double> &eastings, const std::vector<double> &northings,
                                  const std::vector<double> &depths, const std::vector<double> &values,
                                  const std::vector<bool> &included, const std::vector<bool> &detected,
                                  const std::string &contaminantName, const colHTMLReports &reports,
                                  clsErrorReport &errors) {
  model::GroupedRecords records;
  CalculateSelectedDataStatistics(eastings, northings, depths, values, included, detected, contaminantName,
                                  records, errors);
  // An error already present in errors before the call also suppresses the display, as only the
  // final ErrorID is tested.
  if (errors.ErrorID() == 0)
    ShowStatistics(records, reports);
}

void ReportModelValueStatistics(const std::vector<double> &blockValues, const clsGridDefinition &grid,
                                const colLayer &layers, const std::vector<bool> &blockIncluded,
                                const std::string &contaminantName, const colHTMLReports &reports,
                                clsErrorReport &errors) {
  if (blockValues.size() < 2 || CountEstimatedBlocks(blockValues, blockIncluded) == 0) {
    model::Refuse(errors, "No model values exist to calculate.");
    return;
  }
  // The refusal above stays outside IgnoreErrors, so it still reaches the caller through errors.
  // Nothing inside the lambda writes to errors.
  vbrt::IgnoreErrors([&] {
    model::GroupedRecords records;
    StartSingleGroup(records, contaminantName);
    const long nx = grid.NumberOfX(), ny = grid.NumberOfY();
    size_t k = 0;
    for (long l = 1; l <= layers.Count(); ++l) {
      const clslayer &layer = model::LayerNumbered(layers, l);
      for (long r = 1; r <= ny; ++r)
        for (long c = 1; c <= nx; ++c) {
          // Advances for every block, including those of layers that are not interpolated;
          // otherwise later layers would read the wrong values. Columns run fastest, then rows,
          // then layers: with nx 3 and ny 2, column 2 of row 1 in layer 2 is block 8.
          ++k;
          // The checked reads come first, so the plain blockValues[k] in the call below is within
          // range. Coordinates are block centres: with Xbegin 100 and XSize 10, column 3 lies at
          // 100 + 20 + 5 = 125.
          if (layer.Interpolate() && blockIncluded.at(k) && blockValues.at(k) != kMissing)
            AddBlock(records, blockValues[k], grid.Xbegin() + (c - 1) * grid.XSize() + grid.XSize() / 2,
                     grid.Ybegin() + (r - 1) * grid.YSize() + grid.YSize() / 2,
                     layer.VerticalInterpolationPoint());
        }
    }
    ShowStatistics(records, reports);
  });
}

// Fills only values and flags, so the coordinate arrays do not run parallel to them here. Layers
// are not consulted, and a refusal leaves records as the caller passed it.
void CollectIncludedBlockValues(const std::vector<double> &blockValues,
                                const std::vector<bool> &blockIncluded, const std::string &contaminantName,
                                model::GroupedRecords &records, clsErrorReport &errors) {
  if (CountEstimatedBlocks(blockValues, blockIncluded) == 0) {
    model::Refuse(errors, "No block values are currently available.");
    return;
  }
  StartSingleGroup(records, contaminantName);
  // Unchecked access to blockIncluded is enough here, because CountEstimatedBlocks has already
  // read the same range with bounds checks.
  for (size_t k = 1; k < blockValues.size(); ++k)
    if (blockIncluded[k] && blockValues[k] != kMissing) {
      records.values.push_back(blockValues[k]);
      records.detectFlags.push_back(-1);
    }
}

} // namespace modGeneralModeling

namespace modGeneralModeling {

namespace {

using Locations = analysis::IncludedLocations;

// Appends the included detected samples as one group; false when none remains.
void AddGroup(const std::string &name, const LocatedSamples &samples, model::GroupedRecords &records) {
  std::vector<double> e, n, d, v;
  std::vector<bool> detected;
  long count = 0, nonDetects = 0;
  ExtractIncludedDetectedPoints({samples.count, samples.eastings, samples.northings, samples.depths,
                                 samples.values, samples.detected, samples.atLocation},
                                true, e, n, d, v, count, detected, nonDetects);
  // Leaving before the name is added keeps contaminants without samples out of the groups, so
  // names and firstPositions stay in step.
  if (count == 0)
    return;
  records.names.push_back(name);
  // Must be taken before the values are appended: the current size is the index the group's first
  // value will get. With elements 0 to 5 present, the new group starts at 6.
  records.firstPositions.push_back(static_cast<long>(records.values.size()));
  for (size_t k = 1; k <= static_cast<size_t>(count); ++k) {
    records.values.push_back(v[k]);
    records.detectFlags.push_back(detected[k] ? -1 : 0);
    records.eastings.push_back(e[k]);
    records.northings.push_back(n[k]);
    records.depths.push_back(d[k]);
  }
}

// Closes the progress window however the gathering ends.
struct ClosesProgress {
  kova::Feedback &progress;
  ~ClosesProgress() { progress.SetMaximum(0); }
};

} // namespace

void CalculateStatisticsForAllContaminants(
    long numberOfPoints, const std::vector<bool> &included, const std::vector<std::string> &contaminantNames,
    const std::vector<double> &eastings, const std::vector<double> &northings,
    const std::vector<double> &depths, const std::vector<long> &contaminants,
    const std::vector<bool> &contaminantIsIncluded, const RetrieveSamplesAtLocations &retrieve,
    model::GroupedRecords &records, clsErrorReport &errors) {
  const auto progress = model::CreateSingleProgress("", true);
  records = model::GroupedRecords{};
  if (contaminants.empty()) {
    model::Refuse(errors, "No contaminants available.");
    return;
  }
  // Element 0 of contaminants is a placeholder. A list holding nothing else gives c = 0, which
  // leaves records without groups and sets no error.
  const long c = static_cast<long>(contaminants.size()) - 1;
  const Locations locations(numberOfPoints, included, eastings, northings, depths);
  // Declared after progress, so it is destroyed first and its reference is still valid when the
  // destructor resets the window. This covers the cancel returns in the loop as well.
  ClosesProgress closes{*progress};
  progress->SetText("Processing contaminants...");
  progress->SetMaximum(static_cast<double>(c));
  // Without included locations the loop never starts, so no samples are retrieved.
  for (long i = 1; locations.Count() > 0 && i <= c; ++i) {
    const std::string of = std::to_string(i) + " out of " + std::to_string(c);
    progress->SetText("Processing contaminant " + of);
    progress->SetProgress(static_cast<double>(i));
    // Cancelling reports -1 through errors, while groups added for earlier contaminants remain in
    // records.
    if (progress->IsCanceled())
      return errors.setErrorID(-1);
    const long id = contaminants[static_cast<size_t>(i)];
    // Excluded contaminants still count in the progress text. ReportDataStatistics filters its
    // list beforehand, so this test matters for callers that pass an unfiltered one.
    if (!contaminantIsIncluded.at(static_cast<size_t>(id)))
      continue;
    const std::string &name = contaminantNames.at(static_cast<size_t>(id));
    // Created anew for each contaminant, so samples of the previous one cannot carry over into
    // this group.
    LocatedSamples samples;
    bool canceled = false;
    retrieve(id, name + "(" + std::to_string(i) + " of " + std::to_string(c) + ")", locations.eastings,
             locations.northings, locations.depths, samples, canceled);
    if (canceled)
      return errors.setErrorID(-1);
    AddGroup(name, samples, records);
  }
}

void ReportDataStatistics(long numberOfPoints, const std::vector<bool> &included,
                          long numberOfMediumContaminants, const std::vector<long> &membersOfMedium,
                          const std::vector<std::string> &contaminantNames,
                          const std::vector<double> &eastings, const std::vector<double> &northings,
                          const std::vector<double> &depths, const std::vector<bool> &contaminantIsIncluded,
                          const RetrieveSamplesAtLocations &retrieve, const colHTMLReports &reports,
                          clsErrorReport &errors) {
  // The leading 0 makes the list one-based, as CalculateStatisticsForAllContaminants expects. It
  // also means the list is never empty, so having no included contaminant is refused by the size
  // test further down.
  std::vector<long> list{0};
  for (long j = 1; j <= numberOfMediumContaminants; ++j) {
    const long id = membersOfMedium.at(static_cast<size_t>(j));
    if (contaminantIsIncluded.at(static_cast<size_t>(id)))
      list.push_back(id);
  }
  model::GroupedRecords records;
  CalculateStatisticsForAllContaminants(numberOfPoints, included, contaminantNames, eastings, northings,
                                        depths, list, contaminantIsIncluded, retrieve, records, errors);
  // Covers cancellation too: -1 ends the report here and stays in errors for the caller.
  if (errors.ErrorID() != 0)
    return;
  // Fewer than two elements means there is no value from index 1 on, whether no contaminant was
  // included, no location was, or extraction left no sample.
  if (records.values.size() < 2)
    return model::Refuse(errors, "Error calculating statistics. No data available.");
  vbrt::IgnoreErrors([&] { ShowStatistics(records, reports); });
}

} // namespace modGeneralModeling
