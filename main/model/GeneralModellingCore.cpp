#include "main/model/GeneralModellingCore.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/DecisionGoalSources.h"
#include "main/model/ProgressWindows.h"
#include "main/model/modGeneralModeling.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

namespace model {

namespace {
long SoftDataIndexOfCurrentContaminant() {
  const auto &index = modGlobalizedRoutines::galSoftDataSupport;
  const long id = modGlobalVariables::glChemicalId;
  return id >= 0 && id < static_cast<long>(index.size()) ? index[static_cast<size_t>(id)] : 0;
}
} // namespace

void GeneralModellingCore::ConfigureSpatialInclusions(long pictureContent, const colLayer *layers,
                                                      const clsGridDefinition *grid, clsErrorReport &errors,
                                                      const clsMediaData &media) {
  static const colLayer noLayers;
  static const clsGridDefinition noGrid;
  CurrentAnalyteData &analyte = modGlobalVariables::gCurrentAnalyte;
  const auto progress = CreateSingleProgress("", true);
  modGeneralModeling::ConfigureSpatialInclusions(
      pictureContent, analyte.sampleEastings, analyte.sampleNorthings, analyte.sampleDepths,
      layers ? *layers : noLayers, grid ? *grid : noGrid, analyte.blockIncluded, analyte.dataIncluded, errors,
      media, SoftDataIndexOfCurrentContaminant(), *progress);
}

void GeneralModellingCore::DetermineDecisionGoal(clsErrorReport &errors, bool showGoal) {
  using namespace modGlobalVariables;
  if (!gclsRiskParameters || !gclsMediaData || !gclsRemedialDesign || !gclsAnalysisTypes) {
    errors.setErrorID(91);
    errors.setErrorDescription(vbrt::StandardDescription(91));
    return;
  }
  const long marssimClass = gclsMARSSIMSampleDesign ? gclsMARSSIMSampleDesign->Class() : 0;
  modGeneralModeling::DetermineDecisionGoal(
      *gclsRiskParameters, glChemicalId, glNumberOfContaminants, *gclsMediaData, *gclsRemedialDesign,
      modGlobalizedRoutines::galContaminantAnalysisIndex, gasContaminantNames, *gclsAnalysisTypes,
      marssimClass, errors, showGoal, CurrentDecisionGoalSources());
}

void GeneralModellingCore::ReportModelValueStatistics(const std::vector<double> &blockValues,
                                                      const clsGridDefinition *grid, const colLayer *layers,
                                                      const std::vector<bool> &blockIncluded,
                                                      const std::string &contaminantName,
                                                      const colHTMLReports &reports) {
  if (!grid || !layers) {
    forms::MsgBox("No model values exist to calculate.");
    return;
  }
  modGeneralModeling::ReportModelValueStatistics(blockValues, *grid, *layers, blockIncluded, contaminantName,
                                                 reports);
}

} // namespace model
