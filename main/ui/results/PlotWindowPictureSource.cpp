/*
 * Looks the plot window up at every call, so one opened or closed since is noticed; without one
 * the image is null.
 */
#include "main/ui/results/PlotWindowPictureSource.h"

#include "main/ui/plot/PlotWindowReportPicture.h"
#include "main/ui/plot/frmMap.h"
#include "main/ui/results/ProgramDocumentationState.h"

namespace reports {

QImage PlotWindowPictureSource::VisiblePicture() {
  frmMap *map = PlotWindow();
  return map ? PlotWindowReportPicture(*map).VisiblePicture() : QImage();
}

} // namespace reports
