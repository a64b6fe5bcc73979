#include "main/ui/model/DialogDecisionGoalSources.h"

#include <QString>

#include "main/ui/frmUserDefinedDecisionCriteria.h"

void DialogDecisionGoalSources::AskUserDefinedDecisionGoal(const std::string &caption,
                                                           const std::string &unit, double &value, bool &ok) {
  frmUserDefinedDecisionCriteria dialog;
  dialog.ShowTheForm(QString::fromStdString(caption), QString::fromStdString(unit), value, ok);
  dialog.UnloadTheForm();
}
