#pragma once
// "Sign Test Sample Size": how many samples a sign test of one data set against a
// decision criterion needs, by the table look-up or one of the two approximations.
#include "risklib/ui/stats/frmStatisticsSampleSizeMethods.h"

class frmStatisticsSignTestSampleSize : public frmStatisticsSampleSizeMethods {
public:
  explicit frmStatisticsSignTestSampleSize(QWidget *parent = nullptr);

  void PopulateForm() override;
  void cmdUpdate_Click() override;

  QLabel *lblDecisionCriterion;
};
