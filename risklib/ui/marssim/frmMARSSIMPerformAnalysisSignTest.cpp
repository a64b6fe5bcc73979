/*
 * Supplies the sign test to the shared analysis window: Analyse passes the stored analysis and
 * locked design name to MARSSIMAnalysisSteps::SignTest, which fills criticalValues.
 */
#include "risklib/ui/marssim/frmMARSSIMPerformAnalysisSignTest.h"

frmMARSSIMPerformAnalysisSignTest::frmMARSSIMPerformAnalysisSignTest(QWidget *parent)
    : MARSSIMAnalysisForm("frmMARSSIMPerformAnalysisSignTest", "Perform MARSSIM Sign Test Analysis", parent) {
}

MARSSIMAnalysisSteps::Outcome
frmMARSSIMPerformAnalysisSignTest::Analyse(CriticalValues &criticalValues) const {
  return MARSSIMAnalysisSteps::SignTest(mAnalysis, NameofLockedDesign(), criticalValues);
}
