#pragma once
// The field picker of a custom analysis's decision criterion (see SingleCustomValue).
#include "risklib/ui/common/AnalysisDecisionGoalWindow.h"

class frmAnalysisBasedDecisionGoal : public AnalysisDecisionGoalWindow {
public:
  explicit frmAnalysisBasedDecisionGoal(QWidget *parent = nullptr)
      : AnalysisDecisionGoalWindow({"frmAnalysisBasedDecisionGoal", false, 0, false, true}, parent) {}
};
