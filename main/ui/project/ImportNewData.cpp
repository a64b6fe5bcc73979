// Importing more data into the open project: the settings are written first, the data
// are appended (or imported as the project's first data) under the creation progress
// window, and the project is loaded again from its working copy.
#include "main/ui/project/ImportNewData.h"

#include "main/core/ProgramWindows.h"
#include "main/core/StoreFailure.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/ShowFailure.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/design/frmMARSSIMDesignReport.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

namespace modGlobalizedRoutines {

namespace {
void Message(const std::string &text) {
  forms::MsgBox(QString::fromStdString(text), forms::vbOKOnly);
}
} // namespace

void ReloadTheProjectFromItsWorkingCopy(const std::string &change) {
  using namespace modGlobalVariables;
  if (!gdbKOVAFile)
    return;
  const std::string workingCopy = gsWorkingCopyName;
  const std::string projectPath = gsKOVAFileName;
  gdbKOVAFile->Close();
  gdbKOVAFile.reset();
  // The reset keeps the working copy: it holds the changed data until the next save.
  gbDeleteWorkingCopyOnRelease = false;
  modMiscellaneousCode::ResetSession();
  CreateGlobalObjects();
  gbDeleteWorkingCopyOnRelease = true;
  gsWorkingCopyName = workingCopy;
  gsKOVAFileName = projectPath;
  gdbKOVAFile = dao::DBEngine().Workspaces(0).OpenDatabase(workingCopy);
  // A load that fails, a failed write on the way to the first step among them, closes the
  // project. The working copy holds the change and all work since the last save: the reset
  // that closes the project keeps it.
  const auto closeKeepingTheWorkingCopy = [&](const std::string &reason) {
    gbDeleteWorkingCopyOnRelease = false;
    modMiscellaneousCode::ResetSession();
    gbDeleteWorkingCopyOnRelease = true;
    Message("An error occured while loading " + projectPath + " again after " + change + reason + ". " +
            projectPath +
            " has not been changed. The changed data and the work since the last save are kept in " +
            workingCopy + ".");
  };
  if (!LoadTheWorkspace(*gdbKOVAFile)) {
    closeKeepingTheWorkingCopy("");
    return;
  }
  gbProjectIsLoading = true;
  try {
    ShowFirstItemAfterLoad();
  } catch (const kova::StoreFailure &e) {
    gbProjectIsLoading = false;
    closeKeepingTheWorkingCopy(" (" + e.Description() + ")");
    return;
  }
  gbProjectIsLoading = false;
}

void ImportNewData() {
  using namespace modGlobalVariables;
  if (!gdbKOVAFile)
    return;
  if (!gbKOVAFileHasHardData && !design::ConfirmImportWithMARSSIMDesigns(gcolMARSSIMSampleDesigns.get()))
    return;
  if (!ui::RunShowingFailure([] { UpdateAllSettings(*gdbKOVAFile, nullptr, 0); }))
    return;
  kova::Feedback &progress = kova::Windows().CreationProgressFeedback();
  bool ok = false;
  if (gbKOVAFileHasHardData) {
    modDatabaseOperations::AppendDataToProjectFile(
        *gdbKOVAFile, glDataColumnCount, gasDataColumnNames, galPrimaryDataColumns,
        {.names = gasContaminantNames,
         .casNumbers = gasCASNumbers,
         .media = galContaminantMediaType,
         .includedFlags = gabContaminantIsIncluded},
        *gclsMediaData, *gclsAnalysisTypes, *gcolLayerDesigns, progress, ok);
  } else {
    modDatabaseOperations::ImportFirstDataIntoProject(*gdbKOVAFile, glNumberOfContaminants,
                                                      *gclsAnalysisTypes, *gclsMediaData, *gcolLayerDesigns,
                                                      progress, ok);
    StepPanelHost &host = CurrentStepPanelHost();
    if (gcolLayer && host.MainFormIsLoaded() && host.LayerList())
      vbrt::IgnoreErrors([&host] { modDatabaseOperations::FillLayerCombo(*gcolLayer, *host.LayerList()); });
  }
  kova::Windows().HideCreationProgress();
  if (!ok)
    return;
  ReloadTheProjectFromItsWorkingCopy("the import");
}

} // namespace modGlobalizedRoutines
