#pragma once
// The start page of the MARSSIM analysis set-up.
#include "risklib/ui/common/AnalysisStartupPage.h"

class frmMARSSIMAnalysisStartup : public AnalysisStartupPage {
public:
  explicit frmMARSSIMAnalysisStartup(QWidget *parent = nullptr);
};
