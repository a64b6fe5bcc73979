/*
 * Carries the human-health risk analysis from its set-up to its tables. The set-up runs the
 * library's wizard inside a transaction and copies its matches into the analysis's index table and
 * the session's analysis types, where the tool bar's two tables later find their statistics.
 * Commands that let the library work on a report have the loaded report prepared before the
 * library is called. The tool bar commands branch on the selected analysis and pass an ecological
 * or custom one to its own command object. The statistic choosers, the relink and the deletion go
 * through the shared analysis support.
 */
#include "main/ui/commands/HumanHealthCommands.h"

#include "main/ui/MainWindowHost.h"
#include "main/ui/commands/CustomCommands.h"
#include "main/ui/commands/EcologicalCommands.h"
#include "main/ui/commands/RiskAnalysisSupport.h"

#include <QMdiSubWindow>

#include "main/analysis/RiskScreening.h"
#include "main/analysis/modAnalysisFunctions.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/AnalysisTypeChange.h"
#include "main/ui/FileDialogs.h"
#include "main/ui/RiskCommandSupport.h"
#include "main/ui/ShowFailure.h"
#include "main/ui/mainwindow/RiskCommandWindows.h"
#include "main/ui/modDatabaseOperations.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"
#include "risklib/humanhealth/HumanHealth.h"
#include "risklib/humanhealth/HumanHealthRiskSetup.h"
#include "risklib/humanhealth/HumanHealthTable.h"
#include "risklib/humanhealth/SingleToxicologicalRelink.h"

using namespace modGlobalVariables;
using namespace riskcommands;

