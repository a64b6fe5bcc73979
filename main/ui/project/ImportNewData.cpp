// Importing more data into the open project: the settings are written first, the data
// are appended (or imported as the project's first data) under the creation progress
// window, and the project is loaded again from its working copy.
#include "main/ui/project/ImportNewData.h"

#include "main/core/ProgramWindows.h"
#include "main/core/Session.h"
#include "main/core/StoreFailure.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsQueryParameters.h"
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

// Whether the current date query is the range of an entry the analyst added and chose.
bool TheAnalystsRangeIsChosen() {
  const auto &query = kova::CurrentSession().Records().queryParameters;
  return query && query->RangeIsTheAnalysts();
}
} // namespace

void ReloadTheProjectFromItsWorkingCopy(const std::string &change) {
  using namespace modGlobalVariables;
  if (!kova::CurrentSession().ProjectDatabase())
    return;
  const std::string workingCopy = kova::CurrentSession().WorkingCopyName();
  const std::string projectPath = kova::CurrentSession().ProjectFileName();
  // The file keeps the current date query's dates, not which entry of the data query step it
  // is: the analyst's own entry stays the chosen one through the reload.
  const bool theAnalystsRange = TheAnalystsRangeIsChosen();
  kova::CurrentSession().ProjectDatabase()->Close();
  kova::CurrentSession().ForgetProjectDatabase();
  // The reset keeps the working copy: it holds the changed data until the next save.
  gbDeleteWorkingCopyOnRelease = false;
  modMiscellaneousCode::ResetSession();
  CreateGlobalObjects();
  gbDeleteWorkingCopyOnRelease = true;
  kova::CurrentSession().SetWorkingCopyName(workingCopy);
  kova::CurrentSession().SetProjectFileName(projectPath);
  kova::CurrentSession().TakeProjectDatabase(dao::DBEngine().Workspaces(0).OpenDatabase(workingCopy));
  // A load that fails, a failed write on the way to the first step among them, closes the
  // project. The working copy holds the change and all work since the last save: the reset
  // that closes the project keeps it.
  const auto closeKeepingTheWorkingCopy = [&](const std::string &reason) {
    gbDeleteWorkingCopyOnRelease = false;
    modMiscellaneousCode::ResetSession();
    gbDeleteWorkingCopyOnRelease = true;
    Message("An error occurred while loading " + projectPath + " again after " + change + reason + ". " +
            projectPath +
            " has not been changed. The changed data and the work since the last save are kept in " +
            workingCopy + ".");
  };
  if (!LoadTheWorkspace(*kova::CurrentSession().ProjectDatabase())) {
    closeKeepingTheWorkingCopy("");
    return;
  }
  if (const auto &query = kova::CurrentSession().Records().queryParameters)
    query->setRangeIsTheAnalysts(theAnalystsRange);
  gbProjectIsLoading = true;
  try {
    ShowFirstItemAfterLoad();
  } catch (const kova::StoreFailure &e) {
    gbProjectIsLoading = false;
    closeKeepingTheWorkingCopy(" (" + e.Description() + ")");
    return;
  }
  gbProjectIsLoading = false;
  // The reset gave the main window its title without a project: the project is open again.
  ShowTheProjectInTheMainTitle();
}

void ImportNewData() {
  using namespace modGlobalVariables;
  if (!kova::CurrentSession().ProjectDatabase())
    return;
  if (!kova::CurrentSession().ProjectHasSampleData() &&
      !design::ConfirmImportWithMARSSIMDesigns(kova::CurrentSession().Records().marssimSampleDesigns.get()))
    return;
  if (!ui::RunShowingFailure(
          [] { UpdateAllSettings(*kova::CurrentSession().ProjectDatabase(), nullptr, 0); }))
    return;
  kova::Feedback &progress = kova::Windows().CreationProgressFeedback();
  bool ok = false;
  if (kova::CurrentSession().ProjectHasSampleData()) {
    modDatabaseOperations::AppendDataToProjectFile(
        *kova::CurrentSession().ProjectDatabase(), kova::CurrentSession().DataColumns().count,
        kova::CurrentSession().DataColumns().names, kova::CurrentSession().DataColumns().primary,
        {.names = kova::CurrentSession().Contaminants().names,
         .casNumbers = kova::CurrentSession().Contaminants().casNumbers,
         .media = kova::CurrentSession().Contaminants().mediumOf,
         .includedFlags = kova::CurrentSession().Contaminants().included},
        *kova::CurrentSession().Records().mediaData, *kova::CurrentSession().Records().analysisTypes,
        *kova::CurrentSession().Records().layerDesigns, TheAnalystsRangeIsChosen(), progress, ok);
  } else {
    modDatabaseOperations::ImportFirstDataIntoProject(
        *kova::CurrentSession().ProjectDatabase(), kova::CurrentSession().Contaminants().count,
        *kova::CurrentSession().Records().analysisTypes, *kova::CurrentSession().Records().mediaData,
        *kova::CurrentSession().Records().layerDesigns, progress, ok);
    StepPanelHost &host = CurrentStepPanelHost();
    if (kova::CurrentSession().Records().layers && host.MainFormIsLoaded() && host.LayerList())
      vbrt::IgnoreErrors([&host] {
        modDatabaseOperations::FillLayerCombo(*kova::CurrentSession().Records().layers, *host.LayerList());
      });
  }
  kova::Windows().HideCreationProgress();
  if (!ok)
    return;
  ReloadTheProjectFromItsWorkingCopy("the import");
}

} // namespace modGlobalizedRoutines
