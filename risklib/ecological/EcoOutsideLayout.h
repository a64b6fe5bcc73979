#pragma once
// What the ecological set-up and the benchmark, dose and TRV readers behind it take from an
// outside ecological parameters file: the version table (version 4 or later), the eleven
// tables copied whole and the four benchmark tables, each with the fields those readers name,
// numbers where they compute and one row per analyte in the benchmark tables. A benchmark
// table's text field that holds notes (outsidetables::IsNoteText) is no benchmark source: it
// may hold any text. Every entry of a medium's lists in "Ecological Benchmark Hierarchies"
// (its benchmark choices, its TRV choices, its order of preference) names a field of that
// medium's benchmark table.
#include <string>
#include <vector>

#include "risklib/common/OutsideTableCheck.h"

namespace ecooutside {

inline constexpr double kLeastVersion = 4;

// The fields of the soil benchmark table that the terrestrial dose model reads: the model
// codes (whole numbers) and the factors (numbers).
const std::vector<std::string> &SoilModelCodes();
const std::vector<std::string> &SoilModelFactors();

// The rules of every table the readers use, in the order they are checked.
const std::vector<outsidetables::Table> &Tables();

// Raises outsidetables::Refused for a file the set-up cannot use.
void CheckEcologicalDatabase(const std::string &path);

} // namespace ecooutside
