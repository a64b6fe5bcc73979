#pragma once
// Paints the colour legend of the 3D viewer as a vertical colour bar with value labels into
// the legend box its plot settings name: a continuous legend as its palette in bands (the
// highest value at the top) labelled at about every fifth of the bar, a categorical legend
// as one band per category between its bounds (by value, or with the inner categories
// evenly spaced) labelled at the bounds. Everything drawn comes from the plot settings; a
// failing drawing call or legend member passes to the caller, a label that cannot be
// formatted keeps its plain text.
#include <string>

namespace forms {
class Canvas;
}

namespace oxel {

class clsMapStructureOxel3D;

class clsSpatialMapperOxel3D {
public:
  // Labels only when abDrawTicks is true.
  void CategoricalLegendEngine(clsMapStructureOxel3D &theMap, bool abDrawTicks);
  void ContinuousLegendEngine(clsMapStructureOxel3D &theMap, bool abDrawTicks);
  // Hides the legend box when the value range has an end of -1e20 (no values); otherwise
  // shows it and draws the legend of its style with labels.
  void DrawLegend(clsMapStructureOxel3D &theMap);

private:
  forms::Canvas &startDrawing(clsMapStructureOxel3D &theMap);
  void printLabel(clsMapStructureOxel3D &theMap, forms::Canvas &box, double value, long index, double x,
                  double y, bool centred);
  void SetTheLabelFont(clsMapStructureOxel3D &theMap, forms::Canvas &box, long index);
  void drawFrame(const clsMapStructureOxel3D &theMap, forms::Canvas &box);

  std::string mLabel;
};

} // namespace oxel