namespace commands {

namespace {

using kova::analyses::kEcological;
using kova::analyses::kHumanHealth;

// The target risk and target hazard index the human-health tables are drawn up for; 0 each
// while the project has no risk record.
struct Targets {
  double risk = 0, index = 0;
};

Targets TargetsOf(const kova::Session &session) {
  const auto &risk = session.Records().riskParameters;
  return risk ? Targets{risk->TargetRisk(), risk->TargetIndex()} : Targets{};
}

// Human-health media: surface water, soil, groundwater and sediment.
bool IsHumanHealthMedium(long medium) {
  // A medium outside this range, such as 5, is not passed to the wizard, gets index 0 in the
  // analysis's index table and ends the relink before a file is asked for.
  return medium >= 1 && medium <= 4;
}

// A new human-health table whose report-updated event the window receives; the window
// has nothing to do when it comes.
std::shared_ptr<HumanHealthTable> NewHumanHealthTable() {
  std::shared_ptr<HumanHealthTable> table = plova::Create<HumanHealthTable>();
  table->KOVAHTMLReportWasUpdated = [](long) {};
  return table;
}

// The project's own tables, and those of its analyses, which no scenario parameters file
// may replace.
std::function<bool(const std::string &)> ProjectKeepsTable(const clsAnalysisTypes &types) {
  // The names are gathered now and copied into the returned function, so it does not refer to the
  // analysis types once this call is over. An analysis added or renamed later is not known to it.
  std::vector<std::string> analysisTables;
  for (long a = 1; a <= types.Number(); ++a) {
    analysisTables.push_back(types.Name(a));
    analysisTables.push_back(modAnalysisFunctions::IndexTableName(types, a));
  }
  return [analysisTables](const std::string &name) {
    if (modAnalysisFunctions::IsReservedTableName(name))
      return true;
    // Case is ignored, so a table "SOIL" counts as the project's own when an analysis is named
    // "Soil".
    for (const std::string &table : analysisTables)
      if (QString::fromStdString(table).compare(QString::fromStdString(name), Qt::CaseInsensitive) == 0)
        return true;
    return false;
  };
}

} // namespace

void HumanHealthCommands::mnuHumanHealthRiskSetup() {
  // The analysis types are dereferenced throughout what follows, so without them or a database
  // only the menus are refreshed.
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().analysisTypes) {
    mHost.ControlMenuAndToolBarPropertiesOfMainForm();
    return;
  }
  const long n = kova::CurrentSession().Contaminants().count;
  bool stored = false;
  try {
    // The names and CAS numbers come from the index table of analysis 1, addressed by contaminant
    // number from 1 to n. The same object is later overwritten with the wizard's matches and
    // written out as the human-health index table, so analysis 1 keeps its own rows.
    Assignments general = ReadAssignments(
        modAnalysisFunctions::IndexTableName(*kova::CurrentSession().Records().analysisTypes, 1));
    std::unique_ptr<HumanHealthRiskSetup> setup = plova::Create<HumanHealthRiskSetup>();
    // The library is given the contaminants of the human-health media only, one after another.
    for (long i = 1; i <= n; ++i) {
      if (!IsHumanHealthMedium(MediumOf(i)))
        continue;
      setup->SetOfCasNumbers.push_back(general.casNumbers[static_cast<size_t>(i)]);
      setup->SetOfContaminantNames.push_back(general.names[static_cast<size_t>(i)]);
    }
    setup->TargetDatabaseForRiskSetup = kova::CurrentSession().ProjectDatabase().get();
    setup->RiskHasBeenPreviouslySetup = kova::CurrentSession().Records().analysisTypes->Setup(kHumanHealth);
    // The database pages open in the folder where the templates and worked examples ship.
    setup->ChemicalDatabaseName = forms::AppPaths::installDataFolder().toStdString() + "/";
    setup->ScenarioDatabaseName = setup->ChemicalDatabaseName;
    setup->ProjectKeepsTable = ProjectKeepsTable(*kova::CurrentSession().Records().analysisTypes);
    // The wizard's tables and the analysis's own rows are written together or not at all.
    projecttables::Transaction tx;
    // If the wizard ends without a set-up, or an error is thrown on the way, the Commit below is
    // not reached and nothing done under the transaction is kept.
    setup->ShowRiskWizard();
    if (setup->RiskIsNowSetup) {
      // Changes are made to a copy, which replaces the session's analysis types only after the
      // commit, so a failed write leaves the session as it was.
      clsAnalysisTypes types = *kova::CurrentSession().Records().analysisTypes;
      // The two statistic codes are given their starting values at the first set-up only; running
      // the wizard again keeps what the analyst has chosen since.
      if (!kova::CurrentSession().Settings().analysisIsSetUp.at(kHumanHealth)) {
        types.setExposureStatistic(kHumanHealth, 20);
        types.setScreeningStatistic(kHumanHealth, 16);
      }
      types.setSetup(kHumanHealth, true);
      if (setup->ResetToxicologicalParameters) {
        // The wizard numbers only the contaminants it was given, so k counts those while i runs
        // over all of them. With media 1, 5 and 3, contaminants 1 and 3 read the wizard's results
        // 1 and 2, and contaminant 2 gets index 0.
        long k = 0;
        for (long i = 1; i <= n; ++i) {
          const auto c = static_cast<size_t>(i);
          if (!IsHumanHealthMedium(MediumOf(i))) {
            general.indexes[c] = 0;
            continue;
          }
          const auto e = static_cast<size_t>(++k);
          // A position past the end of the wizard's list counts as unmatched. Such a contaminant
          // keeps its name and CAS number and gets index 0 below.
          general.registered[c] = e < setup->OfficiallyMatched.size() && setup->OfficiallyMatched[e];
          if (general.registered[c]) {
            general.casNumbers[c] = setup->ResultantCasNumbers.at(e);
            general.names[c] = setup->ResultantContaminantNames.at(e);
            general.indexes[c] = setup->SubsetRecordsetPointers.at(e);
          } else {
            general.indexes[c] = 0;
          }
        }
        // The index table is rewritten only when the wizard asks for the toxicological parameters
        // to be reset; otherwise the rows already stored stay in force.
        modAnalysisFunctions::WriteAnalysisIndexTable(
            *kova::CurrentSession().ProjectDatabase(), types, kHumanHealth, general.names, general.casNumbers,
            general.registered, general.indexes, n, kova::CurrentSession().Contaminants().mediumOf);
      }
      bool written = false;
      modDatabaseOperations::SaveAnalysisTypeTable(*kova::CurrentSession().ProjectDatabase(), types, written);
      // Raising here leads to the handler below without passing the commit, so the wizard's tables
      // are not kept without their analysis type record.
      if (!written)
        vbrt::Raise(3011, "AnalysisTypeTable could not be written");
      tx.Commit();
      *kova::CurrentSession().Records().analysisTypes = types;
      // Session state follows the commit, never the other way round. This flag is also what makes
      // the next set-up keep the chosen statistics.
      kova::CurrentSession().Settings().analysisIsSetUp.at(kHumanHealth) = true;
      stored = true;
    }
  } catch (const vbrt::RtError &error) {
    ShowStoreFailure(error);
  }
  // The new analysis is selected only once its tables are committed. The menu refresh after it
  // runs on failure too, since the handler above does not return.
  if (stored)
    mSupport.SelectAnalysisAndRebuildDataNames(kHumanHealth);
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
}

