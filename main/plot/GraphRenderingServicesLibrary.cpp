/*
 * Forwards title and axis drawing to the graphic functions library and answers canvas questions
 * from what the plot window registered.
 */
#include "main/plot/GraphRenderingServicesLibrary.h"

#include "main/core/clsGraphStructure.h"
#include "main/plot/modGraphicFunctionsLibrary.h"

namespace plot {

void GraphRenderingServicesLibrary::DrawTitlesAndAxes(clsGraphStructure &graph, DrawingFailures &failures) {
  modGraphicFunctionsLibrary::DrawTitlesAndAxes(graph, failures);
}

bool GraphRenderingServicesLibrary::IsPlotWindowCanvas(const forms::Canvas *surface) const {
  // Without the null test, a null surface would equal the unregistered canvas and count as the
  // plot window's.
  return surface && surface == mPlotWindowCanvas;
}

void GraphRenderingServicesLibrary::HideMapLines() {
  // Calling an empty std::function would throw.
  if (mHideMapLines)
    mHideMapLines();
}

void GraphRenderingServicesLibrary::SetPlotWindowCanvas(const forms::Canvas *canvas,
                                                        std::function<void()> hideMapLines) {
  mPlotWindowCanvas = canvas;
  mHideMapLines = std::move(hideMapLines);
}

GraphRenderingServicesLibrary &GraphRenderingLibrary() {
  // Built at the first call and shared by all callers.
  static GraphRenderingServicesLibrary library;
  return library;
}

} // namespace plot
