#pragma once
// The picture the analyst sees in the plot window, as a report's picture section takes it:
// the 3D viewer's frame while the viewer is the view shown, otherwise the canvas's own
// persistent drawing (so a window covered by another still gives its whole picture) with the
// colour legend box drawn where it stands on the canvas.
#include "main/results/sections/ReportPictureSource.h"

class frmMap;

class PlotWindowReportPicture : public results::ReportPictureSource {
public:
  explicit PlotWindowReportPicture(frmMap &window) : mWindow(window) {}
  QImage VisiblePicture() override;

private:
  frmMap &mWindow;
};
