/*
 * Estimates each included sample from its neighbours, reports the errors and turns them into the
 * plotted form. One vector carries the values throughout: signed errors come out of the
 * cross-validation, are summarised if asked for, and are then overwritten in place by the chosen
 * plot form. The results receive them only at the end, so a failure before that keeps the earlier
 * picture.
 */
#include "main/model/producers/CrossValidationMap.h"

#include <QString>

#include <cmath>

#include "main/core/clsCrossValidationInformation.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsVariographySet.h"
#include "main/model/AnalystMessages.h"
#include "main/model/CrossValidationSummaries.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "main/model/estimation/modCrossValidation.h"
#include "main/model/producers/ProducerContract.h"
#include "platform/vbrt/Format.h"

namespace modGeneralModeling {

namespace {
constexpr double kMissing = -1e20;
} // namespace

bool PlottedCrossValidationErrors(const clsCrossValidationInformation &information,
                                  const std::vector<double> &sampleValues, std::vector<double> &errors) {
  bool unworkable = false;
  for (std::size_t i = 1; i < errors.size(); ++i) {
    double &e = errors[i];
    // The exact comparison works because -1e20 is a marker and not a computed error. It must be
    // skipped before fabs would turn it into a huge positive error.
    if (e == kMissing)
      continue;
    if (information.PlotAbsoluteError())
      e = std::fabs(e);
    if (!information.PlotPercentageError())
      continue;
    const double v = sampleValues.at(i);
    if (v > 0) {
      // An error of -3 at a sample value of 12 plots as 25; the sign is lost even when absolute
      // errors were not asked for.
      e = vbrt::Round(std::fabs(e) / v * 100, 2);
    } else {
      e = kMissing;
      unworkable = true;
    }
  }
  return unworkable;
}

bool DevelopCrossValidationMap(const producers::PictureInputs &inputs,
                               clsCrossValidationInformation &information, producers::PictureResults &results,
                               clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopCrossValidationMap", [&] {
    producers::ShowCalculating(inputs);
    producers::PictureOutputs out;
    std::vector<bool> &included = out.dataIncluded.emplace();
    producers::IncludeSamples(inputs, included, errors);
    if (errors.ErrorID() != 0)
      return;
    estimation::SampleArrays neighbours;
    if (!producers::GatherEstimationData(inputs, included, neighbours, errors))
      return;
    static const clsVariographySet noVariography;
    const std::filesystem::path folder = estimation::EstimationWorkFolder();
    std::vector<double> &plotted = out.plottedValues.emplace();
    // The include flags reach the neighbour positions only when useOnlySelectedData is set;
    // otherwise an empty vector is passed.
    modCrossValidation::CalculateCrossValidationValues(
        inputs.settings, inputs.variography ? *inputs.variography : noVariography, inputs.logNormal,
        inputs.dataSpreadInDepth, neighbours, inputs.samples, included,
        modCrossValidation::NeighbourPositions(inputs.samples.Count(),
                                               inputs.useOnlySelectedData ? included : std::vector<bool>{}),
        plotted, errors, inputs.progress, &folder);
    if (errors.ErrorID() != 0)
      return;
    if (information.ReportCrossValidationResults()) {
      // This must come before PlottedCrossValidationErrors, which replaces the signed errors.
      information.CalculateErrorSummaries(plotted);
      model::ShowCrossValidationSummaries(information);
    }
    if (PlottedCrossValidationErrors(information, inputs.samples.values, plotted))
      model::TellAnalyst(kPercentageErrorText);
    producers::CommitOutputs(std::move(out), results);
  });
}

} // namespace modGeneralModeling
