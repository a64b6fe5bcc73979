#include "main/model/producers/RemedialMaps.h"

#include "main/analysis/HumanHealthRiskServices.h"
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
#include "main/model/producers/PooledRiskMap.h"
#include "main/model/producers/ProducerContract.h"
#include "main/project/PriorTables.h"
#include "risklib/common/NotAvailable.h"

namespace modGeneralModeling {

using producers::PictureInputs;
using producers::PictureOutputs;

namespace {

constexpr long kGeobayesianData = 8;
constexpr long kSiteScale = 2;

// The values shown at the sample points: the sample values, or their risks under a
// human-health analysis.
bool PlotSampleValues(const PictureInputs &inputs, const RemedialRequest &request, PictureOutputs &out,
                      clsErrorReport &errors) {
  if (request.selectedAnalysis == 3) {
    plova::RefuseNotAvailable(errors, "Showing ecological benchmark ratios and doses on a remedial map");
    return false;
  }
  out.plottedValues = producers::CopyOfSampleValues(inputs);
  if (request.selectedAnalysis != 2)
    return true;
  std::vector<double> risks;
  analysis::CurrentHumanHealthRiskServices().ProduceRiskForOneContaminant(request.contaminantNumber, true,
                                                                          *out.plottedValues, risks, errors);
  out.plottedValues = std::move(risks);
  return errors.ErrorID() == 0;
}

// The measured data's estimates; the post-remediation concentration is the backfill.
bool EstimateMeasuredData(const PictureInputs &inputs, const RemedialRequest &request,
                          const clsRemedialDesign &design, PictureOutputs &out, std::vector<double> &backfill,
                          clsErrorReport &errors) {
  if (inputs.media.MediaId() == kGeobayesianData) {
    plova::RefuseNotAvailable(errors, "A remedial design map of Geobayesian data");
    return false;
  }
  if (!producers::EstimateIncludedData(inputs, *out.dataIncluded, *out.blockIncluded,
                                       out.blockEstimates.emplace(), out.blockVariances.emplace(), errors) ||
      !PlotSampleValues(inputs, request, out, errors))
    return false;
  const double concentration = design.PostRemediationConcentration(request.contaminantNumber);
  if (design.DecisionFrameworkScale() == kSiteScale && concentration == -999) {
    producers::Refuse(errors, producers::kPostRemediationMissingText);
    return false;
  }
  backfill.assign(out.blockEstimates->size(), concentration);
  return true;
}

bool SumPooledRisk(const RemedialRequest &request, PictureOutputs &out, std::vector<double> &backfill,
                   clsErrorReport &errors) {
  producers::PooledRiskRequest pooled = *request.pooled;
  pooled.pictureContent = 10;
  producers::PooledRiskResults sums;
  bool finished = false;
  producers::PooledRiskMap(pooled, sums, finished, errors);
  if (errors.ErrorID() != 0)
    return false;
  out.blockEstimates = std::move(sums.pooledBlockRisk);
  out.blockIncluded = std::move(sums.blockIncluded);
  out.plottedValues = std::move(sums.plottedValues);
  out.dataIncluded = std::move(sums.dataIncluded);
  backfill = std::move(sums.residualRiskSum);
  return true;
}

} // namespace

void DevelopRemedialMap(const PictureInputs &inputs, const RemedialRequest &request, model::ModellingCore &core,
                        clsRemedialDesign &design, producers::PictureResults &results, clsErrorReport &errors) {
  producers::RunProducer(errors, "DevelopRemedialMap", [&] {
    core.DetermineDecisionGoal(errors, true);
    producers::ShowCalculating(inputs);
    PictureOutputs out;
    if (errors.ErrorID() != 0 || !producers::IncludeSamplesAndBlocks(inputs, 10, out, errors))
      return;
    std::vector<double> backfill;
    const bool pooled = request.contaminantNumber > request.numberOfContaminants && request.pooled;
    if (pooled ? !SumPooledRisk(request, out, backfill, errors)
               : !EstimateMeasuredData(inputs, request, design, out, backfill, errors))
      return;
    clsRemedialDesign decided = design;
    bool warned = false, ok = false;
    CalculateRemediationForDecisionScale(request.contaminantNumber, request.numberOfContaminants, decided,
                                         inputs.settings, *out.blockIncluded, *out.blockEstimates, backfill,
                                         out.blockValues.emplace(), true, warned, ok,
                                         inputs.status ? *inputs.status : kova::NoFeedback());
    if (!ok) {
      producers::Refuse(errors, "The blocks to clean could not be worked out.");
      return;
    }
    design = decided;
    producers::CommitOutputs(std::move(out), results);
  });
}

void DevelopBayesianRemedialMap(dao::Database &db, const std::string &priorName, bool askForGoal,
                                const PictureInputs &inputs, clsRemedialDesign &design,
                                producers::PictureResults &results, clsErrorReport &errors) {
  producers::RunProducer(errors, "DevelopRemedialMap", [&] {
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
    modDatabaseOperations::ReadPriorProbability(
        db, priorName, read, probabilities, {g.NumberOfX(), g.NumberOfY(), inputs.settings.Layers()->Count()});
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
