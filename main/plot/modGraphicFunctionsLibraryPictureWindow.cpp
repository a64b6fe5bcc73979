#include "main/plot/modGraphicFunctionsLibrary.h"

#include <cmath>

#include "main/core/clsPictureProperties.h"
#include "main/plot/DrawingSupport.h"
#include "main/plot/IPlotWindowForFillers.h"
#include "main/plot/clsMapStructure.h"
#include "platform/forms/Canvas.h"
#include "platform/vbrt/Checked.h"
#include "platform/vbrt/RtError.h"

namespace modGraphicFunctionsLibrary {

namespace {

constexpr double kMargin = 0.025;
constexpr double kPrinterEnlargement = 1.4;

} // namespace

void CalculatePictureScaleForExtents(const forms::Canvas &box, double xMinimum, double xMaximum,
                                     double yMinimum, double yMaximum, double &top, double &height,
                                     double &width, double &left) {
  // The box's physical shape: its user scale may still be a graph's.
  const QSize size = box.DeviceSize();
  const double ratio =
      vbrt::Div(static_cast<double>(size.width()), std::abs(static_cast<double>(size.height())));
  const double dx = xMaximum - xMinimum, dy = yMaximum - yMinimum;
  const double west = xMinimum - kMargin * dx, east = xMaximum + kMargin * dx;
  const double south = yMinimum - kMargin * dy, north = yMaximum + kMargin * dy;
  const double spanX = east - west, spanY = north - south;
  double w = 0, h = 0;
  if (vbrt::Div(spanX, spanY) >= ratio) {
    w = spanX;
    h = w / ratio;
  } else {
    h = spanY;
    w = h * ratio;
  }
  left = west - (w - spanX) / 2;
  top = north + (h - spanY) / 2;
  width = w;
  height = -h;
}

void SetMapScaleAndZoom(clsMapStructure &map, clsPictureProperties *properties, double left, double width,
                        double top, double height, IPlotWindowForFillers *plotWindow) {
  if (plot::drawing::IsPrinter(map.PictureBox)) {
    map.setScaleLeft(left - 0.2 * width);
    map.setScaletop(top - 0.2 * height);
    map.setScaleWidth(kPrinterEnlargement * width);
    map.setScaleHeight(kPrinterEnlargement * height);
  } else {
    map.setScaleLeft(left);
    map.setScaletop(top);
    map.setScaleWidth(width);
    map.setScaleHeight(height);
    if (properties) {
      properties->setZoomScaleLeft(left);
      properties->setZoomScaleTop(top);
      properties->setZoomScaleWidth(width);
      properties->setZoomScaleHeight(height);
    }
    if (plotWindow)
      vbrt::IgnoreErrors([&] {
        plotWindow->SetPictureScale(map.ScaleLeft(), map.Scaletop(), map.ScaleWidth(), map.ScaleHeight());
      });
  }
  map.Left = left;
  map.Right = left + width;
  map.Top = top;
  map.Bottom = top + height;
}

} // namespace modGraphicFunctionsLibrary
