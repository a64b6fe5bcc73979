#pragma once
// Settings the benchmarks share: a data query that takes every sample and the spherical
// correlation model they estimate with.
#include "main/core/clsQueryParameters.h"
#include "main/core/clsVariographySet.h"

#include <algorithm>
#include <vector>

namespace benchsupport {

// A data query without bounds in easting and northing and with the given depth range.
inline clsQueryParameters QueryOfEverySample(double depthFrom = -1e20, double depthTo = 1e20) {
  clsQueryParameters query;
  query.setBeginningX(-1e20);
  query.setEndingX(1e20);
  query.setBeginningY(-1e20);
  query.setEndingY(1e20);
  query.setBeginningZ(depthFrom);
  query.setEndingZ(depthTo);
  return query;
}

// One isotropic spherical structure of range 500 and sill 1 over a nugget of 0.1.
inline void SetSphericalModel(clsVariographyCutoff &model) {
  model.Nugget = 0.1;
  model.CorrelationFirst.StructureID = 1;
  model.CorrelationFirst.MajorRange = 500;
  model.CorrelationFirst.MinorRange = 500;
  model.CorrelationFirst.Contribution = 1;
  model.CorrelationFirst.HorizontalAngle = 0;
}

// Indicator cutoffs at the three quartiles of the values (1-based, entry 0 unused), each
// with the spherical model of SetSphericalModel.
inline void AddQuartileCutoffs(clsVariographySet &variography, const std::vector<double> &values) {
  std::vector<double> sorted(values.begin() + 1, values.end());
  std::sort(sorted.begin(), sorted.end());
  for (int quartile = 1; quartile <= 3; ++quartile) {
    clsVariographyCutoff cutoff;
    SetSphericalModel(cutoff);
    cutoff.CorrelationSecond.StructureID = -999;
    cutoff.Cutoff = sorted[sorted.size() * std::size_t(quartile) / 4];
    variography.AddCutoff(cutoff);
  }
}

} // namespace benchsupport
