/*
 * Estimates each included sample from the neighbour set without that sample and stores estimate
 * minus measured value. The driver at the end checks the input, then works through the samples in
 * chunks: a position lookup names the neighbour to leave out, a cell index gathers the nearby
 * samples, these are copied into 0-based arrays, and the estimator for the chosen method returns a
 * value or -1e20. Threads share the inputs read-only and write separate slots, while progress,
 * cancel and the error array are handled between the parallel parts. The data file of the last
 * included sample is written after all chunks have finished.
 */
#include "main/model/modCrossValidation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsVariographySet.h"
#include "main/model/estimation/EstimationChecks.h"
#include "main/model/estimation/TemporaryDataFile.h"
#include "platform/distributions/Distributions.h"
#include "platform/gislib/ArrayKriging.h"
#include "platform/gislib/NeighbourSearch.h"
#include "platform/gislib/Parallel.h"
#include "platform/gislib/WorkFiles.h"
#include "platform/natneighbour/SibsonInterpolator.h"

namespace modCrossValidation {

namespace {

// Marks "no estimate". It is assigned and compared as this exact value, so it must not pass
// through arithmetic on the way.
constexpr double kMissing = -1e20;

// The samples other than the one left out, 0-based, as the estimators take them.
struct Neighbours {
  // Entry i of all four arrays belongs to the same sample. z is 0 when depth is off, and v may
  // hold logarithms.
  std::vector<double> x, y, z, v;
};

// The samples within a horizontal reach of a place, found through square cells of that
// size; every sample when the reach covers the data (or is not finite).
class NearSamples {
public:
  // Keeps a reference to the set, which must outlive this object and stay unchanged, since the
  // cells store positions into it.
  NearSamples(const SampleArrays &set, double reach) : mSet(set), mReach(reach) {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (long i = 1; i <= set.Count(); ++i) {
      const auto k = static_cast<size_t>(i);
      x0 = i == 1 ? set.eastings[k] : std::min(x0, set.eastings[k]);
      x1 = i == 1 ? set.eastings[k] : std::max(x1, set.eastings[k]);
      y0 = i == 1 ? set.northings[k] : std::min(y0, set.northings[k]);
      y1 = i == 1 ? set.northings[k] : std::max(y1, set.northings[k]);
    }
    // Cells only pay off when the reach is small against the data. With an extent of 1000, a reach
    // of 250 returns all samples, while a reach of 100 builds 11 columns. The negated test also
    // sends a NaN reach here.
    mAll = !(reach > 0) || !std::isfinite(reach) || reach * 4 >= std::max(x1 - x0, y1 - y0);
    if (mAll)
      return;
    mX0 = x0;
    mY0 = y0;
    // The extra cell holds the samples on the upper edge, where the quotient can be a whole
    // number.
    mColumns = static_cast<long>((x1 - x0) / reach) + 1;
    const long rows = static_cast<long>((y1 - y0) / reach) + 1;
    mCells.resize(static_cast<size_t>(mColumns * rows));
    mRows = rows;
    for (long i = 1; i <= set.Count(); ++i)
      mCells[static_cast<size_t>(Cell(set.eastings[size_t(i)], set.northings[size_t(i)]))].push_back(i);
  }
  // Ascending sample positions, the left-out one excluded.
  std::vector<long> Around(double x, double y, long leftOut) const {
    // Both branches give the same ascending order, so the estimators meet the samples in data
    // order whichever one runs. A leftOut of 0 matches no position and excludes nothing.
    std::vector<long> found;
    if (mAll) {
      for (long i = 1; i <= mSet.Count(); ++i)
        if (i != leftOut)
          found.push_back(i);
      return found;
    }
    // A cell is as wide as the reach, so the circle around the place cannot extend beyond the
    // adjoining cells. The distance test then drops the samples in the corners.
    const long cx = Column(x), cy = Row(y);
    for (long r = std::max(0L, cy - 1); r <= std::min(mRows - 1, cy + 1); ++r)
      for (long c = std::max(0L, cx - 1); c <= std::min(mColumns - 1, cx + 1); ++c)
        for (long i : mCells[static_cast<size_t>(r * mColumns + c)]) {
          const double dx = mSet.eastings[size_t(i)] - x, dy = mSet.northings[size_t(i)] - y;
          if (i != leftOut && dx * dx + dy * dy <= mReach * mReach)
            found.push_back(i);
        }
    // Cells are visited row by row, which mixes the positions; sorting restores the data order.
    std::sort(found.begin(), found.end());
    return found;
  }

private:
  // Clamping puts a place outside the data into the edge cell. Samples within reach of it still
  // lie in that cell or the one beside it.
  long Column(double x) const { return std::clamp(static_cast<long>((x - mX0) / mReach), 0L, mColumns - 1); }
  long Row(double y) const { return std::clamp(static_cast<long>((y - mY0) / mReach), 0L, mRows - 1); }
  long Cell(double x, double y) const { return Row(y) * mColumns + Column(x); }
  const SampleArrays &mSet;
  double mReach;
  bool mAll = true;
  double mX0 = 0, mY0 = 0;
  long mColumns = 0, mRows = 0;
  std::vector<std::vector<long>> mCells;
};

// Copies the chosen 1-based positions into 0-based arrays. With logValues the values must already
// be known to be positive; the driver checks this before any kriging starts.
Neighbours Take(const SampleArrays &set, const std::vector<long> &positions, bool dataInDepth,
                bool logValues) {
  Neighbours n;
  for (long i : positions) {
    const auto k = static_cast<size_t>(i);
    n.x.push_back(set.eastings[k]);
    n.y.push_back(set.northings[k]);
    // A constant 0 takes depth out of every later distance, so the search becomes horizontal.
    n.z.push_back(dataInDepth ? set.depths[k] : 0.0);
    n.v.push_back(logValues ? std::log(set.values[k]) : set.values[k]);
  }
  return n;
}

gislib::SearchParameters Search(const clsGeospatialParameters &s) {
  gislib::SearchParameters search;
  // Negative minimum and octant settings are raised to 0, while the maximum is passed on as it
  // stands.
  search.ndmin = static_cast<int>(std::max(0L, s.MinimumData()));
  search.ndmax = static_cast<int>(s.MaximumData());
  search.noct = static_cast<int>(std::max(0L, s.Octant()));
  search.radius = s.SearchRadiusAlongMajorAxis();
  search.ang1 = s.MajorAxisHorizontalSearchAngle();
  search.ang2 = s.MajorAxisVerticalSearchAngle();
  search.ang3 = s.RotationAngleAboutMajorAxis();
  search.anis1 = s.HorizontalSearchAnisotropy();
  search.anis2 = s.VerticalSearchAnisotropy();
  return search;
}

// The model of the data cutoff, as the kriging parameter file gives it.
std::vector<gislib::ArrayStructure> Structures(const clsVariographyCutoff &cutoff, bool dataInDepth) {
  std::vector<gislib::ArrayStructure> structures;
  for (const clsCorrelationStructure *s : estimation::PresentStructures(cutoff)) {
    gislib::ArrayStructure a;
    // The structure number is rounded to the nearest integer rather than cut off, so 1.9999
    // becomes 2.
    a.type = static_cast<int>(std::nearbyint(s->StructureID));
    a.range = s->MajorRange;
    a.contribution = s->Contribution;
    a.ang1 = s->HorizontalAngle;
    a.anis1 = s->Anisotropy();
    // Without depth, the vertical angles and ratio keep the defaults of the structure.
    if (dataInDepth) {
      a.ang2 = s->VerticalAngle;
      a.ang3 = s->RotationAboutMajorAxis;
      a.anis2 = s->ZAnisotropy();
    }
    structures.push_back(a);
  }
  return structures;
}

// Ordinary kriging at the point; the mean (or the percentile) of the back-transformed
// distribution for log-normal data.
double Kriged(const Neighbours &n, const clsGeospatialParameters &settings,
              const clsVariographyCutoff &cutoff, bool logNormal, bool dataInDepth, double x, double y,
              double z) {
  if (n.v.empty())
    return kMissing; // no sample within reach
  const auto result = gislib::KrigeAtPoints(n.x, n.y, n.z, n.v, Search(settings), cutoff.Nugget,
                                            Structures(cutoff, dataInDepth), {x}, {y}, {z});
  if (result.empty() || !result[0].estimated)
    return kMissing;
  // A slightly negative variance from rounding would make the square root below NaN, so it is
  // raised to 0.
  const double m = result[0].estimate, v = std::max(0.0, result[0].variance);
  const bool percentile = settings.GSLIBEstimationOption() == 3;
  double zp = 0;
  // Option 3 asks for a percentile: zp is the number of standard deviations by which the result is
  // shifted from the estimate.
  if (percentile) {
    double p = settings.GSLIBEstimationParameter();
    distributions::normalinv(p, zp);
  }
  // The mean of a log-normal distribution includes half the variance: m = 2 and v = 0.5 give
  // exp(2.25) = 9.49, while a percentile with zp = 0 gives exp(2) = 7.39.
  if (logNormal)
    return percentile ? std::exp(m + zp * std::sqrt(v)) : std::exp(m + v / 2);
  return percentile ? m + zp * std::sqrt(v) : m;
}

// Inverse distance (power 0: the plain mean) or, with nearest, the nearest sample's value;
// a point on samples takes their mean, as the estimation library does.
double Weighted(const Neighbours &n, const clsGeospatialParameters &settings, bool nearest, double x,
                double y, double z) {
  if (n.v.empty())
    return kMissing;
  auto samples = std::make_shared<gislib::SampleSet>();
  samples->x = n.x;
  samples->y = n.y;
  samples->z = n.z;
  samples->v = n.v;
  gislib::SearchParameters search = Search(settings);
  // One sample, no octants, equal axes and a huge radius replace the analyst's search settings, so
  // distance alone decides.
  if (nearest) {
    search.ndmin = 1;
    search.ndmax = 1;
    search.noct = 0;
    search.radius = 1e21;
    search.anis1 = search.anis2 = 1;
  }
  gislib::NeighbourSearch neighbours(samples, search);
  std::vector<int> ids;
  neighbours.Find(x, y, z, ids);
  // The separate test for an empty result matters when the minimum is 0, as the size comparison
  // would let it through.
  if (ids.empty() || static_cast<int>(ids.size()) < search.ndmin)
    return kMissing;
  const double power = settings.InverseDistancePower();
  double atSum = 0, sum = 0, weights = 0;
  int atCount = 0;
  for (int id : ids) {
    const auto i = static_cast<size_t>(id);
    // Weights use the plain distance; the search anisotropy affects only which samples are found.
    const double dx = n.x[i] - x, dy = n.y[i] - y, dz = n.z[i] - z;
    const double d2 = dx * dx + dy * dy + dz * dz;
    // A sample at the point itself would get an infinite weight. Once one is met, only samples at
    // that place count and the sums gathered before are ignored.
    if (d2 == 0) {
      atSum += n.v[i];
      ++atCount;
    } else if (atCount == 0) {
      // d2 is already squared, hence half the power. With power 2, values 5 and 8 at distances 10
      // and 20 weigh 0.01 and 0.0025 and give 5.6.
      const double w = power == 0 ? 1.0 : std::pow(d2, -0.5 * power);
      sum += w * n.v[i];
      weights += w;
    }
  }
  const double value = atCount > 0 ? atSum / atCount : sum / weights;
  // Weights that all underflow to 0 make the quotient NaN, which is returned as a missing
  // estimate.
  return std::isfinite(value) ? value : kMissing;
}

// Sibson's interpolation in the plane from the other samples; -1e20 outside their hull.
double NaturalNeighbour(const Neighbours &n, double x, double y) {
  // The interpolator is built anew for each call, because every left-out sample leaves a different
  // point set.
  std::vector<natneighbour::Sample> samples;
  for (size_t i = 0; i < n.v.size(); ++i)
    samples.push_back({n.x[i], n.y[i], n.v[i]});
  const natneighbour::SibsonInterpolator interpolator(samples);
  natneighbour::SibsonInterpolator::Cursor cursor;
  double value = kMissing;
  return interpolator.Interpolate(x, y, cursor, value) ? value : kMissing;
}

// Gives 0 for samples past the end of the list, which callers treat as "leave nothing out".
long NeighbourOf(const std::vector<long> &neighbourOfSample, long l) {
  const auto k = static_cast<size_t>(l);
  return k < neighbourOfSample.size() ? neighbourOfSample[k] : 0;
}

// "temp.dat" of the neighbours without the one left out.
void WriteLastDataFile(const SampleArrays &set, long leftOut, bool logNormal, bool dataInDepth,
                       const clsGeospatialParameters &settings, clsErrorReport &report,
                       const std::filesystem::path &folder) {
  // Each array starts with a filler entry so that the kept samples are again counted from 1.
  SampleArrays kept{{0.0}, {0.0}, {0.0}, {0.0}};
  for (long i = 1; i <= set.Count(); ++i) {
    if (i == leftOut)
      continue;
    const auto k = static_cast<size_t>(i);
    kept.values.push_back(set.values[k]);
    kept.eastings.push_back(set.eastings[k]);
    kept.northings.push_back(set.northings[k]);
    kept.depths.push_back(set.depths[k]);
  }
  // Values go in untransformed, together with the log-normal flag.
  modGeneralModeling::SetupTheTemporaryDataFile(kept.values, kept.eastings, kept.northings, kept.depths,
                                                logNormal, dataInDepth, settings, report, folder);
}

// Returns void so that the driver can report and leave in a single return statement.
void Fail(clsErrorReport &report, long id, const std::string &description) {
  report.setErrorID(id);
  report.setErrorDescription(description);
}

} // namespace

std::vector<long> NeighbourPositions(long wholeCount, const std::vector<bool> &flags) {
  std::vector<long> positions(static_cast<size_t>(std::max(0L, wholeCount)) + 1, 0);
  long next = 0;
  for (long l = 1; l <= wholeCount; ++l) {
    const auto k = static_cast<size_t>(l);
    // The counter moves on only for flagged samples: flags true, false, true for samples 1 to 3
    // give positions 1, 0, 2. Samples past the end of the flags get 0.
    if (flags.empty() || (k < flags.size() && flags[k]))
      positions[k] = ++next;
  }
  return positions;
}

void CalculateCrossValidationValues(const clsGeospatialParameters &settings,
                                    const clsVariographySet &variography, bool logNormal, bool dataInDepth,
                                    const SampleArrays &neighbours, const SampleArrays &whole,
                                    const std::vector<bool> &include,
                                    const std::vector<long> &neighbourOfSample, std::vector<double> &errors,
                                    clsErrorReport &report, kova::Feedback &progress,
                                    const std::filesystem::path *workFolder) {
  ErrorLocationScope scope(report, "CalculateCrossValidationValues");
  const long n = whole.Count();
  auto included = [&](long l) {
    // A sample past the end of the flags counts as not included.
    return static_cast<size_t>(l) < include.size() && include[static_cast<size_t>(l)];
  };
  long includedCount = 0;
  for (long l = 1; l <= n; ++l)
    includedCount += included(l) ? 1 : 0;
  progress.SetMaximum(static_cast<double>(n));
  progress.SetText("Evaluating 0 of " + std::to_string(n) + " data points.");
  // Filled before the checks, so a refused or cancelled run still leaves an array of full length
  // with -1e20 where nothing was computed.
  errors.assign(static_cast<size_t>(std::max(0L, n)) + 1, kMissing);
  errors[0] = 0;
  if (includedCount < 2)
    return Fail(report, -1, "Must have more than one included data point to perform cross validation.");
  const long method = settings.ChosenInterpolationScheme();
  // The accepted numbers are 1 nearest neighbour, 2 inverse distance, 3 ordinary kriging and 5
  // natural neighbour.
  if (method < 1 || method > 5 || method == 4)
    return Fail(
        report, -1,
        "Cross validation with indicator kriging is not available yet. Choose nearest neighbor, inverse "
        "distance, ordinary kriging or natural neighbor.");
  // Only kriging takes logarithms, so the other methods accept zero and negative values. The
  // negated comparison also refuses NaN, and testing all neighbours here keeps the check out of
  // the threads.
  if (logNormal && method == 3)
    for (long i = 1; i <= neighbours.Count(); ++i)
      if (!(neighbours.values[static_cast<size_t>(i)] > 0))
        return Fail(report, 5,
                    "Log-normal data must be greater than zero: a sample value of " +
                        std::to_string(neighbours.values[static_cast<size_t>(i)]) +
                        " cannot be transformed.");
  const clsVariographyCutoff &cutoff = variography.Cutoff(0);
  const double radius = settings.SearchRadiusAlongMajorAxis();
  // The horizontal ratio can stretch the search beyond its radius: radius 100 with ratio 1.5 needs
  // a reach of 150, while a ratio of 0.5 keeps 100.
  const NearSamples within(neighbours, radius * std::max(1.0, settings.HorizontalSearchAnisotropy()));
  // A reach of 0 switches the cells off and returns all samples, as the two methods without a
  // radius limit need.
  const NearSamples everywhere(neighbours, 0);
  // Runs on several threads at once, so it must only read what it captures.
  auto estimateAt = [&](long l) {
    const auto k = static_cast<size_t>(l);
    const long leftOut = NeighbourOf(neighbourOfSample, l);
    const double x = whole.eastings[k], y = whole.northings[k], z = dataInDepth ? whole.depths[k] : 0.0;
    // Only samples within the search radius can take part: the estimate from them alone is
    // the estimate from all.
    const std::vector<long> near = (method == 1 || method == 5 ? everywhere : within).Around(x, y, leftOut);
    if (method == 5)
      return NaturalNeighbour(Take(neighbours, near, false, false), x, y);
    if (method == 3)
      return Kriged(Take(neighbours, near, dataInDepth, logNormal), settings, cutoff, logNormal, dataInDepth,
                    x, y, z);
    return Weighted(Take(neighbours, near, dataInDepth, false), settings, method == 1, x, y, z);
  };
  // The samples are estimated in chunks on several threads (each estimate stands alone, so
  // the results do not depend on the sharing); the captions and the cancel test follow
  // sample by sample after each chunk.
  constexpr long kChunk = 256;
  // Indexed by place within the chunk and reused. Each slot in use is rewritten, also for samples
  // not included, so no value survives from the chunk before. Threads write different elements,
  // which needs no lock.
  std::vector<double> estimates(static_cast<size_t>(kChunk), kMissing);
  for (long first = 1; first <= n; first += kChunk) {
    // With 600 samples the chunks are 1 to 256, 257 to 512 and 513 to 600.
    const long last = std::min(n, first + kChunk - 1);
    try {
      gislib::ParallelFor<int>(static_cast<size_t>(last - first + 1), [&](int &, size_t i) {
        const long l = first + static_cast<long>(i);
        estimates[i] = included(l) ? estimateAt(l) : kMissing;
      });
    } catch (const gislib::InputError &error) {
      // Errors from earlier chunks stay in the array, and the data file is not written.
      return Fail(report, -1, error.what());
    }
    for (long l = first; l <= last; ++l) {
      progress.SetText("Evaluating " + std::to_string(l) + " of " + std::to_string(n) + " data points.");
      progress.SetProgress(static_cast<double>(l));
      // A cancel takes effect between samples of a finished chunk: errors already stored remain,
      // and the later estimates of that chunk are dropped.
      if (progress.IsCanceled())
        return Fail(report, -1, "The cross validation was cancelled.");
      const double estimate = estimates[static_cast<size_t>(l - first)];
      // Without this test a missing estimate would turn into an error of about -1e20 instead of
      // the exact marker.
      if (estimate != kMissing)
        errors[static_cast<size_t>(l)] = estimate - whole.values[static_cast<size_t>(l)];
    }
  }
  long last = n;
  // Steps back over trailing samples that are not included, as these were never estimated.
  while (last >= 1 && !included(last))
    --last;
  // If the last sample is not among the neighbours, its position is 0 and the file holds the
  // complete neighbour set. The log-normal flag is passed on only for kriging, the one method that
  // used logarithms above.
  if (workFolder && last >= 1)
    WriteLastDataFile(neighbours, NeighbourOf(neighbourOfSample, last), logNormal && method == 3, dataInDepth,
                      settings, report, *workFolder);
}

} // namespace modCrossValidation
