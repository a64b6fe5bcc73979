#pragma once
// The geostatistics steps as the program's step forms and dialogs: the correlation
// modelling step registered under "11" and the "Hard Data Support" dialog.
#include "main/ui/model/GeostatisticsSteps.h"

namespace model {

class GeostatisticsStepForms : public GeostatisticsSteps {
public:
  void SetupConeForm() override;
  // The dialog's choice goes to the prior's row of "Professional Judgment Manager", the
  // prior's supporting contaminant and the remedial design's threshold; a failed write
  // changes nothing, is reported and counts as cancelled.
  void ChangeSoftModelThreshold(bool &cancelled) override;
  void TheMainFormRequestsReloadOfCorrelationModelParameters() override;
};

} // namespace model
