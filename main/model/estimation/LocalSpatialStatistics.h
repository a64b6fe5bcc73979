#pragma once
// Local indicators of spatial association at the nodes of one call: local Moran's I,
// Geary's C and Ripley's K count, and the two products with an estimate grid. The
// neighbours of a node are the samples whose three-dimensional distance to it is not
// greater than the search radius (none when the radius is negative). A node whose
// statistic is undefined gets -1e20: fewer than two neighbours, a variance of 0 (all
// values equal, or one sample), or, for the products, a node without estimate.
#include "main/model/estimation/SpatialStatistics.h"

namespace estimation {

class LocalSpatialStatistics : public SpatialStatistics {
public:
  // The samples' k-d tree and moments, built once for every call of a run.
  std::shared_ptr<const LISASamples> Prepare(const LISANodes &nodes) override;
  void ReturnLISAMoransI3D(const LISANodes &nodes, std::vector<double> &result, bool &ok) override;
  void ReturnLISAGearysC3D(const LISANodes &nodes, std::vector<double> &result, bool &ok) override;
  void ReturnRipleysK3D(const LISANodes &nodes, long depth, const std::vector<bool> &allIncludes,
                        std::vector<double> &result, bool &ok) override;
  void ReturnLISAMoransIProduct3D(const LISANodes &nodes, const std::vector<double> &estimates,
                                  std::vector<double> &result, bool &ok) override;
  void ReturnLISAGearysCProduct3D(const LISANodes &nodes, const std::vector<double> &estimates,
                                  std::vector<double> &result, bool &ok) override;
};

} // namespace estimation
