#pragma once
// The total of the included surface water (or groundwater) pathways of one scenario.
#include "risklib/humanhealth/HHCombinedPathways.h"

class clsHHCombinedWaterFunctions : public HHCombinedPathways {};
