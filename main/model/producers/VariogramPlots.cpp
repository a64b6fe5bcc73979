#include "main/model/producers/VariogramPlots.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/estimation/VariogramFit.h"
#include "main/model/producers/ProducerContract.h"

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
  clsVariographyCutoff working = cutoff;
  VariogramResults computed = variograms;
  const auto folder = estimation::EstimationWorkFolder();
  VariogramModel(samples, logValues, threeDimensional, cutoffNumber, working, cutoffValue, computed,
                 options.showZeroPairedPoints, options.showZeroValuedPoints, errors, folder);
  if (errors.ErrorID() != 0)
    return;
  if (options.autofitRequested) {
    FitVariogramModel(working, errors, -999, folder);
    if (errors.ErrorID() != 0)
      return;
  }
  cutoff = working;
  variograms = std::move(computed);
}

} // namespace

std::vector<double> IndicatorsAbove(const std::vector<double> &values, double threshold) {
  std::vector<double> indicators(values.empty() ? 1 : values.size(), 0.0);
  for (std::size_t i = 1; i < values.size(); ++i)
    indicators[i] = values[i] > threshold ? 1.0 : 0.0;
  return indicators;
}

void DevelopCorrelationPlot(const PictureInputs &inputs, long cutoffNumber, clsVariographyCutoff &cutoff,
                            const VariogramPlotOptions &options, VariogramResults &variograms,
                            producers::PictureResults &results, bool &success, clsErrorReport &errors) {
  producers::RunProducer(errors, "DevelopCorrelationPlot", success, [&] {
    if (!AnyDirectionInUse(cutoff))
      return;
    producers::ShowCalculating(inputs);
    producers::PictureOutputs out;
    auto &included = out.dataIncluded.emplace();
    producers::IncludeSamples(inputs, included, errors);
    if (errors.ErrorID() != 0)
      return;
    PictureInputs selection = producers::OnLayers(inputs, inputs.layers);
    selection.useOnlySelectedData = cutoff.Major.UseOnlySelectedData;
    estimation::SampleArrays data;
    if (!producers::GatherEstimationData(selection, included, data, errors))
      return;
    const auto &s = inputs.samples;
    const VariogramSamples samples{s.Count(), selection.useOnlySelectedData, s.eastings, s.northings,
                                   s.depths, s.values, included};
    ComputeAndFit(samples, inputs.logNormal, inputs.dataSpreadInDepth, cutoffNumber, cutoff.Cutoff, cutoff,
                  options, variograms, errors);
    if (errors.ErrorID() == 0)
      producers::CommitOutputs(std::move(out), results);
  });
}

void DevelopBayesianCorrelationPlot(const PictureInputs &inputs, const SupportingSamples &supporting,
                                    double threshold, clsVariographyCutoff &cutoff,
                                    const VariogramPlotOptions &options, VariogramResults &variograms,
                                    estimation::SampleArrays &currentSamples,
                                    std::vector<bool> &supportingIncludeFlags, bool &success,
                                    clsErrorReport &errors) {
  producers::RunProducer(errors, "DevelopBayesianCorrelationPlot", success, [&] {
    if (!AnyDirectionInUse(cutoff))
      return;
    producers::ShowCalculating(inputs);
    PictureInputs retrieved{supporting.samples, inputs.layers, inputs.media, inputs.settings};
    retrieved.useOnlySelectedData = cutoff.Major.UseOnlySelectedData;
    std::vector<bool> included;
    producers::IncludeSamples(retrieved, included, errors);
    if (errors.ErrorID() != 0)
      return;
    estimation::SampleArrays data;
    if (!producers::GatherEstimationData(retrieved, included, data, errors))
      return;
    const std::vector<bool> all(data.values.size(), true);
    const std::vector<double> indicators = IndicatorsAbove(data.values, threshold);
    const VariogramSamples samples{data.Count(), retrieved.useOnlySelectedData, data.eastings, data.northings,
                                   data.depths, indicators, all};
    ComputeAndFit(samples, false, supporting.spreadInDepth, 0, threshold, cutoff, options, variograms, errors);
    if (errors.ErrorID() != 0)
      return;
    currentSamples = std::move(data);
    supportingIncludeFlags = all;
  });
}

} // namespace modGeneralModeling
