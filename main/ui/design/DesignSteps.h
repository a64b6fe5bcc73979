#pragma once
// The step forms of the sample designs (the sampling step and the MARSSIM step), as the step
// panel drives them when a project is set up or a step is chosen.
namespace design {

class DesignSteps {
public:
  virtual ~DesignSteps() = default;
  // Re-runs the MARSSIM step's design-list selection.
  virtual void MakeSureFormIsUptoDateWhenUserClicksOnStep() = 0;
  // The sampling step's own set-up after its settings were pushed into it (tie-breaker
  // options, form layout, 2D hot-spot grid, design list).
  virtual void SetUpSampleDesignForm() = 0;
  // Fills the sampling step's design list (and the design-type-by-position table).
  virtual void PopulateSampleDesignComboBox() = 0;
  // The sampling step starts the editing of the judgmental design when the canvas is in
  // the judgmental-adding mode and ends it otherwise.
  virtual void HandleNewAndExistingJudgmentalEditing() = 0;
};

// The steps in use; never null.
DesignSteps &CurrentDesignSteps();
// Installs the steps (nullptr restores the default); gives the previous ones.
DesignSteps *SetDesignSteps(DesignSteps *steps);

} // namespace design