void HumanHealthCommands::CalculateRBGsMenu() {
  // The member takes over from the previous table command's table and keeps this one alive, with
  // its event handler, after the method has returned.
  mhHumanHealthTable = NewHumanHealthTable();
  auto &windows = CurrentRiskCommandWindows();
  // The loaded report is prepared before the screening runs and updated when it is done. Keep the
  // two calls around the library call in this order.
  windows.PrepareCurrentlyLoadedReportForOutsideControl();
  const Targets targets = TargetsOf(kova::CurrentSession());
  analysis::CurrentRiskScreening().ShowPRGTable(kova::CurrentSession(), *mhHumanHealthTable, targets.risk,
                                                targets.index);
  windows.UpdateTheReportAfterAnExternalSourceHasModified();
}

// Draws up the screening table of the selected analysis. Only the human-health branch can give
// false; the ecological and custom screens report nothing back, and without analysis types the
// command ends with true after showing the plot window.
bool HumanHealthCommands::TableScreenTool() {
  mHost.ShowThePlotWindow();
  if (!kova::CurrentSession().Records().analysisTypes)
    return true;
  if (kova::CurrentSession().Records().analysisTypes->SelectedAnalysis() == kHumanHealth) {
    auto &windows = CurrentRiskCommandWindows();
    windows.PrepareCurrentlyLoadedReportForOutsideControl();
    mhHumanHealthTable = NewHumanHealthTable();
    const bool blockEstimates = CurrentPictureHoldsConcentrations();
    // The targets are read at each run, so a change made to the risk record since the last table
    // is taken up here.
    const Targets targets = TargetsOf(kova::CurrentSession());
    bool ok = false;
    analysis::CurrentRiskScreening().ShowPRGScreenTable(
        kova::CurrentSession(), *mhHumanHealthTable, blockEstimates,
        kova::CurrentSession().Records().analysisTypes->ScreeningStatistic(kHumanHealth), targets.risk,
        targets.index, ok);
    windows.UpdateTheReportAfterAnExternalSourceHasModified();
    if (!ok)
      return false;
  }
  if (kova::CurrentSession().Records().analysisTypes->SelectedAnalysis() == kEcological)
    mEcological.mnuBenchmarkScreen();
  if (kova::CurrentSession().Records().analysisTypes->CurrentAnalysisIsCustom())
    mCustom.mnuScreenAgainstCustomValues();
  return true;
}

// Works like the screening command but uses the exposure statistic and needs no targets. There is
// no branch for a custom analysis: with one selected, the plot window is shown and the result is
// true.
bool HumanHealthCommands::DataRiskTool() {
  mHost.ShowThePlotWindow();
  if (!kova::CurrentSession().Records().analysisTypes)
    return true;
  if (kova::CurrentSession().Records().analysisTypes->SelectedAnalysis() == kHumanHealth) {
    auto &windows = CurrentRiskCommandWindows();
    windows.PrepareCurrentlyLoadedReportForOutsideControl();
    mhHumanHealthTable = NewHumanHealthTable();
    const bool blockEstimates = CurrentPictureHoldsConcentrations();
    bool ok = false;
    analysis::CurrentRiskScreening().ShowRiskTable(
        kova::CurrentSession(), *mhHumanHealthTable, blockEstimates,
        kova::CurrentSession().Records().analysisTypes->ExposureStatistic(kHumanHealth), ok);
    if (!ok)
      return false;
    windows.UpdateTheReportAfterAnExternalSourceHasModified();
  }
  if (kova::CurrentSession().Records().analysisTypes->SelectedAnalysis() == kEcological)
    mEcological.mnuCalculateRatios();
  return true;
}

void HumanHealthCommands::mnuTargetRisk() {
  CurrentRiskCommandWindows().ShowTargetValues();
}

void HumanHealthCommands::mnuHHSetScreeningStatistics() {
  mSupport.ChooseScreeningStatistic();
}

void HumanHealthCommands::mnuHHSetExposureStatistics() {
  mSupport.ChooseExposureStatistic();
}

