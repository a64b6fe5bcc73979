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
  proceed = false;
  if (kova::CurrentSession().ProjectDatabase()) {
    double lbgr = 0, sigma = 0, alpha = 0, beta = 0;
    plova::Create<MARSSIM>()->GetMARSSIMParameters(*kova::CurrentSession().ProjectDatabase(), contaminantName,
                                                   dcglW, dcglEmc, lbgr, sigma, alpha, beta, proceed);
  }
  if (!proceed)
    forms::MsgBox(QString::fromStdString("The Zarn DCGL screening values (DCGLw and DCGLemc) of " +
                                         contaminantName +
                                         " are not set, so no decision goal can be worked out from them."),
                  forms::vbInformation, QStringLiteral("KOVA"));
}

void DialogDecisionGoalSources::RetrieveEcologicalPRG(long medium, const std::string &contaminantName,
                                                      std::string &description, double &value, bool &ok) {
  mDefaults.RetrieveEcologicalPRG(medium, contaminantName, description, value, ok);
}

void DialogDecisionGoalSources::ChooseRiskScenario(long contaminant, clsErrorReport &errors) {
  mDefaults.ChooseRiskScenario(contaminant, errors);
}

double DialogDecisionGoalSources::ProducePRGValue(long contaminant) {
  return mDefaults.ProducePRGValue(contaminant);
}

void DialogDecisionGoalSources::RetrieveCustomScreeningCriterion(long matchIndex, long &column, double &value,
                                                                 std::string &columnName, bool &ok) {
  value = -1e20;
  ok = false;
  if (!kova::CurrentSession().ProjectDatabase() || !kova::CurrentSession().Records().analysisTypes)
    return;
  const long s = kova::CurrentSession().Records().analysisTypes->SelectedAnalysis();
  plova::Create<SingleCustomValue>()->GetCustomCriteria(
      *kova::CurrentSession().ProjectDatabase(), matchIndex,
      kova::CurrentSession().Records().analysisTypes->Name(s),
      kova::CurrentSession().Records().analysisTypes->NamesFieldIndex(s),
      kova::CurrentSession().Records().analysisTypes->CasNumberFieldIndex(s), column, value, columnName, ok);
}
