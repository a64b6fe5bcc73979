#include "main/model/estimation/modCrossValidation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsVariographySet.h"
#include "main/model/ProgressWindows.h"
#include "main/model/estimation/EstimationChecks.h"
#include "main/model/estimation/InProcessEstimation.h"
#include "main/model/estimation/IndicatorKriging.h"
#include "main/model/estimation/OrdinaryKriging.h"
#include "main/model/estimation/PostIK.h"
#include "main/model/estimation/TemporaryDataFile.h"
#include "platform/gislib/LeaveOneOut.h"
#include "platform/gislib/Parallel.h"
#include "platform/gislib/PostIK.h"
#include "platform/gislib/WorkFiles.h"
#include "platform/natneighbour/NaturalNeighbour.h"
#include "platform/natneighbour/SibsonLeaveOneOut.h"
#include "platform/vbrt/RtError.h"

namespace modCrossValidation {

namespace {

constexpr double kMissing = -1e20;
constexpr double kLibraryMissing = -999;
constexpr long kNearestNeighbour = 1, kInverseDistance = 2, kOrdinaryKriging = 3, kIndicatorKriging = 4,
               kNaturalNeighbour = 5;
// Samples estimated together between two looks at the progress window.
constexpr long kChunk = 256;

// The places to estimate, each with the neighbour left out (0-based, -1 for none).
struct Points {
  std::vector<double> x, y, z;
  std::vector<int> leftOut;
};

// Nearest neighbour: the one nearest sample anywhere, by plain distance; with power 0 its
// value is taken as it stands.
gislib::SearchParameters NearestSearch() {
  gislib::SearchParameters search;
  search.ndmin = 1;
  search.ndmax = 1;
  search.radius = 1e150;
  return search;
}

// The tails of an indicator-kriged distribution: the smallest and the largest value of the
// samples kriged from, that is of the neighbours without the one left out.
class ValueRange {
public:
  explicit ValueRange(std::vector<double> values) : mSorted(std::move(values)) {
    std::sort(mSorted.begin(), mSorted.end());
  }
  // The values without `leftOut` (-1 for none); at least one must remain.
  double Smallest(const std::vector<double> &values, int leftOut) const {
    return Without(values, leftOut) == mSorted.front() ? mSorted[1] : mSorted.front();
  }
  double Largest(const std::vector<double> &values, int leftOut) const {
    return Without(values, leftOut) == mSorted.back() ? mSorted[mSorted.size() - 2] : mSorted.back();
  }

private:
  // The left-out value, or NaN (equal to nothing) when none is left out.
  static double Without(const std::vector<double> &values, int leftOut) {
    return leftOut >= 0 ? values[static_cast<std::size_t>(leftOut)] : std::nan("");
  }
  std::vector<double> mSorted;
};

// Sibson's interpolation in the plane from the samples other than the one left out, over
// one triangulation of all samples.
std::shared_ptr<const natneighbour::SibsonLeaveOneOut>
NaturalNeighbourSamples(const estimation::LibrarySamples &s) {
  std::vector<natneighbour::Sample> samples;
  for (std::size_t k = 0; k < s.v.size(); ++k)
    samples.push_back({s.x[k], s.y[k], s.v[k]});
  return std::make_shared<const natneighbour::SibsonLeaveOneOut>(std::move(samples));
}

// As the point estimator of the files: a point farther than 1% of the grid's extent outside
// the contaminant's estimation grid has no estimate.
std::vector<gislib::PointEstimate> NaturalNeighbours(const natneighbour::SibsonLeaveOneOut &samples,
                                                     const clsGridDefinition &grid, const Points &p) {
  const double x0 = grid.Xbegin(), x1 = grid.XEnd(), y0 = grid.Ybegin(), y1 = grid.YEnd();
  std::vector<gislib::PointEstimate> result(p.x.size());
  gislib::ParallelFor<natneighbour::SibsonLeaveOneOut::Worker>(
      p.x.size(), [&](natneighbour::SibsonLeaveOneOut::Worker &worker, std::size_t i) {
        result[i].estimated = natneighbour::InsideBoundary(p.x[i], p.y[i], x0, x1, (x1 - x0) * 0.01, y0, y1,
                                                           (y1 - y0) * 0.01) &&
                              samples.Interpolate(p.leftOut[i], p.x[i], p.y[i], worker, result[i].estimate);
      });
  return result;
}

struct Run {
  const clsGeospatialParameters &settings;
  const clsVariographySet &variography;
  long method;
  bool logNormal, dataInDepth;
  estimation::LibrarySamples samples;
  // The triangulation of natural neighbour, built once for the run.
  std::shared_ptr<const natneighbour::SibsonLeaveOneOut> triangulated =
      method == kNaturalNeighbour ? NaturalNeighbourSamples(samples) : nullptr;
  // The sorted values for the tails of indicator kriging, sorted once for the run.
  std::shared_ptr<const ValueRange> tails =
      method == kIndicatorKriging ? std::make_shared<const ValueRange>(samples.v) : nullptr;

