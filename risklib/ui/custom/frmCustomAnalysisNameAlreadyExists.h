#pragma once
// The page of the custom analysis wizard that asks for another analysis name when the
// proposed one is in use or cannot name the analysis's tables.
#include "risklib/ui/common/AnalysisNamePage.h"

class frmCustomAnalysisNameAlreadyExists : public AnalysisNamePage {
public:
  explicit frmCustomAnalysisNameAlreadyExists(QWidget *parent = nullptr)
      : AnalysisNamePage({"frmCustomAnalysisNameAlreadyExists", false, 0}, parent) {}
};
