/*
 * Turns a centre and a full size into the left, top, width and height of a canvas shape, then sets
 * its border and shows it.
 */
#include "main/ui/plot/EllipseShapePlacement.h"

#include "main/ui/plot/PlotCanvasItem.h"

namespace modSharedPolygonFunctions {

void PositionEllipseShape(double centreX, double centreY, double width, double height,
                          PlotCanvasItem &shape) {
  shape.SetLeft(centreX - width / 2);
  // With centreY 10 and height 4 the top is 12.
  shape.SetTop(centreY + height / 2);
  shape.SetWidth(width);
  shape.SetHeight(height);
  shape.SetBorderWidth(2);
  shape.SetVisible(true);
}

} // namespace modSharedPolygonFunctions
