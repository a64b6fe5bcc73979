/*
 * Builds three pictures from the measured data: samples screened against the decision goal,
 * samples at depth 0 shown with a survey's new sample points, and a map of local spatial
 * association over the blocks. Each fills its own PictureOutputs and commits it after the last
 * step that can end the picture early, so an early return leaves the earlier picture. Sample
 * arrays count from 1, and the loops here skip slot 0.
 */
#include "main/model/producers/DataScreens.h"

#include <QString>

#include "main/core/clsErrorReport.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/colLayer.h"
#include "main/model/AnalystMessages.h"
#include "main/model/ModellingCore.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/estimation/LISAMethods.h"
#include "main/model/producers/ProducerContract.h"

namespace modGeneralModeling {

using producers::PictureInputs;
using producers::PictureOutputs;
using producers::PictureResults;

void ScreenSamplesAgainstGoal(const std::vector<double> &values, const std::vector<bool> &included,
                              double goal, std::vector<bool> &flags, long &inside, long &outside) {
  // Slot 0 exists even for an empty value list, which keeps the flags in the 1-based form.
  flags.assign(values.empty() ? 1 : values.size(), false);
  inside = 0;
  outside = 0;
  for (std::size_t i = 1; i < values.size(); ++i) {
    // A value equal to the goal does not exceed it. With a goal of 10 and values 12, 10 and 15,
    // the last one not included, samples 1 and 3 are flagged and inside and outside are both 1.
    if (!(values[i] > goal))
      continue;
    flags[i] = true;
    ++(included.at(i) ? inside : outside);
  }
}

std::string DataScreenCountMessage(long inside, long outside) {
  std::string message =
      std::to_string(inside) + " points in your selected area exceed the specified threshold.";
  if (outside > 0)
    message +=
        " Also, " + std::to_string(outside) + " outside your selected area exceed the specified threshold.";
  return message;
}

void DevelopDataScreenMap(const PictureInputs &inputs, model::ModellingCore &core,
                          const clsRemedialDesign &design, PictureResults &results, clsErrorReport &errors) {
  producers::RunProducer(errors, "DevelopDataScreenMap", [&] {
    PictureOutputs out;
    if (!producers::PlotIncludedSamples(inputs, out, errors))
      return;
    ErrorLocationScope manager(errors, "DataScreenManager");
    // The goal has to be settled first, because the screening below reads it from the design.
    core.DetermineDecisionGoal(inputs.session, errors, true);
    if (errors.ErrorID() != 0)
      return;
    long inside = 0, outside = 0;
    ScreenSamplesAgainstGoal(*out.plottedValues, *out.dataIncluded, design.TheDecisionGoal(),
                             out.dataScreenFlags.emplace(), inside, outside);
    producers::CommitOutputs(std::move(out), results);
    // The analyst is told after the commit, so the new results are already in place when the
    // message appears.
    model::TellAnalyst(DataScreenCountMessage(inside, outside));
  });
}

void DevelopMARSSIMDataPlotMap(const PictureInputs &inputs, const clsMARSSIMSampleDesign &survey,
                               PictureResults &results, clsErrorReport &errors) {
  producers::RunProducer(errors, "DevelopDataPlotMap", [&] {
    // The survey's boundary applies to this picture only: the layer design keeps its own.
    colLayer surveyLayers = inputs.layers;
    surveyLayers.setSiteBoundary(survey.SiteBoundaries());
    PictureOutputs out;
    out.dataIncluded.emplace();
    producers::IncludeSamples(producers::OnLayers(inputs, surveyLayers), *out.dataIncluded, errors);
    if (errors.ErrorID() != 0)
      return;
    auto &included = *out.dataIncluded;
    // Only samples at a depth of exactly 0 stay included; one at 0.5 loses its flag.
    for (std::size_t i = 1; i < included.size(); ++i)
      if (inputs.samples.depths.at(i) != 0)
        included[i] = false;
    out.plottedValues = producers::CopyOfSampleValues(inputs);
    // Slot 0 of the survey's arrays is not a sample, so 21 entries mean 20 new samples.
    out.requiredNumberOfSamples = static_cast<long>(survey.Eastings.size()) - 1;
    out.newSampleEastings = survey.Eastings;
    out.newSampleNorthings = survey.Northings;
    out.newSampleDepths = survey.Depths;
    producers::CommitOutputs(std::move(out), results);
  });
}

bool DevelopMoransIMap(const PictureInputs &inputs, PictureResults &results, clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopMoransIMap", [&] {
    producers::ShowCalculating(inputs);
    PictureOutputs out;
    if (!producers::IncludeSamplesAndBlocks(inputs, 8, out, errors))
      return;
    estimation::SampleArrays data;
    if (!producers::GatherEstimationData(inputs, *out.dataIncluded, data, errors))
      return;
    estimation::EstimationContext context{data, inputs.settings, *out.blockIncluded, errors};
    context.threeDimensional = inputs.dataSpreadInDepth;
    context.progress = inputs.progress;
    context.folder = estimation::EstimationWorkFolder();
    // The block values are created empty here for the method to fill; false ends the picture
    // before anything is committed.
    if (!LISAMethod(context, out.blockValues.emplace()))
      return;
    out.plottedValues = producers::CopyOfSampleValues(inputs);
    producers::CommitOutputs(std::move(out), results);
  });
}

} // namespace modGeneralModeling
