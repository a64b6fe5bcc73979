/*
 * Recomputes one variogram direction of a cutoff for azimuths over the half circle and resamples
 * the results onto a common lag axis. CalculateRoseCovarianceValues drives the run: the samples
 * are taken once into a RoseInput, a chooser gives the number of increments, and one
 * AzimuthVariograms object, computed at azimuth 0, is read for each azimuth in turn. The direction
 * object is the loop's working storage, so its lags are copied out before the next azimuth
 * overwrites them. The table is filled last, because its lag step needs the largest lag of all
 * azimuths. The timing functions run the same computation to estimate a rose's duration.
 */
#include "main/model/modRoseDiagram.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

#include "main/core/clsErrorReport.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/model/AzimuthVariograms.h"
#include "main/model/CutoffVariograms.h"
#include "main/model/SampleDataLogarithms.h"
#include "main/model/WorkFileText.h"
#include "main/model/clsSampleData.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace modRoseDiagram {

namespace {

// Lag steps of a table row. Rows get one element more, so that column m stands for the distance m
// * lagStep and column 0 keeps its 0.
constexpr int kColumns = 75;
// Azimuths of the pass timed for the drawing-time estimate.
constexpr int kTimedAzimuths = 10;

// nearbyint follows the current rounding mode, by default half to even: RoundTo(0.125, 2) scales
// to 12.5, rounds to 12 and gives 0.12.
double RoundTo(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(value * scale) / scale;
}

std::string Plain(std::initializer_list<double> values) {
  std::string text;
  for (double value : values) {
    if (!text.empty())
      text += ',';
    text += vbrt::GeneralNumber(value);
  }
  return text;
}

// The arrays are 1-based, so element 0 is left out. With a count of 0 the "values" section is a
// heading without lines. The horizontal angle written is the one d has during the call, which in a
// rose is the azimuth's and not the analyst's.
void WriteDataFile(const RoseInput &in, const clsVariographyDirection &d,
                   const modGeneralModeling::VariogramDirection &s, const std::vector<double> &distances,
                   const std::vector<double> &values, const std::vector<long> &pairs, long count,
                   const std::filesystem::path &file) {
  estimation::WorkFileText text;
  text.Text("Data").EndLine();
  for (long i = 1; i <= in.count; ++i) {
    const auto k = static_cast<size_t>(i);
    text.Text(Plain({in.eastings[k], in.northings[k], in.depths[k], in.values[k]})).EndLine();
  }
  text.Text("Parms").EndLine();
  text.Text(Plain({double(d.LagNumber), d.LagLength, d.LagTolerance})).EndLine();
  text.Text(Plain({in.cutoffValue}) + (in.indicator ? ",True" : ",False")).EndLine();
  text.Text(Plain({d.HorizontalAngle, d.HorizontalAngleTolerance, d.HorizontalBandwidth})).EndLine();
  text.Text(Plain({s.verticalAngle, s.verticalTolerance, s.verticalBandwidth})).EndLine();
  text.Text("values").EndLine();
  for (long j = 1; j <= count; ++j) {
    const auto k = static_cast<size_t>(j);
    text.Text(Plain({distances[k], values[k], double(pairs[k])})).EndLine();
  }
  text.Save(file);
}

// Starts at lag 0, unlike the data file. m is the result of RoseAzimuth, so after a caught error
// (0) the file has the single line of lag 0.
void WriteDirectionFile(const clsVariographyDirection &d, long m, const std::filesystem::path &file) {
  estimation::WorkFileText text;
  for (long i = 0; i <= m; ++i)
    text.Line({double(i), d.Lags(i), d.LagValues(i)});
  text.Save(file);
}

// The input of the rose: the samples, as logarithms where the cutoff asks for them.
bool TakeSamples(const clsVariographyCutoff &cutoff, const clsSampleData &samples, bool is3D,
                 bool measuredData, RoseInput &in, clsErrorReport &errors) {
  in.count = static_cast<long>(std::nearbyint(samples.NumberOfSamples()));
  in.is3D = is3D;
  in.indicator = cutoff.IndicatorVariogram();
  in.cutoffValue = cutoff.Cutoff;
  // Indicators and probabilities are never logged: only the data cutoff of measured data.
  const bool logValues = cutoff.LogNormal && !cutoff.IndicatorVariogram() && measuredData;
  std::vector<double> logs;
  if (logValues) {
    // A value of 0 would stand in the rose as a concentration of 1: log-normal data are
    // refused unless every value is above zero.
    for (long i = 1; i <= in.count; ++i)
      if (const double v = samples.Value(i); !(v > 0)) {
        // The test reads "not above zero" so that a NaN is refused along with 0 and negative
        // values.
        errors.setErrorID(5);
        errors.setErrorDescription("A sample value of " + vbrt::GeneralNumber(v) +
                                   " has no logarithm; log-normal data must be greater than zero.");
        return false;
      }
    std::string failure;
    if (!modStatisticalFunctions::CopySampleValuesToArray(samples, logs, failure)) {
      errors.setErrorID(5);
      errors.setErrorDescription(failure);
      return false;
    }
  }
  // The vectors of a RoseInput begin with one filler element, so sample i lands at index i only
  // while `in` is fresh; filling the same input twice would append behind the first samples.
  for (long i = 1; i <= in.count; ++i) {
    in.eastings.push_back(samples.Easting(i));
    in.northings.push_back(samples.Northing(i));
    in.depths.push_back(samples.Depth(i));
    in.values.push_back(logValues ? logs[static_cast<size_t>(i)] : samples.Value(i));
  }
  return true;
}

// Gives the direction its horizontal angle back however the rose ends.
class AngleKeeper {
public:
  explicit AngleKeeper(clsVariographyDirection &d) : mDirection(d), mAngle(d.HorizontalAngle) {}
  // Runs on every return and while an exception passes through, so no exit path needs a restore of
  // its own.
  ~AngleKeeper() { mDirection.HorizontalAngle = mAngle; }
  AngleKeeper(const AngleKeeper &) = delete;
  AngleKeeper &operator=(const AngleKeeper &) = delete;

private:
  // Held by reference, so the direction must outlive the keeper.
  clsVariographyDirection &mDirection;
  double mAngle;
};

// Azimuth k of the angles into the direction's lags 1..L+2 (0 beyond the computed ones);
// the one pass over the sample pairs for all the angles runs with azimuth 0. Gives L + 2,
// or 0 after a failure.
long RoseAzimuth(const RoseInput &input, const std::vector<double> &angles, std::size_t k,
                 modGeneralModeling::AzimuthVariograms &variograms, clsVariographyDirection &d,
                 clsErrorReport &errors, const std::filesystem::path *dataFile) {
  ErrorLocationScope scope(errors, "CalculateSingleRoseDirection");
  const modGeneralModeling::VariogramDirection s = modGeneralModeling::DirectionSettings(d, input.is3D);
  std::vector<double> distances, values;
  std::vector<long> pairs;
  long m = 0;
  try {
    // A refusal is in the record and leaves nothing computed, which the lags below check.
    if (k == 0)
      static_cast<void>(variograms.Compute(input.count, input.eastings, input.northings, input.depths,
                                           input.values, s, angles, input.cutoffValue, input.indicator,
                                           errors));
    // For k above 0 this reads what an earlier call computed into the same object, so azimuth 0
    // has to come first.
    if (variograms.Computed())
      variograms.KeepLags(k, distances, values, m, pairs, true, true, errors);
    if (dataFile)
      WriteDataFile(input, d, s, distances, values, pairs, m, *dataFile);
  } catch (const vbrt::RtError &error) {
    // A caught error leaves the direction's lags as the caller had them: the copying below is
    // skipped.
    errors.setErrorID(error.Number());
    errors.setErrorDescription(error.Description());
    return 0;
  }
  // The number of lags written does not depend on m. With LagNumber 10 and m = 9, lags 1 to 9 are
  // copied and 10 to 12 become 0, so nothing of a previous azimuth stays in them.
  const long lags = d.LagNumber + 2;
  for (long j = 1; j <= lags; ++j) {
    const auto i = static_cast<size_t>(j);
    const bool computed = j <= m && i < distances.size();
    d.setLags(j, computed ? distances[i] : 0.0);
    d.setLagValues(j, computed ? values[i] : 0.0);
    d.setNumberOfPairs(j, computed ? pairs[i] : 0);
  }
  return lags;
}

} // namespace

