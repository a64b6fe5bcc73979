#pragma once
// The total of the included soil (or sediment) pathways of one scenario. Its noncarcinogenic
// PRG is also bounded by the contaminant's soil saturation limit, where it has one.
#include "risklib/humanhealth/HHCombinedPathways.h"

class clsHHCombinedSoilRiskFunctions : public HHCombinedPathways {
public:
  // mg/kg; 0 or less means none.
  double SoilSaturationLimit = 0;

protected:
  double BoundNoncarcinogenicPRG(double prg) const override;
};
