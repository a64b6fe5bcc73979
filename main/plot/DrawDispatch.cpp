/*
 * Looks up the installed windows anew at each call and passes them to MasterGraphControl, which
 * does the drawing. On screen the plot window's canvas is the target; for printing the printer is,
 * and the canvas goes along as the fourth argument.
 */
#include "main/plot/DrawDispatch.h"

#include "main/plot/DrawingSupport.h"
#include "main/plot/MasterGraphControl.h"
#include "main/plot/PlotWindowSeam.h"
#include "main/plot/clsMapStructure.h"
#include "platform/vbrt/RtError.h"

namespace plot {

namespace {

// Null without a main window, so drawing goes on without a status bar.
QObject *MainStatusBar() {
  MainWindowSeam *main = DrawMainWindow();
  return main ? main->StatusBar() : nullptr;
}

} // namespace

void DrawCurrentPicture() {
  PlotWindowSeam *window = DrawPlotWindow();
  if (!window)
    return;
  MasterGraphControl(window, window->GraphicsPictureBox(), MainStatusBar(), nullptr, false);
}

void DrawCurrentPictureOnThePrinter(bool drawIn2D) {
  PlotWindowSeam *window = DrawPlotWindow();
  if (!window)
    vbrt::Raise(91, "There is no plot window to print from.");
  MasterGraphControl(window, drawing::ThePrinter(), MainStatusBar(), &window->GraphicsPictureBox(), drawIn2D);
}

void CurrentMapScaleSize(double &scaleWidth, double &scaleHeight) {
  const auto map = CurrentMapDescription();
  scaleWidth = map->ScaleWidth();
  scaleHeight = map->ScaleHeight();
}

} // namespace plot
