#include "main/core/clsGridDefinition.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsLayerDesign.h"
#include "main/model/LayerGeometry.h"
#include "main/model/modGeneralModeling.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/Statistics.h"

namespace modGeneralModeling {

namespace {

constexpr double kMissing = -1e20;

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

long CountEstimatedBlocks(const std::vector<double> &blockValues, const std::vector<bool> &blockIncluded) {
  long count = 0;
  for (size_t k = 1; k < blockValues.size(); ++k)
    count += blockIncluded.at(k) && blockValues[k] != kMissing ? 1 : 0;
  return count;
}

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
                                     model::GroupedRecords &records, bool &success) {
  success = false;
  const long n = eastings.empty() ? 0 : static_cast<long>(eastings.size()) - 1;
  StartSingleGroup(records, contaminantName);
  std::vector<bool> detectedOut;
  long count = 0, nonDetects = 0;
  ExtractIncludedDetectedPoints(n, eastings, northings, depths, values, detected, included, true,
                                records.eastings, records.northings, records.depths, records.values, count,
                                detectedOut, nonDetects);
  if (count == 0) {
    forms::MsgBox("No data are currently selected.");
    return;
  }
  records.detectFlags.assign(detectedOut.size(), 0);
  for (size_t i = 1; i < detectedOut.size(); ++i)
    records.detectFlags[i] = detectedOut[i] ? -1 : 0;
  success = true;
}

void ReportSelectedDataStatistics(const std::vector<double> &eastings, const std::vector<double> &northings,
                                  const std::vector<double> &depths, const std::vector<double> &values,
                                  const std::vector<bool> &included, const std::vector<bool> &detected,
                                  const std::string &contaminantName, const colHTMLReports &reports) {
  model::GroupedRecords records;
  bool success = false;
  CalculateSelectedDataStatistics(eastings, northings, depths, values, included, detected, contaminantName,
                                  records, success);
  if (success)
    ShowStatistics(records, reports);
}

void ReportModelValueStatistics(const std::vector<double> &blockValues, const clsGridDefinition &grid,
                                const colLayer &layers, const std::vector<bool> &blockIncluded,
                                const std::string &contaminantName, const colHTMLReports &reports) {
  vbrt::IgnoreErrors([&] {
    if (blockValues.size() < 2 || CountEstimatedBlocks(blockValues, blockIncluded) == 0) {
      forms::MsgBox("No model values exist to calculate.");
      return;
    }
    model::GroupedRecords records;
    StartSingleGroup(records, contaminantName);
    const long nx = grid.NumberOfX(), ny = grid.NumberOfY();
    size_t k = 0;
    for (long l = 1; l <= layers.Count(); ++l) {
      const clslayer &layer = model::LayerNumbered(layers, l);
      for (long r = 1; r <= ny; ++r)
        for (long c = 1; c <= nx; ++c) {
          ++k;
          if (layer.Interpolate() && blockIncluded.at(k) && blockValues.at(k) != kMissing)
            AddBlock(records, blockValues[k], grid.Xbegin() + (c - 1) * grid.XSize() + grid.XSize() / 2,
                     grid.Ybegin() + (r - 1) * grid.YSize() + grid.YSize() / 2,
                     model::VerticalInterpolationPoint(layer));
        }
    }
    ShowStatistics(records, reports);
  });
}

void CollectIncludedBlockValues(const std::vector<double> &blockValues,
                                const std::vector<bool> &blockIncluded, const std::string &contaminantName,
                                model::GroupedRecords &records) {
  if (CountEstimatedBlocks(blockValues, blockIncluded) == 0) {
    forms::MsgBox("No block values are currently available.");
    return;
  }
  StartSingleGroup(records, contaminantName);
  for (size_t k = 1; k < blockValues.size(); ++k)
    if (blockIncluded[k] && blockValues[k] != kMissing) {
      records.values.push_back(blockValues[k]);
      records.detectFlags.push_back(-1);
    }
}

} // namespace modGeneralModeling
