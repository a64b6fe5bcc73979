#pragma once
// The Geobayesian prior data windows that the step panel opens.
namespace analysis {

class PriorSteps {
public:
  virtual ~PriorSteps() = default;
  // The main window's "Add Geobayesian Data" command.
  virtual void SetupGeoBayesianApproach() = 0;
};

// The steps in use; never null.
PriorSteps &CurrentPriorSteps();
// Installs the steps (nullptr restores the default); gives the previous ones.
PriorSteps *SetPriorSteps(PriorSteps *steps);

} // namespace analysis
