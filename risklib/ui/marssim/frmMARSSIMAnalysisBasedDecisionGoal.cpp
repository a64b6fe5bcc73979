/*
 * Supplies the shared decision-goal window with this variant's name and settings, adding no
 * behaviour.
 */
#include "risklib/ui/marssim/frmMARSSIMAnalysisBasedDecisionGoal.h"

frmMARSSIMAnalysisBasedDecisionGoal::frmMARSSIMAnalysisBasedDecisionGoal(QWidget *parent)
    : AnalysisDecisionGoalWindow({"frmMARSSIMAnalysisBasedDecisionGoal", true, 5009, true, false}, parent) {}
