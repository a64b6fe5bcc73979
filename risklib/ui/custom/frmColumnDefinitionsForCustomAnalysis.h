#pragma once
// The field-definition page of the custom analysis wizard: which field of the imported
// analysis table holds the contaminant names and which their CAS numbers.
#include "risklib/ui/common/ColumnDefinitionsPage.h"

class frmColumnDefinitionsForCustomAnalysis : public ColumnDefinitionsPage {
public:
  explicit frmColumnDefinitionsForCustomAnalysis(QWidget *parent = nullptr);
};
