/*
 * Connects the rose diagram interface to the drawing routine in modRoseDiagram, passing the
 * target, error record and values through unchanged.
 */
#include "main/model/ProgramRoseDiagram.h"

#include "main/model/modRoseDiagramDrawing.h"

namespace model {

// The window record is taken apart here, and its repaint member goes last, after the values.
void ProgramRoseDiagram::DrawRoseDiagram(forms::Canvas &target, const RoseDiagramWindow &window,
                                         clsErrorReport &errorReport,
                                         const std::vector<std::vector<double>> &roseValues) {
  modRoseDiagram::DrawRoseDiagram(target, window.printer, window.showAngle, errorReport, roseValues,
                                  window.repaint);
}

} // namespace model
