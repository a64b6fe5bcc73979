#pragma once
// The benchmark result window of sediment, with the organic carbon fraction that adjusts the benchmarks of
// organic analytes.
#include "risklib/ui/ecological/frmEcoBenchmarkShow.h"

class frmEcoBenchmarkShowSD : public frmEcoBenchmarkShow {
public:
  explicit frmEcoBenchmarkShowSD(QWidget *parent = nullptr);
};
