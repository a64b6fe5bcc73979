/*
 * Sets the map's scale on its target and draws what lies over the map: GIS overlays, the site
 * boundary and polygons. The drawing coordinates are map units, so SetTheMapScale has to run
 * before the drawing methods. Overlay errors are collected with the map's failures, while other
 * errors leave these methods. The boundary and polygon methods put the pen settings they change
 * back at the end, but the fill style stays as last set.
 */
#include "main/plot/clsSpatialMapper.h"

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGISDraw.h"
#include "main/core/clsPolygonLevel.h"
#include "main/plot/DrawingSupport.h"
#include "main/plot/WindowControls.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "main/site/GisOverlayDrawing.h"
#include "platform/forms/Canvas.h"
#include "platform/vbrt/Checked.h"
#include "platform/vbrt/RtError.h"

using plot::drawing::IsPrinter;
using plot::drawing::Required;

namespace {

// Colours are packed with red in the lowest byte, then green, then blue.
constexpr long kSiteBrown = 174 + 116 * 256 + 58 * 65536;
constexpr long kExcludedGrey = 200 + 200 * 256 + 200 * 65536;
constexpr long kBlack = 0;

// Draws one overlay; a failure is kept with the map's failures by its description and then
// as a GIS failure, and the next overlay is drawn.
void DrawOverlay(clsGISDraw &overlay, forms::Canvas &canvas, plot::DrawingFailures &failures) {
  // Catches runtime errors for this one overlay; each adds two entries to the failures, the
  // specific reason first.
  try {
    site::GisOverlayDrawing &drawing = site::CurrentGisOverlayDrawing();
    if (IsPrinter(&canvas)) {
      const double left = canvas.ScaleLeft(), right = left + canvas.ScaleWidth();
      // The height is negative when y grows upwards: a top of 100 and a height of -80 give a
      // bottom of 20.
      const double top = canvas.ScaleTop(), bottom = top + canvas.ScaleHeight();
      drawing.PrintMap(overlay, canvas, left, right, bottom, top);
    } else {
      drawing.DrawMap(overlay, canvas);
    }
  } catch (const vbrt::RtError &error) {
    failures.Add(error.Description());
    failures.Add("An unexpected error occurred while drawing the GIS maps.");
  }
}

} // namespace

void clsSpatialMapper::SetTheMapScale(clsMapStructure &map) {
  forms::Canvas &canvas = Required(map.PictureBox);
  canvas.SetScaleHeight(map.ScaleHeight());
  canvas.SetScaleWidth(map.ScaleWidth());
  canvas.SetScaleLeft(map.ScaleLeft());
  canvas.SetScaleTop(map.Scaletop());
  // The clip is given in map units, so it follows the scale. Without the flag, a clip already on
  // the canvas is left alone.
  if (map.ClipsToThePlotRange)
    ClipToThePlotRange(map, canvas);
}

void clsSpatialMapper::ClipToThePlotRange(const clsMapStructure &map, forms::Canvas &canvas) {
  // The vertical maximum is passed as the top edge, because y grows upwards on a map.
  canvas.SetClip(map.HorizontalPlotMinimum, map.VerticalPlotMaximum, map.HorizontalPlotMaximum,
                 map.VerticalPlotMinimum);
}

void clsSpatialMapper::DrawTheSiteBoundaries(clsMapStructure &map) {
  forms::Canvas &canvas = Required(map.PictureBox);
  // Raised before the pen is changed, so the canvas keeps its settings. DrawTheGISLayers does not
  // catch it, so a map showing GIS needs a boundary.
  if (!map.SiteBoundary)
    vbrt::Raise(91);
  const clsDataSpatialExtent &site = *map.SiteBoundary;
  const int width = canvas.DrawWidth, style = canvas.DrawStyle;
  canvas.DrawWidth = 2;
  const double e1 = site.EastingMinimum(), e2 = site.EastingMaximum();
  const double n1 = site.NorthingMinimum(), n2 = site.NorthingMaximum();
  canvas.Line(e1, n1, e2, n1, kSiteBrown);
  canvas.Line(e1, n1, e1, n2, kSiteBrown);
  canvas.Line(e2, n1, e2, n2, kSiteBrown);
  canvas.Line(e2, n2, e1, n2, kSiteBrown);
  canvas.DrawWidth = width;
  canvas.DrawStyle = style;
}

void clsSpatialMapper::DrawTheGISLayers(clsMapStructure &map) {
  if (!map.ShowingGIS)
    return;
  forms::Canvas &canvas = Required(map.PictureBox);
  canvas.FillStyle = forms::vbFSSolid;
  for (const std::shared_ptr<clsGISDraw> &overlay : map.GisStructure)
    if (overlay && overlay->LayerOn())
      DrawOverlay(*overlay, canvas, map.Failures);
  // Drawn last, so that the overlays do not cover the boundary.
  DrawTheSiteBoundaries(map);
}

void clsSpatialMapper::DrawShape(forms::Canvas &canvas, const clsPolygonStructure &shape, long color) {
  switch (shape.Style()) {
  case 1:
  case 3:
    for (long k = 1; k <= shape.NumberOfLines(); ++k)
      canvas.Line(shape.FirstX(k), shape.FirstY(k), shape.SecondX(k), shape.SecondY(k), color);
    break;
  case 2: {
    canvas.FillStyle = forms::vbFSTransparent;
    // For an ellipse the first point is the centre and the second holds the full width and height.
    // A width of 4 and a height of 10 give aspect 2.5 and radius 5: the radius is half the longer
    // side. A width of 0 makes the division raise an error.
    const double w = shape.SecondX(1), h = shape.SecondY(1);
    const double aspect = vbrt::Div(h, w);
    const double radius = aspect >= 1 ? h / 2 : w / 2;
    canvas.Circle(shape.FirstX(1), shape.FirstY(1), radius, color, std::nullopt, std::nullopt, aspect);
    break;
  }
  default:
    break;
  }
}

void clsSpatialMapper::DrawThePolygons(clsMapStructure &map, const clsPolygonLevel *level) {
  forms::Canvas &canvas = Required(map.PictureBox);
  const int width = canvas.DrawWidth, style = canvas.DrawStyle;
  const long color = canvas.ForeColor;
  if (level && level->CollectionOfPolygonsAtThisLevel()) {
    for (const auto &entry : *level->CollectionOfPolygonsAtThisLevel()) {
      const clsPolygonStructure &shape = *entry;
      // An excluded polygon is drawn just when it is marked to show always, and then in thin grey
      // instead of the heavier black.
      if (shape.Exclude() && !shape.ShowAlways())
        continue;
      canvas.ForeColor = shape.Exclude() ? kExcludedGrey : kBlack;
      canvas.DrawWidth = shape.Exclude() ? 1 : 2;
      canvas.DrawStyle = forms::vbSolid;
      DrawShape(canvas, shape, canvas.ForeColor);
    }
  }
  canvas.DrawWidth = width;
  canvas.ForeColor = color;
  canvas.DrawStyle = style;
}

void clsSpatialMapper::SetTheMapCaption(clsMapStructure &map) {
  if (IsPrinter(map.PictureBox))
    return;
  // A map without a form has no window to name and is passed over.
  if (QObject *window = map.TheForm.data())
    plot::InstalledWindowControls().SetCaption(*window, modGraphicFunctionsLibrary::WindowCaption(map));
}
