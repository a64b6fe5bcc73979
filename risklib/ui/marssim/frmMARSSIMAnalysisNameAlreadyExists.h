#pragma once
// Asks for another name for the MARSSIM analysis when the set-up file's name may not be used.
#include "risklib/ui/common/AnalysisNamePage.h"

class frmMARSSIMAnalysisNameAlreadyExists : public AnalysisNamePage {
public:
  explicit frmMARSSIMAnalysisNameAlreadyExists(QWidget *parent = nullptr);
};
