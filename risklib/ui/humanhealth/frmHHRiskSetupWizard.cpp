/*
 * Runs the set-up from the two source files to the project's tables, reporting progress in the
 * window. LaunchSetupWizard brackets ProcessTheSetup with BeginRun and EndRun; inside, the files
 * are checked, the contaminants matched if the toxicological data is reset, and the tables written
 * last. The inputs must therefore be set before the launch. The match outcome stays in mResults,
 * which feeds both WriteTables and the result getters, and mComplete carries success or failure
 * through the steps to the final text.
 */
#include "risklib/ui/humanhealth/frmHHRiskSetupWizard.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include "platform/forms/Hourglass.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/IndexedLists.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/ui/common/WindowPlacement.h"
#include "risklib/ui/humanhealth/HHWizardFilePage.h"
#include "risklib/ui/humanhealth/frmHHRiskSetup.h"

using plova::GetAt;
using plova::ResultAt;
using plova::SetAt;
using plova::WithEntryZero;

namespace {

// Quotes each name and separates them with commas: A and B give "A", "B"; an empty list gives an
// empty text.
std::string JoinNames(const std::vector<std::string> &names) {
  std::string joined;
  for (const std::string &name : names)
    joined += (joined.empty() ? "" : ", ") + ("\"" + name + "\"");
  return joined;
}

} // namespace

frmHHRiskSetupWizard::frmHHRiskSetupWizard(QWidget *parent)
    : plova::SetupProcessingWindow("frmHHRiskSetupWizard", "Zida Setup Wizard . . . Processing",
                                   RiskHelpContextID(), parent) {}

void frmHHRiskSetupWizard::setCompleteListOfCasNumbers(long i, const std::string &cas) {
  SetAt(mCas, i, cas);
}
std::string frmHHRiskSetupWizard::CompleteListOfCasNumbers(long i) const {
  return GetAt(mCas, i, std::string());
}
void frmHHRiskSetupWizard::setCompleteListOfContaminantNames(long i, const std::string &name) {
  SetAt(mNames, i, name);
}
std::string frmHHRiskSetupWizard::CompleteListOfContaminantNames(long i) const {
  return GetAt(mNames, i, std::string());
}

// The result getters read the lists kept per project entry; WriteTables uses the distinct lists of
// the same results instead, whose positions need not agree with these.
bool frmHHRiskSetupWizard::OfficiallyRegistered(long i) const {
  return ResultAt(mResults.officiallyRegistered, i, false);
}
std::string frmHHRiskSetupWizard::ResultantContaminantNames(long i) const {
  return ResultAt(mResults.resultantContaminantNames, i, std::string());
}
std::string frmHHRiskSetupWizard::ResultantCasNumbers(long i) const {
  return ResultAt(mResults.resultantCasNumbers, i, std::string());
}
long frmHHRiskSetupWizard::OfficialTableIndexes(long i) const {
  return ResultAt(mResults.officialTableIndexes, i, 0L);
}

// The callbacks hold a pointer to this window, so they must not be kept beyond its life.
HHProjectTables::Progress frmHHRiskSetupWizard::TableProgress() {
  HHProjectTables::Progress progress;
  progress.label = [this](const std::string &text) { ShowText(text); };
  progress.bar = [this](double minimum, double maximum, double value) { ShowBar(minimum, maximum, value); };
  return progress;
}

// An empty matcher falls back on the modal matching page; a caller that passes its own runs the
// set-up without that page.
void frmHHRiskSetupWizard::LaunchSetupWizard(const HHSetupMatching::Matcher &matcher) {
  BeginRun();
  ProcessTheSetup(matcher ? matcher : HHSetupMatching::Matcher(frmHHRiskSetup::Ask));
  EndRun();
}

// A part that is not reset passes without its file being looked at. The scenario file is checked
// only after the toxicological one has passed, so one run reports at most one unusable file.
bool frmHHRiskSetupWizard::SourcesUsable() {
  return (!mResetToxicological || HHWizardFilePage::SetupCanUse(mChemicalDatabaseName, 0)) &&
         (!mResetScenario || HHWizardFilePage::SetupCanUse(mScenarioDatabaseName, 1));
}

void frmHHRiskSetupWizard::ProcessTheSetup(const HHSetupMatching::Matcher &matcher) {
  // Cleared first, so that the early return below leaves the run marked as not completed.
  mComplete = false;
  // Both files are checked whole before the analyst matches anything or a table is copied.
  if ((mResetToxicological || mResetScenario) && !SourcesUsable()) {
    ShowText("Zida Setup (Terminated)");
    return;
  }
  if (mResetToxicological) {
    HHSetupMatching::Progress progress;
    progress.label = [this](const std::string &text) { ShowText(text); };
    // Matching counts in whole numbers while the bar takes doubles, hence this adapter beside
    // TableProgress.
    progress.bar = [this](long minimum, long maximum, long value) {
      ShowBar(static_cast<double>(minimum), static_cast<double>(maximum), static_cast<double>(value));
    };
    {
      // The inner block ends the hourglass as soon as matching returns, before any table is
      // written.
      forms::Hourglass hourglass;
      mResults = HHSetupMatching::MatchContaminantsToDatabase(WithEntryZero(mNames), WithEntryZero(mCas),
                                                              mChemicalDatabaseName, progress, matcher);
    }
    mComplete = mResults.complete;
  } else {
    // Without a toxicological reset there is nothing to match, so the run counts as good so far
    // and a scenario-only run can reach WriteTables.
    mComplete = true;
  }
  if (mComplete && (mResetToxicological || mResetScenario))
    WriteTables();
  // Chosen after WriteTables because that step can still set mComplete back to false.
  ShowText(mComplete ? "Zida Setup (Finished)" : "Zida Setup (Terminated)");
}

void frmHHRiskSetupWizard::WriteTables() {
  // No project was given through setKOVAFile: the run ends as not completed, with no message
  // beyond the final text.
  if (!mProject) {
    mComplete = false;
    return;
  }
  HHProjectTables::Run run;
  run.project = mProject;
  run.resetToxicological = mResetToxicological;
  run.resetScenario = mResetScenario;
  run.toxicologicalPath = mChemicalDatabaseName;
  run.scenarioPath = mScenarioDatabaseName;
  run.registered = mResults.distinctRegistered;
  run.chosenRows = mResults.distinctChosenRows;
  run.isProtected = mProtected;
  std::vector<std::string> skipped;
  try {
    skipped = HHProjectTables::WriteHumanHealthTables(run, TableProgress());
  } catch (const vbrt::RtError &error) {
    // Turns a run whose matching succeeded into a terminated one. Only RtError is handled here;
    // other exceptions pass on to the caller of LaunchSetupWizard.
    mComplete = false;
    plova::Inform(
        "An error (" + error.Description() +
        ") occurred while writing the human health tables into the project.  Nothing has been changed: "
        "the project keeps the tables it had, and the risk setup has not been completed.");
    return;
  }
  // Skipped tables are reported but are no failure: mComplete stays true.
  if (!skipped.empty())
    plova::Inform(
        "These tables of the scenario parameters database were not copied, because the project keeps "
        "tables of the same names for itself: " +
        JoinNames(skipped) + ".");
}
