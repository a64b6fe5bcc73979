#pragma once
// The benchmark result window of biota (tissue residue).
#include "risklib/ui/ecological/frmEcoBenchmarkShow.h"

class frmEcoBenchmarkShowBIO : public frmEcoBenchmarkShow {
public:
  explicit frmEcoBenchmarkShowBIO(QWidget *parent = nullptr);
};
