/*
 * Computes variograms, and on request their fitted model, from measured samples, from indicators
 * of supporting samples or from blocks picked out of a prior's probability grid. Each plot
 * function first checks that a direction is in use, then gathers its samples, and passes them to
 * ComputeAndFit, which works on copies and commits on success. Helpers shared with the rose
 * diagrams do the gathering: VariogramData, SupportingIndicators and PickSoftDataNodes. Most
 * failures travel in the error record, so its ErrorID is tested after steps that return nothing.
 * Sample and block arrays count from 1, with element 0 a placeholder.
 */
#include "main/model/producers/VariogramPlots.h"

#include <cmath>
#include <set>

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/core/colLayer.h"
#include "main/model/LayerGeometry.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/estimation/VariogramFit.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/ProducerContract.h"
#include "main/project/PriorTables.h"

namespace modGeneralModeling {

using producers::PictureInputs;

namespace {

bool AnyDirectionInUse(const clsVariographyCutoff &cutoff) {
  return cutoff.Major.Parameterized || cutoff.Minor.Parameterized;
}

// The variograms and, when asked, the fit, on copies that replace the originals only when
// everything succeeded.
void ComputeAndFit(const VariogramSamples &samples, bool logValues, bool threeDimensional, long cutoffNumber,
                   double cutoffValue, clsVariographyCutoff &cutoff, const VariogramPlotOptions &options,
                   VariogramResults &variograms, clsErrorReport &errors) {
  // The fit reads the variography that VariogramModel left in the working copy, so the two steps
  // must keep this order and share the same folder. An error in either step drops both copies, and
  // a failed fit therefore also discards variograms that were computed without trouble.
  clsVariographyCutoff working = cutoff;
  VariogramResults computed = variograms;
  const auto folder = estimation::EstimationWorkFolder();
  VariogramModel(samples, logValues, threeDimensional, cutoffNumber, working, cutoffValue, computed,
                 options.showZeroPairedPoints, options.showZeroValuedPoints, errors, folder);
  if (errors.ErrorID() != 0)
    return;
  if (options.autofitRequested) {
    FitVariogramModel(working, options.autofit, threeDimensional, errors, -999, folder);
    if (errors.ErrorID() != 0)
      return;
  }
  cutoff = working;
  variograms = std::move(computed);
}

constexpr long kSoftDataNodes = 200;

// Appends the centre of a block as a sample. Block numbers start at 1, hence the 0.5: with Xbegin
// 100 and XSize 10, column 1 lies at 105 and column 2 at 115. The depth is the layer's
// interpolation point, not a computed midpoint. The index must be valid for both the grid and the
// values.
void AddNode(long index, const std::vector<double> &values, const clsGeospatialParameters &settings,
             estimation::SampleArrays &nodes) {
  const clsGridDefinition &g = *settings.GridDefinition();
  long column = 0, row = 0, layer = 0;
  ConvertGridIndexToColumnRowLayer(index, g.NumberOfX(), g.NumberOfY(), column, row, layer);
  nodes.eastings.push_back(g.Xbegin() + (double(column) - 0.5) * g.XSize());
  nodes.northings.push_back(g.Ybegin() + (double(row) - 0.5) * g.YSize());
  nodes.depths.push_back(model::LayerNumbered(*settings.Layers(), layer).VerticalInterpolationPoint());
  nodes.values.push_back(values[std::size_t(index)]);
}

} // namespace

bool NodesSpreadInDepth(const colLayer &layers) {
  std::set<double> depths;
  // The set merges equal depths, so two layers sharing one interpolation point do not count as
  // spread. The answer concerns the layers, not the nodes picked: it can be true even if the
  // picked nodes all fall in one layer.
  for (long l = 1; l <= layers.Count(); ++l)
    depths.insert(model::LayerNumbered(layers, l).VerticalInterpolationPoint());
  return depths.size() > 1;
}

void PickRandomEstimatedNodes(long count, const std::vector<double> &blockValues,
                              std::vector<bool> &qualifying, const clsGeospatialParameters &settings,
                              estimation::SampleArrays &nodes) {
  // Starts each array with its placeholder, so the first node added becomes number 1; anything the
  // caller had in nodes is discarded.
  nodes = estimation::SampleArrays{{0.0}, {0.0}, {0.0}, {0.0}};
  std::vector<long> candidates;
  for (std::size_t b = 1; b < blockValues.size() && b < qualifying.size(); ++b)
    if (qualifying[b] && blockValues[b] != -1e20)
      candidates.push_back(long(b));
  // With no more candidates than requested, all are taken in block order: 150 candidates for a
  // count of 200 give 150 nodes. This case must be handled first, because the random loop below
  // ends only if enough candidates exist.
  if (long(candidates.size()) <= count) {
    for (long b : candidates) {
      AddNode(b, blockValues, settings, nodes);
      qualifying[std::size_t(b)] = false;
    }
    return;
  }
  const clsGridDefinition &g = *settings.GridDefinition();
  const long nx = g.NumberOfX(), ny = g.NumberOfY(), layers = settings.Layers()->Count();
  // Draws blocks at random and rejects those that do not qualify or hold -1e20. Both arrays must
  // reach the last block of the grid, since they are indexed here without a bounds check.
  while (nodes.Count() < count) {
    const long column = RandomWholeNumberBetween(1, nx), row = RandomWholeNumberBetween(1, ny),
               layer = RandomWholeNumberBetween(1, layers);
    // Columns run fastest, then rows, then layers: in a grid of 10 by 5, column 3, row 2, layer 2
    // is 50 + 10 + 3 = 63.
    const long b = nx * ny * (layer - 1) + nx * (row - 1) + column;
    if (!qualifying[std::size_t(b)] || blockValues[std::size_t(b)] == -1e20)
      continue;
    AddNode(b, blockValues, settings, nodes);
    // Clearing the flag prevents a second draw of the same block. The caller's vector is changed
    // by this.
    qualifying[std::size_t(b)] = false;
  }
}

bool PickSoftDataNodes(dao::Database &db, const std::string &priorName, const PictureInputs &inputs,
                       estimation::SampleArrays &nodes, clsErrorReport &errors) {
  const clsGeospatialParameters &settings = inputs.settings;
  const clsGridDefinition &g = *settings.GridDefinition();
  const modDatabaseOperations::PriorBlockGrid grid{g.NumberOfX(), g.NumberOfY(), settings.Layers()->Count()};
  std::vector<double> probabilities;
  bool read = false;
  // The grid passed in tells the reader which block counts the stored probabilities have to match.
  modDatabaseOperations::ReadPriorProbability(db, priorName, read, probabilities, grid);
  if (!read) {
    producers::Refuse(errors, "The stored probabilities of " + priorName +
                                  " do not cover the blocks of its grid. Check the prior's layer design.");
    return false;
  }
  producers::ShowCalculating(inputs);
  std::vector<bool> included;
  if (!producers::IncludeBlocksOfGrid(g, inputs.layers, included, errors, inputs.status))
    return false;
  long qualifyingCount = 0;
  std::vector<bool> qualifying;
  const std::vector<double> none{0.0};
  // No samples are handed over, only placeholder arrays with a count of 0, so the qualifying
  // blocks follow from the included blocks and the settings.
  IdentifyQualifyingSampleNodes(settings, included, qualifyingCount, qualifying, false,
                                {0, false, none, none, none, {false}}, true, 0, errors);
  if (errors.ErrorID() != 0)
    return false;
  PickRandomEstimatedNodes(kSoftDataNodes, probabilities, qualifying, settings, nodes);
  if (nodes.Count() > 0)
    return true;
  producers::Refuse(errors, "No data are available for completing the calculation.");
  return false;
}

bool SupportingIndicators(const PictureInputs &inputs, const SupportingSamples &supporting, double threshold,
                          bool useOnlySelectedData, estimation::SampleArrays &data,
                          std::vector<double> &indicators, clsErrorReport &errors) {
  // Puts the supporting samples in place of the current ones while keeping session, layers, media
  // and settings, so the usual selection applies to them.
  const PictureInputs retrieved{inputs.session, supporting.samples, inputs.layers, inputs.media,
                                inputs.settings};
  std::vector<bool> included;
  if (!VariogramData(retrieved, useOnlySelectedData, included, data, errors))
    return false;
  // Built from the gathered data and not from the supporting samples, so indicator i belongs to
  // sample i of data.
  indicators = IndicatorsAbove(data.values, threshold);
  return true;
}

bool VariogramData(const PictureInputs &inputs, bool useOnlySelectedData, std::vector<bool> &included,
                   estimation::SampleArrays &data, clsErrorReport &errors) {
  producers::IncludeSamples(inputs, included, errors);
  if (errors.ErrorID() != 0)
    return false;
  // The caller's selection flag overrides the one in the inputs, on a separate selection object;
  // the inputs themselves stay as they were.
  PictureInputs selection = producers::OnLayers(inputs, inputs.layers);
  selection.useOnlySelectedData = useOnlySelectedData;
  return producers::GatherEstimationData(selection, included, data, errors);
}

bool DevelopSoftDataCorrelationPlot(dao::Database &db, const std::string &priorName,
                                    const PictureInputs &inputs, clsVariographyCutoff &cutoff,
                                    const VariogramPlotOptions &options, VariogramResults &variograms,
                                    clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopSoftDataCorrelationPlot", [&] {
    if (!AnyDirectionInUse(cutoff))
      return;
    estimation::SampleArrays nodes;
    if (!PickSoftDataNodes(db, priorName, inputs, nodes, errors))
      return;
    // Picked nodes have already passed the block selection, so each one is flagged as included.
    // The size covers the placeholder too.
    const std::vector<bool> all(nodes.values.size(), true);
    const VariogramSamples samples{nodes.Count(),
                                   cutoff.Major.UseOnlySelectedData,
                                   nodes.eastings,
                                   nodes.northings,
                                   nodes.depths,
                                   nodes.values,
                                   all};
    ComputeAndFit(samples, false, NodesSpreadInDepth(*inputs.settings.Layers()), 0, 0, cutoff, options,
                  variograms, errors);
  });
}

