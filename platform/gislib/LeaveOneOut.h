#pragma once
#include "platform/gislib/ArrayKriging.h"

#include <vector>

// Cross validation over arrays: each point estimated as KrigeAtPoints,
// IndicatorKrigeAtPoints or InverseDistanceAtPoints would estimate it from the samples without one of them
// (the sample left out by its position, -1 for none). One search over all samples finds, per point, a few
// more candidates than the search takes, enough to hold the neighbours the search would find without the
// left-out sample; the estimate then runs on those candidates through the array functions, so the numbers are
// theirs.
namespace gislib {

// px, py, pz and leftOut of equal length. Throws as KrigeAtPoints does; also for
// samples at one place with different values anywhere in the set (DoKrig refuses such a
// sample file), and Interrupted when the calling thread's interrupt check says stop.
std::vector<PointEstimate> KrigeLeavingOneOut(const std::vector<double> &x, const std::vector<double> &y,
                                              const std::vector<double> &z, const std::vector<double> &v,
                                              const SearchParameters &search, double nugget,
                                              const std::vector<ArrayStructure> &structures,
                                              const std::vector<double> &px, const std::vector<double> &py,
                                              const std::vector<double> &pz, const std::vector<int> &leftOut);

// The local distributions (none where not estimated) as IndicatorKrigeAtPoints gives them
// from the samples without the left-out one, whose global distribution is then that of
// those samples: the cutoffs' `globalCdf` is replaced, per point, by the fraction of the
// remaining samples not above the threshold.
std::vector<std::vector<double>>
IndicatorKrigeLeavingOneOut(const std::vector<double> &x, const std::vector<double> &y,
                            const std::vector<double> &z, const std::vector<double> &v,
                            const SearchParameters &search, const std::vector<ArrayCutoff> &cutoffs,
                            const std::vector<double> &px, const std::vector<double> &py,
                            const std::vector<double> &pz, const std::vector<int> &leftOut);

std::vector<PointEstimate> InverseDistanceLeavingOneOut(
    const std::vector<double> &x, const std::vector<double> &y, const std::vector<double> &z,
    const std::vector<double> &v, const SearchParameters &search, double power, const std::vector<double> &px,
    const std::vector<double> &py, const std::vector<double> &pz, const std::vector<int> &leftOut);

} // namespace gislib
