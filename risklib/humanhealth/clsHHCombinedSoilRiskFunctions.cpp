/*
 * Caps a noncarcinogenic PRG at kPRGLimit and, when positive, the soil saturation limit.
 */
#include "risklib/humanhealth/clsHHCombinedSoilRiskFunctions.h"

double clsHHCombinedSoilRiskFunctions::BoundNoncarcinogenicPRG(double prg) const {
  // Without this test a limit of 0 would pull a positive PRG down to 0.
  if (SoilSaturationLimit > 0)
    prg = Min(prg, SoilSaturationLimit);
  return Min(prg, hhmodel::kPRGLimit);
}
