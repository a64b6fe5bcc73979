/*
 * Holds the steps shared by the risk commands: selecting, deleting and rematching analyses,
 * choosing their statistics, and bringing the lists, menus and picture up to date afterwards. The
 * project's tables are the authority, because a refresh reads the analysis types back over those
 * in memory; changes are therefore written before any refresh. A rematch is taken into the session
 * only after its transaction is committed. The refill routines finish by choosing an entry of the
 * data name list and redrawing the picture.
 */
#include "main/ui/commands/RiskAnalysisSupport.h"

#include <QString>

#include <algorithm>

#include "main/analysis/modAnalysisFunctions.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/AnalysisTypeChange.h"
#include "main/ui/MainWindowHost.h"
#include "main/ui/RiskCommandSupport.h"
#include "main/ui/ShowFailure.h"
#include "main/ui/mainwindow/RiskCommandWindows.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/dao/Database.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

using namespace modGlobalVariables;
using namespace riskcommands;

namespace commands {

// Needs the session's analysis types and an open project. The order matters: the selection is set
// first, because the combo box, the refresh and the data name list are all built from the analysis
// types that hold it.
void RiskAnalysisSupport::SelectAnalysisAndRebuildDataNames(long analysis) {
  try {
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(analysis);
    // Without media data the analysis combo box keeps its content, and the rest of the rebuild
    // still runs.
    if (kova::CurrentSession().Records().mediaData)
      mHost.FillInTheAnalysisTypeComboBox(*kova::CurrentSession().Records().analysisTypes,
                                          *kova::CurrentSession().Records().mediaData);
    RefreshAnalysisState();
    controlpanel::ChangeTheAnalysisType(mHost.DataNameList());
    ChooseTheDataNameShown();
  } catch (const vbrt::RtError &error) {
    ShowRefreshFailure(error);
  }
}

void RiskAnalysisSupport::ChooseTheDataNameShown() {
  forms::FormsComboBox &list = mHost.DataNameList();
  // A refilled list may have no selection, and an index of -1 then becomes 0, the first entry; an
  // index of 4 stays 4. An empty list has nothing to choose and is skipped.
  if (list.ListCount() > 0)
    mHost.ChooseListEntry(list, std::max(0, list.ListIndex()));
}

// Reads the analysis types again from the project, so a change held only in memory is overwritten
// here. The open database is a precondition, since it is dereferenced unchecked.
void RiskAnalysisSupport::RefreshAnalysisState() {
  bool ok = false;
  modDatabaseOperations::ReadAnalysisTypeTable(*kova::CurrentSession().ProjectDatabase(),
                                               *kova::CurrentSession().Records().analysisTypes, ok);
  // The label list belongs to the control panel, so it is refilled only when the panel is loaded;
  // the menus and the picture are updated either way.
  if (mHost.ControlPanelIsLoaded()) {
    // "(None)" stays chosen when it was; the list's refill picks nothing by itself.
    const bool noLabels = mHost.LabelList().Text() == "(None)";
    mHost.ControlPanel().FillInTheLabelComboBox();
    if (noLabels) {
      // The earlier value is put back instead of plain false, so a caller that already suppresses
      // click events still does so afterwards.
      const bool suppressed = gbSuppressClickEvent;
      gbSuppressClickEvent = true;
      mHost.LabelList().SetText("(None)");
      gbSuppressClickEvent = suppressed;
    }
  }
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
  plot::CurrentPictureDispatcher().MasterGraphControl();
}

bool RiskAnalysisSupport::DetectIDsAreAvailable() const {
  // Entry 6 of the primary data columns must exist and differ from -1. Six entries give false, as
  // do seven whose last is -1; the size test comes first so the index is never out of range.
  const auto &columns = kova::CurrentSession().DataColumns().primary;
  return columns.size() > 6 && columns[6] != -1;
}

void RiskAnalysisSupport::UseExposureStatisticsOptionsForm(clsAnalysisTypes &analysisTypes,
                                                           bool detectIDsAreAvailable, bool &canceled) {
  UseStatisticsOptionsForm(true, analysisTypes, detectIDsAreAvailable, canceled);
}

void RiskAnalysisSupport::UseScreeningStatisticsOptionsForm(clsAnalysisTypes &analysisTypes,
                                                            bool detectIDsAreAvailable, bool &canceled) {
  UseStatisticsOptionsForm(false, analysisTypes, detectIDsAreAvailable, canceled);
}

void RiskAnalysisSupport::ChooseExposureStatistic() {
  if (!kova::CurrentSession().Records().analysisTypes)
    return;
  bool canceled = false;
  UseExposureStatisticsOptionsForm(*kova::CurrentSession().Records().analysisTypes, DetectIDsAreAvailable(),
                                   canceled);
}

void RiskAnalysisSupport::ChooseScreeningStatistic() {
  if (!kova::CurrentSession().Records().analysisTypes)
    return;
  bool canceled = false;
  UseScreeningStatisticsOptionsForm(*kova::CurrentSession().Records().analysisTypes, DetectIDsAreAvailable(),
                                    canceled);
}

// Shared by the exposure and screening commands, with the flag deciding which code is read and
// written. The code is changed in memory, then saved, and put back if the save does not succeed.
void RiskAnalysisSupport::UseStatisticsOptionsForm(bool exposure, clsAnalysisTypes &analysisTypes,
                                                   bool detectIDsAreAvailable, bool &canceled) {
  const long analysis = analysisTypes.SelectedAnalysis();
  const long stored =
      exposure ? analysisTypes.ExposureStatistic(analysis) : analysisTypes.ScreeningStatistic(analysis);
  // Both values start from the stored code, so a form that changes nothing leaves chosen equal to
  // stored and the method ends without writing.
  long current = stored;
  long chosen = stored;
  CurrentRiskCommandWindows().ShowStatisticalOptions(exposure, current, chosen, detectIDsAreAvailable,
                                                     canceled);
  if (canceled || chosen == stored)
    return;
  // One setter serves both the change and its reversal, so the two cannot touch different
  // statistics.
  const auto setCode = [&](long code) {
    if (exposure)
      analysisTypes.setExposureStatistic(analysis, code);
    else
      analysisTypes.setScreeningStatistic(analysis, code);
  };
  setCode(chosen);
  // The delete and refresh commands read the analysis types back from the project, so a
  // choice that is not stored at once would be lost there.
  if (!kova::CurrentSession().ProjectDatabase())
    return;
  bool written = false;
  modDatabaseOperations::SaveAnalysisTypeTable(*kova::CurrentSession().ProjectDatabase(), analysisTypes,
                                               written);
  // With 2 stored and 3 chosen, a failed save returns the memory to 2, matching what the next read
  // from the project would bring.
  if (!written)
    setCode(stored);
}

// Reads the analysis's assignments, lets the caller's function choose a replacement for entry c,
// relinks the assignments that share it within the given scope, and writes the changed rows. No
// choice ends the method before anything is written or refilled.
void RiskAnalysisSupport::RematchAssignment(long analysis, long c, const std::function<bool(long)> &inScope,
                                            const ReplacementChoice &choose) {
  try {
    const std::string indexTable =
        modAnalysisFunctions::IndexTableName(*kova::CurrentSession().Records().analysisTypes, analysis);
    Assignments a = ReadAssignments(indexTable);
    // Opened before the choice is made, so the row updates fall under one transaction; leaving
    // without a replacement means Commit is never reached.
    projecttables::Transaction tx;
    const std::optional<Rematch> rematch = choose(a, static_cast<size_t>(c));
    if (!rematch)
      return;
    // Changes the local copy and returns the entries it touched, so only those rows are written
    // and later taken over.
    const std::vector<long> relinked =
        RelinkSharedAssignments(a, c, kova::CurrentSession().Contaminants().count, inScope, *rematch);
    modAnalysisFunctions::UpdateIndexTableRows(*kova::CurrentSession().ProjectDatabase(), indexTable,
                                               relinked, a.names, a.casNumbers, a.indexes);
    tx.Commit();
    // Must follow Commit: when the write or the commit throws, this line is skipped and the
    // session does not receive assignments the project lacks.
    TakeRematchedAssignments(a, relinked, c);
  } catch (const vbrt::RtError &error) {
    ShowStoreFailure(error);
    // After a failure only the menus and tool bar are brought up to date; the data names are not
    // refilled, as no rematch was taken over.
    mHost.ControlMenuAndToolBarPropertiesOfMainForm();
    return;
  }
  RefillDataNamesAfterRematch();
}

// Works in a fixed order: confirm, delete, read the analysis types back, run the caller's
// follow-up, then rebuild the lists. Anything but Yes leaves the project untouched.
void RiskAnalysisSupport::DeleteAnalysisAfterYes(const std::string &question, long analysis,
                                                 const std::function<void()> &afterRead) {
  if (forms::MsgBox(QString::fromStdString(question), forms::vbYesNo) != forms::vbYes)
    return;
  // An interrupted removal keeps the analysis; the analyst's Yes here is the confirmation.
  bool deleted = false;
  // Both results count: a removal that threw has been shown to the analyst, and one that returned
  // without setting the flag also stops here, before any list is rebuilt.
  if (!ui::RunShowingFailure([&] {
        deleted =
            modAnalysisFunctions::DeleteAnalysis(*kova::CurrentSession().ProjectDatabase(),
                                                 *kova::CurrentSession().Records().analysisTypes, analysis);
      }) ||
      !deleted)
    return;
  // A failed read has been told; the lists are rebuilt from what was read.
  bool read = false;
  modDatabaseOperations::ReadAnalysisTypeTable(*kova::CurrentSession().ProjectDatabase(),
                                               *kova::CurrentSession().Records().analysisTypes, read);
  // The follow-up is optional. It runs after the read and before the rebuild, so it sees the new
  // analysis types and its changes can still reach the lists.
  if (afterRead)
    afterRead();
  // The deleted analysis may have been the selected one, so the selection moves to analysis 1.
  SelectAnalysisAndRebuildDataNames(1);
}

// Rebuilds the data name list for the current medium from the session's contaminants. A failure is
// shown, and the menus are updated in either case.
void RiskAnalysisSupport::RefillDataNamesAfterRematch() {
  try {
    const long medium = CurrentMedium();
    // A negative medium becomes a huge unsigned value, so the same size tests below reject it
    // along with one past the end; both then give a count of 0.
    const auto m = static_cast<size_t>(medium);
    const long count = m < kova::CurrentSession().Contaminants().countPerMedium.size()
                           ? kova::CurrentSession().Contaminants().countPerMedium[m]
                           : 0;
    // Stands in when the medium has no contaminant list. It must stay a named local, because the
    // reference below may bind to it until the combo is filled.
    const std::vector<long> none(1, 0);
    const std::vector<long> &ofMedium = m < kova::CurrentSession().Contaminants().ofMedium.size()
                                            ? kova::CurrentSession().Contaminants().ofMedium[m]
                                            : none;
    // Pooled data is withheld for medium 10 and, whatever the medium, while the MARSSIM data
    // analysis is selected.
    const bool offerPooledData =
        medium != 10 && kova::CurrentSession().Records().analysisTypes->SelectedAnalysis() !=
                            kova::analyses::kMARSSIMDataAnalysis;
    modDatabaseOperations::FillAnalyteCombo(
        kova::CurrentSession().ProjectDatabase().get(), count, kova::CurrentSession().Contaminants().included,
        ofMedium, *kova::CurrentSession().Records().mediaData, kova::CurrentSession().Contaminants().names,
        galContaminantOfAnalytePosition, mHost.DataNameList(), offerPooledData,
        kova::CurrentSession().Selection(), kova::CurrentSession().Contaminants().count + 1);
    // Comes after the refill and before the redraw, so the picture is drawn for an entry of the
    // new list.
    ChooseTheDataNameShown();
    plot::CurrentPictureDispatcher().MasterGraphControl();
  } catch (const vbrt::RtError &error) {
    ShowRefreshFailure(error);
  }
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
}

} // namespace commands
