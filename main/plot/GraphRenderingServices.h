#pragma once
// What the graph drawer needs of the map and graph renderers and of the plot window: the
// shared drawing of titles, tick marks and tick labels, and the plot window's canvas with
// its polygon lines, which a graph drawn there hides.
class clsGraphStructure;
namespace forms {
class Canvas;
}

namespace plot {

class DrawingFailures;

class GraphRenderingServices {
public:
  virtual ~GraphRenderingServices() = default;
  // Draws the axis titles, tick marks and tick labels of the description; what fails is kept
  // with the failures.
  virtual void DrawTitlesAndAxes(clsGraphStructure &graph, DrawingFailures &failures) = 0;
  // Whether the surface is the plot window's canvas.
  virtual bool IsPlotWindowCanvas(const forms::Canvas *surface) const = 0;
  // Hides the polygon lines of the plot window.
  virtual void HideMapLines() = 0;
};

} // namespace plot
