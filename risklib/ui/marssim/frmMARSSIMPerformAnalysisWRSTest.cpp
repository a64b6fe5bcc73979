/*
 * Supplies the rank sum test to the shared analysis window: Analyse passes the stored analysis and
 * locked design name to MARSSIMAnalysisSteps::WRSTest, which fills criticalValues.
 */
#include "risklib/ui/marssim/frmMARSSIMPerformAnalysisWRSTest.h"

frmMARSSIMPerformAnalysisWRSTest::frmMARSSIMPerformAnalysisWRSTest(QWidget *parent)
    : MARSSIMAnalysisForm("frmMARSSIMPerformAnalysisWRSTest", "Perform MARSSIM WRS Test Analysis", parent) {}

MARSSIMAnalysisSteps::Outcome
frmMARSSIMPerformAnalysisWRSTest::Analyse(CriticalValues &criticalValues) const {
  return MARSSIMAnalysisSteps::WRSTest(mAnalysis, NameofLockedDesign(), criticalValues);
}