long CalculateSingleRoseDirection(const RoseInput &input, clsVariographyDirection &d, clsErrorReport &errors,
                                  const std::filesystem::path *dataFile) {
  modGeneralModeling::AzimuthVariograms variograms;
  // The direction's own angle is the only entry of the list, hence index 0, which makes the fresh
  // variograms object compute before it is read.
  return RoseAzimuth(input, {d.HorizontalAngle}, 0, variograms, d, errors, dataFile);
}

void CalculateRoseCovarianceValues(clsVariographyCutoff &cutoff, const clsSampleData &samples,
                                   clsErrorReport &errors, bool is3D, RoseTable &roseValues, bool &ok,
                                   const ResolutionChooser &chooser, const std::filesystem::path &workFolder,
                                   bool measuredData) {
  ErrorLocationScope scope(errors, "CalculateRoseCovarianceValues");
  // Cleared first, so that each early return below reports no rose. A negative DirectionIndex
  // returns without an entry in the error record; ok alone tells the caller.
  ok = false;
  if (cutoff.DirectionIndex < 0)
    return;
  if (cutoff.DirectionIndex > 2) {
    errors.setErrorDescription("Neither Variogram Direction was selected");
    errors.setErrorID(22);
    return;
  }
  const bool major = cutoff.DirectionIndex != 1;
  clsVariographyDirection &direction = major ? cutoff.Major : cutoff.Minor;
  RoseInput input;
  if (!TakeSamples(cutoff, samples, is3D, measuredData, input, errors))
    return;
  // Made before the chooser runs, because the chooser also receives the direction in changeable
  // form.
  const AngleKeeper keeper(direction);
  // The suggested 72 increments are 2.5 degrees apart. Without a chooser the result is -1, which
  // ends the run like a cancel; the negated comparison below also catches a NaN.
  const double chosen = chooser ? chooser(72, input, direction) : -1;
  if (chosen == -1 || !(chosen >= 1)) {
    errors.setErrorID(-1);
    errors.setErrorDescription("Process was interuppted");
    return;
  }
  const long n = static_cast<long>(std::nearbyint(chosen));
  // Azimuths 0 and 180 both have a row: 72 increments give 73 rows.
  roseValues.assign(static_cast<size_t>(n) + 1, std::vector<double>(kColumns + 1, 0.0));
  std::vector<LagRows> azimuths;
  double largest = 0;
  const std::filesystem::path directionFile = workFolder / (major ? "Major.out" : "Minor.out");
  const std::filesystem::path dataFile = workFolder / "Data.out";
  std::vector<double> angles;
  // Each angle is derived from its index instead of adding up a step, so rounding errors do not
  // accumulate. n = 4 gives 0, 45, 90, 135 and 180.
  for (long d = 0; d <= n; ++d)
    angles.push_back(180.0 / static_cast<double>(n) * static_cast<double>(d));
  modGeneralModeling::AzimuthVariograms variograms;
  try {
    for (long d = 0; d <= n; ++d) {
      // RoseAzimuth writes from lag 1 on, while the rows below are read from lag 0, which
      // therefore holds what these resets leave.
      direction.ReSetLagArray();
      direction.ReSetLagValueArray();
      direction.HorizontalAngle = angles[static_cast<size_t>(d)];
      // The work files hold the last azimuth: only that one (or a failing one) writes them.
      const long m = RoseAzimuth(input, angles, static_cast<size_t>(d), variograms, direction, errors,
                                 d == n ? &dataFile : nullptr);
      // A refusal (-1) ends the rose as a failure does.
      if (errors.ErrorID() != 0) {
        // ok is still false here and the table keeps the zeros it was filled with above.
        WriteDirectionFile(direction, m, directionFile);
        return;
      }
      if (d == n)
        WriteDirectionFile(direction, m, directionFile);
      // Padding lags have distance 0 and value 0 and are dropped. An azimuth with nothing else
      // then has an empty list, which InterpolateValueAtLag turns into 0 instead of -1. A lag with
      // a distance but the value 0 stays.
      LagRows rows;
      for (long i = 0; i <= m; ++i)
        if (direction.Lags(i) > 0 || direction.LagValues(i) > 0) {
          rows.emplace_back(direction.Lags(i), direction.LagValues(i));
          largest = std::max(largest, direction.Lags(i));
        }
      // Empty lists are added too, so that index d here remains row d of the table.
      azimuths.push_back(std::move(rows));
    }
  } catch (const vbrt::RtError &error) {
    errors.setErrorID(error.Number());
    errors.setErrorDescription(error.Description());
    return;
  }
  // Set before the call because InterpolateRoseValues can only withdraw it, when there is no lag
  // step.
  ok = true;
  InterpolateRoseValues(azimuths, roseValues, largest / kColumns, ok, errors);
}

