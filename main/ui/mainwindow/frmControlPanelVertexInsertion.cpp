// The step panel's insertion of a vertex into the polygon under edit, at the side the
// analyst right-clicked.
#include "main/ui/mainwindow/frmControlPanel.h"

#include <algorithm>
#include <utility>

#include "main/core/CanvasEditingState.h"
#include "main/core/clsPolygonStructure.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepPanelHost.h"

using namespace modGlobalVariables;

namespace {

// The point of the side from (x1, y1) to (x2, y2) nearest to (x, y).
std::pair<double, double> NearestPointOnTheSide(double x1, double y1, double x2, double y2, double x,
                                                double y) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / length2, 0.0, 1.0) : 0.0;
  return {x1 + t * dx, y1 + t * dy};
}

} // namespace

void frmControlPanel::InsertAVertex() {
  const long side = std::exchange(glVertexInsertionLine, -1);
  if (!gbPolygonIsBeingEdited || !gclsCurrentPolygon || gclsCurrentPolygon->Style() != 1)
    return;
  clsPolygonStructure &shape = *gclsCurrentPolygon;
  if (side < 1 || side > shape.NumberOfLines())
    return;
  // On the side itself, so the outline and what it includes stay as they were.
  const auto [x, y] = NearestPointOnTheSide(shape.FirstX(side), shape.FirstY(side), shape.SecondX(side),
                                            shape.SecondY(side), gdVertexInsertionX, gdVertexInsertionY);
  shape.BreakALineSegmentIntoTwoLines(side, x, y);
  CurrentStepPanelHost().ShowTheShapeUnderEdit();
}