  std::vector<gislib::PointEstimate> LibraryEstimates(const Points &p) const {
    const estimation::LibrarySamples &s = samples;
    switch (method) {
    case kNearestNeighbour:
      return gislib::InverseDistanceLeavingOneOut(s.x, s.y, s.z, s.v, NearestSearch(), 0, p.x, p.y, p.z,
                                                  p.leftOut);
    case kInverseDistance:
      return gislib::InverseDistanceLeavingOneOut(s.x, s.y, s.z, s.v, estimation::LibrarySearch(settings),
                                                  settings.InverseDistancePower(), p.x, p.y, p.z, p.leftOut);
    case kOrdinaryKriging: {
      const clsVariographyCutoff &cutoff = variography.Cutoff(0);
      return gislib::KrigeLeavingOneOut(s.x, s.y, s.z, s.v, estimation::LibrarySearch(settings),
                                        cutoff.Nugget, estimation::LibraryStructures(cutoff, dataInDepth),
                                        p.x, p.y, p.z, p.leftOut);
    }
    default:
      return NaturalNeighbours(*triangulated, *settings.GridDefinition(), p);
    }
  }

  // Kriged values finished with the map's back-transform and percentile.
  std::vector<double> OrdinaryKrigingEstimates(const Points &p) const {
    const auto library = LibraryEstimates(p);
    const std::size_t m = library.size();
    modGeneralModeling::OrdinaryKrigingResults r;
    for (auto *array : {&r.kriged, &r.variance, &r.logKriged, &r.logVariance})
      array->assign(m + 1, 0.0);
    for (std::size_t i = 0; i < m; ++i)
      modGeneralModeling::StoreKrigedBlock(library[i].estimated ? library[i].estimate : kLibraryMissing,
                                           library[i].estimated ? library[i].variance : kLibraryMissing,
                                           logNormal, static_cast<long>(i + 1), r);
    std::vector<double> finished, variance;
    modGeneralModeling::FinishOrdinaryKrigingValues(r, logNormal, settings.GSLIBEstimationOption(),
                                                    settings.GSLIBEstimationParameter(), finished, variance);
    return std::vector<double>(finished.begin() + 1, finished.end());
  }

  // Local distributions reduced as the map's post-processing reduces them (mean,
  // percentile or variance), between the tails of the samples kriged from.
  std::vector<double> IndicatorKrigingEstimates(const Points &p) const {
    const estimation::LibrarySamples &s = samples;
    // The global fractions are those of the samples kriged from, set per point.
    const auto cutoffs = estimation::LibraryIndicatorCutoffs(
        variography, dataInDepth, std::vector<double>(std::size_t(variography.Count()) + 1, 0.0));
    std::vector<double> thresholds;
    for (const gislib::ArrayCutoff &c : cutoffs)
      thresholds.push_back(c.threshold);
    const auto distributions = gislib::IndicatorKrigeLeavingOneOut(
        s.x, s.y, s.z, s.v, estimation::LibrarySearch(settings), cutoffs, p.x, p.y, p.z, p.leftOut);
    const long option = settings.GSLIBEstimationOption();
    std::vector<double> estimate(distributions.size(), kMissing);
    for (std::size_t i = 0; i < distributions.size(); ++i) {
      if (distributions[i].empty())
        continue;
      const gislib::LocalDistribution d(thresholds, distributions[i], tails->Smallest(s.v, p.leftOut[i]),
                                        tails->Largest(s.v, p.leftOut[i]));
      estimate[i] = modGeneralModeling::StoredPostIKValue(
          gislib::DistributionValue(d, static_cast<int>(option), settings.GSLIBEstimationParameter()),
          option);
    }
    return estimate;
  }

