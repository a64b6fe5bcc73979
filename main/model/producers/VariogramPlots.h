#pragma once
// The experimental variograms of the correlation plot (content 5): of the measured samples
// of the current contaminant, and of a prior data set's supporting samples turned into
// indicators of the probabilistic threshold. With autofit the cutoff's model is fitted to
// them. A failure leaves the variograms and the cutoff as they were.
#include <string>
#include <vector>

#include "main/core/AutofitSettings.h"
#include "main/model/CutoffVariograms.h"
#include "main/model/producers/PictureState.h"

class clsErrorReport;
class clsGeospatialParameters;
class clsVariographyCutoff;
class colLayer;

namespace dao {
class Database;
}

namespace modGeneralModeling {

// A producer here that gives a bool gives true when its picture was made; otherwise the
// failure is in the error record.
struct VariogramPlotOptions {
  bool showZeroPairedPoints = true;
  bool showZeroValuedPoints = true;
  bool autofitRequested = false;
  // The choices of the fit, when one is requested.
  kova::AutofitSettings autofit;
};

// The variograms of cutoff `cutoffNumber` (its column of the results) from the samples;
// the include flags of the samples are left for the picture.
[[nodiscard]] bool DevelopCorrelationPlot(const producers::PictureInputs &inputs, long cutoffNumber,
                                          clsVariographyCutoff &cutoff, const VariogramPlotOptions &options,
                                          VariogramResults &variograms, producers::PictureResults &results,
                                          clsErrorReport &errors);

// The supporting contaminant's samples of a prior data set, as retrieved.
struct SupportingSamples {
  estimation::SampleArrays samples;
  bool spreadInDepth = false;
};
// The indicator variograms (column 0) of the supporting samples above threshold t: their
// included samples replace the current samples, each with its include flag set.
[[nodiscard]] bool
DevelopBayesianCorrelationPlot(const producers::PictureInputs &inputs, const SupportingSamples &supporting,
                               double threshold, clsVariographyCutoff &cutoff,
                               const VariogramPlotOptions &options, VariogramResults &variograms,
                               estimation::SampleArrays &currentSamples,
                               std::vector<bool> &supportingIncludeFlags, clsErrorReport &errors);

// The variograms (column 0) of a prior data set on its own: up to 200 distinct qualifying
// blocks of the prior's grid with a stored probability, drawn at random (every such block
// when there are fewer), at their centres and their layers' vertical points.
[[nodiscard]] bool DevelopSoftDataCorrelationPlot(dao::Database &db, const std::string &priorName,
                                                  const producers::PictureInputs &inputs,
                                                  clsVariographyCutoff &cutoff,
                                                  const VariogramPlotOptions &options,
                                                  VariogramResults &variograms, clsErrorReport &errors);
// Draws `count` distinct blocks among the qualifying ones that have a value (column, row and
// layer drawn independently from the program's random sequence); every such block, in
// block order, when there are no more than `count`. Picked blocks stop qualifying.
void PickRandomEstimatedNodes(long count, const std::vector<double> &blockValues,
                              std::vector<bool> &qualifying, const clsGeospatialParameters &settings,
                              estimation::SampleArrays &nodes);

// 1 where the value is above the threshold, else 0 (1-based).
std::vector<double> IndicatorsAbove(const std::vector<double> &values, double threshold);

// The soft data of a prior data set on its own: up to 200 qualifying blocks of the prior's
// grid with a stored probability (see PickRandomEstimatedNodes) as samples at their
// centres. False after a failure or when no block was picked (then in the record).
[[nodiscard]] bool PickSoftDataNodes(dao::Database &db, const std::string &priorName,
                                     const producers::PictureInputs &inputs, estimation::SampleArrays &nodes,
                                     clsErrorReport &errors);
// The samples' include flags by the layers and the samples that feed a variogram (only the
// included ones when only selected data are used). False after a failure or without such
// samples (then in the record).
[[nodiscard]] bool VariogramData(const producers::PictureInputs &inputs, bool useOnlySelectedData,
                                 std::vector<bool> &included, estimation::SampleArrays &data,
                                 clsErrorReport &errors);
// The prior's nodes are three-dimensional when its layers place them at different depths.
bool NodesSpreadInDepth(const colLayer &layers);
// The supporting samples of a prior that the variograms use (the included ones when only
// selected data are used) and their indicators above the threshold. False after a failure
// or without such samples (then in the record).
[[nodiscard]] bool SupportingIndicators(const producers::PictureInputs &inputs,
                                        const SupportingSamples &supporting, double threshold,
                                        bool useOnlySelectedData, estimation::SampleArrays &data,
                                        std::vector<double> &indicators, clsErrorReport &errors);

} // namespace modGeneralModeling
