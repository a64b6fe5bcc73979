/*
 * Runs the ecological table setup behind a small progress window. The caller first fills the
 * indexed lists through the setters, then launches the run, which blocks until the tables are
 * processed. Meanwhile the run reports back through callbacks that set the label and the bar. Its
 * results replace the previous ones as a whole and are read afterwards through index-based getters
 * that count from 1.
 */
#include "risklib/ecological/frmEcoRiskWizardProcessing.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include "platform/forms/Twips.h"
#include "risklib/common/IndexedLists.h"
#include "risklib/common/WindowPlacement.h"
#include "risklib/ecological/EcoTableCopy.h"
#include "risklib/ecological/frmEcoRiskWizardSetup_Step2.h"

using plova::GetAt;
using plova::PlaceInTwips;
using plova::SetAt;

namespace {

// The lists as the run takes them: entry 0 unused, then the entries from 1.
std::vector<std::string> FromOne(const std::vector<std::string> &list) {
  // Shifts each entry up by one: a list of A and B becomes "", A, B, and an empty list becomes one
  // unused entry.
  std::vector<std::string> out{std::string()};
  out.insert(out.end(), list.begin(), list.end());
  return out;
}

// Reads a result without failing on a bad index: 0, negative numbers and anything past the end
// give the default. With a list of size 3, only 1 and 2 reach an entry.
template <class T> T ResultAt(const std::vector<T> &list, long i, const T &none) {
  return i >= 1 && i < static_cast<long>(list.size()) ? T(list[static_cast<size_t>(i)]) : none;
}

} // namespace

frmEcoRiskWizardProcessing::frmEcoRiskWizardProcessing(QWidget *parent) : QDialog(parent) {
  setObjectName("frmEcoRiskWizardProcessing");
  setWindowTitle("Ecological Zida Setup Wizard . . . Processing");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint);
  setFixedSize(forms::Twips::ToPixels(4995), forms::Twips::ToPixels(1200));
  Label2 = PlaceInTwips(new QLabel("Zida Setup", this), 90, 150, 4770, 255);
  Label2->setObjectName("Label2_1");
  ProgressBar1 = PlaceInTwips(new QProgressBar(this), 90, 525, 4770, 180);
  ProgressBar1->setObjectName("ProgressBar1_1");
  // The label carries the wording, so the bar shows no percentage.
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setValue(0);
  plova::CenterFormOnScreen(*this);
  plova::SetHelpContextIds(*this, RiskHelpContextID());
}

void frmEcoRiskWizardProcessing::setEcologicalRecordSetNames(long i, const std::string &name) {
  SetAt(mRecordSetNames, i, name);
}
std::string frmEcoRiskWizardProcessing::EcologicalRecordSetNames(long i) const {
  return GetAt(mRecordSetNames, i, std::string());
}
void frmEcoRiskWizardProcessing::setEcologicalFieldNames(long i, const std::string &name) {
  SetAt(mFieldNames, i, name);
}
std::string frmEcoRiskWizardProcessing::EcologicalFieldNames(long i) const {
  return GetAt(mFieldNames, i, std::string());
}
void frmEcoRiskWizardProcessing::setCompleteListOfContaminantNames(long i, const std::string &name) {
  SetAt(mNames, i, name);
}
void frmEcoRiskWizardProcessing::setCompleteListOfCasNumbers(long i, const std::string &cas) {
  SetAt(mCas, i, cas);
}

bool frmEcoRiskWizardProcessing::OfficiallyRegistered(long i) const {
  return ResultAt(mResults.officiallyRegistered, i, false);
}
std::string frmEcoRiskWizardProcessing::ResultantContaminantNames(long i) const {
  return ResultAt(mResults.resultantContaminantNames, i, std::string());
}
std::string frmEcoRiskWizardProcessing::ResultantCasNumbers(long i) const {
  return ResultAt(mResults.resultantCasNumbers, i, std::string());
}
long frmEcoRiskWizardProcessing::OfficialTableIndexes(long i) const {
  // The default has to be 0L: T is deduced from the list and from the default, and a plain 0 would
  // make the two disagree.
  return ResultAt(mResults.officialTableIndexes, i, 0L);
}

// Repaints at once instead of queuing an update, because the event loop does not get its turn
// while the run holds the thread. An unchanged text is skipped to spare needless repaints.
void frmEcoRiskWizardProcessing::ShowText(const std::string &text) {
  const QString shown = QString::fromStdString(text);
  if (Label2->text() == shown)
    return;
  Label2->setText(shown);
  Label2->repaint();
}

void frmEcoRiskWizardProcessing::LaunchSetupWizard(const EcoContaminantScan::Matcher &matcher) {
  show();
  // Lets the window appear before the long work starts. User input is held back so that no click
  // can start something else in between.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  EcoTableCopy::Inputs inputs;
  inputs.chemicalDatabaseName = mChemicalDatabaseName;
  inputs.project = mProject;
  inputs.resetToxicologicalData = mReset;
  inputs.recordSetNames = FromOne(mRecordSetNames);
  inputs.fieldNames = FromOne(mFieldNames);
  inputs.contaminantNames = FromOne(mNames);
  // The setters may have filled fewer CAS numbers than names. With three names and one CAS number
  // the lists have 4 and 2 entries, and the resize below adds two empty ones; taking the larger
  // size never cuts off a longer CAS list.
  inputs.casNumbers = FromOne(mCas);
  // The names and CAS numbers run in step; a CAS number not given is empty.
  inputs.casNumbers.resize(std::max(inputs.casNumbers.size(), inputs.contaminantNames.size()));
  EcoContaminantScan::Progress progress;
  // The callbacks capture this window, so it has to outlive the run.
  progress.label = [this](const std::string &text) { ShowText(text); };
  progress.bar = [this](long minimum, long maximum, long value) {
    ProgressBar1->setRange(static_cast<int>(minimum), static_cast<int>(maximum));
    ProgressBar1->setValue(static_cast<int>(value));
  };
  // This window changes no pointer, so there is nothing to restore.
  progress.restorePointer = [] {};
  progress.hideWindow = [this] { hide(); };
  // An empty matcher falls back to the standard name matching; passing one lets the caller replace
  // that step.
  mResults = EcoTableCopy::ProcessEcologicalSetup(
      inputs, progress, matcher ? matcher : EcoContaminantScan::Matcher(EcoContaminantScan::MatchUpContaminantNames));
  // Hiding again does no harm if the run has already hidden the window through its callback.
  hide();
}
