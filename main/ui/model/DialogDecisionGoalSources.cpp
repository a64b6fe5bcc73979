#include "main/ui/model/DialogDecisionGoalSources.h"

#include <QString>

#include "main/ui/frmUserDefinedDecisionCriteria.h"

void DialogDecisionGoalSources::AskUserDefinedDecisionGoal(const std::string &caption, double &value,
                                                           bool &ok) {
  frmUserDefinedDecisionCriteria dialog;
  dialog.ShowTheForm(QString::fromStdString(caption), value, ok);
  dialog.UnloadTheForm();
}
