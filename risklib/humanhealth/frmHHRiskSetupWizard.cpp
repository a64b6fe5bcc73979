/*
 * Runs the human health setup behind a small progress window: it matches the given contaminants to
 * the chemical database, then writes the project's tables. The lists, database names and reset
 * choices have to be in place before LaunchSetupWizard, which returns when the work is over and
 * leaves the outcome in mComplete and mResults. Both stages run inside that call and report
 * through callbacks to ShowText and ShowBar, which keep the window current.
 */
#include "risklib/humanhealth/frmHHRiskSetupWizard.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include "platform/forms/Hourglass.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/IndexedLists.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/common/WindowPlacement.h"
#include "risklib/humanhealth/frmHHRiskSetup.h"

using plova::GetAt;
using plova::PlaceInTwips;
using plova::SetAt;

namespace {

// The lists as the run takes them: entry 0 unused, then the entries from 1.
std::vector<std::string> FromOne(const std::vector<std::string> &list) {
  // Two names {"A", "B"} become {"", "A", "B"}, so index 1 is the first contaminant; an empty list
  // still gives the unused entry 0.
  std::vector<std::string> out{std::string()};
  out.insert(out.end(), list.begin(), list.end());
  return out;
}

// Index 0 and indexes past the end give the fallback, so a list of size 4 answers for 1 to 3. The
// T(...) makes a real value of the element, which for a vector of bool is a proxy object.
template <class T> T ResultAt(const std::vector<T> &list, long i, const T &none) {
  return i >= 1 && i < static_cast<long>(list.size()) ? T(list[static_cast<size_t>(i)]) : none;
}

std::string JoinNames(const std::vector<std::string> &names) {
  std::string joined;
  for (const std::string &name : names)
    joined += (joined.empty() ? "" : ", ") + ("\"" + name + "\"");
  return joined;
}

constexpr int kBarSteps = 1000;
constexpr qint64 kPumpMilliseconds = 50;

} // namespace

frmHHRiskSetupWizard::frmHHRiskSetupWizard(QWidget *parent) : QDialog(parent) {
  setObjectName("frmHHRiskSetupWizard");
  setWindowTitle("Zida Setup Wizard . . . Processing");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
  setFixedSize(forms::Twips::ToPixels(4995), forms::Twips::ToPixels(1200));
  Label2 = PlaceInTwips(new QLabel("Zida Setup", this), 90, 150, 4770, 255);
  Label2->setObjectName("Label2_1");
  ProgressBar1 = PlaceInTwips(new QProgressBar(this), 90, 525, 4770, 180);
  ProgressBar1->setObjectName("ProgressBar1_1");
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setValue(0);
  plova::CenterFormOnScreen(*this);
  plova::SetHelpContextIds(*this, RiskHelpContextID());
}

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

// The result readers give their fallback (false, empty text or 0) while the result lists are
// empty.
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

void frmHHRiskSetupWizard::ShowText(const std::string &text) {
  const QString shown = QString::fromStdString(text);
  // A repeated text costs nothing: no repaint and no event processing.
  if (Label2->text() == shown)
    return;
  Label2->setText(shown);
  Label2->adjustSize();
  Label2->repaint();
  // No event loop runs during the processing: the window is painted now and then, and the
  // analyst's input waits.
  if (!mSincePump.isValid() || mSincePump.elapsed() >= kPumpMilliseconds) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    mSincePump.restart();
  }
}

void frmHHRiskSetupWizard::ShowBar(double minimum, double maximum, double value) {
  // An empty or reversed range would divide by zero or run backwards; a span of 1 avoids both.
  const double span = maximum > minimum ? maximum - minimum : 1.0;
  ProgressBar1->setRange(0, kBarSteps);
  // Scales to thousandths and rounds by adding a half before the cut to int: 1 of 0 to 3 gives
  // 333.8, shown as 333.
  ProgressBar1->setValue(static_cast<int>((value - minimum) / span * kBarSteps + 0.5));
}

// The callbacks hold this form's pointer, so they must not be called after the form is gone.
HHProjectTables::Progress frmHHRiskSetupWizard::TableProgress() {
  HHProjectTables::Progress progress;
  progress.label = [this](const std::string &text) { ShowText(text); };
  progress.bar = [this](double minimum, double maximum, double value) { ShowBar(minimum, maximum, value); };
  return progress;
}

void frmHHRiskSetupWizard::LaunchSetupWizard(const HHSetupMatching::Matcher &matcher) {
  show();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  mSincePump.restart();
  // An empty matcher means asking the analyst through frmHHRiskSetup; a given one replaces that
  // dialog.
  ProcessTheSetup(matcher ? matcher : HHSetupMatching::Matcher(frmHHRiskSetup::Ask));
  // The last text is always shown.
  Label2->repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  hide();
}

void frmHHRiskSetupWizard::ProcessTheSetup(const HHSetupMatching::Matcher &matcher) {
  // Cleared first, so an earlier run's success cannot show through if this one stops early.
  mComplete = false;
  if (mResetToxicological) {
    HHSetupMatching::Progress progress;
    progress.label = [this](const std::string &text) { ShowText(text); };
    progress.bar = [this](long minimum, long maximum, long value) {
      ShowBar(static_cast<double>(minimum), static_cast<double>(maximum), static_cast<double>(value));
    };
    {
      // The inner block ends the hourglass before any table is written or any message of
      // WriteTables appears.
      forms::Hourglass hourglass;
      mResults = HHSetupMatching::MatchContaminantsToDatabase(FromOne(mNames), FromOne(mCas),
                                                              mChemicalDatabaseName, progress, matcher);
    }
    mComplete = mResults.complete;
  } else {
    // Without a toxicological reset there is nothing to match: mResults stays as it was, and only
    // the scenario tables may be written.
    mComplete = true;
  }
  if (mComplete && (mResetToxicological || mResetScenario))
    WriteTables();
  // Read after WriteTables, which can still turn mComplete to false.
  ShowText(mComplete ? "Zida Setup (Finished)" : "Zida Setup (Terminated)");
}

void frmHHRiskSetupWizard::WriteTables() {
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
  // The distinct lists are passed on, not the per-contaminant ones that the readers above serve.
  run.registered = mResults.distinctRegistered;
  run.chosenRows = mResults.distinctChosenRows;
  run.isProtected = mProtected;
  std::vector<std::string> skipped;
  try {
    skipped = HHProjectTables::WriteHumanHealthTables(run, TableProgress());
  } catch (const vbrt::RtError &error) {
    mComplete = false;
    plova::Inform(
        "An error (" + error.Description() +
        ") occured while writing the human health tables into the project.  Nothing has been changed: "
        "the project keeps the tables it had, and the risk setup has not been completed.");
    return;
  }
  // Skipped tables are only reported; mComplete stays true.
  if (!skipped.empty())
    plova::Inform(
        "These tables of the scenario parameters database were not copied, because the project keeps "
        "tables of the same names for itself: " +
        JoinNames(skipped) + ".");
}
