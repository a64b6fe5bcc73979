#pragma once
// Draws a graph description onto its drawing surface (the plot window's canvas, another
// window's picture box, an image or the printer): lines and points with their texts and a
// legend of line names (DrawTheGraph), or the first line as bars standing on zero, each over
// the class whose upper edge is its x value (DrawTheHistogram). Titles, tick marks and tick labels come from
// the shared renderer. A failure ends the drawing and is kept with the drawing's failures for the analyst; on
// the printer the document is then thrown away rather than left open for the next print to run into. Both
// answer whether the graph was drawn complete.
#include <string>

#include "main/plot/DrawingFailures.h"

class clsGraphStructure;
namespace forms {
class Canvas;
}

class clsGeneralGrapher {
public:
  explicit clsGeneralGrapher(plot::DrawingFailures &failures) : mFailures(failures) {}
  bool DrawTheGraph(clsGraphStructure &graph);
  bool DrawTheHistogram(clsGraphStructure &graph);
  // Formats a label with the number format of the legend, the x axis or the y axis, and,
  // for label 0, puts that font on the surface. Fails silently.
  void ApplyLabelFormatAndFont(long labelNumber, bool legend, bool xAxis, clsGraphStructure &graph,
                               forms::Canvas &surface, std::string &text);

private:
  plot::DrawingFailures &mFailures;
  void DrawLines(clsGraphStructure &graph, forms::Canvas &surface, double xmin, double xmax, double ymin,
                 double ymax);
};
