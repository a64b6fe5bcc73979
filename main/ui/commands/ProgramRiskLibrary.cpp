/*
 * Connects the risk analyses to the program's session, dialogs and message boxes. The set-up reads
 * the general assignments, hands them to the analysis layer with a bundle of dialog callbacks, and
 * then binds the session's current design to the collection's entry again. The analysis run works
 * on the session as it stands and drops its errors, while the set-up shows a store failure and
 * reports it through its flag.
 */
#include "main/ui/commands/ProgramRiskLibrary.h"

#include "main/analysis/modAnalysisFunctions.h"
#include "main/analysis/modAnalysisFunctionsMarssim.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/design/MarssimDataAnalysis.h"
#include "main/ui/RiskCommandSupport.h"
#include "main/ui/commands/RiskAnalysisSupport.h"
#include "main/ui/design/frmMARSSIMDataAnalysisMatchup.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

namespace commands {

namespace {

using kova::analyses::kGeneral;

// The three callbacks let the set-up question the analyst without knowing any window class. They
// capture nothing, so the returned bundle can outlive this call.
modAnalysisFunctions::MarssimSetupDialogs AnalystDialogs() {
  modAnalysisFunctions::MarssimSetupDialogs dialogs;
  dialogs.ask = [](const std::string &question) {
    return forms::MsgBox(QString::fromStdString(question), forms::vbYesNo) == forms::vbYes;
  };
  // Each call builds its own matchup form, so nothing picked for one design carries over to the
  // next. The answer comes back in the fields passed to ShowTheForm.
  dialogs.choose = [](const std::string &designName, const std::vector<std::string> &offered) {
    modAnalysisFunctions::SoilContaminantChoice choice;
    frmMARSSIMDataAnalysisMatchup matchup;
    matchup.ShowTheForm(designName, offered, choice.selected, choice.ok, choice.skipped);
    return choice;
  };
  dialogs.tell = [](const std::string &text) { forms::MsgBox(QString::fromStdString(text)); };
  return dialogs;
}

} // namespace

void ProgramRiskLibrary::PerformMARSSIMDataAnalysis() {
  vbrt::IgnoreErrors(
      [] { modGeneralModeling::PerformMARSSIMDataAnalysisOfTheCurrentDesign(kova::CurrentSession()); });
}

void ProgramRiskLibrary::SetupMARSSIMDataAnalysis(bool &ok) {
  // Cleared first, so that the early return below already reads as not set up.
  ok = false;
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().analysisTypes ||
      !kova::CurrentSession().Records().marssimSampleDesigns)
    return;
  try {
    // Read inside the try, so a failure here is shown like a failure of the set-up itself.
    const riskcommands::Assignments general = riskcommands::ReadAssignments(
        modAnalysisFunctions::IndexTableName(*kova::CurrentSession().Records().analysisTypes, kGeneral));
    modAnalysisFunctions::SetupMARSSIMDataAnalysis(
        *kova::CurrentSession().ProjectDatabase(), general.names, general.casNumbers,
        kova::CurrentSession().Contaminants().count, kova::CurrentSession().Contaminants().mediumOf,
        kova::CurrentSession().Records().marssimSampleDesigns,
        *kova::CurrentSession().Records().analysisTypes, AnalystDialogs(), ok);
  } catch (const vbrt::RtError &error) {
    riskcommands::ShowStoreFailure(error);
    // The set-up may have raised the flag before it threw; clearing it also keeps the rebinding
    // below from running.
    ok = false;
  }
  // The current design is the collection's own again.
  if (ok && kova::CurrentSession().Records().marssimSampleDesign &&
      kova::CurrentSession().Records().marssimSampleDesigns->Contains(
          kova::CurrentSession().Records().marssimSampleDesign->Name()))
    kova::CurrentSession().Records().marssimSampleDesign =
        kova::CurrentSession().Records().marssimSampleDesigns->Item(
            kova::CurrentSession().Records().marssimSampleDesign->Name());
}

void ProgramRiskLibrary::RefreshAnalysisState() {
  RiskAnalysisSupport(mHost).RefreshAnalysisState();
}

} // namespace commands
