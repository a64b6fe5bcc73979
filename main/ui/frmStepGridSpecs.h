#pragma once
// The grid step (step 12, "Grid Specifications"): the block grid of the current
// contaminant by number of cells or by cell size. The step panel fills, checks and takes
// over the boxes; the form itself previews the grid.
#include "main/ui/StepForm.h"

class frmStepGridSpecs : public StepForm {
  Q_OBJECT
public:
  frmStepGridSpecs();
  // "Show Grid": the grid picture, unless a project is loading.
  void cmdShowGrid_Click();
};
