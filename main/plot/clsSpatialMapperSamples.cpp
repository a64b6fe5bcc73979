#include "main/plot/clsSpatialMapper.h"

#include <cmath>

#include "main/core/Session.h"
#include "main/core/clsLegend.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/DrawingSupport.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "platform/forms/Canvas.h"
#include "platform/vbrt/RtError.h"

using plot::drawing::Required;

namespace {

constexpr double kMissing = -1e20;
constexpr long kWhite = 0xFFFFFF;
constexpr long kBlack = 0;
using Box = forms::Canvas::BoxStyle;

long LegendColor(clsMapStructure &map, double value) {
  if (!map.Legend)
    vbrt::Raise(91);
  const long color =
      map.Legend->InterpretColorLegendAsColor(value, map.DataPlotMinimum(), map.DataPlotMaximum());
  // A value the legend gives no colour is drawn black.
  return color == clsLegend::kNoColor ? kBlack : color;
}

// The fill colour of an included sample drawn by value. A pooled analyte is black on data
// maps; on block maps its symbols take the legend colour like any other, so that no symbol
// keeps the colour of whatever was drawn before it.
long ValueColor(clsMapStructure &map, double value) {
  const long content = static_cast<long>(map.PictureContent);
  const bool pooled = map.StoredPooledData || kova::CurrentSession().CurrentContaminant() >
                                                  kova::CurrentSession().Contaminants().count;
  const bool legendColoured = !pooled || content == 17 || content == 18 ||
                              modGlobalVariables::glPictureContent == 10 ||
                              (content == 13 && (map.NewSamplingChoice == 1 || map.NewSamplingChoice == 14));
  if (legendColoured)
    return value == kMissing ? kWhite : LegendColor(map, value);
  const bool dataMap = content == 1 || content == 7 || content == 13 || content == 19 || content == 20 ||
                       content == 36 || content == 41 || content == 42;
  if (dataMap)
    return kBlack;
  return value == kMissing ? kWhite : LegendColor(map, value);
}

void Cross(forms::Canvas &canvas, double x, double y, double dx, double dy) {
  canvas.Line(x - dx, y - dy, x + dx, y + dy, kBlack);
  canvas.Line(x - dx, y + dy, x + dx, y - dy, kBlack);
}

// A sample off the map's frame (outside a site boundary typed smaller than the data, say) is not
// drawn over the titles, axes and legend around the frame: only a sample within one symbol of the
// frame is, so that one on its edge shows whole. A map over GIS overlays, which has no frame, and
// one whose plot range is not set draw every sample.
bool OffTheFrame(const clsMapStructure &map, long i) {
  const double left = map.HorizontalPlotMinimum, right = map.HorizontalPlotMaximum;
  const double bottom = map.VerticalPlotMinimum, top = map.VerticalPlotMaximum;
  if (map.ShowingGIS || !(right > left) || !(top > bottom))
    return false;
  const bool circles = map.DataArePlottedWithLocationOnly || map.PlotDataAsCircles_BlocksIfFalse;
  const double rx = circles ? map.PlotRadius() : map.DataBlockXSize / 2;
  const double ry = circles ? map.PlotRadius() : map.DataBlockYSize / 2;
  const double x = map.DataStructure(i, 1), y = map.DataStructure(i, 2);
  return x < left - rx || x > right + rx || y < bottom - ry || y > top + ry;
}

constexpr const char *kSymbolsError = "An unexpected error occurred while drawing the map. Err=";

// A symbol that cannot be drawn stops the symbols there but not the map: the failure is kept
// with the map's other failures. Gives whether every symbol was drawn.
template <class Symbols> bool DrawnOrKept(clsMapStructure &map, Symbols &&symbols) {
  return map.Failures.Collect(kSymbolsError, symbols);
}

} // namespace

