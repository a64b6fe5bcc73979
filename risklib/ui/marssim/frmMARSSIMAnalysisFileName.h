#pragma once
// The file-name page of the MARSSIM analysis set-up: a database file's table MARSSIM is
// imported, or a comma-delimited file; marssim.mdb of the program's data is proposed.
#include "risklib/ui/common/AnalysisFileNamePage.h"

class frmMARSSIMAnalysisFileName : public AnalysisFileNamePage {
public:
  explicit frmMARSSIMAnalysisFileName(QWidget *parent = nullptr);
};
