#pragma once
// What the program's set-ups share: the graph inputs of a draw and the current analyte's
// name, CAS number and estimation parameters.
#include <memory>
#include <string>

#include "main/plot/PictureSetups.h"
#include "main/plot/modGraphicFunctionsLibrarySetups.h"

namespace kova {
class Session;
}

namespace plot {

// The current analyte's name and CAS number in `session` (empty for a pooled entry without
// one); without a session, the program's.
std::string CurrentAnalyteName(const kova::Session &session);
std::string CurrentAnalyteName();
std::string CurrentAnalyteCASNumber(const kova::Session &session);
std::string CurrentAnalyteCASNumber();
// The current analyte's estimation parameters in `session`; a missing entry raises.
std::shared_ptr<clsGeospatialParameters> CurrentAnalyteEstimation(const kova::Session &session);
std::shared_ptr<clsGeospatialParameters> CurrentAnalyteEstimation();
// Where a draw keeps what fails without ending its picture: with its map description, which
// lives as long as the draw (a collection of its own when the draw has none).
std::shared_ptr<DrawingFailures> FailuresOf(const DrawContext &draw);
// The graph inputs of a draw from the records of `session`; without a session, the program's.
modGraphicFunctionsLibrary::GraphInputs GraphInputsOf(const DrawContext &draw, const kova::Session &session);
modGraphicFunctionsLibrary::GraphInputs GraphInputsOf(const DrawContext &draw);

} // namespace plot