void InterpolateRoseValues(const std::vector<LagRows> &azimuths, RoseTable &roseValues, double lagStep,
                           bool &ok, clsErrorReport &errors) {
  ErrorLocationScope scope(errors, "CalculateRoseCovarianceValues");
  if (!(lagStep > 0)) {
    ok = false;
    errors.setErrorID(11);
    errors.setErrorDescription(
        "An unexpected error (No azimuth of the rose has a lag: the largest lag distance is "
        "0.) occurred while creating the Rose diagram.");
    return;
  }
  // Column 0 is not touched. A largest lag of 150 gives a step of 2, so column 10 holds the value
  // at distance 20.
  for (size_t d = 0; d < azimuths.size() && d < roseValues.size(); ++d)
    for (int m = 1; m <= kColumns; ++m)
      roseValues[d][static_cast<size_t>(m)] =
          RoseTableValue(InterpolateValueAtLag(static_cast<double>(m) * lagStep, azimuths[d]));
}

// With rows (10, 2) and (20, 4), h = 15 gives 4 + (15 - 20) * (4 - 2) / (20 - 10) = 3, h = 5 gives
// 1 on the line from the origin, and h = 25 gives -1. The rows must be in ascending lag order.
double InterpolateValueAtLag(double h, const LagRows &rows) {
  if (rows.empty())
    return 0;
  // The previous point starts as the origin. For h above 0, l0 stays below h and the row used has
  // l1 >= h, so the divisor l1 - l0 is positive.
  double l0 = 0, v0 = 0;
  for (const auto &[l1, v1] : rows) {
    if (l1 >= h)
      return v1 + (h - l1) * (v1 - v0) / (l1 - l0);
    l0 = l1;
    v0 = v1;
  }
  return -1;
}

