#pragma once
// Tells the analyst, one message box each, what failed while a window drew a picture of its
// own (the main window's pictures are told by the draw dispatcher).
namespace plot {
class DrawingFailures;
}

namespace uiplot {

void TellDrawingFailures(const plot::DrawingFailures &failures);

} // namespace uiplot
