#pragma once
// The comma-delimited exports of the current picture's numbers: data points, screens,
// histogram bins, grid estimates, the grid specification, new samples, cost curves,
// cumulative frequencies and variogram lags. Each writes one file from the arrays it is
// given (1-based, entry 0 unused) and changes nothing else; the caller tells the analyst.
#include <string>
#include <vector>

#include "main/results/ExportFile.h"

class clsGridDefinition;
class clsVariographyCutoff;

namespace modOutputFunctions {

// The samples of a point picture. Two-dimensional data have no depths: their depth field is
// empty, whatever the depth array holds.
struct ExportPoints {
  const std::vector<double> &eastings;
  const std::vector<double> &northings;
  const std::vector<double> &depths;
  const std::vector<double> &values;
  bool hasDepths = false;
};

// The block grid of an estimate: the flat value and include arrays hold every block of every
// layer (layer by layer, rows from the south, columns from the west); one vertical
// interpolation point per layer, layer 1 first.
struct ExportBlocks {
  long nx = 0, ny = 0;
  double xBegin = 0, yBegin = 0, xSize = 0, ySize = 0;
  std::vector<double> layerDepths;
  const std::vector<double> &values;
  const std::vector<bool> &included;
  // A remedial map writes "Yes" for a block to clean up and "No" otherwise.
  bool yesNo = false;
};

results::ExportOutcome ExportDataPoints(const std::string &path, const ExportPoints &points, long count);
results::ExportOutcome ExportCrossValidationScreen(const std::string &path, const ExportPoints &points,
                                                   const std::vector<bool> &included);
results::ExportOutcome ExportDataScreen(const std::string &path, const ExportPoints &points, long count,
                                        const std::vector<bool> &screenFlags,
                                        const std::string &goalDescription);
results::ExportOutcome ExportHistogramBins(const std::string &path, const std::vector<double> &binValues,
                                           const std::vector<long> &binCounts, long numberOfBins);
results::ExportOutcome ExportGridEstimates(const std::string &path, const ExportBlocks &blocks);
results::ExportOutcome ExportGridSpecification(const std::string &path, const clsGridDefinition &grid);
results::ExportOutcome ExportNewSampleLocations(const std::string &path, const std::vector<double> &eastings,
                                                const std::vector<double> &northings,
                                                const std::vector<double> &depths, bool hasDepths);
// The block scale and the site scale cost curves write the same file.
results::ExportOutcome ExportCostCurve(const std::string &path, const std::vector<double> &cleanupGoals,
                                       const std::vector<double> &costs);
results::ExportOutcome ExportCDFValues(const std::string &path, const std::vector<double> &values,
                                       const std::vector<double> &frequencies);
results::ExportOutcome ExportVariogramValues(const std::string &path, const clsVariographyCutoff &cutoff);

} // namespace modOutputFunctions
