/*
 * Turns concentrations into risk, benchmark ratios or daily dose, at the sample points and, for
 * the contoured maps, in the blocks. The contoured maps first set include flags and estimate the
 * blocks, then send samples and estimates through the same risk service, and last blank the blocks
 * without an estimate. Pooled entries skip this path and take summed results from the pooled run.
 * Outputs collect in a local record that is committed as the final step, so an early return leaves
 * the previous results in place. Errors and cancels are told apart through the error report.
 */
#include "main/model/producers/RiskMaps.h"

#include <functional>

#include "main/analysis/EcologicalRiskServices.h"
#include "main/analysis/HumanHealthRiskServices.h"
#include "main/core/Feedback.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/AnalystMessages.h"
#include "main/model/DecisionGoalSources.h"
#include "main/model/NotEstimated.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/PooledRiskMap.h"
#include "main/model/producers/ProducerContract.h"

namespace modGeneralModeling {

using producers::PictureInputs;
using producers::PictureOutputs;

namespace {

using kova::analyses::kEcological;
using kova::analyses::kHumanHealth;
// Serves both as the start of the message to the analyst and as the description in the report, so
// a change shows in both places.
constexpr const char *kPRGZero = "Zida component could not be calculated or was equal to zero";
constexpr const char *kNoEcologicalValue = "Benchmark not available or process was canceled.";

// A report whose location replaces the whole path.
void Report(clsErrorReport &errors, const std::string &location, const std::string &description) {
  // Any nonzero ID counts as failure in the checks of this file; -1 is the one used for failures
  // reported here.
  errors.setErrorLocation(location);
  errors.setErrorDescription(description);
  errors.setErrorID(-1);
}

// The risk-based concentration of the scenario must exist for the risks to mean anything.
bool RiskBasedConcentrationIsPlausible(model::DecisionGoalSources &scenario, long contaminant,
                                       clsErrorReport &errors) {
  // Zero doubles as the sign of failure, so a scenario that never sets the value is refused as
  // well. The call runs inside the wrapper to learn whether the library has already shown a note,
  // which avoids telling the analyst twice.
  double prg = 0;
  const bool told = model::RiskLibraryToldAnalyst([&] { prg = scenario.ProducePRGValue(contaminant); });
  if (prg != 0)
    return true;
  // The library's own note already says what is wrong.
  if (!told)
    model::TellAnalyst(std::string(kPRGZero) + ". Check toxicological and scenario parameters.");
  Report(errors, "(NA)", kPRGZero);
  return false;
}

// Block and sample include flags over the parameters' grid.
bool IncludeBlocksAndSamples(const PictureInputs &inputs, PictureOutputs &out, clsErrorReport &errors) {
  if (!producers::IncludeBlocksOfGrid(*inputs.settings.GridDefinition(), inputs.layers,
                                      out.blockIncluded.emplace(), errors, inputs.status))
    return false;
  // Including the samples gives no return value here, so the error report is the only way to
  // notice that it failed.
  producers::IncludeSamples(inputs, out.dataIncluded.emplace(), errors);
  return errors.ErrorID() == 0;
}

bool Estimate(const PictureInputs &inputs, const PictureOutputs &out, std::vector<double> &estimate,
              clsErrorReport &errors) {
  // The estimator has to fill variances too, but the risk and dose maps do not show them, so they
  // are dropped on return.
  std::vector<double> variance;
  return producers::EstimateIncludedData(inputs, *out.dataIncluded, *out.blockIncluded, estimate, variance,
                                         errors);
}

// Blocks without an estimate have no value either.
void MaskUnestimatedBlocks(const std::vector<double> &estimate, std::vector<double> &values) {
  // Block arrays are 1-based, so slot 0 is skipped. The shorter array sets the end: with 5 values
  // and 4 estimates, blocks 1 to 3 are checked and nothing is read past either array.
  for (std::size_t b = 1; b < values.size() && b < estimate.size(); ++b)
    if (IsNotEstimated(estimate[b]))
      values[b] = kNotEstimated;
}

// The ecological values whose retrieval asks the analyst (the benchmark type, or the species and
// pathways of the terrestrial dose): a cancel of the question ends the picture as every cancel
// does, the picture on screen kept. Values the library cannot give it has told the analyst why,
// and the picture ends in the error screen with `description` at `location`.
bool EcologicalAnswer(const std::function<void(bool &ok)> &retrieve, const std::string &location,
                      const std::string &description, clsErrorReport &errors) {
  // Starts as false, so a retrieval that returns without setting it counts as not answered.
  bool ok = false;
  const bool told = model::RiskLibraryToldAnalyst([&] { retrieve(ok); });
  if (ok)
    return true;
  // A failure with a note from the library is a real error and gets a report. A failure without
  // one means the analyst closed the question, so it is recorded as a cancel and not as an error.
  if (told)
    Report(errors, location, description);
  else
    errors.setUserCanceled();
  return false;
}

// Converts samples and block estimates with the same service and contaminant, so points and
// contours are on one scale. The samples go first, and an error there saves the work on the
// blocks.
bool HumanHealthValues(const PictureInputs &inputs, const RiskMapRequest &request,
                       const std::vector<double> &samples, const std::vector<double> &estimate,
                       PictureOutputs &out, clsErrorReport &errors) {
  auto &risk = analysis::CurrentHumanHealthRiskServices();
  risk.ProduceRiskForOneContaminant(inputs.session, request.contaminantNumber, true, samples,
                                    out.plottedValues.emplace(), errors);
  if (errors.ErrorID() != 0)
    return false;
  risk.ProduceRiskForOneContaminant(inputs.session, request.contaminantNumber, true, estimate,
                                    out.blockValues.emplace(), errors);
  return errors.ErrorID() == 0;
}

// Fetches the ratios twice, for the samples and then for the block estimates. The first call may
// end in a cancel, the second cannot.
bool EcologicalValues(const PictureInputs &inputs, const RiskMapRequest &request,
                      const std::vector<double> &samples, const std::vector<double> &estimate,
                      PictureOutputs &out, clsErrorReport &errors) {
  auto &eco = analysis::CurrentEcologicalRiskServices();
  const char *location = "DevelopContourMap", *description = "Unavailable ecological benchmark.";
  if (!EcologicalAnswer(
          [&](bool &ok) {
            eco.RetrieveBenchmarkRatios(inputs.session, request.contaminantName, samples,
                                        out.plottedValues.emplace(), true, ok);
          },
          location, description, errors))
    return false;
  // This call passes false where the sample call passed true and is not wrapped, so any failure is
  // reported as an error. The flag is a new one because the first belongs to the wrapper.
  bool ok = false;
  eco.RetrieveBenchmarkRatios(inputs.session, request.contaminantName, estimate, out.blockValues.emplace(),
                              false, ok);
  if (!ok)
    Report(errors, location, description);
  return ok;
}

bool PooledContouredRisk(const RiskMapRequest &request, PictureOutputs &out, clsErrorReport &errors) {
  // The caller's request may carry the progress, caption and simulation settings of another run.
  // They are cleared on a copy, so this picture runs without them and the request stays as it was.
  producers::PooledRiskRequest pooled = *request.pooled;
  pooled.pictureContent = 17;
  pooled.progress = nullptr;
  pooled.captionSuffix.clear();
  pooled.simulated = nullptr;
  producers::PooledRiskResults sums;
  if (!producers::PooledRiskMap(pooled, sums, errors))
    return false;
  // The summed risk goes to the block values, which are the contoured quantity here, whereas the
  // remedial map puts the same sums into the block estimates to judge them.
  out.blockValues = std::move(sums.pooledBlockRisk);
  out.blockIncluded = std::move(sums.blockIncluded);
  out.plottedValues = std::move(sums.plottedValues);
  out.dataIncluded = std::move(sums.dataIncluded);
  return true;
}

// The pooled run with the risk type just chosen for the picture: the request was made
// before the scenario was asked, and its members are those of that risk type.
producers::PooledRiskRequest ChosenRiskType(const producers::PooledRiskRequest &request) {
  producers::PooledRiskRequest chosen = request;
  // Without risk parameters in the session the IDs of the request stay in force.
  if (const auto &choices = request.session.Records().riskParameters) {
    chosen.radId = choices->RadId();
    chosen.carcId = choices->CarcId();
  }
  return chosen;
}

} // namespace

// The body's early returns carry no value; the reason for stopping is in the error report, and the
// bool comes from the wrapper that runs the body.
bool DevelopContouredRiskMap(const PictureInputs &inputs, const RiskMapRequest &request,
                             model::DecisionGoalSources &scenario, producers::PictureResults &results,
                             clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopContouredRiskMap", [&] {
    if (request.selectedAnalysis != kHumanHealth && request.selectedAnalysis != kEcological) {
      producers::Refuse(errors,
                        "The risk map needs a human-health or an ecological analysis. Choose one as the "
                        "analysis type.");
      return;
    }
    PictureOutputs out;
    // Tested before flags and estimates are made because the pooled run delivers its own. With 3
    // contaminants, number 4 is pooled when a request is present. The scenario is not asked on
    // this path.
    if (request.contaminantNumber > request.numberOfContaminants && request.pooled) {
      if (PooledContouredRisk(request, out, errors))
        producers::CommitOutputs(std::move(out), results);
      return;
    }
    if (!IncludeBlocksAndSamples(inputs, out, errors))
      return;
    if (request.selectedAnalysis == kHumanHealth) {
      // The scenario must be chosen before the plausibility check, which asks the same scenario
      // object for the concentration. Both come before the estimation, so a cancel or an unusable
      // scenario costs no estimating time.
      scenario.ChooseRiskScenario(request.contaminantNumber, errors);
      if (errors.ErrorID() != 0 ||
          !RiskBasedConcentrationIsPlausible(scenario, request.contaminantNumber, errors))
        return;
    }
    std::vector<double> estimate;
    if (!Estimate(inputs, out, estimate, errors))
      return;
    const std::vector<double> samples = producers::CopyOfSampleValues(inputs);
    const bool valued = request.selectedAnalysis == kHumanHealth
                            ? HumanHealthValues(inputs, request, samples, estimate, out, errors)
                            : EcologicalValues(inputs, request, samples, estimate, out, errors);
    if (!valued)
      return;
    // The services also received the blocks that could not be estimated, so whatever they returned
    // for those is overwritten before the commit; otherwise the map would show a risk where there
    // is no estimate.
    MaskUnestimatedBlocks(estimate, *out.blockValues);
    producers::CommitOutputs(std::move(out), results);
  });
}

