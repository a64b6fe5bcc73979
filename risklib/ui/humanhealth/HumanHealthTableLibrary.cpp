/*
 * Fills a results window from the caller's fields and the engine state, shows it, and copies the
 * user's changes back. The three public table calls differ only in the table kind they pass to
 * Show, which relies on PrepareWindow for the filling. The engine state belongs to the object and
 * outlives each window, so profiles loaded once serve later tables too.
 */
#include "risklib/ui/humanhealth/HumanHealthTableLibrary.h"

#include "platform/vbrt/RtError.h"
#include "risklib/humanhealth/colHHToxicologicalProfiles.h"
#include "risklib/humanhealth/modHHRiskFunctions.h"
#include "risklib/ui/LibraryWindows.h"
#include "risklib/ui/humanhealth/frmHHRiskBasedResults.h"

HumanHealthTableLibrary::HumanHealthTableLibrary() = default;
HumanHealthTableLibrary::~HumanHealthTableLibrary() = default;

void HumanHealthTableLibrary::SetTableOfToxicologicalProfiles(dao::Recordset &records) {
  mState.LoadProfiles(records);
}

// The input check comes first, so a failure leaves the engine state unchanged and makes no window.
// An empty concentration list passes for the PRG table but raises the error for the risk and
// screen tables.
std::unique_ptr<frmHHRiskBasedResults>
HumanHealthTableLibrary::PrepareWindow(long tableKind, const std::string &sourceEquationDirectory,
                                       const std::string &reportDirectory, const std::string &reportName) {
  // Every contaminant needs its key, and the risk and screen tables its concentration.
  if (ToxicologicalIndexes().empty() ||
      (tableKind != modHHRiskFunctions::kPRGTable && RepresentativeConcentrationList().empty()))
    vbrt::Raise(9);
  auto window = std::make_unique<frmHHRiskBasedResults>();
  // The database and the medium must be in the state before LoadScenarioParameters, which takes no
  // arguments and is called on that state. Its result tells the window whether the parameters were
  // loaded.
  mState.scenarioDatabase = ScenarioDatabase;
  mState.mediaId = MediaId;
  window->ParametersLoaded = mState.LoadScenarioParameters();
  window->MediaId = MediaId;
  // These four values travel both ways: they are set here and Show copies them back after the
  // window has been shown.
  window->Results = Results;
  window->Models = Models;
  window->ScenarioParameters = ScenarioParameters;
  window->ToxicologicalParameters = ToxicologicalParameters;
  window->HTMLReportDirectory = reportDirectory;
  window->HTMLReportName = reportName;
  window->HTMLSourceEquationDirectory = sourceEquationDirectory;
  // This is the address of a member and not a copy, so a window obtained from PrepareWindow must
  // not be used after this object is destroyed.
  window->ScenarioParameterSets = &mState.sets;
  window->CollectionOfRiskFunctions = mState.models;
  const auto &pathways = modHHRiskFunctions::EngineNames().pathways;
  // Pathway codes start at 1, so entry 0 of the names is skipped.
  for (size_t code = 1; code < pathways.size(); ++code)
    window->SetPathwayNames(static_cast<long>(code), pathways[code]);
  long entry = 0;
  // The counter is raised before use: the first contaminant goes to position 1, the second to
  // position 2. The concentrations below are numbered the same way, which pairs the two lists by
  // position.
  for (long index : ToxicologicalIndexes())
    window->SetAnalysisIndex(++entry, index);
  // If no profile table was loaded, the window gets an empty collection instead of a null pointer.
  // The collection is kept in the state for later calls.
  if (!mState.profiles)
    mState.profiles = std::make_shared<colHHToxicologicalProfiles>();
  window->CollectionOfToxicologicalProfiles = mState.profiles;
  window->TargetIndex = TargetIndex;
  window->TargetRisk = TargetRisk;
  window->TypeOfDisplay = tableKind;
  if (tableKind != modHHRiskFunctions::kPRGTable) {
    entry = 0;
    for (double concentration : RepresentativeConcentrationList())
      window->SetRepresentativeConcentrations(++entry, concentration);
  }
  return window;
}

// The window lives only for this call, so anything the caller is to keep must be copied out before
// the method returns. Changes to other window fields, such as the target risk, are not copied
// back.
void HumanHealthTableLibrary::Show(long tableKind, const std::string &sourceEquationDirectory,
                                   const std::string &reportDirectory, const std::string &reportName) {
  const auto window = PrepareWindow(tableKind, sourceEquationDirectory, reportDirectory, reportName);
  window->ShowResults();
  Results = window->Results;
  Models = window->Models;
  ScenarioParameters = window->ScenarioParameters;
  ToxicologicalParameters = window->ToxicologicalParameters;
}

void HumanHealthTableLibrary::ShowTabularPRGs(const std::string &asHTMLSourceEquationDirectory,
                                              const std::string &asHTMLReportDirectory,
                                              const std::string &asHTMLReportName) {
  Show(modHHRiskFunctions::kPRGTable, asHTMLSourceEquationDirectory, asHTMLReportDirectory, asHTMLReportName);
}

void HumanHealthTableLibrary::ShowTabularScreen(const std::string &asHTMLSourceEquationDirectory,
                                                const std::string &asHTMLReportDirectory,
                                                const std::string &asHTMLReportName) {
  Show(modHHRiskFunctions::kScreenTable, asHTMLSourceEquationDirectory, asHTMLReportDirectory,
       asHTMLReportName);
}

void HumanHealthTableLibrary::ShowTabularRisk(const std::string &asHTMLSourceEquationDirectory,
                                              const std::string &asHTMLReportDirectory,
                                              const std::string &asHTMLReportName) {
  Show(modHHRiskFunctions::kRiskTable, asHTMLSourceEquationDirectory, asHTMLReportDirectory,
       asHTMLReportName);
}

template <> std::unique_ptr<HumanHealthTable> plova::MakeWindow<HumanHealthTable>() {
  return std::make_unique<HumanHealthTableLibrary>();
}
