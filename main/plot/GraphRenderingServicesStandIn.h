#pragma once
// Default services while the renderers of titles and axes are not built: graphs are drawn
// without titles, tick marks and tick labels, and no surface counts as the plot window's
// canvas (whose polygon lines do not exist yet).
#include "main/plot/GraphRenderingServices.h"

namespace plot {

class GraphRenderingServicesStandIn : public GraphRenderingServices {
public:
  void DrawTitlesAndAxes(clsGraphStructure &) override {}
  bool IsPlotWindowCanvas(const forms::Canvas *) const override { return false; }
  void HideMapLines() override {}
};

} // namespace plot
