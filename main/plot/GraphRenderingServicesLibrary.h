#pragma once
// The program's graph rendering services: titles, tick marks and tick labels are drawn by
// the graphic functions library. The plot window registers its canvas and the routine
// that hides its polygon lines; until it has, no surface is the plot window's canvas.
#include <functional>

#include "main/plot/GraphRenderingServices.h"

namespace plot {

class GraphRenderingServicesLibrary : public GraphRenderingServices {
public:
  void DrawTitlesAndAxes(clsGraphStructure &graph, DrawingFailures &failures) override;
  bool IsPlotWindowCanvas(const forms::Canvas *surface) const override;
  void HideMapLines() override;
  // The plot window's canvas and its line hider (nullptr and an empty routine when the
  // window goes).
  void SetPlotWindowCanvas(const forms::Canvas *canvas, std::function<void()> hideMapLines);

private:
  const forms::Canvas *mPlotWindowCanvas = nullptr;
  std::function<void()> mHideMapLines;
};

// The program's services, for the plot window to register with.
GraphRenderingServicesLibrary &GraphRenderingLibrary();

} // namespace plot