  // The estimates (0-based) as the map would give them; -1e20 where there is none.
  std::vector<double> Estimates(const Points &p) const {
    if (method == kOrdinaryKriging)
      return OrdinaryKrigingEstimates(p);
    if (method == kIndicatorKriging)
      return IndicatorKrigingEstimates(p);
    const auto library = LibraryEstimates(p);
    std::vector<double> estimate(library.size(), kMissing);
    for (std::size_t i = 0; i < library.size(); ++i)
      if (library[i].estimated && std::isfinite(library[i].estimate))
        estimate[i] = library[i].estimate;
    return estimate;
  }
};

long NeighbourOf(const std::vector<long> &neighbourOfSample, long l) {
  const auto k = static_cast<std::size_t>(l);
  return k < neighbourOfSample.size() ? neighbourOfSample[k] : 0;
}

// "temp.dat" of the neighbours without the one left out.
void WriteLastDataFile(const SampleArrays &set, long leftOut, bool logNormal, bool dataInDepth,
                       const clsGeospatialParameters &settings, clsErrorReport &report,
                       const std::filesystem::path &folder) {
  SampleArrays kept{{0.0}, {0.0}, {0.0}, {0.0}};
  for (long i = 1; i <= set.Count(); ++i) {
    if (i == leftOut)
      continue;
    const auto k = static_cast<std::size_t>(i);
    kept.values.push_back(set.values[k]);
    kept.eastings.push_back(set.eastings[k]);
    kept.northings.push_back(set.northings[k]);
    kept.depths.push_back(set.depths[k]);
  }
  modGeneralModeling::SetupTheTemporaryDataFile(kept.values, kept.eastings, kept.northings, kept.depths,
                                                logNormal, dataInDepth, settings, report, folder);
}

void Fail(clsErrorReport &report, long id, const std::string &description) {
  report.setErrorID(id);
  report.setErrorDescription(description);
}

std::string Caption(long l, long n) {
  return "Evaluating " + std::to_string(l) + " of " + std::to_string(n) + " data points.";
}

// The feedback of the run: the caller's, or a window of its own that closes with the run.
// The samples left out move on the run's line; the lines below say what is under way.
class Window {
public:
  Window(kova::Feedback *given, long n) : mWindow(given), mCount(n) {
    if (!mWindow) {
      mOwned = model::CreateEstimationWindow();
      mWindow = mOwned.get();
    }
    mWindow->SetMaximum(double(n));
    mWindow->Child().SetText("Preparing To Interpolate");
    mWindow->Child().Child().SetText("Please wait");
    Move(0);
    mShown = Clock::now();
  }
  // The caption moves at most ten times a second, and always to the last sample.
  void Show(long l) {
    const auto now = Clock::now();
    if (l < mCount && now - mShown < std::chrono::milliseconds(100))
      return;
    mShown = now;
    Move(l);
  }
  bool Canceled() const { return mWindow->IsCanceled(); }

private:
  using Clock = std::chrono::steady_clock;
  void Move(long l) {
    mWindow->SetText(Caption(l, mCount));
    mWindow->SetProgress(double(l));
  }
  kova::Feedback *mWindow;
  std::unique_ptr<kova::Feedback> mOwned;
  long mCount;
  Clock::time_point mShown;
};

// False, with the refusal in the report, for settings the chosen method cannot work with.
[[nodiscard]] bool MethodIsUsable(long method, const clsGeospatialParameters &settings,
                                  const clsVariographySet &variography, bool dataInDepth,
                                  clsErrorReport &report) {
  if (method == kIndicatorKriging &&
      !estimation::CheckPercentile(settings.GSLIBEstimationOption(), settings.GSLIBEstimationParameter(),
                                   report))
    return false;
  if (method >= kInverseDistance && method <= kIndicatorKriging &&
      !estimation::CheckSearch(settings, dataInDepth, report))
    return false;
  if (method == kInverseDistance && !estimation::CheckInverseDistancePower(settings, report))
    return false;
  if (method == kIndicatorKriging)
    return modGeneralModeling::CheckIndicatorCutoffs(variography, dataInDepth, report);
  return method != kOrdinaryKriging ||
         estimation::CheckVariogramModel(variography.Cutoff(0), dataInDepth, report);
}

} // namespace

std::vector<long> NeighbourPositions(long wholeCount, const std::vector<bool> &flags) {
  std::vector<long> positions(static_cast<size_t>(std::max(0L, wholeCount)) + 1, 0);
  long next = 0;
  for (long l = 1; l <= wholeCount; ++l) {
    const auto k = static_cast<size_t>(l);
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
                                    clsErrorReport &report, kova::Feedback *progress,
                                    const std::filesystem::path *workFolder) {
  ErrorLocationScope scope(report, "CalculateCrossValidationValues");
  const long n = whole.Count();
  auto included = [&](long l) {
    return static_cast<size_t>(l) < include.size() && include[static_cast<size_t>(l)];
  };
  long includedCount = 0, last = 0;
  for (long l = 1; l <= n; ++l)
    if (included(l)) {
      ++includedCount;
      last = l;
    }
  Window window(progress, n);
  errors.assign(static_cast<size_t>(std::max(0L, n)) + 1, kMissing);
  errors[0] = 0;
  if (includedCount < 2)
    return Fail(report, -1, kTooFewSamplesText);
  const long method = settings.ChosenInterpolationScheme();
  if (method < kNearestNeighbour || method > kNaturalNeighbour)
    return Fail(report, -1, kNoMethodText);
  if (!MethodIsUsable(method, settings, variography, dataInDepth, report))
    return;
  const bool logValues = logNormal && method == kOrdinaryKriging;
  try {
    const Run run{settings,  variography, method,
                  logNormal, dataInDepth, estimation::SamplesAsWritten(neighbours, dataInDepth, logValues)};
    for (long first = 1; first <= n; first += kChunk) {
      const long end = std::min(n, first + kChunk - 1);
      Points points;
      std::vector<long> evaluated;
      for (long l = first; l <= end; ++l) {
        if (!included(l))
          continue;
        const auto k = static_cast<size_t>(l);
        points.x.push_back(whole.eastings[k]);
        points.y.push_back(whole.northings[k]);
        points.z.push_back(dataInDepth ? whole.depths[k] : 0.0);
        points.leftOut.push_back(static_cast<int>(NeighbourOf(neighbourOfSample, l)) - 1);
        evaluated.push_back(l);
      }
      if (!evaluated.empty()) {
        const std::vector<double> estimate = run.Estimates(points);
        for (std::size_t i = 0; i < evaluated.size(); ++i) {
          const auto k = static_cast<std::size_t>(evaluated[i]);
          if (estimate[i] != kMissing)
            errors[k] = estimate[i] - whole.values[k];
        }
      }
      window.Show(end);
      if (window.Canceled())
        return Fail(report, -1, kCanceledText);
    }
  } catch (const vbrt::RtError &error) {
    return Fail(report, error.Number(), error.Description());
  } catch (const gislib::InputError &error) {
    return Fail(report, -1, error.what());
  }
  if (workFolder)
    WriteLastDataFile(neighbours, NeighbourOf(neighbourOfSample, last), logValues, dataInDepth, settings,
                      report, *workFolder);
}

} // namespace modCrossValidation
