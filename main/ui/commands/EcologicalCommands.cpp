/*
 * Runs the ecological risk menu commands by gathering contaminants, names and concentrations from
 * the current session and handing them to the risk library's windows. The six screening and dose
 * commands share RunEcologicalScreen, which RuleOf steers; the other commands call their window
 * directly. A command whose window works on the loaded report calls
 * PrepareCurrentlyLoadedReportForOutsideControl before it and
 * UpdateTheReportAfterAnExternalSourceHasModified after it, in that order. Contaminant lists,
 * names and concentrations are parallel vectors counted from 1, with a placeholder in slot 0. A
 * current contaminant number above the session's count means all included contaminants of the
 * medium.
 */
#include "main/ui/commands/EcologicalCommands.h"

#include "main/ui/MainWindowHost.h"
#include "main/ui/commands/RiskAnalysisSupport.h"

#include "main/analysis/RiskScreening.h"
#include "main/analysis/modAnalysisFunctions.h"
#include "main/analysis/modEcoRisk.h"
#include "main/analysis/modRiskFunctions.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureContentTests.h"
#include "main/project/ProjectTableSupport.h"
#include "main/project/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/RiskCommandSupport.h"
#include "main/ui/ShowFailure.h"
#include "main/ui/mainwindow/RiskCommandWindows.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"
#include "risklib/ecological/EcoBenchmarkScreening.h"
#include "risklib/ecological/EcoRisk.h"
#include "risklib/ecological/EcologicalRiskSetup.h"
#include "risklib/humanhealth/HumanHealth.h"

using namespace modGlobalVariables;
using namespace riskcommands;