// Values the sample points only: no grid, include flags for blocks or estimates are needed, so it
// goes straight from the samples to the risk service.
bool DevelopTotalPointRiskMap(const PictureInputs &inputs, const RiskMapRequest &request,
                              model::DecisionGoalSources &scenario, producers::PictureResults &results,
                              clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopTotalPointRiskMap", [&] {
    PictureOutputs out;
    const std::vector<double> samples = producers::CopyOfSampleValues(inputs);
    if (request.selectedAnalysis == kEcological) {
      if (!EcologicalAnswer(
              [&](bool &ok) {
                analysis::CurrentEcologicalRiskServices().RetrieveBenchmarkRatios(
                    inputs.session, request.contaminantName, samples, out.plottedValues.emplace(), true, ok);
              },
              "", kNoEcologicalValue, errors))
        return;
    } else if (request.selectedAnalysis == kHumanHealth) {
      // The choice has to come before the pooled branch as well, since the risk type picked here
      // is read back from the session when the pooled request is adjusted.
      scenario.ChooseRiskScenario(request.contaminantNumber, errors);
      if (errors.ErrorID() != 0)
        return;
      auto &risk = analysis::CurrentHumanHealthRiskServices();
      if (request.contaminantNumber > request.numberOfContaminants) {
        // A pooled number without a pooled request has nothing to sum, so it is reported here
        // before the pointer is used.
        if (!request.pooled) {
          Report(errors, "", "An error occurred summing the total point risk.");
          return;
        }
        if (!producers::PooledPointRisks(ChosenRiskType(*request.pooled), inputs.samples,
                                         out.plottedValues.emplace(), out.dataIncluded.emplace(), errors))
          return;
      } else {
        // The check applies to single contaminants only, because a pooled entry has no
        // concentration of its own to ask for.
        if (!RiskBasedConcentrationIsPlausible(scenario, request.contaminantNumber, errors))
          return;
        risk.ProduceRiskForOneContaminant(inputs.session, request.contaminantNumber, true, samples,
                                          out.plottedValues.emplace(), errors);
        if (errors.ErrorID() != 0)
          return;
      }
    }
    producers::CommitOutputs(std::move(out), results);
  });
}

