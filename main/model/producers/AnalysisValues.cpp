/*
 * Turns sample values into the figures shown for the selected analysis: ecological ratios or
 * doses, human health risk, or the values unchanged for any other selection. ValuesForTheAnalysis
 * picks the branch, and the risk services fill `shown`.
 */
#include "main/model/producers/AnalysisValues.h"

#include "main/analysis/EcologicalRiskServices.h"
#include "main/analysis/HumanHealthRiskServices.h"
#include "main/core/clsErrorReport.h"
#include "main/model/producers/ProducerContract.h"

namespace producers {

namespace {

constexpr long kHumanHealth = 2, kEcological = 3;
constexpr long kBenchmarkRatios = 1, kDailyDoses = 2;

// The analyst chose the benchmark or receptor with the decision goal; it is not asked again.
bool EcologicalValues(kova::Session &session, const std::vector<double> &values,
                      const AnalysisOfValues &analysis, std::vector<double> &shown, clsErrorReport &errors) {
  auto &eco = analysis::CurrentEcologicalRiskServices();
  // Starts as false, so a decision basis other than the two handled below calls no service and
  // ends in the refusal.
  bool ok = false;
  if (analysis.ecologicalDecisionBasis == kBenchmarkRatios)
    eco.RetrieveBenchmarkRatios(session, analysis.contaminantName, values, shown, false, ok);
  else if (analysis.ecologicalDecisionBasis == kDailyDoses)
    eco.RetrieveDailyDose(session, analysis.contaminantName, values, shown, false, ok);
  if (!ok)
    Refuse(errors, kUnavailableEcologicalBenchmarkText);
  return ok;
}

} // namespace

bool ValuesForTheAnalysis(kova::Session &session, const std::vector<double> &sampleValues,
                          long contaminantNumber, const AnalysisOfValues &analysis,
                          std::vector<double> &shown, clsErrorReport &errors) {
  if (analysis.selectedAnalysis == kEcological)
    return EcologicalValues(session, sampleValues, analysis, shown, errors);
  if (analysis.selectedAnalysis != kHumanHealth) {
    // Other analyses show the sample values as they are and leave the error record alone.
    shown = sampleValues;
    return true;
  }
  analysis::CurrentHumanHealthRiskServices().ProduceRiskForOneContaminant(session, contaminantNumber, true,
                                                                          sampleValues, shown, errors);
  // Success is read from the error record, so an error already in it on entry and not cleared
  // would also give false.
  return errors.ErrorID() == 0;
}

} // namespace producers
