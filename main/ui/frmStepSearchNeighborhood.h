#pragma once
// The search neighbourhood step (step 13): the search ellipse, the data limits and the
// inverse-distance power of the current contaminant, or, for a pooled entry, the list of
// the contaminants it pools and whether each is available to the analysis.
#include "main/ui/StepForm.h"

class frmStepSearchNeighborhood : public StepForm {
  Q_OBJECT
public:
  frmStepSearchNeighborhood();
  // "Name" and "Matched" ("Yes"/"No") of every contaminant of the current pooled entry.
  void FillTheMultipleModelGrid();
};
