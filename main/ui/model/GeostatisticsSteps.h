#pragma once
// The step forms of the geostatistics set-up that the step panel drives: the direction
// (cone) controls of the correlation modelling step and the soft-data threshold dialog.
namespace model {

class GeostatisticsSteps {
public:
  virtual ~GeostatisticsSteps() = default;
  // The correlation modelling step's direction (cone) controls.
  virtual void SetupConeForm() = 0;
  // Lets the analyst set the soft-data threshold of the current contaminant and its
  // supporting contaminant, which goes to the contaminant's entry of the program-wide
  // support list; cancelled is true when nothing was set.
  virtual void ChangeSoftModelThreshold(bool &cancelled) = 0;
  // Shows the model of the correlation step's current cutoff again (after an autofit has
  // put a fitted model into it).
  virtual void TheMainFormRequestsReloadOfCorrelationModelParameters() {}
};

// The steps in use (the program's step forms unless others are installed); never null.
GeostatisticsSteps &CurrentGeostatisticsSteps();
// Installs the steps (nullptr restores the default); gives the previous ones.
GeostatisticsSteps *SetGeostatisticsSteps(GeostatisticsSteps *steps);

} // namespace model
