#include <QString>
#include <algorithm>
#include <cmath>

#include "main/plot/IPlotWindowForFillers.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "main/plot/modGraphicFunctionsLibraryMapSteps.h"
#include "platform/forms/Canvas.h"
#include "platform/vbrt/Format.h"

// Where the colour legend box of the plot window stands beside a map: right of the plot
// range, below the main title, clear of the tick labels; the map's window grows to the right
// when the box would not fit there otherwise. A box the analyst dragged stays where he put it.
namespace modGraphicFunctionsLibrary::mapsteps {

namespace {

// Shares of the canvas width: between the plot's right edge (past the half of its last x
// tick label) and the box, and kept free at the canvas's edges.
constexpr double kGapToThePlot = 0.02;
constexpr double kEdge = 0.01;
// The plot keeps at least this share of the canvas width when room is made for the box.
constexpr double kLeastPlotShare = 0.2;

// Share of the canvas width that the last x tick label, centred on the plot's right edge,
// reaches beyond it. The canvas's font is left as it was.
double HalfTheLastXLabel(clsMapStructure &map, forms::Canvas &canvas) {
  canvas.SaveState();
  std::string label = vbrt::GeneralNumber(map.HorizontalPlotMaximum);
  ApplyStructureFontToCanvas(0, false, true, map, canvas, label);
  const double half = std::abs(canvas.TextWidth(QString::fromStdString(label)) / canvas.ScaleWidth()) / 2;
  canvas.RestoreState();
  return half;
}

// Widens the window so that the plot, keeping the share of the canvas left of it, ends
// where the box and its gaps still fit; the plot range stays centred vertically and the
// window keeps the canvas's shape.
void MakeRoomForTheBox(clsMapStructure &map, IPlotWindowForFillers &window, double gapShare) {
  const double width = map.ScaleWidth(), height = map.ScaleHeight();
  const double plotEnds = 1 - kEdge - gapShare - window.ColorLegendBoxWidth() / width;
  const double leftShare = (map.HorizontalPlotMinimum - map.ScaleLeft()) / width;
  const double rightShare = (map.HorizontalPlotMaximum - map.ScaleLeft()) / width;
  if (rightShare <= plotEnds || plotEnds - leftShare < kLeastPlotShare)
    return;
  const double grownWidth = (map.HorizontalPlotMaximum - map.HorizontalPlotMinimum) / (plotEnds - leftShare);
  const double grownHeight = height * grownWidth / width;
  const double middle = (map.VerticalPlotMaximum + map.VerticalPlotMinimum) / 2;
  SetMapScaleAndZoom(map, nullptr, map.HorizontalPlotMinimum - leftShare * grownWidth, grownWidth,
                     middle - grownHeight / 2, grownHeight, &window);
}

} // namespace

LegendBoxPlace PlaceOfTheLegendBox(const clsMapStructure &map, double boxWidth, double boxHeight,
                                   double gapShare) {
  const double width = map.ScaleWidth(), height = std::abs(map.ScaleHeight());
  const double north = map.Scaletop(), south = map.Scaletop() - height;
  LegendBoxPlace place;
  if (map.ShowingGIS) {
    // No titles beside an overlay map: the canvas's top right corner.
    place.left = map.ScaleLeft() + (1 - kEdge) * width - boxWidth;
    place.top = north - kEdge * height;
  } else {
    place.left = map.HorizontalPlotMaximum + gapShare * width;
    place.top = std::max(std::min(map.VerticalPlotMaximum, north - kEdge * height),
                         south + kEdge * height + boxHeight);
  }
  return place;
}

void PlaceTheLegendBox(clsMapStructure &map, IPlotWindowForFillers &window) {
  forms::Canvas &canvas = Required(map.PictureBox);
  if (&canvas != window.MapCanvas() || !window.ColorLegendBoxVisible() || window.ColorLegendBoxPlacedByAnalyst())
    return;
  const double gapShare = map.ShowingGIS ? 0 : kGapToThePlot + HalfTheLastXLabel(map, canvas);
  if (!map.ShowingGIS && map.ScaleWidth() != 0) {
    MakeRoomForTheBox(map, window, gapShare);
    SizeTheLegendBox(map, window);
  }
  const LegendBoxPlace place =
      PlaceOfTheLegendBox(map, window.ColorLegendBoxWidth(), window.ColorLegendBoxHeight(), gapShare);
  window.MoveColorLegendBox(place.left, place.top);
  ScaleTheLegendBoxToItsPlace(window);
}

} // namespace modGraphicFunctionsLibrary::mapsteps
