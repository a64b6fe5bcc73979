#pragma once
#include "platform/gislib/ArraySamples.h"
#include "platform/gislib/NeighbourSearch.h"
#include "platform/gislib/VariogramModel.h"

#include <memory>
#include <vector>

// Ordinary kriging, indicator kriging and inverse distance over arrays, without work
// files: the same search, model and node estimate as DoKrig, DoIK and DoInvDist (the same
// numbers), for the
// loops that estimate again and again at single places (cross validation, candidate
// sample locations, simulations, pooled risk), where writing and parsing files per
// estimate would cost more than the estimate.
namespace gislib {

struct ArrayStructure {
  int type = 1; // 1 spherical, 2 exponential, 3 Gaussian
  double range = 0, contribution = 0;
  double ang1 = 0, ang2 = 0, ang3 = 0, anis1 = 1, anis2 = 1;
};

// A cutoff of indicator kriging as a line of the parameter file gives it.
struct ArrayCutoff {
  double threshold = 0, globalCdf = 0, nugget = 0;
  std::vector<ArrayStructure> structures;
};

struct PointEstimate {
  bool estimated = false; // false: too few data or an unsolvable system (kMissing in the files)
  double estimate = 0, variance = 0;
};

// The samples (x, y, z, v of equal length, 0-based) kriged at each point (px, py, pz).
// Samples at one place with one value count once, as in DoKrig.
// Throws InputError for settings DoKrig refuses (no samples, a search that takes no data,
// a structure type outside 1 to 3, a range or anisotropy not above 0, a model without
// sill, samples at one place with different values, an estimate or variance that overflows),
// and Interrupted when the calling thread's interrupt check (Parallel.h) says stop.
std::vector<PointEstimate> KrigeAtPoints(const std::vector<double> &x, const std::vector<double> &y,
                                         const std::vector<double> &z, const std::vector<double> &v,
                                         const SearchParameters &search, double nugget,
                                         const std::vector<ArrayStructure> &structures,
                                         const std::vector<double> &px, const std::vector<double> &py,
                                         const std::vector<double> &pz);

// The local distribution at each point as DoIK writes it for a node: one value per cutoff
// (order relations corrected), or none where the point is not estimated. Samples at one
// place with one value count once. Throws InputError for settings DoIK refuses (no
// samples or cutoffs, decreasing cutoffs, a search that takes no data, an unknown
// structure, samples at one place with different values; a cutoff without sill is
// allowed and takes its global fraction), and Interrupted as KrigeAtPoints does.
std::vector<std::vector<double>> IndicatorKrigeAtPoints(
    const std::vector<double> &x, const std::vector<double> &y, const std::vector<double> &z,
    const std::vector<double> &v, const SearchParameters &search, const std::vector<ArrayCutoff> &cutoffs,
    const std::vector<double> &px, const std::vector<double> &py, const std::vector<double> &pz);

// Inverse distance with the given power at each point, as DoInvDist estimates a block
// centre (the variance of every estimate is 0). Throws InputError for settings DoInvDist
// refuses (no samples, a search that takes no data, an estimate that overflows).
std::vector<PointEstimate> InverseDistanceAtPoints(const std::vector<double> &x, const std::vector<double> &y,
                                                   const std::vector<double> &z, const std::vector<double> &v,
                                                   const SearchParameters &search, double power,
                                                   const std::vector<double> &px,
                                                   const std::vector<double> &py,
                                                   const std::vector<double> &pz);

// The same from samples taken once for many calls (SamplesFromArrays): the searches over them
// are built once, as over a sample file.
std::vector<PointEstimate> KrigeAtPoints(const std::shared_ptr<const SampleSet> &samples,
                                         const SearchParameters &search, double nugget,
                                         const std::vector<ArrayStructure> &structures,
                                         const std::vector<double> &px, const std::vector<double> &py,
                                         const std::vector<double> &pz);
std::vector<std::vector<double>>
IndicatorKrigeAtPoints(const std::shared_ptr<const SampleSet> &samples, const SearchParameters &search,
                       const std::vector<ArrayCutoff> &cutoffs, const std::vector<double> &px,
                       const std::vector<double> &py, const std::vector<double> &pz);
std::vector<PointEstimate> InverseDistanceAtPoints(const std::shared_ptr<const SampleSet> &samples,
                                                   const SearchParameters &search, double power,
                                                   const std::vector<double> &px,
                                                   const std::vector<double> &py,
                                                   const std::vector<double> &pz);

// For each point, the squared search distance a further sample would have to come within to
// join the point's selection (NeighbourSearch::Find): a sample farther away leaves the
// point's estimate as it is. The samples are taken as KrigeAtPoints and IndicatorKrigeAtPoints
// take them (samples at one place with one value once) when `asKriging`, otherwise as
// InverseDistanceAtPoints does. Throws InputError as those functions do for their samples
// and search.
std::vector<double> SelectionReaches(const std::shared_ptr<const SampleSet> &samples,
                                     const SearchParameters &search, bool asKriging,
                                     const std::vector<double> &px, const std::vector<double> &py,
                                     const std::vector<double> &pz);

// For each point, the squared 3-D distance to the sample NearestAtPoints takes (infinity
// where none lies at a finite distance): a further sample no nearer leaves its value.
std::vector<double> NearestDistances2(const std::vector<double> &x, const std::vector<double> &y,
                                      const std::vector<double> &z, const std::vector<double> &px,
                                      const std::vector<double> &py, const std::vector<double> &pz);

// The value of the sample nearest to each point by plain 3-D distance, as DoNearNeighbor
// gives a block centre (ties go to the earlier sample); kMissing at a point no sample lies at a
// finite distance from. Throws InputError without samples.
std::vector<double> NearestAtPoints(const std::vector<double> &x, const std::vector<double> &y,
                                    const std::vector<double> &z, const std::vector<double> &v,
                                    const std::vector<double> &px, const std::vector<double> &py,
                                    const std::vector<double> &pz);

} // namespace gislib
