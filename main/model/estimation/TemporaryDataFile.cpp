/*
 * Builds the whole sample text in memory and saves it in one go, after removing the earlier file.
 * Errors raised on the way end in the report, whose number is cleared at the start.
 */
#include "main/model/estimation/TemporaryDataFile.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/model/WorkFileText.h"
#include "platform/vbrt/RtError.h"

#include <cmath>
#include <system_error>

namespace modGeneralModeling {

namespace {

// Written as a negated test so that NaN is refused along with zero and negative values.
double Logarithm(double value) {
  if (!(value > 0))
    throw vbrt::RtError(5, vbrt::StandardDescription(5));
  return std::log(value);
}

estimation::WorkFileText SampleLines(const std::vector<double> &values, const std::vector<double> &eastings,
                                     const std::vector<double> &northings, const std::vector<double> &depths,
                                     bool logNormal, bool threeDimensional, long scheme) {
  estimation::WorkFileText text;
  if (scheme == 4)
    text.Line({4});
  // Entry 0 of the arrays is a placeholder: five entries mean four samples, and an empty array
  // means none.
  const std::size_t n = values.empty() ? 0 : values.size() - 1;
  for (std::size_t i = 1; i <= n; ++i) {
    // Depths are read only for three-dimensional data, so otherwise that array may be shorter or
    // empty.
    const double depth = threeDimensional ? depths.at(i) : 0.0;
    if (scheme == 5)
      text.Line({eastings.at(i), northings.at(i), values[i]});
    else
      text.Line({eastings.at(i), northings.at(i), depth,
                 scheme == 3 && logNormal ? Logarithm(values[i]) : values[i]});
  }
  return text;
}

} // namespace

void SetupTheTemporaryDataFile(const std::vector<double> &values, const std::vector<double> &eastings,
                               const std::vector<double> &northings, const std::vector<double> &depths,
                               bool logNormal, bool threeDimensional, const clsGeospatialParameters &settings,
                               clsErrorReport &errors, const std::filesystem::path &folder) {
  ErrorLocationScope scope(errors, "SetupTheTemporaryDataFile");
  errors.setErrorID(0);
  const std::filesystem::path file = folder / "temp.dat";
  // The old file goes before the scheme is looked at, so that an unknown scheme does not leave
  // earlier samples behind. Failure to remove it is not reported here.
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  const long scheme = settings.ChosenInterpolationScheme();
  if (scheme < 1 || scheme > 5)
    return;
  try {
    SampleLines(values, eastings, northings, depths, logNormal, threeDimensional, scheme).Save(file);
  } catch (const vbrt::RtError &error) {
    errors.setErrorDescription(error.Description());
    errors.setErrorID(error.Number());
  } catch (const std::out_of_range &) {
    errors.setErrorDescription(vbrt::StandardDescription(9));
    errors.setErrorID(9);
  }
}

} // namespace modGeneralModeling
