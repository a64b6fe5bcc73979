#pragma once
// The local indicators of spatial association of the LISA maps and the spatial-statistic
// designs, computed by the risk library's Statistics class: one library object serves
// every super block of a run (Prepare makes it), as the library is asked once per picture
// or design.
#include "main/model/estimation/SpatialStatistics.h"

namespace estimation {

class LibrarySpatialStatistics : public SpatialStatistics {
public:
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
