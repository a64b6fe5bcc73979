#pragma once
// The start page of the custom analysis wizard: what a custom analysis does.
#include "risklib/ui/common/AnalysisStartupPage.h"

class frmCustomAnalysisStartup : public AnalysisStartupPage {
public:
  explicit frmCustomAnalysisStartup(QWidget *parent = nullptr);
};
