/*
 * Supplies decision goals from three places: a dialog, the risk library and the risk services. The
 * library calls need the session's project database and are skipped without one. The ecological
 * value, the scenario choice and the PRG value are passed straight to the risk services object,
 * which was built on the same session. Most results come back through reference parameters, with a
 * flag that tells whether the value may be used.
 */
#include "main/ui/model/DialogDecisionGoalSources.h"

#include <QString>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/frmUserDefinedDecisionCriteria.h"
#include "platform/forms/MsgBox.h"
#include "risklib/common/ObjectFactory.h"
#include "risklib/custom/SingleCustomValue.h"
#include "risklib/marssim/MARSSIM.h"

void DialogDecisionGoalSources::AskUserDefinedDecisionGoal(const std::string &caption,
                                                           const std::string &unit, double &value, bool &ok) {
  frmUserDefinedDecisionCriteria dialog;
  dialog.ShowTheForm(QString::fromStdString(caption), QString::fromStdString(unit), value, ok);
  dialog.UnloadTheForm();
}

void DialogDecisionGoalSources::GetMARSSIMParameters(const std::string &contaminantName, double &dcglW,
                                                     double &dcglEmc, bool &proceed) {
  // Cleared first, so that a session without a project database also ends in the message below.
  proceed = false;
  if (mSession.ProjectDatabase()) {
    // The library call fills these four along with the two limits; they are dropped here because
    // the caller asks for the limits alone.
    double lbgr = 0, sigma = 0, alpha = 0, beta = 0;
    plova::Create<MARSSIM>()->GetMARSSIMParameters(*mSession.ProjectDatabase(), contaminantName, dcglW,
                                                   dcglEmc, lbgr, sigma, alpha, beta, proceed);
  }
  if (!proceed)
    forms::MsgBox(QString::fromStdString("The Zarn DCGL screening values (DCGLw and DCGLemc) of " +
                                         contaminantName +
                                         " are not set, so no decision goal can be worked out from them."),
                  forms::vbInformation, QStringLiteral("KOVA"));
}

void DialogDecisionGoalSources::RetrieveEcologicalPRG(long medium, const std::string &contaminantName,
                                                      std::string &description, double &value, bool &ok) {
  mRiskServices.RetrieveEcologicalPRG(medium, contaminantName, description, value, ok);
}

void DialogDecisionGoalSources::ChooseRiskScenario(long contaminant, clsErrorReport &errors) {
  mRiskServices.ChooseRiskScenario(contaminant, errors);
}

double DialogDecisionGoalSources::ProducePRGValue(long contaminant) {
  return mRiskServices.ProducePRGValue(contaminant);
}

void DialogDecisionGoalSources::RetrieveCustomScreeningCriterion(long matchIndex, long &column, double &value,
                                                                 std::string &columnName, bool &ok) {
  // Set before the early return, so that the caller gets a defined value and ok false when the
  // database or the analysis types are absent. The column and its name are left untouched in that
  // case.
  value = -1e20;
  ok = false;
  if (!mSession.ProjectDatabase() || !mSession.Records().analysisTypes)
    return;
  const long s = mSession.Records().analysisTypes->SelectedAnalysis();
  plova::Create<SingleCustomValue>()->GetCustomCriteria(
      *mSession.ProjectDatabase(), matchIndex, mSession.Records().analysisTypes->Name(s),
      mSession.Records().analysisTypes->NamesFieldIndex(s),
      mSession.Records().analysisTypes->CasNumberFieldIndex(s), column, value, columnName, ok);
}