// Fills the values at the sample points and nothing else; a cancelled question returns before the
// commit, so the earlier picture's results remain.
bool DevelopPointDoseMap(const PictureInputs &inputs, const std::string &contaminantName,
                         producers::PictureResults &results, clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopPointDoseMap", [&] {
    PictureOutputs out;
    if (!EcologicalAnswer(
            [&](bool &ok) {
              analysis::CurrentEcologicalRiskServices().RetrieveDailyDose(
                  inputs.session, contaminantName, producers::CopyOfSampleValues(inputs),
                  out.plottedValues.emplace(), true, ok);
            },
            "", kNoEcologicalValue, errors))
      return;
    producers::CommitOutputs(std::move(out), results);
  });
}

bool DevelopContouredEcologicalDoseMap(const PictureInputs &inputs, const std::string &contaminantName,
                                       producers::PictureResults &results, clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopContouredEcologicalDoseMap", [&] {
    PictureOutputs out;
    std::vector<double> estimate;
    // The short circuit matters: estimating dereferences the include flags, which exist only after
    // the first call has succeeded.
    if (!IncludeBlocksAndSamples(inputs, out, errors) || !Estimate(inputs, out, estimate, errors))
      return;
    auto &eco = analysis::CurrentEcologicalRiskServices();
    const char *location = "DevelopContouredEcologicalDoseMap",
               *description = "Unavailable ecological benchmark.";
    // The samples go first because this is the call that may put questions to the analyst; the
    // block call below relies on it having succeeded.
    if (!EcologicalAnswer(
            [&](bool &ok) {
              eco.RetrieveDailyDose(inputs.session, contaminantName, producers::CopyOfSampleValues(inputs),
                                    out.plottedValues.emplace(), true, ok);
            },
            location, description, errors))
      return;
    bool ok = false;
    eco.RetrieveDailyDose(inputs.session, contaminantName, estimate, out.blockValues.emplace(), false, ok);
    if (!ok) {
      Report(errors, location, description);
      return;
    }
    // Must follow the dose retrieval, which fills the whole block array, and come before the
    // outputs are moved away by the commit.
    MaskUnestimatedBlocks(estimate, *out.blockValues);
    producers::CommitOutputs(std::move(out), results);
  });
}

} // namespace modGeneralModeling
