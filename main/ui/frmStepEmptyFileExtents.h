#pragma once
// The site set-up step: site boundaries, layer designs and polygon levels.
#include <functional>
#include <string>
#include <vector>

#include "main/ui/StepForm.h"

class clsLayerDesign;
class clsMARSSIMSampleDesign;

class frmStepEmptyFileExtents : public StepForm {
  Q_OBJECT
public:
  frmStepEmptyFileExtents();
  // Whether the polygon group shows its summary instead of its editing controls.
  bool PolygonSummariesShouldBeShown(const clsLayerDesign *design, long mediumId, long analysisType,
                                     long goalId, const clsMARSSIMSampleDesign *marssimDesign) const;
  // Refuses extent boxes that hold text that is no number; clears the program-wide
  // parameters-valid flag.
  void HalfWayCheckEmptyExtents();
  // The full check of Apply and of the checks before a picture: every box numeric and
  // each maximum above its minimum. Gives false after its message.
  bool FullCheckOfEmptyExtentValues();

  // ==== extents and layer designs ====
  // ==== end extents and layer designs ====

  // ==== polygon levels ====
  // ==== end polygon levels ====
};
