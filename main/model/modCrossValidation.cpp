#include "main/model/modCrossValidation.h"

#include <cmath>
#include <memory>
#include <string>

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsVariographySet.h"
#include "main/model/estimation/EstimationChecks.h"
#include "platform/distributions/Distributions.h"
#include "platform/gislib/ArrayKriging.h"
#include "platform/gislib/NeighbourSearch.h"
#include "platform/gislib/WorkFiles.h"

namespace modCrossValidation {

namespace {

constexpr double kMissing = -1e20;

// The samples other than the one left out, 0-based, as the estimators take them.
struct Neighbours {
  std::vector<double> x, y, z, v;
};

Neighbours LeaveOut(const SampleArrays &set, long leftOut, bool dataInDepth, bool logValues) {
  Neighbours n;
  for (long i = 1; i <= set.Count(); ++i) {
    if (i == leftOut)
      continue;
    const auto k = static_cast<size_t>(i);
    n.x.push_back(set.eastings[k]);
    n.y.push_back(set.northings[k]);
    n.z.push_back(dataInDepth ? set.depths[k] : 0.0);
    n.v.push_back(logValues ? std::log(set.values[k]) : set.values[k]);
  }
  return n;
}

gislib::SearchParameters Search(const clsGeospatialParameters &s) {
  gislib::SearchParameters search;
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
    a.type = static_cast<int>(std::nearbyint(s->StructureID));
    a.range = s->MajorRange;
    a.contribution = s->Contribution;
    a.ang1 = s->HorizontalAngle;
    a.anis1 = s->Anisotropy();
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
  const auto result = gislib::KrigeAtPoints(n.x, n.y, n.z, n.v, Search(settings), cutoff.Nugget,
                                            Structures(cutoff, dataInDepth), {x}, {y}, {z});
  if (result.empty() || !result[0].estimated)
    return kMissing;
  const double m = result[0].estimate, v = std::max(0.0, result[0].variance);
  const bool percentile = settings.GSLIBEstimationOption() == 3;
  double zp = 0;
  if (percentile) {
    double p = settings.GSLIBEstimationParameter();
    distributions::normalinv(p, zp);
  }
  if (logNormal)
    return percentile ? std::exp(m + zp * std::sqrt(v)) : std::exp(m + v / 2);
  return percentile ? m + zp * std::sqrt(v) : m;
}

// Inverse distance (power 0: the plain mean) or, with nearest, the nearest sample's value;
// a point on samples takes their mean, as the estimation library does.
double Weighted(const Neighbours &n, const clsGeospatialParameters &settings, bool nearest, double x,
                double y, double z) {
  auto samples = std::make_shared<gislib::SampleSet>();
  samples->x = n.x;
  samples->y = n.y;
  samples->z = n.z;
  samples->v = n.v;
  gislib::SearchParameters search = Search(settings);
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
  if (ids.empty() || static_cast<int>(ids.size()) < search.ndmin)
    return kMissing;
  const double power = settings.InverseDistancePower();
  double atSum = 0, sum = 0, weights = 0;
  int atCount = 0;
  for (int id : ids) {
    const auto i = static_cast<size_t>(id);
    const double dx = n.x[i] - x, dy = n.y[i] - y, dz = n.z[i] - z;
    const double d2 = dx * dx + dy * dy + dz * dz;
    if (d2 == 0) {
      atSum += n.v[i];
      ++atCount;
    } else if (atCount == 0) {
      const double w = power == 0 ? 1.0 : std::pow(d2, -0.5 * power);
      sum += w * n.v[i];
      weights += w;
    }
  }
  const double value = atCount > 0 ? atSum / atCount : sum / weights;
  return std::isfinite(value) ? value : kMissing;
}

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
                                    clsErrorReport &report, kova::Feedback &progress) {
  ErrorLocationScope scope(report, "CalculateCrossValidationValues");
  const long n = whole.Count();
  auto included = [&](long l) {
    return static_cast<size_t>(l) < include.size() && include[static_cast<size_t>(l)];
  };
  long includedCount = 0;
  for (long l = 1; l <= n; ++l)
    includedCount += included(l) ? 1 : 0;
  progress.SetMaximum(static_cast<double>(n));
  progress.SetText("Evaluating 0 of " + std::to_string(n) + " data points.");
  errors.assign(static_cast<size_t>(std::max(0L, n)) + 1, kMissing);
  errors[0] = 0;
  if (includedCount < 2)
    return Fail(report, -1, "Must have more than one included data point to perform cross validation.");
  const long method = settings.ChosenInterpolationScheme();
  if (method != 1 && method != 2 && method != 3)
    return Fail(report, -1,
                "Cross validation with the chosen interpolation method is not available yet. Choose nearest "
                "neighbor, inverse distance or ordinary kriging.");
  if (logNormal && method == 3)
    for (long i = 1; i <= neighbours.Count(); ++i)
      if (!(neighbours.values[static_cast<size_t>(i)] > 0))
        return Fail(report, 5,
                    "Log-normal data must be greater than zero: a sample value of " +
                        std::to_string(neighbours.values[static_cast<size_t>(i)]) +
                        " cannot be transformed.");
  const clsVariographyCutoff &cutoff = variography.Cutoff(0);
  for (long l = 1; l <= n; ++l) {
    progress.SetText("Evaluating " + std::to_string(l) + " of " + std::to_string(n) + " data points.");
    progress.SetProgress(static_cast<double>(l));
    if (progress.IsCanceled())
      return Fail(report, -1, "The cross validation was cancelled.");
    if (!included(l))
      continue;
    const auto k = static_cast<size_t>(l);
    const long leftOut = k < neighbourOfSample.size() ? neighbourOfSample[k] : 0;
    const double x = whole.eastings[k], y = whole.northings[k], z = dataInDepth ? whole.depths[k] : 0.0;
    double estimate = kMissing;
    try {
      if (method == 3)
        estimate = Kriged(LeaveOut(neighbours, leftOut, dataInDepth, logNormal), settings, cutoff, logNormal,
                          dataInDepth, x, y, z);
      else
        estimate =
            Weighted(LeaveOut(neighbours, leftOut, dataInDepth, false), settings, method == 1, x, y, z);
    } catch (const gislib::InputError &error) {
      return Fail(report, -1, error.what());
    }
    if (estimate != kMissing)
      errors[k] = estimate - whole.values[k];
  }
}

} // namespace modCrossValidation
