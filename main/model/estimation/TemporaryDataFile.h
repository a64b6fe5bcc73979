#pragma once
// The sample file "temp.dat" that every estimation library reads: one sample a line in
// the work-file number form, the layout chosen by the interpolation method.
#include <filesystem>
#include <vector>

class clsErrorReport;
class clsGeospatialParameters;

namespace modGeneralModeling {

// Writes "temp.dat" into the folder for the settings' interpolation scheme: 3, 2 and 1
// x y z value (3 with the natural logarithm of the value when logNormal), 4 the same after
// a first line " 4 ", 5 x y value. Two-dimensional data are written at depth 0, the depth
// every two-dimensional run estimates at. A failure (a value without logarithm, a file
// that cannot be written) goes to the report and leaves no "temp.dat" at all.
void SetupTheTemporaryDataFile(const std::vector<double> &values, const std::vector<double> &eastings,
                               const std::vector<double> &northings, const std::vector<double> &depths,
                               bool logNormal, bool threeDimensional, const clsGeospatialParameters &settings,
                               clsErrorReport &errors, const std::filesystem::path &folder);

} // namespace modGeneralModeling
