#pragma once
// Drawing a rose table (see modRoseDiagram.h) on a drawing surface whose scale runs from
// -1.1 to 1.1 both ways with the centre at (0, 0).
#include <functional>
#include <string>

#include "main/model/modRoseDiagram.h"

namespace forms {
class Canvas;
}

namespace modRoseDiagram {

// The colour range of a table: its values other than -1; an empty range becomes
// minimum..1.01 minimum, or 0..1.
void RoseRange(const RoseTable &table, double &minimum, double &maximum);

// Axes, compass labels, the colour bar with "Min:" and "Max:", and the fan of every
// azimuth, each drawn in both of its directions (-1 entries grey). The angle label is
// told "Angle: a" after each azimuth; unless the target is the printer it is cleared
// first and `repaint` runs after every bar disc and azimuth. A failure leaves -1 and
// " Error Drawing the Rose Diagram." in the error record.
void DrawRoseDiagram(forms::Canvas &target, bool printer,
                     const std::function<void(const std::string &)> &angleLabel, clsErrorReport &errors,
                     const RoseTable &table, const std::function<void()> &repaint = {});

// The message box text of a failed drawing.
std::string RoseDrawingFailureMessage(const clsErrorReport &errors);

} // namespace modRoseDiagram
