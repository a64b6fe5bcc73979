#include "main/ui/commands/ProgramRiskLibrary.h"

#include "main/analysis/MARSSIMDataAnalysisSetup.h"
#include "main/core/Feedback.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/design/MARSSIMDataAnalysis.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/results/ReportHandOver.h"
#include "main/ui/ShowFailure.h"
#include "main/ui/design/frmMARSSIMDataAnalysisMatchup.h"
#include "platform/vbrt/RtError.h"

using namespace modGlobalVariables;

namespace commands {

namespace {

long BackgroundMatchOf(long contaminant) {
  const auto &matches = modGlobalizedRoutines::galBackgroundMatches;
  const auto k = static_cast<size_t>(contaminant);
  return k < matches.size() ? matches[k] : 0;
}

bool MatchADesign(const std::string &designName, const std::vector<std::string> &names, long &selected,
                  bool &skipped) {
  frmMARSSIMDataAnalysisMatchup matchup;
  bool ok = false;
  matchup.ShowTheForm(designName, names, selected, ok, skipped);
  return ok;
}

} // namespace

void ProgramRiskLibrary::PerformMARSSIMDataAnalysis() {
  if (!gclsMARSSIMSampleDesign || !gdbKOVAFile || !gcolLayer)
    return;
  modGeneralModeling::MARSSIMDataAnalysisRequest request;
  request.survey = gclsMARSSIMSampleDesign.get();
  request.project = gdbKOVAFile.get();
  request.test = gclsMARSSIMSampleDesign->StatisticalTest();
  request.media = gclsMediaData.get();
  request.duplicates = gclsDuplicatesData.get();
  request.numberOfContaminants = glNumberOfContaminants;
  request.query = gclsQueryParameters.get();
  request.fieldNames = modGlobalizedRoutines::gasDataColumnNames;
  request.primaryDataColumns = modGlobalizedRoutines::galPrimaryDataColumns;
  request.contaminant = glChemicalId;
  request.backgroundMatch = BackgroundMatchOf(glChemicalId);
  request.contaminantNames = &gasContaminantNames;
  request.layers = gcolLayer.get();
  // The library writes into the report's working copy while the viewer has let go of it.
  const results::ReportPlace report = results::ReleaseCurrentReport();
  request.reportDirectory = report.directory;
  request.reportName = report.workingReportName;
  kova::Feedback quiet;
  bool ok = false;
  ui::RunShowingFailure([&] { modGeneralModeling::PerformMARSSIMDataAnalysis(request, ok, quiet); });
  results::ReloadCurrentReport();
}

void ProgramRiskLibrary::SetupMARSSIMDataAnalysis(bool &ok) {
  ok = false;
  if (!gdbKOVAFile || !gclsAnalysisTypes || !gcolMARSSIMSampleDesigns)
    return;
  std::vector<bool> registered;
  std::vector<long> indexes;
  ui::RunShowingFailure([&] {
    modAnalysisFunctions::SetupMARSSIMDataAnalysis(
        *gdbKOVAFile, glNumberOfContaminants, gasContaminantNames, gasCASNumbers, galContaminantMediaType,
        gcolMARSSIMSampleDesigns, registered, indexes, *gclsAnalysisTypes, MatchADesign, ok);
  });
}

void ProgramRiskLibrary::RefreshAnalysisState() {
  if (!gdbKOVAFile || !gclsAnalysisTypes)
    return;
  ui::RunShowingFailure([&] { mSupport.RefreshAnalysisState(); });
}

} // namespace commands
