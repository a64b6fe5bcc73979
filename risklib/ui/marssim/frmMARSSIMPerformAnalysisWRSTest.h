#pragma once
// "Perform MARSSIM WRS Test Analysis": the final status survey of one survey unit whose
// design uses the Wilcoxon rank sum test, its measurements judged against those of a
// reference area raised by the DCGLw.
#include "risklib/ui/marssim/MARSSIMAnalysisForm.h"

class frmMARSSIMPerformAnalysisWRSTest : public MARSSIMAnalysisForm {
public:
  explicit frmMARSSIMPerformAnalysisWRSTest(QWidget *parent = nullptr);

protected:
  MARSSIMAnalysisSteps::Outcome Analyse(CriticalValues &criticalValues) const override;
  const char *CsvFileName() const override { return "wrsmarssimanalysis.csv"; }
  const char *ReportTitle() const override { return "MARSSIM Analysis- Wilcoxon Rank Sum Test"; }
};