// Leads the analyst through a contaminant, a database file and a replacement profile; leaving any
// of these steps without a choice ends the command with the assignment unchanged.
void HumanHealthCommands::ToxicologicalLinkMenu() {
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().analysisTypes)
    return;
  auto &windows = CurrentRiskCommandWindows();
  bool ok = false;
  long c = 0;
  windows.ChooseContaminant(CurrentMedium(), kova::CurrentSession().CurrentContaminant(), ok, c);
  // The number is used as a position in lists that start at 1, so 0 or a number above the
  // contaminant count is turned away even when the chooser reports success.
  if (!ok || c < 1 || c > kova::CurrentSession().Contaminants().count)
    return;
  if (!IsHumanHealthMedium(CurrentMedium()))
    return;
  forms::CommonDialog dialog;
  std::string file;
  bool chosen = false;
  filedialogs::ShowFileDialog(dialog, true, "*.mdb", file,
                              "Microsoft Database(.mdb)|*.mdb|All Files (*.*)|*.*|", chosen);
  if (!chosen)
    return;
  // Every contaminant of the human-health media that shares c's profile (or, unregistered, its
  // name) follows it; entries of other media keep their own rows.
  mSupport.RematchAssignment(
      kHumanHealth, c, [](long i) { return IsHumanHealthMedium(MediumOf(i)); },
      [&](const Assignments &a, size_t k) -> std::optional<Rematch> {
        // Runs when the support object asks for a replacement for entry k, and uses a new library
        // object for that one question.
        std::unique_ptr<SingleToxicologicalRelink> relink = plova::Create<SingleToxicologicalRelink>();
        relink->CasNumber = a.casNumbers[k];
        relink->ChemicalName = a.names[k];
        relink->ToxicologicalDatabaseName = file;
        relink->ToxicologicalRecordSetName = "ToxicologicalProfiles";
        relink->UserToxicologicalRecordset =
            kova::CurrentSession().ProjectDatabase()->OpenRecordset("Chemical Parameters", dao::dbOpenTable);
        // An unregistered contaminant has no profile of its own to start from, so 0 is passed
        // instead of its stored index.
        relink->IndexInUserToxicologicalRecordset = a.registered[k] ? a.indexes[k] : 0;
        relink->ShowRelinkOptions();
        if (!relink->ReplacementWasSelected)
          return std::nullopt;
        // The index is copied out because the relink object is destroyed when this function
        // returns, while the function handed back is called later. It gives the same index for
        // whichever contaminant it is asked about, so all that follow the chosen one share one
        // profile.
        const long index = relink->IndexInUserToxicologicalRecordset;
        return Rematch{relink->ReplacementName, relink->ReplacementCasNumber,
                       [index](long) { return index; }};
      });
}

void HumanHealthCommands::mnuDeleteHumanHealthAnalysis() {
  // The human-health analysis is number 2 whatever analysis the list shows.
  if (kova::CurrentSession().ProjectDatabase() && kova::CurrentSession().Records().analysisTypes)
    mSupport.DeleteAnalysisAfterYes("Are you sure you want to delete your human health analysis?",
                                    kHumanHealth);
}

void HumanHealthCommands::ScenarioParametersMenu() {
  if (!kova::CurrentSession().ProjectDatabase())
    return;
  auto &windows = CurrentRiskCommandWindows();
  windows.PrepareCurrentlyLoadedReportForOutsideControl();
  // The temporary library object lives until this call returns, so the report is updated only
  // after the library has finished with it.
  plova::Create<HumanHealth>()->SetHumanHealthExposureParameters(*kova::CurrentSession().ProjectDatabase(),
                                                                 CurrentMedium(), CurrentReportFolder(),
                                                                 CurrentWorkingReportName());
  windows.UpdateTheReportAfterAnExternalSourceHasModified();
}

void HumanHealthCommands::ToxicologicalParametersMenu() {
  if (!kova::CurrentSession().ProjectDatabase())
    return;
  // The library object is created before the report is prepared, so a failure to create it leaves
  // the loaded report untouched.
  std::unique_ptr<HumanHealth> humanHealth = plova::Create<HumanHealth>();
  auto &windows = CurrentRiskCommandWindows();
  windows.PrepareCurrentlyLoadedReportForOutsideControl();
  humanHealth->SetHumanHealthContaminantToxicity(*kova::CurrentSession().ProjectDatabase(),
                                                 CurrentHumanHealthProfileName(), CurrentReportFolder(),
                                                 CurrentWorkingReportName());
  windows.UpdateTheReportAfterAnExternalSourceHasModified();
}

} // namespace commands
