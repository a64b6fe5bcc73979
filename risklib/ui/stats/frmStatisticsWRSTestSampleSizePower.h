#pragma once
// "WRS Sample Size and Power": the numbers of samples of the survey unit and of the
// reference area, the critical value and the power curve of the Wilcoxon rank sum test.
#include "risklib/ui/stats/frmStatisticsSampleSizePower.h"

class frmStatisticsWRSTestSampleSizePower : public frmStatisticsSampleSizePower {
public:
  explicit frmStatisticsWRSTestSampleSizePower(QWidget *parent = nullptr);

  // A sigma that is not positive is refused with its message; 0.01 is kept instead.
  void setSigma(double value) override;
  long NumberofWRSTotalSamples() const { return mTotal; }
  long NumberofWRSTestSamples() const { return mSurveyUnitSampleSize; }
  long NumberofWRSTestReferenceSamples() const { return mReference; }
  long CriticalValueWRSTest() const { return mCriticalValue; }

protected:
  bool ComputeCurve() override;
  void ShowSampleSizes() override;
  void ShowNoSampleSizes() override;
  plova::TextGrid ResultRows() override;
  void ReplaceNonPositiveSigma() override;
  std::string AdjustedMessage() const override;
  int ListMessageIcon() const override;
  bool RecalculatesOnUpdate() const override { return false; }
  std::string CsvFileName() const override { return "wrstestsamplesize.csv"; }
  std::string ReportTitle() const override { return "Wilcoxon Rank Sum Test Sample Size Calculation"; }

private:
  long mTotal = 0, mReference = 0;
};
