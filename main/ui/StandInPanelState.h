#pragma once
// STAND-IN for program-wide values that the step panel reads and that their owning parts
// of the program do not hold yet: the current analyte's retrieved sample values, its 3D
// data flag and the sampling step's design-type-by-position table.
#include <vector>

struct StandInPanelState {
  std::vector<double> sampleValues{0.0}; // 1-based; entry 0 unused
  bool threeDData = false;
  std::vector<bool> logNormal;              // by contaminant number
  std::vector<long> designTypeOfComboIndex; // 0-based combo position -> design type
};

StandInPanelState &PanelStateStandIn();
