/*
 * Computes the experimental variogram of one direction and packs the lags worth keeping into the
 * caller's arrays, counted from element 1. The sample arrays are checked first, then the library
 * fills local buffers, and a filter copies from these. A refusal goes to the error report and to a
 * message box, and the function then returns normally, so callers must look at the report.
 */
#include "main/model/estimation/ExperimentalVariogram.h"

#include "main/core/clsErrorReport.h"
#include "platform/forms/MsgBox.h"
#include "platform/variography/Variography.h"

#include <cmath>
#include <string>

namespace modGeneralModeling {

namespace {

void Refuse(clsErrorReport &errors, const std::string &text) {
  errors.setErrorDescription(text);
  errors.setErrorID(-1);
  forms::MsgBox(QString::fromStdString(text), forms::vbOKOnly);
}

const char *const kTooFewData = "Not enough data to perform variography. Need a minimum of 3 data points.";

} // namespace

void CalculateSingleVariogram(long sampleCount, const std::vector<double> &eastings,
                              const std::vector<double> &northings, const std::vector<double> &verticals,
                              const std::vector<double> &values, const VariogramDirection &d, double cutoff,
                              bool indicatorVariogram, std::vector<double> &lagDistances,
                              std::vector<double> &variogramValues, long &count,
                              std::vector<long> &numberOfPairs, bool keepEmptyLags, bool keepZeroValues,
                              clsErrorReport &errors) {
  ErrorLocationScope scope(errors, "CalculateSingleVariogram");
  if (sampleCount < 1)
    return Refuse(errors, kTooFewData);
  // The arrays only grow. With 10 lags they hold at least 15 elements, while the filter below
  // stores at most 12, in elements 1 to 12.
  const std::size_t size = std::size_t(d.lagCount) + 5;
  lagDistances.resize(std::max(lagDistances.size(), size), 0.0);
  variogramValues.resize(std::max(variogramValues.size(), size), 0.0);
  numberOfPairs.resize(std::max(numberOfPairs.size(), size), 0);
  // Element 0 is unused, so 3 samples need arrays of at least 4 elements.
  if (sampleCount < 3 || eastings.size() <= std::size_t(sampleCount) ||
      northings.size() <= std::size_t(sampleCount) || verticals.size() <= std::size_t(sampleCount) ||
      values.size() <= std::size_t(sampleCount))
    return Refuse(errors, kTooFewData);
  // With 10 lags, layers is 20 and each buffer holds 640 numbers.
  const double nd = double(sampleCount), nlag = double(d.lagCount), layers = nlag + 10, length = 32 * layers;
  std::vector<double> dis(std::size_t(length), 0.0), gam(dis.size(), 0.0), np(dis.size(), 0.0);
  // Passing the address of element 1 skips the unused element 0.
  variography::gamv3m(&eastings[1], &northings[1], &verticals[1], &values[1], nd, 5.0, nd, length, 4.0, 8.0,
                      layers, 1e-6, d.horizontalAngle, d.horizontalTolerance, d.horizontalBandwidth,
                      d.verticalAngle, d.verticalTolerance, d.verticalBandwidth, -1e20, 1e20, nlag,
                      d.lagLength, d.lagTolerance, 1.0, 1.0, 1.0, 1.0, indicatorVariogram ? 10.0 : 1.0,
                      dis.data(), gam.data(), np.data(), indicatorVariogram ? cutoff : 0.0);
  count = 0;
  for (std::size_t j = 0; j < std::size_t(d.lagCount) + 2; ++j) {
    const long pairs = std::lround(np[j]);
    // A lag at distance 0 is dropped even when both keep flags are set.
    if ((!keepEmptyLags && pairs == 0) || (!keepZeroValues && gam[j] == 0) || dis[j] == 0)
      continue;
    ++count;
    lagDistances[std::size_t(count)] = dis[j];
    variogramValues[std::size_t(count)] = gam[j];
    numberOfPairs[std::size_t(count)] = pairs;
  }
  // A single lag that was found stays in the arrays, with count 1, beside the refusal.
  if (count < 2)
    Refuse(errors, "No paired points were found for any lag under the given constraints.");
}

} // namespace modGeneralModeling