std::vector<double> IndicatorsAbove(const std::vector<double> &values, double threshold) {
  // Even empty input yields the placeholder element. The comparison is strict: with threshold 5,
  // values {0, 5, 7} give {0, 0, 1}.
  std::vector<double> indicators(values.empty() ? 1 : values.size(), 0.0);
  for (std::size_t i = 1; i < values.size(); ++i)
    indicators[i] = values[i] > threshold ? 1.0 : 0.0;
  return indicators;
}

bool DevelopCorrelationPlot(const PictureInputs &inputs, long cutoffNumber, clsVariographyCutoff &cutoff,
                            const VariogramPlotOptions &options, VariogramResults &variograms,
                            producers::PictureResults &results, clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopCorrelationPlot", [&] {
    if (!AnyDirectionInUse(cutoff))
      return;
    producers::ShowCalculating(inputs);
    producers::PictureOutputs out;
    // This refers to the vector inside out, so out must not be moved until the variograms have
    // been computed.
    auto &included = out.dataIncluded.emplace();
    estimation::SampleArrays data;
    if (!VariogramData(inputs, cutoff.Major.UseOnlySelectedData, included, data, errors))
      return;
    const auto &s = inputs.samples;
    const VariogramSamples samples{
        s.Count(), cutoff.Major.UseOnlySelectedData, s.eastings, s.northings, s.depths, s.values, included};
    ComputeAndFit(samples, inputs.logNormal, inputs.dataSpreadInDepth, cutoffNumber, cutoff.Cutoff, cutoff,
                  options, variograms, errors);
    // ComputeAndFit returns nothing, so the record decides; after an error the include flags in
    // results stay those of the previous picture.
    if (errors.ErrorID() == 0)
      producers::CommitOutputs(std::move(out), results);
  });
}

