#pragma once
// Places an ellipse handle of the plot window's canvas.
class PlotCanvasItem;

namespace modSharedPolygonFunctions {

// Places the ellipse outline while an ellipse is drawn, moved or pasted: the box of an
// ellipse with that centre, full width and height (Top is the centre plus half the height,
// as the maps' y grows upward), two pixels wide, shown.
void PositionEllipseShape(double centreX, double centreY, double width, double height, PlotCanvasItem &shape);

} // namespace modSharedPolygonFunctions
