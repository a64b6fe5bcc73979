/*
 * Collects the inputs of an ecological set-up run, hands them to
 * EcoTableCopy::ProcessEcologicalSetup and keeps what comes back. The setters fill lists counted
 * from 1, LaunchSetupWizard copies them into one Inputs value, and the getters then read mResults.
 * The run reports through callbacks that write to this window, so text, bar and hiding are driven
 * from inside the call.
 */
#include "risklib/ui/ecological/frmEcoRiskWizardProcessing.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include "platform/forms/Twips.h"
#include "risklib/common/IndexedLists.h"
#include "risklib/ecological/EcoTableCopy.h"
#include "risklib/ui/common/WindowPlacement.h"
#include "risklib/ui/ecological/frmEcoRiskWizardSetup_Step2.h"

using plova::GetAt;
using plova::ResultAt;
using plova::SetAt;
using plova::WithEntryZero;

// RiskHelpContextID is static, so it can be called here, before the base class has been
// constructed.
frmEcoRiskWizardProcessing::frmEcoRiskWizardProcessing(QWidget *parent)
    : plova::SetupProcessingWindow("frmEcoRiskWizardProcessing",
                                   "Ecological Zida Setup Wizard . . . Processing", RiskHelpContextID(),
                                   parent) {}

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

// The last argument is the fallback for an index the results do not hold, so asking before a run
// gives false, an empty text or 0 in this and the next three getters.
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
  return ResultAt(mResults.officialTableIndexes, i, 0L);
}

void frmEcoRiskWizardProcessing::LaunchSetupWizard(const EcoContaminantScan::Matcher &matcher) {
  BeginRun();
  EcoTableCopy::Inputs inputs;
  inputs.chemicalDatabaseName = mChemicalDatabaseName;
  // The project is a borrowed pointer: it is null until setKOVAFile is called, and the database
  // must outlive the run.
  inputs.project = mProject;
  inputs.resetToxicologicalData = mReset;
  inputs.recordSetNames = WithEntryZero(mRecordSetNames);
  inputs.fieldNames = WithEntryZero(mFieldNames);
  inputs.contaminantNames = WithEntryZero(mNames);
  // With 4 names (entries 0 to 3) and 2 CAS entries, the resize adds empty texts at 2 and 3; a
  // longer CAS list keeps its length.
  inputs.casNumbers = WithEntryZero(mCas);
  // The names and CAS numbers run in step; a CAS number not given is empty.
  inputs.casNumbers.resize(std::max(inputs.casNumbers.size(), inputs.contaminantNames.size()));
  EcoContaminantScan::Progress progress;
  progress.label = [this](const std::string &text) { ShowText(text); };
  progress.bar = [this](long minimum, long maximum, long value) {
    ShowBar(static_cast<double>(minimum), static_cast<double>(maximum), static_cast<double>(value));
  };
  // Does nothing here, but gives the run something it can call.
  progress.restorePointer = [] {};
  progress.hideWindow = [this] { hide(); };
  // Replaces the results of an earlier run as a whole; an empty matcher means matching in the Step
  // 2 window.
  mResults = EcoTableCopy::ProcessEcologicalSetup(
      inputs, progress,
      matcher ? matcher : EcoContaminantScan::Matcher(EcoContaminantScan::MatchUpContaminantNames));
  EndRun();
}
