#pragma once
// Default while the geostatistics steps are not built: there are no cone controls to set
// up, and the soft-data threshold cannot be set yet, which counts as cancelled.
#include "main/ui/model/GeostatisticsSteps.h"

namespace model {

class GeostatisticsStepsStandIn : public GeostatisticsSteps {
public:
  void SetupConeForm() override {}
  void ChangeSoftModelThreshold(bool &cancelled) override { cancelled = true; }
};

} // namespace model
