#pragma once
// "Perform MARSSIM Sign Test Analysis": the final status survey of one survey unit whose
// design uses the sign test, its measurements compared with the DCGLw directly (no
// reference area).
#include "risklib/ui/marssim/MARSSIMAnalysisForm.h"

class frmMARSSIMPerformAnalysisSignTest : public MARSSIMAnalysisForm {
public:
  explicit frmMARSSIMPerformAnalysisSignTest(QWidget *parent = nullptr);

protected:
  MARSSIMAnalysisSteps::Outcome Analyse(CriticalValues &criticalValues) const override;
  const char *CsvFileName() const override { return "signtestmarssimanalysis.csv"; }
  const char *ReportTitle() const override { return "MARSSIM Analysis Sign Test"; }
};
