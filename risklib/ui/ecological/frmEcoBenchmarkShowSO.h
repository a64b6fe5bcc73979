#pragma once
// The benchmark result window of soil.
#include "risklib/ui/ecological/frmEcoBenchmarkShow.h"

class frmEcoBenchmarkShowSO : public frmEcoBenchmarkShow {
public:
  explicit frmEcoBenchmarkShowSO(QWidget *parent = nullptr);
};
