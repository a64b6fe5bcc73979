/*
 * Decides which blocks to clean, either from estimates, pooled risk or an updated prior, or from
 * stored prior probabilities. Both entry points settle the decision goal, gather include flags and
 * block values into a local output record, and judge the blocks on a copy of the design. Only when
 * that has succeeded are the design and the picture results replaced, so a run that stops earlier
 * does not commit a half-made picture. Failures are written to the error report, and each step
 * tests for them before the next one starts.
 */
#include "main/model/producers/RemedialMaps.h"

#include "main/core/Feedback.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/colLayer.h"
#include "main/model/DecisionGoalSources.h"
#include "main/model/ModellingCore.h"
#include "main/model/modGeneralModeling.h"
#include "main/model/producers/BayesianMaps.h"
#include "main/model/producers/PooledRiskMap.h"
#include "main/model/producers/ProducerContract.h"
#include "main/project/PriorTables.h"
#include "platform/vbrt/RtError.h"

namespace modGeneralModeling {

using producers::PictureInputs;
using producers::PictureOutputs;

namespace {

constexpr long kGeobayesianData = 8;
constexpr long kSiteScale = 2;

// The measured data's estimates; the post-remediation concentration is the backfill.
bool EstimateMeasuredData(const PictureInputs &inputs, const RemedialRequest &request,
                          const clsRemedialDesign &design, PictureOutputs &out, std::vector<double> &backfill,
                          clsErrorReport &errors) {
  // The estimates come first because they need the include flags already in the output record; the
  // sample values are worked out only if estimating succeeded. Both steps write their own errors,
  // so the caller just stops.
  if (!producers::EstimateIncludedData(inputs, *out.dataIncluded, *out.blockIncluded,
                                       out.blockEstimates.emplace(), out.blockVariances.emplace(), errors) ||
      !producers::ValuesForTheAnalysis(inputs.session, producers::CopyOfSampleValues(inputs),
                                       request.contaminantNumber, request.analysis,
                                       out.plottedValues.emplace(), errors))
    return false;
  // The value -999 marks a concentration that was not given. It is refused only at site scale,
  // before it could enter the backfill as if it were a real concentration.
  const double concentration = design.PostRemediationConcentration(request.contaminantNumber);
  if (design.DecisionFrameworkScale() == kSiteScale && concentration == -999) {
    producers::Refuse(errors, producers::kPostRemediationMissingText);
    return false;
  }
  // One entry per entry of the estimates, unused slot 0 included, so both arrays share the same
  // block index.
  backfill.assign(out.blockEstimates->size(), concentration);
  return true;
}

// The posterior probabilities of the prior updated with its supporting samples, whose
// indicators are shown at the sample points.
bool UpdateThePrior(const PictureInputs &inputs, const RemedialRequest &request, PictureOutputs &out,
                    clsErrorReport &errors) {
  // A prior data set without its request cannot be updated; raising here keeps the null pointer
  // from being dereferenced below.
  if (!request.bayesian)
    vbrt::Raise(91);
  Posterior post;
  if (!UpdatePriorWithSupport(inputs, *request.bayesian, post, errors))
    return false;
  // These replace the include flags set earlier by the caller, since blocks and samples must match
  // the posterior's own arrays. Nothing is moved until the update has succeeded.
  out.blockEstimates = std::move(post.probability);
  out.blockIncluded = std::move(post.blockIncluded);
  out.plottedValues = std::move(post.indicators);
  out.dataIncluded = std::move(post.sampleIncluded);
  return true;
}

// Measured data and pooled entries by the decision scale; Geobayesian data block by block,
// the only rule that judges probabilities.
bool Remediate(const PictureInputs &inputs, const RemedialRequest &request, const PictureOutputs &out,
               const std::vector<double> &backfill, clsRemedialDesign &decided, std::vector<double> &flags) {
  // Starts as true because the block-scale branch has no success flag to fill; only the
  // decision-scale branch can turn it false.
  bool warned = false, ok = true;
  // The backfill is left out of this branch on purpose of the data: updating the prior produces
  // none, so the vector is still empty here.
  if (inputs.media.MediaId() == kGeobayesianData)
    CalculateBlockScaleRemediation(inputs.settings, *out.blockIncluded, *out.blockEstimates, decided, flags,
                                   true, warned);
  else
    CalculateRemediationForDecisionScale(request.contaminantNumber, request.numberOfContaminants, decided,
                                         inputs.settings, *out.blockIncluded, *out.blockEstimates, backfill,
                                         flags, true, warned, ok,
                                         inputs.status ? *inputs.status : kova::NoFeedback());
  return ok;
}

bool SumPooledRisk(const RemedialRequest &request, PictureOutputs &out, std::vector<double> &backfill,
                   clsErrorReport &errors) {
  // A copy, so that setting the picture content does not alter the request the caller still holds.
  producers::PooledRiskRequest pooled = *request.pooled;
  pooled.pictureContent = producers::kRemedialDesignPicture;
  producers::PooledRiskResults sums;
  if (!producers::PooledRiskMap(pooled, sums, errors))
    return false;
  out.blockEstimates = std::move(sums.pooledBlockRisk);
  out.blockIncluded = std::move(sums.blockIncluded);
  out.plottedValues = std::move(sums.plottedValues);
  out.dataIncluded = std::move(sums.dataIncluded);
  // For a pooled entry the summed residual risk takes the place that the post-remediation
  // concentration has for a single contaminant, in the same units as the pooled block risk it is
  // judged with.
  backfill = std::move(sums.residualRiskSum);
  return true;
}

} // namespace

// Chooses one of three sources for the block values, judges them, then commits the design and the
// outputs together.
void DevelopRemedialMap(const PictureInputs &inputs, const RemedialRequest &request,
                        model::ModellingCore &core, clsRemedialDesign &design,
                        producers::PictureResults &results, clsErrorReport &errors) {
  producers::RunProducer(errors, "DevelopRemedialMap", [&] {
    // The goal is determined first because the blocks are judged against it. An error from it is
    // caught below, before any flags or estimates are worked out.
    core.DetermineDecisionGoal(inputs.session, errors, true);
    producers::ShowCalculating(inputs);
    PictureOutputs out;
    if (errors.ErrorID() != 0 || !producers::IncludeSamplesAndBlocks(inputs, 10, out, errors))
      return;
    std::vector<double> backfill;
    // Pooled entries are numbered after the real contaminants: with 5 contaminants, number 6 is
    // pooled if a pooled request is present, while number 5 takes one of the single-contaminant
    // branches.
    const bool pooled = request.contaminantNumber > request.numberOfContaminants && request.pooled;
    const bool decided = pooled ? SumPooledRisk(request, out, backfill, errors)
                         : inputs.media.MediaId() == kGeobayesianData
                             ? UpdateThePrior(inputs, request, out, errors)
                             : EstimateMeasuredData(inputs, request, design, out, backfill, errors);
    if (!decided)
      return;
    // The judging writes its counts into this copy. If it fails, the caller's record does not
    // receive the figures of an unfinished run.
    clsRemedialDesign judged = design;
    if (!Remediate(inputs, request, out, backfill, judged, out.blockValues.emplace())) {
      producers::Refuse(errors, "The blocks to clean could not be worked out.");
      return;
    }
    design = judged;
    producers::CommitOutputs(std::move(out), results);
  });
}

// Works from probabilities already stored for the prior, so no samples are included and nothing is
// estimated; the outputs hold block flags only.
void DevelopBayesianRemedialMap(dao::Database &db, const std::string &priorName, bool askForGoal,
                                const PictureInputs &inputs, clsRemedialDesign &design,
                                producers::PictureResults &results, clsErrorReport &errors) {
  producers::RunProducer(errors, "DevelopRemedialMap", [&] {
    // Without the request to ask, the goal already in the design record is used. When asked, a
    // general analysis and a prior medium are made up locally, since this picture has no
    // contaminant of its own.
    if (askForGoal) {
      clsAnalysisTypes general;
      general.setSelectedAnalysis(1);
      clsMediaData prior;
      prior.setMediaId(kGeobayesianData);
      clsRiskParameters risk;
      DetermineDecisionGoal(risk, 0, 0, prior, design, {0}, {""}, general, 0, errors, true,
                            model::CurrentDecisionGoalSources());
      if (errors.ErrorID() != 0)
        return;
    }
    const clsGridDefinition &g = *inputs.settings.GridDefinition();
    PictureOutputs out;
    auto &included = out.blockIncluded.emplace();
    if (!producers::IncludeBlocksOfGrid(g, inputs.layers, included, errors, inputs.status))
      return;
    std::vector<double> probabilities;
    bool read = false;
    // The grid's extents are passed along so that stored values can be matched to it: 10 by 20
    // blocks in 3 layers need 600 probabilities. If the read flag stays false, the picture is
    // refused.
    modDatabaseOperations::ReadPriorProbability(
        db, priorName, read, probabilities,
        {g.NumberOfX(), g.NumberOfY(), inputs.settings.Layers()->Count()});
    if (!read) {
      producers::Refuse(errors, "The stored probabilities of " + priorName +
                                    " do not cover the blocks of its grid. Check the prior's layer design.");
      return;
    }
    clsRemedialDesign decided = design;
    bool warned = false;
    CalculateBlockRemediationFromProbabilities(inputs.settings, included, probabilities, decided,
                                               out.blockValues.emplace(), true, warned);
    design = decided;
    producers::CommitOutputs(std::move(out), results);
  });
}

} // namespace modGeneralModeling
