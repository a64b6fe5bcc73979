#pragma once
// The results gallery step: stores the current picture as a named result.
#include <functional>
#include <string>
#include <vector>

#include "main/ui/StepForm.h"

class clsLayerDesign;
class clsMARSSIMSampleDesign;

class frmStepResultsGallery : public StepForm {
  Q_OBJECT
public:
  frmStepResultsGallery();
};
