#pragma once
// The toxicological profiles of a calculation or a report, keyed by the "TableIndexer" of
// their "Chemical Parameters" row and kept in the order of that table.
#include "risklib/humanhealth/HHCollection.h"
#include "risklib/humanhealth/clsHHToxicologicalProfile.h"

class colHHToxicologicalProfiles : public HHCollection<clsHHToxicologicalProfile> {};