bool clsSpatialMapper::DrawTheSamplePoints(clsMapStructure &map) {
  // The fillers looked for overlaps before the map had its final scale (the legend box
  // widens it), so two symbols that overlap now may not have been found then.
  if (map.FindClusters && !DrawnOrKept(map, [&] { modGraphicFunctionsLibrary::SetClusterIndexes(map); }))
    return false;
  return map.DataArePlottedWithLocationOnly ? DrawTheSampleLocations(map) : DrawTheSamplesByValue(map);
}

void clsSpatialMapper::DrawSampleDecorations(clsMapStructure &map, forms::Canvas &canvas, long i,
                                             long &lastRing) {
  const double x = map.DataStructure(i, 1), y = map.DataStructure(i, 2), r = map.PlotRadius();
  if (map.ShowLabels) {
    canvas.FontBold = map.LegendFontBold;
    canvas.FontItalic = map.LegendFontItalic;
    canvas.FontSize = static_cast<double>(map.LegendFontSize);
    canvas.FontName = QString::fromStdString(map.LegendFontName);
    canvas.CurrentX = x + r;
    canvas.CurrentY = y;
    canvas.Print(QString::fromStdString(map.LabelInformation(i)));
  }
  if (std::nearbyint(map.DataStructure(i, 6)) != 0) {
    canvas.FillStyle = forms::vbFSTransparent;
    canvas.Line(x - 2 * r, y + 2 * r, x + 2 * r, y - 2 * r, kBlack, Box::Box);
  }
  if (map.DataClusterIndex(i) > lastRing) {
    canvas.FillStyle = forms::vbFSTransparent;
    canvas.DrawStyle = forms::vbDot;
    canvas.Circle(x, y, 2 * r, kBlack);
    canvas.Circle(x, y, 1.5 * r, kBlack);
    lastRing = map.DataClusterIndex(i);
    canvas.DrawStyle = forms::vbSolid;
  }
}

bool clsSpatialMapper::DrawTheSamplesByValue(clsMapStructure &map) {
  return DrawnOrKept(map, [&] {
    forms::Canvas &canvas = Required(map.PictureBox);
    canvas.FillStyle = forms::vbFSSolid;
    long lastRing = 0;
    for (const long i : modGraphicFunctionsLibrary::SymbolDrawingOrder(map)) {
      if (OffTheFrame(map, i))
        continue;
      const double x = map.DataStructure(i, 1), y = map.DataStructure(i, 2), v = map.DataStructure(i, 4);
      const double r = map.PlotRadius();
      canvas.FillColor = map.DataStructure(i, 5) == 0 ? kWhite : ValueColor(map, v);
      canvas.FillStyle = forms::vbFSSolid;
      if (map.PlotDataAsCircles_BlocksIfFalse) {
        canvas.Circle(x, y, r, kBlack);
        if (v == kMissing)
          Cross(canvas, x, y, r, r);
      } else {
        const double bx = map.DataBlockXSize / 2, by = map.DataBlockYSize / 2;
        canvas.Line(x - bx, y - by, x + bx, y + by, canvas.FillColor, Box::BoxFilled);
        if (v == kMissing)
          Cross(canvas, x, y, bx, by);
      }
      DrawSampleDecorations(map, canvas, i, lastRing);
    }
  });
}

bool clsSpatialMapper::DrawTheSampleLocations(clsMapStructure &map) {
  return DrawnOrKept(map, [&] {
    forms::Canvas &canvas = Required(map.PictureBox);
    canvas.FillStyle = forms::vbFSSolid;
    long lastRing = 0;
    for (const long i : modGraphicFunctionsLibrary::SymbolDrawingOrder(map)) {
      if (OffTheFrame(map, i))
        continue;
      const bool shown = map.DataStructure(i, 5) != 0 && map.DataStructure(i, 4) != kMissing;
      canvas.FillColor = shown ? kBlack : kWhite;
      canvas.FillStyle = forms::vbFSSolid;
      canvas.Circle(map.DataStructure(i, 1), map.DataStructure(i, 2), map.PlotRadius(), kBlack);
      DrawSampleDecorations(map, canvas, i, lastRing);
    }
  });
}
