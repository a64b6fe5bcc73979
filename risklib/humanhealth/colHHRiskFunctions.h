#pragma once
// The pathway models of one engine run, each filed under its key: media, scenario and
// pathway codes written together ("213" soil, residential, dermal contact; pathway 9 the
// combination of a media and scenario), and "6", "7", "8" for the vegetable, milk and beef
// consumption models that the food chains share. One model may be filed under several keys.
#include "risklib/humanhealth/HHCollection.h"
#include "risklib/humanhealth/HHRiskFunction.h"

class colHHRiskFunctions : public HHCollection<HHRiskFunction> {};

// The key of a media, scenario and pathway code ("213").
std::string PathwayModelKey(long mediaId, long scenarioId, long pathwayId);
