#pragma once
// The geostatistics steps as the program's step forms and dialogs: the correlation
// modelling step registered under "11" and the "Hard Data Support" dialog.
#include <functional>

#include "main/ui/model/GeostatisticsSteps.h"

class frmChangeSoftModel;

namespace model {

class GeostatisticsStepForms : public GeostatisticsSteps {
public:
  void SetupConeForm() override;
  // The dialog's choice goes to the prior's row of "Professional Judgment Manager", the
  // prior's supporting contaminant and the remedial design's threshold; a failed write
  // changes nothing, is reported and counts as cancelled.
  void ChangeSoftModelThreshold(bool &cancelled) override;
  void TheMainFormRequestsReloadOfCorrelationModelParameters() override;

  // Shows the dialog; by default modally to the analyst.
  std::function<void(frmChangeSoftModel &dialog, double &threshold, long &supporting, bool &cancelled)>
      ShowDialog;
};

} // namespace model
