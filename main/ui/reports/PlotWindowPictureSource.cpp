/*
 * Gives the report the plot window's current picture, or a null QImage when PlotWindow() finds no
 * frmMap.
 */
#include "main/ui/reports/PlotWindowPictureSource.h"

#include "main/ui/plot/PlotWindowReportPicture.h"
#include "main/ui/plot/frmMap.h"
#include "main/ui/reports/ProgramDocumentationState.h"

namespace reports {

QImage PlotWindowPictureSource::VisiblePicture() {
  frmMap *map = PlotWindow();
  return map ? PlotWindowReportPicture(*map).VisiblePicture() : QImage();
}

} // namespace reports
