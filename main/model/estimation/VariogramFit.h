#pragma once
// The automatic fit of a variogram model to the experimental variograms of one cutoff:
// the lags and the fitting choices go to the variography library through
// "variofitIN.txt", and the fitted nugget and structures come back from
// "variofitOUT.txt" into the cutoff. Lag values and fitted values keep all their
// significant digits, so that data of small magnitude fit as well as any other.
#include <array>
#include <filesystem>

class clsErrorReport;
class clsVariographyCutoff;

namespace kova {
struct AutofitSettings;
}

namespace modGeneralModeling {

// Writes "variofitIN.txt"; allowedModels[1..3]: spherical, exponential, Gaussian.
void WriteVariofitInputFile(const clsVariographyCutoff &cutoff, bool fitTwoStructures,
                            const std::array<bool, 4> &allowedModels, const std::filesystem::path &folder);
// Reads "variofitOUT.txt" into the cutoff; raises a runtime error for a missing file or a
// missing or bad item (values stored before it stay). The structures of three-dimensional data
// take their dip and vertical range from the direction the fit followed; those of
// two-dimensional data no dip and the major range in depth.
void ReadVariofitOutputFile(clsVariographyCutoff &cutoff, double missingValue, bool threeDimensional,
                            const std::filesystem::path &folder);
// Fits with the analyst's autofit choices; a failure goes to the report and is shown.
void FitVariogramModel(clsVariographyCutoff &cutoff, const kova::AutofitSettings &choices,
                       bool threeDimensional, clsErrorReport &errors, double missingValue,
                       const std::filesystem::path &folder);

} // namespace modGeneralModeling
