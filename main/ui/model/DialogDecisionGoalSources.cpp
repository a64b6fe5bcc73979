#include "main/ui/model/DialogDecisionGoalSources.h"

#include <QString>

#include "main/ui/frmUserDefinedDecisionCriteria.h"

void DialogDecisionGoalSources::AskUserDefinedDecisionGoal(const std::string &caption,
                                                           const std::string &unit, double &value, bool &ok) {
  frmUserDefinedDecisionCriteria dialog;
  dialog.ShowTheForm(QString::fromStdString(caption), QString::fromStdString(unit), value, ok);
  dialog.UnloadTheForm();
}

void DialogDecisionGoalSources::GetMARSSIMParameters(const std::string &contaminantName, double &dcglW,
                                                     double &dcglEmc, bool &proceed) {
  mDefaults.GetMARSSIMParameters(contaminantName, dcglW, dcglEmc, proceed);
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
  mDefaults.RetrieveCustomScreeningCriterion(matchIndex, column, value, columnName, ok);
}
