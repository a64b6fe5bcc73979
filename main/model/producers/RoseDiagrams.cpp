/*
 * Three entry points turn measured samples, indicators of supporting samples or randomly picked
 * prior blocks into one sample set and hand it to RoseOfSamples, which selects, computes and
 * commits. The work runs inside RunProducer and reports success through a local flag, because
 * leaving the body early without an error must still give false. Results are built in locals and
 * moved to the caller's arguments last. Sample arrays count from 1, with element 0 a placeholder.
 */
#include "main/model/producers/RoseDiagrams.h"

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/core/colLayer.h"
#include "main/model/clsSampleData.h"
#include "main/model/producers/ProducerContract.h"

namespace modGeneralModeling {

using modRoseDiagram::RoseTable;
using producers::PictureInputs;

namespace {

// One direction in use is enough; with neither, the callers leave before touching the status text
// or any result.
bool AnyDirectionInUse(const clsVariographyCutoff &cutoff) {
  return cutoff.Major.Parameterized || cutoff.Minor.Parameterized;
}

void SetStatus(const PictureInputs &inputs, const char *text) {
  if (inputs.status)
    inputs.status->SetText(text);
}

// The rose over the samples of the inputs; indicators and probabilities (not measured
// data) are never taken as logarithms. The table and the flags change only when the rose
// is complete; true then.
bool RoseOfSamples(const PictureInputs &inputs, clsVariographyCutoff &cutoff, const RoseSettings &rose,
                   bool measuredData, RoseTable &roseValues, std::vector<bool> &includeFlags,
                   clsErrorReport &errors) {
  bool made = false;
  producers::RunProducer(errors, "DevelopRoseDiagram", [&] {
    if (!AnyDirectionInUse(cutoff))
      return;
    SetStatus(inputs, producers::kCalculatingText);
    std::vector<bool> included;
    estimation::SampleArrays data;
    // The flags stay parallel to the samples of the inputs, while data receives what feeds the
    // rose. The major direction's selection setting decides this even when only the minor
    // direction is in use.
    if (!VariogramData(inputs, cutoff.Major.UseOnlySelectedData, included, data, errors)) {
      SetStatus(inputs, kReadyText);
      return;
    }
    RoseTable computed;
    bool complete = false;
    modRoseDiagram::CalculateRoseCovarianceValues(cutoff, CreateSampleDataFromArrays(data), errors,
                                                  inputs.dataSpreadInDepth, computed, complete, rose.chooser,
                                                  rose.workFolder, measuredData);
    if (errors.ErrorID() != 0)
      return;
    SetStatus(inputs, kReadyText);
    // The calculation can end incomplete without an error, as when the resolution dialog is
    // cancelled; made then stays false and the caller's rose is untouched.
    if (!complete)
      return;
    roseValues = std::move(computed);
    includeFlags = std::move(included);
    made = true;
  });
  return made;
}

} // namespace

clsSampleData CreateSampleDataFromArrays(const estimation::SampleArrays &samples) {
  clsSampleData data;
  // Element 0 is not a sample, so 4 eastings give n = 3. The empty array is tested first because
  // the subtraction would otherwise give -1.
  const long n = samples.eastings.empty() ? 0 : long(samples.eastings.size()) - 1;
  data.setNumberOfSamples(double(n));
  // Bounds are checked for each array on its own: with 4 eastings and 1 depth, samples 1 to 3 get
  // depth 0.
  auto item = [](const std::vector<double> &a, long i) {
    return std::size_t(i) < a.size() ? a[std::size_t(i)] : 0.0;
  };
  for (long i = 1; i <= n; ++i) {
    data.setEasting(i, item(samples.eastings, i));
    data.setNorthing(i, item(samples.northings, i));
    data.setDepth(i, item(samples.depths, i));
    data.setValue(i, item(samples.values, i));
  }
  return data;
}

bool DevelopRoseDiagram(const PictureInputs &inputs, clsVariographyCutoff &cutoff, const RoseSettings &rose,
                        RoseTable &roseValues, std::vector<bool> &includeFlags, clsErrorReport &errors) {
  return RoseOfSamples(inputs, cutoff, rose, true, roseValues, includeFlags, errors);
}

bool DevelopBayesianRoseDiagram(const PictureInputs &inputs, const SupportingSamples &supporting,
                                double threshold, clsVariographyCutoff &cutoff, const RoseSettings &rose,
                                RoseTable &roseValues, estimation::SampleArrays &currentSamples,
                                std::vector<bool> &supportingIncludeFlags, clsErrorReport &errors) {
  bool made = false;
  producers::RunProducer(errors, "DevelopBayesianCorrelationPlot", [&] {
    if (!AnyDirectionInUse(cutoff))
      return;
    SetStatus(inputs, producers::kCalculatingText);
    estimation::SampleArrays data;
    std::vector<double> indicators;
    if (!SupportingIndicators(inputs, supporting, threshold, cutoff.Major.UseOnlySelectedData, data,
                              indicators, errors))
      return;
    // The indicators take the place of the values and the coordinates come from the same gathered
    // data, so position i means the same sample in all four arrays. The original values stay in
    // data for the caller.
    const estimation::SampleArrays indicatorSamples{indicators, data.eastings, data.northings, data.depths};
    PictureInputs indicatorInputs{inputs.session, indicatorSamples, inputs.layers, inputs.media,
                                  inputs.settings};
    indicatorInputs.dataSpreadInDepth = supporting.spreadInDepth;
    indicatorInputs.status = inputs.status;
    std::vector<bool> flags;
    // The indicator set passes through inclusion again here, so the returned flags fit data and
    // not the supporting set it was gathered from. The current samples change only after this
    // succeeds, which keeps samples, flags and rose in step.
    made = RoseOfSamples(indicatorInputs, cutoff, rose, false, roseValues, flags, errors);
    if (!made)
      return;
    currentSamples = std::move(data);
    supportingIncludeFlags = std::move(flags);
  });
  return made;
}

bool DevelopSoftDataRoseDiagram(dao::Database &db, const std::string &priorName, const PictureInputs &inputs,
                                clsVariographyCutoff &cutoff, const RoseSettings &rose, RoseTable &roseValues,
                                clsErrorReport &errors) {
  bool made = false;
  producers::RunProducer(errors, "DevelopSoftDataCorrelationPlot", [&] {
    if (!AnyDirectionInUse(cutoff))
      return;
    estimation::SampleArrays nodes;
    if (!PickSoftDataNodes(db, priorName, inputs, nodes, errors))
      return;
    PictureInputs nodeInputs{inputs.session, nodes, inputs.layers, inputs.media, inputs.settings};
    // Spread is judged from the layers, since each node takes its depth from the layer of its
    // block.
    nodeInputs.dataSpreadInDepth = NodesSpreadInDepth(*inputs.settings.Layers());
    nodeInputs.status = inputs.status;
    std::vector<bool> flags;
    made = RoseOfSamples(nodeInputs, cutoff, rose, false, roseValues, flags, errors);
  });
  return made;
}

} // namespace modGeneralModeling
