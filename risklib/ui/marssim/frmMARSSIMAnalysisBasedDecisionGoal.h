#pragma once
// The field picker of the MARSSIM analysis-based decision value.
#include "risklib/ui/common/AnalysisDecisionGoalWindow.h"

class frmMARSSIMAnalysisBasedDecisionGoal : public AnalysisDecisionGoalWindow {
public:
  explicit frmMARSSIMAnalysisBasedDecisionGoal(QWidget *parent = nullptr);
};