bool DevelopBayesianCorrelationPlot(const PictureInputs &inputs, const SupportingSamples &supporting,
                                    double threshold, clsVariographyCutoff &cutoff,
                                    const VariogramPlotOptions &options, VariogramResults &variograms,
                                    estimation::SampleArrays &currentSamples,
                                    std::vector<bool> &supportingIncludeFlags, clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopBayesianCorrelationPlot", [&] {
    if (!AnyDirectionInUse(cutoff))
      return;
    producers::ShowCalculating(inputs);
    estimation::SampleArrays data;
    std::vector<double> indicators;
    if (!SupportingIndicators(inputs, supporting, threshold, cutoff.Major.UseOnlySelectedData, data,
                              indicators, errors))
      return;
    const std::vector<bool> all(data.values.size(), true);
    const VariogramSamples samples{data.Count(),
                                   cutoff.Major.UseOnlySelectedData,
                                   data.eastings,
                                   data.northings,
                                   data.depths,
                                   indicators,
                                   all};
    // Logarithms are off because an indicator can be 0. The threshold goes along as the cutoff
    // value, under cutoff number 0.
    ComputeAndFit(samples, false, supporting.spreadInDepth, 0, threshold, cutoff, options, variograms,
                  errors);
    if (errors.ErrorID() != 0)
      return;
    // Moved only now, after the last use of the samples built from data, and only on success, so a
    // failed plot leaves the current samples and their flags in place.
    currentSamples = std::move(data);
    supportingIncludeFlags = all;
  });
}

} // namespace modGeneralModeling
