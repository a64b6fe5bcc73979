#pragma once
// The benchmark result window of surface water, with the water type, hardness and pH that adjust its
// benchmarks.
#include "risklib/ui/ecological/frmEcoBenchmarkShow.h"

class frmEcoBenchmarkShowSW : public frmEcoBenchmarkShow {
public:
  explicit frmEcoBenchmarkShowSW(QWidget *parent = nullptr);
};