namespace commands {

namespace {

using kova::analyses::kEcological;

// The benchmark commands and the dose command differ in their statistic, in when they
// take the current picture's block estimates and in the block statistic they then use.
struct EcoScreenRule {
  // The four fields are filled by position in RuleOf, so a change of their order here must be made
  // in each of its braces too.
  bool benchmark;      // passes the samples too
  bool exposure;       // exposure statistic (else screening)
  bool byContent8;     // block estimates only on the estimate map, content 8 (else on every picture of them)
  // A number other than 0 is passed to CalculateStatisticForValues and replaces the statistic
  // chosen for the analysis while blocks stand for the samples.
  long blockStatistic; // 0: ends on estimates
};

// The case numbers are the positions of EcoScreen's members: Values is 0, Screens 1 and Ratios 2.
// Reordering that enum, or inserting a member before Dose, would silently give a command another
// command's rule.
EcoScreenRule RuleOf(int command) {
  switch (command) {
  case 0: // benchmark table
    return {true, false, true, 0};
  case 1: // benchmark screens
    return {true, false, false, 6};
  case 2: // benchmark ratios
    return {true, true, true, 17};
  default: // daily exposure dose
    // Dose, RiskRatio and RadiationDose (3, 4 and 5) all arrive here: exposure statistic, no
    // samples, and blocks used on every picture of concentrations.
    return {false, true, false, 17};
  }
}

// The assigned names of the contaminants, as the selected analysis's index table holds them.
std::vector<std::string> AssignedNames(const std::vector<long> &contaminants) {
  // The index table is read anew on each call and belongs to the analysis selected at that moment,
  // so the same contaminant can have another name after the selection changes.
  const Assignments a = ReadAssignments(modAnalysisFunctions::IndexTableName(
      *kova::CurrentSession().Records().analysisTypes,
      kova::CurrentSession().Records().analysisTypes->SelectedAnalysis()));
  // The empty first name keeps the result in step with the input: contaminants {0, 3, 7} give {"",
  // name of 3, name of 7}. The loop starts at 1 for the same reason, and the 0 in front is never
  // looked up.
  std::vector<std::string> names{std::string()};
  for (size_t i = 1; i < contaminants.size(); ++i)
    names.push_back(a.names.at(static_cast<size_t>(contaminants[i])));
  return names;
}

// The soil analyte the current contaminant was registered as (the ecological tables are
// keyed by it); the contaminant's own name when it is not registered.
std::string RegisteredNameOfCurrentContaminant() {
  // A negative number becomes a huge size_t here, and 0 would hit the placeholder slot, so the
  // test below checks the signed number against 1 as well as the upper bound before it indexes
  // registered.
  const auto c = static_cast<size_t>(kova::CurrentSession().CurrentContaminant());
  const auto &registered = kova::CurrentSession().Contaminants().registered;
  if (kova::CurrentSession().CurrentContaminant() < 1 || c >= registered.size() || !registered[c])
    return CurrentContaminantName();
  // The list needs its own placeholder 0, which puts the wanted name in slot 1.
  return AssignedNames({0, kova::CurrentSession().CurrentContaminant()})[1];
}

} // namespace

// Sets up the ecological analysis from the assignments of analysis 1, not from those of the
// analysis now selected. The menu refresh and the return to step 1 at the end also run when there
// is no project, when the set-up is not completed and when a store failure has been shown.
void EcologicalCommands::mnuEcologicalRiskSetup() {
  if (kova::CurrentSession().ProjectDatabase() && kova::CurrentSession().Records().analysisTypes) {
    try {
      Assignments general = ReadAssignments(
          modAnalysisFunctions::IndexTableName(*kova::CurrentSession().Records().analysisTypes, 1));
      // The set-up works on a local copy of the flag, which is written back to the settings once
      // the call has ended.
      bool setUpSinceOpening = kova::CurrentSession().Settings().analysisIsSetUp.at(kEcological);
      // Starts false so that a set-up which fails before reporting success leaves the selected
      // analysis as it was.
      bool success = false;
      ui::RunShowingFailure([&] {
        modEcoRisk::SetupEcologicalRiskAnalysis(
            *kova::CurrentSession().ProjectDatabase(), general.names, general.casNumbers, general.registered,
            kova::CurrentSession().Contaminants().mediumOf, general.indexes,
            kova::CurrentSession().Contaminants().count, *kova::CurrentSession().Records().analysisTypes,
            // The source step opens in the folder where the template and worked example ship.
            setUpSinceOpening, forms::AppPaths::installDataFolder().toStdString(), success);
      });
      kova::CurrentSession().Settings().analysisIsSetUp.at(kEcological) = setUpSinceOpening;
      // The flag above is stored either way, but the ecological analysis becomes the selected one,
      // with its data names rebuilt, only after a successful set-up.
      if (success)
        mSupport.SelectAnalysisAndRebuildDataNames(kEcological);
    } catch (const vbrt::RtError &error) {
      ShowStoreFailure(error);
    }
  }
  mHost.ControlMenuAndToolBarPropertiesOfMainForm();
  CurrentRiskCommandWindows().ClickStep(1);
}

void EcologicalCommands::mnuViewBenchmarks() {
  RunEcologicalScreen(EcoScreen::Values);
}

void EcologicalCommands::mnuBenchmarkScreen() {
  RunEcologicalScreen(EcoScreen::Screens);
}

void EcologicalCommands::mnuCalculateRatios() {
  RunEcologicalScreen(EcoScreen::Ratios);
}

void EcologicalCommands::mnuShowDailyExposureDose() {
  RunEcologicalScreen(EcoScreen::Dose);
}

void EcologicalCommands::mnuShowDailyRiskRatio() {
  RunEcologicalScreen(EcoScreen::RiskRatio);
}

void EcologicalCommands::mnuShowDailyRadDose() {
  RunEcologicalScreen(EcoScreen::RadiationDose);
}

// Works in three stages: settle which contaminants are screened, find one concentration for each,
// then open the window that belongs to the command. An early return in the first two stages shows
// nothing from here and leaves the loaded report untouched.
void EcologicalCommands::RunEcologicalScreen(EcoScreen command) {
  kova::Session &session = kova::CurrentSession();
  if (!session.ProjectDatabase() || !session.Records().analysisTypes || !session.Records().mediaData)
    return;
  const EcoScreenRule rule = RuleOf(static_cast<int>(command));
  const long selected = session.Records().analysisTypes->SelectedAnalysis();
  // The benchmark table and screens use the screening statistic of the selected analysis; the
  // ratios and the three daily commands use its exposure statistic.
  const long statistic = rule.exposure ? session.Records().analysisTypes->ExposureStatistic(selected)
                                       : session.Records().analysisTypes->ScreeningStatistic(selected);
  auto &screening = analysis::CurrentRiskScreening();
  EcoBenchmarkScreening::Samples samples;
  // Both vectors start with their placeholder, so whatever is appended for a single contaminant
  // lands in slot 1. The pooled branch replaces screened as a whole.
  std::vector<long> screened{0};
  std::vector<double> concentrations{0.0};
  bool ok = false;
  try {
    // With a count of 12, the numbers 1 to 12 are single contaminants and 13 takes this branch.
    if (session.CurrentContaminant() > session.Contaminants().count) {
      const auto m = static_cast<size_t>(CurrentMedium());
      const std::vector<long> none(1, 0);
      // A medium that has no entry in the session's tables is passed as a count of 0 with a list
      // holding only the placeholder, so neither table is indexed past its end. A negative medium
      // ends the same way, because the cast to size_t makes it larger than any size.
      const std::vector<long> list = modRiskFunctions::CollectIncludedContaminantIndexes(
          m < session.Contaminants().countPerMedium.size() ? session.Contaminants().countPerMedium[m] : 0,
          m < session.Contaminants().ofMedium.size() ? session.Contaminants().ofMedium[m] : none,
          session.Contaminants().registered, session.Contaminants().included);
      // A size of 1 is the placeholder alone, meaning that no contaminant is left to screen.
      if (list.size() < 2)
        return;
      // The daily commands keep this full list; the benchmark commands go on to narrow it.
      screened = list;
      // The benchmark windows pair each analyte with its samples, so only the contaminants
      // that have samples are screened, and each keeps its own concentration.
      if (rule.benchmark) {
        screening.CalculateStatisticsForAllContaminants(session, list, screened, samples, ok);
        if (!ok || screened.size() < 2)
          return;
      }
      // Must follow the narrowing above, because the concentrations are worked out for the
      // contaminants in screened and are matched to their names by position.
      screening.CalculateRepresentativeConcentrations(session, screened, statistic, concentrations, ok);
      if (!ok)
        return;
    } else {
      const auto c = static_cast<size_t>(session.CurrentContaminant());
      const auto &registered = session.Contaminants().registered;
      // An unregistered contaminant ends the command, since the names used further on come from
      // the assignments.
      if (session.CurrentContaminant() < 1 || c >= registered.size() || !registered[c])
        return;
      screened.push_back(session.CurrentContaminant());
      // Blocks stand for the samples only where they are estimates of the concentration; a
      // dose, ratio or flag is no concentration to screen or to take a dose of.
      const bool blockEstimates =
          CurrentPictureHoldsConcentrations() && (!rule.byContent8 || glPictureContent == 8);
      double concentration = modRiskFunctions::kNoValue;
      // The same picture can give different sources. On a picture of concentrations whose content
      // is not 8, the benchmark screens take statistic 6 of the blocks, while the ratios go to the
      // current sample data with the analysis's own statistic.
      if (blockEstimates) {
        // Only the benchmark table has block statistic 0, so on the estimate map it ends here
        // without opening a window.
        if (rule.blockStatistic == 0)
          return;
        const CurrentAnalyteData &analyte = session.Analyte();
        // Only the included blocks are meant to count, so the values and their inclusion flags are
        // passed together.
        modRiskFunctions::CalculateStatisticForValues(analyte.blockValues, analyte.blockIncluded,
                                                      concentration, rule.blockStatistic);
        // The estimated blocks stand as the samples of the screens and ratios.
        if (rule.benchmark) {
          screening.CollectIncludedBlockValues(session, CurrentContaminantName(), samples, ok);
          if (!ok)
            return;
        }
      } else {
        // The current data are used with the statistic chosen for the analysis, not with the
        // rule's block statistic.
        screening.RepresentativeConcentrationOfCurrentData(session, statistic, concentration, ok);
        if (!ok)
          return;
        if (rule.benchmark) {
          screening.CalculateSelectedDataStatistics(session, CurrentContaminantName(), samples, ok);
          if (!ok)
            return;
        }
      }
      // For contaminant 5 the vectors are now {0, 5} and {0.0, its concentration}, the same layout
      // as in the pooled branch, so the code below needs no distinction between the two.
      concentrations.push_back(concentration);
    }
    // Looked up before the report is prepared, so a failed read of the index table goes to the
    // handler with the report still untouched.
    const std::vector<std::string> names = AssignedNames(screened);
    // The assigned names replace any names the sample collection entered. Names and concentrations
    // must have the order of screened, because the windows receive them without the contaminant
    // numbers.
    samples.analyteNames = names;
    samples.contaminantNames = names;
    samples.concentrations = concentrations;
    auto &windows = CurrentRiskCommandWindows();
    const long medium = CurrentMedium();
    // Placed after the last early return, so that a command which ends early never prepares the
    // report without the matching update.
    windows.PrepareCurrentlyLoadedReportForOutsideControl();
    if (command == EcoScreen::Dose) {
      plova::Create<EcoRisk>()->ShowDailyExposureDose(medium, names, concentrations,
                                                      *session.ProjectDatabase(), CurrentReportFolder(),
                                                      CurrentWorkingReportName());
    } else if (command == EcoScreen::RiskRatio) {
      // Unlike its neighbours, the risk ratio window is given no report folder or report name.
      plova::Create<EcoRisk>()->ShowDailyRiskRatio(medium, names, concentrations, *session.ProjectDatabase());
    } else if (command == EcoScreen::RadiationDose) {
      plova::Create<EcoRisk>()->ShowDailyRadDose(medium, names, concentrations, *session.ProjectDatabase(),
                                                 CurrentReportFolder(), CurrentWorkingReportName());
    } else {
      // The three benchmark commands differ only in the method called; all of them take the whole
      // samples structure, whereas the daily commands take just names and concentrations.
      std::unique_ptr<EcoBenchmarkScreening> benchmarks = plova::Create<EcoBenchmarkScreening>();
      if (command == EcoScreen::Values)
        benchmarks->ShowBenchmarkValues(medium, samples, *session.ProjectDatabase(), CurrentReportFolder(),
                                        CurrentWorkingReportName());
      else if (command == EcoScreen::Screens)
        benchmarks->ShowBenchmarkScreens(medium, samples, *session.ProjectDatabase(), CurrentReportFolder(),
                                         CurrentWorkingReportName());
      else
        benchmarks->ShowBenchmarkRatios(medium, samples, *session.ProjectDatabase(), CurrentReportFolder(),
                                        CurrentWorkingReportName());
    }
    windows.UpdateTheReportAfterAnExternalSourceHasModified();
  } catch (const vbrt::RtError &error) {
    forms::MsgBox(QString::fromStdString("An error (" + error.Description() + ") occurred."));
  }
}

// Passes the current contaminant's own name rather than its assigned one, in slot 1 behind the
// usual placeholder.
void EcologicalCommands::mnuShowBenchmarkHistogram() {
  if (!kova::CurrentSession().ProjectDatabase())
    return;
  const std::vector<std::string> names{std::string(), CurrentContaminantName()};
  auto &windows = CurrentRiskCommandWindows();
  windows.PrepareCurrentlyLoadedReportForOutsideControl();
  plova::Create<EcoBenchmarkScreening>()->ShowBenchmarkHistogram(
      *kova::CurrentSession().ProjectDatabase(), CurrentMedium(), names, CurrentReportFolder(),
      CurrentWorkingReportName());
  windows.UpdateTheReportAfterAnExternalSourceHasModified();
}

// Builds its list as RunEcologicalScreen does but needs no concentrations, so no statistics are
// calculated and the picture on screen has no influence.
void EcologicalCommands::mnuShowTRVValues() {
  if (!kova::CurrentSession().ProjectDatabase())
    return;
  // The current contaminant, or every registered included contaminant of the medium.
  std::vector<long> list{0, kova::CurrentSession().CurrentContaminant()};
  if (kova::CurrentSession().CurrentContaminant() > kova::CurrentSession().Contaminants().count) {
    const auto m = static_cast<size_t>(CurrentMedium());
    const std::vector<long> none(1, 0);
    // The bounds tests serve the same purpose as in RunEcologicalScreen: an unknown medium yields
    // count 0 and the placeholder list.
    list = modRiskFunctions::CollectIncludedContaminantIndexes(
        m < kova::CurrentSession().Contaminants().countPerMedium.size()
            ? kova::CurrentSession().Contaminants().countPerMedium[m]
            : 0,
        m < kova::CurrentSession().Contaminants().ofMedium.size()
            ? kova::CurrentSession().Contaminants().ofMedium[m]
            : none,
        kova::CurrentSession().Contaminants().registered, kova::CurrentSession().Contaminants().included);
  }
  // Two cases end here: a pooled list with nothing but its placeholder, and a session without a
  // current contaminant, where the list is {0, 0} and the second test catches it.
  if (list.size() < 2 || list[1] < 1)
    return;
  std::vector<std::string> names;
  try {
    // The names are fetched before the report is prepared, so returning from the handler leaves no
    // prepared report behind.
    names = AssignedNames(list);
  } catch (const vbrt::RtError &error) {
    forms::MsgBox(QString::fromStdString("An error (" + error.Description() + ") occurred."));
    return;
  }
  auto &windows = CurrentRiskCommandWindows();
  windows.PrepareCurrentlyLoadedReportForOutsideControl();
  plova::Create<EcoRisk>()->ShowTRVValues(CurrentMedium(), names, *kova::CurrentSession().ProjectDatabase(),
                                          CurrentReportFolder(), CurrentWorkingReportName());
  windows.UpdateTheReportAfterAnExternalSourceHasModified();
}

void EcologicalCommands::mnuShowTRVHistogram() {
  if (!kova::CurrentSession().ProjectDatabase())
    return;
  const std::vector<std::string> names{std::string(), CurrentContaminantName()};
  auto &windows = CurrentRiskCommandWindows();
  windows.PrepareCurrentlyLoadedReportForOutsideControl();
  plova::Create<EcoRisk>()->ShowTRVHistogram(*kova::CurrentSession().ProjectDatabase(), CurrentMedium(),
                                             names, CurrentReportFolder(), CurrentWorkingReportName());
  windows.UpdateTheReportAfterAnExternalSourceHasModified();
}

// This and the other browse commands pass no project database to their window, so they do not
// require an open project.
void EcologicalCommands::mnuBrowseTRVTablesFrom() {
  auto &windows = CurrentRiskCommandWindows();
  windows.PrepareCurrentlyLoadedReportForOutsideControl();
  plova::Create<EcoRisk>()->BrowseTRVTables(CurrentMedium(), CurrentReportFolder(),
                                            CurrentWorkingReportName());
  windows.UpdateTheReportAfterAnExternalSourceHasModified();
}

void EcologicalCommands::mnuBrowseTRVHistogramFrom() {
  auto &windows = CurrentRiskCommandWindows();
  windows.PrepareCurrentlyLoadedReportForOutsideControl();
  plova::Create<EcoRisk>()->BrowseTRVHistograms(CurrentMedium(), CurrentReportFolder(),
                                                CurrentWorkingReportName());
  windows.UpdateTheReportAfterAnExternalSourceHasModified();
}

void EcologicalCommands::mnuViewAllBenchmarks() {
  auto &windows = CurrentRiskCommandWindows();
  windows.PrepareCurrentlyLoadedReportForOutsideControl();
  plova::Create<EcoBenchmarkScreening>()->BrowseBenchmarkTables(CurrentMedium(), CurrentReportFolder(),
                                                                CurrentWorkingReportName());
  windows.UpdateTheReportAfterAnExternalSourceHasModified();
}

void EcologicalCommands::mnuBrowseBenchmarkHistogramFrom() {
  auto &windows = CurrentRiskCommandWindows();
  windows.PrepareCurrentlyLoadedReportForOutsideControl();
  plova::Create<EcoBenchmarkScreening>()->BrowseBenchmarkHistograms(CurrentMedium(), CurrentReportFolder(),
                                                                    CurrentWorkingReportName());
  windows.UpdateTheReportAfterAnExternalSourceHasModified();
}

void EcologicalCommands::mnusetPhysicalParameters() {
  if (!kova::CurrentSession().ProjectDatabase())
    return;
  auto &windows = CurrentRiskCommandWindows();
  windows.PrepareCurrentlyLoadedReportForOutsideControl();
  plova::Create<EcoBenchmarkScreening>()->SetPhysicalParameters(
      *kova::CurrentSession().ProjectDatabase(), CurrentReportFolder(), CurrentWorkingReportName());
  windows.UpdateTheReportAfterAnExternalSourceHasModified();
}

void EcologicalCommands::mnuSetTerrestrialExposureParameters() {
  if (!kova::CurrentSession().ProjectDatabase())
    return;
  auto &windows = CurrentRiskCommandWindows();
  windows.PrepareCurrentlyLoadedReportForOutsideControl();
  plova::Create<EcoRisk>()->SetTerrestrialExposureParameters(
      *kova::CurrentSession().ProjectDatabase(), CurrentReportFolder(), CurrentWorkingReportName());
  windows.UpdateTheReportAfterAnExternalSourceHasModified();
}

// Hands over the registered name, falling back to the contaminant's own, because the parameters
// are looked up by the name used in the ecological tables.
void EcologicalCommands::mnuSetTerrestrialContaminantParameters() {
  if (!kova::CurrentSession().ProjectDatabase())
    return;
  auto &windows = CurrentRiskCommandWindows();
  windows.PrepareCurrentlyLoadedReportForOutsideControl();
  plova::Create<EcoRisk>()->SetTerrestrialContaminantParameters(
      *kova::CurrentSession().ProjectDatabase(), RegisteredNameOfCurrentContaminant(), CurrentReportFolder(),
      CurrentWorkingReportName());
  windows.UpdateTheReportAfterAnExternalSourceHasModified();
}

// Opens the human health contaminant parameters for the current human health profile; the physical
// parameters of the benchmark screening belong to mnusetPhysicalParameters.
void EcologicalCommands::mnuPhysicalParameters() {
  if (!kova::CurrentSession().ProjectDatabase())
    return;
  auto &windows = CurrentRiskCommandWindows();
  windows.PrepareCurrentlyLoadedReportForOutsideControl();
  plova::Create<HumanHealth>()->SetHumanHealthContaminantParameters(
      *kova::CurrentSession().ProjectDatabase(), CurrentHumanHealthProfileName(), CurrentReportFolder(),
      CurrentWorkingReportName());
  windows.UpdateTheReportAfterAnExternalSourceHasModified();
}

void EcologicalCommands::mnEcoScreeningStatistics() {
  mSupport.ChooseScreeningStatistic();
}

void EcologicalCommands::mnuEcoExposureStatistics() {
  mSupport.ChooseExposureStatistic();
}

void EcologicalCommands::mnuCheckEcoVersion() {
  if (kova::CurrentSession().ProjectDatabase())
    plova::Create<EcologicalRiskSetup>()->CheckEcoVersion(*kova::CurrentSession().ProjectDatabase());
}

void EcologicalCommands::mnuSingleContaminantRematch() {
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().analysisTypes)
    return;
  // The callback below uses this object by reference, so it has to live until RematchAssignment
  // returns.
  std::unique_ptr<EcologicalRiskSetup> setup = plova::Create<EcologicalRiskSetup>();
  bool ok = false;
  long c = 0;
  CurrentRiskCommandWindows().ChooseContaminant(CurrentMedium(), kova::CurrentSession().CurrentContaminant(),
                                                ok, c);
  // The pooled entry, numbered above the count, is refused along with a cancelled choice: a
  // rematch starts from one contaminant.
  if (!ok || c < 1 || c > kova::CurrentSession().Contaminants().count)
    return;
  // Each contaminant that shared the chosen one's assignment takes its own number as match.
  mSupport.RematchAssignment(
      kEcological, c, [](long) { return true; },
      [&](const Assignments &a, size_t k) -> std::optional<Rematch> {
        bool selected = false;
        std::string name, cas;
        setup->SingleContaminantRematch(*kova::CurrentSession().ProjectDatabase(), a.names[k],
                                        a.casNumbers[k], selected, name, cas);
        // An empty optional tells the caller that no new match was chosen.
        if (!selected)
          return std::nullopt;
        // The last member maps a contaminant to its index, here the identity: contaminants 4 and 9
        // get 4 and 9, not one shared number.
        return Rematch{name, cas, [](long i) { return i; }};
      });
}

// Both the database and the analysis records must exist before the question is asked; the deletion
// itself is left to the shared support object.
void EcologicalCommands::mnuDeleteEcologicalRisk() {
  if (kova::CurrentSession().ProjectDatabase() && kova::CurrentSession().Records().analysisTypes)
    mSupport.DeleteAnalysisAfterYes("Are you sure you want to delete your ecological analysis?", kEcological);
}

} // namespace commands
