/*
 * Prices remediation of measured data over a run of decision levels and then restates those levels
 * in the terms of the selected analysis. The curve is built on concentrations first; only its
 * level axis is converted afterwards, while the costs stay as computed. Curve and include flags
 * are held in locals and handed over together at the end, so a failure on the way changes neither.
 */
#include "main/model/producers/CostEffectivenessMap.h"

#include "main/analysis/EcologicalRiskServices.h"
#include "main/analysis/HumanHealthRiskServices.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsErrorReport.h"
#include "main/model/ModellingCore.h"
#include "main/model/producers/ProducerContract.h"

namespace modGeneralModeling {

namespace {

using kova::analyses::kEcological;
using kova::analyses::kGeneral;
using kova::analyses::kHumanHealth;

// The concentrations of the curve turned into the analysis's decision values; false after a
// failure (then in the record).
[[nodiscard]] bool ExpressLevelsForAnalysis(kova::Session &session, const CostEffectivenessRequest &request,
                                            std::vector<double> &levels, clsErrorReport &errors) {
  // The services read the concentrations and write their results into levels, so the input needs
  // its own copy.
  const std::vector<double> concentrations = levels;
  if (request.selectedAnalysis == kHumanHealth) {
    analysis::CurrentHumanHealthRiskServices().ProduceRiskForOneContaminant(
        session, request.costs.contaminantNumber, true, concentrations, levels, errors);
    return errors.ErrorID() == 0;
  }
  if (request.selectedAnalysis != kEcological)
    return true;
  auto &eco = analysis::CurrentEcologicalRiskServices();
  bool ok = false;
  if (request.ecologicalDecisionBasis == 1)
    eco.RetrieveBenchmarkRatios(session, request.contaminantName, concentrations, levels, false, ok);
  else if (request.ecologicalDecisionBasis == 2)
    eco.RetrieveDailyDose(session, request.contaminantName, concentrations, levels, false, ok);
  else
    ok = true;
  // A decision basis other than 1 or 2 also arrives here as a success, with the levels left as
  // concentrations.
  if (ok)
    return true;
  errors.setErrorLocation("DevelopCostEffectivenessMap");
  errors.setErrorDescription("Unavailable ecological benchmark.");
  errors.setErrorID(-1);
  return false;
}

} // namespace

bool DevelopCostEffectivenessMap(const producers::PictureInputs &inputs,
                                 const CostEffectivenessRequest &request, model::ModellingCore &core,
                                 const clsRemedialDesign &design, producers::PictureResults &results,
                                 CostCurve &curve, clsErrorReport &errors) {
  return producers::ProducerRan(errors, "DevelopCostEffectivenessMap", [&] {
    if (request.selectedAnalysis != kGeneral) {
      // Runs for every analysis but the general one, before the curve is calculated, and an error
      // here ends the picture.
      core.DetermineDecisionGoal(inputs.session, errors, false);
      if (errors.ErrorID() != 0)
        return;
    }
    producers::ShowCalculating(inputs);
    producers::PictureOutputs out;
    estimation::SampleArrays data;
    if (!producers::IncludeSamplesAndBlocks(inputs, 12, out, errors) ||
        !producers::GatherEstimationData(inputs, *out.dataIncluded, data, errors))
      return;
    CostCurve built;
    bool done = false;
    modCostFunctions::CalculateCostBenefitCurve(inputs, data, *out.blockIncluded, request.costs, design,
                                                built, done, errors);
    if (!done || errors.ErrorID() != 0)
      return;
    // A contaminant number past the count marks the pooled run: with 3 contaminants, number 4 is
    // pooled and keeps its concentration levels, as no single contaminant's risk or dose applies
    // to it.
    const bool pooled = request.costs.contaminantNumber > request.costs.numberOfContaminants;
    if (!pooled && !ExpressLevelsForAnalysis(inputs.session, request, built.levels, errors))
      return;
    curve = std::move(built);
    producers::CommitOutputs(std::move(out), results);
  });
}

} // namespace modGeneralModeling
