// The main window's polygon drawing services on the plot window's canvas: preparing it for
// polygon editing and the clean-up of polygon drawing shapes.
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/frmMap.h"

#include <QMdiSubWindow>

#include "platform/vbrt/RtError.h"

void frmTheMainForm::UnloadThePolygon() {
  vbrt::IgnoreErrors([this] { Map().Line1.SetVisible(0, false); });
  vbrt::IgnoreErrors([this] { Map().RemoveTemporaryShapeSegments(); });
}

void frmTheMainForm::PolygonEditTool(bool &abPolygonEditingIsOn, bool &abIAmDrawingAPolygon,
                                     bool &abIAmEditingAPolygon, bool &abShiftingThePicture) {
  frmMap &map = Map();
  QMdiSubWindow *plot = ShowAsMdiChild(&map);
  if (plot->isMinimized())
    plot->showNormal();
  plot->show();
  abIAmDrawingAPolygon = false;
  abIAmEditingAPolygon = false;
  if (abPolygonEditingIsOn) {
    abShiftingThePicture = false;
    for (PlotCanvasItem *band : {map.XShiftLine, map.YShiftLine, map.TraceLine})
      band->SetVisible(false);
    map.GraphicsPictureBox->setCursor(Qt::CrossCursor);
    ControlMenuAndToolBarPropertiesOfMainForm();
  } else {
    map.RemoveVertexMarkers();
    map.Line1.SetVisible(0, false);
    map.GraphicsPictureBox->unsetCursor();
  }
}
