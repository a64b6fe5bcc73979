#pragma once
// "Sign Test Sample Size and Power": the survey unit's sample size, the critical value and
// the power curve of the one-sample sign test.
#include "risklib/ui/stats/frmStatisticsSampleSizePower.h"

class frmStatisticsSignTestSampleSizePower : public frmStatisticsSampleSizePower {
public:
  explicit frmStatisticsSignTestSampleSizePower(QWidget *parent = nullptr);

  long NumberofSignTestSamples() const { return mSurveyUnitSampleSize; }
  long CriticalValueSignTest() const { return mCriticalValue; }

protected:
  bool ComputeCurve() override;
  void ShowSampleSizes() override;
  void ShowNoSampleSizes() override;
  plova::TextGrid ResultRows() override;
  void ReplaceNonPositiveSigma() override;
  std::string AdjustedMessage() const override;
  int ListMessageIcon() const override;
  bool RecalculatesOnUpdate() const override { return true; }
  std::string CsvFileName() const override { return "signtestsamplesize.csv"; }
  std::string ReportTitle() const override { return "Sign Test Sample Size Calculation"; }
};
