#pragma once
// What the program's set-ups share: the graph inputs of a draw and the current analyte's
// name, CAS number and estimation parameters.
#include <memory>
#include <string>

#include "main/plot/PictureSetups.h"
#include "main/plot/modGraphicFunctionsLibrarySetups.h"

namespace plot {

// The current analyte's name and CAS number (empty for a pooled entry without one).
std::string CurrentAnalyteName();
std::string CurrentAnalyteCASNumber();
// The current analyte's estimation parameters; a missing entry raises.
std::shared_ptr<clsGeospatialParameters> CurrentAnalyteEstimation();
// Where a draw keeps what fails without ending its picture: with its map description, which
// lives as long as the draw (a collection of its own when the draw has none).
std::shared_ptr<DrawingFailures> FailuresOf(const DrawContext &draw);
// The graph inputs of a draw from the program-wide state.
modGraphicFunctionsLibrary::GraphInputs GraphInputsOf(const DrawContext &draw);

} // namespace plot
