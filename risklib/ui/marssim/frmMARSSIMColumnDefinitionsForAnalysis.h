#pragma once
// The MARSSIM set-up's choice of the columns that hold the radionuclide names and their CAS numbers.
#include "risklib/ui/common/ColumnDefinitionsPage.h"

class frmMARSSIMColumnDefinitionsForAnalysis : public ColumnDefinitionsPage {
public:
  explicit frmMARSSIMColumnDefinitionsForAnalysis(QWidget *parent = nullptr);
};