// Examples: 0.001234567 has a logarithm with floor -3, so 5 + 3 = 8 decimals give 0.00123457;
// 12.34567 becomes 12.3457 and 1234.567 becomes 1234.57.
double RoseTableValue(double a) {
  if (a == -1)
    return -1;
  // Written as a negation so that a NaN becomes 0 as well.
  if (!(a > 0))
    return 0;
  if (a < 1) {
    // Six significant digits, so that small values (data in small units) keep showing.
    const int decimals = 5 - static_cast<int>(std::floor(std::log10(a)));
    return RoundTo(a, std::max(6, decimals));
  }
  if (a == 1)
    return RoundTo(a, 6);
  if (a >= 1000)
    return RoundTo(a, 2);
  return RoundTo(a, 4);
}

std::string RoseTimeEstimateText(double secondsPerAzimuth, double increments) {
  const double total = std::max(0.05, secondsPerAzimuth) * increments;
  const std::string start = "For the current resolution, the Rose Diagram needs about: ";
  if (total >= 60)
    return start + vbrt::GeneralNumber(std::floor(total * 10 / 60) / 10) + " minutes to display.";
  return start + vbrt::GeneralNumber(std::floor(total)) + " seconds to display";
}

// With 2 s for one azimuth and 3.8 s for ten, each further azimuth costs 1.8 / 9 = 0.2 s, and 72
// increments take 2 + 14.4 = 16.4 s. The lower limit of 0 covers a longer pass that happened to be
// timed as the faster one.
double RoseSeconds(double oneAzimuth, double severalAzimuths, double azimuths, double increments) {
  const double perAzimuth =
      azimuths > 1 ? std::max(0.0, (severalAzimuths - oneAzimuth) / (azimuths - 1)) : 0.0;
  return oneAzimuth + perAzimuth * increments;
}

double TimeRoseIncrement(const RoseInput &input, clsVariographyDirection &direction, double increments,
                         clsErrorReport &errors) {
  using Clock = std::chrono::steady_clock;
  auto since = [](Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  Clock::time_point start = Clock::now();
  CalculateSingleRoseDirection(input, direction, errors);
  const double one = since(start);
  // The same pass for azimuths across the half circle, unless the one azimuth was refused.
  std::vector<double> angles;
  // Ten angles from 0 to 162 degrees, 18 apart.
  for (int k = 0; k < kTimedAzimuths; ++k)
    angles.push_back(180.0 / kTimedAzimuths * k);
  // Remains equal to `one` after a refusal, which makes the share of each further azimuth 0.
  double several = one;
  if (errors.ErrorID() == 0) {
    modGeneralModeling::AzimuthVariograms variograms;
    const modGeneralModeling::VariogramDirection s =
        modGeneralModeling::DirectionSettings(direction, input.is3D);
    start = Clock::now();
    // Only the time is measured; a refusal is in the record.
    static_cast<void>(variograms.Compute(input.count, input.eastings, input.northings, input.depths,
                                         input.values, s, angles, input.cutoffValue, input.indicator,
                                         errors));
    several = since(start);
  }
  // Spread over the increments because RoseTimeEstimateText multiplies by them again: 16.4 s over
  // 72 increments is about 0.228 s each.
  return RoseSeconds(one, several, kTimedAzimuths, increments) / std::max(1.0, increments);
}

// atan2 gets x first, which measures the angle clockwise from the y axis: (1, 1) gives 45.
// Opposite points share an azimuth, so (-1, -1) gives -135 + 180 = 45 and (-1, 1) gives 135.
double CalculateAzimuth(double x, double y) {
  if (x == 0)
    return 0;
  double degrees = std::atan2(x, y) * 180 / std::numbers::pi;
  // fmod keeps the sign of its first argument, hence the correction for negative results.
  degrees = std::fmod(degrees, 180.0);
  if (degrees < 0)
    degrees += 180;
  return RoundTo(degrees, 2);
}

} // namespace modRoseDiagram
