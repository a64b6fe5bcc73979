#pragma once
// The spatial statistics while the risk library does not offer them: every operation
// computes nothing and raises "Local spatial statistics are not available yet.", so that
// no LISA map or design takes an empty grid for a result.
#include "main/model/estimation/SpatialStatistics.h"

namespace estimation {

class SpatialStatisticsStandIn : public SpatialStatistics {
public:
  void ReturnLISAMoransI3D(const LISANodes &, std::vector<double> &, bool &) override;
  void ReturnLISAGearysC3D(const LISANodes &, std::vector<double> &, bool &) override;
  void ReturnRipleysK3D(const LISANodes &, long, const std::vector<bool> &, std::vector<double> &,
                        bool &) override;
  void ReturnLISAMoransIProduct3D(const LISANodes &, const std::vector<double> &, std::vector<double> &,
                                  bool &) override;
  void ReturnLISAGearysCProduct3D(const LISANodes &, const std::vector<double> &, std::vector<double> &,
                                  bool &) override;
};

} // namespace estimation
