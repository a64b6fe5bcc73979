#pragma once
// "Wilcoxon Rank Sum Sample Size": how many samples a rank sum comparison of a survey unit
// with a reference area needs and how they split between the two, by the table look-up
// or one of the two approximations, for the chosen share of samples in the survey unit.
#include "risklib/ui/stats/frmStatisticsSampleSizeMethods.h"

class frmStatisticsWilcoxonRankSumSampleSize : public frmStatisticsSampleSizeMethods {
public:
  explicit frmStatisticsWilcoxonRankSumSampleSize(QWidget *parent = nullptr);

  double SurveySampleSize() const { return mSurveySampleSize; }
  double ReferenceSampleSize() const { return mReferenceSampleSize; }
  double ProportionSurveyUnit() const { return mProportion; }
  void setProportionSurveyUnit(double value) { mProportion = value; }

  void PopulateForm() override;
  void cmdUpdate_Click() override;

  QLabel *lblLBGR, *txtSurveySampleSize, *txtReferenceSampleSize;
  QLineEdit *txtProportionSurveyUnit;

protected:
  // The table method splits evenly: the proportion box shows 0.5 and takes no typing.
  void MethodChosen(int method) override;

private:
  void CheckProportion();
  double mSurveySampleSize = 0, mReferenceSampleSize = 0, mProportion = 0;
};
