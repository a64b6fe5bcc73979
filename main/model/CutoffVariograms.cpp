/*
 * Computes the experimental variograms of a cutoff's major and minor directions from one filtered
 * copy of the samples. VariogramModel builds that copy, then runs ComputeDirection for each
 * parameterized direction, major first. Each run stores its lags twice, in the direction object
 * and in the result arrays, and the major run also writes its input and output to a text file.
 * Failures travel through the error record, and a failed major direction keeps the minor one from
 * running.
 */
#include "main/model/CutoffVariograms.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/model/AnalystMessages.h"
#include "main/model/ExperimentalVariogram.h"
#include "main/model/WorkFileText.h"
#include "platform/gislib/WorkFiles.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <cmath>

namespace modGeneralModeling {

namespace {

// The samples that take part, as parallel 1-based lists. Each list starts with a placeholder at
// element 0, so Count is the size less one and an empty set counts 0.
struct Working {
  std::vector<double> x{0}, y{0}, z{0}, v{0};
  bool threeDimensional = false;
  long Count() const { return long(v.size()) - 1; }
};

// Copies the included samples and closes the gaps: with samples 1 and 3 of 3 included, they become
// 1 and 2.
Working WorkingSamples(const VariogramSamples &s, bool logValues, bool threeDimensional) {
  Working w;
  w.threeDimensional = threeDimensional;
  for (long i = 1; i <= s.count; ++i) {
    // A sample beyond the end of the flag list counts as not included. The test comes before the
    // logarithm check, so an excluded value of 0 does not stop a log run.
    if (s.useIncludeFlags && !(std::size_t(i) < s.included.size() && s.included[std::size_t(i)]))
      continue;
    const double value = s.values.at(std::size_t(i));
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (logValues && !(value > 0))
      throw vbrt::RtError(5, vbrt::StandardDescription(5));
    w.x.push_back(s.eastings.at(std::size_t(i)));
    w.y.push_back(s.northings.at(std::size_t(i)));
    w.z.push_back(threeDimensional ? s.verticals.at(std::size_t(i)) : 0.0);
    w.v.push_back(logValues ? std::log(value) : value);
  }
  return w;
}

// Joins the numbers with commas and no spaces; a comma goes in only once the text holds something,
// so none leads or trails.
std::string Plain(std::initializer_list<double> values) {
  std::string text;
  for (double value : values) {
    if (!text.empty())
      text += ',';
    gislib::AppendNumber(text, value);
  }
  return text;
}

// Writes three headed sections: the samples, the major direction's settings with the cutoff, and
// the kept lags. The sample values are those the variogram was computed from, so they are
// logarithms in a log run.
void WriteDataStraight(const Working &w, const clsVariographyCutoff &c, double cutoffValue,
                       const std::vector<double> &distances, const std::vector<double> &values,
                       const std::vector<long> &pairs, long count, const std::filesystem::path &folder) {
  estimation::WorkFileText text;
  text.Text("Data").EndLine();
  for (long i = 1; i <= w.Count(); ++i)
    text.Text(Plain({w.x[std::size_t(i)], w.y[std::size_t(i)], w.z[std::size_t(i)], w.v[std::size_t(i)]}))
        .EndLine();
  const clsVariographyDirection &d = c.Major;
  text.Text("Parms").EndLine();
  text.Text(Plain({double(d.LagNumber), d.LagLength, d.LagTolerance})).EndLine();
  text.Text(Plain({cutoffValue}) + (c.IndicatorVariogram() ? ",True" : ",False")).EndLine();
  text.Text(Plain({d.HorizontalAngle, d.HorizontalAngleTolerance, d.HorizontalBandwidth})).EndLine();
  text.Text(Plain({d.ZAngle, d.ZAngleTolerance, d.ZBandwidth})).EndLine();
  text.Text("values").EndLine();
  for (long i = 1; i <= count; ++i)
    text.Text(Plain({distances[std::size_t(i)], values[std::size_t(i)], double(pairs[std::size_t(i)])}))
        .EndLine();
  text.Save(folder / "DataStraight.out");
}

// Computes one direction into its object and the result arrays; false after a report.
[[nodiscard]] bool ComputeDirection(const Working &w, clsVariographyCutoff &c, clsVariographyDirection &d,
                                    long cutoffIndex, long direction, double cutoffValue, VariogramResults &r,
                                    bool keepEmpty, bool keepZero, clsErrorReport &errors,
                                    const std::filesystem::path *dataStraightFolder) {
  std::vector<double> distances, values;
  std::vector<long> pairs;
  long count = 0;
  const VariogramDirection settings = DirectionSettings(d, w.threeDimensional);
  CalculateSingleVariogram({w.Count(), w.x, w.y, w.z, w.v}, settings, cutoffValue, c.IndicatorVariogram(),
                           distances, values, count, pairs, keepEmpty, keepZero, errors);
  // The variogram routine reports through the record, so its ID is what tells failure here.
  // Returning now leaves the direction object and the result arrays unchanged.
  if (errors.ErrorID() != 0)
    return false;
  // The result arrays are sized for this direction's lags before they are indexed below. They are
  // addressed by cutoff, then direction (1 major, 2 minor), then lag from 1.
  r.Size(d.LagNumber);
  r.counts[std::size_t(cutoffIndex)][std::size_t(direction)] = count;
  for (long i = 1; i <= count; ++i) {
    d.setLags(i, distances[std::size_t(i)]);
    d.setLagValues(i, values[std::size_t(i)]);
    d.setNumberOfPairs(i, pairs[std::size_t(i)]);
    r.lagDistances[std::size_t(cutoffIndex)][std::size_t(direction)][std::size_t(i)] =
        distances[std::size_t(i)];
    r.variogramValues[std::size_t(cutoffIndex)][std::size_t(direction)][std::size_t(i)] =
        values[std::size_t(i)];
    r.numberOfPairs[std::size_t(cutoffIndex)][std::size_t(direction)][std::size_t(i)] = pairs[std::size_t(i)];
  }
  if (dataStraightFolder)
    WriteDataStraight(w, c, cutoffValue, distances, values, pairs, count, *dataStraightFolder);
  return true;
}

} // namespace

// Pass the same threeDimensional as to WorkingSamples, which sets all verticals to 0 when it is
// false; ComputeDirection does so by reading the flag kept in Working.
VariogramDirection DirectionSettings(const clsVariographyDirection &d, bool threeDimensional) {
  VariogramDirection s;
  s.lagCount = d.LagNumber;
  s.lagLength = d.LagLength;
  s.lagTolerance = d.LagTolerance;
  s.horizontalAngle = d.HorizontalAngle;
  s.horizontalTolerance = d.HorizontalAngleTolerance;
  s.horizontalBandwidth = d.HorizontalBandwidth;
  s.verticalAngle = threeDimensional ? d.ZAngle : 0;
  s.verticalTolerance = threeDimensional ? d.ZAngleTolerance : 90;
  s.verticalBandwidth = threeDimensional ? d.ZBandwidth : 1e10;
  return s;
}

void VariogramModel(const VariogramSamples &samples, bool logValues, bool threeDimensional, long cutoffIndex,
                    clsVariographyCutoff &cutoff, double cutoffValue, VariogramResults &results,
                    bool keepEmptyLags, bool keepZeroValues, clsErrorReport &errors,
                    const std::filesystem::path &folder) {
  ErrorLocationScope scope(errors, "VariogramModel");
  Working working;
  try {
    // Logarithms are taken for cutoff index 0 only; other cutoffs work on the values as they are,
    // even with logValues set.
    working = WorkingSamples(samples, logValues && cutoffIndex == 0, threeDimensional);
  } catch (const vbrt::RtError &error) {
    // A value without a logarithm ends the run before any direction is computed; the record keeps
    // the error's own number, not -1.
    errors.setErrorDescription(error.Description());
    errors.setErrorID(error.Number());
    model::TellAnalyst("An unexpected error (" + error.Description() +
                       ") occurred while using the variographic dll.  Aborting variogram analysis.");
    return;
  }
  // Counted after the include flags are applied: 5 samples with 3 excluded leave 2 and are
  // refused.
  if (working.Count() < 3) {
    const char *text = "Not enough data to perform variography. Need a minimum of 3 data points.";
    errors.setErrorDescription(text);
    errors.setErrorID(-1);
    model::TellAnalyst(text);
    return;
  }
  // A major direction that is not parameterized is skipped, and the minor one still runs. Only the
  // major call passes the folder; the minor passes null, so the file keeps the major direction's
  // data.
  if (cutoff.Major.Parameterized &&
      !ComputeDirection(working, cutoff, cutoff.Major, cutoffIndex, 1, cutoffValue, results, keepEmptyLags,
                        keepZeroValues, errors, &folder))
    return;
  // A failure of the minor direction is in the record, which the caller reads.
  if (cutoff.Minor.Parameterized)
    static_cast<void>(ComputeDirection(working, cutoff, cutoff.Minor, cutoffIndex, 2, cutoffValue, results,
                                       keepEmptyLags, keepZeroValues, errors, nullptr));
}

} // namespace modGeneralModeling
