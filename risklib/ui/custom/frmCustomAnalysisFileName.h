#pragma once
// The file-name page of the custom analysis wizard: a comma-delimited file, or a database
// file whose table the analyst picks in the "Select a Recordset" window.
#include "risklib/ui/common/AnalysisFileNamePage.h"

class frmCustomAnalysisFileName : public AnalysisFileNamePage {
public:
  explicit frmCustomAnalysisFileName(QWidget *parent = nullptr);
};
