#pragma once
// The human-health objects of the library that the main program keeps one of each for the
// whole session: created with the program-wide state and released with it.
#include "risklib/humanhealth/HumanHealthTable.h"
